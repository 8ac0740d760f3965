/*
 * Drives the champions' HUD: the animated experience counter, the stars, and then the high score
 * and flight distance. OnEnable puts it back to the first threshold and hides the high score.
 * SetHighScore swaps the level panel for the record and remembers it; it must run before
 * SetDistanceScore, which compares the flight with that value.
 */
#include "modes/champion/UiPowerPunch.h"

#include "characters/BrawnexManager.h"
#include "core/effects/UiMuscleUp.h"
#include "core/save/PlayerDataManager.h"
#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/ui/Graphic.h"

using namespace Engine;

namespace {

constexpr float CounterSeconds = 0.5f;

/// "#,##0" with dots for the thousands.
std::string Grouped(int number) {
    std::string digits = std::to_string(std::abs(number));
    // Works from the right, so that a dot put in does not move the places still to come: 1234567
    // becomes 1234.567, then 1.234.567.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ".");
    return number < 0 ? "-" + digits : digits;
}

}  // namespace

void UiPowerPunch::OnEnable() {
    maxValue = expMax.at(0);
    level = power = 0;
    txtLv->text = "1";
    txtValue->text = "0/" + std::to_string(maxValue);
    imgValue->fillAmount = 0;
    valueDistance = 0;
    if (txtValueDistance) txtValueDistance->text = "0m";
    objLevel->SetActive(true);
    if (objHighScore) objHighScore->SetActive(false);
}

void UiPowerPunch::SetExp(int exp, int expMaximum) {
    // Stops the running count, so that two tweens do not both write power. The new one starts from
    // the number on show: stopped at 70, it goes on from 70.
    tweenExp.Pause();
    tweenExp = Tweens::Int(this, power, exp, CounterSeconds, [this, expMaximum](int shown) {
        power = shown;
        ShowExp(expMaximum);
    });
}

void UiPowerPunch::ShowExp(int expMaximum) {
    if (isMaxLevel) {
        txtValue->text = "MAX LEVEL";
        imgValue->fillAmount = 1;
        tweenExp.Pause();
        return;
    }
    txtValue->text = Grouped(power) + " / " + Grouped(expMaximum);
    imgValue->fillAmount = expMaximum > 0 ? float(power) / float(expMaximum) : 0;
}

void UiPowerPunch::CreateStar(const std::string& star) {
    try {
        Ref<UiMuscleUp> shown;
        // The pool grows up to numberStar; after that an inactive star is used again, and if all
        // are active the new one is dropped.
        if (std::ssize(uiMuscleUps) < numberStar) {
            shown = uiStar.Instantiate(this);
            uiMuscleUps.push_back(shown);
        } else {
            for (auto pooled : uiMuscleUps)
                if (!pooled->IsActive()) {
                    shown = pooled;
                    break;
                }
            if (!shown) return;
            shown->SetActive(true);
        }
        shown->SetUiMuscleUp(star, ObjectRef(this));
    } catch (const std::exception& error) {
        // A star is only decoration: say why it is missing, and go on.
        Log::Warning(error.what());
    }
}

void UiPowerPunch::SetHighScore() {
    if (objHighScore) objHighScore->SetActive(true);
    objLevel->SetActive(false);
    const bool isPunching = BrawnexManager::Current()->TypeMode == TypeMode::Punching_Champion;
    const int best =
        PlayerDataManager::GetHighScoreGame(isPunching ? TypeMode::Punching_Champion : TypeMode::Kick_Champion);
    highScore = float(best);
    txtHighScore->text = "High Score: " + (isPunching ? std::to_string(best) : GetDistanceScore(best));
}

void UiPowerPunch::SetDistanceScore(float distanceCurrent) {
    valueDistance = distanceCurrent;
    txtValueDistance->text = GetDistanceScore(valueDistance);
    // Equalling the record stays white: with a record of 300, 300 is white and 400 green.
    txtValueDistance->color = valueDistance > highScore ? green : White;
}
