/*
 * Writes the stats and runs the experience bar, where power holds the number now on show.
 */
#include "characters/gym/UiInfoHuman.h"

#include "core/base/Calculation.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace {

constexpr float BarSeconds = 0.5f;

}  // namespace

std::string UiInfoHuman::WithDots(int number) {
    std::string text = std::to_string(number);
    // Skips the minus sign: "-123456" gets a dot at 4 and stops at 1, giving "-123.456" and not
    // "-.123.456".
    const int firstDigit = number < 0;
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ".");
    return text;
}

void UiInfoHuman::SetInfo(int heart, int dame, int coin) {
    txtHeart->text = Calculation::FormatNumber(heart);
    txtDame->text = Calculation::FormatNumber(dame);
    txtCoinUp->text = Calculation::FormatNumber(coin);
}

void UiInfoHuman::SetExp(int exp, int expMax) {
    // The old run must end before a new one writes power; the bar then goes on from wherever it
    // had got to.
    tweenExp.Kill();
    ShowExp(expMax);
    tweenExp = Tweens::Int(this, power, exp, BarSeconds, [this, expMax](int value) {
        power = value;
        ShowExp(expMax);
    });
}

void UiInfoHuman::ShowExp(int expMax) {
    txtExp->text = IsMaxLevel ? "MAX LEVEL" : WithDots(power) + " / " + WithDots(expMax);
    imgPower->fillAmount = IsMaxLevel ? 1 : Clamp01(float(power) / float(expMax));
}
