/*
 * Wraps the application's style so that MDI child frames get empty icons for their title bar
 * buttons, while other icon requests pass to the wrapped style.
 */
#include "shell/childframestyle.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace gridcraft {

QIcon ChildFrameStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                    const QWidget* widget) const {
    if (qobject_cast<const QMdiSubWindow*>(widget)) {
        switch (picture) {
            case SP_TitleBarNormalButton:
            case SP_TitleBarMinButton:
            case SP_TitleBarMaxButton:
            case SP_TitleBarCloseButton:
                return {};
            default:
                break;
        }
    }
    return QProxyStyle::standardIcon(picture, option, widget);
}

void useChildFrameStyle() {
    // setStyle deletes the style it replaces, so the new one gets a fresh base made from the old
    // one's name, not the old object.
    QApplication::setStyle(new ChildFrameStyle(QApplication::style()->name()));
}

}  // namespace gridcraft
