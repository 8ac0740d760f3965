/*
 * Registers the local services group by group, and gives them their common way to write to the
 * journal and to ask about the network.
 */
#include "platform/services/LocalServices.h"

#include "engine/storage/Settings.h"

namespace Platform {

void ProvideLocalServices() {
    ProvideLocalDevice();
    ProvideLocalReporting();
    ProvideLocalRemoteConfig();
    ProvideLocalConsent();
    ProvideLocalAds();
    ProvideLocalExtraAds();
    ProvideLocalNotifications();
}

void Record(const ServiceEvent& event) { Engine::PerRun<ServiceJournal>().recorded(event); }

// Counts as reachable unless the setting says otherwise.
bool IsNetworkReachable() { return Engine::Settings::GetBool("network.reachable", true); }

}  // namespace Platform
