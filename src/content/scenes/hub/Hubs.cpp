/*
 * Turns the places that BuildTown and BuildIsland return into playable hubs by adding the player,
 * extras, hosts, triggers, markers and cameras. Each hub begins its Level, builds its scenery,
 * adds the gym and passers-by that both have, and then its own hosts. The results reach the rest
 * of the game through fields of the level's BrawnexManager and camera controller and of the
 * GameManager. AddHubs has to run first, since the guides moved here come from its lists. Small
 * components then fit cameras and name tag to the player's height in LateUpdate.
 */
#include "content/scenes/hub/Hubs.h"

#include "characters/gym/ShowAdsBuffLobby.h"
#include "characters/hub/AiPose.h"
#include "characters/model/PrefabsController.h"
#include "content/art/clips/Clips.h"
#include "content/art/clips/Controllers.h"
#include "content/art/people/Figure.h"
#include "content/art/props/Props.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/Level.h"
#include "content/scenes/hub/HubScenery.h"
#include "content/scenes/side/SideScenes.h"
#include "core/effects/MMapGuide.h"
#include "core/flow/GameManager.h"
#include "core/utility/LookAtCamera.h"
#include "engine/navigation/NavAgent.h"
#include "meta/lobby/CheckUnlock.h"
#include "modes/match/NpcGame.h"
#include "openmap/walkers/PointArea.h"

#include <cmath>

using namespace Engine;
using People::Man, People::Person, People::Woman;

namespace Content {
namespace {

constexpr float HubFieldOfView = 45;
// Machine::eye is laid out for this angle; a change here alone would crop the giant or leave him
// small.
constexpr float GymFieldOfView = 40;
constexpr float StrollSpeed = 1.4f;

// Taken from the level's build, not from the model, so it changes in a step when the level does.
float HeightOf(const CharacterState& player) { return People::Stage(player._level).build.height; }

/// A camera's distance from the player, as a share of that from a giant. It shrinks by less than he does, so that he
/// is seen to grow.
float Nearness(const CharacterState& player, float strength) {
    // At the last stage the result is 1. For a player half as tall as that, a strength of 0.45
    // gives about 0.73 and one of 0.9 about 0.54: the higher the strength, the closer the camera
    // keeps to his size.
    return std::pow(HeightOf(player) / People::Stage(People::StageCount - 1).build.height, strength);
}

// Needs a shot whose follow target carries a CharacterState; AddPlayer sets the target before it
// adds this.
class FramesWalker final : public Component {
    void LateUpdate() override {
        auto shot = Get<VirtualCamera>();
        // Worked out afresh from the constant offset each frame, so that the factor never builds
        // up on itself.
        shot->followOffset = HubCameraOffset * Nearness(*shot->follow->Get<CharacterState>(), 0.45f);
    }
};

// Moves a machine's camera along the line from the trainee's feet to the giant's viewpoint. All
// three fields must be set before it is enabled, because OnEnable already reads them.
class FramesLifter final : public Component {
public:
    Ref<CharacterState> player;
    Vec3 feet{0};
    Vec3 giantEye{0};

private:
    static constexpr float Headroom = 1.08f;  ///< For the heaviest weights.

