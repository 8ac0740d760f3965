/*
 * Holds the wardrobe and turns a stage number or look index into a plain `Person` value, then into
 * textures and icons. A growth stage is dressed from one table by stage, while the other men and
 * the women come from two fixed casts, with the build supplied separately. Nothing is drawn until
 * a texture or portrait is asked for. Each result is then kept in a function-local static under
 * the values that shaped it, so equal people and equal looks share one texture for the life of the
 * program.
 */
#include "content/art/people/Person.h"

#include "content/art/clips/Clips.h"
#include "content/art/people/Anatomy.h"
#include "content/art/people/Figure.h"
#include "content/art/people/Outfit.h"

#include <algorithm>

using namespace Engine;

namespace People {
namespace {

// Skin
constexpr std::uint32_t Pale = 0xffd3b4, Fair = 0xfcc09a, Peach = 0xf6b183, Tan = 0xe59b62, Bronze = 0xc47c48,
                        Umber = 0x9c5f38, Ebony = 0x7a4a30;
// Hair
constexpr std::uint32_t Jet = 0x2f2a3d, Chestnut = 0x7a4520, Blond = 0xf7c94b, Ginger = 0xe0661f, Silver = 0xd9dde8;
// Cloth
constexpr std::uint32_t Red = 0xef3b47, Orange = 0xff7d1f, Yellow = 0xffc61f, Lime = 0x9be02c, Green = 0x2fb84a,
                        Teal = 0x16c2b4, Blue = 0x2b8df5, Navy = 0x2c3f94, Violet = 0x8b4bf0, Pink = 0xff5fa8,
                        Snow = 0xffffff, Coal = 0x35324f, Grey = 0xa9b2c6;

// Bits for `Look::extras`, joined with |: `Wrists | Boots` is 1 + 32 = 33.
constexpr unsigned Wrists = Look::Wristbands, Socks = Look::Socks, Belt = Look::Belt, Pads = Look::KneePads,
                   Bands = Look::ArmBands, Boots = Look::Boots, Hairy = Look::ChestHair;

/// What the player wears at a growth stage. Every stage changes clothes, so that a level-up shows from afar.
struct StageStyle {
    Hair hair;
    Top top;
    Bottom bottom;
    // Colours the bottom, and a singlet too, since that is one garment with the bottom.
    std::uint32_t color;
    std::uint32_t trim;
    Print print;
    unsigned extras;
};

// The row number is the stage, so moving a row changes when its outfit is worn. A missing row
// would still compile: the array fills up with zeros, which mean a bald head, a bare chest and
// black briefs.
constexpr std::array<StageStyle, StageCount> StageStyles{{
    {Hair::Bowl, Top::Bare, Bottom::Shorts, Blue, Snow, Print::Plain, Socks | Hairy},
    {Hair::Bowl, Top::Tank, Bottom::Shorts, Green, Green, Print::Plain, Socks},
    {Hair::Bowl, Top::Bare, Bottom::Bermudas, Orange, Snow, Print::Plain, Hairy},
    {Hair::Crop, Top::Bare, Bottom::Shorts, Violet, Snow, Print::Plain, Wrists},
    {Hair::Crop, Top::Tank, Bottom::Shorts, Red, Red, Print::Star, Socks},
    {Hair::Crop, Top::Bare, Bottom::Bermudas, Teal, Yellow, Print::Plain, Wrists},
    {Hair::Quiff, Top::Bare, Bottom::Shorts, Yellow, Coal, Print::Plain, Socks},
    {Hair::Quiff, Top::Bare, Bottom::Trousers, Navy, Snow, Print::Plain, Wrists},
    {Hair::Quiff, Top::Bare, Bottom::Shorts, Red, Snow, Print::Plain, Wrists | Pads},
    {Hair::Quiff, Top::Singlet, Bottom::Shorts, Green, Snow, Print::Plain, Socks},
    {Hair::Spikes, Top::Bare, Bottom::Bermudas, Pink, Snow, Print::Bolt, 0},
    {Hair::Spikes, Top::Bare, Bottom::Shorts, Blue, Yellow, Print::Plain, Wrists | Belt},
    {Hair::Spikes, Top::Bare, Bottom::Trousers, Coal, Lime, Print::Star, Wrists},
    {Hair::TopKnot, Top::Bare, Bottom::Shorts, Orange, Coal, Print::Plain, Wrists | Pads | Belt},
    {Hair::TopKnot, Top::Singlet, Bottom::Shorts, Violet, Yellow, Print::Bolt, Boots},
    {Hair::Mohawk, Top::Bare, Bottom::Bermudas, Lime, Coal, Print::Bolt, Wrists},
    {Hair::Mohawk, Top::Bare, Bottom::Briefs, Red, Yellow, Print::Plain, Boots | Bands | Pads},
    {Hair::Mane, Top::Bare, Bottom::Trousers, Teal, Snow, Print::Star, Wrists | Belt},
    {Hair::Mane, Top::Bare, Bottom::Briefs, Coal, Red, Print::Bolt, Wrists | Boots | Belt},
    {Hair::Quiff, Top::Bare, Bottom::Shorts, Yellow, Snow, Print::Star, Wrists | Boots | Belt},
}};

/// Looks, each with the hair and face that go with it.
class Cast {
public:
    struct Member {
        Look look;
        Hair hair;
        Face face;
    };

