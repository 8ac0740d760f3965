/*
 * Builds the victory and defeat screens, each a lit stage on the left and a panel on the right.
 * AddStage supplies the shared half and puts a FramesFigure on the model view, which keeps the
 * camera fitted to whoever stands there. AddWin and AddLose then add their own panels and pass the
 * parts to UiGymWin and UiGymLose.
 */
#include "content/art/effects/Fx.h"
#include "content/art/people/Figure.h"
#include "content/screens/match/MatchScreens.h"
#include "modes/result/UiGymLose.h"
#include "modes/result/UiGymWin.h"

using namespace Engine;

namespace Content {
namespace {

using Theme::Hidden;
namespace Sprites = Theme::Sprites;

constexpr float ModelX = -430;
constexpr float PanelX = 350;

/// Fits whoever is on the stage, with room for raised arms and a jump.
class FramesFigure final : public Component {
public:
    // A multiple of the figure's height; at 1 the view is exactly as tall as the figure. AddStage
    // sets it right after adding the component.
    float headroom = 1;

private:
    void LateUpdate() override {
        // The stage is searched on each update, so a figure that arrives later or replaces another
        // is fitted too; while there is none, the last framing stays. With a build height of 2 and
        // a headroom of 1.75, the view is 3.5 high and looks at a point 1.645 up.
        auto view = Get<ModelView>();
        auto figure = view->Stage()->GetInChildren<People::Figure>();
        if (!figure) return;
        view->framing.height = figure->body->build.height * headroom;
        view->framing.target = AxisY * view->framing.height * 0.47f;
    }
};

/// The backdrop, the headline and the stage. Returns what belongs round the model.
ObjectRef AddStage(UiGymResult& screen, Color color, float headroom) {
    Theme::Backdrop(&screen, color);
    ObjectRef light = Theme::Group(&screen, "objLight", At::Center(ModelX, 30, 960, 860));
    Theme::Image(light, "Glow", Sprites::Glow(), At::Size(1100), White.WithAlpha(0.6f));
    Theme::Image(light, "Podium", Sprites::Disc(), At::Bottom(0, -20, 640, 130), Theme::Ink);
    Theme::Image(light, "Top", Sprites::Disc(), At::Bottom(0, 2, 620, 110), Lerp(color, White, 0.4f));
    auto view = Theme::Model(light, "Model", {.yaw = -14}, At::Fill());
    view->Owner().Add<FramesFigure>()->headroom = headroom;
    // An empty holder on the stage. FramesFigure searches the stage's children, so a figure put
    // under this holder is found.
    screen.objHuman = view->Stage()->AddChild("objHuman");
    screen.adHolder = Theme::Group(&screen, "adHolder", At::BottomLeft(30, 140, 200, 700));
    return light;
}

void AddWin(const Master& master) {
    UiGymWin& win = *(master.ui->UiGymWin = MatchScreen<UiGymWin>(master, "UiGymWin"));
    // A winner may leap with his arms up.
    win.objLight = AddStage(win, Theme::Blue, 1.75f);
    for (float x : {ModelX - 300, ModelX + 300}) {
        auto confetti = Fx::Confetti(&win, "Confetti", {x, -200, 0});
        confetti->Owner().SetLocalScale(170);
        confetti->playsOnEnable = true;
        // Taking the light's index moves the light one place later, so the confetti lies behind
        // the model. The index is read afresh for each burst because the one before has shifted
        // it.
        confetti->Owner().SetSiblingIndex(win.objLight->SiblingIndex());
    }

    ObjectRef panel = Theme::SpringIn(Theme::Card(&win, "Panel", At::Center(PanelX, -30, 600, 690)));
    Theme::Ribbon(panel, "Title", "VICTORY!", Theme::Yellow, At::Top(0, -60, 640));
    // The praise and the score share this spot. The score starts as an empty text, so the two do
    // not overlap at first.
    const Theme::Spot caption = At::Top(0, 84, 560, 64);
    win.txtContent = Theme::Body(panel, "txtContent", "What a performance!", 42, caption);
    // The gems grow out of the score line: behind its text, so that it still reads, and behind the counter that they
    // fly into.
    win.objFxGems = Hidden(Theme::Icon(panel, "objFxGems", Sprites::Gem(), At::Size(150)));
    win.txtScore = Theme::Text(panel, "txtScore", "", 46, caption);
    win.colorHighScoreNew = Theme::Gold;
    auto reward = Theme::Counter(panel, "txtReward", Sprites::Gem(), At::Top(10, 180, 400, 120));
    win.txtReward = reward;
    win.objIconGems = Theme::Named(reward.icon, "objIconGems");

    auto video = Theme::VideoButton(panel, "btnVideoReward", "", Theme::Yellow, At::Bottom(0, 190, 480, 140));
    Theme::Medal(video.face, "Factor", Theme::Red, At::TopRight(-34, -40, 104, 104))->text = "x3";
    win.btnVideoReward = video;
    win.txtRewardVideo = Theme::Named(video.label, "txtRewardVideo");
    win.btnGotoGym = Theme::Button(panel, "btnGotoGym", "CLAIM", Theme::Green, At::Bottom(0, 44, 480, 124));
}

void AddLose(const Master& master) {
    UiGymLose& lose = *(master.ui->UiGymLose = MatchScreen<UiGymLose>(master, "UiGymLose"));
    // A headroom of 1.25 brings the loser closer than the winner's 1.75.
    AddStage(lose, Theme::Violet, 1.25f);
    ObjectRef panel = Theme::SpringIn(Theme::Card(&lose, "Panel", At::Center(PanelX, -30, 600, 600)));
    Theme::Ribbon(panel, "Title", "DEFEAT", Theme::Red, At::Top(0, -60, 640));
    // Face and advice hang on one group and can be switched together; the button stays outside it
    // and is not affected.
    lose.objContent = Theme::Group(panel, "objContent");
    Theme::Wiggle(Theme::Icon(lose.objContent, "Face", "🤕", At::Top(0, 90, 170, 170)));
    Theme::Body(lose.objContent, "Advice", "Train at the gym and come back stronger!", 40, At::Top(0, 280, 500, 120));
    lose.btnGotoGym = Theme::Button(panel, "btnGotoGym", "💪", "TO THE GYM", Theme::Green, At::Bottom(0, 44, 500, 136));
}

}  // namespace

void AddResultScreens(const Master& master) {
    AddWin(master);
    AddLose(master);
}

}  // namespace Content
