/*
 * Stores the discount window as lines of text and works out which percent applies at a given
 * moment. Reading for the form is lenient and hands over whatever the lines hold, while
 * ControllaScontoOrario checks each part and answers 0 as soon as one does not fit. Times are
 * compared as four-digit strings, so both sides must be padded with zeros.
 */
#include "programs/BarCharges/sconto_orario.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/vb.h"

#include <cstdio>
#include <vector>

namespace barcharges {

namespace {

bool cifre(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// The zero matters to the string comparison: 9:05 must give "0905", as "95" would sort after
// "1000".
std::string dueCifre(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

} // namespace

FasciaOraria leggiFascia(const std::filesystem::path& file) {
    FasciaOraria f;
    if (!files::exists(file)) return f;
    std::vector<std::string> righe = files::readLines(file);
    // A short file gets empty texts for its missing lines, not the defaults, and the indexes below
    // stay in range.
    righe.resize(4);
    f.dalle = righe[0];
    f.alle = righe[1];
    f.sconto = righe[2];
    for (size_t i = 0; i < f.giorni.size(); ++i) f.giorni[i] = i < righe[3].size() && righe[3][i] == '1';
    return f;
}

void scriviFascia(const std::filesystem::path& file, const FasciaOraria& fascia) {
    std::string giorni;
    for (bool g : fascia.giorni) giorni += g ? '1' : '0';
    files::writeLines(file, {fascia.dalle, fascia.alle, fascia.sconto, giorni});
}

bool orarioValido(std::string_view t) {
    // The length is tested before any index, and the digits before stoi, which would throw on
    // other text.
    if (t.size() != 5 || t[2] != ':' || !cifre(t.substr(0, 2)) || !cifre(t.substr(3, 2))) return false;
    return std::stoi(std::string(t.substr(0, 2))) <= 23 && std::stoi(std::string(t.substr(3, 2))) <= 59;
}

std::string quattroCifre(std::string_view orario) { return text::Mid(orario, 1, 2) + text::Mid(orario, 4, 2); }

text::Currency ControllaScontoOrario(const std::filesystem::path& file, text::Date adesso) {
    if (!files::exists(file)) return {};
    const std::vector<std::string> righe = files::readLines(file);
    if (righe.size() < 4) return {};
    const std::string dalle = text::Trim(righe[0]), alle = text::Trim(righe[1]);
    if (!orarioValido(dalle) || !orarioValido(alle)) return {};
    const std::string ora = dueCifre(adesso.hour()) + dueCifre(adesso.minute());
    // With a window of 09:00 to 10:00, "1000" still counts through its last second and "1001" does
    // not.
    if (ora < quattroCifre(dalle) || ora > quattroCifre(alle)) return {};
    const std::string& giorni = righe[3];
    if (giorni.size() < 7 || giorni[static_cast<size_t>(adesso.weekday() - 1)] == '0') return {};
    const auto percento = text::Currency::parse(text::Trim(righe[2]));
    if (!percento || *percento < text::Currency() || *percento > text::Currency::fromUnits(100)) return {};
    return *percento;
}

// The percent from ControllaScontoOrario lies within 0-100, so the cast loses nothing.
std::int16_t percentoSconto(text::Currency percento) { return static_cast<std::int16_t>(percento.roundToUnits()); }

} // namespace barcharges
