/*
 * Keeps the race's ranking on screen: Init pairs the active racers with rows, and Update then
 * sorts them again every 0.2 seconds until the component is disabled. The order comes from the
 * distances that UpdateDistance last copied, while the distance text is read live.
 */
#include "openmap/balloon/UiRank.h"

#include "characters/BrawnexManager.h"
#include "engine/base/Time.h"
#include "engine/ui/Label.h"
#include "openmap/balloon/CharacterRacing.h"
#include "openmap/balloon/Track.h"

using namespace Engine;

void UiRank::Init() {
    bxhs.clear();
    for (auto name : nameList) name->Owner().Parent()->SetActive(false);

    const BrawnexManager& scene = *BrawnexManager::Current();
    AddBxh(scene.characterRacing, true);
    for (auto racer : scene.aiRacings)
        if (racer->IsActive()) AddBxh(racer, false);
    isUpdate = true;
    Arrange();
}

void UiRank::AddBxh(Ref<CharacterRacing> characterRacing, bool isPlayer) {
    // The size before the push is the index of the next row; `at` throws when there are more
    // racers than rows.
    nameList.at(bxhs.size())->Owner().Parent()->SetActive(true);
    bxhs.push_back({characterRacing, 0, isPlayer});
}

void UiRank::UpdateDistance() {
    for (Bxh& row : bxhs)
        if (row.characterRacing) row.distance = row.characterRacing->distance;
}

void UiRank::Update() {
    if (!isUpdate || !Time::CountDownTo0(timer)) return;
    Arrange();
    timer = SortSeconds;
}

void UiRank::Arrange() {
    // Not a stable sort: who is ahead in a tie, and so sometimes who wins, rests on this very order of swaps.
    for (Bxh& a : bxhs)
        for (Bxh& b : bxhs)
            if (a.distance > b.distance) std::swap(a, b);

    for (std::size_t k = 0; k < bxhs.size(); ++k) {
        const Bxh& row = bxhs[k];
        nameList[k]->text = row.characterRacing->_name;
        nameList[k]->color = colors[row.isPlayer ? 0 : 1];
        distanceList[k]->text = row.characterRacing->distanceString;
        distanceList[k]->color = colors[row.isPlayer ? 2 : 3];
    }

    constexpr int MarkersKeptBehind = 5;
    const auto& markers = BrawnexManager::Current()->MapMove->boxPointTargets;
    // After the sort the back row is the last racer: at index 8 he hides markers 0 to 2, and up to
    // index 5 none.
    for (int i = 0; i < bxhs.back().characterRacing->index - MarkersKeptBehind; ++i) markers.at(i)->SetActive(false);
}
