#pragma once

// An assistive client over the AT-SPI bus for the suites on a real X server, as a screen reader
// sees the program: the suite runs in a D-Bus session of its own (dbus-run-session), starts the
// AT-SPI bus in it before the application is made, and asks a client process
// (tests/support/atspiclient.py, with pyatspi) about the program's tree and to act on it.

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QWidget>

#include <functional>

namespace gridcraft::testing {

// Starts the AT-SPI bus of the session (at-spi-bus-launcher) and waits until it answers, and
// makes Qt speak on it whether or not a screen reader has asked. Called before the application
// object is made; returns the reason when the bus could not be started.
QString startAccessibilityBus();
// Stops the bus started above.
void stopAccessibilityBus();
// A suite's whole run on the bus: started before `run` (which makes the application and runs
// the tests), stopped after it. A bus that cannot be started fails the suite, saying why.
int runOnAccessibilityBus(const char* suite, const std::function<int()>& run);

class AtSpiClient {
public:
    AtSpiClient();
    ~AtSpiClient();
    AtSpiClient(const AtSpiClient&) = delete;
    AtSpiClient& operator=(const AtSpiClient&) = delete;

    bool ready() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // One command and its answer, the program's event loop running meanwhile (the client asks
    // the program, which answers from its event loop). An answer with "error" when the client
    // failed or did not answer in time.
    QJsonObject ask(const QJsonObject& command);
    // The object at the path (see atspiclient.py), with its children when asked.
    QJsonObject describe(const QJsonArray& path, bool children = false);
    // Performs the object's action; false (with the reason in a warning) when it could not.
    bool act(const QJsonArray& path, const QString& action = QStringLiteral("Press"));
    // The focus events heard since the last call: every one the program sent before the call.
    QJsonArray events();

private:
    // Writes the command and waits for its answer; `meanwhile` runs once the command is written.
    QJsonObject ask(const QJsonObject& command, const std::function<void()>& meanwhile);
    // A name change of the mark object, which the client hears after every event sent before it.
    void sendMark(int mark);

    QProcess process_;
    QString error_;
    // Never shown: an object of the program's accessible tree whose name changes are the marks.
    QWidget marker_;
    int mark_ = 0;
};

// A step of a path: the first child with the role and name.
QJsonObject step(const QString& role, const QString& name);
QJsonObject stepRole(const QString& role);

// Whether the state list of a described object holds the state.
bool hasState(const QJsonObject& object, const QString& state);

}  // namespace gridcraft::testing
