/*
 * Plays the session manager's side of a logout inside the suite's process, on top of libSM and
 * libICE. The constructor listens for ICE connections and gives each socket a notifier, so the
 * event loop feeds incoming messages to the library, which calls the free functions here. Those
 * find the manager through one global pointer and note what the client said in its Client record.
 * The public methods send a request and then let the event loop run until the record shows the
 * reply. waitForClient() must succeed before any method that talks to the client.
 */
#include "tests/support/sessionmanager.h"

#include <QSocketNotifier>
#include <QTest>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdlib>

namespace gridcraft::testing {

namespace {

// Set by the constructor and cleared by the destructor, so only one SessionManager can be in use
// at a time.
SessionManager* manager = nullptr;  // the protocol library's callbacks find it here

// Lets a client connect even when it brings no authentication data.
Bool acceptAnyHost(char*) { return True; }
// A client that goes away must not end the suite (the library's own handler calls exit()).
void ignoreIoError(IceConn) {}
// Protocol errors are swallowed as well, since the libraries' default handlers can end the
// process.
void ignoreError(IceConn, Bool, int, unsigned long, int, int, IcePointer) {}
void ignoreSmsError(SmsConn, Bool, int, unsigned long, int, int, SmPointer) {}

// Null when no manager exists or the connection is unknown; the callbacks check for it before they
// write to the record.
SessionManager::Client* client(SmsConn connection) {
    return manager ? manager->clientOf(connection) : nullptr;
}

Status registerClient(SmsConn connection, SmPointer, char* previousId) {
    SessionManager::Client* c = client(connection);
    // The id a client had in an earlier session (a program started again with -session) is the
    // manager's to free, as is one it makes.
    char* id = previousId ? previousId : SmsGenerateClientID(connection);
    // Zero tells the library that the registration failed; free() accepts the null id.
    if (!c || !id) {
        std::free(id);
        return 0;
    }
    c->id = QString::fromLatin1(id);
    SmsRegisterClientReply(connection, id);
    std::free(id);  // the reply keeps its own copy; a previous id is handed over to be freed here
    c->registered = true;
    return 1;
}
// Granted at once, without queueing clients behind each other. `interacting` stays true until the
// client reports that it is done.
void interactRequest(SmsConn connection, SmPointer, int) {
    if (SessionManager::Client* c = client(connection)) {
        ++c->interactRequests;
        c->interacting = true;
    }
    SmsInteract(connection);
}
// A wish to cancel is only recorded; the suite decides whether to follow it with
// shutdownCancelled().
void interactDone(SmsConn connection, SmPointer, Bool cancelShutdown) {
    if (SessionManager::Client* c = client(connection)) {
        c->interacting = false;
        c->interactDone = true;
        c->cancelShutdown = cancelShutdown;
    }
}
// Saves that a client asks for itself are ignored, but the callback still has to be there for the
// mask in newClientProc().
void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
// Phase two is allowed straight away, without waiting for other clients to finish phase one.
void saveYourselfPhase2Request(SmsConn connection, SmPointer) { SmsSaveYourselfPhase2(connection); }
void saveYourselfDone(SmsConn connection, SmPointer, Bool success) {
    if (SessionManager::Client* c = client(connection)) {
        c->saveDone = true;
        c->saveSucceeded = success;
    }
}
// The ICE connection is fetched first because SmsCleanUp() frees the object it is read from. With
// shutdown negotiation off, the connection closes at once instead of asking the other side. The
// Client record stays in the list with `closed` set, so waitForClose() can see it and the
// destructor skips its cleanup.
void closeConnection(SmsConn connection, SmPointer, int count, char** reasons) {
    if (SessionManager::Client* c = client(connection)) c->closed = true;
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(connection);
    SmsCleanUp(connection);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
}
// The library hands over the array and each property, so all are freed here, even when no client
// is found. Only the restart command is kept, one list entry per argument; the length is passed
// along because the values need not end in a null byte.
void setProperties(SmsConn connection, SmPointer, int count, SmProp** properties) {
    SessionManager::Client* c = client(connection);
    for (int i = 0; i < count; ++i) {
        if (c && qstrcmp(properties[i]->name, SmRestartCommand) == 0) {
            c->restartCommand.clear();
            for (int v = 0; v < properties[i]->num_vals; ++v)
                c->restartCommand << QByteArray(static_cast<const char*>(properties[i]->vals[v].value),
                                                properties[i]->vals[v].length);
        }
        SmFreeProperty(properties[i]);
    }
    std::free(properties);
}
// The names and their array are likewise the receiver's to free.
void deleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) std::free(names[i]);
    std::free(names);
}
// An empty answer, so a client that asks is not left waiting.
void getProperties(SmsConn connection, SmPointer) { SmsReturnProperties(connection, 0, nullptr); }

// Runs while a client's connection is being set up, before it registers, so the record already
// exists when registerClient() looks for it. The mask must name exactly the callbacks filled in
// below. No manager data is set for them, which is why they ignore their SmPointer argument.
Status newClientProc(SmsConn connection, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
    if (manager) manager->newClient(connection);
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

}  // namespace

// One listening socket, and the connections it has taken in, each watched by the event loop.
struct SessionManager::Listener {
    IceListenObj object;
    std::unique_ptr<QSocketNotifier> notifier;
    QList<std::shared_ptr<QSocketNotifier>> connections;
};

// The error handlers go in before any client can connect. On failure the constructor returns early
// with error_ set, which makes ready() false, and nothing is being watched.
SessionManager::SessionManager() {
    manager = this;
    IceSetIOErrorHandler(ignoreIoError);
    IceSetErrorHandler(ignoreError);
    SmsSetErrorHandler(ignoreSmsError);
    char error[256] = {};
    // Comes before listening, as it registers the session protocol with ICE; a connection needs
    // that to set the protocol up.
    if (!SmsInitialize("gridcraft-tests", "1.0", newClientProc, nullptr, acceptAnyHost, sizeof error,
                       error)) {
        error_ = QStringLiteral("SmsInitialize: %1").arg(QString::fromLocal8Bit(error));
        return;
    }
    int count = 0;
    IceListenObj* objects = nullptr;
    if (!IceListenForConnections(&count, &objects, sizeof error, error) || count == 0) {
        error_ = QStringLiteral("IceListenForConnections: %1").arg(QString::fromLocal8Bit(error));
        return;
    }
    listenCount_ = count;
    listenObjects_ = objects;
    // One string covers all the listening sockets, in the form SESSION_MANAGER takes; it is the
    // caller's to free.
    char* ids = IceComposeNetworkIdList(count, objects);
    address_ = QString::fromLatin1(ids);
    std::free(ids);
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(objects[i], acceptAnyHost);
        auto listener = std::make_shared<Listener>();
        listener->object = objects[i];
        listener->notifier = std::make_unique<QSocketNotifier>(IceGetListenConnectionNumber(objects[i]),
                                                               QSocketNotifier::Read);
        // A plain pointer, because the listener owns the notifier whose connection holds this
        // lambda; a shared pointer in it would form a cycle and keep the listener alive for ever.
        Listener* l = listener.get();
        connect(l->notifier.get(), &QSocketNotifier::activated, this, [this, l] {
            IceAcceptStatus status;
            IceConn ice = IceAcceptConnection(l->object, &status);
            if (!ice) return;
            // Recorded before any message is read, so the destructor can close a connection whose
            // setup never finished.
            connectionOpened(ice);
            // The connection's setup runs in the event loop like everything else it says.
            auto watch = std::make_shared<QSocketNotifier>(IceConnectionNumber(ice), QSocketNotifier::Read);
            QSocketNotifier* w = watch.get();
            QObject::connect(w, &QSocketNotifier::activated, w, [this, ice, w] {
                // This call reads from the client and runs the callbacks above, closeConnection()
                // among them.
                const IceProcessMessagesStatus s = IceProcessMessages(ice, nullptr, nullptr);
                if (s == IceProcessMessagesIOError || s == IceProcessMessagesConnectionClosed) {
                    // Switched off before the descriptor is closed, so the notifier does not go on
                    // watching a number that another file may get.
                    w->setEnabled(false);
                    // Closed by the client's goodbye, the library has freed it; else it is closed here.
                    if (s == IceProcessMessagesIOError) {
                        IceSetShutdownNegotiation(ice, False);
                        IceCloseConnection(ice);
                    }
                    // Forgotten here so that the destructor does not close it a second time.
                    connectionGone(ice);
                }
            });
            // This keeps the watch alive once the lambda returns.
            l->connections << watch;
        });
        listeners_ << listener;
    }
}

// The notifiers go first, so no event arrives during the teardown. Then the session layers are
// dropped, then the ICE connections still open, and the listening sockets last. The global pointer
// is cleared at the very end, as the library may still call back until then.
SessionManager::~SessionManager() {
    listeners_.clear();
    // What the clients have not closed (the suite does not wait for their goodbye) is closed here.
    for (const auto& c : clients_)
        if (!c->closed) SmsCleanUp(static_cast<SmsConn>(c->connection));
    for (void* ice : openConnections_) {
        IceSetShutdownNegotiation(static_cast<IceConn>(ice), False);
        IceCloseConnection(static_cast<IceConn>(ice));
    }
    if (listenObjects_) IceFreeListenObjs(listenCount_, static_cast<IceListenObj*>(listenObjects_));
    manager = nullptr;
}

void SessionManager::newClient(void* connection) {
    auto c = std::make_shared<Client>();
    c->connection = connection;
    clients_ << c;
}

SessionManager::Client* SessionManager::clientOf(void* connection) {
    for (const auto& c : clients_)
        if (c->connection == connection) return c.get();
    return nullptr;
}

// Looks at the first client only, the one client() returns. Being connected is not enough: it must
// have registered.
bool SessionManager::waitForClient(int ms) {
    return QTest::qWaitFor([this] { return !clients_.isEmpty() && clients_.front()->registered; }, ms);
}

bool SessionManager::saveYourself(bool allowInteraction, bool shutdown, int ms) {
    Client& c = client();
    c.interactRequests = 0;
    // Replies left from an earlier save would end the wait below at once. `closed` is not reset,
    // since a closed connection does not come back.
    c.interactDone = c.cancelShutdown = c.saveDone = c.saveSucceeded = false;
    SmsSaveYourself(static_cast<SmsConn>(c.connection), SmSaveBoth, shutdown ? True : False,
                    allowInteraction ? SmInteractStyleAny : SmInteractStyleNone, False);
    // A client that goes away ends the wait early, but only a finished save counts. True means the
    // client said it was done; whether the save worked is in saveSucceeded.
    const bool done = QTest::qWaitFor([&c] { return c.saveDone || c.closed; }, ms) && c.saveDone;
    // After a checkpoint this releases the client to go on; in a shutdown, die() or
    // shutdownCancelled() takes that place.
    if (done && !shutdown) SmsSaveComplete(static_cast<SmsConn>(c.connection));
    return done;
}

// Only sends the message; waitForClose() shows when the client has acted on it.
void SessionManager::die() { SmsDie(static_cast<SmsConn>(client().connection)); }

void SessionManager::shutdownCancelled() { SmsShutdownCancelled(static_cast<SmsConn>(client().connection)); }

bool SessionManager::waitForClose(int ms) {
    return QTest::qWaitFor([this] { return client().closed; }, ms);
}

}  // namespace gridcraft::testing
