/*
 * Turns part numbers into pictures and words, and icon files on disk into pictures. A part's
 * picture goes from parts_, which decodes it, through toImage into pictures_, where it stays for
 * later calls. Slot 0 of pictures_ is filled by the constructor and stands in for numbers out of
 * range and for pictures that cannot be decoded, so it must be there before the first lookup. The
 * words come from a fixed table and need no object. readIcon shares toImage and the codec with the
 * parts but leaves pictures_ and parts_ alone, so a file is read afresh at each call.
 */
#include "palette/catalogue.h"

#include "palette/iconcodec.h"

#include <QFile>

namespace gridcraft {

namespace {

// Premultiplied, as the painter draws it without converting it first; with every pixel either
// clear or opaque the values are the plain colours.
constexpr QImage::Format PictureFormat = QImage::Format_ARGB32_Premultiplied;

// Converts pixel by pixel from the icon's colour numbers to 32-bit pixels. A new QImage of this
// size starts with undefined contents, so the loops must write each of the 32 x 32 pixels, the
// clear ones included.
QImage toImage(const IconImage& icon) {
    QImage image(IconSide, IconSide, PictureFormat);
    for (int y = 0; y < IconSide; ++y) {
        // A pixel of this format is one 32-bit QRgb, so x counts whole pixels along the line.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < IconSide; ++x) {
            const Colour c = icon.at(x, y);
            // Clear is tested before the table is used, since it is no colour of the table. It
            // becomes 0 in all four channels, as premultiplied storage requires at alpha 0. Other
            // colours get alpha 0xFF on top of their red, green and blue: 0x00FF0000 in the table
            // becomes 0xFFFF0000.
            line[x] = c == Colour::Clear ? 0u : (0xFF000000u | StandardRgb[static_cast<std::size_t>(c)]);
        }
    }
    return image;
}

QImage emptyPicture() {
    QImage image(IconSide, IconSide, PictureFormat);
    // Without the fill the pixels would be whatever the memory held, not transparent.
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

// Opens, reads and decodes in turn, and returns at the first step that fails. The size is not
// tested here: the codec refuses any length but 766, so a longer file, read as 767 bytes, fails
// there.
Result<QImage> Catalogue::readIcon(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The second text is the first with the system's own reason added.
        return Failure{QStringLiteral("cannot read %1").arg(path),
                       QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    }
    // One byte more than an icon may have, so a longer file is seen as such.
    const QByteArray bytes = file.read(static_cast<qint64>(IconFileSize) + 1);
    // A read that fails gives an empty array, which the codec refuses as a file of 0 bytes, so it
    // needs no test of its own. The span only points into bytes, which must outlive the decoding.
    const IconResult icon = decodeIcon(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                 static_cast<std::size_t>(bytes.size())));
    if (!icon) {
        // Both values go in with one call of arg, so a path that itself contains something like %2
        // is left as it is. With two calls in a row the second would replace that too.
        const QString why = QStringLiteral("%1: %2").arg(path, QString::fromStdString(icon.reason()));
        return Failure{why, why};
    }
    return toImage(*icon);
}

// The empty picture is made at once because picture() returns slot 0 without testing it and copies
// it into the slots of parts that have none. The other 240 slots stay null, which marks them as
// not yet asked for.
Catalogue::Catalogue() { pictures_[0] = emptyPicture(); }

// Uses picture() only for its side effect: each part not yet read is decoded, and parts_ notes the
// first fault it meets. Pictures already made are not read again, but a fault found then is still
// held by parts_. On a fresh object the fault reported is that of the lowest number; after earlier
// lookups it is the first one they ran into.
QString Catalogue::error() const {
    for (int n = 1; n <= PartCount; ++n) picture(n);
    return parts_.error();
}

// Looks the words up by position, so the table must keep the order of the part numbers: each page
// has 40 entries, ten for each column, going down. Part 1 is the dome's left piece and part 11,
// one column to the right, its middle. An entry put in or taken out shifts all those after it. Too
// many entries do not compile, but too few do, and leave null pointers at the end.
QString Catalogue::description(int n) {
    // What each picture shows, in a few words, for those who cannot see it.
    static constexpr std::array<const char16_t*, PartCount> descriptions{
        // page 1
        u"dome, left piece",
        u"long lying strip, left end",
        u"square frame, top left",
        u"square frame, bottom left",
        u"short lying strip, left end",
        u"diamond frame, top left",
        u"diamond frame, bottom left",
        u"H-shaped frame, left half",
        u"large triangle, left half",
        u"inverted triangle, left half",
        u"dome, middle",
        u"long lying strip, middle",
        u"square frame, top right",
        u"square frame, bottom right",
        u"short lying strip, right end",
        u"diamond frame, top right",
        u"diamond frame, bottom right",
        u"H-shaped frame, right half",
        u"large triangle, right half",
        u"inverted triangle, right half",
        u"dome, right piece",
        u"long lying strip, right end",
        u"cross-shaped plate",
        u"short upright strip, top end",
        u"short upright strip, bottom end",
        u"disc",
        u"wheel with a dark tyre",
        u"plain square outline",
        u"rectangular frame, perforated top and bottom",
        u"narrow upright plate at the right edge",
        u"long upright strip, top end",
        u"long upright strip, middle",
        u"long upright strip, bottom end",
        u"triangular gable plate",
        u"square plate with 4 by 4 holes",
        u"rectangular plate, upper half",
        u"rectangular plate, lower half",
        u"frame of strips, upper half",
        u"frame of strips, lower half",
        u"narrow upright plate at the left edge",
        // page 2
        u"grey slab, left part",
        u"pair of narrow louvred shutters",
        u"railing, left end",
        u"red roof truss, upper left slope",
        u"roof truss, lower left",
        u"red and white boards",
        u"grey pyramid plate, top left",
        u"pyramid plate, bottom left",
        u"brick diamond, top left",
        u"brick diamond, bottom left",
        u"grey slab, middle",
        u"double window with two panes",
        u"railing, middle",
        u"roof truss, upper middle",
        u"roof truss, lower middle",
        u"yellow tiled roof, left slope",
        u"pyramid plate, top right",
        u"pyramid plate, bottom right",
        u"brick diamond, top right",
        u"brick diamond, bottom right",
        u"grey slab, right part",
        u"louvred panel",
        u"railing, right end",
        u"roof truss, upper right slope",
        u"roof truss, lower right",
        u"tiled roof, middle",
        u"grey arch, left half",
        u"upright pipe with a coupling",
        u"pipe ending in a nozzle",
        u"cyan window with four red panes",
        u"red brick wall",
        u"red ladder",
        u"green window with four cyan panes",
        u"blue square frame",
        u"red window frame with four panes",
        u"tiled roof, right slope",
        u"grey arch, right half",
        u"thin red bar across",
        u"short red bar, left part",
        u"short red bar, right part",
        // page 3
        u"lying tube frame, left",
        u"diamond with upright stripes, top left",
        u"diamond with upright stripes, bottom left",
        u"diamond with lying stripes, top left",
        u"diamond with lying stripes, bottom left",
        u"lying tube with a branch down",
        u"tube from above turning right",
        u"small diamond with lying stripes, left half",
        u"small diamond with upright stripes, top half",
        u"small diamond with upright stripes, bottom half",
        u"lying tube frame, middle",
        u"diamond with upright stripes, top right",
        u"diamond with upright stripes, bottom right",
        u"diamond with lying stripes, top right",
        u"diamond with lying stripes, bottom right",
        u"upright tube with a branch to the right",
        u"straight lying tube",
        u"small diamond with lying stripes, right half",
        u"diamond tube frame, top left",
        u"diamond tube frame, bottom left",
        u"lying tube frame, right",
        u"striped flared cap",
        u"four-way tube cross",
        u"square tube frame, top left",
        u"square tube frame, bottom left",
        u"upright tube with a branch from the left",
        u"straight upright tube",
        u"striped flared end",
        u"diamond tube frame, top right",
        u"diamond tube frame, bottom right",
        u"upright tube frame, top",
        u"upright tube frame, middle",
        u"upright tube frame, bottom",
        u"square tube frame, top right",
        u"square tube frame, bottom right",
        u"red upright rod",
        u"lying tube with a coupling",
        u"red rod, upper part",
        u"red rod, lower part",
        u"tube end fitting with a red rod",
        // page 4
        u"letter a",
        u"letter e",
        u"letter i",
        u"letter m",
        u"letter q",
        u"letter u",
        u"letter y",
        u"digit 1",
        u"digit 5",
        u"digit 9",
        u"letter b",
        u"letter f",
        u"letter j",
        u"letter n",
        u"letter r",
        u"letter v",
        u"letter z",
        u"digit 2",
        u"digit 6",
        u"digit 0",
        u"letter c",
        u"letter g",
        u"letter k",
        u"letter o",
        u"letter s",
        u"letter w",
        u"plus sign",
        u"digit 3",
        u"digit 7",
        u"equals sign",
        u"letter d",
        u"letter h",
        u"letter l",
        u"letter p",
        u"letter t",
        u"letter x",
        u"minus sign",
        u"digit 4",
        u"digit 8",
        u"division sign",
        // page 5
        u"grey wolf's head",
        u"crescent moon with a face",
        u"red frog",
        u"birthday cake with three candles",
        u"Christmas tree",
        u"sailing boat",
        u"snowman",
        u"blue tile",
        u"cyan tile",
        u"purple tile",
        u"white rabbit",
        u"red and grey fox",
        u"red and yellow fish",
        u"autumn leaf",
        u"clock face",
        u"green tree",
        u"painted egg",
        u"dark grey tile",
        u"green tile",
        u"red tile",
        u"child's face with red hair",
        u"face with curly hair and glasses",
        u"person in a blue cap",
        u"sun",
        u"smiling face",
        u"space shuttle",
        u"elephant's head",
        u"the Earth",
        u"light grey tile",
        u"white tile",
        u"yellow school bus",
        u"bunch of balloons",
        u"red car, front view",
        u"dump truck",
        u"black and white bird",
        u"bee",
        u"pumpkin lantern",
        u"ringed planet",
        u"magenta tile",
        u"yellow tile",
        // page 6
        u"brick block, upper half",
        u"brick block, lower half",
        u"pair of red rails, top",
        u"pair of rails, middle",
        u"pair of rails, bottom",
        u"two short red bars at the left",
        u"two short red bars at the right",
        u"two long red bars",
        u"red ring target",
        u"tube fitting, branch to the right",
        u"striped cable with a collar, left end",
        u"flame jet pointing right",
        u"coloured coil, upright, top",
        u"coloured coil, upright, bottom",
        u"flame pointing down",
        u"tube fitting, branch to the left",
        u"water, top left",
        u"water, bottom left",
        u"lattice diamond, top left",
        u"lattice diamond, bottom left",
        u"cable with a collar, middle",
        u"coloured coil coupling, lying",
        u"coloured coil with an end cap",
        u"circuit board",
        u"grey double door, left half",
        u"pointed grey arch, left half",
        u"water, top middle",
        u"water, bottom right",
        u"lattice diamond, top right",
        u"lattice diamond, bottom right",
        u"cable, right part",
        u"striped upright cable, top",
        u"upright cable with a collar",
        u"upright cable with a collar, bottom",
        u"double door, right half",
        u"pointed arch, right half",
        u"water, top right",
        u"lever pointing right",
        u"lever pointing left",
        u"red question mark",
    };
    // Tested before the cast below, where 0 would turn into a huge index.
    if (n < 1 || n > PartCount) return {};
    // The table starts at part 1, so part 41 is entry 40, the first of page 2.
    return QString::fromUtf16(descriptions[static_cast<std::size_t>(n - 1)]);
}

// Builds on description(), but tests the range itself, since otherwise a number without a part
// would give a name with nothing after the colon. partName(41) is "Part 41: grey slab, left part".
QString Catalogue::partName(int n) {
    if (n < 1 || n > PartCount) return {};
    return QStringLiteral("Part %1: %2").arg(n).arg(description(n));
}

// Fills the slot on the first call and returns a reference into pictures_, so the reference is
// good only as long as this Catalogue lives. Though const, the method changes the mutable slots
// and, through icon(), the state of parts_.
const QImage& Catalogue::picture(int n) const {
    // Slot 0 is never null, so part 0 need not go through the code below, and neither do numbers
    // such as 1000 that lie beyond the array.
    if (n < 1 || n > PartCount) return pictures_[0];
    QImage& picture = pictures_[static_cast<std::size_t>(n)];
    if (picture.isNull()) {
        const IconImage* icon = parts_.icon(n);
        // A part without a usable icon gets a copy of the empty picture. That copy is not null, so
        // the slot counts as filled and the part is not looked up again. QImage shares its pixels
        // between copies, so this costs little.
        picture = icon ? toImage(*icon) : pictures_[0];
    }
    return picture;
}

}  // namespace gridcraft
