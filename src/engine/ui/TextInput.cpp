/*
 * Edits one line of text from the typed characters, with a single file-wide reference to the field
 * that has the keyboard. Focus moves that reference and ends the former field's edit, and each
 * Update applies the input and then rebuilds the label with its caret.
 */
#include "engine/ui/TextInput.h"

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"

#include <cmath>

namespace Engine {

namespace {

Ref<TextInput> focused;

}  // namespace

Ref<TextInput> TextInput::Focused() { return focused; }

void TextInput::Focus() {
    if (focused.Peek() == this) return;
    if (focused) focused->EndEdit();
    focused = this;
    replacesAll = true;
}

void TextInput::OnDisable() { EndEdit(); }

void TextInput::Update() {
    if (Input::WasPressed() && !Frame().ContainsScreenPoint(Input::Position())) EndEdit();
    // Asked again for each character, because Enter ends the edit and what follows it must not be
    // added.
    for (char32_t typed : Input::Typed())
        if (focused.Peek() == this) Edit(typed);

    const bool hasFocus = focused.Peek() == this;
    const bool showsCaret = hasFocus && std::fmod(Time::UnscaledNow(), 1.0) < 0.5;
    if (placeholder) placeholder->SetActive(text.empty() && !hasFocus);
    if (!label) return;
    label->richText = false;
    label->text = text + (showsCaret ? "|" : hasFocus ? " " : "");
}

void TextInput::Edit(char32_t typed) {
    if (typed == '\n') return EndEdit();
    // The first key after Focus starts from an empty string, so a backspace then clears the whole
    // text.
    std::u32string edited = std::exchange(replacesAll, false) ? U"" : Utf8::Decode(text);
    if (typed == '\b' && !edited.empty()) edited.pop_back();
    if (typed >= ' ' && (characterLimit == 0 || int(edited.size()) < characterLimit)) edited += typed;
    const std::string before = std::exchange(text, Utf8::Encode(edited));
    if (text != before) onValueChanged(std::string(text));
}

void TextInput::EndEdit() {
    if (focused.Peek() != this) return;
    // Cleared before the event, so a listener may already focus another field.
    focused = {};
    onEndEdit(std::string(text));
}

}  // namespace Engine
