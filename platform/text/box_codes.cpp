#include "platform/text/box_codes.h"

#include <array>

namespace text {

namespace {

constexpr unsigned char kLeft = 1, kRight = 2;

// The horizontal arms of 179-218 in code page 437, single or double alike.
constexpr std::array<unsigned char, 40> kArms = {
    0,               kLeft,           kLeft,           kLeft,           kLeft,           // 179 │ ┤ ╡ ╢ ╖
    kLeft,           kLeft,           0,               kLeft,           kLeft,           // 184 ╕ ╣ ║ ╗ ╝
    kLeft,           kLeft,           kLeft,           kRight,          kLeft | kRight,  // 189 ╜ ╛ ┐ └ ┴
    kLeft | kRight,  kRight,          kLeft | kRight,  kLeft | kRight,  kRight,          // 194 ┬ ├ ─ ┼ ╞
    kRight,          kRight,          kRight,          kLeft | kRight,  kLeft | kRight,  // 199 ╟ ╚ ╔ ╩ ╦
    kRight,          kLeft | kRight,  kLeft | kRight,  kLeft | kRight,  kLeft | kRight,  // 204 ╠ ═ ╬ ╧ ╨
    kLeft | kRight,  kLeft | kRight,  kRight,          kRight,          kRight,          // 209 ╤ ╥ ╙ ╘ ╒
    kRight,          kLeft | kRight,  kLeft | kRight,  kLeft,           kRight,          // 214 ╓ ╫ ╪ ┘ ┌
};

unsigned char arms(unsigned char c) { return isBoxCode(c) ? kArms[c - 179] : 0; }

// A letter or digit of Windows-1252 that no frame uses.
bool isLetter(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    switch (c) {
    case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F: case 0xAA:
        return true;
    default:
        return c >= 219 && c != 247;
    }
}

} // namespace

BoxRole boxRole(int left, unsigned char c, int right) {
    if (!isBoxCode(c)) return BoxRole::NotBox;
    const unsigned char a = arms(c);
    if (a == 0) return BoxRole::Unknown;
    const auto armsOf = [](int b) { return b < 0 ? 0 : arms(static_cast<unsigned char>(b)); };
    if (((a & kLeft) && (armsOf(left) & kRight)) || ((a & kRight) && (armsOf(right) & kLeft))) return BoxRole::Frame;
    const auto letter = [](int b) { return b >= 0 && isLetter(static_cast<unsigned char>(b)); };
    if (letter(left) || letter(right)) return BoxRole::Text;
    return BoxRole::Unknown;
}

} // namespace text
