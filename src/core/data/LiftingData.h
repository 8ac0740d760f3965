#pragma once

#include "engine/render/Texture.h"

#include <algorithm>

// The tables of the lifting park and the balloon match.

class Player;
struct DataTextureSkin;

struct DataMuscleUp {
    struct ItemWeight {
        int id = 0;
        Engine::Template item;
        Engine::Sprite icon;
        std::string nameItem;
        std::string numberMuscleUp;  ///< Muscle a lift, as a big number.
        std::string moneyBuy;        ///< A big number.
        float sizeBalloon = 0;
    };
    struct BigSizeUp {
        float sizeUp = 0;
        int minMuscle = 0;
        int maxMuscle = 0;
    };

    std::vector<ItemWeight> itemWeights;
    std::vector<Engine::Sprite> sprites;
    std::vector<BigSizeUp> bigSizeUps;

    const ItemWeight& GetItemWeight(int index) const { return itemWeights.at(index); }
    /// The nearest row that exists, for an index from a save.
    int Row(int index) const { return std::clamp(index, 0, int(itemWeights.size()) - 1); }
    /// -1 beyond the last row.
    float GetBigSize(int muscle) const;
    /// Numbers the weights by position.
    void craw();
};

/// A growth stage of the lifting body.
struct MuscleUpSize {
    int lv = 0;         ///< Its position in the list.
    float sizeMax = 0;  ///< The scale above which it applies.
    float sizeTarget = 1;
    int modelIndex = 0;
    int indexSkin = 0;
    Engine::TextureRef skinUp;
};

struct DataMuscleSetting {
    std::vector<MuscleUpSize> muscleUpSizes;
    std::shared_ptr<const DataTextureSkin> Data;

    const MuscleUpSize& GetMuscleUpSize(int index) const { return muscleUpSizes.at(index); }
    /// Moves the body to the stage that its scale has reached, with fireworks.
    void SetLevelUp(Player& player) const;
};

struct DataOpponentBalloonPump {
    std::string nameOpponent;
    float powerAir = 0;
    float powerSize = 0;
    std::string powerSizeText;
    float sizeMaxBalloon = 0;
    int PetId = -1;
    int WingId = -1;
    int idModel = 0;
    float valueBlend = 0;
};
