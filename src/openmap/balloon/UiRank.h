#pragma once

#include <array>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}
class CharacterRacing;

/// A racer's entry in the ranking.
struct Bxh {
    Engine::Ref<CharacterRacing> characterRacing;
    float distance = 0;  ///< As last copied.
    bool isPlayer = false;
};

/// The live ranking of the balloon race.
class UiRank final : public Engine::Component {
public:
    std::vector<Bxh> bxhs;
    std::vector<Engine::Ref<Engine::Label>> nameList;  ///< The parent of each is its row.
    std::vector<Engine::Ref<Engine::Label>> distanceList;
    std::array<Engine::Color, 4> colors;  ///< The player's name, an opponent's, and their distances.

    void Init();
    void AddBxh(Engine::Ref<CharacterRacing> characterRacing, bool isPlayer);
    void UpdateDistance();
    /// Puts the farthest first, and hides the markers that everybody has left behind.
    void Arrange();

private:
    static constexpr float SortSeconds = 0.2f;

    void OnDisable() override { isUpdate = false; }
    void Update() override;

    float timer = SortSeconds;
    bool isUpdate = false;
};
