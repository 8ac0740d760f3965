/*
 * Poses the player in the photo studio by dragging handles on his limbs, takes pictures, and
 * checks the files and album they end up in, including a save that fails and a picture that cannot
 * be read. Each studio test writes its files in the data folder, so what one launch saved is there
 * for the next. One further test follows the camera of the story scene along its track.
 */
#include "core/flow/SceneIndex.h"
#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "modes/photo/CircleGuideUI.h"
#include "modes/photo/PhotoCapture.h"
#include "modes/photo/UiPose.h"
#include "modes/story/StorylineScripts.h"
#include "support/HubTest.h"

#include <filesystem>

using namespace Engine;

namespace {

class StudioTest : public HubTest {
protected:
    void EnterStudio() {
        game->Tap("btnStudio");
        game->Await("btnTakePhoto");
        game->Wait(0.1f);
    }

    // Leaves the finished picture open; the caller has to tap btnDone before posing or shooting
    // again.
    void TakePhoto() {
        game->Tap("btnTakePhoto");
        game->Await("btnShowSprite");
        game->Wait(0.5f);
    }

    void DragTo(const std::string& handle, Vec3 point) {
        // The projected point is in screen units with y counted from the bottom, while a drag
        // takes pixels counted from the top. In a window 720 pixels high, a point 200 pixels up
        // becomes y = 520.
        const Vec2 pixel = Vec2(Camera::Main()->WorldToScreen(point)) * Screen::PixelsPerUnit();
        game->Drag(game->PointOf(handle), {pixel.x, float(Screen::PixelSize().y) - pixel.y}, 0.5f);
        game->Wait(0.3f);
    }
};

TEST_F(StudioTest, HandlesBendTheLimbsAndSnapOnlyNearTheirGoals) {
    for (int level : {1, 20}) {
        Quit();
        WriteVeteran(level);
        LaunchToHub();
        EnterStudio();
        for (std::string limb : {"LeftHand", "RightHand", "LeftFoot", "RightFoot"}) {
            SCOPED_TRACE(limb + " at level " + std::to_string(level));
            const auto handle = game->Find("Handle" + limb)->Get<CircleGuideUI>();
            const ObjectRef bone = handle->effectorTransform;
            const Vec3 goal = handle->followTransform->Position();
            // Points from the goal to where the limb rests, so both drags below end on the line
            // between them. It is taken before any drag, and the limb must not yet be at its goal,
            // or there would be no direction.
            const Vec3 inward = Normalized(bone->Position() - goal);
            DragTo("Handle" + limb, goal + inward * 0.36f);
            EXPECT_FALSE(handle->isDone);
            // Let go at 0.36 from the goal the handle must stay free, and at 0.15 it must catch.
            // The limb then ends within 0.12, nearer than where the finger left it.
            DragTo("Handle" + limb, goal + inward * 0.15f);
            EXPECT_TRUE(handle->isDone);
            EXPECT_FALSE(handle->imgCircle);
            EXPECT_LT(glm::distance(bone->Position(), goal), 0.12f);
        }
    }
}

TEST_F(StudioTest, PhotosAreFilesOfTheViewfinderAndTheAlbumOutlastsARestart) {
    WriteVeteran(5);
    LaunchToHub();
    game->Renderer();
    EnterStudio();
    EXPECT_FALSE(game->CanTap("btnStoreImage"));
    for (int i = 0; i < 2; ++i) {
        TakePhoto();
        game->Tap("btnDone");
        // Changes the pose between the two pictures, so that their files can be expected to
        // differ.
        DragTo("HandleLeftHand", {-1, 3, 0});
    }
    const auto photo = Bitmap::Decode(Files::ReadData("VietNamNumberOne1.png").value());
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Size(), Vec2(600, 533));
    // The middle and a point near the lower left corner must differ, which a picture of one flat
    // colour would fail.
    EXPECT_NE(photo->At(300, 266), photo->At(20, 500));
    EXPECT_NE(Files::ReadData("VietNamNumberOne0.png"), Files::ReadData("VietNamNumberOne1.png"));
    game->Tap("btnStoreImage");
    EXPECT_EQ(Files::ReadData("VietNamVoDoi1.png"), Files::ReadData("VietNamNumberOne1.png"));

