/*
 * Passes touches to the in-scene ads late in the frame, unless the interface took the press.
 * ForwardToGadsme carries that decision: FixedUpdate raises it, GadsmeCustomInteraction::Update
 * lowers it, and LateUpdate reads it after the updates.
 */
#include "services/ads/GadsmeSDKController.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "services/ports/ExtraAds.h"

using namespace Engine;

void GadsmeSDKController::Start() { Service<IInGameAds>().Initialize(mainCamera); }

void GadsmeSDKController::LateUpdate() {
    if (ForwardToGadsme) Service<IInGameAds>().HandleInteractions();
}

void GadsmeCustomInteraction::Start() { Service<IInGameAds>().SetReadsInputItself(false); }

void GadsmeCustomInteraction::Update() {
    const ObjectRef hit = Input::WasPressed() ? Pointer::Raycast(Input::Position()) : nullptr;
    // Without a press, or with one on empty space or on a placement, the flag stays as it is.
    if (!hit || Service<IInGameAds>().IsPlacement(hit)) return;
    GadsmeSDKController::Instance()->ForwardToGadsme = false;
    Log::Info("Custom interaction: " + hit->Path());
}
