/*
 * Applies textures, hats, masks and pets to a model by their index in the shared table of looks.
 * Change sorts a request by kind, while the Init methods for separate parts pick random indices
 * and go through the same setters. Hats are children already on the model that are switched on and
 * off, whereas masks come from a pool and go back to it. The shop's sample adds a fixed place and
 * a repeating action for the pet.
 */
#include "meta/skins/SkinChanger.h"

#include "characters/Surroundings.h"
#include "core/base/SimplePool.h"
#include "core/base/VarnelExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "meta/gacha/DataGacha.h"

using namespace Engine;
using VarnelExtensions::RandomIndex;

namespace {

bool OneInThree() { return Random::Range(0, 3) == 0; }

}  // namespace

// Expects the Character on the same object; Character::Start instead passes itself in.
void SkinChangerRoblox::Init() { Init(Get<Character>()); }

void SkinChangerRoblox::Change(TypeEquipment type, int id) {
    switch (type) {
    case TypeEquipment::Hat: return ChangeHat(id);
    case TypeEquipment::Gem: return ChangePet(id);
    case TypeEquipment::Other: return ChangeMask(id);
    default: throw std::out_of_range("TypeEquipment");
    }
}

void SkinChangerRoblox::ChangeTexture(Ref<MeshRenderer> renderer, const TextureRef& texture) {
    // A model may lack a number or a face, so a null renderer is passed over.
    if (renderer) renderer->material.SetTexture(AnimParams::TEXTURE, texture);
}

void SkinChangerRoblox::ChangeSkin(int id) {
    // Negative ids fall back to skin 0; one past the end is logged below and leaves the renderers
    // as they are.
    TypeSkin = std::max(id, 0);
    ChangeNumber(0);
    if (TypeSkin >= std::ssize(dataTextureSkin->skinTextures))
        return Log::Error(fmt::format("{} has invalid id skin {}", Owner().name, id));
    for (auto renderer : renderers) ChangeTexture(renderer, dataTextureSkin->skinTextures[TypeSkin]);
}

void SkinChangerRoblox::ChangeNumber(int number) {
    // Returning here leaves Number unchanged, so it stays -1 on a model that has no number
    // textures.
    if (!dataTextureSkin || dataTextureSkin->numberTextures.empty()) return;
    ChangeTexture(numberRenderer, dataTextureSkin->numberTextures.front());
    Number = number;
}

// False means that nothing can be worn at all: the table is empty or the anchor is missing. An id
// that is too high still returns true, but is set to -1 through the reference, so the caller goes
// on to take off the old item. With 12 hats, id 12 is logged and becomes -1.
bool SkinChangerRoblox::CanWear(const char* thing, const char* idName, std::size_t count, ObjectRef anchor,
                                int& id) const {
    const std::string& name = Owner().name;
    if (count == 0)
        Log::Error(fmt::format("{} has no {}s!", name, thing));
    else if (!anchor)
        Log::Warning(fmt::format("{} does not have a transform to wear {}!", name, thing));
    else if (id >= int(count))
        Log::Error(fmt::format("{} has invalid {} id {}", name, idName, std::exchange(id, -1)));
    return count > 0 && anchor;
}

void SkinChangerRoblox::ChangeHat(int id) {
    if (!CanWear("hat", "hat", dataTextureSkin->Hats.size(), hatTransform, id)) return;
    if (hat) hat->SetActive(false);
    // For the player, -1 turns into PlayerHat, so child 11 must exist under hatTransform. Others
    // are left bareheaded.
    TypeHat = id < 0 && character && character->IsPlayer ? PlayerHat : id;
    if (TypeHat < 0) return;
    hat = hatTransform->Child(TypeHat);
    hat->SetActive(true);
}

void SkinChangerRoblox::ChangeMask(int id) {
    if (!CanWear("mask", "wear", dataTextureSkin->masks.size(), maskTransform, id)) return;
    // The reference is cleared as the mask goes back to the pool; otherwise a later change could
    // despawn it twice.
    if (mask) SimplePool::Despawn(std::exchange(mask, nullptr));
    // Shares TypeHat with ChangeHat, so the later of the two calls decides its value.
    TypeHat = id;
    if (id < 0) return;
    mask = SimplePool::Spawn(dataTextureSkin->masks[id], false);
    mask->SetParent(maskTransform, false);
    mask->SetActive(true);
}

void SkinChangerRoblox::InitFace() {
    ChangeTexture(faceRenderer, VarnelExtensions::GetRandom(dataTextureSkin->faceTextures));
}

void SkinChangerRoblox::InitSkin() { ChangeSkin(RandomIndex(dataTextureSkin->skinTextures)); }

void SkinChangerRoblox::InitHat() {
    // When the roll fails, whatever the model already wears stays on.
    if (OneInThree()) ChangeHat(RandomIndex(dataTextureSkin->Hats));
}

void SkinChangerRoblox::InitMask() {
    if (OneInThree()) ChangeMask(RandomIndex(dataTextureSkin->masks));
}

void SkinChangerRoblox::InitPet() {
    if (RollPercent(25)) ChangePet(RandomIndex(Manager().DataGacha->itemGachaPets));
}

void SkinChangerRoblox::CopyFrom(const SkinChangerRoblox& other) {
    // ChangeSkin resets the number to 0, so the other's number has to be copied after it.
    ChangeSkin(other.TypeSkin);
    ChangeHat(other.TypeHat);
    ChangeNumber(other.Number);
}

void SkinChangerRoblox::ChangeToWinTexture() { ChangeTexture(faceRenderer, dataTextureSkin->winTexture); }

void SkinChangerRoblox::ChangeToDieTexture() { ChangeTexture(faceRenderer, dataTextureSkin->loseTexture); }

// The base call replaces the pet, so its place, pose and stillness are set anew each time. There
// may be no pet afterwards.
void ShopSkinChangerSample::ChangePet(int id) {
    SkinChangerRoblox::ChangePet(id);
    if (!pet) return;
    pet->CanMove = false;
    pet->Owner().SetParent(transPets, false);
    pet->Owner().SetLocalPose(Vec3(0), NoRotation);
    pet->animator->SetBool(AnimParams::RUN_STATE, false);
}

Routine ShopSkinChangerSample::Perform() {
    constexpr float FirstWait = 10, Period = 5;
    // The pet acts after 10 seconds and then every 5, at 10, 15, 20 and so on. The loop has no end
    // of its own and runs until the routine is stopped or restarted.
    for (float wait = FirstWait;; wait = Period) {
        co_await Wait(wait);
        MakePetDoAction();
    }
}

void ShopSkinChangerSample::MakePetDoAction() {
    if (pet) pet->animator->SetTrigger(Pet::Action);
}
