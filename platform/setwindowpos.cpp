#include "platform/setwindowpos.h"

#include <QWidget>

namespace gridcraft {

std::int16_t SetWindowPos(HWND hWnd, std::int16_t hWndInsertAfter, std::int16_t X, std::int16_t Y,
                          std::int16_t cx, std::int16_t cy, std::int16_t wFlags) {
    if (!hWnd) return 0;
    const bool show = (wFlags & SWP_SHOWWINDOW) != 0;
    const bool hide = (wFlags & SWP_HIDEWINDOW) != 0;
    if (!show && !hide) {
        if (!(wFlags & SWP_NOMOVE)) hWnd->move(X, Y);
        if (!(wFlags & SWP_NOSIZE)) hWnd->resize(cx, cy);
    }
    if (hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_NOTOPMOST) {
        const bool topmost = hWndInsertAfter == HWND_TOPMOST;
        if (hWnd->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != topmost) {
            // Changing the flags of a shown window hides it (the show below brings it back) and
            // may forget where its frame stood.
            const QPoint frame = hWnd->pos();
            hWnd->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
            hWnd->move(frame);
        }
    }
    if (hide) hWnd->hide();
    if (show) {
        hWnd->setAttribute(Qt::WA_ShowWithoutActivating, (wFlags & SWP_NOACTIVATE) != 0);
        hWnd->show();
        hWnd->raise();
    }
    return 1;
}

}  // namespace gridcraft
