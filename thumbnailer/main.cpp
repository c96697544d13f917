// gridcraft-thumbnailer: the preview of a model file as a PNG picture, for file managers, and
// at size 0 the model's whole picture, so it also exports a model to PNG. Needs no display.
#include "buildinfo.h"
#include "thumbnailer/thumbnail.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int UsageExitCode = 2;
constexpr int FailureExitCode = 1;
// Far beyond any preview a file manager asks for; keeps a mistyped size from filling the memory.
constexpr int MaxSide = 4096;

void say(FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString name = QStringLiteral("gridcraft-thumbnailer");
    const QString usage = QStringLiteral("Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png\n").arg(name);

    QCommandLineParser parser;
    const QCommandLineOption size(QStringLiteral("s"), QStringLiteral("fit the preview in SIZE x SIZE pixels"),
                                  QStringLiteral("SIZE"), QStringLiteral("0"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("show this help"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("show the version"));
    parser.addOptions({size, help, version});
    if (!parser.parse(arguments)) {
        say(stderr, QStringLiteral("%1: %2\n%3").arg(name, parser.errorText(), usage));
        return UsageExitCode;
    }
    if (parser.isSet(help)) {
        say(stdout, usage + QStringLiteral("\nWrites the picture of a Gridcraft model file as a PNG file, as the work\n"
                                           "area shows it without grid lines. SIZE is the largest width and height;\n"
                                           "0 or no -s writes the whole picture at one pixel per pixel (608 x 416).\n"));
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
        if (files.size() == 2) say(stderr, QStringLiteral("%1: SIZE must be a number from 0 to %2\n").arg(name).arg(MaxSide));
        say(stderr, usage);
        return UsageExitCode;
    }

    // A mistyped command must not turn a model into a picture: the output is never a model file.
    const QFileInfo input(files[0]), output(files[1]);
    if (output.suffix().compare(QStringLiteral("pic"), Qt::CaseInsensitive) == 0 ||
        (output.exists() && input.exists() && output.canonicalFilePath() == input.canonicalFilePath())) {
        say(stderr, QStringLiteral("%1: will not write a picture over the model file %2\n").arg(name, files[1]));
        return FailureExitCode;
    }

    const auto image = gridcraft::modelThumbnail(files[0], side);
    const auto written =
        image ? gridcraft::writePng(*image, files[1]) : gridcraft::Result<void>(image.failure());
    if (!written) {
        say(stderr, QStringLiteral("%1: %2\n").arg(name, written.reason()));
        return FailureExitCode;
    }
    return 0;
}
