#pragma once

#include "core/data/Types.h"
#include "engine/render/MeshRenderer.h"
#include "meta/pets/Pet.h"

class Character;
struct DataTextureSkin;

/// Dresses a character's model.
class SkinChanger : public Engine::Component {
public:
    virtual void Init() = 0;
    virtual void Change(TypeEquipment type, int id) = 0;
};

/// Dresses a model from the table of looks. An id beyond the table is logged, and means nothing worn.
class SkinChangerRoblox : public SkinChanger, public PetOwner {
public:
    static constexpr int PlayerHat = 11;  ///< The player never goes bareheaded.

    std::shared_ptr<const DataTextureSkin> dataTextureSkin;
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    Engine::Ref<Engine::MeshRenderer> numberRenderer, faceRenderer;  ///< Optional.
    Engine::ObjectRef hatTransform;                                  ///< Its children are the hats, in order.
    Engine::ObjectRef maskTransform;
    float petMaxDistance = 5;
    int TypeSkin = 0;
    int TypeHat = 0;  ///< Of the last hat or mask.
    int Number = -1;

    void Init() override;
    virtual void Init(Engine::Ref<Character> holder) { character = holder; }
    /// `Hat`, `Gem` for a pet, or `Other` for a mask; any other kind throws.
    void Change(TypeEquipment type, int id) override;
    virtual void ChangeSkin(int id);
    virtual void ChangeHat(int id);
    virtual void ChangePet(int id) { ReplacePet(Owner(), id, petMaxDistance); }
    void ChangeMask(int id);
    void ChangeNumber(int number);
    static void ChangeTexture(Engine::Ref<Engine::MeshRenderer> renderer, const Engine::TextureRef& texture);

    // Random looks, for the computer's people.
    void InitFace();
    void InitSkin();
    void InitHat();
    void InitMask();
    void InitPet();

    void CopyFrom(const SkinChangerRoblox& other);
    void ChangeToWinTexture();
    void ChangeToDieTexture();

private:
    /// Logs why not. An id beyond the table becomes -1.
    bool CanWear(const char* thing, const char* idName, std::size_t count, Engine::ObjectRef anchor, int& id) const;

    Engine::Ref<Character> character;
    Engine::ObjectRef hat, mask;
};

/// The shop's preview, whose pet sits on a slot and performs now and then.
class ShopSkinChangerSample final : public SkinChangerRoblox {
public:
    Engine::ObjectRef transPets;

    void ChangePet(int id) override;
    void MakePetDoActionRepeating() { RestartRoutine(performances, Perform()); }
    void MakePetDoAction();

private:
    void OnEnable() override { MakePetDoActionRepeating(); }
    Engine::Routine Perform();

    Engine::RoutineHandle performances;
};

/// Tells the skin changer on its object whose it is.
class Character : public Engine::Component {
public:
    Engine::Ref<SkinChangerRoblox> skinCharacter;
    bool IsPlayer = false;

protected:
    void Awake() override { skinCharacter = Get<SkinChangerRoblox>(); }
    void Start() override { skinCharacter->Init(this); }
};
