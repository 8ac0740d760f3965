#pragma once

#include "core/save/SaveData.h"
#include "core/ui/UICanvas.h"

namespace Engine {
class ScrollView;
}

struct SideQuest;

/// One quest's row: its present tier, and the button that claims it.
class ItemQuest final : public Engine::Component {
public:
    int id = 0;  ///< Of the quest in the table, and of its record.
    Engine::Ref<Engine::Label> txtName, txtValue, txtReward;
    Engine::Ref<Engine::Image> imgValue;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Button> btnClaim;  ///< Grey until the tier is due.
    Engine::ObjectRef objDone;

    void Init();
    bool CheckClaim() const;
    void Claim();

private:
    void Awake() override { btnClaim->onClick.Add(this, &ItemQuest::Claim); }
    void OnEnable() override { Init(); }
    void Update() override;
    QuestComplete& Record() const;
    const SideQuest& Tier() const;

    float value = 0;  ///< Where the bar is heading.
};

/// The list of quests, which the hub's quest host opens. It holds everyone's progress.
class UiQuest final : public UICanvas {
public:
    Engine::Ref<Engine::ScrollView> scrollView;
    std::function<Engine::Ref<ItemQuest>(const struct Quest&)> objItem;  ///< Adds a row to the list.
    Engine::Ref<Engine::Button> btnClose;
    Engine::ObjectRef adHolder;
    std::vector<QuestComplete> questCompletes;  ///< One for each quest of the table, in its order.

    /// Loads the progress and builds the rows, once.
    void Config();
    void ResetLayoutQuest();
    void Show(bool isShown) override;
    void OnBackPressed() override;

private:
    void Start() override { btnClose->onClick.Add(this, &UiQuest::OnBackPressed); }
    void LoadDataQuest();

    std::vector<Engine::Ref<ItemQuest>> itemQuests;
};
