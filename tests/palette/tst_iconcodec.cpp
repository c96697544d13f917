// The icon codec against the one file layout the program reads and writes, built here by hand
// from the layout's known offsets, and against files that are almost, but not quite, that layout.
#include <QByteArray>
#include <QTest>
#include <cstring>

#include "palette/rules/iconcodec.h"

using namespace gridcraft;

// Qt Test keeps table values in QVariant, so IconImage needs this declaration before
// addColumn<IconImage> and QFETCH can use it. The macro specialises a Qt template and therefore
// stands outside every namespace, with the type's full name.
Q_DECLARE_METATYPE(gridcraft::IconImage)

namespace {

// Offsets in the file.
constexpr int EntryAt = 6;    // the one directory entry
// 6 bytes of directory plus one entry of 16 bytes give 22, the same number the entry must hold in
// its own offset field.
constexpr int HeaderAt = 22;  // bitmap header
// 22 + 40 bytes of bitmap header.
constexpr int TableAt = 62;   // sixteen colours, 4 bytes each (blue, green, red, 0)
// 62 + 16 * 4. Also the length of KnownHeader, so the two must change together.
constexpr int BitsAt = 126;   // 32 rows of 16 bytes, bottom row first, two pixels a byte
// 126 + 32 * 16 = 638: the mask follows the colour bits with no gap.
constexpr int MaskAt = 638;   // 32 rows of 4 bytes, bottom row first, 1 = transparent
// 638 + 32 * 4 = 766. The entry's image size, 744, is this less the 22 bytes before the bitmap
// header.
constexpr int FileSize = 766;

// The 126 bytes before the pixels, written out from the layout rather than from the encoder.
const unsigned char KnownHeader[BitsAt] = {
    // directory: reserved, type 1 (icon), one image
    0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
    // entry: 32 x 32, 16 colours, reserved, 1 plane, 4 bits, 744 bytes at offset 22
    0x20, 0x20, 0x10, 0x00, 0x01, 0x00, 0x04, 0x00, 0xE8, 0x02, 0x00, 0x00, 0x16, 0x00, 0x00, 0x00,
    // bitmap header: size 40, width 32, height 64 (colour bits and mask), 1 plane, 4 bits,
    // no compression, 640 bytes of bits and mask, resolution 0, 0, colours used 0, important 0
    0x28, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x01, 0x00, 0x04, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x80, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    // colour table
    0x00, 0x00, 0x00, 0x00,  // black
    0x00, 0x00, 0x80, 0x00,  // dark red
    0x00, 0x80, 0x00, 0x00,  // dark green
    0x00, 0x80, 0x80, 0x00,  // dark yellow
    0x80, 0x00, 0x00, 0x00,  // dark blue
    0x80, 0x00, 0x80, 0x00,  // dark magenta
    0x80, 0x80, 0x00, 0x00,  // dark cyan
    0xC0, 0xC0, 0xC0, 0x00,  // light grey
    0x80, 0x80, 0x80, 0x00,  // dark grey
    0x00, 0x00, 0xFF, 0x00,  // red
    0x00, 0xFF, 0x00, 0x00,  // green
    0x00, 0xFF, 0xFF, 0x00,  // yellow
    0xFF, 0x00, 0x00, 0x00,  // blue
    0xFF, 0x00, 0xFF, 0x00,  // magenta
    0xFF, 0xFF, 0x00, 0x00,  // cyan
    0xFF, 0xFF, 0xFF, 0x00,  // white
};

// A file with every pixel opaque black.
QByteArray blackFile() {
    // Zero is already the right filling behind the header: nibble 0 is black in the colour table
    // and mask bit 0 means opaque.
    QByteArray file(FileSize, '\0');
    // KnownHeader is an array, not a pointer, so sizeof gives its 126 bytes and the copy stops
    // just short of BitsAt.
    std::memcpy(file.data(), KnownHeader, sizeof KnownHeader);
    return file;
}

// Pixel (x, y), y counted from the top, written straight into the file's bits and mask.
void putPixel(QByteArray& file, int x, int y, int index, bool clear = false) {
    // Rows are stored from the bottom up: y = 0 becomes row 31, whose colour bits start at 126 +
    // 31 * 16 = 622.
    const int row = 31 - y;
    char& pair = file[BitsAt + row * 16 + x / 2];
    // An even x takes the high nibble, an odd x the low one, and the neighbour's nibble is kept.
    // Index 15 at x = 0, then 1 at x = 1, leaves 0xF1.
    pair = static_cast<char>(x % 2 == 0 ? ((pair & 0x0F) | (index << 4)) : ((pair & 0xF0) | index));
    char& mask = file[MaskAt + row * 4 + x / 8];
    // The leftmost pixel has the highest bit: x = 7 gives 0x01 in the first mask byte, x = 8 gives
    // 0x80 in the second.
    const int bit = 0x80 >> (x % 8);
    // Colour and mask are written independently, so a caller can also make a clear pixel with a
    // colour other than 0, which rejects_data needs.
    mask = static_cast<char>(clear ? (mask | bit) : (mask & ~bit));
}

// Low byte first, as the format stores numbers: 744 (0x02E8) is written as E8 02. Overwrites in
// place, so at + 1 must lie inside the file.
void put16(QByteArray& file, int at, quint16 v) {
    file[at] = static_cast<char>(v & 0xFF);
    file[at + 1] = static_cast<char>(v >> 8);
}

// Low word first, each word through put16: 70000 (0x00011170) becomes 70 11 01 00.
void put32(QByteArray& file, int at, quint32 v) {
    put16(file, at, static_cast<quint16>(v & 0xFFFF));
    put16(file, at + 2, static_cast<quint16>(v >> 16));
}

// Pixels that tell apart the row order, the nibble order and the mask bit order.
struct Marked {
    // y counts from the top, as in putPixel and IconImage, not in the order of the stored rows.
    int x, y;
    Colour colour;
};
// No position may occur twice and no entry may be black: handBuiltFileDecodes finds the number of
// black pixels by subtracting the length of this list. The corners show a flipped row or column,
// 16 and 17 share one byte, and 7 and 8 lie on either side of a mask byte boundary.
const Marked MarkedPixels[] = {
    {0, 0, Colour::White},    {1, 0, Colour::DarkRed},    {31, 0, Colour::Red},    {0, 31, Colour::Blue},
    {31, 31, Colour::Yellow}, {30, 31, Colour::DarkCyan}, {7, 0, Colour::Clear},   {8, 0, Colour::Clear},
    {5, 7, Colour::Clear},    {16, 16, Colour::Magenta},  {17, 16, Colour::Clear}, {31, 30, Colour::Clear},
};

// The expected bytes for markedImage, made without the encoder, so that an error shared by encoder
// and decoder cannot hide.
QByteArray markedFile() {
    QByteArray file = blackFile();
    // Clear has no place in the colour table, so a clear pixel is written as index 0 with its mask
    // bit set. Any other colour's value is its table index.
    for (const Marked& m : MarkedPixels)
        putPixel(file, m.x, m.y, m.colour == Colour::Clear ? 0 : static_cast<int>(m.colour),
                 m.colour == Colour::Clear);
    return file;
}

// The same picture as markedFile, as an IconImage. A new image is all clear, so it has to be
// filled with black before the marks are set.
IconImage markedImage() {
    IconImage image;
    image.pixels.fill(Colour::Black);
    for (const Marked& m : MarkedPixels) image.set(m.x, m.y, m.colour);
    return image;
}

// Wraps decodeIcon for the tests: QByteArray in, an empty optional on refusal. The span borrows
// the caller's bytes for the length of the call.
std::optional<IconImage> decode(const QByteArray& bytes, std::string* error = nullptr) {
    IconResult read = decodeIcon(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size())));
    // The reason is read only after a failure, and a null error pointer drops it. On success the
    // caller's string is left as it was.
    if (!read) {
        if (error) *error = read.reason();
        return std::nullopt;
    }
    return std::move(read).value();
}

