/*
 * Takes a notification with its fire time and channel, and answers later questions about it
 * through the id that Send returned.
 */
#pragma once

#include "engine/base/Clock.h"

#include <string>

/// The device's own notifications, which it keeps while the app is closed.
class INotifications {
public:
    // Unavailable is fixed at -1, so the rest count up from zero: Unknown is 0, Scheduled 1 and
    // Delivered 2.
    enum class Status { Unavailable = -1, Unknown, Scheduled, Delivered };

    struct Channel {
        static constexpr int DefaultImportance = 3;

        std::string id;
        std::string name;
        std::string description;
        int importance = DefaultImportance;
    };
    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        Engine::DateTime fireTime;
    };

    virtual ~INotifications() = default;
    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Returns its id.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual Status StatusOf(int id) const = 0;
    // Needs the id from an earlier Send.
    virtual void Update(int id, const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
};
