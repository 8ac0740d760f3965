/*
 * Registers the notification channels and handles the reminder to come back. Start registers
 * first, because the reminder is sent on one of those channels. identifierOpenApp links the calls:
 * the status found under it decides whether the reminder is moved, cancelled or sent anew.
 */
#include "services/notifications/NotificationManager.h"

#include "core/base/VarnelExtensions.h"
#include "engine/base/Run.h"
#include "services/ports/Notifications.h"

using namespace Engine;

namespace {

constexpr const char* CHANNEL_LUCKY = "channel_lucky";
constexpr const char* CHANNEL_OPEN_APP = "channel_open_app";

}  // namespace

void NotificationManager::Start() {
    InitNotiChanel();
    SendNotiOpenApp();
}

void NotificationManager::InitNotiChanel() {
    Service<INotifications>().RegisterChannel({CHANNEL_LUCKY, "Spin Channel", "Spin notifications"});
    Service<INotifications>().RegisterChannel({CHANNEL_OPEN_APP, "Open App Channel", "Open App notifications"});
}

void NotificationManager::SendNotiOpenApp() {
    using Status = INotifications::Status;
    // at throws when there is no Open_App entry, so the data must be filled before Start.
    const DataNoti& texts = data.DictDataNoti.at(TypeNoti::Open_App);
    // Title and content are drawn separately, so they need to make sense in any pairing.
    const INotifications::Notification reminder{VarnelExtensions::GetRandom(texts.ListTitles),
                                                VarnelExtensions::GetRandom(texts.ListContents), "icon_small",
                                                "icon_large", Clock::Now() + DateTime::SecondsPerDay};
    INotifications& device = Service<INotifications>();
    switch (device.StatusOf(identifierOpenApp)) {
    case Status::Scheduled: device.Update(identifierOpenApp, reminder, CHANNEL_OPEN_APP); break;
    case Status::Delivered: device.Cancel(identifierOpenApp); break;
    // The new id is kept so that a later call can find this reminder.
    case Status::Unknown: identifierOpenApp = device.Send(reminder, CHANNEL_OPEN_APP); break;
    case Status::Unavailable: break;
    }
}
