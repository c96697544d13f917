// gridcraft-thumbnailer: the preview of a model file as a PNG picture, for file managers, and
// at size 0 the model's whole picture, so it also exports a model to PNG. Needs no display.
#include "buildinfo.h"
#include "core/filename.h"
#include "core/process.h"
#include "thumbnailer/output.h"
#include "thumbnailer/thumbnail.h"

#include "core/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

using gridcraft::UsageExitCode;  // a command line it does not take, or an output it will not write
// Another failure ends with this.
constexpr int FailureExitCode = 1;
// Far beyond any preview a file manager asks for; keeps a mistyped size from filling the memory.
constexpr int MaxSide = 4096;

void say(FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    // A file's name is its bytes, UTF-8 or not.
    for (int i = 0; i < argc; ++i) arguments.append(gridcraft::decodeName(argv[i]));
    // The user's language where it is not English: an application object for its translations
    // (they belong to one), which a file manager asking in English does not pay for.
    std::optional<QCoreApplication> app;
    if (const QString language = gridcraft::userLanguage(); !language.isEmpty()) {
        app.emplace(argc, argv);
        gridcraft::installTranslations(language);
    }
    const QString name = QStringLiteral("gridcraft-thumbnailer");
    const QString usage =
        QCoreApplication::translate("Thumbnailer", "Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png\n").arg(name);

    QCommandLineParser parser;
    const QCommandLineOption size(
        QStringLiteral("s"),
        QCoreApplication::translate("Thumbnailer", "fit the preview in SIZE x SIZE pixels"),
        QStringLiteral("SIZE"), QStringLiteral("0"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("Thumbnailer", "show this help"));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QCoreApplication::translate("Thumbnailer", "show the version"));
    parser.addOptions({size, help, version});
    if (!parser.parse(arguments)) {
        say(stderr, QStringLiteral("%1: %2\n%3").arg(name, parser.errorText(), usage));
        return UsageExitCode;
    }
    if (parser.isSet(help)) {
        say(stdout, usage + QStringLiteral("\n") +
                        QCoreApplication::translate(
                            "Thumbnailer",
                            "Writes the picture of a Gridcraft model file as a PNG file, as the work\n"
                            "area shows it without grid lines. SIZE is the largest width and height;\n"
                            "0 or no -s writes the whole picture at one pixel per pixel (608 x 416).\n"
                            "OUTPUT is written in place when it is a regular file; a link, a folder,\n"
                            "a pipe, a device, a model file or a file that cannot be read is refused\n"
                            "(exit status 2).\n"));
        return 0;
    }
    if (parser.isSet(version)) {
        say(stdout, QStringLiteral("%1 %2\n").arg(name, QStringLiteral(GRIDCRAFT_VERSION)));
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    bool sizeOk = false;
    const int side = parser.value(size).toInt(&sizeOk);
    if (files.size() != 2 || !sizeOk || side < 0 || side > MaxSide) {
        if (files.size() == 2)
            say(stderr, QCoreApplication::translate("Thumbnailer", "%1: SIZE must be a number from 0 to %2\n")
                            .arg(name)
                            .arg(MaxSide));
        say(stderr, usage);
        return UsageExitCode;
    }

    // The picture is made whole in memory first: a model that cannot be read, or a picture that
    // cannot be made, leaves the output as it was.
    const auto image = gridcraft::modelThumbnail(files[0], side);
    const auto png = image ? gridcraft::encodePng(*image) : gridcraft::Result<QByteArray>(image.failure());
    if (!png) {
        say(stderr, QStringLiteral("%1: %2\n").arg(name, png.reason()));
        return FailureExitCode;
    }
    const auto written = gridcraft::writeInPlace(*png, files[1], files[0]);
    if (!written) {
        say(stderr, QStringLiteral("%1: %2\n").arg(name, written.reason()));
        return written.kind() == gridcraft::OutputError::Refused ? UsageExitCode : FailureExitCode;
    }
    return 0;
}
