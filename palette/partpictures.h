#pragma once

#include "palette/iconimage.h"

#include <QString>

#include <array>
#include <bitset>
#include <optional>

namespace gridcraft {

// The 240 part pictures as the program carries them in its resources, each decoded the first
// time it is asked for and then kept: a preview of a model decodes only the parts it uses, and
// the palette only the pages it shows. Needs Qt Core alone.
class PartPictures {
public:
    static constexpr int PartCount = 240;

    // The picture of part n (1..240); nothing for a number that names no part (0, the erase
    // marker), or when the picture is missing or damaged, which error() then says.
    const IconImage* icon(int n) const;
    // The first fault found so far, naming the resource and what is wrong with it; empty when
    // every picture asked for was sound.
    QString error() const { return error_; }

    // The resource that holds part n's picture.
    static QString resourcePath(int n);

private:
    mutable std::array<std::optional<IconImage>, PartCount + 1> icons_;
    mutable std::bitset<PartCount + 1> tried_;
    mutable QString error_;
};

}  // namespace gridcraft