// This QByteArray constructor copies the bytes, so the result does not depend on the local buffer
// that ends with the function.
QByteArray encode(const IconImage& image) {
    const auto bytes = encodeIcon(image);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Plain char may be signed; without the cast 0xC0 could come out as -64 and miss its comparison.
int byteAt(const QByteArray& bytes, int at) { return static_cast<unsigned char>(bytes[at]); }

// Where two byte strings first differ, for a readable failure.
int firstDifference(const QByteArray& a, const QByteArray& b) {
    // Equal strings give -1. When one is the start of the other, the answer is the shorter length:
    // 766 bytes against the same 766 and one more give 766.
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<int>(i);
    return a.size() == b.size() ? -1 : static_cast<int>(n);
}

// A deterministic scramble of all seventeen pixel values.
IconImage mixedImage(std::uint32_t seed) {
    // The top byte of a linear congruential generator is used because its low bits repeat after
    // short periods; unsigned overflow simply wraps. Seed 1 steps to 1015568748, whose top byte is
    // 60, and 60 % 17 - 1 = 8 is the first pixel. The cast to int comes before the subtraction so
    // that 0 turns into -1, the clear value, and not into a huge unsigned number.
    IconImage image;
    for (auto& p : image.pixels) {
        seed = seed * 1664525u + 1013904223u;
        p = static_cast<Colour>(static_cast<int>((seed >> 24) % 17) - 1);
    }
    return image;
}

}  // namespace