    // Jumps straight to the right distance when the camera comes on, so that no drift from an old
    // position is seen. After that LateUpdate closes a share of the gap equal to the frame time,
    // which takes growth during training gently, over a second or so.
    void OnEnable() override { SetPosition(Eye()); }
    void LateUpdate() override { SetPosition(Lerp(Position(), Eye(), Time::Delta())); }
    // The feet stay fixed and only the offset is scaled. At the last stage it is 1.08 times the
    // full offset; at half that height, about 0.58 times.
    Vec3 Eye() const { return feet + (giantEye - feet) * Nearness(*player, 0.9f) * Headroom; }
};

/// Keeps the player's name just over his head, and out of the way while he trains.
class RidesOnHead final : public Component {
    /// From the crown to the middle of the name, which is about a third of a metre tall.
    static constexpr float NameOverHead = 0.24f;

public:
    // Set by AddPlayer. It is an object apart from this component's owner, so LateUpdate goes on
    // running while the tag is switched off and can switch it on again.
    ObjectRef tag;

private:
    void LateUpdate() override {
        const CharacterState& player = *Get<CharacterState>();
        tag->SetLocalPosition(AxisY * (HeightOf(player) + NameOverHead));
        tag->SetActive(!player.isOpenZone);
    }
};

// The cylinder is raised by half its height, 1.5, so that it stands on the floor instead of being
// half sunk in it. Returns the zone it was given, for chaining.
ObjectRef AddZone(ObjectRef zone, const char* tag, float radius) {
    constexpr float Height = 3;
    zone->tag = tag;
    Collider::AddCylinder(zone, radius, Height, AxisY * Height / 2.0f)->isTrigger = true;
    return zone;
}

// An object with nothing but a position and a yaw, for game code to move people to.
ObjectRef AddMarker(Level& level, std::string name, const Stand& stand) {
    ObjectRef marker = level.root->AddChild(std::move(name), stand.position);
    marker->SetYaw(stand.yaw);
    return marker;
}

Ref<LookAtCamera> AddNameTag(ObjectRef human, float height, bool isPlayer) {
    auto label = Theme::NameTag(human, "txtPlayer", "", AxisY * (height + 0.4f), isPlayer ? Theme::Gold : White);
    // A name with markup characters in it is shown as it is written.
    label->richText = false;
    label->fontSize = isPlayer ? 34 : Theme::MinTextSize;
    // The component goes on the label's parent, so that the whole tag turns and not just the text.
    auto tag = label->Owner().Parent()->Add<LookAtCamera>();
    tag->txtPlayer = label;
    tag->isPlayer = isPlayer;
    return tag;
}

void AddPlayer(Level& level, const Stand& spawn) {
    auto player = level.AddPlayer(spawn.position, spawn.yaw);
    // The height of 0 does not last: RidesOnHead sets the tag's position each frame.
    player->Owner().Add<RidesOnHead>()->tag = AddNameTag(player, 0, true);
    auto shot = level.AddShot("camIn", spawn.position + HubCameraOffset, spawn.position + AxisY * HubCameraAim,
                              HubFieldOfView, true);
    shot->follow = player;
    shot->followOffset = HubCameraOffset;
    shot->Owner().Add<FramesWalker>();
    shot->damping = 0.2f;
    level.cameras->camIn = shot;
}

void AddMachines(Level& level, const HubPlaces& places) {
    BrawnexManager& scene = *level.brawnex;
    CinemachineCameraController& cameras = *level.cameras;
    // The last three members are references into the scene and the camera controller, so assigning
    // to them in the loop fills in those fields, even though the row itself is const. The barbell
    // uses the fields named Boxing.
    const struct {
        const Machine& place;
        const char* tag;
        std::string suffix;
        ObjectRef &spot, &exit;
        CinemachineCameraController::Shot& shot;
    } machines[] = {
        {places.dumbbell, "GymDumbbell", "Hand", scene.posGymHand, scene.posOutGymHand, cameras.camGymHand},
        {places.barbell, "GymBarbell", "Boxing", scene.posGymBoxing, scene.posOutGymBoxing, cameras.camGymBoxing},
        {places.treadmill, "GymTreadmill", "Leg", scene.posGymLeg, scene.posOutGymLeg, cameras.camGymRun},
    };
    GameManager& game = *GameManager::Instance();
    // The guides are taken in step with the rows: the first goes to the dumbbells, the second to
    // the barbell, the third to the treadmill.
    for (auto guide = game.mMapGuides.begin(); const auto& [place, tag, suffix, spot, exit, shot] : machines) {
        AddZone(level.root->AddChild(tag, place.zone.center), tag, place.zone.radius);
        spot = AddMarker(level, "posGym" + suffix, place.spot);
        exit = AddMarker(level, "posOutGym" + suffix, place.exit);
        shot = level.AddShot("camGym" + suffix, place.eye, place.focus, GymFieldOfView);
        auto framing = shot->Owner().Add<FramesLifter>();
        framing->player = scene.characterState;
        // The spot and not the zone's centre, so that the treadmill's deck height is included.
        framing->feet = place.spot.position;
        framing->giantEye = place.eye;
        (*guide++)->SetPosition(place.zone.center);
    }
    // The single guide points to the dumbbells to begin with.
    game.mMapGuide->SetPosition(places.dumbbell.zone.center);
}

void AddLifters(Level& level, const HubPlaces& places, int firstLook) {
    for (int i = 0; const Stand& mat : places.lifters) {
        const bool hasBarbell = i % 2 == 0;
        // With three mats this gives a man of stage 13, a woman, and a man of stage 7, in looks
        // firstLook, firstLook and firstLook + 2.
        const Person person = hasBarbell ? Man(13 - 3 * i, firstLook + i) : Woman(firstLook);
        auto lifter = level.AddExtra("Lifter", person, mat.position, mat.yaw);
        auto figure = lifter->posCreateModel->Get<People::Figure>();
        lifter->isLiftingBarbell = hasBarbell;
        lifter->isLiftingDumbbell = !hasBarbell;
        lifter->animator->SetInt("TypeLifting", i);
        // A barbell hangs from the figure's one bar, at size 2 for the first man and 1 for the
        // second; dumbbells go into each hand.
        if (hasBarbell)
            Props::Barbell(2 - i / 2).Instantiate(figure->bar);
        else
            for (ObjectRef hand : figure->hands) Props::Dumbbell(1).Instantiate(hand);
        level.brawnex->aiGyms.push_back(lifter);
        ++i;
    }
}

/// Walkers keep to their own side of the gym, and so never pass before a machine's camera.
void AddWalkers(Level& level, const HubPlaces& places, int firstLook) {
    constexpr int WalkersPerSide = 2;
    auto points = level.brawnex->pointController = level.root->AddChild<PointController>("Points");
    for (int side = 0; side < 2; ++side) {
        // Route 0 fills pointParks and route 1 pointGyms, so the order in which a hub lists its
        // routes decides which walkers use them.
        auto& areas = side == 0 ? points->pointParks : points->pointGyms;
        for (Vec3 corner : places.routes.at(side)) {
            // Drops the corners close to the gym. Of the island's first route, (4, -1) goes, while
            // (18, -0.6) stays for its x and (4, 7) for its z. At least WalkersPerSide corners
            // must remain on each side, as each walker starts at one of them.
            if (corner.z < 2 && std::abs(corner.x) < 12) continue;
            areas.push_back(points->Owner().AddChild<PointArea>("Area", corner));
            areas.back()->IsBox = false;
            areas.back()->radius = 1;
        }
        for (int i = 0; i < WalkersPerSide; ++i) {
            // Four looks in a row, two for each side, so no two walkers share one.
            const int look = firstLook + side * WalkersPerSide + i;
            // Puts the woman first on side 0 and second on side 1; the men are of stages 2 and 5.
            const Person person = i == side ? Woman(look) : Man(2 + 3 * side, look);
            auto walker = level.AddExtra("Walker", person, areas.at(i)->Position(), 0);
            (side == 0 ? walker->isWalkPark : walker->isWalkGym) = true;
            walker->Owner().Add<NavAgent>()->speed = StrollSpeed;
            auto tag = AddNameTag(walker, person.build.height, false);
            auto speech = Theme::Speech(walker, "objChat", "", AxisY * (person.build.height + 1.6f));
            tag->txtChat = speech;
            tag->objChat = Theme::Hidden(speech.root);
            // Read before the walker joins the list: from an empty list the four get 4, 7, 10 and
            // 13, so that they do not all speak at once.
            tag->timeChat = 4 + 3 * float(level.brawnex->aiWalks.size());
            level.brawnex->aiWalks.push_back(walker);
        }
    }
}

Level BeginHub(ObjectRef root, TypeMode mode) {
    Level level(root, mode);
    level.brawnex->Owner().Add<ShowAdsBuffLobby>();
    return level;
}

// Lifters use looks up to firstLook + 2, so walkers start at firstLook + 3. In the town that makes
// 1 to 3 and 4 to 7, on the island 6 to 8 and 9 to 12.
void AddGymAndPassersBy(Level& level, const HubPlaces& places, int firstLook) {
    AddPlayer(level, places.spawn);
    AddMachines(level, places);
    AddLifters(level, places, firstLook);
    AddWalkers(level, places, firstLook + 3);
}

struct Host {
    // A reference, so the places must outlive the call to AddHosts.
    const Plot& plot;
    const char* tag;
    std::optional<TypeNpc> kind;  ///< None where walking in loads the matchmaking.
    Person person;
    const char* clip;
    // Which label of CheckUnlock gets this host's status text; without one, no board is put up.
    Ref<Label> CheckUnlock::*label = nullptr;
    Ref<MMapGuide> guide;
};

void AddHosts(Level& level, std::initializer_list<Host> hosts) {
    for (const Host& host : hosts) {
        ObjectRef zone = AddZone(level.root->AddChild(host.tag, host.plot.center), host.tag, host.plot.radius);
        if (host.kind) zone->Add<NpcGame>()->typeNpc = *host.kind;
        auto figure = People::Add(zone, "Host", host.person);
        figure->Play(Clips::Named(host.clip));
        figure->MakeExtra();
        // An empty kind equals neither value, so hosts without one get no gloves.
        if (host.kind == TypeNpc::Boxing || host.kind == TypeNpc::Punching_Champion) figure->AddGloves();
        // Solid, unlike the zone round it: the player can enter the ring but not walk through the
        // host.
        Collider::AddCylinder(figure, 0.4f, 2, AxisY);
        if (host.guide) host.guide->SetPosition(host.plot.center);
        // Anything that a host without a board also needs, such as his guide, has to be done above
        // this line.
        if (!host.label) continue;
        // Over his head, where the player who walks up to him cannot stand in front of it.
        ObjectRef board = Theme::WorldCanvas(zone, "Status", AxisY * (host.person.build.height + 0.45f), {320, 56});
        board->Get<Canvas>()->keepsClear = true;
        *GameManager::Instance()->CheckUnlock.*host.label =
            Theme::Text(Theme::Plate(board, "Plate", At::Fill()), "txtStatus", "", 34, At::Fill(10, 2, 14, 2));
    }
}

void AddDate(Level& level, const Plot& plot) {
    auto date = level.AddHuman("NpcGirl", plot.center, 0);
    // The two girls take turns as he grows.
    date->ItemGirl.idGirl = SavedStage() % 2;
    // Uses the id just stored, so the girl on show and the one in ItemGirl are the same.
    auto figure = EmbodyDate(date->posCreateModel, date->ItemGirl.idGirl);
    figure->MakeExtra();
    figure->Play(Clips::Named("Wave"));
    date->animator = figure->animator;
    // The trigger sits on her own object and the solid cylinder on the model's, which keeps the
    // two colliders apart.
    AddZone(date, "NpcGirl", plot.radius)->Add<NpcGame>()->typeNpc = TypeNpc::Girl;
    Collider::AddCylinder(date->posCreateModel, 0.3f, 2, AxisY);
}

// The role names the AiState flag to set, so that one function serves boxers and slappers alike.
Ref<AiState> AddSparrer(Level& level, bool AiState::*role, const Stand& stand, int look) {
    constexpr int Stage = 7;
    auto fighter = level.AddHuman("Sparrer", stand.position, stand.yaw);
    Level::Dress(*fighter, Man(Stage, look));
    fighter->prefabsController->Get<People::Figure>()->MakeExtra();
    *fighter.*role = true;
    return fighter;
}

// Shared by the sumo host and the pair in the ring; both must use the same values for the pair to
// reuse his look.
constexpr int HostStage = 10, HostLook = 10;

/// Two wrestlers who push each other out of the ring by turns.
void AddWrestlers(Level& level, const std::array<Stand, 2>& stands) {
    ObjectRef ring = level.root->AddChild("SumoPair");
    auto pair = ring->Add<AiPose>();
    pair->IsSumo = true;
    // The host's own look, which costs no texture of its own; only their faces tell them apart.
    const std::array faces{People::Face::Strain, People::Face::Determined};
    // The stands are used as given, since the parent ring has no offset of its own. The first
    // figure becomes ai1 and the second ai2 of the one AiPose that drives them.
    for (int i = 0; i < 2; ++i) {
        Person wrestler = People::Wrestler(HostStage, HostLook);
        wrestler.face = faces[i];
        auto figure = People::Add(ring, "Wrestler", wrestler, stands[i].position, stands[i].yaw);
        figure->MakeExtra();
        figure->animator->SetController(Clips::SumoPairController());
        (i == 0 ? pair->ai1 : pair->ai2) = &figure->Owner();
    }
}

}  // namespace

void BuildMainHub(ObjectRef root) {
    Level level = BeginHub(root, TypeMode::Lobby);
    const TownPlaces town = BuildTown(root);
    AddGymAndPassersBy(level, town, 1);

    using C = CheckUnlock;
    // The indices follow the order in which AddGuides fills the list; the slap host takes mBattle
    // instead, and the quest host has no guide.
    const auto& guides = GameManager::Instance()->mMapUnlocks;
    AddHosts(level,
             {{town.slap, "NpcSlap", TypeNpc::Slap, Man(9, 2), "Wave", &C::txtSlap, GameManager::Instance()->mBattle},
              {town.boxing, "NpcBoxing", TypeNpc::Boxing, Man(12, 8), "Spar.Guard", &C::txtBoxing, guides[0]},
              {town.race, "Runing", {}, Woman(2), "HandsOnHips", &C::txtRunning, guides[1]},
              {town.balloon, "Balloon", {}, Man(3, 9), "Wave", &C::txtBalloonRace, guides[2]},
              {town.sumo, "NpcSumo", TypeNpc::Sumo, People::Wrestler(HostStage, HostLook), "HandsOnHips", &C::txtSumo,
               guides[3]},
              {town.quests, "NpcQuest", TypeNpc::Quest, Man(5, 11), "Wave"}});
    AddDate(level, town.date);

    BrawnexManager& scene = *level.brawnex;
    scene.aiBoxing = AddSparrer(level, &AiState::isIdleBoxing, town.boxers[0], 3);
    scene.aiBoxing1 = AddSparrer(level, &AiState::isIdleBoxing, town.boxers[1], 6);
    scene.aiSlap = AddSparrer(level, &AiState::isIdleSlap, town.slappers[0], 5);
    scene.aiSlap1 = AddSparrer(level, &AiState::isIdleSlap, town.slappers[1], 7);
    AddWrestlers(level, town.wrestlers);
}

// Same order as the town: the island must be built before the gym and the hosts, which stand on
// the places it returns.
void BuildIslandHub(ObjectRef root) {
    Level level = BeginHub(root, TypeMode::Island);
    const IslandPlaces island = BuildIsland(root);
    AddGymAndPassersBy(level, island, 6);

    const auto& guides = GameManager::Instance()->mMapUnlocks;
    AddHosts(level, {{island.punchingChampion, "NpcBoxingGame", TypeNpc::Punching_Champion, Man(15, 4), "Spar.Guard",
                      &CheckUnlock::txtPunchingChampion, guides[4]},
                     {island.kickChampion, "NpcPunchingRagdoll", TypeNpc::Kick_Champion, Man(13, 1), "Flex",
                      &CheckUnlock::txtKickChampion, guides[5]}});
}

}  // namespace Content
