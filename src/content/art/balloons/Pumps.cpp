/*
 * Builds a hand pump and a foot pump out of simple shapes and hangs them on a person, with an
 * anchor for his balloon, a YOU sign and a name label. AddPump makes all of it once and stores the
 * parts in the PumpBalloon component, through which the rules reach them. The pumps, the anchor
 * and the sign share one group, laid out for a body of standard height. FitsPumper rescales that
 * group and lifts the label when the height of the active figure changes.
 */
#include "content/art/balloons/Pumps.h"

#include "characters/HumanState.h"
#include "content/art/balloons/Balloons.h"
#include "content/art/people/Figure.h"
#include "content/art/props/Prop.h"
#include "content/art/theme/Theme.h"
#include "meta/hud/Widgets.h"
#include "openmap/balloon/PumpBalloon.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {

namespace {

using namespace PumpPlace;

// Both pumps build their post here, and the balloon's anchor and the YOU sign use the same point,
// so the four stay together when it moves.
const Vec3 Nozzle{-0.95f, 1.55f, -0.35f};

/// The post, and its hose from the pump.
void Post(Shapes& s, Vec3 pump) {
    const Vec3 foot = Flat(Nozzle);
    s.sides = 8;
    s.Cone(Navy, foot, foot + AxisY * 0.1f, 0.24f, 0.16f).Shade();
    // Six bands of 0.24 reach 1.44, just inside the gold cone, which starts at 1.55 - 0.14 = 1.41.
    // A higher Nozzle needs more or longer bands, or a gap opens below the cone.
    for (int band = 0; band < 6; ++band)
        s.Rod(band % 2 ? Snow : Red, foot + AxisY * (0.24f * band), foot + AxisY * (0.24f * (band + 1)), 0.045f);
    s.Cone(Gold, Nozzle - AxisY * 0.14f, Nozzle + AxisY * 0.03f, 0.075f, 0.03f);
    s.sides = 5;
    const Vec3 low = AxisY * 0.04f;
    s.Tube(Yellow,
           Smooth({pump + low, Vec3(-0.45f, 0, 0.75f) + low, Vec3(-1.05f, 0, 0.4f) + low, foot + low * 2.0f}, 2),
           0.03f);
}

const Prop HandPump("Fair/HandPump", {.gloss = 0.4f}, [](Shapes& s) {
    const Vec3 foot = AxisZ * HandleAhead;
    s.Box(Navy, foot + AxisY * 0.025f, {0.44f, 0.05f, 0.2f}, 0.02f);
    s.sides = 10;
    s.Cylinder(Red, foot, foot + AxisY * 0.66f, 0.085f).Shade();
    s.Cylinder(Gold, foot + AxisY * 0.64f, foot + AxisY * 0.71f, 0.1f, 0.02f);
    s.Cylinder(Gold, foot + Vec3(0, 0.36f, 0.06f), foot + Vec3(0, 0.36f, 0.12f), 0.085f);
    s.Cylinder(Snow, foot + Vec3(0, 0.36f, 0.12f), foot + Vec3(0, 0.36f, 0.125f), 0.065f);
    s.Pane(Red, foot + Vec3(0.015f, 0.38f, 0.13f), {0.014f, 0.065f}).Turn({0, 0, -35});
    Post(s, foot);
});

// The origin is the lower end of the rod, so the height given to the part is that of the rod's
// end, and the grip is 0.42 above it.
const Prop Handle("Fair/PumpHandle", {.gloss = 0.4f}, [](Shapes& s) {
    s.sides = 6;
    s.Rod(Steel, {}, AxisY * HandleAboveRod, 0.022f);
    s.Capsule(Navy, {-0.25f, HandleAboveRod, 0}, {0.25f, HandleAboveRod, 0}, 0.03f);
});

const Prop FootPump("Fair/FootPump", {.gloss = 0.4f}, [](Shapes& s) {
    s.Box(Navy, Bellows + AxisY * 0.02f, {0.46f, 0.04f, 0.5f}, 0.02f);
    Post(s, Bellows);
});

// Its base is on the origin, so a scale along its height squeezes it down onto the plate instead
// of lifting it off.
const Prop Pleats("Fair/PumpBellows", {.gloss = 0.4f}, [](Shapes& s) {
    constexpr int Folds = 8;
    std::vector<Vec2> profile;
    // Odd points stand out to 0.21 and even ones draw in to 0.16, while the height climbs from 0
    // to 0.19. The lid spans 0.18 to 0.22, so it covers the end of the last fold.
    for (int i = 0; i <= Folds; ++i) profile.emplace_back(i % 2 ? 0.21f : 0.16f, (BellowsHeight - 0.03f) * i / Folds);
    s.sides = 12;
    s.Lathe(Orange, {}, profile);
    s.Cylinder(Blue, AxisY * (BellowsHeight - 0.04f), AxisY * BellowsHeight, 0.21f, 0.015f);
});

/// Returns its moving part, whose z points up.
ObjectRef AddMachine(ObjectRef group, const char* name, const Prop& frame, const Prop& moving, Vec3 position) {
    // The turn of -90 degrees about x carries z onto y, and each mesh is turned back so that it
    // can be modelled with y up. `position` is given with y up as well, so it needs the same turn
    // back: {0, 1, 0} becomes {0, 0, 1}.
    const Quat upward = Euler(-90, 0, 0), back = glm::inverse(upward);
    ObjectRef machine = Theme::Hidden(group->AddChild(frame.model.Name()));
    machine->SetLocalRotation(upward);
    frame.Place(machine, {})->SetLocalRotation(back);
    ObjectRef part = machine->AddChild(name, back * position);
    moving.Place(part, {})->SetLocalRotation(back);
    return part;
}

void AddLabel(PumpBalloon& pump) {
    ObjectRef label = Theme::WorldCanvas(&pump, "uiLookAtCamera", {}, {400, 110}, false);
    label->SetLocalScale(0.008f);
    auto canvas = label->Get<Canvas>();
    Theme::OverHead(*canvas);
    // The balloons that float over the room and the race pass between names and the camera.
    canvas->showsThrough = true;
    pump.uiLookAtCamera = label->Add<UiLookAtCamera>();
    pump.txtName = Theme::Text(label, "txtName", "", 34, At::Top(0, 6, 400, 50));
    pump.txtName->richText = false;
    pump.txtPower = Theme::Stat(label, "txtPower", "🥊", At::Bottom(22, 8, 150, 42));
    // Beside his strength rather than over his name, where the close pumping view would cut it.
    pump.uiLookAtCamera->icon = Theme::Hidden(Theme::Icon(label, "icon", {}, At::Bottom(-150, 0, 100, 100)));
    pump.uiLookAtCamera->icon->Owner().SetLocalScale(0.7f);
}

/// Printed, as it were, on the balloon: the rules scale it along with that.
ObjectRef AddYou(ObjectRef group) {
    ObjectRef you = Theme::Hidden(group->AddChild("objYou", Nozzle));
    ObjectRef canvas = Theme::WorldCanvas(you, "Canvas", {6, 35, 27}, {200, 90});
    canvas->SetLocalScale(0.15f);
    Theme::Text(canvas, "txtYou", "YOU", 72, At::Fill(), Theme::Gold);
    return you;
}

class FitsPumper final : public Component {
public:
    ObjectRef group, label;

private:
    void LateUpdate() override {
        // The search runs only while there is no figure or the known one is inactive. If several
        // are active the last one found wins; if none is, the old one keeps its place.
        if (!figure || !figure->IsActive())
            for (auto candidate : Owner().GetAllInChildren<People::Figure>())
                if (candidate->IsActive()) figure = candidate;
        if (!figure) return;

        // Group and label inherit the owner's scale, so it is divided out. A build of 1.8 with a
        // figure scale of 1.5 under an owner of scale 1 gives 2.7, and puts the label at 3.2.
        const float height = figure->body->build.height * figure->Owner().WorldScale().y / Owner().WorldScale().y;
        // `fitted` starts at 0, so the first height measured gets applied; after that an unchanged
        // height costs no more than this comparison.
        if (std::exchange(fitted, height) == height) return;
        group->SetLocalScale(height / People::StandardHeight);
        label->SetLocalPosition(AxisY * (height + 0.5f));
    }

