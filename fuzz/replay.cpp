// Without libFuzzer (a gcc build), each fuzz target is built with this main instead: it feeds
// the target every file of the folders or files it is given, once, so that the seeds and every
// failing input kept beside them are checked by the ordinary test run.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    // Every path first, made absolute: a target may change the current directory.
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo given(QString::fromLocal8Bit(argv[i]));
        if (given.isDir()) {
            for (const QFileInfo& f : QDir(given.absoluteFilePath()).entryInfoList(QDir::Files, QDir::Name))
                files << f.absoluteFilePath();
        } else if (given.isFile()) {
            files << given.absoluteFilePath();
        } else {
            std::fprintf(stderr, "no such file or folder: %s\n", argv[i]);
            return 1;
        }
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
    }
    std::printf("%lld inputs, no fault\n", static_cast<long long>(files.size()));
    return 0;
}