// Qt Test runs the private slots in order. A slot whose name ends in _data fills a table, and the
// slot of the same name without the ending runs once for each row.
class TestIconCodec : public QObject {
    Q_OBJECT

private slots:
    // Tests the decoder alone: the input comes from putPixel, not from encodeIcon.
    void handBuiltFileDecodes() {
        std::string error;
        const auto image = decode(markedFile(), &error);
        QVERIFY2(image, error.c_str());
        for (const Marked& m : MarkedPixels) {
            QVERIFY2(image->at(m.x, m.y) == m.colour,
                     qPrintable(QStringLiteral("pixel %1, %2").arg(m.x).arg(m.y)));
        }
        // The marks could be right while other pixels are disturbed, so the rest is counted too:
        // 1024 - 12 marks leaves 1012 black.
        int black = 0;
        for (Colour c : image->pixels) black += c == Colour::Black;
        QCOMPARE(black, 32 * 32 - static_cast<int>(std::size(MarkedPixels)));
    }

    // Tests the encoder alone, against bytes it had no part in making.
    void encoderWritesTheKnownLayout() {
        const QByteArray bytes = encode(markedImage());
        // The size comes first because taking the first 126 bytes needs at least that many.
        QCOMPARE(bytes.size(), FileSize);
        // The header is compared by itself first, so that a failure here points at a field and not
        // at a pixel.
        QCOMPARE(firstDifference(bytes.first(BitsAt),
                                 QByteArray(reinterpret_cast<const char*>(KnownHeader), BitsAt)),
                 -1);
        // Then all 766 bytes, which covers the pixels and the mask.
        QCOMPARE(firstDifference(bytes, markedFile()), -1);
        // A few fields read straight off their offsets.
        QCOMPARE(byteAt(bytes, EntryAt), 32);
        QCOMPARE(byteAt(bytes, HeaderAt), 40);
        QCOMPARE(byteAt(bytes, HeaderAt + 8), 64);       // height of bits and mask together
        // Entry 7 starts at 62 + 28 = 90. A table with the greys the other way round would have
        // 0x80 there.
        QCOMPARE(byteAt(bytes, TableAt + 7 * 4), 0xC0);  // light grey before dark grey
        // Top-left pixel: last stored row, high nibble; its neighbour the low nibble;
        // bottom-left pixel: first stored row.
        QCOMPARE(byteAt(bytes, BitsAt + 31 * 16) >> 4, 15);
        // Pixel (1, 0) is dark red, index 1.
        QCOMPARE(byteAt(bytes, BitsAt + 31 * 16) & 0x0F, 1);
        // Pixel (0, 31) is blue, index 12, in the very first byte after the header.
        QCOMPARE(byteAt(bytes, BitsAt) >> 4, 12);
        // Pixels 7 and 8 of the top row are clear: the last bit of one mask byte, the first of the next.
        QCOMPARE(byteAt(bytes, MaskAt + 31 * 4), 0x01);
        QCOMPARE(byteAt(bytes, MaskAt + 31 * 4 + 1), 0x80);
    }

