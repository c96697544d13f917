#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

namespace gridcraft {

// A file's name is the bytes the system gives, whatever they are: most names are UTF-8, but a
// name copied from an old disk or another system may hold bytes that are not (\xff, say), and
// that file must still open. Qt's own decoding turns such bytes into U+FFFD, and the name into
// one that names no file; these two keep every byte instead. Valid UTF-8 reads as it does in Qt
// (so both agree on every ordinary name), and each byte of an invalid sequence becomes the
// character U+DC80..U+DCFF of its value, which nothing else makes and which encodeName turns
// back into that byte. inert() shows such a character as the byte it stands for (\xff).
QString decodeName(QByteArrayView bytes);
QByteArray encodeName(const QString& name);

// The file a file:// URL names on this machine (its host empty or localhost), by its bytes as the
// URL carries them ("%FF" is the byte \xff); empty for any other URL, a file on another machine
// among them.
QString localFileName(const QUrl& url);

// Whether the character stands for a byte of a name that was not UTF-8; the byte it stands for.
constexpr bool isEscapedByte(char16_t c) { return c >= 0xdc80 && c <= 0xdcff; }
constexpr unsigned char escapedByte(char16_t c) { return static_cast<unsigned char>(c - 0xdc00); }

}  // namespace gridcraft
