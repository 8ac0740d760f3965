#pragma once

#include "core/base/Singleton.h"
#include "engine/render/Texture.h"

struct CityBuilderMap {
    Engine::Sprite icon;
    std::string name;
    std::string scene;  ///< Its address.

    /// The key of its plots. Absent, the map is locked; empty, it is unlocked but was never opened.
    std::string saveName() const;
    bool HasSave() const;
};

/// The city builder's maps, in the order that they unlock, and the one that the player is on.
/// Made on first use, and kept for the run.
class CityBuilderMapManager final : public Singleton<CityBuilderMapManager> {
public:
    static constexpr auto Address = "System/PfCBMapManager";
    static constexpr SingletonAttribute Attribute{Address, true};

    std::vector<CityBuilderMap> maps;
    int currentMapIndex = 0;

    const CityBuilderMap& currentMap() const { return maps.at(currentMapIndex); }
    void LoadCurrentMap() { LoadMap(currentMapIndex); }
    void LoadMap(int index);
    /// Unlocks and announces the map after the current one, if it is still locked.
    void UnlockNextMap();
    /// Puts the camera back where it was in the hub, and loads the level of the level record.
    void ReturnToMenu();

private:
    struct CameraPose {
        Engine::Vec3 position;
        Engine::Quat rotation;
    };

    void OnAwake() override;

    std::optional<CameraPose> lastCamPose;
};
