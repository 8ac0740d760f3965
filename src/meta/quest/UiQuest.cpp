/*
 * Builds the quest list, shows progress and pays out claims. Config loads one record per quest of
 * the table and then makes one row for each, so a row's id finds both its quest and its record.
 * Init copies a record into the row's texts and button, and Update eases the bar toward the new
 * value. A claim pays, advances the record through QuestController and then redraws all the rows.
 */
#include "meta/quest/UiQuest.h"

#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "core/base/Calculation.h"
#include "engine/ui/ScrollView.h"
#include "meta/hud/UiClaim.h"
#include "meta/lobby/UiMainLobby.h"
#include "meta/quest/DataQuest.h"
#include "meta/quest/QuestController.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr int RowsAboveTheAd = 3;
constexpr int RewardIcons = 5;
constexpr float BarEagerness = 5;

}  // namespace

QuestComplete& ItemQuest::Record() const { return Screens().UiQuest->questCompletes.at(id); }

// A completed quest keeps its last index, so this still finds a tier to show.
const SideQuest& ItemQuest::Tier() const {
    return Manager().DataQuest->quests.at(id).sideQuests.at(Record().indexSideQuest);
}

void ItemQuest::Init() {
    const SideQuest& tier = Tier();
    const std::int64_t points = Record().pointSideQuest;
    txtName->text = tier.sideQuestName;
    txtValue->text = Calculation::FormatValue(points) + " / " + Calculation::FormatValue(tier.pointQuest);
    txtReward->text = Calculation::FormatNumber(tier.reward);
    imgIcon->sprite = Manager().DataQuest->icons[int(tier.TypeReward)];
    // Goes above 1 once the points pass the goal; Update clamps what the bar shows.
    value = float(points) / float(tier.pointQuest);

    objDone->SetActive(Record().isCompleted);
    btnClaim->SetActive(!Record().isCompleted);
    btnClaim->interactable = CheckClaim();
}

bool ItemQuest::CheckClaim() const { return !Record().isCompleted && Record().pointSideQuest >= Tier().pointQuest; }

void ItemQuest::Claim() {
    const Ref<CharacterState> player = CharacterState::Current();
    // Checked again at the moment of paying, whatever state the button was last drawn in.
    if (!CheckClaim() || !player) return;
    const SideQuest& tier = Tier();
    switch (tier.TypeReward) {
    case TypeReward::Coin: Manager().Profile.AddGold(tier.reward); break;
    case TypeReward::Muscle: player->SetEXP(std::int64_t(player->_exp) + tier.reward); break;
    case TypeReward::Gems: Manager().Profile.AddGem(tier.reward); break;
    }
    Screens().UiClaim->OnClaim(RewardIcons, btnClaim->Position(), int(tier.TypeReward), true);
    // The record moves on only after the reward is paid and shown. From here Tier() may give the
    // next tier, while `tier` still refers to the one claimed.
    QuestController::Instance()->QuestClaim(Record(), id);
    Screens().UiQuest->ResetLayoutQuest();
    PlaySound(GameSound::Sell);
}

void ItemQuest::Update() {
    // Closes a share of the gap each frame: at 0.02 seconds a frame, 0.02 * 5 is a tenth of what
    // is left.
    imgValue->fillAmount = Clamp01(Lerp(imgValue->fillAmount, value, Time::Delta() * BarEagerness));
}

void UiQuest::Config() {
    LoadDataQuest();
    for (const Quest& quest : Manager().DataQuest->quests) {
        const Ref<ItemQuest> row = itemQuests.emplace_back(objItem(quest));
        row->id = int(itemQuests.size()) - 1;
        // Happens once, as the third row is added; with fewer quests the ad holder stays where it
        // was.
        if (itemQuests.size() == RowsAboveTheAd) adHolder->SetParent(scrollView->content, false);
    }
}

// The stored list may come from another table, or be damaged.
void UiQuest::LoadDataQuest() {
    const auto stored = SaveData::LoadDataQuest().value_or(std::vector<QuestComplete>());
    for (const Quest& quest : Manager().DataQuest->quests) {
        // Matched by kind and not by place, so reordering the table keeps each quest's progress. A
        // kind without a stored record starts afresh.
        const auto found = std::ranges::find(stored, quest.questType, &QuestComplete::questType);
        QuestComplete& record =
            questCompletes.emplace_back(found != stored.end() ? *found : QuestComplete{quest.questType});
        // A stored index of 7 in a quest of three tiers becomes 2. Each quest needs at least one
        // tier, or the upper bound would fall below the lower.
        record.indexSideQuest = std::clamp(record.indexSideQuest, 0, int(quest.sideQuests.size()) - 1);
        record.pointSideQuest = std::max<std::int64_t>(record.pointSideQuest, 0);
    }
}

// Reports to QuestController redraw nothing, so rows show new points only after this has run.
void UiQuest::ResetLayoutQuest() {
    for (Ref<ItemQuest> row : itemQuests) row->Init();
}

void UiQuest::Show(bool isShown) {
    UICanvas::Show(isShown);
    // The lobby is shown exactly when this screen is not.
    Screens().UiMainLobby->Show(!isShown);
    if (isShown && PlayerDataManager::IsNoAds()) adHolder->SetActive(false);
}

void UiQuest::OnBackPressed() {
    UICanvas::OnBackPressed();
    if (const auto player = CharacterState::Current()) player->OnExitNpc();
    PlayButtonSound();
}
