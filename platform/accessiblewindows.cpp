/*
 * Gives windows the role they are announced with and makes the frames of a container's child
 * windows report their own name and activity. The role travels as a property on the widget, which
 * the factory reads when Qt asks for the widget's interface; child frames get an interface of
 * their own instead.
 */
#include "platform/accessiblewindows.h"

#include <QAccessibleWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>
#include <QWidget>

namespace gridcraft {

namespace {

constexpr char RoleProperty[] = "gridcraftAccessibleRole";

// Being the area's active child is not enough: the container must also be the active window.
bool activeChild(const QMdiSubWindow* frame) {
    const QMdiArea* area = frame->mdiArea();
    return area && area->activeSubWindow() == frame && frame->isVisible() &&
           frame->window()->isActiveWindow();
}

// A child window's frame inside the container, named by what its child window is (its
// accessible name: "main menu", "work area"), else by its caption.
class ChildFrameInterface : public QAccessibleWidget {
public:
    explicit ChildFrameInterface(QMdiSubWindow* frame) : QAccessibleWidget(frame, QAccessible::Window) {}

    // A frame without a child window has an empty name.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QWidget* child = frame()->widget();
            if (!child) return QString();
            return child->accessibleName().isEmpty() ? child->windowTitle() : child->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
    // Replaces both flags from the base class, so they change together with the activation.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.active = s.focused = activeChild(frame());
        return s;
    }

private:
    QMdiSubWindow* frame() const { return static_cast<QMdiSubWindow*>(widget()); }
};

// Child frames are tested first, so a role property on one is not used. A widget without the
// property is left to the other factories.
QAccessibleInterface* windowsFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(widget)) return new ChildFrameInterface(frame);
    const QVariant role = widget->property(RoleProperty);
    if (role.isValid()) return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

// Qt keeps a factory once however often it is installed, so callers need no flag.
void install() { QAccessible::installFactory(windowsFactory); }

}  // namespace

// Qt keeps an interface once made, so a role set after that is not picked up.
void setAccessibleRole(QWidget* window, QAccessible::Role role) {
    install();
    window->setProperty(RoleProperty, static_cast<int>(role));
}

// Tells only that both flags changed; state() gives the values, so the activation must already
// have taken place.
void notifyChildActivation(QWidget* childFrame) {
    install();
    if (!childFrame || !QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.active = true;
    changed.focused = true;
    QAccessibleStateChangeEvent event(childFrame, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace gridcraft
