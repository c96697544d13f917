// The model reader, fed any bytes: reading them from memory and from a file gives the same
// result, every value read is one the work area can hold, and a model read, written out and
// read again is the same model.
#include "workarea/rules/modelfile.h"

#include "palette/rules/catalogue.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

using namespace gridcraft;
using namespace gridcraft::modelfile;

namespace {

[[noreturn]] void broken(const char* what, const ReadResult& a, const ReadResult& b) {
    std::fprintf(stderr, "fuzz_modelfile: %s\n  memory: %d %s\n  file:   %d %s\n", what,
                 static_cast<int>(a.kind()), qPrintable(a.detail()), static_cast<int>(b.kind()),
                 qPrintable(b.detail()));
    std::abort();
}

// One file in memory for the whole run, rewritten for every input: reading it goes through
// open(), fstat() and read() like any model file, without touching a disk.
class ScratchFile {
public:
    ScratchFile() {
        fd_ = ::memfd_create("fuzz_modelfile", MFD_CLOEXEC);
        if (fd_ < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        path_ = QStringLiteral("/proc/self/fd/%1").arg(fd_);
    }
    const QString& write(const std::uint8_t* data, std::size_t size) {
        if (::ftruncate(fd_, 0) != 0 ||
            (size > 0 && ::pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size))) {
            std::perror("memfd write");
            std::abort();
        }
        return path_;
    }

private:
    int fd_ = -1;
    QString path_;
};

bool isLayerValue(int v) { return v == 0 || v == EraseMarker || (v >= 1 && v <= Catalogue::PartCount); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScratchFile file;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const ReadResult fromMemory = parseModel(bytes);
    const ReadResult fromFile = readModelFile(file.write(data, size));
    // A failed read holds no model at all (the result has none to give), so the two agree when
    // they fail alike or read the same model.
    if (fromMemory.ok() != fromFile.ok() || fromMemory.kind() != fromFile.kind() ||
        fromMemory.detail() != fromFile.detail() ||
        (fromMemory.ok() && fromMemory.value() != fromFile.value()))
        broken("memory and file disagree", fromMemory, fromFile);

    if (!fromMemory.ok()) {
        if (fromMemory.detail().isEmpty()) broken("a failed read gave no reason", fromMemory, fromFile);
        return 0;
    }
    if (fromMemory.value().size() != static_cast<std::size_t>(BoxCount))
        broken("the model does not have one row per box", fromMemory, fromFile);
    for (const ModelRow& row : fromMemory.value())
        if (!isLayerValue(row[BackLayer]) || !isLayerValue(row[FrontLayer]))
            broken("a layer holds a value that is not a part", fromMemory, fromFile);

    const QByteArray written = formatModel(fromMemory.value());
    const ReadResult again = parseModel(written);
    if (!again.ok() || again.value() != fromMemory.value())
        broken("written and read again, the model changed", fromMemory, again);
    if (formatModel(again.value()) != written)
        broken("the model is not written the same way twice", fromMemory, again);
    return 0;
}
