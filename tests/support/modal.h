#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace gridcraft::testing {

// Answers modal windows as a user would, in order, while the code under test waits in them.
// Create it before the call that opens the first window; after the call, check done().
//
//   ModalAnswers answers({[](QWidget* box) { clickButton(box, "AllNo"); }});
//   display.ClearAll->click();
//   QVERIFY2(answers.done(), qPrintable(answers.error()));
//
// Each step waits for a modal window (QApplication::activeModalWidget()) other than the one
// the previous step acted on, unless the step says it acts on the same window again. A window
// that does not come within the time bound fails the answers and closes whatever modal window
// is up, so the test ends instead of hanging. The time bound is each window's own, counted from
// the moment the window before it was answered. Once every answer is used, the answers keep
// watching: a modal window that no live ModalAnswers is waiting for, has just answered or is
// still answering (an answer that opens a window of its own gets its window back once that one
// goes, while it still runs) fails them at once, naming the window, and is hidden so that the
// code waiting in it goes on. Once
// the test has failed (a check inside an answer, say), every modal window that is up is hidden
// too, so that the failure ends the test at once instead of leaving it waiting.
class ModalAnswers : public QObject {
    Q_OBJECT
public:
    struct Step {
        std::function<void(QWidget*)> act;
        bool sameWindow = false;
        // When given, the step also waits for this (a stage the previous step has reached).
        std::function<bool()> when = {};
    };

    explicit ModalAnswers(std::vector<Step> steps, int timeoutMs = 5000);
    ModalAnswers(std::function<void(QWidget*)> act, int timeoutMs = 5000)
        : ModalAnswers(std::vector<Step>{{std::move(act), false}}, timeoutMs) {}
    ~ModalAnswers() override;

    bool done() const { return next_ == steps_.size() && error_.isEmpty(); }
    int answered() const { return static_cast<int>(next_); }
    // Also marks the failure as reported (see the destructor).
    QString error() const;
    // The class names of the windows answered, in order (to check which windows came up).
    const QStringList& windows() const { return seen_; }

private:
    void poll();
    // A modal window that turned up with no answer for it.
    void unexpected(QWidget* modal);
    bool waiting() const { return next_ < steps_.size(); }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QPointer<QWidget> last_;
    QTimer timer_;
    int timeoutMs_;
    int remainingMs_;
    // The windows whose answers are running now (compared, never used).
    QList<const QWidget*> acting_;
    QString error_;
    mutable bool errorRead_ = false;
    QStringList seen_;
};

// Clicks the named button (objectName) inside the window, failing loudly if it is not there.
void clickButton(QWidget* window, const QString& name);

// Every top-level window whose objectName is `name` and which is visible.
QWidget* visibleWindow(const QString& name);

}  // namespace gridcraft::testing
