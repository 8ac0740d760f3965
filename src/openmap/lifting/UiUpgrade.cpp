/*
 * Sells the lifting upgrades row by row. UiUpgrade::LoadItem has each row work out its price, text
 * and buttons, then finds the lowest price for the lobby's notice. A purchase by money or by video
 * ends in ItemUpgrade::TakeLevel, which stores the new level, applies it and calls LoadItem again,
 * so the rows are redrawn against the money left. Levels and endless prices live in
 * PlayerDataManager; a row's moneyBuy is only a copy made by InitUpgrade.
 */
#include "openmap/lifting/UiUpgrade.h"

#include "core/base/Calculation.h"
#include "core/data/GymData.h"
#include "core/effects/Vibra.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/avatar/RotationJoystick.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/Tutorial.h"

#include <fmt/core.h>

using namespace Engine;
using enum TypeItemUpgrade;

namespace {

constexpr auto PriceGrowth = "1.1";
constexpr int PurchaseVibration = 40;
// Indexed by TypeItemUpgrade, so the keys must keep the order of its first three values.
constexpr const char* TableKeys[] = {UpgradeKey::LiftingSpeed, UpgradeKey::Air, UpgradeKey::MaxSizeBalloon};

/// Of balloon speed, then of income.
std::array<std::string, 2> EndlessPrices() {
    const std::string pair = PlayerDataManager::GetMoneyUpgrade();
    // A stored "100|250" gives 100 for speed and 250 for income. Without a bar, npos + 1 wraps to
    // 0 and both get the whole string.
    const std::size_t bar = pair.find('|');
    return {pair.substr(0, bar), pair.substr(bar + 1)};
}

void TakeEndlessLevel(TypeItemUpgrade kind) {
    auto prices = EndlessPrices();
    // The comparison serves as the index: 1 for income, 0 for anything else, so only the two
    // endless kinds may be passed. A price of 100 grows to 110.
    std::string& price = prices[kind == InComeMoney];
    price = Calculation::MultiplyDecimal(price, PriceGrowth);
    PlayerDataManager::SetMoneyUpgrade(prices[0] + "|" + prices[1]);
    kind == InComeMoney ? PlayerDataManager::SetLvCoin() : PlayerDataManager::SetLvSpeed();
    PlayButtonSound();
}

}  // namespace

void ItemUpgrade::Start() {
    btnBuyMoney->onClick.Add(this, &ItemUpgrade::OnClickBuyMoney);
    btnBuyVideo->onClick.Add(this, &ItemUpgrade::OnClickBuyVideo);
}

const UpgradeItem* ItemUpgrade::Table() const {
    // The enum value is the position in upgradeItems, so the two must keep the same order.
    return typeItemUpgrade < SpeedBalloon ? &Manager().DataUpgrade->upgradeItems.at(int(typeItemUpgrade)) : nullptr;
}

int ItemUpgrade::Level() const {
    // A negative stored level counts as 0, since the result is used as an index.
    if (Table()) return std::max(0, PlayerDataManager::GetDataUpgrade(TableKeys[int(typeItemUpgrade)]));
    return typeItemUpgrade == InComeMoney ? PlayerDataManager::GetLvCoin() : PlayerDataManager::GetLvSpeed();
}

// InitUpgrade calls this only for an unfinished row, so for a table kind the level is below the
// number of prices.
std::string ItemUpgrade::Content() const {
    const int level = Level();
    switch (typeItemUpgrade) {
    case LiftingSpeed: return fmt::format("Lift speed\n{}/s", Table()->valueShow[level]);
    case XAir: return fmt::format("Power\nx{} per click", Table()->value[level]);
    case MaxSizeBalloon: return fmt::format("Max balloon\nsize {}", Table()->valueShow[level]);
    case SpeedBalloon: return fmt::format("Balloon speed lv {}", level + 1);
    // Tenths of a percent: level 25 reads 2.5%.
    default: return fmt::format("Race rewards {}%", float(level) / 10);
    }
}