    // Copies the looks out in the order of the members, so `Looks()[i]` is the look that `Pick(i,
    // ...)` wears. They need a vector of their own because a span must run over adjacent looks,
    // and a member has hair and a face in between.
    Cast(std::initializer_list<Member> list) : members(list) {
        for (const Member& member : members) looks.push_back(member.look);
    }
    // The index wraps round: with 14 men, 15 picks the second. It should not be negative, as the
    // cast would turn it into a huge number before the remainder is taken. The cast must have at
    // least one member. The hat is left at `NoHat`.
    Person Pick(int index, const Build& build) const {
        const Member& member = members[std::size_t(index) % members.size()];
        return {build, member.look, member.hair, member.face};
    }

    std::vector<Member> members;
    std::vector<Look> looks;
};

// Built on the first call and kept, so references and spans into it stay valid. The enums are
// opened inside the function to keep the rows short. Hair and faces stay qualified, as `Crop` is
// both a top and a haircut.
const Cast& Men() {
    using enum Top;
    using enum Bottom;
    using enum Print;
    // clang-format off
    static const Cast cast{
        {{"Rookie", Fair, Ginger, Tee, Snow, Shorts, Green, Green, Band, Socks}, Hair::Bowl, Face::Smile},
        {{"Lifeguard", Tan, Blond, Tank, Yellow, Shorts, Red, Red, Plain, 0}, Hair::Quiff, Face::Grin},
        {{"Coach", Umber, Jet, LongSleeves, Blue, Trousers, Navy, Snow, Jacket, 0}, Hair::Crop, Face::Determined},
        {{"Punk", Pale, Pink, Tank, Coal, Trousers, Violet, Lime, Bolt, Wrists}, Hair::Mohawk, Face::Shout},
        {{"Sailor", Peach, Silver, Tee, Snow, Bermudas, Navy, Navy, Hoops, 0}, Hair::Crop, Face::Smug},
        {{"Disco", Ebony, Jet, Tank, Orange, Trousers, Snow, Yellow, Star, Wrists}, Hair::Curls, Face::Laugh},
        {{"Wrestler", Bronze, Jet, Singlet, Red, Shorts, Red, Snow, Star, Boots | Pads}, Hair::Bald, Face::Determined},
        {{"Surfer", Tan, Blond, Bare, Snow, Bermudas, Teal, Yellow, Star, 0}, Hair::Mane, Face::Smile},
        {{"Strongman", Fair, Ginger, Tank, Yellow, Briefs, Coal, Coal, Spots, Wrists | Boots}, Hair::Quiff, Face::Grin},
        {{"Monk", Peach, Jet, Bare, Snow, Trousers, Orange, Red, Plain, Wrists | Bands}, Hair::TopKnot, Face::Smug},
        {{"Sprinter", Ebony, Jet, Tank, Lime, Shorts, Coal, Snow, Band, Socks}, Hair::Crop, Face::Grin},
        {{"Tourist", Pale, Chestnut, Tee, Pink, Bermudas, Grey, Snow, Spots, Socks}, Hair::Curls, Face::Surprised},
        {{"Spark", Bronze, Teal, Tee, Violet, Shorts, Yellow, Yellow, Bolt, Pads}, Hair::Spikes, Face::Smile},
        {{"Champion", Umber, Silver, Bare, Snow, Shorts, Violet, Yellow, Bolt, Belt | Boots | Wrists}, Hair::Spikes, Face::Smug},
    };
    // clang-format on
    return cast;
}

const Cast& Women() {
    using enum Top;
    using enum Bottom;
    using enum Print;
    // clang-format off
    static const Cast cast{
        {{"Jogger", Fair, Blond, Crop, Pink, Trousers, Violet, Snow, Plain, Wrists}, Hair::Ponytail, Face::Lashes},
        {{"Dancer", Umber, Jet, Crop, Yellow, Bermudas, Teal, Snow, Plain, 0}, Hair::Buns, Face::Wink},
        {{"Trainer", Peach, Ginger, Tank, Teal, Shorts, Coal, Snow, Star, Socks}, Hair::Long, Face::Lashes},
        {{"Artist", Pale, Jet, Tee, Snow, Trousers, Blue, Red, Hoops, 0}, Hair::Bob, Face::Lashes},
        {{"Skater", Bronze, Violet, LongSleeves, Orange, Shorts, Navy, Snow, Jacket, Pads}, Hair::Ponytail, Face::Wink},
        {{"Climber", Tan, Chestnut, Tank, Red, Trousers, Coal, Snow, Plain, Wrists}, Hair::Long, Face::Lashes},
    };
    // clang-format on
    return cast;
}

Build StageBuild(int stage) {
    float grown = InverseLerp(0, StageCount - 1, float(stage));
    // The first level-ups count most, so they are the largest steps.
    return {.muscle = grown * (1.25f - 0.25f * grown), .height = Lerp(1.7f, 2.75f, grown)};
}

// Renders a person in the pose of a clip, once for each key. The framing is not part of the key,
// so the first one used for a person and clip stays. That holds as long as each clip name belongs
// to one kind of portrait, whose framing follows from the build alone.
Sprite Picture(const Person& person, const char* clip, const Framing& framing) {
    using Key = std::tuple<Build, Look, Hair, Face, int, std::string>;
    // The clip is stored as a string so that names are compared by their letters and not by their
    // addresses.
    static std::map<Key, TextureRef> pictures;
    auto& picture = pictures[{person.build, person.look, person.hair, person.face, person.hat, clip}];
    if (!picture) picture = Texture::OfModel(Posed(person, Clips::Named(clip)), framing);
    return {picture, {256, 256}};
}

}  // namespace

Person Stage(int stage) {
    // Has to come before the table lookup, which does not check its index.
    stage = std::clamp(stage, 0, StageCount - 1);
    const StageStyle& style = StageStyles[stage];
    std::uint32_t skin = stage < 3 ? Fair : stage < 13 ? Peach : Tan;
    // Tanks stay white and show the stage's colour in their trim; for a bare chest the value is
    // just a filler.
    std::uint32_t topColor = style.top == Top::Singlet ? style.color : Snow;
    return {StageBuild(stage),
            {"Stage " + std::to_string(stage + 1), skin, Chestnut, style.top, topColor, style.bottom, style.color,
             style.trim, style.print, style.extras},
            style.hair,
            stage < 4        ? Face::Smile
            : stage % 3 == 0 ? Face::Smug
                             : Face::Grin};
}

Person Man(int stage, int look) { return Men().Pick(look, StageBuild(stage)); }

// Changes a copy of the man, so the cast keeps its own outfit. The belly and bare feet make this a
// different build from the plain stage's, so it does not share that one's body.
Person Wrestler(int stage, int look) {
    Person wrestler = Man(stage, look);
    wrestler.build.belly = 1;
    wrestler.build.barefoot = true;
    wrestler.hair = Hair::TopKnot;
    wrestler.face = Face::Determined;
    Look& kit = wrestler.look;
    kit.name += " wrestler";
    kit.hair = Jet;
    kit.top = Top::Bare;
    // On a bare chest a print would show as a tattoo, so it is cleared along with the extras.
    kit.print = Print::Plain;
    kit.bottom = Bottom::Mawashi;
    kit.trim = kit.bottomColor;
    kit.extras = 0;
    return wrestler;
}

Person Woman(int look) { return Women().Pick(look, {.muscle = 0.08f, .height = 1.76f, .woman = true}); }

std::span<const Look> Looks() { return Men().looks; }
std::span<const Look> WomenLooks() { return Women().looks; }

// The key is the whole look, name included, so two looks that differ in name alone are painted
// twice. The recipe captures the look by value and does not depend on the caller's object.
TextureRef TextureOf(const Look& look) {
    static std::map<Look, TextureRef> textures;
    auto& texture = textures[look];
    if (!texture) texture = Texture::Make([look] { return Outfit::Paint(look); });
    return texture;
}

TextureRef TextureOf(Face face) {
    static std::array<TextureRef, int(Face::Count)> textures;
    auto& texture = textures[int(face)];
    if (!texture) texture = Texture::Make([face] { return Anatomy::PaintFace(face, 256); });
    return texture;
}

// Counts from `Smile` to `Laugh` by enum value, so a face inserted between them joins the set, and
// `Sad`, `Dazed` and the women's faces must stay after `Laugh`.
std::vector<TextureRef> EverydayFaces() {
    std::vector<TextureRef> faces;
    for (int face = 0; face <= int(Face::Laugh); ++face) faces.push_back(TextureOf(Face(face)));
    return faces;
}

Sprite Portrait(const Person& person) {
    // Sizes come from the finished body, since the head is not a fixed share of the height. Aiming
    // 0.45 of a head radius below the skull's centre brings the shoulders in.
    auto body = Body::Of(person.build);
    float radius = body->headRadius;
    return Picture(person, "Stand",
                   {.target = body->skull - AxisY * radius * 0.45f,
                    .height = radius * body->ByMuscle(4.3f, 5.2f),
                    .yaw = 14,
                    .pitch = 2});
}

Sprite FullPortrait(const Person& person) {
    float height = person.build.height;
    // The frame is 1.22 body heights tall and centred at 0.53, so it leaves about 0.08 of a height
    // below the feet and 0.14 above the head for raised arms and hair.
    return Picture(person, "Flex", {.target = {0, height * 0.53f, 0}, .height = height * 1.22f, .yaw = 8, .pitch = 4});
}

}  // namespace People
