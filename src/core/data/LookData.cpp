/*
 * Picks icons, textures, chat lines and poses from the look tables, by id or at random. The ids
 * are positions in the lists, and at() throws for one outside its list. Random picks need a list
 * that is not empty.
 */
#include "core/data/LookData.h"

#include "core/base/VarnelExtensions.h"

using namespace Engine;
using VarnelExtensions::GetRandom;
using VarnelExtensions::RandomIndex;

const Sprite& DataTextureSkin::GetIcon(TypeEquipment type, int id) const {
    switch (type) {
    case TypeEquipment::Mask: return maskIcons.at(id);
    case TypeEquipment::Hat: return hatIcons.at(id);
    case TypeEquipment::Skin: return skinIcons.at(id);
    case TypeEquipment::Pet: return petIcons.at(id);
    case TypeEquipment::SkinBalloon: return skinBalloonIcons.at(id);
    case TypeEquipment::Item: return itemIcons.at(id);
    case TypeEquipment::Gem: return itemRubys.at(id);
    default: throw std::out_of_range("typeEquipment");
    }
}

// Also hands the drawn index back through idSkin, so that the caller can find the same skin again
// with GetSkin.
TextureRef DataTextureSkin::GetSkinRandom(int& idSkin) const {
    idSkin = RandomIndex(skinTextures);
    return skinTextures.at(idSkin);
}

int DataTextureSkin::GetIdSkinBalloon() const { return RandomIndex(skinBalloonTextures); }

TextureRef DataTextureSkin::GetFaceMan() const { return GetRandom(faceMans); }

TextureRef DataTextureSkin::GetEmojiIndex(int id) const {
    // Only -1 asks for a random emoji; other negative ids throw.
    return id == -1 ? GetRandom(emojiTextures) : emojiTextures.at(id);
}

// The reference points into the table and is good only as long as the table's list is unchanged.
const std::string& DataConversation::GetConversationOther() const { return GetRandom(dataConversations); }

const PoseIK& DataIKPose::GetPoseIK(TypeGym body) const {
    // An index, so the thin list needs at least seven poses.
    constexpr int ThinPose = 6;
    switch (body) {
    case TypeGym::thin: return poseIkThins.at(ThinPose);
    case TypeGym::fit: return GetRandom(poseIkFits);
    case TypeGym::big: return GetRandom(poseIkBigs);
    // Every body other than thin, fit and big takes a giant's pose.
    default: return GetRandom(poseIkGiants);
    }
}
