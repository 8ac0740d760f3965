#pragma once

#include "core/data/Types.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class CityBuilderTutorial;
class MapSelectUI;
class TweenAnimation;

/// The map's name, and how many of its buildings stand.
class MapInfoUI final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> nameDisplay, buildingProgressDisplay;

    void UpdateMapName(std::string name) { nameDisplay->text = std::move(name); }
    void UpdateBuildingProgress(int finished, int total);
};

/// Tells of a map that has just been unlocked, and offers to go there.
class MapUnlockAnnouncement final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> mapName;
    Engine::Ref<Engine::Button> enterBtn, closeBtn;
    Engine::Ref<TweenAnimation> anim;

    void Open(int index);
    void EnterWorld();
    void Close() { SetActive(false); }

private:
    void Start() override;

    int mapIndex = 0;
};

/// The HUD of a map.
class BuildingUIControl final : public Engine::Component {
public:
    Engine::Ref<MapSelectUI> mapSelection;
    Engine::Ref<MapInfoUI> mapInfo;
    Engine::Ref<MapUnlockAnnouncement> mapUnlockAnnouncement;
    Engine::Ref<CityBuilderTutorial> tutorial;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Label> txtGem;

    /// Counts from the number shown to the wallet's.
    void UpdateGem();
    /// Leads to the level of the level record, which may be a fight; the back button does not use it.
    void ReturnToMenu();

private:
    void Start() override;
    void ShowGem(int gems);

    Engine::Tween tweenGem;
    int tmpGem = 0;
};
