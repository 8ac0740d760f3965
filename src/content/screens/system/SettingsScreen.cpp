/*
 * Builds the settings popup: rows for the player's name and three switches, with a row of large
 * buttons beneath. The widgets are handed to UISetting, and the name and gem fields to a
 * PickNamePlayer component, which gets its handlers here. AddSettings finally takes the button of
 * the top bar, connects it to UISetting::Open and stores the hidden popup in master.ui, so the top
 * bar must already exist.
 */
#include "content/art/theme/Theme.h"
#include "content/scenes/Master.h"
#include "content/screens/system/SystemScreens.h"
#include "core/ui/UISetting.h"
#include "engine/ui/TextInput.h"
#include "meta/hud/UiTop.h"
#include "meta/rank/PickNamePlayer.h"

using namespace Engine;

namespace Content {

namespace {

const Theme::Spot RowSize = At::Size(800, 120);

// Gives its results back through the last two parameters, which refer to fields of UISetting: the
// button itself, and the part that shows the switch as on.
void AddSwitch(ObjectRef rows, const std::string& name, const char* icon, const std::string& title, Ref<Button>& button,
               ObjectRef& onLook) {
    ObjectRef row = Theme::Inset(rows, "Row", RowSize);
    Theme::Icon(row, "Icon", icon, At::Left(28, 0, 84, 84));
    Theme::Body(row, "Title", title, 48, At::Left(140, 0, 380, 70));
    auto toggle = Theme::Toggle(row, name, true, At::Right(28, 0));
    button = toggle;
    onLook = toggle.on;
}

void AddNameEditor(ObjectRef rows) {
    // The limit applies to both fields, so a number of gems can't have more than 12 digits either.
    constexpr int LongestName = 12;
    auto editor = Theme::Group(rows, "PickNamePlayer", RowSize)->Add<PickNamePlayer>();
    // Builds a field and its edit button as a pair. The lambda may capture by reference because it
    // is only called within this function, but the handler inside it outlives the call and
    // therefore copies the editor and the method pointer.
    auto addField = [&](ObjectRef row, const char* name, const char* hint, const char* buttonName,
                        const Theme::Picture& icon, void (PickNamePlayer::*edit)(), void (PickNamePlayer::*submit)()) {
        // The field stops 132 short of the right edge, which leaves room for the 120 wide button
        // and a gap of 12.
        auto field = Theme::TextField(row, name, hint, At::Fill(0, 0, 132, 0));
        field->characterLimit = LongestName;
        // The typed text is ignored here, as the submit methods take no argument.
        field->onEndEdit.Add(editor, [editor, submit](const std::string&) { (*editor.*submit)(); });
        Theme::IconButton(row, buttonName, icon, "", Theme::Blue, At::Right(0, 0, 120, 120))->onClick.Add(editor, edit);
        return field;
    };
    editor->inputName = addField(editor, "inputName", "Your name", "btnEditName", "✏", &PickNamePlayer::EditName,
                                 &PickNamePlayer::SetName);
    // Gem field and button have a parent of their own, so they can be hidden without touching the
    // name.
    editor->objGem = Theme::Group(editor, "objGem");
    editor->inputGem = addField(editor->objGem, "inputGem", "Gems to add", "btnEditGem", Theme::Sprites::Gem(),
                                &PickNamePlayer::EditGem, &PickNamePlayer::AddGem);
}

}  // namespace

void AddSettings(const Master& master) {
    ObjectRef canvas = AddCanvas(master.root, "SettingsCanvas", CanvasOrder::Settings);
    auto settings = Theme::Hidden(Theme::Screen<UISetting>(canvas, "UISetting"));
    ObjectRef panel = Theme::Popup(settings, "SETTINGS", {920, 820}, Theme::Blue);
    settings->btnClose = Theme::CloseButton(panel, "btnClose");

    // Four rows of 120 with gaps of 12 end 608 below the panel's top, and the buttons begin at
    // 642. Another row of this height would run into them.
    ObjectRef rows = Theme::Column(panel, "Rows", 12, At::Top(0, 92));
    AddNameEditor(rows);
    AddSwitch(rows, "btnMusic", "🎵", "Music", settings->btnMusic, settings->musicOn);
    AddSwitch(rows, "btnSound", "🔊", "Sound", settings->btnSound, settings->soundOn);
    AddSwitch(rows, "btnVibration", "📳", "Vibration", settings->btnVibration, settings->vibrationOn);

    ObjectRef actions = Theme::Row(panel, "Actions", 32, At::Bottom(0, 48));
    // Two buttons and the gap between them make 384 + 32 + 384 = 800, the width of a settings row.
    const Theme::Spot size = At::Size(384, 130);
    settings->btnHome = Theme::Button(actions, "btnHome", "🏠", "HOME", Theme::Blue, size);
    settings->btnResume = Theme::Button(actions, "btnResume", "RESUME", Theme::Green, size);
    settings->btnRateUs = Theme::Button(actions, "btnRateUs", "⭐", "RATE US", Theme::Violet, size);

    settings->btnSetting = master.ui->UiTop->btnSetting;
    settings->btnSetting->onClick.Add(settings, &UISetting::Open);
    master.ui->UiSetting = settings;
}

}  // namespace Content
