// Previews as XFCE's file manager gets them: the real thumbnail service (tumbler), started on a
// session bus of this suite's own, finds our thumbnailer entry and MIME package in a scratch data
// folder, runs gridcraft-thumbnailer for a model and puts the preview in the scratch cache.
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

const QString Service = QStringLiteral("org.freedesktop.thumbnails.Thumbnailer1");
const QString Path = QStringLiteral("/org/freedesktop/thumbnails/Thumbnailer1");

QString sample(const QString& name) { return QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples/") + name; }

// What the service said about one request.
class Request : public QObject {
    Q_OBJECT
public:
    uint handle = 0;
    QStringList ready, failed;
    QString error;
    bool finished = false;

public slots:
    void onReady(uint h, const QStringList& uris) {
        if (h == handle) ready += uris;
    }
    void onError(uint h, const QStringList& uris, int code, const QString& message) {
        if (h != handle) return;
        failed += uris;
        error = QStringLiteral("%1 (%2)").arg(message).arg(code);
    }
    void onFinished(uint h) {
        if (h == handle) finished = true;
    }
};

}  // namespace

class TestTumbler : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "no session bus: run the suite under dbus-run-session");
        QVERIFY(scratch_.isValid());
        // The desktop's data folders as an installed Gridcraft leaves them: our thumbnailer entry
        // and our MIME package, the database built from it.
        const QString share = scratch_.filePath(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(share + QStringLiteral("/thumbnailers")));
        QVERIFY(QDir().mkpath(share + QStringLiteral("/mime/packages")));
        QVERIFY(QFile::copy(QStringLiteral(THUMBNAILER_ENTRY),
                            share + QStringLiteral("/thumbnailers/") +
                                QFileInfo(QStringLiteral(THUMBNAILER_ENTRY)).fileName()));
        QVERIFY(QFile::copy(
            QStringLiteral(MIME_PACKAGE),
            share + QStringLiteral("/mime/packages/") + QFileInfo(QStringLiteral(MIME_PACKAGE)).fileName()));
        QProcess update;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_DIRS"), share);
        update.setProcessEnvironment(env);
        update.start(QStringLiteral("update-mime-database"), {share + QStringLiteral("/mime")});
        QVERIFY2(update.waitForFinished(60000), "update-mime-database (shared-mime-info) did not run");
        QCOMPARE(update.exitCode(), 0);

        // The service is started by the bus, with the bus's environment: our data folder before
        // the system's, a cache and a home of the suite's own, and the built thumbnailer on the PATH
        // (the entry names it without a folder, as an installed one is found).
        cache_ = scratch_.filePath(QStringLiteral("cache"));
        QVERIFY(QDir().mkpath(cache_));
        QVERIFY(QDir().mkpath(scratch_.filePath(QStringLiteral("home"))));
        const QMap<QString, QString> activation{
            {QStringLiteral("XDG_DATA_DIRS"), share + QStringLiteral(":/usr/local/share:/usr/share")},
            {QStringLiteral("XDG_DATA_HOME"), scratch_.filePath(QStringLiteral("home/.local/share"))},
            {QStringLiteral("XDG_CACHE_HOME"), cache_},
            {QStringLiteral("HOME"), scratch_.filePath(QStringLiteral("home"))},
            {QStringLiteral("PATH"), QFileInfo(QStringLiteral(THUMBNAILER_EXECUTABLE)).path() +
                                         QStringLiteral(":/usr/local/bin:/usr/bin:/bin")},
        };
        qDBusRegisterMetaType<QMap<QString, QString>>();
        QDBusMessage environment = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
        environment << QVariant::fromValue(activation);
        const QDBusMessage set = QDBusConnection::sessionBus().call(environment);
        QVERIFY2(set.type() == QDBusMessage::ReplyMessage, qPrintable(set.errorMessage()));

        const QDBusReply<void> started = QDBusConnection::sessionBus().interface()->startService(Service);
        QVERIFY2(started.isValid(),
                 qPrintable(QStringLiteral("the thumbnail service did not start (Debian package "
                                           "tumbler; make test installs it): ") +
                            started.error().message()));
        models_ = scratch_.filePath(QStringLiteral("models"));
        QVERIFY(QDir().mkpath(models_));
    }

    // A model gets its preview at the size of each flavour, drawn by our thumbnailer.
    void aModelGetsItsPreview_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("flavour");
        QTest::addColumn<int>("side");
        QTest::newRow("House, normal") << "House.pic"
                                       << "normal" << 128;
        QTest::newRow("Panels, large") << "Panels.pic"
                                       << "large" << 256;
    }
    void aModelGetsItsPreview() {
        QFETCH(QString, model);
        QFETCH(QString, flavour);
        QFETCH(int, side);
        const QString copy = QDir(models_).filePath(model);
        QVERIFY(QFile::copy(sample(model), copy));
        const QString uri = QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded);
        Request request;
        QVERIFY(queue(uri, flavour, request));
        QVERIFY2(request.failed.isEmpty(), qPrintable(request.error));
        QCOMPARE(request.ready, QStringList{uri});

        // Where the desktop's thumbnail cache keeps it: named by the MD5 of the file's URI.
        const QString preview =
            QStringLiteral("%1/thumbnails/%2/%3.png")
                .arg(cache_, flavour,
                     QString::fromLatin1(
                         QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex()));
        const QImage seen(preview, "PNG");
        QVERIFY2(!seen.isNull(), qPrintable(preview + QStringLiteral(" is not a picture")));
        QCOMPARE(seen.text(QStringLiteral("Thumb::URI")), uri);

        // The very picture our thumbnailer draws at that size.
        const QString ours = scratch_.filePath(QStringLiteral("ours.png"));
        QFile::remove(ours);
        QCOMPARE(QProcess::execute(QStringLiteral(THUMBNAILER_EXECUTABLE),
                                   {QStringLiteral("-s"), QString::number(side), copy, ours}),
                 0);
        const QImage expected = QImage(ours, "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(seen.size(), expected.size());
        QCOMPARE(seen.convertToFormat(QImage::Format_RGB32), expected);
    }

    // A file that only looks like a model by its name gets no preview, and the service says so.
    void aBrokenModelGetsNone() {
        const QString broken = QDir(models_).filePath(QStringLiteral("Broken.pic"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("12,7,0\r\n");
        file.close();
        const QString uri = QUrl::fromLocalFile(broken).toString(QUrl::FullyEncoded);
        Request request;
        QVERIFY(queue(uri, QStringLiteral("normal"), request));
        QCOMPARE(request.failed, QStringList{uri});
        QVERIFY(request.ready.isEmpty());
        const QString md5 =
            QString::fromLatin1(QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex());
        QVERIFY(!QFileInfo::exists(QStringLiteral("%1/thumbnails/normal/%2.png").arg(cache_, md5)));
    }

private:
    // Asks the service for the preview of one model file and waits until it has dealt with it.
    bool queue(const QString& uri, const QString& flavour, Request& request) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QString interface = Service;
        bus.connect(Service, Path, interface, QStringLiteral("Ready"), &request,
                    SLOT(onReady(uint, QStringList)));
        bus.connect(Service, Path, interface, QStringLiteral("Error"), &request,
                    SLOT(onError(uint, QStringList, int, QString)));
        bus.connect(Service, Path, interface, QStringLiteral("Finished"), &request, SLOT(onFinished(uint)));
        // A plain message: an interface object would read the service's description and keep it.
        QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, interface, QStringLiteral("Queue"));
        call << QStringList{uri} << QStringList{QStringLiteral("application/x-gridcraft-model")} << flavour
             << QStringLiteral("default") << 0u;
        const QDBusReply<uint> handle = bus.call(call);
        if (!handle.isValid()) {
            qWarning("Queue: %s", qPrintable(handle.error().message()));
            return false;
        }
        request.handle = handle.value();
        // Signals of a request answered before its handle was known are not lost: they wait in
        // the event queue until this loop runs.
        if (!QTest::qWaitFor([&] { return request.finished; }, 60000))
            qWarning("the thumbnail service never finished the request for %s", qPrintable(uri));
        bus.disconnect(Service, Path, interface, QStringLiteral("Ready"), &request,
                       SLOT(onReady(uint, QStringList)));
        bus.disconnect(Service, Path, interface, QStringLiteral("Error"), &request,
                       SLOT(onError(uint, QStringList, int, QString)));
        bus.disconnect(Service, Path, interface, QStringLiteral("Finished"), &request,
                       SLOT(onFinished(uint)));
        return request.finished;
    }

    QTemporaryDir scratch_;
    QString cache_, models_;
};

QTEST_GUILESS_MAIN(TestTumbler)
#include "tst_dbus_tumbler.moc"
