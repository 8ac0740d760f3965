/*
 * Lists the growth stages and scrolls to the one the player has reached. Show first makes any
 * missing rows, then fills them all from the stage table and the saved level, and last starts the
 * scroll, which uses the currentLevel found while filling. Rows are kept between openings and
 * match the stages by index.
 */
#include "meta/unlock/UIProgressCharacter.h"

#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "core/data/GymData.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr float ScrollDuration = 0.5f;
/// Kept above the middle of the current stage.
constexpr float ScrollOffset = 100;

}  // namespace

void ItemProgressLevel::Setup(const DataHumanUp& data, bool isUnlocked, bool isCurrent, bool isFinalLevel, int numlevel,
                              bool isAutoShowIcon) {
    // The current stage also counts as unlocked, so it has to be tested first.
    const Look& look = isCurrent ? now : isUnlocked ? unlocked : locked;
    backgroundIcon->sprite = look.iconBack;
    nodeImage->sprite = look.node;
    backgroundAll->sprite = look.row;
    iconImage->sprite = data._icon;
    iconImage->color = isUnlocked || isAutoShowIcon ? White : Black;
    textLevel->text = std::to_string(numlevel);
    objBarAll->SetActive(!isFinalLevel);
    // Filled only for stages already passed; the line leading on from the current one stays empty.
    objBarGreen->SetActive(isUnlocked && !isCurrent);
}

void ItemProgressLevel::SetUpExpInfo(const DataHumanUp* before, bool isShowInfo) {
    // The first stage has none before it, so the info object replaces the strength label. Its text
    // is still set, but hidden.
    objMinInfo->SetActive(!before);
    strengthText->SetActive(before);
    strengthText->text = before && isShowInfo ? std::to_string(before->expLevel) : "???";
}

void UIProgressCharacter::Show(bool isShown) {
    UICanvas::Show(isShown);
    if (!isShown) return;
    // Adds only the missing rows, so later openings reuse the earlier ones.
    while (itemProgressLevels.size() < Manager().DataHuman->dataHumanUps.size()) {
        itemProgressLevels.push_back(levelItemPrefab.Instantiate(scrollRect->content));
        Log::Info(fmt::format("Create item for level {}", itemProgressLevels.size()));
    }
    PopulateLevelProgress();
    ScrollToCurrentLevel();
}

void UIProgressCharacter::OnCloseClicked() {
    PlayButtonSound();
    Show(false);
    if (const auto player = CharacterState::Current()) player->IsUiShowInteract = false;
}

void UIProgressCharacter::PopulateLevelProgress() {
    const auto& stages = Manager().DataHuman->dataHumanUps;
    const int last = int(stages.size()) - 1;
    // A missing save counts as a default DataInfo, and a level outside the table is pulled to its
    // nearest end. The table needs at least one stage for the clamp's range to hold.
    currentLevel = std::clamp(PlayerDataManager::GetDataInfo().value_or(DataInfo())._level, 0, last);
    for (int i = 0; i <= last; ++i) {
        // The configured numbers start at 1 and the index at 0, hence i + 1.
        const bool isRevealed = std::ranges::count(numsAutoShowIcon, i + 1) > 0;
        itemProgressLevels[i]->Setup(stages[i], currentLevel >= i, i == currentLevel, i == last, i + 1, isRevealed);
        itemProgressLevels[i]->SetUpExpInfo(i > 0 ? &stages[i - 1] : nullptr, currentLevel + 1 >= i);
    }
}

Routine UIProgressCharacter::IEScrollToCurrentLevel() {
    // The list is laid out at the end of a frame.
    co_await NextFrame();
    co_await EndOfFrame();
    const RectTransform& list = *scrollRect->content;
    // Distance from the list's top edge down to the row, as local y grows upward.
    const float depth = list.LocalRect().max.y - itemProgressLevels.at(currentLevel)->Owner().LocalPosition().y;
    // Progress is the share of the scrollable height, that is the list less the visible frame. For
    // a list of 2000 in a frame of 800, a depth of 700 gives (700 - 100) / 1200 = 0.5.
    const float progress = InverseLerp(0, list.Size().y - scrollRect->Frame().Size().y, depth - ScrollOffset);
    // Back to the top first, where the tween starts, so the list does not show its old position.
    scrollRect->SetProgress(0);
    Tweens::Float(this, 0, progress, ScrollDuration, [this](float at) {
        scrollRect->SetProgress(at);
    }).SetEase(Ease::OutCubic);
}
