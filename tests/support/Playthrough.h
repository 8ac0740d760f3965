#pragma once

#include "drive/Driver.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// Plays the real game by finger in a data folder of its own. Any fault fails the test.
class Playthrough : public testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// Starts the app, closing it first if it is running.
    void Launch() {
        Quit();
        options.dataFolder = folder.Path();
        game.emplace(options);
    }
    /// Starts the app and waits until the loading screen has lifted from the hub of the saved map.
    void LaunchToHub() {
        Launch();
        game->Await("LoadingStartManager");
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

    /// While the app is closed.
    void WriteSave(const Engine::PrefStore::Values& values) const {
        Engine::PrefStore store(folder.Path());
        for (const auto& [key, value] : values) store.Set(key, value);
        store.Commit();
    }
    void WriteSettings(const std::string& json) const { folder.Write("settings.json", json); }

    TempFolder folder;
    Drive::Options options;
    std::optional<Drive::Driver> game;
};
