#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/gacha/DataGacha.h"

class NpcGacha;

/// The popup of a keeper's machine: its odds, and a pull for gems or for a video.
class UiGacha final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnVideo, btnGem, btnClose, btnGacha;
    std::array<Engine::Sprite, 2> sprites;  ///< The gem button when he cannot pay, then when he can.
    Engine::Ref<Engine::Label> txtGem, txtLegendary, txtRare, txtCommon;
    TypeEquipment typeEquipment = TypeEquipment::Pet;

    void ShowPopupGacha(Engine::Ref<NpcGacha> npcGacha);
    void OnClickGachaGem();
    void OnClickGachaVideo();
    void OnClickClose();

    /// The tier of a roll from 0 to 100, on the lucky machine or a normal one.
    static TypeGacha TierOf(float roll, bool isVIP);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateBgBtnGem(); }
    void UpdateBgBtnGem();
    void Gacha(int gemChange);

    int numberGem = 0;
    bool isVideo = false;
};
