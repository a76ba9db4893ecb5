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

void appendFigure(std::string& out, std::string_view t, size_t width) {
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
