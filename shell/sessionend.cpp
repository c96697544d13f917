#include "shell/sessionend.h"

#include "core/inert.h"
#include "core/logging.h"
#include "core/process.h"
#include "framework/program.h"
#include "workarea/modalboxes.h"
#include "workarea/rules/workareaflows.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace gridcraft {

namespace {

// What a signal handler may touch has to be reachable without the program: the pipe's ends, and
// for exit() the one SessionEnd of the run.
int signalPipe[2] = {-1, -1};
SessionEnd* liveSessionEnd = nullptr;

constexpr std::array StopSignals = {SIGTERM, SIGHUP, SIGINT};

extern "C" void onStopSignal(int signal) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

// exit() from the window system when the display has gone: the event loop will not run again.
void keepAtExit() {
    if (liveSessionEnd) liveSessionEnd->endNow();
}

bool ignoredAtStart(int signal) {
    struct sigaction now {};
    return ::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

// Where a kept model may go: the user's models folder (also when start-up could not make it: it
// is tried again), else the state folder's recovered/; the samples, wherever they are, never.
recovery::SafePlaces safePlaces(const ModelsFolder& folder) {
    recovery::SafePlaces places;
    if (folder.usersOwn)
        places.modelsFolder = folder.path;
    else if (homeFault().isEmpty())
        places.modelsFolder = modelsFolderLocation();
    places.stateFolder = stateFolderLocation();
    places.samples =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("gridcraft/samples"),
                                  QStandardPaths::LocateDirectory);
    places.samples << samplesFolder() << folder.samples;
    places.samples.removeAll(QString());
    return places;
}

}  // namespace

SessionEnd::SessionEnd(Program& program, const ModelsFolder& folder)
    : program_(program),
      places_(safePlaces(folder)),
      live_(
          program.state(), [&program] { return program.isOpen(WindowId::Display); }, places_) {
    connect(&program, &Program::modelTouched, &live_, &LiveRecovery::look);
    connect(&program, &Program::windowClosed, &live_, &LiveRecovery::look);

    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalArrived);
        for (int signal : StopSignals) {
            if (ignoredAtStart(signal)) continue;
            struct sigaction action {};
            action.sa_handler = onStopSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            ::sigaction(signal, &action, nullptr);
        }
    } else {
        qCWarning(lcSession) << "no pipe for the stop signals:" << std::strerror(errno);
    }

    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitData,
                Qt::DirectConnection);
        app->installEventFilter(this);
    }

    // The log is made before the exit handler is registered, so that it is still there when the
    // handler runs (what exit() undoes goes in the reverse order).
    lcFiles();
    liveSessionEnd = this;
    static const bool registered = std::atexit(keepAtExit) == 0;
    Q_UNUSED(registered);
}

SessionEnd::~SessionEnd() {
    liveSessionEnd = nullptr;
    for (int signal : StopSignals) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == onStopSignal) {
            struct sigaction standard {};
            standard.sa_handler = SIG_DFL;
            sigemptyset(&standard.sa_mask);
            ::sigaction(signal, &standard, nullptr);
        }
    }
    delete notifier_;
    for (int& fd : signalPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

bool SessionEnd::hasUnsavedModel() const {
    return recovery::hasUnsavedModel(program_.state(), program_.isOpen(WindowId::Display));
}

std::optional<QString> SessionEnd::keepUnsavedModel() {
    const bool open = program_.isOpen(WindowId::Display);
    std::optional<QString> kept = keeper_.keepUnsaved(program_.state(), open, places_);
    if (kept)
        live_.discard();
    else if (!keeper_.isKept(program_.state(), open))
        live_.flush();  // the live copy is all there is: it stays, as the model is now
    return kept;
}

void SessionEnd::endNow() {
    keepUnsavedModel();
    live_.finish();
}

recovery::Leftovers SessionEnd::bringBackLeftModels() {
    recovery::Leftovers left = recovery::bringBackLeftovers(places_.stateFolder, places_, live_.name());
    for (const QString& failure : left.failures)
        std::fprintf(
            stderr,
            "gridcraft: a model that was not saved when Gridcraft last stopped could not be kept: %s\n",
            inert(failure).toLocal8Bit().constData());
    if (left.kept.empty()) return left;
    QStringList told;
    for (const recovery::Recovered& model : left.kept) {
        const QFileInfo file(model.path);
        const QString name = inert(file.fileName());
        const QString folder = inert(QDir::toNativeSeparators(file.absolutePath()));
        told << (model.fileName.isEmpty() ? tr("Your model was not saved when Gridcraft last stopped. It is "
                                               "kept as %1 in the folder %2.")
                                                .arg(name, folder)
                                          : tr("Your changes to %1 were not saved when Gridcraft last "
                                               "stopped. They are kept as %2 in "
                                               "the folder %3.")
                                                .arg(inert(model.fileName), name, folder));
    }
    program_.platform().messageBox(program_.containerWindow(), ProgramName,
                                   told.join(QStringLiteral("\n\n")));
    return left;
}

void SessionEnd::signalArrived() {
    unsigned char byte = 0;
    if (::read(signalPipe[0], &byte, 1) != 1) return;
    const int signal = byte;
    qCInfo(lcSession).noquote() << "told to stop by signal" << signal;
    endNow();
    // With the model safe, the signal does what it does to any program: it ends this one, with
    // the status that says so. No window or command runs on after it.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal);  // not reached: the signal's action ends the process
}

void SessionEnd::commitData(QSessionManager& manager) {
    givenUp_.reset();
    if (!hasUnsavedModel()) return;
    if (manager.allowsInteraction()) {
        ModalBoxes boxes(program_);
        if (mayEndSession(program_.state(), program_.isOpen(WindowId::Display), boxes))
            givenUp_ = program_.state().ModelGrid;
        else
            manager.cancel();
        return;
    }
    keepUnsavedModel();
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
    // The session manager's end (and any request from outside to quit) comes as a Quit to the
    // application, which then closes every window. In its save request the user gave the model
    // up, or it was kept; or the user was not asked at all: then the model is kept now, if it is
    // not yet. Either way the closing check has nothing more to ask. A model that could not be
    // kept is still asked about.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && hasUnsavedModel()) {
        ProgramState& state = program_.state();
        if (givenUp_ && *givenUp_ == state.ModelGrid) {
            state.ModelChanged = 0;
        } else {
            keepUnsavedModel();
            if (keeper_.isKept(state, program_.isOpen(WindowId::Display))) state.ModelChanged = 0;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace gridcraft
