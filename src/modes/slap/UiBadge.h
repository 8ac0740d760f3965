#pragma once

#include "core/ui/UICanvas.h"

/// A claimed badge on its way to the league panel. The claim is stored when it arrives.
class UiGetBadge final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> imgRank;

    void SetRank(int id, const Engine::Sprite& icon, Engine::ObjectRef target);
};

/// Hands over the badge of a new league.
class UiBadge final : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnGetBadge;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Label> txtCaption;
    std::vector<Engine::Sprite> icons;  ///< By badge, as are the captions.
    std::vector<std::string> captions;
    Engine::TemplateOf<::UiGetBadge> UiGetBadge;
    Engine::ObjectRef target;  ///< The badge's place on the league panel.

    void SetBadge(int index);

private:
    void Start() override { btnGetBadge->onClick.Add(this, &UiBadge::OnClickGetBadge); }
    void OnClickGetBadge();

    int id = 0;
};
