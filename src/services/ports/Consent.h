#pragma once

#include "services/ports/Device.h"

/// Asks the player for consent to ads where the law wants it. Both steps always call back.
class IConsent {
public:
    /// Shows a form, and calls its argument when the player has answered.
    using Form = Engine::Callback<Engine::Callback<>>;

    virtual ~IConsent() = default;
    virtual std::string StatusName() const = 0;
    virtual void Update(bool isUnderAge, Completion done) = 0;
    virtual void ShowFormIfRequired(Form form, Completion dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};
