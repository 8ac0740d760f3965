/*
 * Fills the labels of a map's HUD and passes its buttons' clicks on to the managers. The gem
 * counter trails the wallet: a change of gems starts a tween from the number on screen, and
 * ShowGem records each number shown as the start of the next count.
 */
#include "modes/city/BuildingUIControl.h"

#include "characters/Surroundings.h"
#include "core/base/Calculation.h"
#include "core/effects/TweenAnimation.h"
#include "modes/city/CityBuilderMapManager.h"

using namespace Engine;

void MapInfoUI::UpdateBuildingProgress(int finished, int total) {
    buildingProgressDisplay->text = std::to_string(finished) + " / " + std::to_string(total);
}

void MapUnlockAnnouncement::Start() {
    enterBtn->onClick.Add(this, &MapUnlockAnnouncement::EnterWorld);
    closeBtn->onClick.Add(this, &MapUnlockAnnouncement::Close);
}

void MapUnlockAnnouncement::Open(int index) {
    mapIndex = index;
    // An index outside the list throws here, before the announcement is shown.
    const CityBuilderMap& map = CityBuilderMapManager::Instance()->maps.at(index);
    icon->sprite = map.icon;
    mapName->text = map.name;
    SetActive(true);
    anim->Play();
}

void MapUnlockAnnouncement::EnterWorld() { CityBuilderMapManager::Instance()->LoadMap(mapIndex); }

void BuildingUIControl::Start() {
    backButton->onClick.Add(GameManager::Instance(), &GameManager::ApplyChangeMap);
    // Shown without counting; it also sets tmpGem, so the first count starts from the real balance
    // and not from 0.
    ShowGem(Manager().Profile.GetGem());
    PlayerDataManager::Instance()->actionUITop.Add(this, [this](TypeItem changed) {
        if (changed == TypeItem::Gem) UpdateGem();
    });
}

void BuildingUIControl::UpdateGem() {
    constexpr float CountSeconds = 0.5f;
    const int gems = Manager().Profile.GetGem();
    // An existing tween is sent on to the new balance rather than joined by a second one writing
    // the same label.
    if (tweenGem) return tweenGem.Restart(tmpGem, gems);
    tweenGem = Tweens::Int(this, tmpGem, gems, CountSeconds, [this](int shown) { ShowGem(shown); });
}

void BuildingUIControl::ShowGem(int gems) {
    tmpGem = gems;
    txtGem->text = Calculation::FormatValue(gems);
}

void BuildingUIControl::ReturnToMenu() { CityBuilderMapManager::Instance()->ReturnToMenu(); }
