#pragma once

#include "core/result.h"
#include "palette/rules/partpictures.h"

#include <QImage>
#include <QString>

#include <array>
#include <optional>

namespace gridcraft {

// The 240 part pictures and their numbering. Part 0 is the empty picture; so is any number that
// names no part (the erase marker 1000 in a model, for one), so a layer holding it shows nothing.
class Catalogue {
public:
    static constexpr int PartCount = PartPictures::PartCount;
    static constexpr int PageCount = 6;
    static constexpr int Columns = 4;
    static constexpr int Rows = 10;
    static constexpr int PartsPerPage = Columns * Rows;
    static_assert(PartCount == PageCount * PartsPerPage,
                  "every part has its cell on a page, and every cell its part");

    // The pictures come from the program's resources, each made the first time it is asked
    // for. A picture that is missing or unreadable is a fault of the build, shown as empty.
    Catalogue();

    // The picture of part n as a 32 x 32 image with an alpha channel, premultiplied (fully
    // transparent for part 0 and for numbers that name no part).
    const QImage& picture(int n) const;
    // Reads every picture, and says what is wrong with the first one that is unsound; empty
    // when all are sound.
    QString error() const;
    // The pictures as the icon codec gives them.
    const PartPictures& parts() const { return parts_; }

    // What the picture of part n (1..240) shows, e.g. "dome, left piece"; and its name for a
    // screen reader, e.g. "Part 1: dome, left piece". Empty for other numbers.
    static QString description(int n);
    static QString partName(int n);

    // page 1..6, column 0..3, row 0..9 of part n (1..240); and back.
    static int pageOf(int n) { return (n - 1) / PartsPerPage + 1; }
    static int columnOf(int n) { return ((n - 1) % PartsPerPage) / Rows; }
    static int rowOf(int n) { return (n - 1) % Rows; }
    static int partAt(int page, int column, int row) {
        return PartsPerPage * (page - 1) + Rows * column + row + 1;
    }

    // Reads one icon file through the program's codec; the reason names the file and what is
    // wrong with it when it is not one.
    static Result<QImage> readIcon(const QString& path);

private:
    PartPictures parts_;
    mutable std::array<QImage, PartCount + 1> pictures_;
};

}  // namespace gridcraft
