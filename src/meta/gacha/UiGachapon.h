#pragma once

#include "engine/ui/Button.h"
#include "meta/gacha/StarMeter.h"

class GachaItemMono;

/// Rolls a strip of items onto the one that was won, and keeps the saved collections of pets and wings.
class UiGachapon final : public Engine::Component {
public:
    static constexpr float GACHATIME = 5;
    static constexpr int rewardPosition = 17;

    // The strip's cells; moving them is up to the screen.
    std::vector<Engine::Ref<Engine::Image>> listImage, listHolder;
    std::vector<Engine::Ref<GachaItemMono>> gachaItemMonos;
    Engine::ObjectRef centerLine;
    std::array<Engine::Sprite, 3> bg;  ///< The tiers' frames.

    Engine::ObjectRef panelReward;
    Engine::Ref<Engine::Button> btnClaim;
    Engine::Ref<Engine::Image> iconReward, packReward;
    Engine::Ref<Engine::Label> txtName, txtParam, txtLv;
    StarMeter stars;
    Engine::ObjectRef objUpgrade;

    /// Loads the collections, once.
    void Init();
    /// Null for a kind that is not collected.
    MyDataObject* GetMyDataObject(TypeEquipment type);
    void Save(TypeEquipment type);

    /// Stores and equips the item at once, whatever becomes of the roll.
    void SetUpReward(TypeEquipment type, bool isVideo, const ItemGacha& itemReward);
    void OnClickUpgrade();
    void OnClickBtnClaim();
    /// A bonus at a star level, to two decimals.
    static float GetParam(float param, int level);

private:
    void Start() override { btnClaim->onClick.Add(this, &UiGachapon::OnClickBtnClaim); }
    void OnEnable() override;
    void Update() override;
    Engine::Routine OnCompleteRoll();
    void GachaRoll(bool isVideo);
    void ShowRecord();
    DataObject& Record() { return *GetMyDataObject(typeEquipment)->GetItemIndex(itemGacha.id); }

    MyDataObject myDataObjectPets, myDataObjectWings;
    TypeEquipment typeEquipment = TypeEquipment::Pet;
    ItemGacha itemGacha;
    int numberItem = 0;  ///< Copies; unlike the record's count, it includes the first.
    bool isInit = false;
    bool isGacha = false;
};
