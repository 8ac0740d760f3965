#pragma once

#include "core/data/Types.h"
#include "engine/render/Texture.h"

// The tables of looks: skins, hats, icons, colours, chat lines and poses.

struct DataMuscleUp;

struct DataTextureSkin {
    std::vector<Engine::Sprite> skinIcons;
    std::vector<Engine::TextureRef> skinTextures;
    std::vector<int> idSkinTextures;
    std::vector<std::string> skinName;
    Engine::TextureRef skinDefault;
    std::vector<Engine::Sprite> skinBalloonIcons;
    std::vector<Engine::TextureRef> skinBalloonTextures;
    std::vector<Engine::TextureRef> faceMans;
    std::vector<Engine::TextureRef> numberTextures;
    std::vector<Engine::TextureRef> faceTextures;
    Engine::TextureRef winTexture;
    Engine::TextureRef loseTexture;
    std::vector<Engine::Sprite> maskIcons;
    std::vector<Engine::Template> masks;
    std::vector<Engine::Sprite> hatIcons;
    std::vector<Engine::Template> Hats;
    std::vector<Engine::Sprite> petIcons;
    std::vector<Engine::Template> pets;
    std::vector<Engine::Sprite> itemIcons;
    std::vector<Engine::Sprite> itemRubys;
    std::shared_ptr<const DataMuscleUp> dataMuscleUp;
    std::vector<Engine::TextureRef> emojiTextures;

    /// Throws for a kind that has no icons.
    const Engine::Sprite& GetIcon(TypeEquipment type, int id) const;
    /// Empty for -1.
    Engine::TextureRef GetSkin(int id) const { return id == -1 ? nullptr : skinTextures.at(id); }
    Engine::TextureRef GetSkinRandom(int& idSkin) const;
    /// No draw, despite the name: GetIdSkinBalloon makes it.
    Engine::TextureRef GetSkinBalloonRandom(int id) const { return skinBalloonTextures.at(id); }
    int GetIdSkinBalloon() const;
    Engine::TextureRef GetFaceMan() const;
    /// A random one for -1.
    Engine::TextureRef GetEmojiIndex(int id) const;
};

struct DataTexture {
    Engine::Sprite IconCoin;
    Engine::Sprite IconCoinLuckyWheel;
    std::array<Engine::Sprite, 2> ListIconSprKey;  ///< A key held, then an empty slot.

    const Engine::Sprite& GetIconKey(bool isActive) const { return ListIconSprKey[isActive ? 0 : 1]; }
};

struct DataColor {
    std::vector<Engine::Color> colors;
};

/// What passers-by say.
struct DataConversation {
    std::vector<std::string> dataConversations;

    const std::string& GetConversationOther() const;
    const std::string& GetIdConversation(int id) const { return dataConversations.at(id); }
};

/// The look of a date.
struct ItemGirl {
    int idGirl = 0;
    int idHair = 0;
    Engine::Color colorHair;
    Engine::TextureRef textShirt;
    int idDress = 0;
    Engine::Color colorDress;
};

struct PoseIK {
    int id = 0;
    Engine::TemplateOf<class IKController> iKController;
};

struct DataIKPose {
    std::vector<Engine::Sprite> iconLevevls;
    std::vector<PoseIK> poseIkThins;
    std::vector<PoseIK> poseIkFits;
    std::vector<PoseIK> poseIkBigs;
    std::vector<PoseIK> poseIkGiants;

    /// Always the same pose for a thin body, and a random one for the others.
    const PoseIK& GetPoseIK(TypeGym body) const;
};
