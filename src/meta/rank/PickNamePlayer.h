#pragma once

#include "engine/ui/TextInput.h"

/// Edits the player's name. The setting "nameEditor.accessCode", typed as the name, reveals a field that adds gems.
class PickNamePlayer final : public Engine::Component {
public:
    Engine::Ref<Engine::TextInput> inputName, inputGem;
    Engine::ObjectRef objGem;  ///< Holds `inputGem`.

    void EditName();
    void EditGem();
    /// An empty name is refused.
    void SetName();
    /// A negative amount takes gems, but never more than there are.
    void AddGem();

private:
    void OnEnable() override;
};
