// The icon decoder, fed any bytes: it never crashes, refuses with a reason, and what it decodes
// encodes to a file that decodes to the same picture (and encodes the same way again).
#include "palette/rules/iconcodec.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace gridcraft;

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz_iconcodec: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const IconResult image = decodeIcon(std::span(data, size));
    if (!image) {
        if (image.reason().empty()) broken("a refused icon gave no reason");
        return 0;
    }
    if (size != IconFileSize) broken("an icon of the wrong size was read");
    for (Colour c : image->pixels)
        if (static_cast<int>(c) < static_cast<int>(Colour::Clear) ||
            static_cast<int>(c) > static_cast<int>(Colour::White))
            broken("a pixel holds no colour of the sixteen");

    const std::vector<std::uint8_t> encoded = encodeIcon(*image);
    if (encoded.size() != IconFileSize) broken("the encoded icon has the wrong size");
    const IconResult decoded = decodeIcon(encoded);
    if (!decoded) {
        std::fprintf(stderr, "%s\n", decoded.reason().c_str());
        broken("the encoded icon is refused");
    }
    if (*decoded != *image) broken("encoded and decoded again, the picture changed");
    if (encodeIcon(*decoded) != encoded) broken("the picture is not encoded the same way twice");
    return 0;
}
