/*
 * Writes and reads a 766-byte icon of 32 x 32 pixels in 16 colours, and is strict about what it
 * reads. encodeIcon puts out the directory, its one entry, the bitmap header, the colour table,
 * the colour bits and the mask, in that order. decodeIcon goes through decodeLayout, which has
 * checkLayout compare the headers and the table with the same size constants before it touches a
 * pixel. The first rule broken ends the reading, and its sentence is handed up as the reason. A
 * change to the layout must be made on both sides.
 */
#include "palette/rules/iconcodec.h"

#include <array>
#include <optional>

namespace gridcraft {

namespace {

constexpr std::size_t DirSize = 6;
constexpr std::size_t EntrySize = 16;
constexpr std::size_t HeaderSize = 40;
constexpr std::size_t ColourTableSize = 16 * 4;
constexpr std::size_t ColourBitsSize = IconSide * IconSide / 2;  // 4 bits per pixel
constexpr std::size_t MaskRowSize = IconSide / 8;                // 32 bits, already 4-aligned
constexpr std::size_t MaskSize = MaskRowSize * IconSide;
// 40 + 64 + 512 + 128 bytes; with the 22 before it the file comes to 766.
constexpr std::size_t ImageSize = HeaderSize + ColourTableSize + ColourBitsSize + MaskSize;  // 744
constexpr std::size_t ImageOffset = DirSize + EntrySize;                                     // 22
static_assert(ImageOffset + ImageSize == IconFileSize);

// Numbers are stored with the low byte first: 766, or 0x02FE, goes out as FE 02.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Does not test the range: the caller must know that at + 1 is within the bytes. checkLayout sees
// to that by testing the file's size first.
std::uint32_t get16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}

std::uint32_t get32(std::span<const std::uint8_t> b, std::size_t at) {
    return get16(b, at) | (get16(b, at + 2) << 16);
}

// Returns false so that a check can set the reason and leave in one statement. A null error drops
// the text.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Checks from the front of the file to the end of the colour table. The size must come first,
// because all later tests read at fixed offsets.
bool checkLayout(std::span<const std::uint8_t> b, std::string* error) {
    if (b.size() != IconFileSize)
        return fail(error, "an icon file must be " + std::to_string(IconFileSize) + " bytes, this one has " +
                               std::to_string(b.size()));
    // The second number is the file's type: 1 is an icon, while a cursor has 2.
    if (get16(b, 0) != 0 || get16(b, 2) != 1) return fail(error, "not an icon file");
    if (get16(b, 4) != 1) return fail(error, "the file must hold exactly one image");
    const std::size_t e = DirSize;
    if (b[e] != IconSide || b[e + 1] != IconSide) return fail(error, "the image must be 32 x 32 pixels");
    if (b[e + 2] != 16) return fail(error, "the image must have 16 colours");
    if (b[e + 3] != 0) return fail(error, "the reserved byte of the image's entry must be 0");
    // Planes and bits per pixel may be left 0 in the directory; the bitmap header decides.
    if (get16(b, e + 4) > 1) return fail(error, "the image must have one colour plane");
    if (get16(b, e + 6) != 4 && get16(b, e + 6) != 0)
        return fail(error, "the image must have 4 bits per pixel");
    if (get32(b, e + 8) != ImageSize || get32(b, e + 12) != ImageOffset)
        return fail(error, "the image's size or offset in the file is wrong");
    const std::size_t h = ImageOffset;
    if (get32(b, h) != HeaderSize) return fail(error, "unknown bitmap header");
    // The height in the header counts the colour rows and the mask rows together, hence 64 for 32
    // rows of picture.
    if (get32(b, h + 4) != IconSide || get32(b, h + 8) != 2 * IconSide)
        return fail(error, "the bitmap must be 32 x 32 pixels");
    if (get16(b, h + 12) != 1) return fail(error, "the bitmap must have one colour plane");
    if (get16(b, h + 14) != 4) return fail(error, "the bitmap must have 4 bits per pixel");
    if (get32(b, h + 16) != 0) return fail(error, "the bitmap must not be compressed");
    // An uncompressed bitmap may leave this size 0; otherwise it must be 512 + 128 = 640.
    const std::uint32_t stored = get32(b, h + 20);
    if (stored != 0 && stored != ColourBitsSize + MaskSize)
        return fail(error, "the bitmap's size of colour bits and mask is wrong");
    // 0 stands for the full table, which is 16 colours at 4 bits. The resolution before this field
    // and the count of important colours after it are not looked at.
    const std::uint32_t used = get32(b, h + 32);
    if (used != 0 && used != 16) return fail(error, "the bitmap must have a table of 16 colours");
    const std::size_t table = h + HeaderSize;
    for (std::size_t i = 0; i < 16; ++i) {
        const std::uint32_t rgb = StandardRgb[i];
        const std::size_t at = table + 4 * i;  // blue, green, red, reserved
        if (b[at] != (rgb & 0xFF) || b[at + 1] != ((rgb >> 8) & 0xFF) || b[at + 2] != (rgb >> 16) ||
            b[at + 3] != 0)
            return fail(error, "the colour table is not the sixteen standard colours");
    }
    return true;
}

}  // namespace

