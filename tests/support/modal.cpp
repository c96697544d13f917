#include "tests/support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace gridcraft::testing {

namespace {
constexpr int PollMs = 5;
}

ModalAnswers::ModalAnswers(std::vector<Step> steps, int timeoutMs)
    : steps_(std::move(steps)), remainingMs_(timeoutMs) {
    timer_.setInterval(PollMs);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswers::poll);
    timer_.start();
}

ModalAnswers::~ModalAnswers() { timer_.stop(); }

QString ModalAnswers::error() const {
    if (!error_.isEmpty()) return error_;
    if (next_ < steps_.size())
        return QStringLiteral("only %1 of %2 modal windows came up").arg(next_).arg(steps_.size());
    return {};
}

void ModalAnswers::poll() {
    if (next_ >= steps_.size()) {
        timer_.stop();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    const Step& step = steps_[next_];
    const bool fresh = modal && modal->isVisible() && (step.sameWindow || modal != last_) && (!step.when || step.when());
    if (!fresh) {
        remainingMs_ -= PollMs;
        if (remainingMs_ <= 0) {
            error_ = QStringLiteral("modal window %1 did not come up in time").arg(next_ + 1);
            timer_.stop();
            if (modal) modal->hide();
        }
        return;
    }
    last_ = modal;
    seen_ << QString::fromLatin1(modal->metaObject()->className());
    ++next_;
    // Act from the event loop, not inside this timer, so the act may open further windows.
    QTimer::singleShot(0, modal, [modal, act = step.act] { act(modal); });
}

void clickButton(QWidget* window, const QString& name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    if (!button) qFatal("no button %s in %s", qPrintable(name), qPrintable(window->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

QWidget* visibleWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

}  // namespace gridcraft::testing
