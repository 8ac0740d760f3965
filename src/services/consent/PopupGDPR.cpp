/*
 * Shows the personal-ads question and saves two things apart: that it was shown, set before any
 * answer, and what was chosen.
 */
#include "services/consent/PopupGDPR.h"

#include "engine/storage/Prefs.h"

using namespace Engine;

constexpr auto ShownKey = "showGDPR";

bool PopupGDPR::IsChecked() {
    // Read before Ask, which sets the key, so the first call returns false.
    bool wasShown = Prefs::GetInt(ShownKey) == 1;
    if (!wasShown) Ask();
    return wasShown;
}

void PopupGDPR::Ask() {
    Prefs::SetInt(ShownKey, 1);
    Show(true);
}

void PopupGDPR::Answer(Choice choice) {
    Prefs::SetInt("agreeGDPR", choice);
    Show(false);
}
