// Draws the desktop's icons from the program icon: PNG files at the sizes of the hicolor theme
// by whole-number pixel scaling, and a scalable SVG of the same pixels as squares; the same
// again for model files, a page holding the program icon.
//
//   icons PROGRAMICON.ico OUTDIR APPID MIMEICON
#include "palette/rules/iconcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace gridcraft;

namespace {

constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

std::uint32_t argb(Colour c) {
    return c == Colour::Clear ? 0u : 0xFF000000u | StandardRgb[static_cast<std::size_t>(c)];
}

// Half size for the small icons: each 2 x 2 block becomes the colour most of it has, opaque
// colours winning a tie, so thin outlines survive.
IconImage halved(const IconImage& icon, int* side) {
    IconImage out;
    const int half = IconSide / 2;
    for (int y = 0; y < half; ++y)
        for (int x = 0; x < half; ++x) {
            const Colour block[4] = {icon.at(2 * x, 2 * y), icon.at(2 * x + 1, 2 * y),
                                     icon.at(2 * x, 2 * y + 1), icon.at(2 * x + 1, 2 * y + 1)};
            Colour best = block[0];
            int bestCount = 0;
            for (const Colour c : block) {
                int count = 0;
                for (const Colour d : block) count += c == d;
                if (count > bestCount || (count == bestCount && best == Colour::Clear)) {
                    best = c;
                    bestCount = count;
                }
            }
            out.set(x, y, best);
        }
    *side = half;
    return out;
}

// The icon in a square of `size` pixels: scaled by the largest whole factor that fits (half
// size below 32), centred, transparent around.
QImage iconAt(const IconImage& icon, int size) {
    int side = IconSide;
    const IconImage source = size < IconSide ? halved(icon, &side) : icon;
    const int factor = size < IconSide ? 1 : size / IconSide;
    const int margin = (size - side * factor) / 2;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < side * factor; ++y)
        for (int x = 0; x < side * factor; ++x)
            image.setPixel(margin + x, margin + y, argb(source.at(x / factor, y / factor)));
    return image;
}

// Each row's runs of one colour as rectangles of unit squares.
QByteArray svgOf(const IconImage& icon) {
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 32 32\" "
        "shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < IconSide; ++y)
        for (int x = 0; x < IconSide;) {
            const Colour c = icon.at(x, y);
            int end = x + 1;
            while (end < IconSide && icon.at(end, y) == c) ++end;
            if (c != Colour::Clear)
                svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"#%4\"/>\n")
                           .arg(x)
                           .arg(y)
                           .arg(end - x)
                           .arg(StandardRgb[static_cast<std::size_t>(c)], 6, 16, QLatin1Char('0'))
                           .toLatin1();
            x = end;
        }
    svg += "</svg>\n";
    return svg;
}

// The icon of a model file: a white page with a folded corner and the program icon on it.
IconImage modelFileIcon(const IconImage& program) {
    IconImage page;
    constexpr int Left = 3, Right = 28, Top = 1, Bottom = 30, Fold = 7;
    for (int y = Top; y <= Bottom; ++y)
        for (int x = Left; x <= Right; ++x) {
            // Within the corner square: cut away above the diagonal, the fold below it.
            const int dx = x - (Right - Fold), dy = y - Top;
            Colour c = Colour::White;
            if (dx > 0 && dy < Fold)
                c = dx > dy ? Colour::Clear : dx == dy ? Colour::Black : Colour::LightGrey;
            else if ((dx == 0 && dy <= Fold) || (dy == Fold && dx >= 0))
                c = Colour::Black;  // the fold's edges
            else if (x == Left || x == Right || y == Top || y == Bottom)
                c = Colour::Black;
            page.set(x, y, c);
        }
    int side = 0;
    const IconImage small = halved(program, &side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (small.at(x, y) != Colour::Clear) page.set(8 + x, 12 + y, small.at(x, y));
    return page;
}

bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeSet(const IconImage& icon, const QString& out, const QString& context, const QString& name) {
    for (const int size : Sizes) {
        const QString path =
            QStringLiteral("%1/hicolor/%2x%2/%3/%4.png").arg(out).arg(size).arg(context, name);
        QDir().mkpath(QFileInfo(path).path());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !iconAt(icon, size).save(&file, "PNG") || !file.commit()) {
            std::fprintf(stderr, "icons: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return write(QStringLiteral("%1/hicolor/scalable/%2/%3.svg").arg(out, context, name), svgOf(icon));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "Usage: icons PROGRAMICON.ico OUTDIR APPID MIMEICON\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const auto icon = decodeIcon(bytes);
    if (!icon) {
        std::fprintf(stderr, "icons: %s: %s\n", argv[1], icon.reason().c_str());
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool ok =
        writeSet(*icon, out, QStringLiteral("apps"), QString::fromLocal8Bit(argv[3])) &&
        writeSet(modelFileIcon(*icon), out, QStringLiteral("mimetypes"), QString::fromLocal8Bit(argv[4]));
    return ok ? 0 : 1;
}
