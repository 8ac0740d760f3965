/*
 * Keeps the list of sheets and gives them a Studio to draw with. A Studio drives an engine that
 * starts empty: Stage loads a scene built by the caller, Look aims the camera that Stage put
 * there, and Capture takes the frame. Contact joins finished pictures into one sheet, and stages
 * scenes of its own to get the captions.
 */
#include "Gallery.h"

#include "content/art/theme/Theme.h"
#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace Gallery {
namespace {

constexpr Color Paper = Rgb(0x8fd0ff);
constexpr int CaptionHeight = 30;

}  // namespace

// The list holds the object's own address, so a Sheet must stay where it was constructed for as
// long as the list is used.
Sheet::Sheet(std::string name, std::function<Bitmap(Studio&)> draw) : name(std::move(name)), draw(std::move(draw)) {
    All().push_back(this);
}

// The list is made on first use, so Sheets defined in other source files can register before main,
// in whatever order they are initialised.
std::vector<const Sheet*>& Sheet::All() {
    static std::vector<const Sheet*> sheets;
    return sheets;
}

Studio::Studio() : driver({.size = Screen::ReferenceSize, .start = [] {}}) {}

// Each call registers a new address, Stage0, then Stage1 and so on. The camera is added before
// build runs, and this must have been called once before Look.
ObjectRef Studio::Stage(const Template::Builder& build) {
    std::string address = "Stage" + std::to_string(stages++);
    Scenes::Register(address, [this, build](ObjectRef root) {
        camera = root->AddChild<Camera>("Camera");
        build(root);
    });
    auto load = Scenes::Load(address, LoadMode::Single);
    driver.AwaitThat([&] { return load->isDone; });
    driver.Step();
    return camera->SceneRoot();
}

void Studio::StageScreen(const Template::Builder& build) {
    Stage([build](ObjectRef root) { build(root->AddChild<Canvas>("Canvas")); });
}

void Studio::Look(Vec3 from, Vec3 at, float fieldOfView) {
    camera->SetPosition(from);
    camera->LookAt(at);
    camera->Get<Camera>()->fieldOfView = fieldOfView;
    driver.Step();
}

Bitmap Studio::Capture(int shrink) {
    Bitmap frame = driver.Capture();
    // Whole-number division: a shrink of 4 turns 1920 by 1080 into 480 by 270.
    return shrink > 1 ? frame.Resized(frame.width / shrink, frame.height / shrink) : frame;
}

Bitmap Studio::Picture(const Object& model, const Framing& framing, glm::ivec2 size) {
    return driver.Renderer().Picture(model, framing, size);
}

Bitmap Studio::Contact(const std::vector<Cell>& cells, int columns) {
    // Every cell gets the largest width and height found. Starting from 1 keeps the divisions
    // below valid for an empty list.
    glm::ivec2 size{1};
    for (const Cell& cell : cells) size = glm::max(size, {cell.picture.width, cell.picture.height + CaptionHeight});
    int count = int(cells.size());
    // Rounds up: 11 cells in 5 columns give 3 rows.
    int rows = (count + columns - 1) / columns;
    Bitmap sheet(columns * size.x, rows * size.y, Paper);

    // Only the screen can set text, so the captions are photographed there, a screenful at a time.
    int across = int(Screen::ReferenceSize.x) / size.x;
    // Cells 380 wide give 5 strips across and 36 down, so 180 captions a screen. A cell must be no
    // wider than the screen.
    int perScreen = across * (int(Screen::ReferenceSize.y) / CaptionHeight);
    const Vec2 strip{size.x, CaptionHeight};
    // Counts from the bottom left: with 5 across and strips of 380 by 30, caption 7 sits at (760,
    // 30).
    auto stripCorner = [&](int i) { return Vec2(i % perScreen % across, i % perScreen / across) * strip; };
    for (int first = 0; first < count; first += perScreen) {
        int end = std::min(count, first + perScreen);
        StageScreen([&](ObjectRef canvas) {
            Theme::Image(canvas, "Paper", {}, At::Fill(), Paper);
            for (int i = first; i < end; i++)
                Theme::Body(canvas, "Caption", cells[i].caption, 18, {Anchor::BottomLeft, stripCorner(i), strip})
                    ->alignment = Anchor::Center;
        });
        Bitmap captions = Capture();
        for (int i = first; i < end; i++) {
            // Heights run upwards, so the first row gets the largest y. Each caption fills the
            // foot of its cell and the picture stands centred above it.
            int x = i % columns * size.x, y = (rows - 1 - i / columns) * size.y;
            sheet.Draw(captions.Cropped({stripCorner(i), stripCorner(i) + strip}), x, y);
            sheet.Draw(cells[i].picture, x + (size.x - cells[i].picture.width) / 2, y + CaptionHeight);
        }
    }
    return sheet;
}

}  // namespace Gallery
