/*
 * Keeps scheduled notifications as a JSON object, held in memory and written to a file after each
 * change. Send and Update both go through Schedule, and it and Cancel end in Save, which writes
 * the file and then the journal. No timer runs: StatusOf compares the stored time with the clock
 * whenever it is asked.
 */
#include "engine/storage/Files.h"
#include "platform/services/LocalServices.h"
#include "services/ports/Notifications.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using nlohmann::json;

namespace Platform {

namespace {

constexpr const char* ScheduleFile = "notifications.json";
// Used both to write and to read fire times, so the two must change together. Fractions of a
// second are lost.
constexpr const char* TimePattern = "%Y-%m-%d %H:%M:%S";

/// Keeps the schedule, by id, in the data folder. Nothing is ever shown: one whose time has passed counts as delivered.
class LocalNotifications final : public INotifications {
public:
    // Parsing is told not to throw: a missing or broken file gives a value that is not an object,
    // and the schedule starts empty.
    LocalNotifications() : schedule(json::parse(Files::ReadData(ScheduleFile).value_or(""), nullptr, false)) {
        if (!schedule.is_object()) schedule = json::object();
    }

private:
    void RegisterChannel(const Channel& channel) override {
        Record({"notifications",
                "channel",
                {{"id", channel.id},
                 {"name", channel.name},
                 {"description", channel.description},
                 {"importance", std::int64_t(channel.importance)}}});
    }

    // Takes the lowest free id. A delivered notification keeps its entry, so its id is not given
    // out again until Cancel removes it: with 0 delivered and 1 scheduled, the next is 2.
    int Send(const Notification& notification, const std::string& channelId) override {
        int id = 0;
        while (StatusOf(id) != Status::Unknown) ++id;
        Schedule("send", id, notification, channelId);
        return id;
    }

    Status StatusOf(int id) const override {
        const json::json_pointer place("/" + std::to_string(id) + "/fireTime");
        // Checked before the lookup, since the schedule is const here and reading an absent key is
        // not allowed. A missing or unreadable time counts as Unknown.
        const bool isKnown = schedule.contains(place) && schedule[place].is_string();
        const auto fireTime = isKnown ? DateTime::Parse(schedule[place], TimePattern) : std::nullopt;
        // A time equal to the present one already counts as delivered.
        return !fireTime ? Status::Unknown : *fireTime > Clock::Now() ? Status::Scheduled : Status::Delivered;
    }

    void Update(int id, const Notification& notification, const std::string& channelId) override {
        Schedule("update", id, notification, channelId);
    }

    void Cancel(int id) override {
        // Erasing an absent id does nothing, but the file is still written and the event recorded.
        schedule.erase(std::to_string(id));
        Save({"notifications", "cancel", {{"id", std::int64_t(id)}}});
    }

    void Schedule(const char* action, int id, const Notification& notification, const std::string& channelId) {
        const std::string fireTime = notification.fireTime.Format(TimePattern);
        // Replaces the whole entry, so an update keeps nothing of the old one, and an unknown id
        // is created.
        schedule[std::to_string(id)] = {{"channel", channelId},
                                        {"title", notification.title},
                                        {"text", notification.text},
                                        {"smallIcon", notification.smallIcon},
                                        {"largeIcon", notification.largeIcon},
                                        {"fireTime", fireTime}};
        Save({"notifications",
              action,
              {{"id", std::int64_t(id)},
               {"channel", channelId},
               {"title", notification.title},
               {"fireTime", fireTime}}});
    }

    void Save(const ServiceEvent& event) {
        Files::WriteData(ScheduleFile, schedule.dump(2));
        Record(event);
    }

    json schedule;
};

}  // namespace

void ProvideLocalNotifications() { Provide<INotifications>(std::make_shared<LocalNotifications>()); }

}  // namespace Platform
