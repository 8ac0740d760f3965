#pragma once

#include "content/screens/hub/HubScreens.h"
#include "meta/hud/UiTop.h"

/// The screens that lead into a match, run during it and end it.
namespace Content {

/// The opponent search and the offer of a skin.
void AddMatchEntry(const Master& master);
/// The slap league and its badges.
void AddSlapLeague(const Master& master);
/// The health bars, the slap meter, the champions' clock, the boosters and the countdown.
void AddMatchHud(const Master& master);
void AddResultScreens(const Master& master);
/// The running race's bar of runners and its clock.
void AddRunningHud(const Master& master);
/// Gives the big tap button its picture, and its gauges for sumo and the race.
void DressTapButton(const Theme::ButtonParts& button);

/// A screen that lies just below the top bar, and so leaves the settings within reach.
template <class T> Engine::Ref<T> MatchScreen(const Master& master, Theme::Name name) {
    auto screen = Theme::Hidden(Theme::Screen<T>(master.canvas, name));
    if constexpr (std::is_base_of_v<UICanvas, T>) screen->isAutoSetSortingLayer = false;
    screen->Owner().SetSiblingIndex(master.ui->UiTop->Owner().SiblingIndex());
    return screen;
}

/// A face in a coloured frame; set the result's sprite.
Engine::Ref<Engine::Image> PortraitFrame(Engine::ObjectRef parent, Theme::Name name, Engine::Color color,
                                         const Theme::Spot& spot);

}  // namespace Content
