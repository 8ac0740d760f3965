#pragma once

#include "drive/Driver.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "platform/Window.h"
#include "support/ScreenFit.h"
#include "support/TempFolder.h"
#include "support/WindowShapes.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

/// Plays the real game by finger in a data folder of its own. Any fault fails the test.
class Playthrough : public testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// Starts the app, closing it first if it is running.
    void Launch() {
        Quit();
        options.dataFolder = folder.Path();
        if (const char* size = std::getenv("BRAWNEX_SIZE")) options.size = Platform::ParseWindowSize(size);
        Drive::Options launched = options;
        // Pictures are taken on top of whatever the test itself checks after each step.
        if (const char* look = std::getenv("BRAWNEX_LOOK"))
            launched.afterStep = [this, look, own = options.afterStep] {
                if (own) own();
                LookAround(look);
            };
        game.emplace(launched);
    }
    /// Starts the app and waits until the loading screen has lifted from the hub of the saved map, doing what is asked
    /// of the player meanwhile.
    void LaunchToHub(const std::function<void()>& whileLoading = {}) {
        Launch();
        game->Await("LoadingStartManager");
        if (whileLoading) whileLoading();
        game->AwaitGone("LoadingStartManager");
        game->AwaitGone("Loading");
    }
    void Quit() {
        if (!game) return;
        game->Pause();
        EXPECT_THAT(game->GetState().faults, testing::IsEmpty());
        game.reset();
    }

    /// Sits through the ad that is showing or about to.
    void WatchAd() {
        game->Await("AdPlaceholder", 1);
        game->AwaitGone("AdPlaceholder");
        game->Wait(0.1f);
    }
    /// After three minutes a hub pauses for an ad once a minute; a long test calls this before it taps.
    void SitOutAdBreak() {
        game->AwaitGone("InterIngame/panel");
        game->AwaitGone("AdPlaceholder");
    }
    /// What one service was sent, in order. It uses up the other services' events too.
    std::vector<std::string> EventNames(const std::string& service) {
        std::vector<std::string> names;
        for (const auto& event : game->Events())
            if (event.service == service) names.push_back(event.name);
        return names;
    }

    /// The pixel at this share of the window's width and height, from the top left, so that a raw touch lands in
    /// the same place at any shape.
    static Engine::Vec2 AtShare(float x, float y) {
        return Engine::Vec2(Engine::Screen::PixelSize()) * Engine::Vec2(x, y);
    }
    /// Drags across the middle of an object by this share of the window, as a finger turns a page.
    void Swipe(const std::string& name, Engine::Vec2 share, float seconds = 0.3f) {
        const Engine::Vec2 middle = game->PointOf(name);
        game->Drag(middle, middle + AtShare(share.x, share.y), seconds);
    }

    /// Over a beat of its tapping, neither the glove of this pointing hand nor its fingertip covers any of the words
    /// below `under`, and nothing else on the screen is drawn over its glove.
    void ExpectHandClearOfWords(const std::string& hand, const char* under) {
        ExpectHandClearOfWords(hand, std::vector<std::string>{under});
    }
    /// The same for the words below each of these, where the hand stands among controls of more than one panel.
    void ExpectHandClearOfWords(const std::string& hand, const std::vector<std::string>& under) {
        for (int moment = 0; moment < 8; ++moment, game->Wait(0.1f)) {
            const auto& glove = Engine::RectTransform::Of(game->Find(hand + "/Glove"));
            const Engine::Rect picture = glove.LocalRect();
            const auto onScreen = [&glove](Engine::Vec2 local) { return glove.ScreenRect({local, local}).min; };
            // The fingertip is the glove's pivot, where its picture points.
            const Engine::Vec2 fingertip = onScreen(Engine::Vec2(0));
            // The glove as it is drawn, which leaves the corners of its picture empty.
            std::vector<Engine::Vec2> drawn;
            for (float u = 0.2f; u < 0.85f; u += 0.1f)
                for (float v = 0.15f; v < 0.9f; v += 0.1f)
                    drawn.push_back(onScreen(glm::mix(picture.min, picture.max, Engine::Vec2(u, v))));
            const Engine::Object& whole = *game->Find(hand);
            for (Engine::Vec2 point : drawn) {
                const auto stack = Engine::DrawnAt(point, Faint);
                const auto gloveAt = std::ranges::find_if(stack, [&glove](auto g) { return &g->Frame() == &glove; });
                // Another hand in the same place and pose, such as a hint shown twice, hides nothing.
                const auto over = std::find_if(gloveAt, stack.end(), [&](auto g) {
                    const Engine::ObjectRef twin = g->Owner().Parent()->Find("Glove");
                    return !g->Owner().IsWithin(whole) &&
                           !(twin && Alike(Engine::RectTransform::Of(twin).ScreenRect(), glove.ScreenRect()));
                });
                EXPECT_TRUE(gloveAt != stack.end() && over == stack.end())
                    << hand << " under " << (over != stack.end() ? (*over)->Owner().Path() : "nothing drawn") << " at "
                    << moment;
            }
            std::vector<Engine::Ref<Engine::Label>> labels;
            for (const std::string& name : under)
                std::ranges::copy(game->Find(name)->GetAllInChildren<Engine::Label>(), std::back_inserter(labels));
            for (Engine::Ref<Engine::Label> label : labels) {
                if (!label->IsLive() || label->text.empty()) continue;
                const Engine::Rect words = label->Frame().ScreenRect(label->TextRect());
                const auto over = std::ranges::count_if(drawn, [&words](Engine::Vec2 p) { return words.Contains(p); });
                EXPECT_EQ(over, 0) << hand << " over '" << label->PlainText() << "' at " << moment;
                EXPECT_FALSE(words.Contains(fingertip))
                    << hand << "'s fingertip on '" << label->PlainText() << "' at " << moment;
            }
        }
    }

    static bool Alike(const Engine::Rect& a, const Engine::Rect& b) {
        return glm::all(glm::lessThan(glm::abs(a.min - b.min) + glm::abs(a.max - b.max), Engine::Vec2(1)));
    }
    /// Fainter than this, what is drawn over a hand's glove hardly hides it.
    static constexpr float Faint = 0.25f;

    /// While the app is closed.
    void WriteSave(const Engine::PrefStore::Values& values) const {
        Engine::PrefStore store(folder.Path());
        for (const auto& [key, value] : values) store.Set(key, value);
        store.Commit();
    }
    void WriteSettings(const std::string& json) const { folder.Write("settings.json", json); }

    /// Pictures each set of screens not seen before once it has stood for a moment, and notes its faults of layout.
    void LookAround(const std::string& into) {
        if (!game) return;
        std::string seen = std::to_string(game->GetState().scene);
        for (Engine::Ref<Engine::Canvas> canvas : Engine::Canvas::OnScreen())
            canvas->Owner().ForEachChild([&](const Engine::Object& child) {
                const bool passing = child.name.starts_with("obj") || child.name.starts_with("fx") ||
                                     child.name.starts_with("pos") || child.name == "InterIngame";
                if (child.IsActive() && !passing) seen += "-" + child.name;
            });
        if (seen != standing) {
            standing = seen;
            standingSteps = 0;
        }
        if (++standingSteps != 30 || game->GetState().loading || !looked.insert(seen).second) return;
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(test, '/', '-');
        const std::string name = fmt::format("{}/{}-{:03}-{}", into, test, looked.size(), seen.substr(0, 120));
        game->Shot(name + ".png");
        std::ofstream notes(into + "/notes.txt", std::ios::app);
        notes << name << "\n";
        for (const std::string& fault : LayoutFaults(game->Ui())) notes << "  " << fault << "\n";
    }

    TempFolder folder;
    std::set<std::string> looked;
    std::string standing;
    int standingSteps = 0;
    Drive::Options options;
    std::optional<Drive::Driver> game;
};
