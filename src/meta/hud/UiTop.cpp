/*
 * Keeps the coin, gem and key displays in step with the wallet. Start subscribes to the wallet's
 * action, and UpdateUIHaveAnim sends each change to the coin count, the gem count or the key row.
 * Both counts run through Count, which remembers the number on show so that a new change carries
 * on from there.
 */
#include "meta/hud/UiTop.h"

#include "characters/Surroundings.h"
#include "core/base/Calculation.h"
#include "core/data/LookData.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace {

constexpr float CountSeconds = 0.5f;
constexpr float KeyRowShownY = -50;
constexpr float KeySlideSeconds = 1;

std::int64_t Coins() { return Manager().Profile.GetGold(); }
std::int64_t Gems() { return Manager().Profile.GetGem(); }
std::string Compact(std::int64_t amount) { return Calculation::FormatValue(amount); }

}  // namespace

void UiTop::Start() {
    PlayerDataManager::Instance()->actionUITop.Add(this, &UiTop::UpdateUIHaveAnim);
    UpdateUiGold(0);
    UpdateUiGem();
    UpdateLayoutKey(false);
    SetTextCoin(Coins());
}

void UiTop::ShowWithSettings() {
    Show(true);
    btnSetting->SetActive(true);
}

void UiTop::UpdateUIHaveAnim(TypeItem type) {
    if (type == TypeItem::Coin) SetTextCoin(Coins());
    if (type == TypeItem::Gem) SetTextGem(int(Gems()));
    if (type == TypeItem::Key) UpdateLayoutKey(true);
}

void UiTop::SetTextCoin(std::int64_t coin) { Count(&UiTop::coins, txtGold, coin, Coins); }

void UiTop::SetTextGem(int amount) { Count(&UiTop::gems, txtGem, amount, Gems); }

void UiTop::Count(Counter UiTop::*which, Ref<Label> label, std::int64_t to, std::int64_t (*balance)()) {
    Counter& counter = this->*which;
    // A running count is redirected instead of doubled. If it was going from 100 to 200 and shows
    // 150 when 300 arrives, it goes on from 150 to 300. The callbacks of the first call stay in
    // use, so a counter must keep the same label.
    if (counter.tween) return counter.tween.Restart(counter.shown, to);
    auto show = [this, which, label](std::int64_t amount) {
        (this->*which).shown = amount;
        label->text = Compact(amount);
    };
    counter.tween = Tweens::Long(this, counter.shown, to, CountSeconds, show).OnComplete(this, [show, balance] {
        // Ends on the balance read at that moment, not on `to`, so a change made during the count
        // is not lost.
        show(balance());
    });
}

void UiTop::UpdateUiGold(int type) {
    if (type == 0) txtGold->text = Compact(Coins());
    // Also stores the number as shown, so that the next gem count starts from it. The coin line
    // above writes the label only.
    if (type == 1) txtGem->text = Compact(gems.shown = Gems());
}

void UiTop::SetTextMoney(const std::string& money) { txtGold->text = Calculation::FormatValue(money); }

void UiTop::DrawKeys(const std::vector<Ref<Image>>& slots) {
    const int held = Manager().Profile.GetKey();
    // With two keys held, the first two slots are full and the rest empty; keys beyond the last
    // slot do not show.
    for (int i = 0; i < std::ssize(slots); ++i)
        slots[i]->sprite = PlayerDataManager::Instance()->DataTexture->GetIconKey(i < held);
}

void UiTop::UpdateLayoutKey(bool isAni) {
    DrawKeys(listImgKeys);
    if (!isAni) return;
    // Stops a slide still under way, which would otherwise pull the row against the new one. The
    // new slide takes a second down, a second's wait and a second back up.
    tweenKey.Kill();
    tweenKey = Tweens::Sequence(this)
                   .Append(Tweens::AnchoredMoveAxis(objKey, 1, KeyRowShownY, KeySlideSeconds))
                   .AppendInterval(KeySlideSeconds)
                   .Append(Tweens::AnchoredMoveAxis(objKey, 1, KeyRowParkedY, KeySlideSeconds));
}

void UiTop::PlayAnimationScale(ObjectRef target) {
    Tweens::Sequence(target).Append(Tweens::Scale(target, 1.4f, 0.1f)).Append(Tweens::Scale(target, 1, 0.05f));
}
