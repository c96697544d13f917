// gridcraft-thumbnailer run as a file manager runs it, with no display: its picture of a model is
// the work area's own drawing of it, pixel for pixel, and the picture the work area copies; it
// fits the sizes asked for; a bad model or command line gets a message and no output file.
#include "core/colours.h"
#include "framework/program.h"
#include "palette/rules/partpictures.h"
#include "palette/shapes.h"
#include "shell/mdicontainer.h"
#include "shell/windows.h"
#include "tests/support/files.h"
#include "workarea/display.h"
#include "workarea/rules/gridgeometry.h"
#include "workarea/rules/modelfile.h"
#include "workarea/rules/modelpicture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace gridcraft;
using testing::contents;
using testing::emptyModelText;
using testing::writeBytes;

namespace {

struct Run {
    int exitCode = -1;
    QByteArray err;
};

Run thumbnailer(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(THUMBNAILER_EXECUTABLE), arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), process.readAllStandardError()};
}

// The thumbnailer run as an ordinary user, as file managers run it: root, who may read any file,
// would never meet a file it cannot read, so a suite run as root runs it as nobody.
Run thumbnailerAsAUser(const QStringList& arguments) {
    if (::geteuid() != 0) return thumbnailer(arguments);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                              QStringLiteral("--clear-groups"), QStringLiteral("--"),
                              QStringLiteral(THUMBNAILER_EXECUTABLE)} +
                      arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), process.readAllStandardError()};
}

QString sample(const QString& name) { return QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples/") + name; }

// Parts over parts: front pictures with holes over back pictures, the erase marker in either
// layer, a front part over an empty back, and the corner boxes.
QByteArray layeredModelText() {
    std::vector<ModelRow> grid(BoxCount, ModelRow{0, 0, 0});
    grid[0] = {1, 0, 0};
    grid[18] = {35, 34, 0};
    grid[20] = {121, 168, 5};
    grid[100] = {1000, 42, 0};
    grid[101] = {200, 1000, 0};
    grid[102] = {0, 77, 0};
    grid[228] = {240, 239, 0};
    grid[246] = {168, 121, -3};
    for (int b = 140; b < 159; ++b)
        grid[static_cast<std::size_t>(b)] = {static_cast<std::int16_t>(b - 139), 0, 0};
    return modelfile::formatModel(grid);
}

// The work area's own surface showing the model, cut to its boxes, with the grid lines gone
// (a change of background clears what was drawn, as printing does).
QImage workAreaPicture(const QString& path) {
    Program program{programWindows()};
    QTemporaryDir folder;
    program.platform().setProgramFolder(folder.path());
    program.start();
    program.show(WindowId::Display);
    gridcraft::Display& display = program.get<gridcraft::Display>();
    modelfile::ReadResult read = modelfile::readModelFile(path);
    if (!read.ok()) return {};
    program.state().ModelGrid = std::move(read).value();
    display.showModel();
    display.setBackgroundColour(bgrColour(Black));
    const QImage surface = display.clientArea()->grab().toImage();
    return surface.copy(grid::boxesPixelRect()).convertToFormat(QImage::Format_RGB32);
}

// The model of a row: a sample, or one of the two written for the test into `folder`.
QString modelFile(const QString& model, const QTemporaryDir& folder) {
    if (model != "layered" && model != "empty") return model;
    const QString path = folder.filePath(model + QStringLiteral(".pic"));
    return writeBytes(path, model == "layered" ? layeredModelText() : emptyModelText()) ? path : QString();
}

QImage readPng(const QString& path) { return QImage(path, "PNG").convertToFormat(QImage::Format_RGB32); }

QString firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel %1,%2: %3 and %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return {};
}

}  // namespace

