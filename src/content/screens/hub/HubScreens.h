#pragma once

#include "content/art/theme/Theme.h"
#include "content/scenes/Master.h"

class UiMuscleUp;

/// The HUD of the hubs and the gym, from the bottom up.
namespace Content {

/// The joystick and UiMainLobby. Another feature adds its own hub button with HubButton, to objUiLeft or objUiRight.
void AddLobbyScreen(const Master& master);
Theme::ButtonParts HubButton(Engine::ObjectRef panel, Theme::Name name, const Theme::Picture& icon, Theme::Name caption,
                             Engine::Color color);
void AddUpgradeScreen(const Master& master);
/// The bubbles and their countdown icons.
void AddGymRewards(const Master& master);
/// The wallet and the stats, with the icons that fly to them and the fireworks.
void AddTopBar(const Master& master);
void AddGymHints(const Master& master);
void AddComebackPopup(const Master& master);

/// The words of a hint, on a plate.
Engine::ObjectRef Caption(Engine::ObjectRef parent, Theme::Name name, Theme::Name words, const Theme::Spot& spot);
/// A tapping hand with its fingertip so far from the middle of `parent`. Touching the left half, it comes from the
/// left, so that it covers little of what it points at; it hangs from above where the words lie below.
Engine::ObjectRef PointingHand(Engine::ObjectRef parent, Theme::Name name, Engine::Vec2 fingertip,
                               bool fromAbove = false);
/// Draws it over the screens, as the hands of other features' screens are, for a hand whose glove reaches over a
/// panel beside its control, or past the edge of the pages that hold it, which would otherwise hide part of it.
Engine::ObjectRef OverPanels(Engine::ObjectRef hand);
/// Where the balloon match's pump button stands, which the match's first hint points at.
inline const Theme::Spot PumpButtonSpot = At::BottomRight(70, 50, 340, 340);
/// A tapping hand on a control, and a few words beside it; it starts switched off.
Engine::ObjectRef PointAt(Engine::ObjectRef control, Theme::Name name, Engine::Vec2 fingertip, Theme::Name words,
                          const Theme::Spot& wordsSpot, bool fromAbove = false);
/// A "+N" with an icon, which floats up and melts away.
Engine::TemplateOf<UiMuscleUp> FloatingGain(Theme::Name name, const Theme::Picture& icon);

/// A screen that keeps its place below the popups, however often it is shown.
template <class T> Engine::Ref<T> HudScreen(const Master& master, Theme::Name name) {
    auto screen = Theme::Hidden(Theme::Screen<T>(master.canvas, name));
    screen->isAutoSetSortingLayer = false;
    return screen;
}

}  // namespace Content
