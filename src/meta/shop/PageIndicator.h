#pragma once

#include "engine/ui/Graphic.h"

/// One of the dots below a paged grid.
class PageIndicator final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> imgIcon;
    std::array<Engine::Sprite, 2> listSprTab;  ///< For the present page, then for the others.

    void Setup(bool isCurrent) { imgIcon->sprite = listSprTab[isCurrent ? 0 : 1]; }

    /// Shows `countTab` of the dots, with one marked.
    static void ShowPage(const std::vector<Engine::Ref<PageIndicator>>& dots, int currentTab, int countTab) {
        for (int page = 0; auto dot : dots) {
            dot->SetActive(page < countTab);
            dot->Setup(page++ == currentTab);
        }
    }
};
