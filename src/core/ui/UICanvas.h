#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// The root of a screen or popup. Screens start inactive; there is no stack of them.
class UICanvas : public Engine::Component {
public:
    bool isDestroyWhenClosed = false;  ///< Only when `isDisableWhenClosed` is off.
    bool isDisableWhenClosed = true;
    bool isAutoSetSortingLayer = true;  ///< Opening puts it on top of its siblings.
    Engine::Callback<> ActionOpen;      ///< Runs after opening.
    Engine::Callback<> ActionClose;     ///< Runs before closing.

    bool IsShow() const { return isShow; }
    /// Opening an open screen only raises it, and closing a closed one does nothing.
    virtual void Show(bool isShown);
    virtual void OnBackPressed() { Show(false); }

protected:
    bool isShow = false;
};

/// A popup that a tap beside it closes.
class UICanvasPopup : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnBG;

    void OnClickBG() { Show(false); }

protected:
    void Awake() override { btnBG->onClick.Add(this, &UICanvasPopup::OnClickBG); }
};
