#pragma once

// A session manager of the X session management protocol (XSMP), as small as the suites need:
// it listens where SESSION_MANAGER says, takes clients in, and asks them to save themselves as
// a logout does, with or without letting them interact with the user; then it tells them to
// die, or that the shutdown was cancelled. Built on the protocol's own libraries (libSM,
// libICE), as every session manager of the desktop is, and run in the suite's event loop.

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace gridcraft::testing {

class SessionManager : public QObject {
    Q_OBJECT
public:
    SessionManager();
    ~SessionManager() override;

    // False when it could not listen (the reason in error()).
    bool ready() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    // The value of SESSION_MANAGER for the clients.
    QString address() const { return address_; }

    // What one client has said in the save that was asked of it last.
    struct Client {
        void* connection = nullptr;  // the manager's SmsConn
        QString id;
        bool registered = false;
        bool closed = false;
        int interactRequests = 0;
        bool interacting = false;
        bool interactDone = false;
        bool cancelShutdown = false;
        bool saveDone = false;
        bool saveSucceeded = false;
        QList<QByteArray> restartCommand;
    };

    // Waits until a client has registered; false when none did in time.
    bool waitForClient(int ms = 20000);
    Client& client() { return *clients_.front(); }

    // A logout's save request (save both, shutting down, not fast) to the client, letting it
    // interact with the user or not; returns once it has said it is done, false when it did
    // not in time. A request to interact is granted at once.
    // With `shutdown` false, a save of the session alone (a checkpoint): the client goes on.
    bool saveYourself(bool allowInteraction, bool shutdown = true, int ms = 30000);
    // The end of the logout: the client is to die; or the logout was cancelled.
    void die();
    void shutdownCancelled();
    // Waits until the client has closed its connection.
    bool waitForClose(int ms = 20000);

    // Called by the protocol library (public for its callbacks).
    void newClient(void* connection);
    void connectionOpened(void* ice) { openConnections_ << ice; }
    void connectionGone(void* ice) { openConnections_.removeAll(ice); }
    Client* clientOf(void* connection);

private:
    struct Listener;
    QList<std::shared_ptr<Listener>> listeners_;
    int listenCount_ = 0;
    void* listenObjects_ = nullptr;  // IceListenObj*, freed (and the sockets closed) at the end
    QList<std::shared_ptr<Client>> clients_;
    QList<void*> openConnections_;  // IceConn, closed at the end when the client has not closed them
    QString address_;
    QString error_;
};

}  // namespace gridcraft::testing
