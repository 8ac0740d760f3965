#include "engine/render/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

using namespace Gl;

namespace {

/// A mesh may stray from its shape by this share of the view's height.
constexpr float VisibleError = 2.0f / 720;
constexpr float OutlineRange = 32;
/// In pictures of models, a mesh may stray from its shape by this many of the picture's pixels.
constexpr float VisiblePictureError = 1.2f;
/// Once a frame has drawn this many triangles into pictures of models, the rest wait for later frames, so that a
/// screen full of portraits opens without a stall.
constexpr int PortraitTriangles = 16000;
constexpr float FramingMargin = 1.1f;

View ViewOf(const Camera& camera) {
    const Mat4 projection = camera.Projection();
    const float viewHeight = 2 * std::tan(camera.fieldOfView * Deg2Rad / 2);
    return {camera.Position(),
            camera.Owner().Rotation(),
            projection * camera.View(),
            Environment::Current(),
            VisibleError * viewHeight,
            2.0f / Screen::Size(),
            OutlineRange,
            true};
}

Bitmap WithStraightAlpha(Bitmap bitmap) {
    for (Color32& pixel : bitmap.pixels)
        if (pixel.a > 0) pixel = pixel.ToColor().Shaded(255.0f / float(pixel.a));
    return bitmap;
}

}  // namespace

struct Renderer::Passes final : IPictureSource {
    void DrawFrame(bool mayPutOff);
    void DrawWorld(const Camera& camera);
    void DrawScene(const DrawList& list, const View& view, const Target& target, bool sky);
    /// `units` sizes the outlines; `pixelsHigh` is the picture's own height.
    View Frame(const DrawList& list, ObjectRef space, Framing framing, Vec2 units, float pixelsHigh);
    Bitmap Picture(const Object& model, const Framing& framing, glm::ivec2 size);
    std::optional<TextureRegion> Locate(const TextureRef& texture) override;
    TextureRegion RenderStage(const Object& stage, const Framing& framing, Vec2 units) override;

    FrameStats stats;
    TextureCache textures;
    MeshPass meshes{textures, stats};
    QuadPass quads{stats};
    Program smoothing{FullScreenVertex, Shaders::SmoothFragment};
    std::optional<Target> world;
    std::vector<std::unique_ptr<Target>> stages;
    std::size_t stagesUsed = 0;
    std::optional<int> portraitTriangles;  ///< Unlimited when empty, as when nothing may be put off to a later frame.
};

