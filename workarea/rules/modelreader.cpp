#include "workarea/rules/modelreader.h"

#include "core/filename.h"
#include "core/inert.h"
#include "core/openfolder.h"
#include "palette/rules/catalogue.h"
#include "workarea/rules/modelreasons.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gridcraft::modelfile {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Why the contents are not a model, in plain words for the user (the detail says where).
QString contentsReason(ReadError error) {
    switch (error) {
        case ReadError::TooFewFields:
            return QCoreApplication::translate("ModelFile",
                                               "The file ends too soon: a part of the model is missing.");
        case ReadError::BadField:
            return QCoreApplication::translate("ModelFile", "The file holds something that is not a number.");
        case ReadError::OutOfRange:
            return QCoreApplication::translate("ModelFile", "The file holds a number that is too big.");
        case ReadError::BadPart:
            return QCoreApplication::translate("ModelFile",
                                               "The file holds a part number that does not exist.");
        case ReadError::TooLong:
            return QCoreApplication::translate("ModelFile", "The file holds something that is not a number.");
        default:
            return {};
    }
}

QString tooBigReason() {
    return QCoreApplication::translate("ModelFile", "The file is too big to be a model.");
}

bool isLayerValue(int v) { return v == 0 || v == EraseMarker || (v >= 1 && v <= Catalogue::PartCount); }

// Takes the text in pieces, as it comes from the file, and stops as soon as it has every field
// it needs or has found a fault.
class FieldReader {
public:
    enum class State { NeedMore, Done, Failed };

    explicit FieldReader(int boxes) : wanted_(boxes * FieldsPerBox) {
        values_.reserve(static_cast<std::size_t>(wanted_));
    }

    State state() const { return state_; }
    ReadResult result() {
        return failed_ ? ReadResult(std::move(failure_), error_) : ReadResult(std::move(grid_));
    }

    // Feeds the next piece of the text; returns the state after it.
    State feed(QByteArrayView piece) {
        // Only what is left of the byte budget is read; a byte past it is an error.
        const QByteArrayView within = piece.first(std::min(piece.size(), MaxReadBytes - consumed_));
        consumed_ += within.size();
        for (char c : within) {
            if (state_ != State::NeedMore) return state_;
            take(c);
        }
        if (state_ == State::NeedMore && within.size() < piece.size()) {
            fail(ReadError::TooLong, QStringLiteral("more than %1 bytes before field %2")
                                         .arg(MaxReadBytes)
                                         .arg(values_.size() + 1));
            failure_.reason = tooBigReason();
        }
        return state_;
    }

