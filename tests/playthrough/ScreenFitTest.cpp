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

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit,
                         testing::Values(glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });
