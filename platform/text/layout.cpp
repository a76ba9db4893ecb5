/*
 * Pads and cuts text to byte widths for the report lines; the two fit functions cut to the first
 * `width` bytes before padding, so the result has exactly that width.
 */
#include "platform/text/layout.h"

namespace text {

std::string padLeft(std::string_view s, size_t width) {
    return s.size() >= width ? std::string(s) : std::string(width - s.size(), ' ').append(s);
}

std::string padRight(std::string_view s, size_t width) {
    std::string out(s);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

std::string fitLeft(std::string_view s, size_t width) { return padRight(s.substr(0, width), width); }
std::string fitRight(std::string_view s, size_t width) { return padLeft(s.substr(0, width), width); }

} // namespace text
