#pragma once

#include "content/art/shapes/Shapes.h"
#include "engine/render/Material.h"

namespace Props {

/// What a prop is besides its shape.
struct Traits {
    Engine::Vec3 solid{0};  ///< The size of a collider that stands on its origin; with no depth, it is round.
    float gloss = 0;        ///< Scenery leaves this and the outline alone, so that it all merges into one draw.
    float outline = 0;
    bool castsShadow = true;
    bool receivesShadows = true;
};

/// A thing made of one mesh, which faces +z and, unless it is held, stands on its origin.
/// Define each as a constant: it then enters the catalogue, and so the gallery, by itself.
class Prop {
public:
    /// The name is "Group/Thing"; the gallery keeps each group together.
    Prop(std::string_view name, Traits traits, std::function<void(Art::Shapes&)> build);
    Prop(const Prop&) = delete;

    static const std::vector<const Prop*>& Catalogue();

    Engine::ObjectRef Place(Engine::ObjectRef parent, Engine::Vec3 position, float yaw = 0, float scale = 1) const;
    /// With no collider, for scenery that is only flown over or looked at from afar.
    Engine::ObjectRef PlaceLook(Engine::ObjectRef parent, Engine::Vec3 position, float yaw = 0, float scale = 1) const;
    /// Its triangles, to build into a larger mesh with Shapes::Add.
    const Engine::MeshData& Shape() const { return mesh->Get().levels.front(); }

    const std::string group;
    const Engine::MeshRef mesh;
    const Engine::Template model;

private:
    const Engine::Template look;
};

/// A mesh that only one scene uses, drawn like a prop. Keep the mesh in a function-local static.
Engine::ObjectRef Show(Engine::ObjectRef parent, std::string name, Engine::MeshRef mesh, const Traits& traits = {});

/// The paints that props share, so that they look like one set.
namespace Paint {

using Engine::Color;
using Engine::Rgb;

inline constexpr Color Red = Rgb(0xf0484f);
inline constexpr Color Orange = Rgb(0xff8a2b);
inline constexpr Color Yellow = Rgb(0xffd23a);
inline constexpr Color Green = Rgb(0x4cc94a);
inline constexpr Color Teal = Rgb(0x22c4b8);
inline constexpr Color Blue = Rgb(0x3590f5);
inline constexpr Color Violet = Rgb(0x9560f0);
inline constexpr Color Pink = Rgb(0xff7db8);
inline constexpr Color Snow = Rgb(0xfbfaf5);
inline constexpr Color Cream = Rgb(0xffefcf);
inline constexpr Color Navy = Rgb(0x353a6e);
inline constexpr Color Rubber = Rgb(0x34344a);
inline constexpr Color Iron = Rgb(0x5b6180);
inline constexpr Color Steel = Rgb(0xc9d3e6);
inline constexpr Color Gold = Rgb(0xffc226);
inline constexpr Color Wood = Rgb(0xd4924e);
inline constexpr Color Bark = Rgb(0x96603a);
inline constexpr Color Stone = Rgb(0xd9d2cc);
inline constexpr Color Leaf = Rgb(0x35a347);
inline constexpr Color Shoot = Rgb(0x9be04e);
inline constexpr Color Water = Rgb(0x55d4f5);

}  // namespace Paint

/// For Piece::Pattern: `count` wedges round y, in two colours by turns.
std::function<Engine::Color(Engine::Vec3)> Wedges(Engine::Color first, Engine::Color second, int count);

}  // namespace Props
