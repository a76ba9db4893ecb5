/*
 * Brings the typed month to mm/yyyy, checks it and turns it into the store key. SistemaMese only
 * rearranges characters, so ControllaMese must accept its result before annoMese is used.
 */
#include "programs/StatMonthly/mese.h"

#include "framework/date_helpers.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <cstdio>

namespace statmonthly {

namespace {

// Signs, blanks and empty text fail, so std::stoi gets digits only.
bool cifre(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string SistemaMese(std::string_view Mese, text::Date oggi) {
    const std::string m(Mese);
    if (m.size() == 4 && cifre(m.substr(2))) {
        const int anno = framework::expandTwoDigitYear(std::stoi(m.substr(2)), oggi);
        return m.substr(0, 2) + "/" + std::to_string(anno);
    }
    // mmyyyy would pass the check by its last four characters and count nothing.
    if ((m.size() == 6 && cifre(m)) || m.size() == 7) return m.substr(0, 2) + "/" + m.substr(m.size() - 4);
    return m;
}

bool ControllaMese(std::string_view Mese) {
    // Characters past the seventh are ignored and the third is not checked: 03-2024 passes as well
    // as 03/2024.
    const std::string_view m = Mese.substr(0, std::min<size_t>(Mese.size(), 7));
    if (m.size() != 7 || !cifre(m.substr(0, 2)) || !cifre(m.substr(3, 4))) return false;
    const int mese = std::stoi(std::string(m.substr(0, 2)));
    const int anno = std::stoi(std::string(m.substr(3, 4)));
    return mese >= 1 && mese <= 12 && anno >= 1900;
}

std::string meseCorrente(text::Date oggi) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%04d", oggi.month(), oggi.year());
    return b;
}

// 03/2024 becomes 202403.
std::string annoMese(std::string_view Mese) { return text::Mid(Mese, 4, 4) + text::Left(Mese, 2); }

} // namespace statmonthly
