#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

/// The slap meter: the nearer its swinging needle is stopped to the middle, the harder the slap.
class PowerATK final : public Engine::Component {
public:
    static constexpr std::array values{1.0f, 1.5f, 2.0f, 2.5f, 3.0f};  ///< The multipliers, by band.
    /// How far from the middle each band but the weakest reaches.
    static constexpr std::array BandEdges{193.0f, 138.0f, 81.0f, 26.0f};

    Engine::Ref<Engine::RectTransform> objKim;  ///< The needle.
    Engine::ObjectRef objTargetTween;           ///< The right end of its swing.
    Engine::Ref<Engine::Label> txtATK;
    int atk = 1;

    /// What a slap would do now, before any buff.
    int ATK() const { return Engine::RoundToInt(values[GetValue()] * float(atk)); }
    int GetValue() const { return BandAt(objKim->AnchoredPosition().x); }
    static int BandAt(float x);
    void SetX2ATK() { atk *= 2; }
    void Show(bool isShow) { SetActive(isShow); }
    void PauseTween() { tween.Pause(); }

private:
    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }
    void LateUpdate() override;

    Engine::Tween tween;
};
