#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

class UiTest : public WorldTest {
protected:
    template <class T> Ref<T> Make(ObjectRef parent, Vec2 size) {
        const auto widget = parent->AddChild<T>("widget");
        widget->Frame().SetSize(size);
        return widget;
    }
    Ref<Button> Counted(ObjectRef parent, Vec2 size) {
        const auto button = Make<Button>(parent, size);
        button->onClick.Add(root, [this] { ++clicks; });
        return button;
    }
    void Swipe(Vec2 from, Vec2 to, int steps = 0) {
        Input::FeedTouch(0, TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            Step();
            Input::FeedTouch(0, TouchPhase::Moved, Lerp(from, to, float(i) / float(steps)));
        }
        Input::FeedTouch(0, TouchPhase::Ended, to);
        Step(2);
    }
    void Tap(Vec2 point) { Swipe(point, point); }
    /// Six buttons of the view's own size, side by side.
    template <class View> Ref<View> Strip() {
        const auto view = Make<View>(canvas, {400, 200});
        view->direction = ScrollView::Direction::Horizontal;
        const auto row = Make<Layout>(view, {});
        row->Frame().Place(Anchor::Left, {}, {});
        row->fitsContent = true;
        view->content = &row->Frame();
        for (int i = 0; i < 6; ++i) Counted(row, {400, 200});
        Step();
        return view;
    }

    /// A board of 200 by 50 that faces a camera 10 m away.
    Ref<Canvas> BoardKeepingClear(ObjectRef parent) {
        if (!Camera::Main()) root->AddChild<Camera>("camera", {0, 0, 10})->Owner().LookAt(Vec3(0));
        const auto board = parent->AddChild("board")->Add<Canvas>(Canvas::Space::World);
        board->facesCamera = board->keepsClear = true;
        board->Frame().SetSize({200, 50});
        board->Owner().SetLocalScale(0.01f);
        return board;
    }

    ObjectRef canvas = root->AddChild<Canvas>("canvas");
    Vec2 middle = Screen::Size() / 2.0f;
    int clicks = 0;
};

}  // namespace

TEST_F(UiTest, AnchorsAndLayoutsFollowTheShapeOfTheScreen) {
    const auto grid = Make<Layout>(canvas, {});
    grid->Frame().Place(Anchor::TopRight, {-20, -20}, {});
    grid->kind = Layout::Kind::Grid;
    grid->columns = 2;
    grid->spacing = Vec2(10);
    grid->fitsContent = true;
    Make<Image>(grid, Vec2(100))->SetActive(false);
    for (int i = 0; i < 3; ++i) Make<Image>(grid, Vec2(100));
    Screen::SetPixelSize({800, 600});
    Step();
    EXPECT_EQ(Screen::Size(), Vec2(1920, 1440));
    EXPECT_EQ(RectTransform::Of(grid->Owner().Child(3)).ScreenRect(), (Rect{{1690, 1210}, {1790, 1310}}));
}

TEST_F(UiTest, AColumnThatFitsItsPartsShrinksWhenOneHidesAndLeavesAlonePartsThatIgnoreIt) {
    const auto card = Make<Layout>(canvas, {});
    card->kind = Layout::Kind::Column;
    card->spacing = Vec2(10);
    card->padding = {0, 20};
    card->fitsContent = true;
    card->minSize = {500, 0};
    const auto badge = Make<Image>(card, Vec2(60));
    badge->Frame().Place(Anchor::TopRight, {}, Vec2(60));
    badge->Frame().ignoresLayout = true;
    const auto top = Make<Image>(card, {300, 100});
    const auto bottom = Make<Image>(card, {300, 50});
    Step();
    EXPECT_EQ(card->Frame().Size(), Vec2(500, 200));
    bottom->SetActive(false);
    Step();
    EXPECT_EQ(card->Frame().Size(), Vec2(500, 140));
    EXPECT_EQ(top->Frame().ScreenRect(), (Rect{middle - Vec2(150, 50), middle + Vec2(150, 50)}));
    EXPECT_EQ(badge->Frame().ScreenRect(), (Rect{middle + Vec2(190, 10), middle + Vec2(250, 70)}));
}

