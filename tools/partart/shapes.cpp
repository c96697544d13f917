/*
 * Parses the text of a shape table into shapes and stops at the first line it cannot accept.
 * readShapes cuts the text into lines and gives each one that is neither blank nor a comment to
 * shapeOf, which splits off kind and name and has partsOf turn each row into numbers. The helpers
 * report failure through the shared error string, so a returned Shape may be half filled and
 * counts only while that string is empty.
 */
#include "tools/partart/shapes.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace gridcraft::art {

namespace {

constexpr int LastPart = 240;

std::string_view trimmed(std::string_view s) {
    // The cast matters: std::isspace is undefined for a negative char, which a non-ASCII byte can
    // be.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// One row of part numbers separated by blanks; empty on a word that is not a part number.
std::vector<int> partsOf(std::string_view row, std::string* error) {
    std::vector<int> parts;
    row = trimmed(row);
    while (!row.empty()) {
        // The last word has no blank after it; the min turns npos into the row's length.
        const std::size_t end = std::min(row.find_first_of(" \t"), row.size());
        const std::string_view word = row.substr(0, end);
        int n = -1;
        const auto [last, failed] = std::from_chars(word.data(), word.data() + word.size(), n);
        // The whole word must be used up: "12a" parses as 12 but stops at the "a" and is refused.
        // Zero passes, as it marks an empty box.
        if (failed != std::errc() || last != word.data() + word.size() || n < 0 || n > LastPart) {
            *error = "\"" + std::string(word) + "\" is not a part number (0 to 240)";
            return {};
        }
        parts.push_back(n);
        row = trimmed(row.substr(end));
    }
    if (parts.empty()) *error = "a row has no parts";
    return parts;
}

// One line "kind name: row / row ..."; the error is set when the line is not one.
Shape shapeOf(std::string_view line, std::string* error) {
    Shape shape;
    const std::size_t blank = line.find_first_of(" \t");
    const std::string_view kind = line.substr(0, blank);
    if (kind == "shape") {
        shape.meets = true;
    } else if (kind == "assembly") {
        shape.meets = false;
    } else {
        *error = "the line starts with \"" + std::string(kind) + "\", not \"shape\" or \"assembly\"";
        return shape;
    }
    const std::size_t colon = line.find(':');
    // A line of just "shape" gets this far, because substr with npos took all of it as the kind.
    if (blank == std::string_view::npos || colon == std::string_view::npos || colon < blank) {
        *error = "the line has no name ended by \":\"";
        return shape;
    }
    shape.name = std::string(trimmed(line.substr(blank, colon - blank)));
    if (shape.name.empty()) {
        *error = "the shape has no name";
        return shape;
    }
    std::string_view rest = line.substr(colon + 1);
    for (;;) {
        const std::size_t slash = rest.find('/');
        std::vector<int> row = partsOf(rest.substr(0, slash), error);
        // An empty row means partsOf has set the error, also for "1 2 /", where nothing follows
        // the slash.
        if (row.empty()) return shape;
        if (!shape.rows.empty() && row.size() != shape.rows.front().size()) {
            *error = "the rows of \"" + shape.name + "\" differ in length";
            return shape;
        }
        shape.rows.push_back(std::move(row));
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    // Empty boxes do not count: "0 5 / 0 0" has four boxes but one part, and is refused.
    int parts = 0;
    for (const auto& row : shape.rows)
        parts += static_cast<int>(std::count_if(row.begin(), row.end(), [](int n) { return n != 0; }));
    if (parts < 2) *error = "\"" + shape.name + "\" has fewer than two parts";
    return shape;
}

}  // namespace

ShapesRead readShapes(std::string_view text) {
    ShapesRead read;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        // Without the min, a last line with no line feed would start substr past the end, which
        // throws.
        text = text.substr(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#') continue;
        std::string error;
        Shape shape = shapeOf(line, &error);
        if (error.empty() && std::any_of(read.shapes.begin(), read.shapes.end(),
                                         [&](const Shape& s) { return s.name == shape.name; }))
            error = "\"" + shape.name + "\" is named twice";
        // Shapes already read are dropped too. The number counts blank and comment lines, so it
        // matches the file.
        if (!error.empty()) return {{}, "line " + std::to_string(number) + ": " + error};
        read.shapes.push_back(std::move(shape));
    }
    if (read.shapes.empty()) read.error = "no shapes";
    return read;
}

}  // namespace gridcraft::art