// Produces a file that checkLayout accepts, so each field here has to agree with the test made
// there.
std::vector<std::uint8_t> encodeIcon(const IconImage& image) {
    std::vector<std::uint8_t> out;
    out.reserve(IconFileSize);
    put16(out, 0);  // reserved
    put16(out, 1);  // icon
    put16(out, 1);  // one image
    out.push_back(IconSide);
    out.push_back(IconSide);
    out.push_back(16);  // colours
    out.push_back(0);
    put16(out, 1);  // planes
    put16(out, 4);  // bits per pixel
    put32(out, ImageSize);
    put32(out, ImageOffset);

    put32(out, HeaderSize);
    put32(out, IconSide);
    put32(out, 2 * IconSide);  // colour bits and mask together
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);  // no compression
    put32(out, ColourBitsSize + MaskSize);
    // These four are the two resolutions, the colours used and the important colours; 0 is allowed
    // for each.
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (std::uint32_t rgb : StandardRgb) {
        out.push_back(static_cast<std::uint8_t>(rgb & 0xFF));
        out.push_back(static_cast<std::uint8_t>((rgb >> 8) & 0xFF));
        out.push_back(static_cast<std::uint8_t>(rgb >> 16));
        out.push_back(0);
    }
    // Rows are stored bottom-up. A transparent pixel has colour 0 and mask bit 1.
    for (int y = IconSide - 1; y >= 0; --y)
        for (int x = 0; x < IconSide; x += 2) {
            auto index = [&](int px) {
                const Colour c = image.at(px, y);
                return c == Colour::Clear ? 0 : static_cast<int>(c);
            };
            // The left pixel of a pair takes the high half of the byte: colours 12 and 3 give
            // 0xC3.
            out.push_back(static_cast<std::uint8_t>((index(x) << 4) | index(x + 1)));
        }
    for (int y = IconSide - 1; y >= 0; --y)
        for (std::size_t byte = 0; byte < MaskRowSize; ++byte) {
            // The leftmost of eight pixels is the top bit. If x = 10 alone is clear, byte 1 of the
            // row is 0x80 >> 2 = 0x20.
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (image.at(static_cast<int>(byte) * 8 + bit, y) == Colour::Clear) bits |= 0x80 >> bit;
            out.push_back(bits);
        }
    return out;
}

namespace {

// Reads colour and mask side by side, pixel by pixel, once the layout has been checked; the
// offsets below rely on that check.
std::optional<IconImage> decodeLayout(std::span<const std::uint8_t> bytes, std::string* error) {
    if (!checkLayout(bytes, error)) return std::nullopt;
    const std::size_t bits = ImageOffset + HeaderSize + ColourTableSize;
    const std::size_t mask = bits + ColourBitsSize;
    IconImage image;
    for (int row = 0; row < IconSide; ++row) {
        // The first row in the file is the bottom one, so row 0 is y = 31.
        const int y = IconSide - 1 - row;
        for (int x = 0; x < IconSide; ++x) {
            // Two pixels share a byte: for row 2, x = 5 the byte is (64 + 5) / 2 = 34, and the odd
            // x takes its low half.
            const std::uint8_t pair = bytes[bits + static_cast<std::size_t>(row * IconSide + x) / 2];
            const int index = (x % 2 == 0) ? (pair >> 4) : (pair & 0x0F);
            const std::uint8_t m =
                bytes[mask + static_cast<std::size_t>(row) * MaskRowSize + static_cast<std::size_t>(x / 8)];
            const bool clear = (m & (0x80 >> (x % 8))) != 0;
            // Clear has no room for a colour beside it, so a colour under the mask would be lost;
            // it is refused instead. The comma drops the false from fail and returns nullopt.
            if (clear && index != 0)
                return fail(error, "the transparent pixel at " + std::to_string(x) + ", " +
                                       std::to_string(y) + " must have colour 0"),
                       std::nullopt;
            image.set(x, y, clear ? Colour::Clear : static_cast<Colour>(index));
        }
    }
    return image;
}

}  // namespace

IconResult decodeIcon(std::span<const std::uint8_t> bytes) {
    std::string why;
    if (auto image = decodeLayout(bytes, &why)) return *image;
    // decodeLayout sets why whenever it gives no image, so the reason is never empty. Both texts
    // are the same here.
    return IconResult::Failure{why, why};
}

}  // namespace gridcraft
