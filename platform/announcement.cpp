#include "platform/announcement.h"

#include "platform/accessiblewindows.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>

namespace gridcraft {

namespace {

constexpr char AnnouncementName[] = "gridcraftAnnouncement";

QWidget* announcementOf(QWidget* window) {
    for (QObject* child : window->children())
        if (child->objectName() == QLatin1String(AnnouncementName)) return static_cast<QWidget*>(child);
    auto* widget = new QWidget(window);
    widget->setObjectName(QLatin1String(AnnouncementName));
    // Never seen and never hit: it has no pixel of its own, paints nothing and takes no input.
    widget->setGeometry(0, 0, 1, 1);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->setFocusPolicy(Qt::NoFocus);
    setAccessibleRole(widget, QAccessible::Notification);
    widget->hide();
    return widget;
}

}  // namespace

void announce(QWidget* window, const QString& words) {
    if (!window || words.isEmpty() || !QAccessible::isActive()) return;
    QWidget* widget = announcementOf(window->window());
    // Heard as it appears; hidden again at once, so that the window shown again later does not
    // bring it back with it.
    widget->hide();
    widget->setAccessibleName(words);
    widget->show();
    widget->lower();
    QTimer::singleShot(0, widget, &QWidget::hide);
}

void announceFocusAgain(QWidget* widget) {
    if (!widget || !widget->hasFocus() || !QAccessible::isActive()) return;
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent event(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

}  // namespace gridcraft
