#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/render/Texture.h"
#include "openmap/balloon/PosRacing.h"

namespace Engine {
class VirtualCamera;
}
class Balloon;

/// The steps of putting on a balloon match, for whichever controller runs it.
namespace Staging {

inline constexpr float PauseBeforeWalk = 1.5f;

/// A few loose balloons, each above a point drawn from `ground` and of a size within `sizes`.
std::vector<Engine::ObjectRef> ScatterBalloons(const Engine::Template& model, Engine::ObjectRef parent,
                                               const std::vector<Engine::TextureRef>& skins, Engine::Vec2 sizes,
                                               const std::function<Engine::Vec3()>& ground);

/// Keeps a camera as far along its path as a walker is on his way.
class Dolly {
public:
    /// Also switches the camera on.
    void Begin(Engine::Ref<Engine::VirtualCamera> shot, const Engine::Curve& path, Engine::ObjectRef who,
               Engine::ObjectRef destination);
    void Follow() const;
    bool HasArrived() const { return Remaining() < 0.00001f; }

    float disMove = 0;  ///< The length of the walk.

private:
    float Remaining() const;

    Engine::Ref<Engine::VirtualCamera> camera;
    Engine::ObjectRef walker, goal;
};

/// Gives every racer the balloon that he pumped and puts him on the start line, the player on the first slot.
void LineUp(Balloon& player, const std::vector<Engine::Ref<Balloon>>& opponents, const std::vector<std::string>& names,
            const std::vector<PosRacing>& slots);

}  // namespace Staging
