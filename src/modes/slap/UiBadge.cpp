/*
 * Shows a badge and, on the click, sends a copy of it flying to the league panel, where it is
 * displayed and then stored. SetBadge comes first, since the click passes on the index and picture
 * that it has set.
 */
#include "modes/slap/UiBadge.h"

#include "characters/Surroundings.h"
#include "modes/slap/UiStateSlap.h"

using namespace Engine;

void UiBadge::SetBadge(int index) {
    id = index;
    imgIcon->sprite = icons.at(index);
    txtCaption->text = captions.at(index);
    SoundManager::Instance()->PlayFxSound(OtherSound::GetBadge, id);
}

void UiBadge::OnClickGetBadge() {
    Screens().UiStateSlap->Show(true);
    // Made under this screen's parent rather than the screen itself, so that closing the screen
    // does not take the flying badge with it.
    auto flying = UiGetBadge.Instantiate(Owner().Parent());
    flying->SetPosition(imgIcon->Position());
    flying->SetRank(id, imgIcon->sprite, target);
    OnBackPressed();
    PlayButtonSound();
}

void UiGetBadge::SetRank(int id, const Sprite& icon, ObjectRef target) {
    constexpr float FlightSeconds = 0.2f;
    imgRank->sprite = icon;
    Tweens::Scale(imgRank, 1, FlightSeconds).SetEase(Ease::Linear);
    // The panel is still springing in, so the place to land on is read afresh at every step.
    Tweens::Float(this, 0, 1, FlightSeconds,
                  [this, target, from = Position()](float t) { SetPosition(Lerp(from, target->Position(), t)); })
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, id] {
            Screens().UiStateSlap->SetRank(id, imgRank->sprite);
            // Badge 3 is stored as "13".
            PlayerDataManager::SetBadge("1" + std::to_string(id));
            Owner().Destroy();
        });
}
