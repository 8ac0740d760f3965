/*
 * Works out the consent state from the "consent.required" setting and the stored "agreeGDPR"
 * value. Both are read anew at each call, so an answer saved while the form is open counts at
 * once. Completions get an empty string for success and a message for failure.
 */
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "platform/services/LocalServices.h"
#include "services/ports/Consent.h"

using namespace Engine;

namespace Platform {

namespace {

class LocalConsent final : public IConsent {
    static bool IsRequired() { return Settings::GetBool("consent.required"); }
    static bool IsAnswered() { return Prefs::GetInt("agreeGDPR") != 0; }

    std::string StatusName() const override {
        return !IsRequired() ? "NotRequired" : IsAnswered() ? "Obtained" : "Required";
    }
    bool CanRequestAds() const override { return !IsRequired() || IsAnswered(); }

    void Update(bool /*isUnderAge*/, Completion done) override {
        bool fails = !IsNetworkReachable() || Settings::GetBool("consent.updateFails");
        CallLater(done, std::string(fails ? "the consent service cannot be reached" : ""));
    }

    // With nothing left to ask, the form is skipped and dismissed still runs.
    void ShowFormIfRequired(Form form, Completion dismissed) override {
        if (CanRequestAds()) return CallLater(dismissed, std::string());
        if (!form || Settings::GetBool("consent.formFails"))
            return CallLater(dismissed, std::string("the form cannot be loaded"));
        // The form is called directly and gets the callback that ends it. This class just reads
        // "agreeGDPR", so storing the answer is up to the form's side.
        form({WholeRun(), [dismissed] { CallLater(dismissed, std::string()); }});
    }
};

}  // namespace

void ProvideLocalConsent() { Provide<IConsent>(std::make_shared<LocalConsent>()); }

}  // namespace Platform