    // Readers that combine the mask with the colour bits expect 0 under a clear pixel, and the
    // decoder here refuses anything else. All 512 colour bytes must be 0 and all 128 mask bytes
    // 0xFF.
    void transparentPixelsAreStoredAsColourZero() {
        IconImage image;  // all clear
        const QByteArray bytes = encode(image);
        QCOMPARE(bytes.mid(BitsAt, 512), QByteArray(512, '\0'));
        QCOMPARE(bytes.mid(MaskAt, 128), QByteArray(128, '\xFF'));
    }

    void roundTrip_data() {
        QTest::addColumn<IconImage>("image");
        IconImage clear;
        QTest::newRow("all transparent") << clear;
        IconImage black;
        black.pixels.fill(Colour::Black);
        QTest::newRow("all black") << black;
        IconImage stripes;
        // Each row of 32 runs through all seventeen values and starts one value later than the row
        // above: (0, 0) is clear, (16, 0) is 15, white.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) stripes.set(x, y, static_cast<Colour>((x + y) % 17 - 1));
        QTest::newRow("every colour and clear in stripes") << stripes;
        QTest::newRow("marked pixels") << markedImage();
        QTest::newRow("scramble 1") << mixedImage(1);
        QTest::newRow("scramble 2") << mixedImage(0xC0FFEE);
    }

    // Decoding must give back the image, and encoding that result must give the same bytes again.
    void roundTrip() {
        QFETCH(IconImage, image);
        const QByteArray bytes = encode(image);
        QCOMPARE(bytes.size(), FileSize);
        std::string error;
        const auto back = decode(bytes, &error);
        QVERIFY2(back, error.c_str());
        QVERIFY(*back == image);
        QCOMPARE(encode(*back), bytes);
    }

    // Fields a writer may leave 0 or fill in: the bitmap header decides.
    void acceptsEquivalentFields_data() {
        // Every row starts afresh from markedFile, so just one field differs from the usual form.
        QTest::addColumn<QByteArray>("file");
        QByteArray f = markedFile();
        put16(f, EntryAt + 6, 0);
        QTest::newRow("bits per pixel 0 in the entry") << f;
        f = markedFile();
        put16(f, EntryAt + 4, 0);
        QTest::newRow("planes 0 in the entry") << f;
        f = markedFile();
        put32(f, HeaderAt + 20, 0);
        QTest::newRow("size of bits left 0") << f;
        f = markedFile();
        // With 4 bits per pixel, 0 colours used means the full sixteen, so writing 16 says the
        // same.
        put32(f, HeaderAt + 32, 16);
        QTest::newRow("16 colours used") << f;
    }

    void acceptsEquivalentFields() {
        QFETCH(QByteArray, file);
        std::string error;
        const auto image = decode(file, &error);
        QVERIFY2(image, error.c_str());
        QVERIFY(*image == markedImage());
    }

    // From the directory checks on, a row spoils one thing in a good file of the right length. The
    // text beside it names the check that should refuse it; a refusal for another reason fails the
    // test.
    void rejects_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");  // part of the message expected
        const QByteArray good = markedFile();
        // f shares its data with good until the first write, when QByteArray makes its own copy,
        // so good stays intact for the following rows.
        auto with = [&](auto change) {
            QByteArray f = good;
            change(f);
            return f;
        };

        // These rows start like a good file, or are empty: the length alone must decide, before
        // any field is read.
        QTest::newRow("empty") << QByteArray() << "766 bytes";
        QTest::newRow("one byte short") << good.first(FileSize - 1) << "766 bytes";
        QTest::newRow("header only") << good.first(BitsAt) << "766 bytes";
        QTest::newRow("mask cut off") << good.first(MaskAt) << "766 bytes";
        QTest::newRow("one byte padding") << good + QByteArray(1, '\0') << "766 bytes";
        QTest::newRow("padded to 1 KB") << good + QByteArray(1024 - FileSize, '\0') << "766 bytes";
        {
            // Two whole 32 x 32 images: two entries, two bitmaps.
            QByteArray two = good.first(EntryAt + 16);
            // The second entry pushes the bitmaps to 6 + 2 * 16 = 38 and 38 + 744 = 782; the file
            // comes to 1526 bytes and is consistent in itself.
            put16(two, 4, 2);
            two += good.mid(EntryAt, 16);
            put32(two, EntryAt + 12, 38);
            put32(two, EntryAt + 16 + 12, 38 + 744);
            two += good.mid(HeaderAt) + good.mid(HeaderAt);
            QTest::newRow("two images") << two << "766 bytes";
        }
        {
            // A whole 32 x 32 icon of 1 bit per pixel (2 colours).
            QByteArray mono = good.first(HeaderAt + 40);
            // The entry, header and sizes are all changed to match: 40 + 8 + 128 + 128 = 304 bytes
            // of image after the first 22.
            mono[EntryAt + 2] = 2;
            put16(mono, EntryAt + 6, 1);
            put32(mono, EntryAt + 8, 40 + 8 + 128 + 128);
            put16(mono, HeaderAt + 14, 1);
            put32(mono, HeaderAt + 20, 256);
            mono += QByteArray::fromHex("00000000ffffff00") + QByteArray(256, '\0');
            QTest::newRow("1 bit per pixel, whole file") << mono << "766 bytes";
        }

