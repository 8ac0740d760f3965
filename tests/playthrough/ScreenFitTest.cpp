// The hub's screens at the shapes of a phone held either way and of a desktop window.

#include "support/HubTest.h"

namespace {

class ScreenFit : public HubTest, public testing::WithParamInterface<glm::ivec2> {
protected:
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
        std::vector<std::pair<std::string, Drive::PixelRect>> screen;
        for (const auto& control : ui.controls)
            if (control.reachable && control.rect.z < options.size.x / 2)
                screen.emplace_back(control.path, control.rect);
        for (const auto& label : ui.labels)
            if (label.path.starts_with("UiController/")) screen.emplace_back(label.path, label.rect);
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

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit,
                         testing::Values(glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });
