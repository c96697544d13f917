#include "tests/support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace gridcraft::testing {

namespace {
constexpr int PollMs = 5;
}

ModalAnswers::ModalAnswers(std::vector<Step> steps, int timeoutMs)
    : QObject(QCoreApplication::instance()),
      steps_(std::move(steps)),
      timeoutMs_(timeoutMs),
      remainingMs_(timeoutMs) {
    // A child of the application, so that every live ModalAnswers can see the others.
    timer_.setInterval(PollMs);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswers::poll);
    timer_.start();
}

ModalAnswers::~ModalAnswers() {
    timer_.stop();
    // A window nobody expected fails the test even when the test did not ask.
    if (!error_.isEmpty() && !errorRead_ && next_ == steps_.size())
        QTest::qFail(qPrintable(error_), __FILE__, __LINE__);
}

QString ModalAnswers::error() const {
    errorRead_ = true;
    if (!error_.isEmpty()) return error_;
    if (next_ < steps_.size())
        return QStringLiteral("only %1 of %2 modal windows came up").arg(next_).arg(steps_.size());
    return {};
}

void ModalAnswers::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A check that failed inside an answer returns from it with the window still up, and the code
    // under test would wait in it for ever: once the test has failed, every modal window goes.
    if (modal && modal->isVisible() && QTest::currentTestFailed()) {
        if (error_.isEmpty()) error_ = QStringLiteral("the test failed while a modal window was up");
        errorRead_ = true;  // the failure is the test's own, already reported
        last_ = modal;
        modal->hide();  // ends the wait of the code that opened it
        return;
    }
    if (!waiting()) {
        if (modal && modal->isVisible()) unexpected(modal);
        return;
    }
    const Step& step = steps_[next_];
    const bool fresh =
        modal && modal->isVisible() && (step.sameWindow || modal != last_) && (!step.when || step.when());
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
    remainingMs_ = timeoutMs_;
    // Act from the event loop, not inside this timer, so the act may open further windows.
    QTimer::singleShot(0, modal, [self = QPointer<ModalAnswers>(this), modal, act = step.act] {
        if (self) self->acting_ << modal;
        act(modal);
        if (self) self->acting_.removeOne(modal);
    });
}

void ModalAnswers::unexpected(QWidget* modal) {
    // Expected while some ModalAnswers still waits for a window, has just answered this one, or is
    // still answering it (the window is back once a window its answer opened has gone).
    const auto all = QCoreApplication::instance()->findChildren<ModalAnswers*>(Qt::FindDirectChildrenOnly);
    for (const ModalAnswers* answers : all)
        if (answers->waiting() || answers->last_ == modal || answers->acting_.contains(modal)) return;
    QString name = QString::fromLatin1(modal->metaObject()->className());
    if (!modal->objectName().isEmpty()) name += QStringLiteral(" ") + modal->objectName();
    if (!modal->windowTitle().isEmpty()) name += QStringLiteral(" \"%1\"").arg(modal->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        name += QStringLiteral(" saying \"%1\"").arg(box->text());
    const QString what =
        QStringLiteral("a modal window came up that no answer was waiting for: %1").arg(name);
    qWarning("%s", qPrintable(what));
    if (error_.isEmpty()) error_ = what;
    last_ = modal;
    modal->hide();  // ends the wait of the code that opened it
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
