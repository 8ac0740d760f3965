/*
 * Turns objects that hide the target see-through and brings them back once the view is clear. Each
 * frame the camera casts a ray to the target and compares the hits with the blockers it remembers,
 * so a fade starts only when an object enters or leaves that list. The fade itself runs as a
 * routine on the FadingObject.
 */
#include "core/utility/FadeObjectBlockingObject.h"

#include <algorithm>

using namespace Engine;

void FadingObject::Awake() {
    // Renderers listed beforehand are kept. The first one's alpha stands for the whole group.
    if (Renderers.empty()) Renderers = Owner().GetAllInChildren<MeshRenderer>();
    if (!Renderers.empty()) InitialAlpha = Renderers.front()->material.color.a;
}

void FadingObject::Fade(float from, float to, float speed, bool castsShadow) {
    for (Ref<MeshRenderer> renderer : Renderers) renderer->material.castsShadow = castsShadow;
    if (!Renderers.empty()) RestartRoutine(fading, IEFade(from, to, speed));
}

Routine FadingObject::IEFade(float from, float to, float speed) {
    // A fade that is turned round goes on from the alpha that it had reached.
    float progress = InverseLerp(from, to, Renderers.front()->material.color.a);
    // Turning back from 0.33 toward 1 at alpha 0.665 starts progress at 0.5, so at speed 1 half a
    // second remains.
    while (progress < 1) {
        co_await NextFrame();
        progress += speed * Time::Delta();
        for (Ref<MeshRenderer> renderer : Renderers)
            renderer->material.color.a = progress < 1 ? Lerp(from, to, progress) : to;
    }
}

void FadeObjectBlockingObject::Update() {
    constexpr std::size_t MaxHits = 10;
    if (!Target) return;
    Vec3 toTarget = Target->Position() + TargetPositionOffset - Camera->Position();
    auto hits = Physics::RaycastAll({Camera->Position(), Normalized(toTarget)}, glm::length(toTarget),
                                    ObjectBlockingViewLayerMask);
    hits.resize(std::min(hits.size(), MaxHits));

    std::erase_if(ObjectsBlockingView, [&](Ref<FadingObject> blocker) {
        // Blockers that no longer exist are dropped before anything is called on them.
        if (!blocker) return true;
        bool isClear =
            std::ranges::none_of(hits, [&](const RayHit& hit) { return hit.collider->Get<FadingObject>() == blocker; });
        if (isClear) blocker->Fade(FadedAlpha, blocker->InitialAlpha, FadeSpeed, true);
        return isClear;
    });
    for (const RayHit& hit : hits) {
        Ref<FadingObject> blocker = hit.collider->Get<FadingObject>();
        // A blocker already in the list is skipped, or its fade would restart each frame.
        if (!blocker || std::ranges::count(ObjectsBlockingView, blocker) > 0) continue;
        blocker->Fade(blocker->InitialAlpha, FadedAlpha, FadeSpeed, RetainShadows);
        ObjectsBlockingView.push_back(blocker);
    }
}