class TestThumbnailer : public QObject {
    Q_OBJECT

private slots:
    void theWorkAreasOwnPicture_data() {
        QTest::addColumn<QString>("model");
        for (const QString& name : QDir(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples")).entryList({"*.pic"}))
            QTest::newRow(qPrintable(name)) << sample(name);
        QTest::newRow("layers and markers") << QStringLiteral("layered");
        QTest::newRow("empty") << QStringLiteral("empty");
    }
    void theWorkAreasOwnPicture() {
        QFETCH(QString, model);
        QTemporaryDir tmp;
        model = modelFile(model, tmp);
        QVERIFY(!model.isEmpty());
        const QImage shown = workAreaPicture(model);
        QCOMPARE(shown.size(), QSize(608, 416));

        const QString full = tmp.filePath(QStringLiteral("full.png"));
        const QString zero = tmp.filePath(QStringLiteral("zero.png"));
        QCOMPARE(thumbnailer({model, full}).exitCode, 0);
        QCOMPARE(thumbnailer({QStringLiteral("-s"), QStringLiteral("0"), model, zero}).exitCode, 0);
        const QString difference = firstDifference(readPng(full), shown);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(contents(zero), contents(full));
    }

    // Ctrl+C in the work area puts on the clipboard the picture the thumbnailer exports of the
    // same model, pixel for pixel, with the grid lines shown on the screen.
    void theClipboardPicture_data() { theWorkAreasOwnPicture_data(); }
    void theClipboardPicture() {
        QFETCH(QString, model);
        QTemporaryDir tmp;
        model = modelFile(model, tmp);
        QVERIFY(!model.isEmpty());
        const QString exported = tmp.filePath(QStringLiteral("exported.png"));
        QCOMPARE(thumbnailer({model, exported}).exitCode, 0);

        Program program{programWindows()};
        program.platform().setProgramFolder(tmp.path());
        program.start();
        program.show(WindowId::Display);
        gridcraft::Display& display = program.get<gridcraft::Display>();
        modelfile::ReadResult read = modelfile::readModelFile(model);
        QVERIFY(read.ok());
        program.state().ModelGrid = std::move(read).value();
        display.showModel();
        QCOMPARE(program.state().GridMode, GridShown);
        program.container()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        display.HideShowGrids->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("not a picture"));
        QTest::keyClick(display.HideShowGrids, Qt::Key_C, Qt::ControlModifier);

        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
        const QString difference =
            firstDifference(readPng(exported), copied.convertToFormat(QImage::Format_RGB32));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The longest side is the size asked for, or the largest whole multiple of the picture that
    // fits; proportions are kept.
    void sizes_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<QSize>("size");
        QTest::newRow("normal") << 128 << QSize(128, 87);
        QTest::newRow("large") << 256 << QSize(256, 175);
        QTest::newRow("tiny") << 1 << QSize(1, 1);
        QTest::newRow("exactly the picture") << 608 << QSize(608, 416);
        QTest::newRow("between multiples") << 1024 << QSize(608, 416);
        QTest::newRow("twice") << 1216 << QSize(1216, 832);
        QTest::newRow("largest allowed") << 4096 << QSize(3648, 2496);
    }
    void sizes() {
        QFETCH(int, side);
        QFETCH(QSize, size);
        QTemporaryDir tmp;
        const QString out = tmp.filePath(QStringLiteral("t.png"));
        const Run run = thumbnailer({QStringLiteral("-s"), QString::number(side), sample("House.pic"), out});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QImage image = readPng(out);
        QCOMPARE(image.size(), size);
        // Whole multiples are the picture's pixels grown into squares.
        if (size.width() % 608 == 0) {
            const int k = size.width() / 608;
            const QImage full = workAreaPicture(sample("House.pic"));
            for (int y = 0; y < 416; y += 7)
                for (int x = 0; x < 608; x += 5)
                    QCOMPARE(image.pixel(k * x + k - 1, k * y + k - 1), full.pixel(x, y));
        }
    }

    // Made smaller, a preview is what Qt's smooth scaling makes of the model's picture, as
    // previews have always been made, at every size and whatever the parts' colours.
    void smallerPreviewsAreSmoothedAsAlways_data() {
        QTest::addColumn<int>("side");
        for (int side : {1, 2, 3, 31, 64, 100, 127, 128, 256, 300, 407, 416, 512, 600, 607})
            QTest::newRow(qPrintable(QString::number(side))) << side;
    }
    void smallerPreviewsAreSmoothedAsAlways() {
        QFETCH(int, side);
        QTemporaryDir tmp;
        const QString layered = tmp.filePath(QStringLiteral("layered.pic"));
        QVERIFY(writeBytes(layered, layeredModelText()));
        for (const QString& model : {sample("Panels.pic"), sample("Garden.pic"), layered}) {
            const modelfile::ReadResult read = modelfile::readModelFile(model);
            QVERIFY(read.ok());
            const PartPictures parts;
            const RgbPicture picture = composeModel(read.value(), parts);
            const QImage whole = QImage(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                                        QImage::Format_RGB888)
                                     .convertToFormat(QImage::Format_RGB32);
            QCOMPARE(whole, workAreaPicture(model));
            const QSize size = whole.size().scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            const QImage expected = whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const RgbPicture small = reduced(picture, size.width(), size.height());
            const QImage made =
                QImage(small.rgb.data(), small.width, small.height, small.width * 3, QImage::Format_RGB888)
                    .convertToFormat(QImage::Format_RGB32);
            QString difference = firstDifference(made, expected);
            QVERIFY2(difference.isEmpty(), qPrintable(model + QStringLiteral(": ") + difference));
            // And so the thumbnailer writes it.
            const QString out = tmp.filePath(QStringLiteral("t.png"));
            QCOMPARE(thumbnailer({QStringLiteral("-s"), QString::number(side), model, out}).exitCode, 0);
            difference = firstDifference(readPng(out), expected);
            QVERIFY2(difference.isEmpty(), qPrintable(model + QStringLiteral(", written: ") + difference));
        }
    }

    // A file manager starts the thumbnailer once for every file: it loads Qt Core and libpng,
    // not Qt Gui and the window system's libraries behind it, which cost more than the preview.
    void linksNoWindowSystem() {
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"),
                      {QStringLiteral("-d"), QStringLiteral(THUMBNAILER_EXECUTABLE)});
        QVERIFY(readelf.waitForFinished(20000));
        QCOMPARE(readelf.exitCode(), 0);
        const QByteArray needed = readelf.readAllStandardOutput();
        QVERIFY2(needed.contains("libQt6Core.so"), needed.constData());
        for (const char* library :
             {"libQt6Gui", "libQt6Widgets", "libEGL", "libGL", "libX11", "libxcb", "libfontconfig"})
            QVERIFY2(!needed.contains(library), library);
    }

