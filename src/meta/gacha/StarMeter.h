#pragma once

#include "engine/ui/Label.h"
#include "meta/gacha/DataGacha.h"

/// The stars of a pet or a pair of wings, and the copies gathered toward the next.
struct StarMeter {
    std::vector<Engine::Ref<Engine::Image>> imgStars;
    std::array<Engine::Sprite, 2> iconStars;  ///< Empty, then full.
    Engine::Ref<Engine::Image> imgNumber;
    Engine::Ref<Engine::Label> txtNumber;

    static bool CanUpgrade(int level, int copies) {
        return copies >= DataGacha::CopiesPerStar && level < DataGacha::MaxStars;
    }

    void Show(int level, int copies) const {
        for (int star = 0; auto image : imgStars) image->sprite = iconStars[star++ < level];
        imgNumber->fillAmount = Engine::Clamp01(float(copies) / DataGacha::CopiesPerStar);
        txtNumber->text = std::to_string(copies) + "/" + std::to_string(DataGacha::CopiesPerStar);
    }
};
