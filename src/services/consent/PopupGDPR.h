#pragma once

#include "core/ui/UICanvas.h"

/// Asks whether ads may be personal, and stores the answer.
class PopupGDPR final : public UICanvas {
public:
    void OnClickAgree() { Answer(Agreed); }
    void OnClikNoAgree() { Answer(Declined); }
    /// Whether it has been shown before; if not, it shows now.
    bool IsChecked();
    /// Shows it, whether it has been shown before or not.
    void Ask();

private:
    enum Choice { Agreed = 1, Declined = 2 };
    void Answer(Choice choice);
};