void ItemUpgrade::InitUpgrade() {
    const UpgradeItem* table = Table();
    // Entry n is the price of going from level n to n + 1. With 10 prices, levels 0 to 9 can still
    // buy and level 10 is finished.
    const bool isFinished = table && Level() >= std::ssize(table->priceBuy);
    SwitchAll(!isFinished, {btnBuyMoney, btnBuyVideo, txtContent});
    objMaxUpgrade->SetActive(isFinished);
    if (isFinished) {
        // LoadItem compares the finished rows too, so moneyBuy must still hold a number.
        moneyBuy = table->priceBuy.back();
        return;
    }
    moneyBuy = table ? table->priceBuy[Level()] : EndlessPrices()[typeItemUpgrade == InComeMoney];
    txtContent->text = Content();
    txtMoneyBuy->text = Calculation::FormatValue(moneyBuy);
    // Serves both pairs of sprites: one who cannot pay gets 1, thus sprite 1 for the button and 3
    // for the icon.
    const int look = OpenMap().player->IsMoneyBuy(moneyBuy) ? 0 : 1;
    btnBuyMoney->image->sprite = iconMoneys[look];
    iconBuy->sprite = iconMoneys[2 + look];
    // Until then a tap on it does nothing.
    btnBuyVideo->interactable = IsDone(LiftingStep::ClosedUpgrades);
}

void ItemUpgrade::OnClickBuyMoney() {
    Player& player = *OpenMap().player;
    if (!player.IsMoneyBuy(moneyBuy)) return;
    // Pays before TakeLevel, whose reload replaces moneyBuy with the next price.
    player.Pay(moneyBuy);
    // Marked before TakeLevel, so that its reload already finds ClosedUpgrades done and enables
    // the video buttons.
    Screens().tutorial->DoneTutUpgrade();
    TakeLevel();
}

void ItemUpgrade::OnClickBuyVideo() {
    if (!IsDone(LiftingStep::ClosedUpgrades)) return;
    VarnelAdManager::ShowAdsReward({OpenMap().player, [this] { BuyItemVideo(); }},
                                   fmt::format("ads_up_{}", int(typeItemUpgrade)));
}

void ItemUpgrade::BuyItemVideo() {
    TakeLevel();
    Manager().Profile.AddGem(VideoBonusGems);
    PlayButtonSound();
    SwitchAll(false, {Screens().tutorial->objItemUpgrade, Screens().tutorial->objTutHandOut});
}

// The stored price rises with a free level too, so the next paid one costs more.
void ItemUpgrade::UpgradeVideoSpeed() { TakeEndlessLevel(SpeedBalloon); }

void ItemUpgrade::TakeLevel() {
    ObjectRef body = btnBuyMoney->Owner().Parent();
    // Quick purchases may cut a punch short, so the scale returns to 1 before the next punch
    // starts from it.
    Tweens::Kill(body);
    body->SetLocalScale(1);
    Tweens::PunchScale(body, Vec3(0.5f), 0.5f, 8);
    Vibra::Vibrate(PurchaseVibration);

    if (const UpgradeItem* table = Table()) {
        const char* key = TableKeys[int(typeItemUpgrade)];
        // Stored first, because UpgradeValue below is handed the key and not the new level.
        PlayerDataManager::SetDataUpgrade(key, Level() + 1);
        const float value = Player::UpgradeValue(*table, key);
        if (typeItemUpgrade == LiftingSpeed) OpenMap().player->ChangeSpeedLifting(value);
        if (typeItemUpgrade == XAir) OpenMap().player->value_x_muscle = value;
        Screens().UiMainLobby->UpdateUi();
    } else {
        TakeEndlessLevel(typeItemUpgrade);
    }
    Screens().OpenFxPhao();
    Screens().UiUpgrade->LoadItem();
}

void UiUpgrade::Start() {
    btnClose->onClick.Add(this, &UiUpgrade::OnClickClose);
    Screens().tutorial->objItemUpgrade->SetActive(!IsDone(LiftingStep::ClosedUpgrades));
}

void UiUpgrade::OnEnable() {
    RotationJoystick::LockRotate(true);
    LoadItem();
    Screens().tutorial->objTutUpgrade->SetActive(false);
}

void UiUpgrade::OnDisable() { RotationJoystick::LockRotate(false); }

void UiUpgrade::LoadItem() {
    for (auto row : itemUpgrades) row->InitUpgrade();
    // Needs at least one row, and the rows must have been initialised by the loop above. A result
    // of 1 from the comparison means that the minimum so far is the larger number.
    moneyMin = itemUpgrades.front()->moneyBuy;
    for (auto row : itemUpgrades)
        if (Calculation::IsCompareNumber(moneyMin, row->moneyBuy) == 1) moneyMin = row->moneyBuy;
    Screens().UiMainLobby->SetNotifyUpgrade();
}

void UiUpgrade::OnClickClose() {
    SetActive(false);
    // Closing completes the upgrade step even when nothing was bought.
    Screens().tutorial->DoneTutUpgrade();
    Screens().UiMainLobby->CheckTut();
    Screens().UiMainLobby->UpdateUi();
}
