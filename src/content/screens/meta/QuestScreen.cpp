/*
 * Creates the quest controller and a closed popup with a scrolling list of quests. The popup
 * receives a function instead of a finished set of rows: given a quest, it builds one row in the
 * list and returns it.
 */
#include "content/screens/meta/MetaScreens.h"
#include "engine/ui/ScrollView.h"
#include "meta/quest/DataQuest.h"
#include "meta/quest/QuestController.h"
#include "meta/quest/UiQuest.h"

using namespace Engine;

namespace Content {

namespace {

Ref<ItemQuest> AddRow(ObjectRef list, const Quest& quest) {
    // Indexed by the number of the quest type, so the order must match that enum and the type must
    // lie within 0 to 6.
    constexpr const char* Emblems[] = {"📅", "📺", "💎", "💰", "💪", "⏰", "🥊"};
    auto row = Theme::Inset(list, fmt::format("Quest{}", int(quest.questType)), At::Size(1200, 156))->Add<ItemQuest>();
    Theme::IconTile(row, "Emblem", Emblems[int(quest.questType)], Theme::Blue, At::Left(22, 0, 116, 116));
    row->txtName = Theme::Body(row, "txtName", "", 42, At::TopLeft(162, 20, 520, 56));
    auto bar = Theme::Bar(row, "imgValue", Theme::Green, At::BottomLeft(162, 24, 520, 48));
    row->imgValue = bar;
    row->imgValue->fillAmount = 0;
    row->txtValue = Theme::Named(bar.label, "txtValue");
    auto prize = Theme::Stat(row, "txtReward", Theme::Sprites::Coin(), At::Right(290, 0, 200, 72));
    row->txtReward = prize;
    row->imgIcon = prize.icon;
    row->btnClaim = Theme::Button(row, "btnClaim", "CLAIM", Theme::Green, At::Right(22, 0, 250, 112));
    // Centred 146 from the right edge, practically the middle of the claim button at 147, so the
    // tick can take its place.
    row->objDone = Theme::Icon(row, "objDone", Theme::Sprites::Tick(), At::Right(96, 0, 100, 100));
    return row;
}

}  // namespace

void AddQuestScreen(const Master& master) {
    master.root->AddChild<QuestController>("QuestController");
    auto quests = master.ui->UiQuest = ClosedScreen<UiQuest>(master);
    auto panel = Theme::Popup(quests, "QUESTS", {1300, 780});
    Theme::Heighten(panel);
    auto list = Theme::ScrollList(panel, "parentItems", 1, 25, At::Fill(30, 36, 30, 84));
    quests->scrollView = list.view;
    // Captures the list by value, because the local variable is gone by the time rows are asked
    // for.
    quests->objItem = [list](const Quest& quest) { return AddRow(list, quest); };
    quests->adHolder = panel->AddChild("adHolder");
    quests->btnClose = Theme::CloseButton(panel, "btnClose");
}

}  // namespace Content