TEST_F(UiTest, AButtonIsClickedOnlyWhenItIsOnTopEnabledAndReleasedInside) {
    const auto button = Counted(canvas, Vec2(200));
    Time::SetScale(0);
    Tap(middle);
    Swipe(middle, middle + 60.0f, 3);
    EXPECT_EQ(clicks, 2);

    Swipe(middle, middle + 300.0f, 3);
    const auto cover = Make<Image>(root->AddChild("above")->Add<Canvas>(Canvas::Space::Screen, 5), Vec2(300));
    cover->blocksPointer = true;
    Tap(middle);
    cover->SetActive(false);
    canvas->Add<CanvasGroup>()->interactable = false;
    Tap(middle);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(UiTest, WhatIsDrawnAtAPointComesInTheOrderOfDrawingLeavingOutWhatIsFaintOrMaskedAway) {
    const auto under = Make<Image>(canvas, Vec2(200));
    // A canvas inside another keeps its place but is drawn in its own order, here over the rest.
    const auto lifted = Make<Image>(canvas, Vec2(100));
    lifted->Owner().Add<Canvas>(Canvas::Space::Screen, 5);
    const auto over = Make<Image>(canvas, Vec2(200));
    Make<Image>(canvas, Vec2(200))->color.a = 0.1f;
    const auto faded = Make<Image>(canvas, Vec2(200));
    faded->Owner().Add<CanvasGroup>()->alpha = 0.1f;
    const auto mask = Make<Mask>(canvas, Vec2(50));
    mask->Frame().Place(Anchor::TopLeft, {}, Vec2(50));
    Make<Image>(mask, Vec2(4000));
    Step();
    EXPECT_THAT(DrawnAt(middle, 0.2f), testing::ElementsAre(under, over, lifted));
    EXPECT_THAT(DrawnAt(middle + Vec2(80), 0.2f), testing::ElementsAre(under, over));
}

TEST_F(UiTest, AButtonThatGivesWayLetsAButtonBeneathItTakeTheTouchWhereTheyMeet) {
    const auto below = Make<Button>(canvas, Vec2(200));
    int belowClicks = 0;
    below->onClick.Add(root, [&] { ++belowClicks; });
    // Drawn over it, as a bubble that drifts across a column of buttons.
    const auto drifting = Counted(root->AddChild("above")->Add<Canvas>(Canvas::Space::Screen, 5), Vec2(200));
    drifting->Frame().SetAnchoredPosition({150, 0});
    Time::SetScale(0);
    // Where both are, where only the one on top is, and both again with the one beneath off.
    Tap(middle + Vec2(50, 0));
    EXPECT_EQ(std::pair(clicks, belowClicks), std::pair(1, 0)) << "neither gives way";
    drifting->givesWay = true;
    Tap(middle + Vec2(50, 0));
    Tap(middle + Vec2(200, 0));
    EXPECT_EQ(std::pair(clicks, belowClicks), std::pair(2, 1));
    // Nor does one beneath whose reach a part of it stretches, as a tap anywhere trains, where its own face is not.
    const auto reach = Make<Image>(below, Vec2(2000));
    reach->blocksPointer = true;
    Tap(middle + Vec2(200, 0));
    below->interactable = false;
    Tap(middle + Vec2(50, 0));
    EXPECT_EQ(std::pair(clicks, belowClicks), std::pair(4, 1)) << "nor one that cannot be clicked";
}

TEST_F(UiTest, DraggingAListScrollsItWithoutClickingAndItSpringsBack) {
    const auto view = Strip<ScrollView>();
    Tap(middle + Vec2(400, 0));
    Swipe(middle, middle - Vec2(150, 0), 10);
    Run(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(view->Progress(), 150.0f / 2000);

    view->SetProgress(0);
    Swipe(middle, middle + Vec2(150, 0), 10);
    Run(3);
    EXPECT_NEAR(view->content->ScreenRect().min.x, view->Frame().ScreenRect().min.x, 0.01f);
}

TEST_F(UiTest, APagerSnapsToThePageThatAFlickReaches) {
    const auto pager = Strip<SnapPager>();
    Swipe(middle, middle - Vec2(150, 0), 8);
    Run(1);
    EXPECT_EQ(pager->Page(), 1);
    pager->GoTo(99);
    Run(1);
    EXPECT_NEAR(pager->content->Owner().Child(5)->Position().x, middle.x, 0.01f);
}

TEST_F(UiTest, APagerAcrossTheScreenShowsOnePageAtAnyShapeAtOnce) {
    const auto pager = Strip<SnapPager>();
    pager->Frame().Stretch();
    pager->pageWidth = 400;
    pager->GoTo(2);
    for (glm::ivec2 pixels : {glm::ivec2(1024, 768), {1280, 720}, {1680, 720}}) {
        Screen::SetPixelSize(pixels);
        Step(2);  // no glide into place
        const Rect view = pager->Frame().ScreenRect();
        const auto pageAt = [&](int page) {
            return RectTransform::Of(pager->content->Owner().Child(page)).ScreenRect();
        };
        EXPECT_NEAR(pageAt(2).Center().x, view.Center().x, 0.5f) << pixels.x;
        EXPECT_GE(pageAt(3).min.x, view.max.x - 0.5f) << pixels.x;
        EXPECT_LE(pageAt(1).max.x, view.min.x + 0.5f) << pixels.x;
    }
}

TEST_F(UiTest, AWorldBoardThatKeepsClearSlidesOutFromUnderAColumnOrFadesWhereItsCarrierStandsTooFarUnder) {
    const auto column = Make<Obstruction>(canvas, {});
    column->Frame().Place(Anchor::Right, {}, {300, 800});
    Step();
    const float edge = column->Frame().ScreenRect().min.x;
    // So much of its width lies under the column, and whether it slides out rather than fade; the last stands with
    // its own point under the column, as a host at the side of a wide screen does.
    for (auto [under, slides] : {std::pair(0.0f, true), {0.45f, true}, {0.55f, false}, {1.5f, false}}) {
        SCOPED_TRACE(under);
        column->Owner().SetActive(true);
        const auto board = BoardKeepingClear(root);
        Step();
        const float width = board->Frame().ScreenRect().Size().x;
        board->Owner().SetPosition(Camera::Main()->ScreenToWorld({edge + (under - 0.5f) * width, middle.y, 10}));
        Run(1);
        const auto shown = [&] { return board->Owner().Get<CanvasGroup>()->alpha; };
        // Where it stands of itself: over its carrier, but not past the side of the screen.
        const float home = std::min(edge + under * width, Screen::Size().x);
        EXPECT_NEAR(board->Frame().ScreenRect().max.x, slides ? edge : home, 1);
        EXPECT_EQ(shown(), slides ? 1 : 0);
        column->Owner().SetActive(false);
        Run(1);
        EXPECT_NEAR(board->Frame().ScreenRect().max.x, home, 1);
        EXPECT_EQ(shown(), 1);
        board->Owner().Destroy();
    }
}

TEST_F(UiTest, AWorldBoardThatKeepsClearRisesOverTheTopOfAPanelThatItsCarrierStandsBehindByNoMoreThanItsHeight) {
    // As the list of players at the side of a room, wider than the board can slide out from under.
    const auto panel = Make<Obstruction>(canvas, {});
    panel->Frame().Place(Anchor::Bottom, {}, {middle.x * 2, 400});
    Step();
    const float top = panel->Frame().ScreenRect().max.y;
    for (auto [under, rises] : {std::pair(0.5f, true), {0.9f, true}, {1.5f, false}}) {
        SCOPED_TRACE(under);
        const auto board = BoardKeepingClear(root);
        Step();
        const float height = board->Frame().ScreenRect().Size().y;
        const float home = top - under * height;
        board->Owner().SetPosition(Camera::Main()->ScreenToWorld({middle.x, home + height / 2, 10}));
        Run(1);
        EXPECT_NEAR(board->Frame().ScreenRect().min.y, rises ? top : home, 1);
        EXPECT_NEAR(board->Frame().ScreenRect().Center().x, middle.x, 1) << "over its carrier still";
        EXPECT_EQ(board->Owner().Get<CanvasGroup>()->alpha, rises ? 1 : 0);
        board->Owner().Destroy();
    }
}

TEST_F(UiTest, AWorldBoardThatKeepsClearIsGoneBeforeItComesOverAPanelThatItCannotKeepClearOf) {
    // As a name over someone who walks toward the camera, down the screen onto the plate of a hint in its middle.
    const auto plate = Make<Obstruction>(canvas, {});
    plate->Frame().Place(Anchor::Bottom, {0, 100}, {600, 100});
    const auto board = BoardKeepingClear(root);
    const Camera& camera = *Camera::Main();
    const auto shown = [&] { return board->Owner().Get<CanvasGroup>()->alpha; };
    for (float speed : {300.0f, 1200.0f}) {
        SCOPED_TRACE(speed);
        float height = Screen::Size().y - 100;
        board->Owner().SetPosition(camera.ScreenToWorld({middle.x, height, 10}));
        Run(0.5f);
        ASSERT_EQ(shown(), 1);
        int over = 0;
        for (; height > 0; height -= speed * Time::Step) {
            board->Owner().SetPosition(camera.ScreenToWorld({middle.x, height, 10}));
            Step();
            if (board->Frame().ScreenRect().Intersection(plate->Frame().ScreenRect()).IsEmpty()) continue;
            ++over;
            EXPECT_EQ(shown(), 0) << height;
        }
        EXPECT_GT(over, 0);
    }
}

TEST_F(UiTest, AWorldBoardThatKeepsClearIsGoneBeforeSomethingThatDriftsComesOverItAndStaysWhereItStands) {
    // As a reward bubble that wanders over the name of someone standing in the middle.
    const auto bubble = Make<Obstruction>(canvas, {200, 200});
    bubble->drifts = true;
    const auto board = BoardKeepingClear(root);
    board->Owner().SetPosition(Camera::Main()->ScreenToWorld({middle, 10}));
    const auto shown = [&] { return board->Owner().Get<CanvasGroup>()->alpha; };
    for (float speed : {240.0f, 1200.0f}) {
        SCOPED_TRACE(speed);
        float x = 0;
        bubble->Owner().SetPosition({x, middle.y, 0});
        Run(0.5f);
        ASSERT_EQ(shown(), 1);
        int over = 0;
        for (; x < middle.x * 2; x += speed * Time::Step) {
            bubble->Owner().SetPosition({x, middle.y, 0});
            Step();
            EXPECT_NEAR(board->Frame().ScreenRect().Center().x, middle.x, 0.5f) << "it does not slide aside";
            if (board->Frame().ScreenRect().Intersection(bubble->Frame().ScreenRect()).IsEmpty()) continue;
            ++over;
            EXPECT_EQ(shown(), 0) << x;
        }
        EXPECT_GT(over, 0);
    }
    // One that shows anew where it drifts starts hidden, rather than fade out over a moment.
    bubble->Owner().SetPosition({middle, 0});
    board->Owner().SetActive(false);
    Run(0.5f);
    board->Owner().SetActive(true);
    Step();
    EXPECT_EQ(shown(), 0);
}

TEST_F(UiTest, AWorldBoardThatKeepsClearShowsAgainOnlyWithRoomToSpareBelowAPanelThatHidIt) {
    // As a name under a caption across the top, where it can neither slide aside nor rise.
    const auto caption = Make<Obstruction>(canvas, {});
    caption->Frame().Place(Anchor::Top, {}, {middle.x * 2, 100});
    const auto board = BoardKeepingClear(root);
    Step();
    const float bottom = caption->Frame().ScreenRect().min.y;
    const float height = board->Frame().ScreenRect().Size().y;
    const auto shown = [&] { return board->Owner().Get<CanvasGroup>()->alpha; };
    // How far below the caption its top stands, and whether it shows there, in turn: just clear, as it first comes,
    // then under it, then just clear again, then with room.
    for (auto [gap, shows] : {std::pair(2.0f, true), {-10.0f, false}, {2.0f, false}, {12.0f, true}}) {
        SCOPED_TRACE(gap);
        board->Owner().SetPosition(Camera::Main()->ScreenToWorld({middle.x, bottom - gap - height / 2, 10}));
        Run(1);
        EXPECT_EQ(shown(), shows ? 1 : 0);
    }
}

TEST_F(UiTest, AWorldBoardThatKeepsClearMovesForWhatItDrawsUnderAColumnNotForTheRestOfItsFrame) {
    const auto column = Make<Obstruction>(canvas, {});
    column->Frame().Place(Anchor::Right, {}, {300, 800});
    Step();
    const float edge = column->Frame().ScreenRect().min.x;
    // Where the middle of a short name in a wide tag stands of itself from the column's edge, and where its right
    // side ends up, both in names' widths, and whether it shows: its frame reaches under the column in every case.
    for (auto [from, right, shown] : {std::tuple(-1.0f, -0.5f, 1.0f), {-0.25f, 0.0f, 1.0f}, {0.25f, 0.75f, 0.0f}}) {
        SCOPED_TRACE(from);
        const auto board = BoardKeepingClear(root);
        const auto name = Make<Image>(board, {50, 50});
        Step();
        const float width = name->Frame().ScreenRect().Size().x;
        board->Owner().SetPosition(Camera::Main()->ScreenToWorld({edge + from * width, middle.y, 10}));
        Run(1);
        EXPECT_NEAR(name->Frame().ScreenRect().max.x, edge + right * width, 1);
        EXPECT_EQ(board->Owner().Get<CanvasGroup>()->alpha, shown);
        board->Owner().Destroy();
    }
    // So too at a side of the screen, which its frame may reach past: where the middle of the name stands of itself,
    // and where its left side ends up.
    column->Owner().SetActive(false);
    for (auto [from, left] : {std::pair(1.0f, 0.5f), {0.25f, 0.0f}}) {
        SCOPED_TRACE(from);
        const auto board = BoardKeepingClear(root);
        const auto name = Make<Image>(board, {50, 50});
        Step();
        const float width = name->Frame().ScreenRect().Size().x;
        board->Owner().SetPosition(Camera::Main()->ScreenToWorld({from * width, middle.y, 10}));
        Run(1);
        EXPECT_NEAR(name->Frame().ScreenRect().min.x, left * width, 1);
        EXPECT_EQ(board->Owner().Get<CanvasGroup>()->alpha, 1);
        board->Owner().Destroy();
    }
}

TEST_F(UiTest, AWorldBoardWhoseLettersWouldShowTooSmallToReadFadesOutByDegreesAsItGoesFarOff) {
    const auto board = BoardKeepingClear(root);
    board->keepsClear = false;
    const auto name = Make<Label>(board, {});
    name->Frame().Stretch();
    name->fontSize = 40;
    Step();
    // Its letters at 10 m are the least that reads.
    const float letters = 40 * board->Frame().ScreenRect().Size().y / 50;
    board->fadesBelow = letters;
    for (auto [depth, shown] : {std::pair(5.0f, 1.0f), {10.0f, 1.0f}, {10 / 0.95f, 2 / 3.0f}, {12.5f, 0.0f}}) {
        board->Owner().SetPosition(Camera::Main()->ScreenToWorld({middle, depth}));
        Step();
        EXPECT_NEAR(board->Owner().Get<CanvasGroup>()->alpha, shown, 0.02f) << depth;
    }
}

TEST_F(UiTest, WorldBoardsThatStayApartStackByDistanceWhereTheyMeetAndGoHomeOnceTheyPart) {
    std::vector<Ref<Canvas>> boards;
    for (float depth : {12.0f, 8.0f, 10.0f}) {
        boards.push_back(BoardKeepingClear(root));
        boards.back()->keepsClear = false;
        boards.back()->staysApart = true;
        Make<Image>(boards.back(), {})->Frame().Stretch();
        boards.back()->Owner().SetPosition(Camera::Main()->ScreenToWorld({middle.x + 40 * depth, middle.y, depth}));
    }
    Step();
    const auto rect = [&](int i) { return boards[i]->Frame().ScreenRect(); };
    EXPECT_NEAR(rect(1).Center().y, middle.y, 1) << "the nearest holds still";
    EXPECT_NEAR(rect(2).min.y, rect(1).max.y, 1);
    EXPECT_NEAR(rect(0).min.y, rect(2).max.y, 1);
    boards[1]->Owner().SetPosition(Camera::Main()->ScreenToWorld({middle.x - 600, middle.y, 8}));
    Step();
    EXPECT_NEAR(rect(2).Center().y, middle.y, 1);
    EXPECT_NEAR(rect(0).min.y, rect(2).max.y, 1);
}

TEST_F(UiTest, AWorldBoardThatKeepsClearKeepsClearOfWhatIsDrawnBesideAColumnTooAndHoldsStillAsItPulses) {
    const auto column = Make<Obstruction>(canvas, {});
    column->Frame().Place(Anchor::Right, {}, {300, 800});
    // As a hint beside one of its buttons, out of its rectangle.
    const auto hint = Make<Image>(column, {});
    hint->Frame().Place(Anchor::Right, {-300, 0}, {200, 100});
    const auto board = BoardKeepingClear(root);
    Step();
    const float edge = column->Frame().ScreenRect().min.x;
    const float width = board->Frame().ScreenRect().Size().x;
    board->Owner().SetPosition(Camera::Main()->ScreenToWorld({edge - 200 - width / 4, middle.y, 10}));
    Step();
    EXPECT_NEAR(board->Frame().ScreenRect().max.x, edge - 200, 1);
    // As the hint pulses, the board goes out with it, and then holds still.
    for (auto [scale, clear] : {std::pair(1.05f, 210.0f), {0.95f, 210.0f}, {1.0f, 210.0f}}) {
        hint->Owner().SetLocalScale(scale);
        Step();
        EXPECT_NEAR(board->Frame().ScreenRect().max.x, edge - clear, 1) << scale;
    }
    hint->Owner().SetActive(false);
    Step();
    EXPECT_NEAR(board->Frame().ScreenRect().max.x, edge - 200 + width / 4, 1) << "home, once the hint has gone";
}

TEST_F(UiTest, AWorldBoardThatKeepsClearGoesWithWhatCarriesItInFromTheSideOfTheScreenOrWhollyOff) {
    const ObjectRef walker = root->AddChild("walker");
    const auto board = BoardKeepingClear(walker);
    Step();
    const float width = board->Frame().ScreenRect().Size().x;
    // How much of its width would lie beyond the left side, and where it is drawn.
    for (auto [out, left] : {std::pair(-0.25f, 0.25f), {0.25f, 0.0f}, {0.45f, 0.0f}, {0.9f, -1.0f}, {1.5f, -1.5f}}) {
        SCOPED_TRACE(out);
        for (int step = 0; step < 3; ++step) {  // and as he edges along
            walker->SetPosition(
                Camera::Main()->ScreenToWorld({(0.5f - out) * width + 0.3f * float(step), middle.y, 10}));
            Step();
            EXPECT_NEAR(board->Frame().ScreenRect().min.x, left * width, 1) << step;
        }
    }
    walker->SetPosition(Camera::Main()->ScreenToWorld({middle.x, middle.y, 10}));
    Step();
    EXPECT_EQ(board->Owner().LocalPosition(), Vec3(0)) << "back over him";
}

TEST_F(UiTest, AWorldBoardThatKeepsClearFadesWhereComingInFromTheSideWouldPutItUnderAColumn) {
    const ObjectRef walker = root->AddChild("walker");
    const auto board = BoardKeepingClear(walker);
    Step();
    const float width = board->Frame().ScreenRect().Size().x;
    const auto shown = [&] { return board->Owner().Get<CanvasGroup>()->alpha; };
    walker->SetPosition(Camera::Main()->ScreenToWorld({width / 4, middle.y, 10}));
    Run(1);
    EXPECT_NEAR(board->Frame().ScreenRect().min.x, 0, 1);
    EXPECT_EQ(shown(), 1);
    // A column clear of it where it stands of itself, but not once it has come in, as a caption low in the middle.
    Make<Obstruction>(canvas, {})->Frame().Place(Anchor::Left, {width * 0.9f, 0}, {200, 800});
    Run(1);
    EXPECT_EQ(shown(), 0);
}

TEST_F(UiTest, SceneryThatShowsWholeFadesOutWhileCutByASideOfTheScreenOrAColumnAndBackOnceClear) {
    root->AddChild<Camera>("camera", {0, 0, 10})->Owner().LookAt(Vec3(0));
    const auto column = Make<Obstruction>(canvas, {});
    column->Frame().Place(Anchor::Left, {}, {300, 800});
    // A board of 2 m by 1 m on a post, and its name.
    const ObjectRef sign = root->AddChild("sign");
    const auto post = sign->Add<MeshRenderer>(Mesh::Make([] { return MeshData{}; }));
    const auto name = sign->AddChild("name")->Add<Canvas>(Canvas::Space::World);
    sign->Add<ShowsWhole>()->face = {{-1, -0.5f}, {1, 0.5f}};
    Step();
    const Camera& camera = *Camera::Main();
    const float unitsPerMetre =
        Screen::Size().x /
        glm::distance(camera.ScreenToWorld({0, middle.y, 10}), camera.ScreenToWorld({Screen::Size().x, middle.y, 10}));
    const auto shown = [&] { return sign->Get<ShowsWhole>()->Shown(); };
    // Where its middle stands on the screen, in metres from the column's edge and from the right side.
    const float columnEdge = 300 / unitsPerMetre, right = Screen::Size().x / unitsPerMetre;
    for (auto [x, isWhole] : {std::pair(columnEdge + 1.5f, true),
                              {columnEdge + 0.5f, false},
                              {right - 1.5f, true},
                              {right - 0.5f, false},
                              {right + 3, false}}) {
        SCOPED_TRACE(x);
        sign->SetPosition(camera.ScreenToWorld({x * unitsPerMetre, middle.y, 10}));
        Run(0.5f);
        EXPECT_EQ(shown(), isWhole ? 1 : 0);
        EXPECT_EQ(post->IsEnabled(), isWhole);
        EXPECT_EQ(post->material.color.a, shown());
        EXPECT_EQ(name->Owner().Get<CanvasGroup>()->alpha, shown());
    }
    sign->SetPosition(camera.ScreenToWorld({(columnEdge + 1.5f) * unitsPerMetre, middle.y, 10}));
    Step();
    EXPECT_GT(shown(), 0);
    EXPECT_LT(shown(), 1) << "it comes back gently";
}

TEST_F(UiTest, SceneryThatShowsWholeIsGoneBeforeItSlidesUnderAColumnAndHidesBehindNearerScenery) {
    root->AddChild<Camera>("camera", {0, 0, 10})->Owner().LookAt(Vec3(0));
    const auto column = Make<Obstruction>(canvas, {});
    column->Frame().Place(Anchor::Left, {}, {300, 800});
    const Camera& camera = *Camera::Main();
    const auto sign = [&](const char* name, Vec2 at, float depth) {
        const ObjectRef board = root->AddChild(name);
        board->Add<MeshRenderer>(Mesh::Make([] { return MeshData{}; }));
        board->SetPosition(camera.ScreenToWorld({at, depth}));
        const auto whole = board->Add<ShowsWhole>();
        whole->face = {{-1, -0.5f}, {1, 0.5f}};
        return whole;
    };
    // One that slides toward the column at speeds a turning camera gives, from the middle of the screen.
    for (float speed : {300.0f, 1200.0f, 3000.0f}) {
        SCOPED_TRACE(speed);
        const auto sliding = sign("sliding", middle, 10);
        Step();
        ASSERT_EQ(sliding->Shown(), 1);
        float gap = Infinity;
        while (gap > -200) {
            const Vec3 at = camera.WorldToScreen(sliding->Owner().Position());
            sliding->Owner().SetPosition(camera.ScreenToWorld(at - Vec3(speed * Time::Step, 0, 0)));
            Step();
            gap = sliding->FaceOnScreen(camera).min.x - column->Frame().ScreenRect().max.x;
            EXPECT_TRUE(gap >= ShowsWhole::Clearance || sliding->Shown() == 0) << gap;
        }
        sliding->Owner().Destroy();
        Step();
    }
    // A board nearer the camera that covers half of one farther off hides it, and it shows again once that one goes.
    const auto far = sign("far", middle, 20);
    const auto near = sign("near", middle + Vec2(60, 0), 10);
    Run(0.5f);
    EXPECT_EQ(near->Shown(), 1);
    EXPECT_EQ(far->Shown(), 0);
    near->Owner().SetPosition(camera.ScreenToWorld({Screen::Size().x - 500, middle.y, 10}));
    Run(1);
    EXPECT_EQ(near->Shown(), 1);
    EXPECT_EQ(far->Shown(), 1);
}

TEST_F(UiTest, LabelsReadMarkupUnlessToldNotToAndShrinkOrWrapToFit) {
    const auto label = Make<Label>(canvas, {300, 120});
    label->text = "<color=#ff0000>a</color><size=80>b</size> < c>";
    EXPECT_EQ(label->PlainText(), "ab < c>");
    EXPECT_EQ(label->TextSize().y, 80);
    label->richText = false;
    EXPECT_EQ(label->PlainText(), label->text);

    label->text = "Lift it like you mean it";
    EXPECT_TRUE(label->Overflows());
    label->wraps = true;
    EXPECT_FALSE(label->Overflows());
    label->wraps = false;
    label->minFontSize = 10;
    EXPECT_FALSE(label->Overflows());
}

TEST_F(UiTest, AFieldTakesTypingUpToItsLimit) {
    const auto field = Make<TextInput>(canvas, {400, 100});
    field->text = "old";
    field->characterLimit = 3;
    std::string entered;
    field->onEndEdit.Add(root, [&](const std::string& text) { entered = text; });
    Tap(middle);
    Input::FeedText("aé\bößx\nlate");
    Step();
    EXPECT_EQ(entered, "aöß");
    EXPECT_FALSE(TextInput::Focused());
}

TEST_F(UiTest, TheJoystickFollowsKeysUnlessCoveredAndLetsGoWhenHidden) {
    const auto stick = Make<Joystick>(canvas, Vec2(600));
    Input::FeedKeyAxis({0, 1});
    Step();
    EXPECT_EQ(Joystick::Axis("Movement"), Vec2(0, 1));
    Counted(canvas, Vec2(100));
    Step();
    EXPECT_EQ(Joystick::Axis("Movement"), Vec2(0));

    Input::FeedTouch(0, TouchPhase::Began, middle + 200.0f);
    Input::FeedTouch(0, TouchPhase::Moved, middle + Vec2(-500, 200));
    Step(2);
    EXPECT_EQ(Joystick::Axis("Movement"), Vec2(-1, 0));
    stick->SetActive(false);
    stick->SetActive(true);
    EXPECT_EQ(Joystick::Axis("Movement"), Vec2(0));
}

TEST_F(UiTest, ASlightTrembleOfTheStickReadsAsNone) {
    Make<Joystick>(canvas, Vec2(600));
    Input::FeedTouch(0, TouchPhase::Began, middle);
    Input::FeedTouch(0, TouchPhase::Moved, middle + Vec2(3, 0));
    Step(2);
    EXPECT_EQ(Joystick::Axis("Movement"), Vec2(0));
    Input::FeedTouch(0, TouchPhase::Moved, middle + Vec2(60, 0));
    Step(2);
    EXPECT_GT(Joystick::Axis("Movement").x, 0.1f);
}
