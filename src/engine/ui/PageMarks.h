#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

/// Shows that a pager has more than the page in view: arrows that turn it, each hidden at its end, and a dot a page
/// with the one in view lit.
class PageMarks final : public Component {
public:
    Ref<SnapPager> pager;
    Ref<Button> previous, next;
    std::vector<Ref<Image>> dots;
    Sprite lit, unlit;

private:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Engine
