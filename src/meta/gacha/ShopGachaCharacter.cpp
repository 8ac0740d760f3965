/*
 * Fills and drives the two grids of cards and the details of the chosen card. Opening goes from
 * Show through ActiveContentTab, which reloads a grid and picks its first card, to ActiveItem,
 * which swaps the preview model and calls ShowDetails. The chosen card is the shared state:
 * details and upgrades both read it, so a card must have been chosen before either runs. Configure
 * has to come first, since it hooks the buttons and gives the tabs and grids their way back to
 * this screen.
 */
#include "meta/gacha/ShopGachaCharacter.h"

#include "core/base/Calculation.h"
#include "core/data/RewardData.h"
#include "engine/render/ParticleSystem.h"
#include "meta/gacha/ItemShopGacha.h"
#include "meta/hud/UiTop.h"
#include "meta/hud/Widgets.h"
#include "meta/lobby/UiMainLobby.h"
#include "meta/shop/PageIndicator.h"
#include "openmap/OpenMap.h"
#include "openmap/avatar/RotationJoystick.h"
#include "openmap/walkers/Challenges.h"

using namespace Engine;

namespace {

constexpr float StarFlightSeconds = 0.5f;
constexpr float NextStarFactor = 1.1f;

// Rounds to a whole number before formatting, so 12.4 is passed on as 12.
std::string Bonus(float value) { return "+" + Calculation::FormatValue(RoundToInt(value)); }

}  // namespace

void ShopGachaCharacter::Configure() {
    btnClose->onClick.Add(this, &ShopGachaCharacter::OnClose);
    btnUpgrade->onClick.Add(this, &ShopGachaCharacter::OnClickUpgrade);
    for (auto tab : tabs) tab->shopController = this;
    for (auto content : contents) {
        // Set before the grid is filled below, so the screen is already known when InitContent
        // runs.
        content->ShopCharacter = this;
        ReloadLayout(content->TypeEquipment);
    }
}

void ShopGachaCharacter::Show(bool isShown) {
    // A repeated call must stop here, or it would switch the top bar and the rotation lock again
    // and throw an open screen back to its first tab.
    if (isShown == IsShow()) return;
    UICanvas::Show(isShown);
    Screens().UiTop->Show(!isShown);
    RotationJoystick::LockRotate(isShown);
    if (!isShown) return;
    Screens().uiNotifyPk->SetActive(false);
    ActiveContentTab(0);
}

void ShopGachaCharacter::OnClose() {
    Show(false);
    Screens().UiMainLobby->OnShopGachaClosed();
    PlayButtonSound();
}

// Any type but Pet gets the second grid, and `at` throws if that grid is missing.
ShopContentGacha& ShopGachaCharacter::ContentOf(TypeEquipment type) const {
    return *contents.at(type == TypeEquipment::Pet ? 0 : 1);
}

void ShopGachaCharacter::ReloadLayout(TypeEquipment type) {
    ContentOf(type).InitContent(dataShopGacha->GetDataShop(type));
}

void ShopGachaCharacter::ActiveContentTab(int idTab) {
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        // One index serves both lists, so tab n must belong to grid n and there must be at least
        // as many grids as tabs.
        contents[tab]->SetActive(tab == idTab);
        tabs[tab]->objActive->SetActive(tab == idTab);
    }
    ShopContentGacha& content = *contents.at(idTab);
    ReloadLayout(content.TypeEquipment);
    content.Reset();
    // Comes after the reload, so that the card is taken from the grid as it has just been filled.
    SelectFirst(content.TypeEquipment);
}

void ShopGachaCharacter::SetupTabBottom(int currentTab, int countTab) {
    PageIndicator::ShowPage(listObjTabBottom, currentTab, countTab);
}

void ShopGachaCharacter::SelectFirst(TypeEquipment type) {
    if (!ContentOf(type).itemSkins.empty()) ActiveItem(ContentOf(type).itemSkins.front());
}

