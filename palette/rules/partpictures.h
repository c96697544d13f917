#pragma once

#include "palette/rules/iconimage.h"

#include <QString>

#include <array>
#include <bitset>
#include <memory>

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
    // Each picture on the heap once decoded: a kilobyte each, the table of all of them would
    // take a quarter of a megabyte wherever the program object lies, most of it never used.
    mutable std::array<std::unique_ptr<const IconImage>, PartCount + 1> icons_;
    mutable std::bitset<PartCount + 1> tried_;
    mutable QString error_;
};
// The program object holds one, and lies on the stack of main(): every byte of it is memory the
// program takes at once.
static_assert(sizeof(PartPictures) < 4096, "the part pictures are kept on the heap, as they are decoded");

}  // namespace gridcraft
