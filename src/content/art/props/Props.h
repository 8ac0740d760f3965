#pragma once

#include "content/art/props/Prop.h"

/// The props that many places share. Sizes are in metres.
namespace Props {

// Gear, by rising absurdity and made for a man of 1.8 m. A weight lies along x with its origin in the middle of the
// grip; a shoe fits either foot, and has its origin on the ground below the ankle.

inline constexpr int GearTiers = 8;
const Engine::Template& Dumbbell(int tier);
const Engine::Template& Barbell(int tier);
const Engine::Template& Shoe(int tier);

// Gym. Whoever trains at a machine stands on its origin, facing +z.

inline constexpr float TreadmillHeight = 0.2f;
extern const Prop DumbbellStation, BarbellStation, Treadmill;
extern const Prop Mat, WeightBench, PlateStack, Kettlebell, GymBall, PunchingBag, WaterCooler;

// Sport

/// Held by its handle, like a dumbbell.
extern const Prop FryingPan;
inline constexpr float RingFloorHeight = 0.5f;
extern const Prop SmallRing, SlapTable, SumoCircle, StartGate, Hurdle, TrafficCone, Trophy, HotAirBalloon, BalloonBunch;

// Nature

extern const Prop Tree, BlossomTree, Poplar, Palm, Bush, FlowerBush, Fern, Flowers, Rock, Hill, Cloud;

// Street. Fences and hedges are FenceLength long, along x.

inline constexpr float FenceLength = 3;
extern const Prop Fence, RopeFence, Hedge, Lamp, Bench, Bin, Hydrant, Planter, Fountain, CafeTable, NoticeBoard,
    HeartArch;

// Beach

extern const Prop Parasol, DeckChair, Surfboard, Torch, Totem, Hut, Boat, Lighthouse, Starfish, Crab, Towel, Sandcastle;

/// A house or, with an awning, a shop. Its front wall stands on its origin.
struct Building {
    enum class Roof { Gable, Ridge, Flat };

    Engine::Color wall = Paint::Cream;
    Engine::Color trim = Paint::Red;  ///< Of the roof, door and awning.
    Roof roof = Roof::Gable;
    int storeys = 2;
    float width = 7;
    const char* shopName = nullptr;

    void Build(Art::Shapes& s) const;
    Engine::ObjectRef Place(Engine::ObjectRef parent, Engine::Vec3 position, float yaw = 0) const;
};

/// A board on two posts, high enough for a giant to stand before it. It shows whole or not at all, and so stands
/// beside static scenery that it is given, rather than in it.
Engine::ObjectRef Signpost(Engine::ObjectRef parent, const char* emoji, const std::string& title, Engine::Color color,
                           Engine::Vec3 position);
/// The top of a ring or a mat; floor coverings lie lower.
inline constexpr float MarkingHeight = 0.025f;
/// Marks the floor where walking in starts something. It is still, so it may be batched.
Engine::ObjectRef ZoneRing(Engine::ObjectRef parent, Engine::Color color, Engine::Vec3 position, float radius);
/// Adds a sagging string of pennants to a mesh.
void Bunting(Art::Shapes& s, Engine::Vec3 from, Engine::Vec3 to);

}  // namespace Props
