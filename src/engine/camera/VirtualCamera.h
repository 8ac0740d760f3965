#pragma once

#include "engine/base/Curve.h"
#include "engine/camera/Camera.h"

namespace Engine {

/// A shot that the CameraBrain may take: the live one of the highest priority, and of those the last
/// activated. With nothing to follow or look at, it is its object's pose.
class VirtualCamera final : public Component {
public:
    int priority = 10;
    float fieldOfView = 50;

    ObjectRef follow;
    Vec3 followOffset{0};  ///< In world axes, unless `turnsWithTarget`.
    bool turnsWithTarget = false;
    float damping = 0;  ///< About the seconds that it takes to catch up.

    ObjectRef lookAt;
    Vec3 lookOffset{0};

    float noiseAmplitude = 0;  ///< 1 is a shake of about one degree.
    float noiseFrequency = 1;

    /// When set, the camera rides this path of world points instead of keeping `followOffset`.
    Curve dolly;
    float pathPosition = 0;     ///< A waypoint number.
    bool pathInMetres = false;  ///< `pathPosition` is a distance along the path instead.
    bool autoDolly = false;     ///< Rides to the point nearest to `follow` plus `followOffset` instead.

    /// Skips the damping once, as after its target has been teleported.
    void Snap() { settled = false; }

private:
    friend class CameraBrain;
    void OnEnable() override;
    void OnDisable() override;
    void Track(float seconds);
    Quat Shake() const;

    bool settled = false;
    Vec3 aim{0};
};

/// Implement it on a component beside a VirtualCamera to have the last word on its position.
class ICameraExtension {
public:
    virtual Vec3 AdjustPosition(Vec3 position) const = 0;

protected:
    ~ICameraExtension() = default;
};

enum class BlendStyle { Cut, EaseInOut, Linear };

/// Beside a Camera, moves it to the chosen virtual camera. It cuts when the last shot has been destroyed.
class CameraBrain final : public Component {
public:
    BlendStyle blendStyle = BlendStyle::EaseInOut;
    float blendSeconds = 1;
    bool ignoresTimeScale = false;

    Ref<VirtualCamera> ActiveCamera() const { return active; }
    bool IsBlending() const { return progress < 1; }

    /// Runs after the late updates; the World calls it.
    static void AdvanceAll();

private:
    struct Shot {
        Vec3 position{0};
        Quat rotation = NoRotation;
        float fieldOfView = 50;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    Ref<VirtualCamera> active;
    Shot blendFrom;
    BlendStyle runningStyle = BlendStyle::Cut;
    float progress = 1;
};

}  // namespace Engine
