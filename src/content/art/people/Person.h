#pragma once

#include "engine/render/Texture.h"

#include <compare>
#include <span>

/// Who can be shown: builds, looks, faces and hair. All of it is plain data; Figure.h puts it into a scene.
namespace People {

/// The shape of a body. Equal builds share one skeleton and one mesh, so prefer the growth stages' own.
struct Build {
    float muscle = 0.3f;  ///< 0 is scrawny and 1 absurd.
    float height = 1.85f;
    float belly = 0;  ///< 0 to 1.
    bool woman = false;
    bool hasPaunchShape = false;  ///< The body renderer's blend shape adds a paunch.
    bool barefoot = false;        ///< Toes in place of trainers.

    auto operator<=>(const Build&) const = default;
};

enum class Top { Bare, Tank, Tee, LongSleeves, Singlet, Crop };
/// A mawashi is a thick belt with a strip between the legs, which leaves the seat bare.
enum class Bottom { Briefs, Shorts, Bermudas, Trousers, Mawashi };
/// Painted on the top or, on a bare chest, tattooed.
enum class Print { Plain, Hoops, Band, Star, Bolt, Spots, Jacket };

/// Skin, hair colour and outfit, painted into one texture that fits every build. Colours are 0xRRGGBB.
struct Look {
    enum Extra : unsigned {
        Wristbands = 1,
        Socks = 2,
        Belt = 4,
        KneePads = 8,
        ArmBands = 16,
        Boots = 32,
        ChestHair = 64
    };

    std::string name;
    std::uint32_t skin = 0xf6b183;
    std::uint32_t hair = 0x6b3f1d;
    Top top = Top::Bare;
    std::uint32_t topColor = 0xffffff;
    Bottom bottom = Bottom::Shorts;
    std::uint32_t bottomColor = 0x2b8df5;  ///< Also of the shoes.
    std::uint32_t trim = 0xffffff;
    Print print = Print::Plain;
    unsigned extras = 0;

    auto operator<=>(const Look&) const = default;
};

enum class Hair { Bald, Crop, Bowl, Quiff, Spikes, Mohawk, Curls, TopKnot, Mane, Ponytail, Bob, Buns, Long, Count };
/// The men's faces come first; Lashes and Wink are the women's.
enum class Face { Smile, Grin, Determined, Strain, Smug, Shout, Surprised, Laugh, Sad, Dazed, Lashes, Wink, Count };

inline constexpr int NoHat = -1;

struct Person {
    Build build;
    Look look;
    Hair hair = Hair::Quiff;
    Face face = Face::Smile;
    int hat = NoHat;  ///< An index into Hats(), worn when no other hat is.
};

inline constexpr int StageCount = 20;

/// The player at a growth stage, counted from 0 and clamped.
Person Stage(int stage);
/// A man of that stage's build in the look and hair of `Looks()[look]`, which wraps round.
Person Man(int stage, int look);
/// The same among `WomenLooks()`.
Person Woman(int look);
/// A sumo wrestler of that stage's height: big-bellied and bare but for a mawashi in the colour of the look, with his
/// hair tied up in a topknot.
Person Wrestler(int stage, int look);

std::span<const Look> Looks();
std::span<const Look> WomenLooks();

/// For the body renderer's "_BaseMap"; the hair takes its colour from it too.
Engine::TextureRef TextureOf(const Look& look);
/// For the face renderer's "_BaseMap".
Engine::TextureRef TextureOf(Face face);
/// The eight faces that a man goes through by himself.
std::vector<Engine::TextureRef> EverydayFaces();

/// Head and shoulders, for icons.
Engine::Sprite Portrait(const Person& person);
/// From head to foot, flexing.
Engine::Sprite FullPortrait(const Person& person);

}  // namespace People
