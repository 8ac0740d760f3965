/*
 * Stores a won item, plays the roll that reveals it and saves the collections. SetUpReward does
 * the lasting work first: it adds the item, saves, equips it and lays out the strip. OnEnable then
 * starts the timed roll, during which Update marks the cell under the centre line, and the reward
 * panel appears at the end. The kind and the item set by SetUpReward are what Record looks up, so
 * showing or upgrading the reward depends on that call.
 */
#include "meta/gacha/UiGachapon.h"

#include "core/base/VarnelExtensions.h"
#include "meta/gacha/ShopGachaCharacter.h"
#include "meta/gacha/UiGacha.h"
#include "meta/hud/Widgets.h"
#include "openmap/OpenMap.h"
#include "openmap/lifting/NpcGacha.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/walkers/MobManager.h"

#include <fmt/core.h>

using namespace Engine;

// Only the first call loads; a later one would replace the collections in memory with the saved
// ones. A kind with no save starts empty. It must run before SetUpReward, which does not call it:
// the item would otherwise join a collection that has not been loaded, and saving that would
// overwrite the stored one.
void UiGachapon::Init() {
    if (std::exchange(isInit, true)) return;
    for (TypeEquipment type : {TypeEquipment::Pet, TypeEquipment::Wing})
        *GetMyDataObject(type) = SaveData::LoadFromJson(type).value_or(MyDataObject());
}

// Save and Record use the result without a check, so they may be called for pets and wings only.
MyDataObject* UiGachapon::GetMyDataObject(TypeEquipment type) {
    return type == TypeEquipment::Pet ? &myDataObjectPets : type == TypeEquipment::Wing ? &myDataObjectWings : nullptr;
}

void UiGachapon::Save(TypeEquipment type) {
    PlayerDataManager::SetDataSkinGame(type, SaveData::GetToJson(*GetMyDataObject(type)));
}

void UiGachapon::OnEnable() {
    Init();
    // Clears what the previous roll left showing, since the same panel is used again for the next
    // one.
    SwitchAll(false, {panelReward, btnClaim, Screens().tutorial->objHandGacha});
    StartRoutine(OnCompleteRoll());
}

Routine UiGachapon::OnCompleteRoll() {
    isGacha = true;
    SoundManager::Instance()->PlaySoundSpin();
    co_await Wait(GACHATIME);
    isGacha = false;
    SoundManager::Instance()->PlaySoundReward();
    SwitchAll(true, {panelReward, btnClaim});
}

void UiGachapon::Update() {
    if (!isGacha) return;
    for (auto cell : gachaItemMonos)
        cell->SetFillAmount(RectTransform::Of(cell).ContainsScreenPoint(centerLine->Position()) ? 1 : 0);
}

void UiGachapon::SetUpReward(TypeEquipment type, bool isVideo, const ItemGacha& itemReward) {
    typeEquipment = type;
    // A copy, so the screen does not depend on how long the caller's item lives.
    itemGacha = itemReward;
    iconReward->sprite = itemGacha.icon;
    packReward->sprite = ForTier(bg, itemGacha.TypeGacha);
    txtName->text = itemGacha.name;

    GetMyDataObject(type)->AddItem(
        {type, itemGacha.id, itemGacha.name, itemGacha.options, itemGacha.level, itemGacha.number});
    Save(type);
    numberItem = Record().number + 1;
    ShowRecord();
    GachaRoll(isVideo);
    PlayerDataManager::SetIdItemGachaUse(type, itemGacha.id);
    // Comes last, so that the shop's grid is filled after the new item has been saved and
    // equipped.
    Screens().shopGachaCharacter->ReloadLayout(type);
}

void UiGachapon::GachaRoll(bool isVideo) {
    std::vector tiers{TypeGacha::VIP, TypeGacha::MEDIUM};
    // Matches TierOf, where the lucky machine never gives a common item, so the strip does not
    // show one either.
    if (!isVideo) tiers.push_back(TypeGacha::NORMAL);
    const auto deck = Manager().DataGacha->GetListItem(typeEquipment, tiers);
    for (int cell = 0; cell < std::ssize(listHolder); ++cell) {
        // The reward is at index 17, the eighteenth cell, and the strip has to stop with that cell
        // on the line. The others are random decoration and have no effect on what is won. Both
        // image lists are indexed together and must be equally long.
        const ItemGacha& item = cell == rewardPosition ? itemGacha : *VarnelExtensions::GetRandom(deck);
        listHolder[cell]->sprite = ForTier(bg, item.TypeGacha);
        listImage[cell]->sprite = item.icon;
    }
}

float UiGachapon::GetParam(float param, int level) {
    // Each level adds a tenth of the base value, and the result is rounded by way of whole
    // hundredths. A param of 3.33 at level 1 gives 3.663, then 366, then 3.66.
    return float(RoundToInt((param + float(level) * param * 0.1f) * 100)) / 100;
}

void UiGachapon::ShowRecord() {
    const int level = Record().level;
    txtLv->text = std::to_string(level);
    txtParam->text.clear();
    for (const OptionParam& option : itemGacha.options)
        txtParam->text += fmt::format("{} +{}{}\n", option.cName, char(option.c), GetParam(option.param, level));
    stars.Show(level, numberItem);
    objUpgrade->SetActive(StarMeter::CanUpgrade(level, numberItem));
}

void UiGachapon::OnClickUpgrade() {
    // A reference into the collection itself, so that the Save below writes the new level.
    DataObject& record = Record();
    if (!StarMeter::CanUpgrade(record.level, numberItem)) return;
    ++record.level;
    record.number = numberItem -= DataGacha::CopiesPerStar;
    Save(typeEquipment);
    ShowRecord();
    PlaySound(GameSound::Star);
}

void UiGachapon::OnClickBtnClaim() {
    SetActive(false);
    // The item was equipped when the roll was set up, but the avatar changes only now, after it
    // has been revealed.
    if (auto map = BalloonRacingController::Current()) map->DressAvatar(typeEquipment);
    // In the tutorial, claiming also ends the keeper's lesson, gives back the joystick, closes the
    // popup behind this screen and starts the lifting lesson.
    if (MobManager::Instance() && MobManager::Instance()->isTutGacha) {
        MobManager::Instance()->npcGachas.at(0)->EndTut();
        Screens().ShowJoystick(true);
        Screens().Uigacha->SetActive(false);
        Screens().tutorial->StartTutLifting();
    }
    PlayButtonSound();
}
