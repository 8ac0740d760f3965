/*
 * Gathers what a view has to draw and tests boxes against what it can see. DrawList::Add walks the
 * tree into items, effects and world canvases, holding plain pointers, so the objects must outlive
 * the list.
 */
#include "engine/render/gl/View.h"

#include "engine/render/Effect.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace Engine::Gl {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // Even planes are w - axis, odd ones w + axis, for x, y and z in turn. This fits depths from
    // -1 to 1.
    for (int i = 0; i < 6; ++i) planes[i] = rows[3] + rows[i / 2] * (i % 2 ? 1.0f : -1.0f);
}

bool Frustum::Sees(const Bounds& bounds) const {
    return !bounds.IsEmpty() && std::ranges::all_of(planes, [&](Vec4 plane) {
        // Tests the box's farthest corner along each plane's normal, so a box near a corner of the
        // frustum may pass though it is outside.
        return glm::dot(Vec3(plane), bounds.Center()) + glm::dot(glm::abs(Vec3(plane)), bounds.Extents()) + plane.w >=
               0;
    });
}

void DrawList::Add(const Object& object, bool isBatched) {
    if (!object.IsActiveSelf()) return;
    if (const auto* canvas = object.Peek<Canvas>()) {
        if (canvas->IsInWorld() && canvas->IsEnabled()) canvases.push_back(canvas);
        return;
    }
    if (const auto* batch = object.Peek<StaticBatch>()) {
        isBatched = true;
        for (const auto& patch : batch->Patches()) items.push_back({patch.mesh, &patch.material, &object, nullptr});
    }
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
            // Merged renderers are already in the patches and would be drawn twice.
            if (renderer->mesh && !(isBatched && StaticBatch::Merges(*renderer)))
                items.push_back({renderer->mesh, &renderer->material, &object, renderer});
        } else if (const auto* effect = dynamic_cast<const Effect*>(component.get())) {
            effects.push_back(effect);
        }
    }
    object.ForEachChild([&](const Object& child) { Add(child, isBatched); });
}

bool DrawList::Prefetch() const {
    bool ready = true;
    for (const Item& item : items) {
        const TextureRef& texture = item.material->texture;
        // There is no early exit, so one call requests everything.
        item.mesh->Prefetch(true);
        if (texture) texture->Prefetch(true);
        ready &= item.mesh->IsBuilt() && (!texture || texture->IsBuilt());
    }
    return ready;
}

}  // namespace Engine::Gl
