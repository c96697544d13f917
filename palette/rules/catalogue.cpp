/*
 * Turns part pictures, which the icon codec gives as a colour per pixel, into QImages ready for
 * painting, and names each part in words. picture() asks parts_ for the decoded icon, converts it
 * with toImage() and keeps the result in pictures_, so later calls only look it up. The
 * constructor must fill pictures_[0] first, since that empty picture is the answer for numbers
 * that name no part and for icons that cannot be decoded. error() drives picture() over the whole
 * range to bring faults to light. readIcon() takes a path of the caller's choice through the same
 * codec and conversion but leaves the caches alone, while description() and partName() need only
 * the part number.
 */
#include "palette/rules/catalogue.h"

#include "palette/rules/iconcodec.h"

#include <QCoreApplication>
#include <QFile>

namespace gridcraft {

namespace {

// Premultiplied, as the painter draws it without converting it first; with every pixel either
// clear or opaque the values are the plain colours.
constexpr QImage::Format PictureFormat = QImage::Format_ARGB32_Premultiplied;

// Converts pixel by pixel, keeping the size and the row order, as both the icon and the QImage
// count rows from the top. The result is either fully clear or fully opaque at each pixel, which
// is what lets the plain table colours stand as premultiplied values; a half transparent colour
// would have to be scaled by its alpha first.
QImage toImage(const IconImage& icon) {
    // QImage does not initialise its pixels here, so the loops below must write all 32 x 32 of
    // them, the clear ones too; a skipped pixel would show whatever the memory held.
    QImage image(IconSide, IconSide, PictureFormat);
    for (int y = 0; y < IconSide; ++y) {
        // A pixel of this format is one 32-bit word laid out as 0xAARRGGBB, the same as QRgb, so a
        // row can be written as an array of words. The start of each row is asked of the image
        // rather than worked out here.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < IconSide; ++x) {
            const Colour c = icon.at(x, y);
            // Clear is -1 and has no entry in StandardRgb, so it must be sorted out before the
            // cast to an index, which would turn it into a huge number. It becomes 0, as a
            // premultiplied pixel with no alpha must have no colour either. The table holds no
            // alpha, so it is added: Red is 9, StandardRgb[9] is 0xFF0000, and the pixel becomes
            // 0xFFFF0000.
            line[x] = c == Colour::Clear ? 0u : (0xFF000000u | StandardRgb[static_cast<std::size_t>(c)]);
        }
    }
    return image;
}

// Transparent all over, but not a null QImage: it has the size and format of a real picture, so
// callers can paint it like the others, and picture() can tell it from a slot that has not been
// filled yet.
QImage emptyPicture() {
    QImage image(IconSide, IconSide, PictureFormat);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

// Ends in one of three ways: the file does not open, it opens but the codec refuses it, or its
// picture comes back converted. Being static, it neither reads nor fills a catalogue's caches, so
// each call reads the file afresh and a failure here never shows up in error().
Result<QImage> Catalogue::readIcon(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The first text names only the file, the second adds the system's own reason. Passing
        // both strings to one arg() call fills the two places in a single pass, so a percent sign
        // followed by a digit in the path is not taken for a place to fill.
        return Failure{QStringLiteral("cannot read %1").arg(path),
                       QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    }
    // One byte more than an icon may have, so a longer file is seen as such.
    const QByteArray bytes = file.read(static_cast<qint64>(IconFileSize) + 1);
    // The span only borrows the memory of bytes, which therefore has to live until the decoding is
    // done; the IconImage that comes out holds its own pixels. No length check is needed before
    // this: a file of 700 bytes arrives as 700, one of 5000 as 767, and the codec refuses both
    // because neither is 766.
    const IconResult icon = decodeIcon(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                 static_cast<std::size_t>(bytes.size())));
    if (!icon) {
        // The codec is free of Qt and knows nothing of the path, so its std::string is converted
        // and the file's name put in front here. The codec has only one sentence to give, hence
        // the same text serves as reason and as detail.
        const QString why = QStringLiteral("%1: %2").arg(path, QString::fromStdString(icon.reason()));
        return Failure{why, why};
    }
    return toImage(*icon);
}

// Only slot 0 is filled; the others stay null images, which is how picture() knows that they have
// not been made. No resource is read here, so a damaged picture goes unnoticed until it, or
// error(), is asked for.
Catalogue::Catalogue() { pictures_[0] = emptyPicture(); }

// Calls picture() for its side effect: each part not yet tried is decoded, and parts_ notes the
// first fault it meets. That is first in the order of asking, not by number: if part 200 was asked
// for earlier and found damaged, it is the one named even when part 5 is damaged too. The images
// made on the way are kept, at 32 x 32 x 4 = 4096 bytes for each sound part, so a full check takes
// close to a megabyte, and a second call decodes nothing.
QString Catalogue::error() const {
    for (int n = 1; n <= PartCount; ++n) picture(n);
    return parts_.error();
}

// The table runs in part order, so an entry's place is its meaning: moving one gives two parts the
// wrong words. Numbers go down a column of ten before the next column starts, which is why the
// pieces of one figure stand ten entries apart: parts 1, 11 and 21, the left, middle and right of
// the dome, lie side by side in the top row of page 1. An entry too many does not compile, but one
// too few would, leaving a null pointer at the end.
QString Catalogue::description(int n) {
    // What each picture shows, in a few words, for those who cannot see it.
    static constexpr std::array<const char*, PartCount> descriptions{
        // page 1
        QT_TRANSLATE_NOOP("Catalogue", "dome, left piece"),
        QT_TRANSLATE_NOOP("Catalogue", "long lying strip, left end"),
        QT_TRANSLATE_NOOP("Catalogue", "square frame, top left"),
        QT_TRANSLATE_NOOP("Catalogue", "square frame, bottom left"),
        QT_TRANSLATE_NOOP("Catalogue", "short lying strip, left end"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond frame, top left"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond frame, bottom left"),
        QT_TRANSLATE_NOOP("Catalogue", "H-shaped frame, left half"),
        QT_TRANSLATE_NOOP("Catalogue", "large triangle, left half"),
        QT_TRANSLATE_NOOP("Catalogue", "inverted triangle, left half"),
        QT_TRANSLATE_NOOP("Catalogue", "dome, middle"),
        QT_TRANSLATE_NOOP("Catalogue", "long lying strip, middle"),
        QT_TRANSLATE_NOOP("Catalogue", "square frame, top right"),
        QT_TRANSLATE_NOOP("Catalogue", "square frame, bottom right"),
        QT_TRANSLATE_NOOP("Catalogue", "short lying strip, right end"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond frame, top right"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond frame, bottom right"),
        QT_TRANSLATE_NOOP("Catalogue", "H-shaped frame, right half"),
        QT_TRANSLATE_NOOP("Catalogue", "large triangle, right half"),
        QT_TRANSLATE_NOOP("Catalogue", "inverted triangle, right half"),
        QT_TRANSLATE_NOOP("Catalogue", "dome, right piece"),
        QT_TRANSLATE_NOOP("Catalogue", "long lying strip, right end"),
        QT_TRANSLATE_NOOP("Catalogue", "cross-shaped plate"),
        QT_TRANSLATE_NOOP("Catalogue", "short upright strip, top end"),
        QT_TRANSLATE_NOOP("Catalogue", "short upright strip, bottom end"),
        QT_TRANSLATE_NOOP("Catalogue", "disc"),
        QT_TRANSLATE_NOOP("Catalogue", "wheel with a dark tyre"),
        QT_TRANSLATE_NOOP("Catalogue", "plain square outline"),
        QT_TRANSLATE_NOOP("Catalogue", "rectangular frame, perforated top and bottom"),
        QT_TRANSLATE_NOOP("Catalogue", "narrow upright plate at the right edge"),
        QT_TRANSLATE_NOOP("Catalogue", "long upright strip, top end"),
        QT_TRANSLATE_NOOP("Catalogue", "long upright strip, middle"),
        QT_TRANSLATE_NOOP("Catalogue", "long upright strip, bottom end"),
        QT_TRANSLATE_NOOP("Catalogue", "triangular gable plate"),
        QT_TRANSLATE_NOOP("Catalogue", "square plate with 4 by 4 holes"),
        QT_TRANSLATE_NOOP("Catalogue", "rectangular plate, upper half"),
        QT_TRANSLATE_NOOP("Catalogue", "rectangular plate, lower half"),
        QT_TRANSLATE_NOOP("Catalogue", "frame of strips, upper half"),
        QT_TRANSLATE_NOOP("Catalogue", "frame of strips, lower half"),
        QT_TRANSLATE_NOOP("Catalogue", "narrow upright plate at the left edge"),
        // page 2
        QT_TRANSLATE_NOOP("Catalogue", "grey slab, left part"),
        QT_TRANSLATE_NOOP("Catalogue", "pair of narrow louvred shutters"),
        QT_TRANSLATE_NOOP("Catalogue", "railing, left end"),
        QT_TRANSLATE_NOOP("Catalogue", "red roof truss, upper left slope"),
        QT_TRANSLATE_NOOP("Catalogue", "roof truss, lower left"),
        QT_TRANSLATE_NOOP("Catalogue", "red and white boards"),
        QT_TRANSLATE_NOOP("Catalogue", "grey pyramid plate, top left"),
        QT_TRANSLATE_NOOP("Catalogue", "pyramid plate, bottom left"),
        QT_TRANSLATE_NOOP("Catalogue", "brick diamond, top left"),
        QT_TRANSLATE_NOOP("Catalogue", "brick diamond, bottom left"),
        QT_TRANSLATE_NOOP("Catalogue", "grey slab, middle"),
        QT_TRANSLATE_NOOP("Catalogue", "double window with two panes"),
        QT_TRANSLATE_NOOP("Catalogue", "railing, middle"),
        QT_TRANSLATE_NOOP("Catalogue", "roof truss, upper middle"),
        QT_TRANSLATE_NOOP("Catalogue", "roof truss, lower middle"),
        QT_TRANSLATE_NOOP("Catalogue", "yellow tiled roof, left slope"),
        QT_TRANSLATE_NOOP("Catalogue", "pyramid plate, top right"),
        QT_TRANSLATE_NOOP("Catalogue", "pyramid plate, bottom right"),
        QT_TRANSLATE_NOOP("Catalogue", "brick diamond, top right"),
        QT_TRANSLATE_NOOP("Catalogue", "brick diamond, bottom right"),
        QT_TRANSLATE_NOOP("Catalogue", "grey slab, right part"),
        QT_TRANSLATE_NOOP("Catalogue", "louvred panel"),
        QT_TRANSLATE_NOOP("Catalogue", "railing, right end"),
        QT_TRANSLATE_NOOP("Catalogue", "roof truss, upper right slope"),
        QT_TRANSLATE_NOOP("Catalogue", "roof truss, lower right"),
        QT_TRANSLATE_NOOP("Catalogue", "tiled roof, middle"),
        QT_TRANSLATE_NOOP("Catalogue", "grey arch, left half"),
        QT_TRANSLATE_NOOP("Catalogue", "upright pipe with a coupling"),
        QT_TRANSLATE_NOOP("Catalogue", "pipe ending in a nozzle"),
        QT_TRANSLATE_NOOP("Catalogue", "cyan window with four red panes"),
        QT_TRANSLATE_NOOP("Catalogue", "red brick wall"),
        QT_TRANSLATE_NOOP("Catalogue", "red ladder"),
        QT_TRANSLATE_NOOP("Catalogue", "green window with four cyan panes"),
        QT_TRANSLATE_NOOP("Catalogue", "blue square frame"),
        QT_TRANSLATE_NOOP("Catalogue", "red window frame with four panes"),
        QT_TRANSLATE_NOOP("Catalogue", "tiled roof, right slope"),
        QT_TRANSLATE_NOOP("Catalogue", "grey arch, right half"),
        QT_TRANSLATE_NOOP("Catalogue", "thin red bar across"),
        QT_TRANSLATE_NOOP("Catalogue", "short red bar, left part"),
        QT_TRANSLATE_NOOP("Catalogue", "short red bar, right part"),
        // page 3
        QT_TRANSLATE_NOOP("Catalogue", "lying tube frame, left"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond with upright stripes, top left"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond with upright stripes, bottom left"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond with lying stripes, top left"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond with lying stripes, bottom left"),
        QT_TRANSLATE_NOOP("Catalogue", "lying tube with a branch down"),
        QT_TRANSLATE_NOOP("Catalogue", "tube from above turning right"),
        QT_TRANSLATE_NOOP("Catalogue", "small diamond with lying stripes, left half"),
        QT_TRANSLATE_NOOP("Catalogue", "small diamond with upright stripes, top half"),
        QT_TRANSLATE_NOOP("Catalogue", "small diamond with upright stripes, bottom half"),
        QT_TRANSLATE_NOOP("Catalogue", "lying tube frame, middle"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond with upright stripes, top right"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond with upright stripes, bottom right"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond with lying stripes, top right"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond with lying stripes, bottom right"),
        QT_TRANSLATE_NOOP("Catalogue", "upright tube with a branch to the right"),
        QT_TRANSLATE_NOOP("Catalogue", "straight lying tube"),
        QT_TRANSLATE_NOOP("Catalogue", "small diamond with lying stripes, right half"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond tube frame, top left"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond tube frame, bottom left"),
        QT_TRANSLATE_NOOP("Catalogue", "lying tube frame, right"),
        QT_TRANSLATE_NOOP("Catalogue", "striped flared cap"),
        QT_TRANSLATE_NOOP("Catalogue", "four-way tube cross"),
        QT_TRANSLATE_NOOP("Catalogue", "square tube frame, top left"),
        QT_TRANSLATE_NOOP("Catalogue", "square tube frame, bottom left"),
        QT_TRANSLATE_NOOP("Catalogue", "upright tube with a branch from the left"),
        QT_TRANSLATE_NOOP("Catalogue", "straight upright tube"),
        QT_TRANSLATE_NOOP("Catalogue", "striped flared end"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond tube frame, top right"),
        QT_TRANSLATE_NOOP("Catalogue", "diamond tube frame, bottom right"),
        QT_TRANSLATE_NOOP("Catalogue", "upright tube frame, top"),
        QT_TRANSLATE_NOOP("Catalogue", "upright tube frame, middle"),
        QT_TRANSLATE_NOOP("Catalogue", "upright tube frame, bottom"),
        QT_TRANSLATE_NOOP("Catalogue", "square tube frame, top right"),
        QT_TRANSLATE_NOOP("Catalogue", "square tube frame, bottom right"),
        QT_TRANSLATE_NOOP("Catalogue", "red upright rod"),
        QT_TRANSLATE_NOOP("Catalogue", "lying tube with a coupling"),
        QT_TRANSLATE_NOOP("Catalogue", "red rod, upper part"),
        QT_TRANSLATE_NOOP("Catalogue", "red rod, lower part"),
        QT_TRANSLATE_NOOP("Catalogue", "tube end fitting with a red rod"),
        // page 4
        QT_TRANSLATE_NOOP("Catalogue", "letter a"),
        QT_TRANSLATE_NOOP("Catalogue", "letter e"),
        QT_TRANSLATE_NOOP("Catalogue", "letter i"),
        QT_TRANSLATE_NOOP("Catalogue", "letter m"),
        QT_TRANSLATE_NOOP("Catalogue", "letter q"),
        QT_TRANSLATE_NOOP("Catalogue", "letter u"),
        QT_TRANSLATE_NOOP("Catalogue", "letter y"),
        QT_TRANSLATE_NOOP("Catalogue", "digit 1"),
        QT_TRANSLATE_NOOP("Catalogue", "digit 5"),
        QT_TRANSLATE_NOOP("Catalogue", "digit 9"),
        QT_TRANSLATE_NOOP("Catalogue", "letter b"),
        QT_TRANSLATE_NOOP("Catalogue", "letter f"),
        QT_TRANSLATE_NOOP("Catalogue", "letter j"),
        QT_TRANSLATE_NOOP("Catalogue", "letter n"),
        QT_TRANSLATE_NOOP("Catalogue", "letter r"),
        QT_TRANSLATE_NOOP("Catalogue", "letter v"),
        QT_TRANSLATE_NOOP("Catalogue", "letter z"),
        QT_TRANSLATE_NOOP("Catalogue", "digit 2"),
        QT_TRANSLATE_NOOP("Catalogue", "digit 6"),
        QT_TRANSLATE_NOOP("Catalogue", "digit 0"),
        QT_TRANSLATE_NOOP("Catalogue", "letter c"),
        QT_TRANSLATE_NOOP("Catalogue", "letter g"),
        QT_TRANSLATE_NOOP("Catalogue", "letter k"),
        QT_TRANSLATE_NOOP("Catalogue", "letter o"),
        QT_TRANSLATE_NOOP("Catalogue", "letter s"),
        QT_TRANSLATE_NOOP("Catalogue", "letter w"),
        QT_TRANSLATE_NOOP("Catalogue", "plus sign"),
        QT_TRANSLATE_NOOP("Catalogue", "digit 3"),
        QT_TRANSLATE_NOOP("Catalogue", "digit 7"),
        QT_TRANSLATE_NOOP("Catalogue", "equals sign"),
        QT_TRANSLATE_NOOP("Catalogue", "letter d"),
        QT_TRANSLATE_NOOP("Catalogue", "letter h"),
        QT_TRANSLATE_NOOP("Catalogue", "letter l"),
        QT_TRANSLATE_NOOP("Catalogue", "letter p"),
        QT_TRANSLATE_NOOP("Catalogue", "letter t"),
        QT_TRANSLATE_NOOP("Catalogue", "letter x"),
        QT_TRANSLATE_NOOP("Catalogue", "minus sign"),
        QT_TRANSLATE_NOOP("Catalogue", "digit 4"),
        QT_TRANSLATE_NOOP("Catalogue", "digit 8"),
        QT_TRANSLATE_NOOP("Catalogue", "division sign"),
        // page 5
        QT_TRANSLATE_NOOP("Catalogue", "grey wolf's head"),
        QT_TRANSLATE_NOOP("Catalogue", "crescent moon with a face"),
        QT_TRANSLATE_NOOP("Catalogue", "red frog"),
        QT_TRANSLATE_NOOP("Catalogue", "birthday cake with three candles"),
        QT_TRANSLATE_NOOP("Catalogue", "Christmas tree"),
        QT_TRANSLATE_NOOP("Catalogue", "sailing boat"),
        QT_TRANSLATE_NOOP("Catalogue", "snowman"),
        QT_TRANSLATE_NOOP("Catalogue", "blue tile"),
        QT_TRANSLATE_NOOP("Catalogue", "cyan tile"),
        QT_TRANSLATE_NOOP("Catalogue", "purple tile"),
        QT_TRANSLATE_NOOP("Catalogue", "white rabbit"),
        QT_TRANSLATE_NOOP("Catalogue", "red and grey fox"),
        QT_TRANSLATE_NOOP("Catalogue", "red and yellow fish"),
        QT_TRANSLATE_NOOP("Catalogue", "autumn leaf"),
        QT_TRANSLATE_NOOP("Catalogue", "clock face"),
        QT_TRANSLATE_NOOP("Catalogue", "green tree"),
        QT_TRANSLATE_NOOP("Catalogue", "painted egg"),
        QT_TRANSLATE_NOOP("Catalogue", "dark grey tile"),
        QT_TRANSLATE_NOOP("Catalogue", "green tile"),
        QT_TRANSLATE_NOOP("Catalogue", "red tile"),
        QT_TRANSLATE_NOOP("Catalogue", "child's face with red hair"),
        QT_TRANSLATE_NOOP("Catalogue", "face with curly hair and glasses"),
        QT_TRANSLATE_NOOP("Catalogue", "person in a blue cap"),
        QT_TRANSLATE_NOOP("Catalogue", "sun"),
        QT_TRANSLATE_NOOP("Catalogue", "smiling face"),
        QT_TRANSLATE_NOOP("Catalogue", "space shuttle"),
        QT_TRANSLATE_NOOP("Catalogue", "elephant's head"),
        QT_TRANSLATE_NOOP("Catalogue", "the Earth"),
        QT_TRANSLATE_NOOP("Catalogue", "light grey tile"),
        QT_TRANSLATE_NOOP("Catalogue", "white tile"),
        QT_TRANSLATE_NOOP("Catalogue", "yellow school bus"),
        QT_TRANSLATE_NOOP("Catalogue", "bunch of balloons"),
        QT_TRANSLATE_NOOP("Catalogue", "red car, front view"),
        QT_TRANSLATE_NOOP("Catalogue", "dump truck"),
        QT_TRANSLATE_NOOP("Catalogue", "black and white bird"),
        QT_TRANSLATE_NOOP("Catalogue", "bee"),
        QT_TRANSLATE_NOOP("Catalogue", "pumpkin lantern"),
        QT_TRANSLATE_NOOP("Catalogue", "ringed planet"),
        QT_TRANSLATE_NOOP("Catalogue", "magenta tile"),
        QT_TRANSLATE_NOOP("Catalogue", "yellow tile"),
        // page 6
        QT_TRANSLATE_NOOP("Catalogue", "brick block, upper half"),
        QT_TRANSLATE_NOOP("Catalogue", "brick block, lower half"),
        QT_TRANSLATE_NOOP("Catalogue", "pair of red rails, top"),
        QT_TRANSLATE_NOOP("Catalogue", "pair of rails, middle"),
        QT_TRANSLATE_NOOP("Catalogue", "pair of rails, bottom"),
        QT_TRANSLATE_NOOP("Catalogue", "two short red bars at the left"),
        QT_TRANSLATE_NOOP("Catalogue", "two short red bars at the right"),
        QT_TRANSLATE_NOOP("Catalogue", "two long red bars"),
        QT_TRANSLATE_NOOP("Catalogue", "red ring target"),
        QT_TRANSLATE_NOOP("Catalogue", "tube fitting, branch to the right"),
        QT_TRANSLATE_NOOP("Catalogue", "striped cable with a collar, left end"),
        QT_TRANSLATE_NOOP("Catalogue", "flame jet pointing right"),
        QT_TRANSLATE_NOOP("Catalogue", "coloured coil, upright, top"),
        QT_TRANSLATE_NOOP("Catalogue", "coloured coil, upright, bottom"),
        QT_TRANSLATE_NOOP("Catalogue", "flame pointing down"),
        QT_TRANSLATE_NOOP("Catalogue", "tube fitting, branch to the left"),
        QT_TRANSLATE_NOOP("Catalogue", "water, top left"),
        QT_TRANSLATE_NOOP("Catalogue", "water, bottom left"),
        QT_TRANSLATE_NOOP("Catalogue", "lattice diamond, top left"),
        QT_TRANSLATE_NOOP("Catalogue", "lattice diamond, bottom left"),
        QT_TRANSLATE_NOOP("Catalogue", "cable with a collar, middle"),
        QT_TRANSLATE_NOOP("Catalogue", "coloured coil coupling, lying"),
        QT_TRANSLATE_NOOP("Catalogue", "coloured coil with an end cap"),
        QT_TRANSLATE_NOOP("Catalogue", "circuit board"),
        QT_TRANSLATE_NOOP("Catalogue", "grey double door, left half"),
        QT_TRANSLATE_NOOP("Catalogue", "pointed grey arch, left half"),
        QT_TRANSLATE_NOOP("Catalogue", "water, top middle"),
        QT_TRANSLATE_NOOP("Catalogue", "water, bottom right"),
        QT_TRANSLATE_NOOP("Catalogue", "lattice diamond, top right"),
        QT_TRANSLATE_NOOP("Catalogue", "lattice diamond, bottom right"),
        QT_TRANSLATE_NOOP("Catalogue", "cable, right part"),
        QT_TRANSLATE_NOOP("Catalogue", "striped upright cable, top"),
        QT_TRANSLATE_NOOP("Catalogue", "upright cable with a collar"),
        QT_TRANSLATE_NOOP("Catalogue", "upright cable with a collar, bottom"),
        QT_TRANSLATE_NOOP("Catalogue", "double door, right half"),
        QT_TRANSLATE_NOOP("Catalogue", "pointed arch, right half"),
        QT_TRANSLATE_NOOP("Catalogue", "water, top right"),
        QT_TRANSLATE_NOOP("Catalogue", "lever pointing right"),
        QT_TRANSLATE_NOOP("Catalogue", "lever pointing left"),
        QT_TRANSLATE_NOOP("Catalogue", "red question mark"),
    };
    // Checked before the subtraction below: 0 would otherwise wrap round to a huge index, and 241
    // would read one past the last entry.
    if (n < 1 || n > PartCount) return {};
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools and leaves the source text
    // in the table; the lookup happens here, at each call, so the words follow the translators
    // installed at that moment. The context has to be the same "Catalogue" as in the marks, or no
    // translation would be found. Part 41 reads entry 40, "grey slab, left part".
    return QCoreApplication::translate("Catalogue", descriptions[static_cast<std::size_t>(n - 1)]);
}

// Part 26 gives "Part 26: disc". The sentence and the description are translated separately, and
// the numbered places let a translation put them in another order. The number is filled in first
// and the description last, so nothing within the description is ever searched for a place to
// fill.
QString Catalogue::partName(int n) {
    // Without this, a number that names no part would be spoken as "Part 0: " with nothing after
    // it, since description() returns an empty text for it.
    if (n < 1 || n > PartCount) return {};
    //: A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.
    return QCoreApplication::translate("Catalogue", "Part %1: %2").arg(n).arg(description(n));
}

// Returns a reference into pictures_, so it is good only as long as the catalogue lives, and no
// image is copied for the caller. Although const, it writes to the mutable caches here and in
// parts_ without a lock, so calls from several threads at once would have to be kept apart by the
// callers.
const QImage& Catalogue::picture(int n) const {
    // Takes in 0, negative numbers and those past 240, such as the erase marker 1000, before any
    // of them can be used as an index.
    if (n < 1 || n > PartCount) return pictures_[0];
    QImage& picture = pictures_[static_cast<std::size_t>(n)];
    if (picture.isNull()) {
        const IconImage* icon = parts_.icon(n);
        // A part without a sound icon gets the empty picture, which is not null, so this branch is
        // not entered for it again; the fault itself stays on record in parts_. QImage shares its
        // data between copies, so even many faulty parts add no pixels of their own.
        picture = icon ? toImage(*icon) : pictures_[0];
    }
    return picture;
}

}  // namespace gridcraft
