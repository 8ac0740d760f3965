#pragma once

#include "core/base/Singleton.h"

/// Starts analytics and remote configuration. If they cannot start, the game goes on without them.
class GameService final : public Singleton<GameService> {
public:
    static constexpr SingletonAttribute Attribute{"GameService", true};

    bool FirebaseInitialized = false;  ///< Events may be sent.

private:
    void Start() override;
    void InitData();
    void InitializeFirebase();
};
