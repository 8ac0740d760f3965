// The hub's screens at the shapes of a phone held either way and of a desktop window.

#include "characters/Surroundings.h"
#include "core/ui/UiController.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "meta/gacha/UiGacha.h"
#include "support/ParkTest.h"

using Engine::Canvas, Engine::CanvasGroup, Engine::Ref;
namespace Scenes = Engine::Scenes;

namespace {

using Marks = std::vector<std::pair<std::string, Drive::PixelRect>>;

class ScreenFit : public ParkTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// What a finger can reach, short of whatever covers half the window, and the hints beside the hub's buttons.
    Marks ButtonsAndHints(const Drive::UiListing& ui) const {
        Marks marks;
        for (const auto& control : ui.controls)
            if (control.reachable && control.rect.z < options.size.x / 2)
                marks.emplace_back(control.path, control.rect);
        for (const auto& label : ui.labels)
            if (label.path.starts_with("UiController/")) marks.emplace_back(label.path, label.rect);
        return marks;
    }
    static Drive::PixelRect InPixels(Engine::Rect rect) {
        const float unit = Engine::Screen::PixelsPerUnit();
        return Drive::PixelRect(glm::round(Engine::Vec4(
            rect.min.x * unit, float(Engine::Screen::PixelSize().y) - rect.max.y * unit, rect.Size() * unit)));
    }
    /// Whether it is drawn, and not faded at all.
    static bool InFull(Engine::ObjectRef object) {
        for (Engine::ObjectRef above = object; above; above = above->Parent())
            if (const auto group = above->Get<CanvasGroup>(); group && group->alpha < 1) return false;
        return object->IsActive();
    }
    /// Notes each sign, shop's name and host's board that shows in full but is cut by a side of the window, lies on
    /// a button, a hint or a bar along the top, or stands so far from its host that it reads as another's.
    void NoteSignsThatShowBadly(const std::string& where) {
        const Ref<Engine::Camera> camera = Engine::Camera::Main();
        if (!camera || game->GetState().loading) return;
        // Those of the hub's own screen and of the bars along its top: the world stands under whatever opens over
        // them.
        Marks marks = ButtonsAndHints(game->Ui());
        std::erase_if(marks, [](const auto& mark) {
            return std::ranges::none_of(std::array{"UiMainLobby/", "UiTop/", "UiInfoHuman/"}, [&](const char* screen) {
                return mark.first.starts_with(std::string("UiController/") + screen);
            });
        });
        const Drive::PixelRect window(0, 0, options.size.x, options.size.y);
        const auto note = [&](const Engine::Object& sign, Drive::PixelRect rect) {
            rect += Drive::PixelRect(1, 1, -2, -2);  // as it is rounded to pixels
            const bool isOutside =
                rect.x < 0 || rect.y < 0 || rect.x + rect.z > options.size.x || rect.y + rect.w > options.size.y;
            if (isOutside && Overlap(rect, window))
                badly.insert(fmt::format("{}: {} is cut by the window", where, sign.Path()));
            for (const auto& [path, mark] : marks)
                if (Overlap(rect, mark)) badly.insert(fmt::format("{}: {} lies on {}", where, sign.Path(), path));
        };
        // What reads of a sign or a name is its text, wherever it stands in its frame.
        for (Ref<Engine::Label> name : Scenes::FindAll<Engine::Label>()) {
            const std::string path = name->Owner().Path();
            if (path.find("Lettering/") == std::string::npos && path.find("GymName/") == std::string::npos) continue;
            if (InFull(&name->Owner()) && !name->text.empty())
                note(name->Owner(), InPixels(name->Frame().ScreenRect(name->TextRect())));
        }
        for (Ref<Canvas> board : Scenes::FindAll<Canvas>()) {
            if (board->Owner().name != "Status" || !InFull(&board->Owner())) continue;
            const Engine::Rect rect = board->Frame().ScreenRect();
            note(board->Owner(), InPixels(rect));
            const Engine::Vec3 host = board->Owner().Parent()->Position();
            const float over = camera->WorldToScreen({host.x, board->Owner().Position().y, host.z}).x;
            if (std::abs(rect.Center().x - over) > rect.Size().x / 2)
                badly.insert(fmt::format("{}: {} stands away from its host", where, board->Owner().Path()));
        }
    }
    /// Launches, looks as he stands and then as he walks up to each in turn, from where he started.
    void WalkUpTo(const std::string& where, const std::function<void()>& launch,
                  std::initializer_list<std::string> targets) {
        std::string leg = where;
        options.afterStep = [this, &leg] { NoteSignsThatShowBadly(leg); };
        for (const std::string& target : targets) {
            leg = where + " as he stands";
            launch();
            game->Wait(1);
            leg = fmt::format("{} on the way to {}", where, target);
            game->Walk(target);
        }
        options.afterStep = {};
        Quit();
    }