    Ref<People::Figure> figure;
    float fitted = 0;
};

}  // namespace

Ref<PumpBalloon> AddPump(ObjectRef pumper) {
    auto pump = pumper->Add<PumpBalloon>();
    pump->human = pumper->Get<HumanState>();
    pump->balloonPreabs = Balloons::Pumped();
    pump->balloonPreabsWalk = Balloons::Carried();

    ObjectRef group = Theme::Hidden(pumper->AddChild("Pumps"));
    pump->modelPumpHand = AddMachine(group, "modelPumpHand", HandPump, Handle,
                                     {0, PumpBalloon::HandleLow + PumpBalloon::HandleTravel, HandleAhead});
    pump->modelPumpLeg = AddMachine(group, "modelPumpLeg", FootPump, Pleats, Bellows);
    // Only z is stretched, because that is the height of a moving part. The bellows start at the
    // top of their travel, as the handle does.
    pump->modelPumpLeg->SetLocalScale({1, 1, PumpBalloon::BellowsLow + PumpBalloon::BellowsTravel});
    // Every slot gets the same object, since both pumps feed the one post.
    pump->posInitBalloon.fill(group->AddChild("posInitBalloon", Nozzle));
    pump->objYou = AddYou(group);
    AddLabel(*pump);

    auto fit = pumper->Add<FitsPumper>();
    fit->group = group;
    // AddLabel has to run first, as it is what sets uiLookAtCamera.
    fit->label = pump->uiLookAtCamera;
    return pump;
}

}  // namespace Content
