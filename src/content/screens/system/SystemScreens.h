#pragma once

#include "engine/base/Ref.h"

#include <string>

class LoadingStartManager;
class PopupGDPR;

/// The screens that belong to the app rather than to any one place or mode.
namespace Content {

struct Master;

// Of the boot scene
Engine::Ref<LoadingStartManager> AddLoadingScreen(Engine::ObjectRef root);
Engine::Ref<PopupGDPR> AddConsentForm(Engine::ObjectRef root);
void AddAdPlaceholder(Engine::ObjectRef root);

// Of the master scene
void AddLoadingOverlay(const Master& master);
/// After the top bar, whose button opens it.
void AddSettings(const Master& master);

/// The no-ad dialog, the waiting overlay and the rate popup, which are built on first use.
void RegisterSystemPopups();

/// A screen canvas of its own, at one of the CanvasOrder levels.
Engine::ObjectRef AddCanvas(Engine::ObjectRef parent, const std::string& name, int order);

}  // namespace Content