    std::set<std::string> badly;
    /// Opens it, expects it to fit, and closes it.
    void Visit(const std::string& opener, const std::string& closer) {
        game->Tap(opener);
        game->Wait(0.8f);
        EXPECT_THAT(LayoutFaults(game->Ui()), testing::IsEmpty()) << opener;
        game->Tap(closer);
        game->Wait(0.6f);
    }
};

}  // namespace

TEST_P(ScreenFit, NoControlOfTheHubsScreensIsOffTheWindowOrUnderAnother) {
    options.size = GetParam();
    WriteVeteran(4, {{"NoAds", 1}, {"DataComeback", "null"}});
    LaunchToHub();
    EXPECT_THAT(LayoutFaults(game->Ui()), testing::IsEmpty());
    for (auto [opener, closer] : {std::pair("btnSetting", "UISetting/btnClose"),
                                  {"btnProgress", "UIProgressCharacter/btnClose"},
                                  {"btnShop", "ShopCharacter/btnBack"},
                                  {"btnLuckySpin", "LuckyWheel/btnClose"},
                                  {"btnSelectMap", "UiSelectMap/btnBack"}})
        Visit(opener, closer);
}

TEST_P(ScreenFit, TheNamesOfTheShopsRoundTheSquareShowClearOfTheHubsButtonsAndHints) {
    options.size = GetParam();
    // The camera of the smallest player comes closest, and that of the biggest stands farthest back.
    for (int level : {4, 20}) {
        SCOPED_TRACE(level);
        WriteVeteran(level, {{"NoAds", 1}, {"DataComeback", "null"}});
        LaunchToHub();
        game->Wait(1);
        const auto ui = game->Ui();
        const Marks screen = ButtonsAndHints(ui);
        int names = 0;
        for (const auto& name : ui.labels) {
            const auto r = name.rect;
            if (name.path.find("Building/Lettering") == std::string::npos || r.x < 0 || r.x + r.z > options.size.x)
                continue;
            ++names;
            for (const auto& [path, rect] : screen)
                EXPECT_FALSE(Overlap(name.rect, rect)) << name.text << " under " << path;
        }
        EXPECT_GE(names, 2) << "the shops beside the hall";
    }
}

TEST_P(ScreenFit, SignsNamesAndHostsBoardsShowWholeAndClearOfTheButtonsOrNotAtAllAsHeWalks) {
    options.size = GetParam();
    // The camera stands farther back as he grows, and so sees more to the sides.
    for (int level : {4, 12, 20}) {
        const auto inTown = [&] {
            WriteVeteran(level, {{"NoAds", 1}, {"DataComeback", "null"}, {"IDMapGame", std::int64_t(0)}});
            LaunchToHub();
        };
        const auto onTheIsland = [&] {
            WriteVeteran(level, {{"NoAds", 1}, {"DataComeback", "null"}, {"IDMapGame", std::int64_t(1)}});
            LaunchToHub();
        };
        WalkUpTo(fmt::format("the town at level {}", level), inTown, {"NpcSlap", "NpcBoxing"});
        WalkUpTo(fmt::format("the island at level {}", level), onTheIsland, {"NpcBoxingGame", "NpcPunchingRagdoll"});
    }
    const auto inThePark = [&] {
        WriteLifter({{"DataComeback", "null"}});
        LaunchToPark();
    };
    WalkUpTo("the park", inThePark, {"Gym", "Pump"});
    EXPECT_THAT(badly, testing::IsEmpty());
}

TEST_P(ScreenFit, NoSignThatStandsWhollyInTheWindowWhereHeStartsIsHiddenUnderTheButtons) {
    options.size = GetParam();
    // From the closest camera, that of the smallest player, to the farthest.
    for (int level : {1, 2, 3, 4, 12, 20}) {
        SCOPED_TRACE(level);
        WriteVeteran(level, {{"NoAds", 1}, {"DataComeback", "null"}});
        LaunchToHub();
        game->Wait(1);
        const Engine::Rect window(Engine::Vec2(0), Engine::Screen::Size());
        for (Ref<Engine::ShowsWhole> sign : Scenes::FindAll<Engine::ShowsWhole>()) {
            const Engine::Rect face = sign->FaceOnScreen(*Engine::Camera::Main());
            if (sign->Owner().name != "Signpost" || face.IsEmpty() || window.Intersection(face) != face) continue;
            EXPECT_EQ(sign->Shown(), 1) << sign->Owner().GetAllInChildren<Engine::Label>().front()->text;
        }
    }
}