void Renderer::Passes::DrawFrame(bool mayPutOff) {
    stats = {};
    textures.Collect();
    meshes.Batcher().Collect();
    stages.resize(std::exchange(stagesUsed, 0));
    portraitTriangles = mayPutOff ? std::optional(PortraitTriangles) : std::nullopt;

    // Gathered first: it may render models of its own, and may make the world needless.
    QuadBatch screen(*this);
    for (Ref<Canvas> canvas : Canvas::OnScreen()) screen.AddCanvas(canvas->Owner(), true);

    const glm::ivec2 size = Screen::PixelSize();
    const Ref<Camera> camera = screen.HidesTheWorld() ? nullptr : Camera::Main();
    if (camera) DrawWorld(*camera);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (camera && world) {
        glBindTexture(GL_TEXTURE_2D, world->Resolve());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        smoothing.Use();
        smoothing.Set("frame", 0);
        smoothing.Set("texel", 1.0f / Vec2(size));
        DrawFullScreen(stats);
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    Mat4 flatten = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
    flatten[2][2] = 0;
    quads.Draw(screen, flatten);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Passes::DrawWorld(const Camera& camera) {
    // Drawn once a pixel and smoothed afterwards.
    if (!world || world->Size() != Screen::PixelSize()) world.emplace(Screen::PixelSize(), 1);
    DrawList list;
    for (ObjectRef root : Scenes::Roots()) list.Add(*root);
    list.Prefetch();
    // Something new that the workers are still building shows a few frames late, rather than hold this one up.
    if (portraitTriangles && Workers::AreRunning())
        std::erase_if(list.items, [&](const DrawList::Item& item) {
            const TextureRef& texture = item.material->texture;
            return !item.mesh->IsBuilt() || (texture && !textures.IsReady(texture));
        });
    DrawScene(list, ViewOf(camera), *world, true);
}

void Renderer::Passes::DrawScene(const DrawList& list, const View& view, const Target& target, bool sky) {
    QuadBatch flat(*this);
    flat.viewRight = view.rotation * AxisX;
    flat.viewUp = view.rotation * AxisY;
    flat.viewForward = view.rotation * AxisZ;
    QuadBatch over = flat;

    std::vector<const Component*> farToNear(list.effects.begin(), list.effects.end());
    for (const Canvas* canvas : list.canvases) {
        const Vec3 away = canvas->Position() - view.eye;
        const bool isReadable = glm::dot(away, canvas->Owner().Forward()) > 0 && glm::dot(away, flat.viewForward) > 0;
        if (isReadable) farToNear.push_back(canvas);
    }
    std::ranges::stable_sort(farToNear, std::greater(),
                             [&](auto* thing) { return glm::distance(thing->Position(), view.eye); });
    for (const Component* thing : farToNear) {
        if (const auto* effect = dynamic_cast<const Effect*>(thing))
            effect->Draw(flat);
        else
            (static_cast<const Canvas*>(thing)->showsThrough ? over : flat).AddCanvas(thing->Owner(), false);
    }

    meshes.Draw(list, view, target, sky);
    // So that lettering on a board and arrows on the ground win over what they lie on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    quads.Draw(flat, view.viewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (over.IsEmpty()) return;
    glDisable(GL_DEPTH_TEST);
    quads.Draw(over, view.viewProjection);
    glEnable(GL_DEPTH_TEST);
}

View Renderer::Passes::Frame(const DrawList& list, ObjectRef space, Framing framing, Vec2 units, float pixelsHigh) {
    const Quat rotation = (space ? space->Rotation() : NoRotation) * Euler(framing.pitch, framing.yaw + 180, 0);
    const Quat back = glm::conjugate(rotation);
    const float aspect = units.x / units.y;
    const float slope = std::tan(framing.fieldOfView * Deg2Rad / 2);
    Vec3 target = space ? space->ToWorld(framing.target) : framing.target;
    float distance = framing.height / 2 / slope;

    if (framing.height <= 0) {
        std::vector<Vec3> points;
        Bounds box;
        for (const DrawList::Item& item : list.items)
            for (Vec3 point : meshes.Batcher().PointsOf(item)) box.Add(points.emplace_back(back * point));
        if (!box.IsEmpty()) target = rotation * box.Center();
        distance = 0.01f;
        for (Vec3 point : points) {
            point -= box.Center();
            distance = std::max(
                distance, std::max(std::abs(point.x) / aspect, std::abs(point.y)) * FramingMargin / slope - point.z);
        }
    }

    const Vec3 eye = target - rotation * AxisZ * distance;
    const Mat4 projection = glm::perspectiveLH_NO(framing.fieldOfView * Deg2Rad, aspect, distance / 20, distance * 20);
    // Lit from a little above and to the left of the camera, as a portrait is: from further round, the far cheek of a
    // face turned a little away falls into the cool shaded tone, which reads as a grey patch on skin.
    const Lighting studio{
        .hazeStart = 1e6f, .hazeEnd = 2e6f, .toSun = rotation * Normalized(Vec3(-0.35f, 0.5f, -0.8f))};
    const float error = 2 * slope * VisiblePictureError / pixelsHigh;
    return {eye,           rotation, projection * Compose(back * -eye, back, Vec3(1)), studio, error, 2.0f / units,
            distance * 20, false};
}

Bitmap Renderer::Passes::Picture(const Object& model, const Framing& framing, glm::ivec2 size) {
    DrawList list;
    list.Add(model);
    list.Prefetch();
    const Target target(size);
    DrawScene(list, Frame(list, model.Parent(), framing, size, float(size.y)), target, false);
    target.Resolve();
    return WithStraightAlpha(ReadPixels(size));
}

std::optional<TextureRegion> Renderer::Passes::Locate(const TextureRef& texture) {
    if (const auto& subject = texture->Subject(); subject && texture->Revision() == 0) {
        if (portraitTriangles && stats.triangles >= *portraitTriangles) return {};
        const auto model = subject->model.BuildDormant();
        DrawList list;
        list.Add(*model);
        // Merged patches are new with each build of the model, so there is no waiting for those.
        std::erase_if(list.items, [](const DrawList::Item& item) { return !item.renderer; });
        if (!list.Prefetch() && portraitTriangles && !Workers::AreIdle()) return {};
        texture->SetPixels(Picture(*model, subject->framing, subject->size));
    }
    return textures.Packed(texture);
}

TextureRegion Renderer::Passes::RenderStage(const Object& stage, const Framing& framing, Vec2 units) {
    const glm::ivec2 size = glm::clamp(glm::ivec2(units * Screen::PixelsPerUnit()), 1, 2048);
    const std::size_t slot = stagesUsed++;
    stages.resize(std::max(stages.size(), stagesUsed));
    if (!stages[slot] || stages[slot]->Size() != size) stages[slot] = std::make_unique<Target>(size);

    DrawList list;
    list.Add(stage);
    list.Prefetch();
    DrawScene(list, Frame(list, &stage, framing, glm::max(units, 1.0f), float(size.y)), *stages[slot], false);
    return {stages[slot]->Resolve()};
}

Renderer::Renderer() : passes(std::make_unique<Passes>()) { Workers::Start(); }

Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    Guard("drawing", [&] { passes->DrawFrame(true); });
}

Bitmap Renderer::CaptureFrame() {
    Guard("drawing", [&] { passes->DrawFrame(false); });
    Bitmap frame = ReadPixels(Screen::PixelSize());
    for (Color32& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

void Renderer::Finish() { glFinish(); }

FrameStats Renderer::Stats() const { return passes->stats; }

Bitmap Renderer::Picture(const Object& model, const Framing& framing, glm::ivec2 size) {
    passes->portraitTriangles.reset();
    return passes->Picture(model, framing, size);
}

}  // namespace Engine
