#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace Engine {

/// A line of text to type into. A tap gives it the keyboard; Enter or a tap elsewhere ends the edit.
class TextInput final : public Widget, public IPointerHandler {
public:
    std::string text;
    int characterLimit = 0;  ///< 0 for none.
    Ref<Label> label;        ///< Shows the text, with markup off.
    ObjectRef placeholder;   ///< Optional: shown while there is no text.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    /// The field that has the keyboard, if any.
    static Ref<TextInput> Focused();
    /// The first thing typed then replaces the old text.
    void Focus();

private:
    void OnPointerClick(const PointerEvent& /*event*/) override { Focus(); }
    void OnDisable() override;
    void Update() override;
    void Edit(char32_t typed);
    void EndEdit();

    bool replacesAll = false;
};

}  // namespace Engine
