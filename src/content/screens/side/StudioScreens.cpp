/*
 * Builds the photo studio's interface: a camera view with its buttons, a preview of the shot and
 * an album, all hanging off one UiPose, plus the template for the handles that are dragged to set
 * a pose. AddStudioScreens makes the hidden handle layer first, then the controls, and only then
 * the Viewfinder, which needs both. From there the Viewfinder works every frame: it ties the
 * handles to the camera controls and passes its own screen rectangle to PhotoCapture. The buttons,
 * images and slots are stored in UiPose's fields, and apart from the album's close button none is
 * given a handler here.
 */
#include "content/screens/hub/HubScreens.h"
#include "content/screens/side/SideScreens.h"
#include "core/flow/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "modes/photo/CircleGuideUI.h"
#include "modes/photo/PhotoCapture.h"
#include "modes/photo/UiPose.h"

using namespace Engine;

namespace Content {
namespace {

namespace Sprites = Theme::Sprites;

// Sizes both the strip beside the viewfinder and the album, so imgSprites and imgSpriteBooks have
// the same length and the same order.
constexpr int SlotCount = 4;
const Vec2 ViewfinderSize{900, 800};

/// Keeps the photographed rectangle on its own, whatever the size of the window, and the handles out of the picture.
class Viewfinder final : public Widget {
public:
    // The layer that AddStudioScreens makes for the handles. It lies outside the UiPose screen, so
    // hiding the controls doesn't hide it.
    Ref<CanvasGroup> handles;
    ObjectRef controls;

private:
    // Handles follow the controls through alpha and pointer blocking, not SetActive, so their
    // objects stay active. This part comes before the check for a PhotoCapture, so it also works
    // while there is none.
    void LateUpdate() override {
        handles->blocksPointer = controls->IsActive();
        handles->alpha = controls->IsActive() ? 1 : 0;
        const Ref<PhotoCapture> capture = PhotoCapture::Instance();
        if (!capture) return;
        const Rect area = Frame().ScreenRect();
        // Frame units become whole pixels here. At 1.5 pixels per unit, the 900 by 800 view is
        // captured as 1350 by 1200. Recomputing this each frame keeps the capture right after the
        // window is resized.
        const Vec2 corner = glm::round(area.min * Screen::PixelsPerUnit());
        const Vec2 size = glm::round(area.Size() * Screen::PixelsPerUnit());
        capture->pivotX = corner.x;
        capture->pivotY = corner.y;
        capture->width = int(size.x);
        capture->height = int(size.y);
    }
};

/// Shows where a handle should go, with dots along the way.
class GoalMarker final : public Component {
public:
    ObjectRef ring;
    std::vector<ObjectRef> dots;

private:
    // Needs a CircleGuideUI on an object above it, since the result is used without a check. The
    // lookup waits until this update, which is why PoseHandle can add the marker before it adds
    // the CircleGuideUI.
    void LateUpdate() override {
        const CircleGuideUI& handle = *Owner().GetInParents<CircleGuideUI>();
        if (handle.isDone) return SetActive(false);
        // The goal is a point in the world, so it is projected through the main camera again each
        // frame and keeps up with a moving camera or body. Depth is dropped, as the marker lies
        // flat on the screen.
        const Vec3 goal{Vec2(Camera::Main()->WorldToScreen(handle.followTransform->Position())), 0};
        ring->SetPosition(goal);
        // The dots split the way into equal parts and leave both ends free: four dots sit at 0.2,
        // 0.4, 0.6 and 0.8 of the distance from handle to ring.
        for (std::size_t i = 0; i < dots.size(); ++i)
            dots[i]->SetPosition(Lerp(handle.Position(), goal, float(i + 1) / float(dots.size() + 1)));
    }
};

/// An empty frame, and the hidden image that a photo goes into.
Ref<Image> AddSlot(ObjectRef parent, const std::string& name, float width) {
    // Height follows the viewfinder's proportions so that a photo isn't stretched: a slot 200 wide
    // is about 178 high, one 386 wide about 343.
    ObjectRef frame = Theme::Inset(parent, "Slot", At::Size(width, width * ViewfinderSize.y / ViewfinderSize.x));
    Theme::Icon(frame, "Empty", "📷", At::Size(width * 0.36f))->color.a = 0.3f;
    return Theme::Hidden(Theme::Icon(frame, name, {}, At::Fill(10)));
}

// Sets screen.objCamera, which AddStudioScreens then gives to the Viewfinder. The frame image
// takes the same spot as the Viewfinder, so what the player sees framed is what gets captured.
void AddControls(UiPose& screen, const Theme::Spot& view) {
    ObjectRef controls = screen.objCamera = Theme::Hidden(Theme::Group(&screen, "objCamera"));
    Theme::Image(controls, "Frame", Sprites::Frame(), view);
    Theme::Text(Theme::Plate(controls, "Hint", At::TopLeft(40, 30, 700, 76)), "Words", "Drag the dots into the rings!",
                40, At::Fill(16, 4, 16, 4));
    screen.btnTakePhoto =
        Theme::RoundButton(controls, "btnTakePhoto", "📸", "SNAP!", Theme::Yellow, At::BottomRight(70, 60, 300, 300));

    ObjectRef actions = Theme::Row(controls, "Actions", 30, At::BottomRight(66, 420));
    screen.btnStoreImage = Theme::IconButton(actions, "btnStoreImage", "💾", "STORE", Theme::Green, At::Size(140));
    screen.btnBook = Theme::IconButton(actions, "btnBook", "📖", "ALBUM", Theme::Blue, At::Size(140));

    // Four slots of about 178 with gaps of 14 come to some 753, which fits the plate's 790. A
    // change to SlotCount or the slot width has to keep within that.
    ObjectRef strip = Theme::Column(Theme::Plate(controls, "Strip", At::Left(40, -30, 230, 790)), "Slots", 14);
    for (int i = 0; i < SlotCount; ++i)
        screen.imgSprites.push_back(AddSlot(strip, "imgSprites" + std::to_string(i), 200));
}

void AddPreview(UiPose& screen) {
    auto panel = Theme::Popup(&screen, "LOOKING GOOD!", {800, 840}, Theme::Yellow);
    screen.btnShowSprite = Theme::Hidden(Theme::Named(panel.root, "btnShowSprite"));
    screen.photoDisplayArea =
        Theme::Icon(Theme::Inset(panel, "Print", At::Top(0, 86, 640, 570)), "photoDisplayArea", {}, At::Fill(14));
    // Both messages have the same spot, so only one of them can be shown at a time without
    // overlapping.
    screen.objSaved = Theme::Body(panel, "objSaved", "Photo saved", 34, At::BottomLeft(80, 60, 290, 90));
    screen.objNotSaved =
        Theme::Body(panel, "objNotSaved", "It could not be saved", 34, At::BottomLeft(80, 60, 290, 90));
    screen.btnDone = Theme::Button(panel, "btnDone", "DONE", Theme::Green, At::BottomRight(80, 40, 320, 124));
}

// Closing is handled here by hiding the book. The handler holds its own copy of the reference, as
// it runs long after this function has returned.
void AddAlbum(UiPose& screen) {
    auto panel = Theme::Popup(&screen, "ALBUM", {900, 840}, Theme::Blue);
    ObjectRef book = screen.objBook = Theme::Hidden(Theme::Named(panel.root, "objBook"));
    Theme::CloseButton(panel, "btnClose")->onClick.Add(book, [book] { book->SetActive(false); });
    ObjectRef pages = Theme::Grid(panel, "Pages", 2, 20, At::Top(0, 94));
    for (int i = 0; i < SlotCount; ++i)
        screen.imgSpriteBooks.push_back(AddSlot(pages, "imgSpriteBooks" + std::to_string(i), 386));
}

}  // namespace

TemplateOf<CircleGuideUI> PoseHandle() {
    return {"Handle", [](ObjectRef root) {
                constexpr int Dots = 4;
                Theme::Place(root, At::Size(210));
                auto marker = Theme::Group(root, "Goal")->Add<GoalMarker>();
                for (int i = 0; i < Dots; ++i)
                    marker->dots.push_back(Theme::Image(marker, "Dot", Sprites::Disc(), At::Size(30), Theme::Violet));
                marker->ring = Theme::Group(marker, "Ring", At::Size(170));
                Theme::Image(marker->ring, "Shade", Sprites::Disc(), At::Fill(), Theme::Ink.WithAlpha(0.35f));
                Theme::Pulse(Theme::Image(marker->ring, "Rim", Sprites::Ring(), At::Fill(), Rgb(0x5dff4a)), 0.1f);
                root->Add<CircleGuideUI>()->imgCircle =
                    Theme::Image(root, "imgCircle", Sprites::RoundButton(Rgb(0xe8ecf8)), At::Size(120));
            }};
}

void AddStudioScreens(const Master& master) {
    ObjectRef handles = master.ui->UiCircleHold = Theme::Hidden(Theme::Group(master.canvas, "UiCircleHold"));
    UiPose& screen = *(master.ui->UiTakePhoto = HudScreen<UiPose>(master, "UiPose"));
    const Theme::Spot view = At::Center(0, 10, ViewfinderSize.x, ViewfinderSize.y);
    AddControls(screen, view);
    auto viewfinder = Theme::Group(&screen, "Viewfinder", view)->Add<Viewfinder>();
    viewfinder->handles = handles->Add<CanvasGroup>();
    // Reads the objCamera that AddControls has just filled in, so this line can't move above that
    // call.
    viewfinder->controls = screen.objCamera;
    AddPreview(screen);
    AddAlbum(screen);
}

}  // namespace Content
