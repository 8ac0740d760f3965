#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

struct CityBuilderMap {
    Engine::Sprite icon;
    std::string name;
    std::string scene;  ///< Its address.

    /// The key of its plots. Absent, the map is locked; empty, it is unlocked but was never opened.
    std::string saveName() const;
    bool HasSave() const;
};

/// The city builder's maps, in the order that they unlock, and the one that the player is on.
class CityBuilderMapManager final : public Engine::Component {
public:
    static constexpr auto Address = "System/PfCBMapManager";

    /// Made on first use, and kept for the run.
    static Engine::Ref<CityBuilderMapManager> Instance();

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

    void Awake() override;

    static inline Engine::Ref<CityBuilderMapManager> _instance;
    std::optional<CameraPose> lastCamPose;
};