    // The end of the file: it ends the field being read, if any.
    State finish() {
        if (state_ != State::NeedMore) return state_;
        if (inField_) endField();
        if (state_ == State::NeedMore)
            fail(ReadError::TooFewFields,
                 QStringLiteral("the file ends after %1 of %2 fields").arg(values_.size()).arg(wanted_));
        return state_;
    }

private:
    void take(char c) {
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (c == '\n') return;  // the LF of a CR LF ends nothing more
        }
        const bool ends = c == ',' || isLineEnd(c);
        if (ends) {
            endField();
            skipLineFeed_ = c == '\r';
            return;
        }
        if (!inField_ && isBlank(c)) return;  // blanks before a field
        inField_ = true;
        if (fieldLength_ >= MaxFieldLength) {
            fail(ReadError::TooLong, QStringLiteral("field %1 is longer than %2 characters")
                                         .arg(values_.size() + 1)
                                         .arg(MaxFieldLength));
            return;
        }
        field_[static_cast<std::size_t>(fieldLength_++)] = c;
    }

    void endField() {
        const int number = static_cast<int>(values_.size()) + 1;
        // The field is parsed where it lies: field_ is a fixed array of the reader, so the view
        // stays valid however the field ends, and the next field overwrites it only after this
        // one is done.
        QByteArrayView text(field_.data(), std::exchange(fieldLength_, 0));
        inField_ = false;
        while (!text.isEmpty() && isBlank(text.back())) text.chop(1);  // blanks after the digits

        QByteArrayView digits = text;
        const bool negative = digits.startsWith('-');
        if (negative) digits = digits.sliced(1);
        if (digits.isEmpty()) {
            fail(ReadError::BadField, text.isEmpty() ? QStringLiteral("field %1 is empty").arg(number)
                                                     : QStringLiteral("field %1 has no digits").arg(number));
            return;
        }
        long value = 0;
        for (char d : digits) {
            if (d < '0' || d > '9') {
                fail(ReadError::BadField, QStringLiteral("field %1 holds \"%2\"")
                                              .arg(number)
                                              .arg(inert(QString::fromLatin1(text))));
                return;
            }
            if (value <= 32768) value = value * 10 + (d - '0');  // past 32768 it is too big anyway
        }
        if (negative) value = -value;
        if (value < -32768 || value > 32767) {
            fail(ReadError::OutOfRange, QStringLiteral("field %1 is %2, outside -32768..32767")
                                            .arg(number)
                                            .arg(QString::fromLatin1(text)));
            return;
        }
        values_.push_back(static_cast<std::int16_t>(value));
        if (static_cast<int>(values_.size()) == wanted_) complete();
    }

    void complete() {
        std::vector<ModelRow> grid(values_.size() / FieldsPerBox);
        for (std::size_t box = 0; box < grid.size(); ++box) {
            for (std::size_t column = 0; column < FieldsPerBox; ++column)
                grid[box][column] = values_[box * FieldsPerBox + column];
            for (std::size_t layer : {BackLayer, FrontLayer})
                if (!isLayerValue(grid[box][layer])) {
                    fail(ReadError::BadPart, QStringLiteral("box %1 has %2 in its %3 layer, not a part")
                                                 .arg(box)
                                                 .arg(grid[box][layer])
                                                 .arg(layer == BackLayer ? "back" : "front"));
                    return;
                }
        }
        grid_ = std::move(grid);
        state_ = State::Done;
    }

    void fail(ReadError error, const QString& detail) {
        failed_ = true;
        error_ = error;
        failure_.detail = detail;
        failure_.reason = contentsReason(error);
        state_ = State::Failed;
    }

    const int wanted_;
    std::vector<std::int16_t> values_;
    std::array<char, MaxFieldLength> field_{};
    int fieldLength_ = 0;
    bool inField_ = false;
    bool skipLineFeed_ = false;
    qint64 consumed_ = 0;
    State state_ = State::NeedMore;
    std::vector<ModelRow> grid_;
    bool failed_ = false;
    ReadError error_ = ReadError::None;
    Failure failure_;
};

ReadResult failure(ReadError error, const QString& detail, const QString& reason = {}) {
    return ReadResult(Failure{reason, detail}, error);
}

}  // namespace

ReadResult parseModel(QByteArrayView text, int boxes) {
    FieldReader reader(boxes);
    reader.feed(text);
    reader.finish();
    return reader.result();
}

ReadResult readModelFile(const QString& path, int boxes) {
    if (path.isEmpty()) return failure(ReadError::CannotOpen, QStringLiteral("no file name"));
    // The system takes a name up to its first NUL: the file opened would not be the one named.
    if (path.contains(QChar(0)))
        return failure(ReadError::CannotOpen, QStringLiteral("the name holds a NUL character"));
    // Non-blocking, so that a pipe without a writer cannot hold the program up; fstat on the
    // open descriptor then says what was opened.
    const QString shown = inert(path);
    auto cannotOpen = [&](int error) {
        return failure(ReadError::CannotOpen, shown + QStringLiteral(": ") + systemError(error),
                       readReason(path, error));
    };
    Descriptor file{::open(encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (!file.isOpen()) return cannotOpen(errno);
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) return cannotOpen(errno);
    if (!S_ISREG(st.st_mode))
        return failure(
            ReadError::NotAFile, shown + QStringLiteral(" is not a regular file"),
            S_ISDIR(st.st_mode)
                ? QCoreApplication::translate("ModelFile", "%1 is a folder, not a file.").arg(shown)
                : QCoreApplication::translate("ModelFile", "%1 is not an ordinary file.").arg(shown));

    FieldReader reader(boxes);
    char buffer[4096];
    while (reader.state() == FieldReader::State::NeedMore) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return cannotOpen(errno);
        }
        if (n == 0) {
            reader.finish();
            break;
        }
        reader.feed(QByteArrayView(buffer, n));
    }
    ReadResult read = reader.result();
    // A file far larger than any model (a sparse file of gigabytes, say) is told as that.
    if (!read.ok() && st.st_size > MaxReadBytes) return failure(read.kind(), read.detail(), tooBigReason());
    return read;
}

}  // namespace gridcraft::modelfile
