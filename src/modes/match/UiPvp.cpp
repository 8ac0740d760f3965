/*
 * Shows a fight's two health bars and the name labels over the fighters. SetHeart stores the bar's
 * new target and starts a tween that counts the number down or up, while Update eases the bar and
 * takes expired damage labels away. When the opponent's count reaches 0 the tween only raises
 * isFinish, and the next Update closes the screen.
 */
#include "modes/match/UiPvp.h"

#include "characters/Surroundings.h"
#include "core/base/Calculation.h"
#include "engine/camera/Camera.h"

using namespace Engine;

namespace {

constexpr float CountSeconds = 0.5f;
constexpr float PopUpSeconds = 0.7f;
constexpr float LargestUngrouped = 1000;

void ShowHeart(UiPvp::Side& side, float heart) {
    side.heart = heart;
    side.txtHeart->text = UiPvp::HeartText(heart);
}

void Introduce(UiPvp::Side& side, const std::string& name, int hp, const Sprite& icon) {
    side.txtName->text = name;
    side.icon->sprite = icon;
    ShowHeart(side, float(hp));
}

}  // namespace

std::string UiPvp::HeartText(float heart) {
    if (heart <= LargestUngrouped) return std::to_string(int(heart));
    std::string text = std::to_string(std::llround(heart));
    // Works from the right, so earlier places stay valid: for "1234567" the dots go in at 4 and
    // then 1, which gives "1.234.567".
    for (int place = int(text.size()) - 3; place > 0; place -= 3) text.insert(place, ".");
    return text;
}

void UiPvp::SetUiPvp(const std::string& nameYou, const std::string& nameOpponent, int hpYou, int hpOpponent,
                     const Sprite& iconYou, const Sprite& iconOpponent) {
    Introduce(you, nameYou, hpYou, iconYou);
    Introduce(opponent, nameOpponent, hpOpponent, iconOpponent);
}

void UiPvp::SetUITrySkin(const Sprite& iconYou) {
    you.icon->sprite = iconYou;
    // Doubles the count shown at this moment, so it has to follow SetUiPvp, and a second call
    // would double it again.
    ShowHeart(you, you.heart * 2);
}

void UiPvp::SetHeart(Side UiPvp::*which, float heart, int atk, int heartTarget, bool isHealth) {
    if (isFinish || !IsShow()) return;
    Side& side = this->*which;
    side.heartFil = Clamp01(heart);
    side.tween.Kill();
    side.tween = Tweens::Float(this, side.heart, float(heartTarget), CountSeconds, [this, which](float shown) {
        ShowHeart(this->*which, shown);
        // Only a count of exactly 0 closes the screen, so the last blow must pass a heartTarget of
        // 0, not less.
        if (which == &UiPvp::opponent && shown == 0) isFinish = true;
    });
    if (isHealth || heart < 0) return;

    // A loss comes in as a negative number: -25 is turned into 25 for formatting and gets its
    // minus back in front.
    side.txtAtk->text = "-" + Calculation::FormatNumber(-atk);
    side.timeShowAtk = PopUpSeconds;
    // Off and on again, so that it springs in afresh.
    side.txtAtk->SetActive(false);
    side.txtAtk->SetActive(true);
}

void UiPvp::OnEnable() {
    for (Side* side : {&you, &opponent}) side->barHeart->fillAmount = side->heartFil = 1;
    isFinish = false;
}

void UiPvp::OnDisable() {
    for (Side* side : {&you, &opponent}) {
        // A count left running could raise isFinish in the next fight and close it early.
        side->tween.Kill();
        side->txtAtk->SetActive(false);
    }
}

void UiPvp::Update() {
    for (Side* side : {&you, &opponent}) {
        side->barHeart->fillAmount = Lerp(side->barHeart->fillAmount, side->heartFil, speedBar * Time::Delta());
        if (Time::CountDownPast0(side->timeShowAtk)) side->txtAtk->SetActive(false);
    }
    if (isFinish) Show(false);
}

void UiLookAtCameraBattle::Start() { txtName->text = isPlayer ? PlayerDataManager::GetDataNameYou() : human->_name; }

void UiLookAtCameraBattle::LateUpdate() { Owner().SetRotation(Camera::Main()->Owner().Rotation()); }
