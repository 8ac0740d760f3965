#pragma once

#include "core/ui/UICanvas.h"
#include "services/promotion/AppInfoItem.h"

/// Fills its tiles with other apps of ours that are not installed, and picks anew while it is showing.
/// The list is fetched once a run from the host in the settings; the last good one serves offline.
class MoreGamePanel final : public UICanvas {
public:
    std::vector<Engine::Ref<AppInfoItem>> listGames;
    std::string PromoteDefault;  ///< The list to use when the fetch fails.
    float timeToLoadPromo = 20;

    void OnLoadAdData(const std::string& jsonData);
    void HandleData();

private:
    void Start() override;
    void Fetch();
    void OnReply(const Engine::HttpResponse& reply);
};
