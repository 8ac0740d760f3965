/*
 * Draws two catalogues: every prop as a still picture with its triangle count, and every effect as
 * a strip of moments from a live scene.
 */
#include "Gallery.h"
#include "content/art/effects/Fx.h"
#include "content/art/props/Props.h"
#include "engine/render/Environment.h"

#include <fmt/format.h>
#include <algorithm>

using namespace Engine;
using namespace Gallery;

namespace {

Bitmap AllProps(Studio& studio) {
    auto props = Props::Prop::Catalogue();
    // A stable sort keeps the catalogue's order within each group.
    std::ranges::stable_sort(props, {}, &Props::Prop::group);
    studio.Stage([](ObjectRef) {});
    std::vector<Cell> cells;
    cells.reserve(props.size());
    for (const Props::Prop* prop : props)
        cells.push_back({fmt::format("{} {}", prop->model.Name(), prop->Shape().TriangleCount()),
                         studio.Picture(*prop->model.BuildDormant(), {.yaw = 30, .pitch = 18}, {240, 190})});
    return studio.Contact(cells, 8);
}

Bitmap AllEffects(Studio& studio) {
    constexpr int Frames = 6;
    constexpr float Interval = 0.14f;
    std::vector<Cell> cells;
    for (const Fx::Recipe* effect : Fx::Recipe::Catalogue()) {
        // Each effect gets a new stage, so nothing is left over from the one before.
        studio.Stage([effect](ObjectRef root) {
            root->Add<Environment>(Lighting{.zenith = Rgb(0x2c4a90), .horizon = Rgb(0x4a78c0)});
            effect->model.Instantiate(root);
        });
        studio.Look({0, 2, 6}, {0, 0.8f, 0});
        // Counts from 1 because the wait comes before the picture: the captions run from 0.14 to
        // 0.84 s.
        for (int frame = 1; frame <= Frames; frame++) {
            // The frame is then shrunk to 480 by 270 and cut to its middle square, from 105 to 375
            // across.
            studio.Wait(Interval);
            cells.push_back({fmt::format("{} {:.2f} s", effect->model.Name(), Interval * float(frame)),
                             studio.Capture(4).Cropped({{105, 0}, {375, 270}})});
        }
    }
    // As many columns as frames, so each effect has its own row.
    return studio.Contact(cells, Frames);
}

const Sheet props{"props", AllProps};
const Sheet effects{"effects", AllEffects};

}  // namespace
