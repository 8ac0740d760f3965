/*
 * Guides the first build: it glides the camera until the target lies under a fixed spot of the
 * screen, then plays the hand's animation. StartTutorial locks panning, and EndTutorial unlocks it
 * and stores the key that IsOver looks for.
 */
#include "modes/city/CityBuilderTutorial.h"

#include "characters/Surroundings.h"
#include "core/effects/TweenAnimation.h"
#include "engine/storage/Prefs.h"
#include "modes/city/CityBuilderCamera.h"
#include "modes/city/CityBuilderManager.h"

using namespace Engine;

namespace {

constexpr auto DoneKey = "CityBuilderTut";

CityBuilderCamera& Rig() { return *CityBuilderManager::Instance()->cityBuilderCamera; }

}  // namespace

bool CityBuilderTutorial::IsOver() { return Prefs::Has(DoneKey); }

void CityBuilderTutorial::StartTutorial(Vec3 targetPosition) {
    Rig().LockCamera(true);
    SetActive(true);
    FocusOnWorld(targetPosition).OnComplete(anim, &TweenAnimation::Play);
}

// Runs at each recount with a finished building, even long after the tutorial, so its steps must
// bear repeating.
void CityBuilderTutorial::EndTutorial() {
    ShowInteraction(true);
    Rig().LockCamera(false);
    SetActive(false);
    Prefs::SetInt(DoneKey, 1);
}

void CityBuilderTutorial::ShowInteraction(bool show) { SwitchAll(show, hideElement); }

Tween CityBuilderTutorial::FocusOnWorld(Vec3 target) {
    constexpr float GlideSeconds = 0.3f;
    const Ref<Camera> camera = Rig().cam;
    const Ray ray = camera->ScreenRay(Vec2(worldFocusPoint->Position()));
    // Finds where the ray meets the target's height: from a height of 10 down to 0 with a
    // direction of -0.5, the distance is -10 / -0.5 = 20. A level ray would divide by zero, so it
    // takes 0.
    const Vec3 seen = ray.At(ray.direction.y == 0 ? 0 : (target.y - ray.origin.y) / ray.direction.y);
    // The camera outlives the map, so the glide must not belong to it.
    return Tweens::Float(this, 0, 1, GlideSeconds,
                         [camera, from = camera->Position(), way = target - seen](float share) {
                             camera->SetPosition(from + way * share);
                         });
}