    // A file with an album picture's name but no image in it: its slot must stay empty without
    // spoiling the two before it.
    folder.Write("VietNamVoDoi2.png", "not a picture");
    LaunchToHub();
    EnterStudio();
    game->Tap("btnBook");
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(game->IsShown("imgSpriteBooks" + std::to_string(slot)), slot < 2);
}

TEST_F(StudioTest, AFailedSaveSaysSoLeavingLeavesNoHandlesAndAFullStripWraps) {
    WriteVeteran(1);
    // A folder now holds the name of the first picture, so no file can be written there; as the
    // folder is not empty, it cannot simply be removed or replaced either.
    std::filesystem::create_directories(std::filesystem::path(folder.Path()) / "VietNamNumberOne0.png" / "in the way");
    LaunchToHub();
    EnterStudio();
    TakePhoto();
    EXPECT_TRUE(game->IsShown("objNotSaved"));
    EXPECT_FALSE(game->IsShown("objSaved"));
    game->Tap("btnDone");
    game->Tap("btnSetting");
    game->Wait(0.5f);
    game->Tap("btnHome");
    game->AwaitScene(SceneIndex::MainHub);
    game->Wait(0.5f);
    EXPECT_FALSE(game->IsShown("UiPose"));

    EnterStudio();
    // One handle for each limb; any left over from the first visit would raise the count above
    // four.
    EXPECT_EQ(game->Find("UiCircleHold")->ChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        TakePhoto();
        game->Tap("btnDone");
    }
    // The failed picture used up number 0, so these four are 1 to 4. The fifth picture of the
    // session goes back to the strip's first place, which must now show the newest one.
    EXPECT_TRUE(Files::HasData("VietNamNumberOne4.png"));
    EXPECT_EQ(game->Find("imgSprites0")->Get<Image>()->sprite, PhotoCapture::Instance()->photoSprite);
}

TEST_F(StudioTest, OnlyPhotosInTheDataFolderCanBeDeleted) {
    LaunchToHub();
    // A file is deleted only if its name, its extension and its place directly in the data folder
    // are all right; each of the other three rows breaks one of these.
    for (auto [file, isPhoto] : {std::pair{"VietNamVoDoi0.png", true},
                                 {"notes.png", false},
                                 {"VietNamVoDoi0.txt", false},
                                 {"old/VietNamVoDoi1.png", false}}) {
        Files::WriteData(file, "x");
        UiPose::DeleteSprite(Files::DataPath(file));
        EXPECT_EQ(Files::HasData(file), !isPhoto) << file;
    }
}

using StorylineTest = HubTest;

TEST_F(StorylineTest, TheCameraRidesItsWholeTrackInStepWithTheRunners) {
    WriteVeteran(1);
    LaunchToHub();
    game->Tap("btnStory");
    game->AwaitScene(SceneIndex::Storyline);
    const auto story = game->Find("StorylineScripts")->Get<StorylineScripts>();
    const Curve track = story->virtualCamera->dolly;
    // The shares must rise, because the wait ends at once for a share already passed and the
    // camera would by then be further along than the point it is compared with.
    for (float share : {0.01f, 0.5f, 1.0f}) {
        game->AwaitThat([&] { return story->Progress() >= share; });
        EXPECT_LT(glm::distance(Camera::Main()->Position(), track.At(track.Length() * share)), 0.2f) << share;
    }
    game->Wait(1);
    game->Tap("btnContinue");
    game->AwaitScene(SceneIndex::MainHub);
}

}  // namespace
