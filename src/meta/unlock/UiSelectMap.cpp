/*
 * Marks on each map card whether the player is there, and loads the chosen hub while moving the
 * map tutorial's hints and steps along.
 */
#include "meta/unlock/UiSelectMap.h"

#include "characters/Surroundings.h"

void ItemMapID::OnEnable() {
    const bool isHere = Manager().CurrentMode() == TypeMode;
    btnEnter->SetActive(!isHere);
    objPin->SetActive(isHere);
    objHands->SetActive(!isHere && !PlayerDataManager::IsTutEnterNewMap());
    // Stored after the hands are set, so the card that raises the flag still shows them and cards
    // enabled later do not.
    if (!isHere) PlayerDataManager::SetTutEnterNewMap();
}

void ItemMapID::OnBtnEnter() {
    StoreStep(TutorialStep::MapEntered);
    Hints().TutClickEnter();
    LoadingMap();
    Screens().UiSelectMap->Show(false);
    SwitchAll(false, {Hints().objTutEnterIsland, Hints().objTutEnterLobby});
}

void ItemMapID::LoadingMap() const {
    // Any other mode loads nothing and leaves the stored map id alone.
    if (TypeMode != TypeMode::Island && TypeMode != TypeMode::Lobby) return;
    const bool isIsland = TypeMode == TypeMode::Island;
    isIsland ? Manager().LoadSceneIsland() : Manager().LoadSceneMain();
    PlayerDataManager::SetChangeIDMap(isIsland ? 1 : 0);
}

void UiSelectMap::OnEnable() {
    Hints().TutDrag();
    Hints().objTutClickMap->SetActive(false);
}

void UiSelectMap::PageChangeEvent() {
    StoreStep(TutorialStep::MapListMoved);
    Hints().objTutDragLeft->SetActive(false);
}
