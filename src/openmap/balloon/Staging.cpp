/*
 * Holds the steps that a balloon match is staged with: scattering loose balloons as scenery,
 * moving a camera along its path in time with a walker, and setting up the racers on the start
 * line. Dolly keeps state between calls: Begin stores the walker, his goal and the length of the
 * walk, and Follow then turns the distance left into a place on the path. LineUp reads the
 * player's pump for his balloon, and the manager's skin list for the opponents.
 */
#include "openmap/balloon/Staging.h"

#include "characters/HumanState.h"
#include "characters/Surroundings.h"
#include "core/base/VarnelExtensions.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/MeshRenderer.h"
#include "meta/hud/UiTop.h"
#include "openmap/balloon/Balloon.h"
#include "openmap/balloon/CharacterRacing.h"
#include "openmap/balloon/PumpBalloon.h"

using namespace Engine;

namespace Staging {

std::vector<ObjectRef> ScatterBalloons(const Template& model, ObjectRef parent, const std::vector<TextureRef>& skins,
                                       Vec2 sizes, const std::function<Vec3()>& ground) {
    auto anyAngle = [] { return Random::Range(0.0f, 360.0f); };
    std::vector<ObjectRef> balloons(Random::Range(4, 7));
    for (ObjectRef& balloon : balloons) {
        balloon = model.Instantiate(parent);
        balloon->SetLocalScale(Random::Range(sizes.x, sizes.y));
        // A model without a mesh renderer is still placed, but keeps its own look.
        if (auto rubber = balloon->GetInChildren<MeshRenderer>())
            rubber->material.SetTexture(HumanState::TEXTURE, VarnelExtensions::GetRandom(skins));
        const Vec3 below = ground();
        balloon->SetPosition(below + AxisY * Random::Range(3.0f, 4.0f));
        balloon->SetRotation(Euler(Vec3{anyAngle(), anyAngle(), anyAngle()}));
    }
    return balloons;
}

void Dolly::Begin(Ref<VirtualCamera> shot, const Curve& path, ObjectRef who, ObjectRef destination) {
    camera = shot;
    walker = who;
    goal = destination;
    // Must follow the two lines above, as Remaining measures from walker to goal.
    disMove = Remaining();
    camera->dolly = path;
    camera->pathInMetres = true;
    camera->pathPosition = 0;
    camera->SetActive(true);
}

// The bounds run backwards, so the share grows as the distance shrinks: with 5 left of a walk of
// 20 it is 0.75, which on a path 12 long gives position 9.
void Dolly::Follow() const { camera->pathPosition = camera->dolly.Length() * InverseLerp(disMove, 0, Remaining()); }

float Dolly::Remaining() const { return glm::distance(walker->Position(), goal->Position()); }

void LineUp(Balloon& player, const std::vector<Ref<Balloon>>& opponents, const std::vector<std::string>& names,
            const std::vector<PosRacing>& slots) {
    const PumpBalloon& pump = *player.human->pumpBalloon;
    player.Init();
    if (pump.isDoubleBalloon)
        player.ChangeDoubleSkin();
    else
        player.ChangeSkin(pump.textureSkin);
    player.characterRacing->ChangeSkinOpponent(Manager().skinLifting);
    player.LineUp(PlayerDataManager::GetDataNameYou(), slots.at(0).pos->Position());

    // Opponent i takes names[i] but slot i + 1, since slot 0 is the player's. The lists need that
    // many entries, or at() throws.
    for (int i = 0; i < PlayerDataManager::GetDataNumberAiBattle(); ++i) {
        // The player's pump chose its skin first.
        const TextureSkin& skins = Manager().skins.at(i + 1);
        Balloon& balloon = *opponents.at(i);
        balloon.Init();
        balloon.characterRacing->ChangeSkinOpponent(skins.skin);
        balloon.ChangeSkin(skins.skinBalloon);
        balloon.LineUp(names.at(i), slots.at(i + 1).pos->Position());
    }

    Screens().UiTop->ShowWithSettings();
    SoundManager::Instance()->PlayBalloonFly();
}

}  // namespace Staging
