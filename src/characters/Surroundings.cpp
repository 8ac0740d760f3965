/*
 * Chooses between two banner services by comparing a level with a remotely configured threshold.
 */
#include "characters/Surroundings.h"

#include "engine/base/Random.h"
#include "services/ads/AdManager.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/TorvikRemoteConfig.h"

bool RollPercent(float percent) { return Engine::Random::Range(0.0f, 100.0f) < percent; }

// The comparison is strict: with the fallback of 1, level 1 is not due and level 2 is.
bool IsCollabBannerDue(int level) { return level > TorvikRemoteConfig::GetIntConfig("config_lvl_show_collab", 1); }

void ShowBannerFor(int level) {
    if (IsCollabBannerDue(level))
        VarnelAdManager::ShowBannerCollab();
    else
        AdManager::Instance->ShowBanner();
}
