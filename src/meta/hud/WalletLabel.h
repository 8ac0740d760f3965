#pragma once

#include "core/data/Types.h"
#include "engine/ui/Label.h"

/// Keeps the label beside it at the balance of coins or gems, for a screen that hides the top bar.
class WalletLabel final : public Engine::Component {
public:
    explicit WalletLabel(TypeItem kind) : kind(kind) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    TypeItem kind;
};
