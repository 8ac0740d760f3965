#pragma once

#include "content/art/people/Body.h"
#include "content/art/people/Sculpt.h"

/// The meshes of people. These functions are slow and pure: call them from a mesh's builder.
namespace People::Anatomy {

/// Levels of detail.
enum Detail { Close, Middle, Near, Extra, Crowd, DetailCount };

/// The whole skinned body with its head, hands and shoes, at every level.
std::vector<Engine::MeshData> BodyLevels(const Body& body);

/// In head radii round the middle of the skull.
Sculpt Head(const Build& build, bool withNoseAndEars);
/// A skin of `cells` by `cells` quads just above the front of the head, for a face texture.
Engine::MeshData FacePatch(const Build& build, int cells);
/// The part of the head's front view that a face texture covers.
inline const Engine::Rect FaceArea{{-0.8f, -1.05f}, {0.8f, 0.65f}};
Engine::Bitmap PaintFace(Face face, int pixels);

/// In head radii, coloured by a look's texture. Empty when bald.
Engine::MeshRef HairMesh(Hair hair);
/// The back and sides that show below any hat.
Engine::MeshRef HairUnderHatMesh();

}  // namespace People::Anatomy
