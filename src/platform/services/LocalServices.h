#pragma once

#include "engine/base/Run.h"
#include "platform/ServiceJournal.h"

/// Stand-ins for a phone's ad, consent, analytics and store services. They are steered by the settings, report to
/// the ServiceJournal, and send nothing off the machine.
namespace Platform {

/// Installs them all in the current World.
void ProvideLocalServices();

void ProvideLocalAds();
/// The collapsible banner, audio ads and ads inside the world.
void ProvideLocalExtraAds();
void ProvideLocalNotifications();
void ProvideLocalConsent();
void ProvideLocalDevice();
void ProvideLocalRemoteConfig();
/// Analytics, attribution and the crash log, which also go to "events.jsonl" in the data folder.
void ProvideLocalReporting();

void Record(const ServiceEvent& event);
/// The setting "network.reachable".
bool IsNetworkReachable();
/// Calls back in the next step.
template <class... Args, class... Values> void CallLater(Engine::Callback<Args...> callback, Values... values) {
    Engine::Post({Engine::WholeRun(), [=] { callback(values...); }});
}

}  // namespace Platform
