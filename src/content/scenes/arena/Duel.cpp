#include "content/scenes/arena/Duel.h"

#include "characters/HumanState.h"
#include "characters/model/PrefabsController.h"
#include "content/art/clips/Blows.h"
#include "content/art/people/Figure.h"
#include "engine/animation/ChainIk.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Screen.h"

#include <cmath>

using namespace Engine;
using People::Figure;
namespace Bones = People::Bones;

namespace Content {
namespace {

constexpr float FullReach = 0.94f;    ///< Of the arm's length.
constexpr float HighestReach = 0.6f;  ///< Of that, above the shoulder; he hops for the rest.
constexpr float ContactSeconds = 0.04f;
constexpr float RecoverSeconds = 0.2f;

const Vec3 NameTagPlace{0, 1.06f, -0.08f};  ///< Both in body heights.
constexpr float NameTagScale = 0.0014f;
const Vec3 TableScale{0.4f, 0.46f, 0.5f};

constexpr float DistancePerHeight = 2.25f;
constexpr float ClosestShot = 0.6f;
constexpr float FarthestShot = 9.5f;
constexpr float AimHeight = 0.67f;  ///< Of the taller man: high, so that both stand below the health bars.
constexpr float AimAboveHips = 0.2f;
constexpr float LoserShare = 0.75f;
constexpr float FollowRate = 6;
constexpr float FlightSeconds = 1.1f;  ///< For which the shots follow the loser, before they return to the winner.
/// What the shots keep in view after a knock-out, in shares of the screen: clear of its sides and foot, and below
/// the health bars.
const Vec2 ViewFrom{0.05f, 0.05f}, ViewTo{0.95f, 0.8f};

}  // namespace

Ref<Figure> Striker::FigureOf(const HumanState& human) {
    return human.prefabsController ? human.prefabsController->Get<Figure>() : nullptr;
}

void Striker::Awake() {
    arm = Owner().Add<ChainIk>();
    arm->SetEnabled(false);
    arm->weight = 0;
    arm->target = Owner().AddChild("Mark");
}

void Striker::Aim(const ClipEvent& event) {
    if (event.name != Clips::AimEvent) return;
    const auto side = People::Side(event.number);
    arm->chain = {figure->Bone(BoneOf(side, Bones::Arm)), figure->Bone(BoneOf(side, Bones::Forearm)),
                  figure->hands[side]};
    mark = event.text;
    sinceAim = 0;
}

Vec3 Striker::Mark() const {
    const Figure& target = *FigureOf(*Get<HumanState>()->humanOpponent);
    const People::Body& body = *target.body;
    if (mark == Clips::Mark::Cheek) return target.head->ToWorld({-1.05f, -0.25f, 0.55f});
    const Vec3 glove = -Owner().Forward() * figure->body->handSize * 0.7f;
    if (mark == Clips::Mark::Chin) return target.head->ToWorld({0, -0.3f, 0.9f}) + glove;
    const float rise = mark == Clips::Mark::Chest ? body.headRadius : -0.6f * body.headRadius;
    return target.Bone(Bones::Chest)->ToWorld({0, rise, body.chestDepth * 0.9f}) + glove;
}

Vec3 Striker::Lunge() const {
    const Vec3 shoulder = arm->chain[0]->Position(), elbow = arm->chain[1]->Position();
    const float reach = (glm::distance(shoulder, elbow) + glm::distance(elbow, arm->chain[2]->Position())) * FullReach;
    const Vec3 toMark = arm->target->Position() - shoulder;
    const float hop = std::max(toMark.y - reach * HighestReach, 0.0f);
    const float rise = toMark.y - hop;
    const float ahead = std::sqrt(std::max(reach * reach - rise * rise, 0.0f));
    return AxisY * hop + Normalized(Flat(toMark)) * std::max(glm::length(Flat(toMark)) - ahead, 0.0f);
}

void Striker::LateUpdate() {
    const HumanState& human = *Get<HumanState>();
    if (figure != FigureOf(human)) {
        figure = FigureOf(human);
        figure->animator->onEvent.Add(this, &Striker::Aim);
    }
    arm->weight = 0;
    if (!figure || !figure->animator->IsEnabled()) return;

    human.posCreateModel->SetLocalPosition(Vec3(0));
    sinceAim += Time::Delta();
    const float sinceContact = sinceAim - Clips::AimSeconds;
    arm->weight = std::min(InverseLerp(0, Clips::AimSeconds - Time::Step, sinceAim),
                           InverseLerp(RecoverSeconds, ContactSeconds, sinceContact));
    if (arm->weight == 0) return;
    Track();
    // The step comes late, since the clip itself makes up most of the ground that a wound-up shoulder lacks.
    const float step = std::pow(std::min(arm->weight, sinceAim / (Clips::AimSeconds + Time::Step / 2)), 4.0f);
    human.posCreateModel->SetPosition(Position() + Lunge() * Vec3(step, arm->weight, step));
    arm->Solve();

    // That step may have carried him away from a blow that the other has already placed.
    if (auto other = human.humanOpponent->Get<Striker>(); other && other->arm->weight == 1) {
        other->Track();
        other->arm->Solve();
    }
}

// Once the blow has landed, the hand does not chase the man who reels from it.
void Striker::Track() {
    if (sinceAim < Clips::AimSeconds + ContactSeconds) arm->target->SetPosition(Mark());
}

void Duel::LateUpdate() {
    std::array<Ref<Figure>, 2> figures;
    for (int i = 0; i < 2; ++i) {
        figures[i] = Striker::FigureOf(*fighters[i]);
        if (!figures[i]) return;
    }
    // Those who only push meet at the shorter man's reach, or a giant would hold a small man off at arm's length.
    const float shorterArm = std::min(figures[0]->body->ArmLength(), figures[1]->body->ArmLength());
    std::array<Vec3, 2> hips, feet;
    Vec2 heights;
    for (int i = 0; i < 2; ++i) {
        const Ref<Figure>& figure = figures[i];
        const People::Body& body = *figure->body;
        const float side = i == 0 ? 1 : -1;
        const bool isDown = !figure->animator->IsEnabled();
        const float reach = body.chestDepth + guard * (restGap > 0 ? shorterArm : body.ArmLength());
        ObjectRef stand = restGap > 0 ? fighters[i]->posCreateModel : ObjectRef(&fighters[i]->Owner());
        if (!isDown && restGap > 0) stand->SetPosition(fighters[i]->Position() + AxisX * side * (reach - restGap / 2));
        if (!isDown && restGap == 0) stand->SetPosition(AxisX * side * reach);
        if (isDown && !loser) {
            loser = i;
            figure->Bone(Bones::Chest)->Get<RigidBody>()->AddImpulse(Blow(body.build.height, stand->Position(), side));
        }
        heights[i] = body.build.height;
        feet[i] = stand->Position();
        hips[i] = isDown ? figure->Bone(Bones::Hips)->Position() : stand->Position() + AxisY * body.legLength;
        // A wrestler crouches to push, and his name comes down with his head rather than hang over the crowd.
        float crouch = 0;
        if (restGap > 0 && !isDown) {
            const float head = figure->Owner().ToLocal(figure->Bone(Bones::Head)->Position()).y;
            crouch = std::min(head - body.RestPlace(Bones::Head).y, 0.0f);
        }
        nameTags[i]->SetLocalPosition(NameTagPlace * heights[i] + AxisY * crouch);
        nameTags[i]->SetLocalScale(NameTagScale * heights[i]);
        nameTags[i]->SetActive(!loser);
    }
    std::vector<Vec3> whole;
    if (loser) {
        const int winner = 1 - *loser;
        sinceFall += Time::Delta();
        if (sinceFall > FlightSeconds) hips[*loser] = hips[winner];
        whole = {feet[winner], feet[winner] + AxisY * heights[winner]};
    }
    const float shorter = std::min(heights.x, heights.y);
    if (table) table->SetLocalScale(TableScale * shorter);
    Frame(std::max(heights.x, heights.y), hips, whole);
}

// He falls back, away from the other man, if there is room behind him for his height; a man too tall for it is
// turned as he falls, toward the back of the ring, where there is more.
Vec3 Duel::Blow(float height, Vec3 feet, float side) const {
    constexpr float Roomy = 1.1f, Cramped = 0.85f;  // The room behind him, in his heights.
    const Vec3 blow = knockBack * Vec3(-side, 1, 1);
    const float behind = room - std::abs(feet.x);
    const float aside = InverseLerp(Roomy, Cramped, behind / height);
    const float along = glm::length(Flat(blow));
    return {Lerp(blow.x, 0.0f, aside), blow.y, Lerp(blow.z, -along, aside)};
}

bool Duel::Sees(Vec3 at, float away, std::span<const Vec3> points) const {
    const Vec2 from = ViewFrom * Screen::Size(), to = ViewTo * Screen::Size();
    for (const Shot& shot : shots) {
        const Vec3 eye = Eye(shot, at, away);
        const Quat look = LookRotation(at - eye);
        for (Vec3 point : points) {
            const Vec3 seen = Camera::WorldToScreen(point, eye, look, shot.camera->fieldOfView);
            if (seen.z <= 0 || seen.x < from.x || seen.y < from.y || seen.x > to.x || seen.y > to.y) return false;
        }
    }
    return true;
}

// After a knock-out the shots lean toward the loser's flight only as far as the winner stays whole in them.
void Duel::Frame(float height, const std::array<Vec3, 2>& hips, std::span<const Vec3> whole) {
    const float blend = std::exchange(isFramed, true) ? FollowRate * Time::UnscaledDelta() : 1;
    const float spread = std::max(glm::distance(hips[0], hips[1]) - height, 0.0f);
    Vec3 aim{0};
    float away = 0;
    for (float share = loser ? LoserShare : 0.5f; share >= 0; share -= 0.125f) {
        const Vec3 middle = loser ? Lerp(hips[1 - *loser], hips[*loser], share) : (hips[0] + hips[1]) / 2.0f;
        aim = {middle.x, std::max(middle.y + height * AimAboveHips, height * AimHeight), middle.z};
        away = std::min(ClosestShot + height * DistancePerHeight + spread * 0.7f, FarthestShot);
        while (away < FarthestShot && !Sees(aim, away, whole)) away = std::min(away + 0.25f, FarthestShot);
        if (!loser || Sees(aim, away, whole)) break;
    }
    focus = Lerp(focus, aim, blend);
    distance = Lerp(distance, away, blend);
    if (loser) lowered = Lerp(lowered, 1.0f, blend);
    for (Shot& shot : shots) {
        const Vec3 eye = Eye(shot, focus, distance);
        shot.camera->SetPosition(eye);
        shot.camera->Owner().LookAt(focus);
        if (loser && isRoofed) shot.ceiling = eye.y;
    }
}

Vec3 Duel::Eye(const Shot& shot, Vec3 at, float away) const {
    const Vec3 eye = at + Euler(-Pitch(shot), shot.yaw, 0) * AxisZ * away;
    return {eye.x, std::min(eye.y, shot.ceiling), eye.z};
}

// Once a man is down, the shots of the bout come down to the lowest pitch of any: as they draw back to follow his
// flight, a steep one would climb into whatever hangs over the ring.
float Duel::Pitch(const Shot& shot) const {
    float lowest = shot.pitch;
    for (const Shot& other : shots) lowest = std::min(lowest, other.pitch);
    return Lerp(shot.pitch, lowest, lowered);
}

}  // namespace Content