        QTest::newRow("reserved word set") << with([](QByteArray& f) { f[0] = 1; }) << "not an icon";
        QTest::newRow("cursor") << with([](QByteArray& f) { put16(f, 2, 2); }) << "not an icon";
        QTest::newRow("bitmap file") << with([](QByteArray& f) {
            f[0] = 'B';
            f[1] = 'M';
        }) << "not an icon";
        QTest::newRow("all 0xFF") << QByteArray(FileSize, '\xFF') << "not an icon";
        QTest::newRow("no image") << with([](QByteArray& f) { put16(f, 4, 0); }) << "one image";
        QTest::newRow("says two images") << with([](QByteArray& f) { put16(f, 4, 2); }) << "one image";

        QTest::newRow("entry 16 wide") << with([](QByteArray& f) { f[EntryAt] = 16; }) << "32 x 32";
        QTest::newRow("entry 16 high") << with([](QByteArray& f) { f[EntryAt + 1] = 16; }) << "32 x 32";
        // In an icon entry a width of 0 stands for 256.
        QTest::newRow("entry 256 wide") << with([](QByteArray& f) { f[EntryAt] = 0; }) << "32 x 32";
        // Likewise a colour count of 0 stands for 256 or more.
        QTest::newRow("entry 256 colours") << with([](QByteArray& f) { f[EntryAt + 2] = 0; }) << "16 colours";
        QTest::newRow("entry 2 colours") << with([](QByteArray& f) { f[EntryAt + 2] = 2; }) << "16 colours";
        QTest::newRow("entry reserved byte") << with([](QByteArray& f) { f[EntryAt + 3] = 1; }) << "reserved";
        QTest::newRow("entry 2 planes") << with([](QByteArray& f) { put16(f, EntryAt + 4, 2); }) << "plane";
        QTest::newRow("entry 8 bits") << with([](QByteArray& f) { put16(f, EntryAt + 6, 8); }) << "4 bits";
        QTest::newRow("entry 1 bit") << with([](QByteArray& f) { put16(f, EntryAt + 6, 1); }) << "4 bits";
        QTest::newRow("image size 745")
            << with([](QByteArray& f) { put32(f, EntryAt + 8, 745); }) << "size or offset";
        QTest::newRow("image size 0")
            << with([](QByteArray& f) { put32(f, EntryAt + 8, 0); }) << "size or offset";
        QTest::newRow("offset 23") << with([](QByteArray& f) { put32(f, EntryAt + 12, 23); })
                                   << "size or offset";
        QTest::newRow("offset 0") << with([](QByteArray& f) { put32(f, EntryAt + 12, 0); })
                                  << "size or offset";
        QTest::newRow("offset past the end")
            << with([](QByteArray& f) { put32(f, EntryAt + 12, 70000); }) << "size or offset";

