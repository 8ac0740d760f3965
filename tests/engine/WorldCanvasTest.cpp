/*
 * Proves by the colour of one screen pixel that a world canvas stays hidden behind a wall until
 * showsThrough is set, then covers it.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/Playthrough.h"
#include "tools/YardScene.h"

using namespace Engine;

namespace {

class WorldCanvasTest : public Playthrough {
protected:
    WorldCanvasTest() { options.start = StartYard; }

    Color32 ColorAt(Vec2 point) {
        // Lets the game run on, so that a change just made to the scene reaches the picture.
        game->Wait(0.1f);
        const Bitmap picture = game->Capture();
        // Flips y: a point at y = 0 reads row height - 1.
        return picture.At(int(point.x), picture.height - 1 - int(point.y));
    }
};

}  // namespace

TEST_F(WorldCanvasTest, OneThatShowsThroughIsDrawnOverWhatStandsBetweenItAndTheCamera) {
    Launch();
    game->Await("Wall");
    // A blue board behind the red wall, as a name behind a balloon.
    const auto board =
        game->Find("Wall")->SceneRoot()->AddChild("Board", {0, 1, -6})->Add<Canvas>(Canvas::Space::World);
    board->facesCamera = true;
    board->Frame().SetSize({200, 160});
    // Brings 200 by 160 down to 2 by 1.6 in the parent's units.
    board->Owner().SetLocalScale(0.01f);
    const auto face = board->Owner().AddChild<Image>("Face");
    face->Frame().Stretch();
    face->color = Rgb(0x2b40f5);
    const Vec2 wall = game->PointOf("Wall");
    const Color32 hidden = ColorAt(wall);
    EXPECT_GT(hidden.r, hidden.b + 50);
    board->showsThrough = true;
    const Color32 shown = ColorAt(wall);
    EXPECT_GT(shown.b, shown.r + 50);
}
