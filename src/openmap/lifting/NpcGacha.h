#pragma once

#include "core/data/Types.h"
#include "engine/physics/Collider.h"

struct ItemGacha;

/// The keeper of a pet or wing machine. He opens its popup, and offers doubled luck to one who lingers.
class NpcGacha final : public Engine::Component, public Engine::ITriggerHandler {
public:
    TypeEquipment typeEquipment = TypeEquipment::Pet;
    float percentLegend = 0, percentRare = 0, percentCommon = 0;  ///< Only for show.
    int numberGem = 0;
    bool isVideo = false;  ///< The lucky machine, which holds nothing common.
    bool isTut = false;    ///< He ignores the player.

    void EndTut();
    void Reward(const ItemGacha& item) const;

private:
    static constexpr float OfferPeriod = 40;

    void OnEnable() override { timeCheckShow = OfferPeriod; }
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    bool isCheckShow = false;  ///< The player stands here.
    bool isShowPopup = false;  ///< He has been here before, and the next offer is a toss-up.
    float timeShowX2Luck = 0;
    float timeCheckShow = OfferPeriod;
};
