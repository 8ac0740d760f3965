#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

struct DataRacing {
    std::string name;
    std::string distance;
    bool isPlayer = false;
};

/// The board at the end of the balloon race: the first three, and the player below them if he is not among them.
class BxhEndGame final : public Engine::Component {
public:
    Engine::ObjectRef obj;                           ///< The board.
    std::vector<Engine::Ref<Engine::Image>> images;  ///< Its rows.
    std::vector<Engine::Ref<Engine::Label>> txtName, txtDistance;
    std::array<Engine::Sprite, 2> bar;    ///< The player's, then the others'.
    std::array<Engine::Color, 2> colors;  ///< Of the distances, likewise.
    Engine::Ref<class UiRank> UiRank;
    std::vector<DataRacing> dataRacings;

    void Init();
    void Clear();
    void AddName(const std::string& name, const std::string& distance, bool isPlayer);
    /// Copies the live ranking and shows it. In his first race, the player comes third at the worst.
    void SetBxh();
    /// Whether the player has won: by being among the first three or, of two racers, the first.
    bool IsInTop() const;

private:
    int PlayersPlace() const;
    void Draw(int row, const DataRacing& racer);

    bool isWin = false;  ///< The first race's lift is still due.
};
