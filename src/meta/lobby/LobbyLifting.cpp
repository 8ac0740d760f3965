/*
 * Runs the weight shop and the lifting buttons of the open map. Weights are rows of one table: the
 * best one bought decides which row is on sale and which is queued after it, while the one in use
 * sets the muscle per lift and the money shown at the end of a game. A purchase goes through the
 * lifter first, and UpdateUi then reads the rows afresh.
 */
#include "core/base/Calculation.h"
#include "core/data/GymData.h"
#include "core/data/LiftingData.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/lifting/UiUpgrade.h"

#include <fmt/core.h>
#include <algorithm>

using namespace Engine;

namespace {

const DataMuscleUp& Weights() { return *Manager().DataMuscleUp; }
int BestWeight() { return Weights().Row(PlayerDataManager::GetDataIdItemWeight()); }
bool HasRow(int row) { return row < std::ssize(Weights().itemWeights); }

// The row is tested first, so no price is looked up past the last weight.
bool CanBuyNext() {
    return HasRow(BestWeight() + 1) && OpenMap().player->IsMoneyBuy(Weights().GetItemWeight(BestWeight() + 1).moneyBuy);
}

/// With the power upgrade, as a big number. Before the first power level this is the bare weight's gain, as the
/// lifter counts it: the row and the win screen's money show what a lift really gives.
std::string MusclePerLift(const DataMuscleUp::ItemWeight& weight) {
    // Formatting the float gives the shortest text that reads back as the same value, so a power
    // of 1.1 is multiplied as 1.1 and not as 1.10000002.
    const float power = Player::UpgradeValue(Manager().DataUpgrade->GetXAir(), UpgradeKey::Air);
    return Calculation::MultiplyDecimal(weight.numberMuscleUp, fmt::format("{}", power));
}

void ShowWeight(int row, Image& icon, Label& name, Label& gain) {
    const auto& weight = Weights().GetItemWeight(row);
    icon.sprite = weight.icon;
    name.text = weight.nameItem;
    // The letters pass as unsigned char because toupper is undefined for the negative values a
    // plain char may hold.
    std::ranges::transform(name.text, name.text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    gain.text = Calculation::FormatValue(MusclePerLift(weight));
}

/// `grant` runs only if the lifter who asked is still in the scene.
void OfferVideo(const char* placement, std::function<void(Player&)> grant) {
    Ref<Player> player = OpenMap().player;
    auto reward = [player, grant] {
        grant(*player);
        Manager().Profile.AddGem(VideoBonusGems);
    };
    VarnelAdManager::ShowAdsReward({player, reward}, placement);
    PlayButtonSound();
}

}  // namespace

void UiMainLobby::UpdateUi() { SetShowItem(BestWeight()); }

// `index` is the best row bought. With 10 weights, index 7 offers row 8 and queues row 9, index 8
// offers row 9 with no queue, and index 9 hides both frames and the buy buttons.
void UiMainLobby::SetShowItem(int index) {
    const int inUse = Weights().Row(PlayerDataManager::GetDataIdItemUse());
    ShowWeightInUse(inUse);
    // Follows the weight in use, which need not be the best one bought.
    Manager().moneyEndGame = MusclePerLift(Weights().GetItemWeight(inUse));

    iconItemBuy->Owner().Parent()->SetActive(HasRow(index + 1));
    iconItemQueue->Owner().Parent()->SetActive(HasRow(index + 2));
    if (HasRow(index + 2)) iconItemQueue->sprite = Weights().GetItemWeight(index + 2).icon;
    if (!HasRow(index + 1)) return SwitchAll(false, {btnBuy, btnBuyVideo});
    ShowWeight(index + 1, *iconItemBuy, *txtNameItemBuy, *txtNumberMuscleUp);
    txtNumberCoinBuy->text = Calculation::FormatValue(Weights().GetItemWeight(index + 1).moneyBuy);
    SetBgBuy();
}

void UiMainLobby::ShowWeightInUse(int row) { ShowWeight(row, *iconItemUse, *txtNameItemUse, *txtNumberMuscleUpUse); }

void UiMainLobby::SetBgBuy() {
    if (!OpenMap().player) return;
    // One index picks both the button's picture and the price's colour: 0 when the next weight can
    // be paid for, 1 when not.
    const int look = CanBuyNext() ? 0 : 1;
    btnBuy->image->sprite = iconBuy[look];
    txtNumberCoinBuy->color = materials[look];
}

void UiMainLobby::SetNotifyUpgrade() {
    if (OpenMap().typeMap == TypeMap::Lifting)
        objIconNotify->SetActive(OpenMap().player->IsMoneyBuy(Screens().UiUpgrade->moneyMin));
}

void UiMainLobby::OnClickBuy() {
    // A price out of reach only changes the button's look, so the tap has to be tested again here.
    if (!CanBuyNext()) return;
    OpenMap().player->OnClickBuy();
    // Must follow the purchase, as it reads the best weight again to move the offer on by a row.
    UpdateUi();
    PlayButtonSound();
    if (!IsDone(LiftingStep::Bought)) Screens().tutorial->tutAction.at(TutAction::Buy_item)->OnClickButton();
}

void UiMainLobby::OnClickBuyVideo() {
    // The video pays for the weight, so only the existence of a next row matters, not the money.
    if (!HasRow(BestWeight() + 1)) return;
    OfferVideo("Buy_Item_Video", [this](Player& player) {
        player.OnClickBuyVideo();
        UpdateUi();
    });
}

void UiMainLobby::OnClickSellX5() {
    if (OpenMap().player->HasMuscle()) OfferVideo("Video_Sell_X3", &Player::OnClickSellMuscleX3);
}

void UiMainLobby::OnClickDoubleHand() {
    OfferVideo("Video_Buff_DBHand", [](Player& player) {
        player.StartDoubleHand();
        PlaySound(GameSound::PickBuff);
    });
}

void UiMainLobby::OnClickAutoLift() {
    Ref<Player> player = OpenMap().player;
    // Built here rather than through OfferVideo, so this video does not bring VideoBonusGems.
    auto reward = [player] {
        player->StartAutoClick();
        PlaySound(GameSound::PickBuff);
    };
    VarnelAdManager::ShowAdsReward({player, reward}, "ads_button_auto_click");
    PlayButtonSound();
}

void UiMainLobby::OnClickUpgrade() {
    Screens().OpenUiUpgrade(true);
    PlayButtonSound();
}
