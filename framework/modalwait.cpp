#include "framework/modalwait.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace gridcraft {

namespace {

// Ends a wait as soon as the window it watches is hidden by the program, or destroyed.
class WaitForClose : public QObject {
public:
    WaitForClose(QWidget* window, QEventLoop& loop) : loop_(loop) {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, &loop_, &QEventLoop::quit);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

void waitWhileShown(QWidget& window) {
    QPointer<QWidget> guard(&window);
    QEventLoop loop;
    WaitForClose watch(&window, loop);
    window.show();
    window.activateWindow();
    if (guard && guard->isVisible()) loop.exec(QEventLoop::DialogExec);
}

}  // namespace gridcraft
