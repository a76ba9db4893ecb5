/*
 * Reads the nine settings from text lines, renders them back in the same order, and saves them
 * under a lock with a check for a change made meanwhile. Reading and writing share one table of
 * member pointers, so both agree on which line holds which number. Each number passes through the
 * same 16-bit conversion, and the last is also held to 0 or 1.
 */
#include "programs/ledger_common/impostazioni.h"

#include "framework/loaded_record.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/text/vb.h"

#include <cmath>
#include <limits>

namespace ledger {

namespace {

// The eight numbers in the order of their lines, 2 to 9.
std::vector<int16_t Impostazioni::*> numeri() {
    // This order is the file format: moving an entry would make existing files load their numbers
    // into the wrong settings.
    return {&Impostazioni::NumeroGiornale,        &Impostazioni::RegistroVendite,
            &Impostazioni::ClientiCorrispettivi,  &Impostazioni::ContoIva,
            &Impostazioni::CausaleIncassoVendite, &Impostazioni::CausaleIncassoCorrispettivi,
            &Impostazioni::RegistroCorrispettivi, &Impostazioni::Riepilogato};
}

} // namespace

std::optional<int16_t> numero16(std::string_view testo) {
    double v = 0;
    try {
        v = text::Val(testo);
    } catch (const std::exception&) {
        return std::nullopt;  // beyond a Double
    }
    if (!std::isfinite(v)) return std::nullopt;
    // Rounding comes before the range test, so 32767.4 is kept as 32767 while 32767.5 becomes
    // 32768 and is refused.
    const double r = std::nearbyint(v);  // half to even in the default rounding mode
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max()) return std::nullopt;
    return static_cast<int16_t>(r);
}

int16_t valore16(std::string_view testo, int16_t fuoriLimite) { return numero16(testo).value_or(fuoriLimite); }

int16_t riepilogato(int16_t valore) { return valore > 1 ? 1 : valore < 0 ? 0 : valore; }

Impostazioni leggiImpostazioni(const std::vector<std::string>& righe) {
    Impostazioni s;
    if (!righe.empty()) s.CartellaDestinazione = righe[0];
    const auto campi = numeri();
    // Number i stands on line i + 1, after the folder. With four lines only the first three
    // numbers are read.
    for (size_t i = 0; i < campi.size() && i + 1 < righe.size(); ++i) s.*campi[i] = valore16(righe[i + 1], s.*campi[i]);
    s.Riepilogato = riepilogato(s.Riepilogato);
    return s;
}

Impostazioni leggiImpostazioni(const std::filesystem::path& folder) {
    const std::filesystem::path p = files::resolve(folder, kFileImpostazioni);
    if (!files::exists(p)) return {};
    return leggiImpostazioni(files::readLines(p));
}

std::vector<std::string> righeImpostazioni(const Impostazioni& s) {
    std::vector<std::string> r{s.CartellaDestinazione};
    for (auto c : numeri()) r.push_back(std::to_string(s.*c));
    return r;
}

void scriviImpostazioni(const std::filesystem::path& folder, const Impostazioni& s) {
    files::writeLines(files::resolve(folder, kFileImpostazioni), righeImpostazioni(s));
}

void registraImpostazioni(const std::filesystem::path& folder, const Impostazioni& lette, const Impostazioni& s) {
    // Both sides are compared as the nine texts that would be written, so a file holding 5 for
    // Riepilogato counts as equal to the 1 read from it.
    auto valori = [](const Impostazioni& i) {
        framework::Rows r(1);
        for (const std::string& riga : righeImpostazioni(i)) r[0].push_back(db::Value(riga));
        return r;
    };
    files::NamedLock lock(folder, kFileImpostazioni);
    framework::writeIfUnchanged(
        lock, framework::LoadedRecord(valori(lette)), [&] { return valori(leggiImpostazioni(folder)); },
        std::string("le impostazioni di ") + kFileImpostazioni, [&] { scriviImpostazioni(folder, s); });
}

} // namespace ledger
