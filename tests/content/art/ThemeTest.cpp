/*
 * Builds real widgets on a canvas, steps the world and measures their screen rectangles, where y
 * grows upward. Touches go in through Input, so presses take the same route as a finger's. Sizes
 * and places are read only after a Step(), once layout and animation have had a frame.
 */
#include "content/art/theme/Theme.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

class ThemeTest : public WorldTest {
protected:
    static Rect Area(ObjectRef widget) { return RectTransform::Of(widget).ScreenRect(); }

    ObjectRef canvas = root->AddChild<Canvas>("Canvas");
};

TEST_F(ThemeTest, APopupWorksWhileTimeStandsStillAndShieldsWhatIsBehindIt) {
    // With time scaled to 0, the popup's growth and the buttons' press effect below must still
    // advance.
    Time::SetScale(0);
    auto behind = Theme::Button(canvas, "Behind", "PLAY", Theme::Green, At::TopLeft(20, 20));
    auto panel = Theme::Popup(canvas, "QUESTS", {1160, 850});
    auto close = Theme::CloseButton(panel, "Close");
    int clicks = 0;
    for (const auto& button : {behind, close}) button->onClick.Add(root, [&] { clicks++; });
    Step();
    // The popup is on its way to a width of 1160, so less than 1100 after one step means it is
    // still growing.
    EXPECT_LT(Area(panel).Size().x, 1100);

    // The first tap comes while the popup is still growing.
    for (const auto& button : {close, behind}) {
        Vec2 finger = Area(button).Center();
        Input::FeedTouch(0, TouchPhase::Began, finger);
        Step(4);
        // Only the close button may shrink under the finger; the one behind is covered by the
        // popup.
        EXPECT_EQ(button.face->LocalScale().y < 0.97f, button == close);
        Input::FeedTouch(0, TouchPhase::Ended, finger);
        Run(1);
        EXPECT_EQ(button.face->LocalScale(), Vec3(1));
        // The count is 1 after both passes: the first tap adds it, and the shielded second tap
        // must add nothing.
        EXPECT_EQ(clicks, 1);
    }
    EXPECT_NEAR(Area(panel).Size().x, 1160, 0.01f);
    EXPECT_GE(Area(panel).min.y, Theme::BannerSize.y);
    EXPECT_LE(Area(close).max.y, Screen::Size().y);
}

TEST_F(ThemeTest, ASmallButtonKeepsItsLookButTakesAWholeFingertipAndGreysOut) {
    auto button = Theme::Button(canvas, "Small", "OK", Theme::Green, At::BottomLeft(40, 50, 200, 70));
    button->interactable = false;
    Step();
    // The visible face keeps the requested 200 by 70 from (40, 50), while the widget around it,
    // which takes the touch, is raised to the minimum height.
    EXPECT_EQ(Area(button.face), (Rect{{40, 50}, {240, 120}}));
    EXPECT_EQ(Area(button).Size().y, Theme::MinTouchSize);
    EXPECT_TRUE(button.face->Find("Disabled")->IsActive());
}

TEST_F(ThemeTest, ARowGrowsAwayFromItsCorner) {
    ObjectRef row = Theme::Row(canvas, "Row", 10, At::TopRight(20, 30));
    auto first = Theme::Button(row, "First", "A", Theme::Blue, At::Size(200, 120));
    auto last = Theme::Button(row, "Last", "B", Theme::Blue, At::Size(300, 120));
    Step();
    // The last button holds the corner, and earlier ones are pushed to its left with the gap of
    // 10.
    EXPECT_EQ(Area(last).max, Screen::Size() - Vec2(20, 30));
    EXPECT_EQ(Area(first).max.x + 10, Area(last).min.x);
}

TEST_F(ThemeTest, AHandThatPointsAtAControlByAnEdgeComesFromTheInnerSide) {
    const Rect screen{Vec2(0), Screen::Size()};
    std::vector<ObjectRef> hands;
    // The centred spot must stay last, because the checks after the loop use hands.back() as the
    // hand with free room around it.
    for (const Theme::Spot& spot : {At::TopRight(20, 20, 160, 160), At::BottomRight(20, 20, 160, 160),
                                    At::BottomLeft(20, 20, 160, 160), At::Right(0, 0, 160, 160), At::Center(0, 0)}) {
        auto control = Theme::Button(canvas, "Control", "GO", Theme::Blue, spot);
        hands.push_back(Theme::Hand(control, "Hand"));
    }
    Step();
    // The check repeats over 60 steps, so the glove must stay inside while it moves and not just
    // in its first pose.
    for (int step = 0; step < 60; ++step, Step()) {
        for (ObjectRef hand : hands) {
            const Rect glove = Area(hand->Find("Glove"));
            // A rectangle equals its intersection with the screen only if it lies wholly inside.
            EXPECT_EQ(glove.Intersection(screen), glove) << hand->Parent()->Path() << " at step " << step;
        }
    }
    // One with room about it keeps the side that it was made for, right of and below the fingertip.
    const Rect free = Area(hands.back()->Find("Glove"));
    EXPECT_GT(free.Center().x, hands.back()->Position().x);
    EXPECT_LT(free.Center().y, hands.back()->Position().y);
}

}  // namespace
