#pragma once

#include "core/base/Singleton.h"

#include <map>

enum class TypeNoti { None, Spin, Open_App };

/// What one kind of reminder may say; neither list is empty.
struct DataNoti {
    std::vector<std::string> ListTitles;
    std::vector<std::string> ListContents;
};

struct DataNotification {
    std::map<TypeNoti, DataNoti> DictDataNoti;
};

/// At each launch, moves the one reminder to come back to a day from now.
class NotificationManager final : public Singleton<NotificationManager> {
public:
    DataNotification data;

    void InitNotiChanel();
    void SendNotiOpenApp();

private:
    void Start() override;

    int identifierOpenApp = 0;
};
