#include "content/art/clips/Clips.h"
#include "content/art/clips/Stances.h"

namespace Clips {

List Racing() {
    // At "SpeedRun" 1 a stride covers about 2.4 m a second; the race plays it at up to four times that.
    constexpr Gait Light{
        .stride = 0.74f, .lift = 0.62f, .contact = 0.26f, .bounce = 0.05f, .armSwing = 72, .elbow = 92};
    constexpr Gait Power{.stride = 0.62f, .lift = 0.48f, .contact = 0.3f, .bounce = 0.07f, .armSwing = 58, .elbow = 80};
    // Knife hands and a forward lean; the big ones plough on with their fists clenched and their chins down.
    Motion light = Loop("Sprint.Light", 1.1f, Pose().Hips(12).Lean(13).Head(-16).Open(Both)).Also(Striding(Light));
    Motion power =
        Loop("Sprint.Power", 1.2f, Pose().Hips(10).Lean(18).Head(-8).Shrug(Both, 8).Fist(Both)).Also(Striding(Power));
    return {light, power};
}

}  // namespace Clips
