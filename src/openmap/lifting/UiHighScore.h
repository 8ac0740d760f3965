#pragma once

#include "engine/scene/Component.h"

/// A marker of the height gauge, which keeps level with a height in the world and inside its parent's rectangle.
class UiHighScore final : public Engine::Component {
public:
    bool isHighScore = true;  ///< Marks his present height; otherwise his record.

    /// `top` is the top of his head, and the two heights are the present one and the record.
    void SetHighScore(Engine::ObjectRef top, float highTarget, float highTargetRecord);

private:
    void LateUpdate() override;

    Engine::ObjectRef highScore;
    float recordRatio = 1;
};
