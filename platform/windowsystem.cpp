/*
 * Steers Qt to X11 when an X server answers by setting QT_QPA_PLATFORM, which Qt reads as the
 * application object is constructed, so this must run before that.
 */
#include "platform/windowsystem.h"

#include <QtGlobal>

#include <xcb/xcb.h>


namespace gridcraft {

namespace {

bool xServerAnswers() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, and that too has to be released.
    xcb_disconnect(connection);
    return ok;
}

}  // namespace

QString chooseWindowSystem() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return {};  // the user's choice stands
    if (xServerAnswers()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return {};
    }
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return {};
    return QStringLiteral("gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay "
                          "on top of the work area.\n");
}

}  // namespace gridcraft
