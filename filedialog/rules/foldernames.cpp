#include "filedialog/rules/foldernames.h"

#include "core/filename.h"
#include "core/systemerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace gridcraft {

namespace {

// QChar::toCaseFolded, at once for the letters of ASCII.
inline char16_t folded(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + 32) : u;
    return c.toCaseFolded().unicode();
}

// Sorts in the order of nameBefore.
void sortNames(QStringList& names) {
    // Each name's folded form is made once, as bytes that compare as its characters do, all of
    // them side by side in one buffer; memory is then read in few places, which matters more
    // than anything else for a folder of a few hundred thousand names. Names whose folded
    // characters all fit in a byte (nearly all) take one byte each; otherwise every character
    // takes two, high byte first. The bytes all keys begin with are skipped, and the next eight
    // are held in the key as one number, so that most comparisons compare two numbers.
    struct Key {
        std::uint64_t head;
        std::size_t at, length;
        int index;
    };
    bool narrow = true;
    std::size_t total = 0;
    for (const QString& name : std::as_const(names)) {
        for (const QChar c : name)
            if (folded(c) > 0xFF) narrow = false;
        total += static_cast<std::size_t>(name.size());
    }
    const std::size_t width = narrow ? 1 : 2;
    std::string bytes;
    bytes.reserve(total * width);
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        keys.push_back({0, bytes.size(), static_cast<std::size_t>(names[i].size()) * width, i});
        for (const QChar c : std::as_const(names[i])) {
            const char16_t f = folded(c);
            if (!narrow) bytes.push_back(static_cast<char>(f >> 8));
            bytes.push_back(static_cast<char>(f & 0xFF));
        }
    }
    const auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t common = keys.empty() ? 0 : keys.front().length;
    for (const Key& k : keys) {
        std::size_t n = 0;
        const std::size_t most = std::min(common, k.length);
        while (n < most && text[k.at + n] == text[keys.front().at + n]) ++n;
        common = n;
    }
    // Past its end a key reads as zero bytes, which no name holds: a shorter key comes first.
    for (Key& k : keys)
        for (std::size_t n = 0; n < 8; ++n)
            k.head = k.head << 8 | (common + n < k.length ? text[k.at + common + n] : 0u);
    const std::size_t skipped = common + 8;
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.head != b.head) return a.head < b.head;
        const std::size_t shorter = std::min(a.length, b.length);
        if (shorter > skipped) {
            const int c = std::memcmp(text + a.at + skipped, text + b.at + skipped, shorter - skipped);
            if (c != 0) return c < 0;
        }
        if (a.length != b.length) return a.length < b.length;
        return names[a.index] < names[b.index];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Key& k : keys) sorted.append(std::move(names[k.index]));
    names = std::move(sorted);
}

// A wildcard pattern of "*" (any run of characters) and "?" (any one character), matched
// regardless of case; a pattern with a character class ("[...]") goes to the general matcher.
class Wildcard {
public:
    explicit Wildcard(const QString& pattern) : pattern_(pattern.toCaseFolded()) {
        if (!pattern.contains(u'[')) return;
        general_ = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
        // A "[" that opens no class stands for itself, as in the simple matcher; an invalid
        // expression would match nothing and complain about every name in the folder.
        if (!general_->isValid()) general_.reset();
    }

    bool matches(const QString& name) const {
        if (general_) return general_->match(name).hasMatch();
        const qsizetype n = name.size(), m = pattern_.size();
        qsizetype i = 0, j = 0, star = -1, resume = 0;
        while (i < n) {
            if (j < m && pattern_[j] == u'*') {
                star = j++;
                resume = i;
            } else if (j < m && (pattern_[j] == u'?' || pattern_[j] == name[i].toCaseFolded())) {
                ++i;
                ++j;
            } else if (star >= 0) {
                // The last star takes one more character, and the rest is tried again.
                j = star + 1;
                i = ++resume;
            } else {
                return false;
            }
        }
        while (j < m && pattern_[j] == u'*') ++j;
        return j == m;
    }

private:
    QString pattern_;
    std::optional<QRegularExpression> general_;
};

}  // namespace

bool nameBefore(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = folded(a[i]), y = folded(b[i]);
        if (x != y) return x < y;
    }
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

Result<void> checkDirectory(const QString& dir) {
    // The system would take the name only up to its first NUL, and so list another directory.
    if (dir.contains(QChar(0)))
        return Failure{QCoreApplication::translate("gridcraft::FileInfo", "The name holds a NUL character"),
                       QStringLiteral("cannot list a directory whose name holds a NUL character")};
    DIR* d = ::opendir(encodeName(dir).constData());
    if (!d) {
        const QString said = systemError(errno);
        return Failure{said, QStringLiteral("cannot list %1: %2").arg(dir, said)};
    }
    ::closedir(d);
    return {};
}

FolderNames readFolderNames(const QString& dir, const QString& pattern) {
    FolderNames names;
    DIR* d = ::opendir(encodeName(dir).constData());
    if (!d) return names;
    const Wildcard match(pattern);
    while (const dirent* entry = ::readdir(d)) {
        if (entry->d_name[0] == '.') continue;  // hidden, and the folder itself and its parent
        bool isFile = entry->d_type == DT_REG;
        bool isDir = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // A link counts as what it leads to; one that leads nowhere is neither.
            struct stat st {};
            if (::fstatat(::dirfd(d), entry->d_name, &st, 0) == 0) {
                isFile = S_ISREG(st.st_mode);
                isDir = S_ISDIR(st.st_mode);
            }
        }
        if (!isFile && !isDir) continue;
        const QString name = decodeName(entry->d_name);
        if (isDir)
            names.dirs.append(name);
        else if (match.matches(name))
            names.files.append(name);
    }
    ::closedir(d);
    sortNames(names.files);
    sortNames(names.dirs);
    return names;
}

}  // namespace gridcraft
