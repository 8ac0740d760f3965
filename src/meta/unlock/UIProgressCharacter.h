#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Template.h"

namespace Engine {
class ScrollView;
}

struct DataHumanUp;

/// One growth stage in the list.
class ItemProgressLevel final : public Engine::Component {
public:
    struct Look {
        Engine::Sprite iconBack, node, row;
    };

    Engine::Ref<Engine::Image> iconImage, backgroundIcon, nodeImage, backgroundAll;
    Engine::Ref<Engine::Label> textLevel, strengthText;
    Look locked, unlocked, now;
    Engine::ObjectRef objBarAll, objBarGreen;  ///< The line to the next stage, and its filling.
    Engine::ObjectRef objMinInfo;              ///< In place of the first stage's strength.

    /// A stage that is still locked is a silhouette, unless `isAutoShowIcon`.
    void Setup(const DataHumanUp& data, bool isUnlocked, bool isCurrent, bool isFinalLevel, int numlevel,
               bool isAutoShowIcon);
    /// With the experience that the stage before needs; null for the first.
    void SetUpExpInfo(const DataHumanUp* before, bool isShowInfo);
};

/// All the growth stages, scrolled to the player's own.
class UIProgressCharacter final : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::TemplateOf<ItemProgressLevel> levelItemPrefab;
    std::vector<int> numsAutoShowIcon;  ///< Counted from 1.

    void Show(bool isShown) override;
    void ScrollToCurrentLevel() { StartRoutine(IEScrollToCurrentLevel()); }

private:
    void Start() override { btnClose->onClick.Add(this, &UIProgressCharacter::OnCloseClicked); }
    void OnCloseClicked();
    void PopulateLevelProgress();
    Engine::Routine IEScrollToCurrentLevel();

    std::vector<Engine::Ref<ItemProgressLevel>> itemProgressLevels;
    int currentLevel = 0;
};
