/*
 * Keeps a pager's arrows and dots in step by reading its page every frame, so nothing has to
 * announce a change.
 */
#include "engine/ui/PageMarks.h"

namespace Engine {

void PageMarks::Awake() {
    if (previous) previous->onClick.Add(this, [this] { pager->Previous(); });
    if (next) next->onClick.Add(this, [this] { pager->Next(); });
}

void PageMarks::LateUpdate() {
    if (!pager) return;
    const int page = pager->Page();
    const int count = pager->PageCount();
    if (previous) previous->Owner().SetActive(page > 0);
    if (next) next->Owner().SetActive(page < count - 1);
    for (int i = 0; i < int(dots.size()); ++i) {
        // Spare dots are hidden, and a single page shows none.
        dots[i]->Owner().SetActive(i < count && count > 1);
        dots[i]->sprite = i == page ? lit : unlit;
    }
}

}  // namespace Engine
