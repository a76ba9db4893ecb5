#include "framework/print/report_cells.h"

#include "platform/text/vb.h"

namespace framework::print {

std::string rule(char left, const std::vector<int>& widths, std::string_view joins, char right) {
    std::string s(1, left);
    for (size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) s += i - 1 < joins.size() ? joins[i - 1] : box::Cross;
        s.append(static_cast<size_t>(widths[i]), box::H);
    }
    s += right;
    return s;
}

std::string rule(char left, const std::vector<int>& widths, char join, char right) {
    return rule(left, widths, std::string(widths.empty() ? 0 : widths.size() - 1, join), right);
}

std::string row(const std::vector<std::string>& cells) {
    std::string s(1, box::V);
    for (const auto& c : cells) {
        s += c;
        s += box::V;
    }
    return s;
}

namespace {

// Whether `t` is a figure grouped by thousands in the regional form: an optional sign, one
// to three digits, then groups of "." and three digits, then any decimals after a comma
// ("1.234", "-12.345,50"). A "." elsewhere is not a grouping mark ("4013.01").
bool grouped(std::string_view t) {
    size_t i = t.empty() || t[0] != '-' ? 0 : 1;
    const size_t end = t.find(',', i) == std::string_view::npos ? t.size() : t.find(',', i);
    size_t lead = 0;
    while (i < end && t[i] >= '0' && t[i] <= '9') ++i, ++lead;
    if (lead == 0 || lead > 3 || i == end) return false;
    while (i < end) {
        if (t[i] != '.' || i + 4 > end) return false;
        for (size_t k = i + 1; k < i + 4; ++k)
            if (t[k] < '0' || t[k] > '9') return false;
        i += 4;
    }
    for (size_t k = end + 1; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return false;
    return true;
}

} // namespace

void appendFigure(std::string& out, std::string_view t, size_t width) {
    if (t.size() > width && grouped(t)) {
        // The digits alone still say the figure: only a figure they cannot hold is starred.
        std::string digits;
        for (char c : t)
            if (c != '.') digits += c;
        if (digits.size() <= width) {
            out.append(width - digits.size(), ' ').append(digits);
            return;
        }
    }
    if (t.size() > width) out.append(width, '*');
    else out.append(width - t.size(), ' ').append(t);
}

std::string figure(std::string_view t, size_t width) {
    std::string out;
    out.reserve(width);
    appendFigure(out, t, width);
    return out;
}

std::string figure(long n, size_t width) { return figure(std::to_string(n), width); }

std::string amountText(text::Currency c) { return text::CStr(c); }

} // namespace framework::print
