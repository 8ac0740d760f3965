/*
 * Assembles the full character that the game rules drive, on top of the plain Figure. The template
 * first embodies the person, then hands the figure's renderers, bones and anchors to a
 * PrefabsController, and adds the ragdoll, hats, gloves and effects. Those extras are all made up
 * front, and the gloves, hats and effects wait switched off or silent until they are wanted.
 */
#include "content/art/people/Models.h"

#include "characters/model/AnimAction.h"
#include "characters/model/PrefabsController.h"
#include "characters/model/RagdollScripts.h"
#include "content/art/clips/Controllers.h"
#include "content/art/effects/Fx.h"
#include "content/art/people/Figure.h"
#include "content/art/people/Hats.h"

using namespace Engine;

namespace People {
namespace {

const Fx::Recipe Healing("Healing", [] {
    return std::vector<ParticleStyle>{{.texture = Fx::Textures::Twinkle(),
                                       .colors = {Rgb(0x5dff6b), Rgb(0xd6ffb0)},
                                       .rate = 45,
                                       .duration = 0.8f,
                                       .area = {0.55f, 0.7f, 0.55f},
                                       .spread = 8,
                                       .size = {0.25f, 0.45f}}};
});

// Ties the places where things are held or worn to the figure's own anchors, which are scaled with
// the body, so the same props fit each build.
void BindAnchors(PrefabsController& model, const Figure& figure) {
    model.pointItemWeight = figure.bar;
    model.pointItemWeightHandLeft = figure.hands[Left];
    model.pointItemWeightHandRight = figure.hands[Right];
    model.transformShoes = figure.feet;
    model.pointPan = figure.hands[Left]->AddChild("pointPan");
    // Whoever hands over a balloon rescales the parent of these two.
    ObjectRef carried = figure.hands[Right]->AddChild("Carried");
    model.hold = carried->AddChild("hold");
    model.hold1 = carried->AddChild("hold1");
    model.hold1->SetActive(false);
}

void AddWardrobe(PrefabsController& model, Figure& figure) {
    // This fills the figure's gloves, so it has to run before they are copied to the model. They
    // arrive switched on, hence the loop that switches them off.
    figure.AddGloves();
    model.boxLeft = figure.gloves[Left];
    model.boxRight = figure.gloves[Right];
    for (ObjectRef glove : figure.gloves) glove->SetActive(false);

    // Adding a hat changes whether the hair shows, so the state is read before the loop and put
    // back after it. Otherwise the last hat in the list would decide: the crown leaves no room for
    // hair, and the person would start without any.
    bool hairShows = figure.hair && figure.hair->Owner().IsActiveSelf();
    for (int hat = 0; hat < int(Hats().size()); ++hat) {
        // Entries go in by hat number, so an index into objHats means the same hat as in Hats().
        model.objHats.push_back({Hats()[hat].showsHair, figure.AddHat(hat)});
        model.objHats.back().objHat->SetActive(false);
    }
    if (figure.hair) figure.hair->SetActive(hairShows);
    model.objHat = figure.ownHat;
    // The rules show the hair along with the model's own hat, so hair that this hat covers is kept from them.
    if (hairShows) model.objHair = figure.hair;
}

void AddEffects(PrefabsController& model, const Figure& figure) {
    constexpr float HitSize = 0.5f;  // Small enough to leave the blow in sight.
    const Body& body = *figure.body;
    auto add = [&](const Fx::Recipe& recipe, ObjectRef parent, const char* name, Vec3 position, float size = 1) {
        auto effect = recipe(parent, name, position);
        // An effect can consist of several particle systems, and each would otherwise start as
        // soon as its object is enabled.
        for (auto layer : effect->Owner().GetAllInChildren<ParticleSystem>()) layer->playsOnEnable = false;
        // Effects grow with the person: at 1.1 times the standard height, a hit of size 0.5 gets a
        // scale of 0.55.
        effect->Owner().SetLocalScale(size * body.build.height / StandardHeight);
        return effect;
    };
    ObjectRef root = &model.Owner(), head = figure.Bone(Bones::Head), chest = figure.Bone(Bones::Chest);
    // Offsets come from the body's own measures, which puts the hits in front of the face and the
    // chest whatever the build.
    Vec3 cheek = Vec3(0, 0.6f, 1.2f) * body.headRadius, ribs = AxisZ * body.chestDepth;
    model.fxHealth = add(Healing, root, "fxHealth", AxisY * body.legLength);
    model.fxGoku = add(Fx::Aura, root, "fxGoku", Vec3(0));
    model.fxX2DameSlap = add(Fx::Sparkles, figure.Bone(BoneOf(Right, Bones::Hand)), "fxX2DameSlap", Vec3(0), 0.4f);
    model.fxHitDameSlap = add(Fx::Hit, head, "fxHitDameSlap", cheek);
    model.fxHits = {add(Fx::Hit, head, "fxHits0", cheek, HitSize),
                    add(Fx::Hit, chest, "fxHits1", ribs + AxisY * body.headRadius, HitSize),
                    add(Fx::Hit, chest, "fxHits2", ribs - AxisY * body.headRadius, HitSize)};
    // The order is both hands, then both feet, each pair in the order of Sides.
    for (auto limb : {Bones::Hand, Bones::Foot})
        for (Side side : Sides)
            model.fxHitCombos.push_back(add(Fx::Hit, figure.Bone(BoneOf(side, limb)), "fxHitCombos", Vec3(0), HitSize));
}

}  // namespace

TemplateOf<PrefabsController> Model(const Person& person) {
    // The person is captured by value, because the template may be used long after the caller's
    // argument is gone.
    return {person.look.name, [person](ObjectRef root) {
                auto model = root->Add<PrefabsController>();
                auto figure = Embody(root, person);
                model->animModes = Clips::ModeControllers();
                model->animator = figure->animator;
                model->skinRender = figure->skin;
                // Bare feet change only the mesh: the skeleton and the painted outfit fit both.
                Build barefoot = person.build;
                barefoot.barefoot = true;
                model->barefootBody = Body::Of(barefoot)->mesh;
                model->faceRender = figure->face;
                model->animAction = root->Add<AnimAction>();
                figure->AddRagdoll();
                model->ragdollScripts = root->Add<RagdollScripts>();
                model->ragdollScripts->animator = figure->animator;
                // The animator is assigned and the limbs have their bodies by now; keep this call
                // after both steps.
                model->ragdollScripts->FindRagdoll();
                BindAnchors(*model, *figure);
                AddWardrobe(*model, *figure);
                AddEffects(*model, *figure);
            }};
}

}  // namespace People
