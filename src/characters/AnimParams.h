#pragma once

/// The names by which the rules steer a human's animator, material and joystick.
struct AnimParams {
    static constexpr auto TEXTURE = "_BaseMap";
    static constexpr auto MOVE = "Movement";

    // Bools.
    static constexpr auto RUN_STATE = "Run";
    static constexpr auto WALK_STATE = "Walk";
    static constexpr auto TREADMILL = "Treadmill";  ///< Makes "Run" the exercise, whose strides are repetitions.
    static constexpr auto SPRINT = "Sprint";        ///< Makes "Run" the race's sprint.
    static constexpr auto SIT = "Sit";

    // Set as a trigger in one place and as a bool in another.
    static constexpr auto WIN_STATE = "Win";
    static constexpr auto LOSE_STATE = "Lose";
    static constexpr auto PUSH_STATE = "Push";

    // Floats.
    static constexpr auto SPEED_GYM = "SpeedGym";
    static constexpr auto SPEED_RUN = "SpeedRun";
    static constexpr auto IDLE_TYPE = "IdleType";
    static constexpr float StartingBlockIdle = 2;
    static constexpr auto CHEER_TYPE = "CheerType";
    static constexpr auto LIFTING_TYPE = "LiftingType";
    static constexpr auto PUSH_TYPE = "PushType";
    static constexpr auto WIN_TYPE = "WinType";
    static constexpr auto LOSE_TYPE = "LoseType";

    // Triggers.
    static constexpr auto GYM_STATE = "Lifting";
    static constexpr auto STAND_UP = "StandUp";
    static constexpr auto BOXING_STATE = "Boxing";  ///< Also the name of the punching state.
    static constexpr auto KISS = "Kiss";
    static constexpr auto PIANO = "Piano";
    static constexpr auto HUG = "Hug";
    static constexpr auto BYE = "Bye";

    // Triggers, each with the float that picks its variant.
    static constexpr auto ATTACK_BOXING = "AttackBoxing", BOXING_TYPE = "BoxingType";
    static constexpr auto ATTACK_FINISH = "AttackFinish", FINISH_TYPE = "FinishType";
    static constexpr auto HIT_STATE = "Hit", HIT_TYPE = "HitType";
    static constexpr auto COMBO_STATE = "Combo", COMBO_TYPE = "ComboType";
    static constexpr auto HIT_COMBO_STATE = "HitCombo", HIT_COMBO_TYPE = "HitComboType";
    static constexpr auto NORMAL_SLAP = "NormalSlap", NORMAL_SLAP_TYPE = "NormalSlapType";
    static constexpr auto MEGA_SLAP = "MegaSlap", MEGA_SLAP_TYPE = "MegaSlapType";
    static constexpr auto NORMAL_HIT = "NormalHit", NORMAL_HIT_TYPE = "NormalHitType";
    static constexpr auto MEGA_HIT = "MegaHit", MEGA_HIT_TYPE = "MegaHitType";
    static constexpr auto SAD_SLAP = "SadSlap", SAD_SLAP_TYPE = "SadSlapType";
    static constexpr auto HAPPY_SLAP = "HappySlap", HAPPY_SLAP_TYPE = "HappySlapType";
    static constexpr auto PROVOCATION = "Provocation", PROVOCATION_TYPE = "ProvocationType";
};

/// The layers of the hub's animator controller, above the base one.
namespace GymLayer {

inline constexpr int Barbell = 1;
inline constexpr int Dumbbell = 2;
inline constexpr int FreeArms = 3;  ///< Switched on when he walks away from a machine.

}  // namespace GymLayer
