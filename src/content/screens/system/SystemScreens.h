#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace Engine {
class Image;
}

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
/// The timed offer, the lesser kinds of ad and the reminders; after the result screens, which get the promotion strip.
void AddServices(const Master& master);

/// A hidden, labelled stand-in for a small ad, in the strip at the bottom that no control uses.
Engine::Ref<Engine::Image> AddAdStrip(Engine::ObjectRef canvas, const std::string& name, const std::string& text,
                                      float x, float width);

/// The no-ad dialog, the waiting overlay and the rate popup, which are built on first use.
void RegisterSystemPopups();

/// A screen canvas of its own, at one of the CanvasOrder levels.
Engine::ObjectRef AddCanvas(Engine::ObjectRef parent, const std::string& name, int order);

}  // namespace Content