    void refusesABadModel_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");  // what the message says of the file
        const QString notAModel = QStringLiteral("is not a Gridcraft model (");
        const QString tooShort = QStringLiteral("is not a Gridcraft model: it ends before its last box (");
        QTest::newRow("missing") << QByteArray() << "missing"
                                 << "cannot be read (";
        QTest::newRow("a folder") << QByteArray() << "folder"
                                  << "is not a file (";
        QTest::newRow("empty file") << QByteArray() << "file" << tooShort;
        QTest::newRow("246 records") << emptyModelText().left(246 * 7) << "file" << tooShort;
        QTest::newRow("a part that does not exist")
            << emptyModelText().replace(0, 5, "241,0,0") << "file"
            << "is not a Gridcraft model: it names a part there is none of (";
        QTest::newRow("a value out of range")
            << emptyModelText().replace(0, 5, "0,0,40000") << "file" << notAModel;
        QTest::newRow("binary junk") << QByteArray(4000, '\xff') << "file" << notAModel;
        QTest::newRow("a picture") << contents(sample("House.pic")).prepend("\x89PNG\r\n") << "file"
                                   << notAModel;
    }
    void refusesABadModel() {
        QFETCH(QByteArray, text);
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir tmp;
        const QString input = tmp.filePath(QStringLiteral("bad.pic"));
        if (kind == "file") QVERIFY(writeBytes(input, text));
        if (kind == "folder") QVERIFY(QDir().mkpath(input));

        const QString fresh = tmp.filePath(QStringLiteral("fresh.png"));
        Run run = thumbnailer({QStringLiteral("-s"), QStringLiteral("128"), input, fresh});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(("gridcraft-thumbnailer: " + input + u' ' + problem).toLocal8Bit()),
                 run.err.constData());
        QVERIFY(!QFileInfo::exists(fresh));

        // An older preview of the name stays whole.
        const QString old = tmp.filePath(QStringLiteral("old.png"));
        QVERIFY(writeBytes(old, "an older preview"));
        run = thumbnailer({input, old});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(contents(old), QByteArray("an older preview"));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
                 kind == "file" ? (QStringList{"bad.pic", "old.png"}) : (QStringList{"old.png"}));
    }

    // What the file holds is quoted on standard error with its control characters made
    // harmless: a terminal shows them as text, and a NUL does not cut the line.
    void quotesAModelsBytesInertly() {
        QTemporaryDir tmp;
        const QString input = tmp.filePath(QStringLiteral("bad.pic"));
        QVERIFY(writeBytes(input, QByteArray("\x1b[2J\x1b]0;owned\x07\0003", 16) + emptyModelText().mid(1)));
        const Run run = thumbnailer({input, tmp.filePath(QStringLiteral("t.png"))});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("holds \"\\x1b[2J\\x1b]0;owned\\x07\\x003\")"), run.err.constData());
        for (char c : run.err.chopped(1))
            QVERIFY2(c == '\t' || static_cast<unsigned char>(c) >= 0x20, run.err.constData());
        QVERIFY(run.err.endsWith(")\n"));
    }

    void refusesAnOutputItCannotWrite() {
        QTemporaryDir tmp;
        const Run run =
            thumbnailer({sample("House.pic"), tmp.filePath(QStringLiteral("no/such/folder/t.png"))});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("cannot write"), run.err.constData());
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("no"))));
    }

    // File managers open the file they hand over and read the picture from that descriptor
    // once the thumbnailer has ended: the picture must be in that very file, not in a new file
    // put in its place.
    void writesIntoTheFileItIsGiven() {
        QTemporaryDir tmp;
        const QString out = tmp.filePath(QStringLiteral("tumbler-AbC123.png"));
        QVERIFY(writeBytes(out, QByteArray()));
        QFile held(out);
        QVERIFY(held.open(QIODevice::ReadOnly));
        const QString exported = tmp.filePath(QStringLiteral("exported.png"));
        QCOMPARE(thumbnailer({QStringLiteral("-s"), QStringLiteral("128"), sample("House.pic"), exported})
                     .exitCode,
                 0);

        const Run run = thumbnailer({QStringLiteral("-s"), QStringLiteral("128"), sample("House.pic"), out});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QByteArray seen = held.readAll();
        QVERIFY(seen.startsWith("\x89PNG\r\n"));
        QCOMPARE(seen, contents(exported));
        QCOMPARE(QImage::fromData(seen, "PNG").size(), QSize(128, 87));
        // An older, longer file of the name leaves nothing of itself behind.
        QVERIFY(writeBytes(out, QByteArray(100000, 'x')));
        QVERIFY(held.seek(0));
        QCOMPARE(
            thumbnailer({QStringLiteral("-s"), QStringLiteral("128"), sample("House.pic"), out}).exitCode, 0);
        QCOMPARE(held.readAll(), contents(exported));
    }

    // What the output may be: a regular file of its own, written in place, or a new name. Anything
    // else is refused with exit 2 and left exactly as it was: a link (whatever it points at), a
    // pipe, a device, a folder, a model by any name or link, a file with other names.
    void outputs_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        const QString refused = QStringLiteral("will not write");
        QTest::newRow("regular file") << "old.png" << 0 << "";
        QTest::newRow("new name") << "new.png" << 0 << "";
        QTest::newRow("link to the model") << "link.png" << 2 << "it is a symbolic link";
        QTest::newRow("link to a picture") << "picture-link.png" << 2 << "it is a symbolic link";
        QTest::newRow("link to nothing") << "dangling.png" << 2 << "it is a symbolic link";
        QTest::newRow("pipe") << "pipe.png" << 2 << "it is not a regular file";
        QTest::newRow("device") << "/dev/null" << 2 << "it is not a regular file";
        QTest::newRow("folder") << "folder.png" << 2 << "it is a folder";
        QTest::newRow("the input") << "model.pic" << 2 << "the name of a model file";
        QTest::newRow("another model") << "other.PIC" << 2 << "the name of a model file";
        QTest::newRow("the input by another name") << "hard.png" << 2 << "the model file itself";
        QTest::newRow("a model under a picture's name") << "model-copy.png" << 2 << "it holds a model";
        QTest::newRow("a file with other names") << "shared.png" << 2 << "other names";
        QTest::newRow("in a folder named through a link")
            << "folder-link/t.png" << 2 << "its folder is named through a symbolic link";
    }
    void outputs() {
        QFETCH(QString, output);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QTemporaryDir tmp;
        const auto at = [&](const char* name) { return tmp.filePath(QString::fromLatin1(name)); };
        const QByteArray model = contents(sample("House.pic"));
        QVERIFY(writeBytes(at("model.pic"), model));
        QVERIFY(writeBytes(at("other.PIC"), model));
        QVERIFY(writeBytes(at("model-copy.png"), model));
        QVERIFY(writeBytes(at("old.png"), "an older preview"));
        QVERIFY(writeBytes(at("notes.txt"), "notes"));
        QVERIFY(QFile::link(at("model.pic"), at("link.png")));
        QVERIFY(QFile::link(at("old.png"), at("picture-link.png")));
        QVERIFY(QFile::link(at("nothing.png"), at("dangling.png")));
        QCOMPARE(::mkfifo(QFile::encodeName(at("pipe.png")).constData(), 0644), 0);
        QVERIFY(QDir().mkpath(at("folder.png")));
        QVERIFY(QFile::link(at("folder.png"), at("folder-link")));
        QCOMPARE(::link(QFile::encodeName(at("model.pic")).constData(),
                        QFile::encodeName(at("hard.png")).constData()),
                 0);
        QCOMPARE(::link(QFile::encodeName(at("notes.txt")).constData(),
                        QFile::encodeName(at("shared.png")).constData()),
                 0);

        // Every entry of the folder and /dev/null as they are: kind, identity, size and bytes.
        const auto snapshot = [&] {
            QStringList lines;
            QStringList names =
                QDir(tmp.path())
                    .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
            names << QStringLiteral("/dev/null");
            for (const QString& name : names) {
                const QString path = name.startsWith(u'/') ? name : tmp.filePath(name);
                struct stat st {};
                if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
                    lines << name + QStringLiteral(" missing");
                    continue;
                }
                QString line = QStringLiteral("%1 mode %2 inode %3 size %4 rdev %5")
                                   .arg(name)
                                   .arg(st.st_mode, 0, 8)
                                   .arg(st.st_ino)
                                   .arg(st.st_size)
                                   .arg(st.st_rdev);
                if (S_ISLNK(st.st_mode)) line += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
                if (S_ISREG(st.st_mode))
                    line += QStringLiteral(" ") + QString::fromLatin1(contents(path).toHex());
                lines << line;
            }
            return lines;
        };
        const QStringList before = snapshot();
        const QString target = output.startsWith(u'/') ? output : tmp.filePath(output);
        struct stat was {};
        const bool existed = ::lstat(QFile::encodeName(target).constData(), &was) == 0;

        const Run run = thumbnailer({tmp.filePath(QStringLiteral("model.pic")), target});
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode != 0) {
            QVERIFY2(run.err.startsWith("gridcraft-thumbnailer: will not write ") &&
                         run.err.contains(said.toUtf8()),
                     run.err.constData());
            QCOMPARE(snapshot(), before);
            return;
        }
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        QCOMPARE(readPng(target).size(), QSize(608, 416));
        struct stat now {};
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &now), 0);
        QVERIFY(S_ISREG(now.st_mode));
        if (existed) QCOMPARE(now.st_ino, was.st_ino);
        // Nothing else changed.
        QStringList after = snapshot(), expected = before;
        const QString name = QFileInfo(target).fileName() + u' ';
        after.removeIf([&](const QString& line) { return line.startsWith(name); });
        expected.removeIf([&](const QString& line) { return line.startsWith(name); });
        QCOMPARE(after, expected);
    }

    // Names are the bytes a file manager gives, UTF-8 or not: a model and an output whose names
    // hold \xff, a line end and an escape are read and written under those very names.
    void namesOfEveryByte() {
        QTemporaryDir tmp;
        const QByteArray folder = QFile::encodeName(tmp.path());
        const QByteArray model = folder + "/a\xff\n\x1b.pic", output = folder + "/b\xff\n\x1b.png";
        const auto removeThem = qScopeGuard([&] {  // Qt cannot name them
            ::unlink(model.constData());
            ::unlink(output.constData());
        });
        QFile::copy(sample("House.pic"), tmp.filePath(QStringLiteral("House.pic")));
        QCOMPARE(::rename(QFile::encodeName(tmp.filePath(QStringLiteral("House.pic"))).constData(),
                          model.constData()),
                 0);
        // QProcess would pass the names through Qt's own UTF-8; the shell passes their bytes.
        QProcess process;
        process.start(QStringLiteral("sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("exec \"$0\" -s 64 \"$(printf '%s/a\\377\\n\\033.pic' \"$1\")\" "
                                      "\"$(printf '%s/b\\377\\n\\033.png' \"$1\")\""),
                       QStringLiteral(THUMBNAILER_EXECUTABLE), tmp.path()});
        QVERIFY(process.waitForFinished(20000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        struct stat st {};
        QCOMPARE(::stat(output.constData(), &st), 0);
        QVERIFY(st.st_size > 100);
    }

    // A file the thumbnailer may write but not read could be a model: it is not written blind.
    void outputsItMayNotRead_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        const QByteArray model = contents(sample("House.pic"));
        QTest::newRow("a write-only model") << model << 0222 << 2 << "its content cannot be read";
        QTest::newRow("a write-only picture")
            << QByteArray("an older preview") << 0222 << 2 << "its content cannot be read";
        QTest::newRow("a read-only file")
            << QByteArray("an older preview") << 0444 << 1 << "Permission denied";
    }
    void outputsItMayNotRead() {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QTemporaryDir tmp;
        QCOMPARE(::chmod(QFile::encodeName(tmp.path()).constData(), 0755), 0);  // nobody may look in
        const QString out = tmp.filePath(QStringLiteral("t.png"));
        QVERIFY(writeBytes(out, content));
        QCOMPARE(::chmod(QFile::encodeName(out).constData(), static_cast<mode_t>(mode)), 0);
        const Run run = thumbnailerAsAUser({sample("House.pic"), out});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(said.toUtf8()), run.err.constData());
        QCOMPARE(::chmod(QFile::encodeName(out).constData(), 0644), 0);
        QCOMPARE(contents(out), content);
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("input only") << QStringList{"House.pic"};
        QTest::newRow("three files") << QStringList{"a.pic", "b.png", "c.png"};
        QTest::newRow("size not a number") << QStringList{"-s", "big", "a.pic", "b.png"};
        QTest::newRow("negative size") << QStringList{"-s", "-1", "a.pic", "b.png"};
        QTest::newRow("size too large") << QStringList{"-s", "5000", "a.pic", "b.png"};
        QTest::newRow("unknown option") << QStringList{"-x", "a.pic", "b.png"};
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QTemporaryDir tmp;
        QDir::setCurrent(tmp.path());
        const Run run = thumbnailer(arguments);
        QDir::setCurrent(QDir::rootPath());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("Usage: gridcraft-thumbnailer [-s SIZE] INPUT.pic OUTPUT.png"),
                 run.err.constData());
        QVERIFY(QDir(tmp.path()).isEmpty());
    }
};

QTEST_MAIN(TestThumbnailer)
#include "tst_thumbnailer.moc"