        QTest::newRow("core header (12 bytes)")
            << with([](QByteArray& f) { put32(f, HeaderAt, 12); }) << "header";
        QTest::newRow("V5 header (124 bytes)")
            << with([](QByteArray& f) { put32(f, HeaderAt, 124); }) << "header";
        // The 16 new bytes replace 16 old ones, so the file keeps its length and gets as far as
        // the header check.
        QTest::newRow("PNG image") << with([](QByteArray& f) {
            const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
            f.replace(HeaderAt, png.size(), png);
        }) << "header";
        QTest::newRow("bitmap 16 wide")
            << with([](QByteArray& f) { put32(f, HeaderAt + 4, 16); }) << "32 x 32";
        QTest::newRow("bitmap height without mask")
            << with([](QByteArray& f) { put32(f, HeaderAt + 8, 32); }) << "32 x 32";
        // 0xFFFFFFC0 is -64 as a signed number; a negative height means that the top row is stored
        // first.
        QTest::newRow("bitmap top-down")
            << with([](QByteArray& f) { put32(f, HeaderAt + 8, 0xFFFFFFC0u); }) << "32 x 32";
        QTest::newRow("bitmap 2 planes")
            << with([](QByteArray& f) { put16(f, HeaderAt + 12, 2); }) << "plane";
        QTest::newRow("bitmap 1 bit") << with([](QByteArray& f) { put16(f, HeaderAt + 14, 1); }) << "4 bits";
        QTest::newRow("bitmap 8 bits") << with([](QByteArray& f) { put16(f, HeaderAt + 14, 8); }) << "4 bits";
        QTest::newRow("bitmap 24 bits")
            << with([](QByteArray& f) { put16(f, HeaderAt + 14, 24); }) << "4 bits";
        QTest::newRow("run-length 8")
            << with([](QByteArray& f) { put32(f, HeaderAt + 16, 1); }) << "compressed";
        QTest::newRow("run-length 4")
            << with([](QByteArray& f) { put32(f, HeaderAt + 16, 2); }) << "compressed";
        QTest::newRow("bit fields") << with([](QByteArray& f) { put32(f, HeaderAt + 16, 3); })
                                    << "compressed";
        // 0 and 640 are both accepted here; one more than 640 is not.
        QTest::newRow("size of bits 641")
            << with([](QByteArray& f) { put32(f, HeaderAt + 20, 641); }) << "size of colour bits";
        QTest::newRow("2 colours used")
            << with([](QByteArray& f) { put32(f, HeaderAt + 32, 2); }) << "16 colours";
        QTest::newRow("256 colours used")
            << with([](QByteArray& f) { put32(f, HeaderAt + 32, 256); }) << "16 colours";

        // Entry 1 changes from 00 00 80 to 80 00 00, which reads as dark blue.
        QTest::newRow("table red and blue swapped") << with([](QByteArray& f) {
            std::swap(f[TableAt + 4], f[TableAt + 6]);  // dark red written as red, green, blue
        }) << "colour table";
        QTest::newRow("table greys exchanged") << with([](QByteArray& f) {
            for (int i = 0; i < 4; ++i) std::swap(f[TableAt + 7 * 4 + i], f[TableAt + 8 * 4 + i]);
        }) << "colour table";
        QTest::newRow("table white slightly off")
            << with([](QByteArray& f) { f[TableAt + 15 * 4] = '\xFE'; }) << "colour table";
        QTest::newRow("table reserved byte set")
            << with([](QByteArray& f) { f[TableAt + 3 * 4 + 3] = 1; }) << "colour table";
        QTest::newRow("table all black")
            << with([](QByteArray& f) { f.replace(TableAt, 64, QByteArray(64, '\0')); }) << "colour table";

        // The message counts y from the top, although this pixel lies in stored row 27.
        QTest::newRow("clear pixel with colour 9")
            << with([](QByteArray& f) { putPixel(f, 3, 4, 9, true); }) << "transparent pixel at 3, 4";
        QTest::newRow("clear pixel with colour 15, bottom right")
            << with([](QByteArray& f) { putPixel(f, 31, 31, 15, true); }) << "transparent pixel at 31, 31";
    }

    void rejects() {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        std::string error;
        QVERIFY(!decode(file, &error));
        // Only a part of the message is required, so its wording can change around that part.
        QVERIFY2(QString::fromStdString(error).contains(reason),
                 qPrintable(QStringLiteral("message \"%1\" should mention \"%2\"")
                                .arg(QString::fromStdString(error), reason)));
        // Takes the null branch of decode, which must refuse the file just the same.
        QVERIFY(!decode(file));  // without a place for the message
    }
};

// No window or font is needed, so the tests run under QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestIconCodec)
#include "tst_iconcodec.moc"