TEST_P(ScreenFit, TheWalkersNameTagsShowWholeAndClearOfTheHubsButtons) {
    options.size = GetParam();
    WriteVeteran(4, {{"NoAds", 1}, {"DataComeback", "null"}});
    LaunchToHub();
    const Drive::PixelRect window(0, 0, options.size.x, options.size.y);
    for (int moment = 0; moment < 40; ++moment, game->Wait(0.5f)) {
        const auto ui = game->Ui();
        for (const auto& tag : ui.labels) {
            const auto r = tag.rect;
            if (!tag.path.ends_with("Tag/txtPlayer") || tag.text.empty() || !Overlap(r, window)) continue;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.z <= window.z && r.y + r.w <= window.w)
                << tag.text << " cut at the side at " << moment;
            for (const auto& control : ui.controls)
                EXPECT_FALSE(control.reachable && control.rect.z < window.z / 2 && Overlap(r, control.rect))
                    << tag.text << " under " << control.path << " at " << moment;
        }
    }
}

TEST_P(ScreenFit, ANewPlayersFirstCaptionStandsClearOfTheJoystick) {
    options.size = GetParam();
    LaunchToHub();
    // Once he has tried the stick, he is told where to go.
    game->Drag({300, 500}, {300, 440}, 0.2f);
    ASSERT_TRUE(game->IsShown("objTutMoveToGym"));
    const Engine::Rect stick = Engine::RectTransform::Of(Scenes::Find<Engine::Joystick>()->base).ScreenRect();
    int captions = 0;
    for (Ref<Engine::Label> words : Scenes::FindAll<Engine::Label>()) {
        if (words->Owner().name != "Words" || !words->IsLive()) continue;
        ++captions;
        // As it stands between its beats, which swell it and shrink it again.
        const Engine::RectTransform& plate = Engine::RectTransform::Of(words->Owner().Parent());
        const Engine::Vec2 middle = plate.ScreenRect().Center(), half = plate.Size() / 2.0f;
        EXPECT_TRUE(stick.Intersection({middle - half, middle + half}).IsEmpty()) << words->text;
    }
    EXPECT_GE(captions, 1);
}

TEST_P(ScreenFit, NoSignOrNameOfTheWorldShowsInFullUnderAKeepersCard) {
    options.size = GetParam();
    std::set<std::string> under;
    // He walks on under the card, by the machine at the middle of the square or of the park.
    const auto lookUnderTheCard = [&](const std::string& keeper) {
        game->Walk(keeper);
        game->Await("UiGacha/btnGacha");
        game->Wait(1);
        const Engine::Rect card = Engine::RectTransform::Of(Screens().Uigacha->Owner().FindBelow("Card")).ScreenRect();
        for (Ref<Engine::Label> words : Scenes::FindAll<Engine::Label>()) {
            const Ref<Canvas> canvas = words->Owner().GetInParents<Canvas>();
            if (!canvas || !canvas->IsInWorld() || words->text.empty() || !InFull(&words->Owner()) ||
                Engine::Camera::Main()->WorldToScreen(words->Owner().Position()).z <= 0)
                continue;
            if (!card.Intersection(words->Frame().ScreenRect(words->TextRect())).IsEmpty())
                under.insert(keeper + ": " + words->text);
        }
    };
    WriteLifter();
    LaunchToHub();
    GoTo("btnPlaza", SceneIndex::Plaza);
    lookUnderTheCard("PetKeeper");
    LaunchToPark();
    lookUnderTheCard("WingKeeper");
    EXPECT_THAT(under, testing::IsEmpty());
}

TEST_P(ScreenFit, TheRewardBubblesDriftWhollyInTheWindowClearOfTheButtonsAndOfEachOther) {
    options.size = GetParam();
    WriteVeteran(4, {{"NoAds", 1}, {"DataComeback", "null"}});
    LaunchToHub();
    std::set<std::string> faults;
    const auto look = [&](const std::string& where, float seconds) {
        for (float moment = 0; moment < seconds; moment += 0.25f, game->Wait(0.25f))
            for (const std::string& fault : LayoutFaults(game->Ui()))
                if (fault.find("uiBubbleRewards") != std::string::npos) faults.insert(where + fault);
    };
    // One comes every quarter of a minute at a machine, and those still drifting go on over the square.
    StartTraining("GymDumbbell");
    look("at the machine: ", 50);
    LeaveMachine();
    look("on the square: ", 40);
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit, testing::ValuesIn(WindowShapes()),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });
