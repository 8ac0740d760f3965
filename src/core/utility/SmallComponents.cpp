/*
 * Small independent components that act on their own object: timed removal, return to a pool,
 * texture scrolling, pose presets, spinning and a frame counter.
 */
#include "core/utility/SmallComponents.h"

#include "core/base/SimplePool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

using namespace Engine;

void AutoDestructor::OnEnable() {
    // Each activation starts a new countdown and OnDisable stops it, so an object that is put away
    // early and reused is not removed by its old timer.
    timer = After(timeDestroy, [this] { AutoDestroy(); });
}

void AutoDestructor::AutoDestroy() {
    switch (typeDestroy) {
    case TypeDestroy::Disable: return SetActive(false);
    case TypeDestroy::PutToPool: return SimplePool::Despawn(this);
    case TypeDestroy::Destroy: return Owner().Destroy();
    }
}

void AutoDestructorFX::Awake() {
    Get<ParticleSystem>()->onStopped.Add(this, [this] { SimplePool::Despawn(this); });
}

void AutoScrollUV::Update() {
    Material& material = Get<MeshRenderer>()->material;
    material.SetTextureOffset(propertyName, material.textureOffset + scrollSpeed * Time::Delta());
}

void PresetPositioner::Record() {
    presetPosition = isLocally ? Owner().LocalPosition() : Position();
    presetRotation = isLocally ? Owner().LocalRotation() : Owner().Rotation();
    presetScale = Owner().LocalScale();
}

void PresetPositioner::OnEnable() {
    // Until canSet is true the preset is ignored, since the default values would move the object
    // to the origin.
    if (!canSet) return;
    if (isLocally) {
        Owner().SetLocalPose(presetPosition, presetRotation);
    } else {
        SetPosition(presetPosition);
        Owner().SetRotation(presetRotation);
    }
    Owner().SetLocalScale(presetScale);
}

void Spinner::Update() {
    // Wrapping keeps the angles small in a long run: 350 plus 30 gives 20, and a negative speed
    // taking 0 to -10 gives 350.
    lastEulerAngles = glm::mod(lastEulerAngles + rotationSpeed * Time::Delta(), 360.0f);
    Owner().SetRotation(Euler(lastEulerAngles));
}

void FpsCounter::Update() {
    if (m_timeCounter < m_refreshTime) {
        m_timeCounter += Time::Delta();
        ++m_frameCounter;
    } else {
        // The current frame adds neither its count nor its time, so the two stay matched: 30
        // frames in 0.5 seconds show as 60.
        m_lastFramerate = float(m_frameCounter) / m_timeCounter;
        m_frameCounter = 0;
        m_timeCounter = 0;
    }
    fpsCounter->text = fmt::format("{:.0f}", m_lastFramerate);
}
