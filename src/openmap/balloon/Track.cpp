/*
 * Tracks the race by trigger contacts while the course itself slides back. CheckPoint copies a
 * marker's distance, index and label to its racer, then has the ranking updated. MapMove brakes
 * evenly from its set speed until its time is up.
 */
#include "openmap/balloon/Track.h"

#include "characters/Surroundings.h"
#include "engine/ui/Label.h"
#include "openmap/balloon/Balloon.h"
#include "openmap/balloon/CharacterRacing.h"
#include "openmap/balloon/UiRacing.h"
#include "openmap/balloon/UiRank.h"

using namespace Engine;

void BoxPointTarget::Active() {
    if (dis == 4000) txtDistance->text = "4.00km";
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    const auto marker = other.HasTag(BoxPointTarget::Tag) ? other.Get<BoxPointTarget>() : nullptr;
    if (!marker) return;

    // Once the racer is done his distance stays frozen, though the index and label below still
    // change.
    if (!character->isRacingDone) character->distance = marker->dis;
    character->index = marker->index;
    character->distanceString = marker->txtDistance->text;

    if (Owner().tag == "Human") marker->imgPoint->SetActive(true);
    if (marker->boxNew) marker->boxNew->SetActive(true);
    if (marker->isBaseEnd) Owner().GetInParents<Balloon>()->SetEnd();
    Screens().UiRacing->uiRank->UpdateDistance();
}

void MapMove::SetRacing(float seconds) {
    isMove = true;
    timeMoveSetting = timeMove = seconds;
    speedMove = speedMoveSetting;
}

void MapMove::NumberMarkers() {
    for (int index = 0; auto marker : boxPointTargets) marker->index = index++;
}

void MapMove::Update() {
    if (!isMove) return;
    // Loses an equal share each second: from 10 over 5 seconds, 2 a second. The time given to
    // SetRacing must be above zero, as it divides here.
    speedMove = std::max(0.0f, speedMove - speedMoveSetting * Time::Delta() / timeMoveSetting);
    isMove = !Time::CountDownTo0(timeMove);
    SetPosition(Position() - Owner().Forward() * speedMove * Time::Delta());
}