void ShopGachaCharacter::ActiveItem(Ref<ItemShopGacha> card) {
    // The preview still holds the previous card's model at this point. Both must be switched off
    // before the next lines overwrite the references, or the old model would stay visible beside
    // the new one. Before the first choice there is nothing to switch off.
    if (itemShopGacha) SwitchAll(false, {itemShopGacha->objSelected, previewShop->objRotate});
    itemShopGacha = card;
    // The card's id is an index into the model list of its kind, so the lists must follow the
    // order of the ids.
    previewShop->objRotate = (card->TypeEquipment == TypeEquipment::Pet ? objPets : objWings).at(card->id);
    previewShop->objRotate->SetLocalRotation(NoRotation);
    SwitchAll(true, {card->objSelected, previewShop->objRotate});
    ShowDetails();
}

void ShopGachaCharacter::ShowDetails() {
    const ItemGacha& item = Manager().DataGacha->Items(itemShopGacha->TypeEquipment).at(itemShopGacha->id);
    const DataObject* record = itemShopGacha->Record();
    txtName->text = item.name;

    // An owned item shows the bonuses in its saved record, and one that is not owned shows those
    // of the catalogue.
    const std::vector<OptionParam>& bonuses = record ? record->optionParam : item.options;
    // The lines are cleared first because the loop switches on only those it fills. Two bonuses
    // take the first and third lines and leave the middle one hidden; three take them in order.
    // With more bonuses than lines the loop does not run at all, which keeps the index in range.
    for (const OptionSlot& slot : options) slot.objOption->SetActive(false);
    // A tier's extra bonus always has the last line.
    for (std::size_t i = 0; i < bonuses.size() && bonuses.size() <= options.size(); ++i)
        SetOption(i > 0 && i + 1 == bonuses.size() ? options.back() : options[i], bonuses[i], record);

    objOwned->SetActive(record);
    // The stars and the upgrade button sit below objOwned, which has just been hidden, so they can
    // keep their old contents.
    if (!record) return;
    const bool isReady = StarMeter::CanUpgrade(record->level, record->number);
    stars.Show(record->level, record->number);
    btnUpgrade->SetActive(record->level < DataGacha::MaxStars);
    btnUpgrade->image->sprite = bgUpgrades[isReady];
    animationUI->isStop = !isReady;
    isReady ? animationUI->AnimatorUpgrade() : animationUI->StopAnimationUpgrade();
}

void ShopGachaCharacter::SetOption(const OptionSlot& slot, const OptionParam& option, const DataObject* record) {
    // The bonus grows by its base value with each star: a param of 10 gives 10 at level 0 and 30
    // at level 2. An item that is not owned counts as level 0.
    const float value = float(record ? record->level + 1 : 1) * option.param;
    slot.objOption->SetActive(true);
    slot.txtLabel->text = option.cName;
    slot.txtOption->text = Bonus(value);
    slot.txtUpgradeOption->text = Bonus(value * NextStarFactor);
    SwitchAll(record && StarMeter::CanUpgrade(record->level, record->number),
              {slot.objIconUpgrade, slot.txtUpgradeOption});
    slot.objMaxlv->SetActive(record && record->level >= DataGacha::MaxStars);
}

void ShopGachaCharacter::OnClickUpgrade() {
    const DataObject* record = itemShopGacha->Record();
    if (!record || !StarMeter::CanUpgrade(record->level, record->number)) return;
    // Taken before the purchase raises the level. The old level is also the index of the star
    // about to be filled: going from level 2 to 3 fills imgStars[2].
    const int star = record->level;
    // Bought at the tap, so that it goes to this card whichever is chosen when the star lands.
    itemShopGacha->OnClickUpgrade();
    PlaySound(GameSound::Star);

    Ref<ParticleSystem> flight = particles.at(star);
    flight->SetPosition(btnUpgrade->Position());
    flight->Play();
    Tweens::Move(flight, stars.imgStars.at(star)->Position(), StarFlightSeconds).OnComplete(this, [this, flight] {
        flight->Stop();
        // Redraws whichever card is chosen when the star lands, which may be another than the one
        // that was upgraded.
        ShowDetails();
    });
}

void ShopGachaCharacter::ChangeSkinAll() {
    // Without a current map there is no avatar to dress, and the call does nothing.
    if (auto map = BalloonRacingController::Current()) map->DressAvatar();
}
