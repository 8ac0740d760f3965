/*
 * Opens or closes a screen, setting isShow before the callbacks so that they already see the new
 * state through IsShow.
 */
#include "core/ui/UICanvas.h"

void UICanvas::Show(bool isShown) {
    if (isShown && isAutoSetSortingLayer) Owner().SetAsLastSibling();
    if (isShown == isShow) return;
    isShow = isShown;

    if (isShown) {
        SetActive(true);
        ActionOpen();
        return;
    }
    ActionClose();
    if (!isDisableWhenClosed && isDestroyWhenClosed)
        Owner().Destroy();
    else
        SetActive(false);
}
