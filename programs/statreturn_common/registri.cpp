/*
 * Keeps the small records around a statistics print: the hotel number and room settings in text
 * files, the page counter in a database row, and the log of definitive prints. Each function opens
 * what it needs and holds nothing in memory between calls, so whatever one run leaves for the next
 * lies on disk. A page number is read before a print and written back after it. Another
 * workstation may have printed in between, so both writers compare again under a lock and keep the
 * higher page.
 */
#include "programs/statreturn_common/registri.h"

#include "archives/definitions.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <cstdio>
#include <optional>

namespace stats {

namespace {

namespace CT = archives::Contatori;
namespace LOG = archives::Storico;

std::string criterioHotel(int16_t hotel) { return std::string(CT::NumeroHotel) + " = " + std::to_string(hotel); }

// Pads to two digits so that hour and minute can be joined without a separator: 9 and 5 give
// "0905", not "95".
std::string dueCifre(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// StatFormC of the hotel's row; none without a row.
std::optional<long> paginaSalvata(db::Database& d, int16_t hotel) {
    // A row with a null counter gives 0, while a missing row gives no value. The callers here turn
    // both into 0.
    db::Recordset rs = d.openRecordset(CT::kTable);
    rs.findFirst(criterioHotel(hotel));
    if (rs.noMatch()) return std::nullopt;
    const db::Value v = rs.value(CT::StatFormC);
    return v.isNull() ? 0L : static_cast<long>(v.toLong());
}

} // namespace

HotelRaver leggiRaverPss(const fs::path& cartella) {
    HotelRaver h;
    const fs::path file = files::resolve(cartella.empty() ? files::archivesFolder() : cartella, kRaverPss);
    if (!files::exists(file)) return h;
    const std::vector<std::string> righe = files::readLines(file);
    // An empty file gives 0, which fails the range test and ends in the same message as a bad
    // first line.
    const double n = righe.empty() ? 0 : std::nearbyint(text::Val(righe[0]));
    // Tested as a double before the cast: 32767 is the largest int16_t, so 40000 is refused
    // instead of being narrowed into some other number.
    if (n >= 1 && n <= 32767) {
        h.numero = static_cast<int16_t>(n);
        return h;
    }
    // Replaces the default of 1, so a caller that skips valido() does not work on hotel 1.
    h.numero = 0;
    h.errore = "Il file " + std::string(kRaverPss) + " non indica un numero di hotel valido nella prima riga" +
               (righe.empty() ? std::string() : " (\"" + righe[0] + "\")") +
               ": nessun conteggio eseguito. Far riscrivere il file dal programma di ricevimento.";
    return h;
}

std::pair<std::string, std::string> intervalloCamere(const fs::path& cartella, int16_t hotel) {
    db::Database camere = db::Database::open(archives::file::NumeriCamere, cartella, true);
    // The room types are in a database of their own, hence the IN clause of the subquery. The two
    // values are bound in the order of the question marks.
    db::Recordset rs = camere.openRecordset(
        "SELECT NumeroCamera FROM NumeriCamere WHERE NumeroHotel = ? AND TipoCamera IN "
        "(SELECT Sigla FROM TipiCamere IN 'TipiCamere.mdb' WHERE Tipologia = ?) ORDER BY NumeroCamera",
        db::RecordsetType::Snapshot, {db::Value::integer(hotel), db::Value(archives::TipiCamere::kCamera)});
    if (rs.eof()) return {kPrimaCamera, kUltimaCamera};
    std::pair<std::string, std::string> r;
    // Read before moveLast leaves the first row. With a single room both ends of the range are the
    // same.
    r.first = rs.value(archives::NumeriCamere::NumeroCamera).toText();
    rs.moveLast();
    r.second = rs.value(archives::NumeriCamere::NumeroCamera).toText();
    return r;
}

long primaPagina(const fs::path& cartella, int16_t hotel) {
    db::Database d = db::Database::open(archives::file::Contatori, cartella, true);
    // Opened read-only, so a missing row is not added: it gives page 1, and a stored 59 gives 60.
    return paginaSalvata(d, hotel).value_or(0) + 1;
}

long contatorePagine(const fs::path& cartella, int16_t hotel) {
    db::Database d = db::Database::open(archives::file::Contatori, cartella, false);
    // Held for writing while the row is looked for and added: two workstations never both add one.
    d.beginTrans();
    try {
        framework::ensureCountersRow(d, hotel);
        d.commitTrans();
    } catch (...) {
        // Undoes a partly made change before the same exception goes on to the caller.
        d.rollback();
        throw;
    }
    return paginaSalvata(d, hotel).value_or(0);
}

bool salvaUltimaPagina(const fs::path& cartella, int16_t hotel, long ultimaPagina) {
    db::Database d = db::Database::open(archives::file::Contatori, cartella, false);
    db::Recordset rs = d.openRecordset(CT::kTable);
    rs.findFirst(criterioHotel(hotel));
    if (rs.noMatch()) return false;
    // The row is held from the reading to the writing: the higher page stays.
    rs.edit();
    const db::Value v = rs.value(CT::StatFormC);
    const long salvata = v.isNull() ? 0 : v.toLong();
    // With 57 stored, a print ending at page 60 stores 60. With 60 or 62 stored, the row is left
    // as it is.
    if (ultimaPagina > salvata) {
        rs[CT::StatFormC] = db::Value::longValue(static_cast<int32_t>(ultimaPagina));
        rs.update();
    } else {
        rs.cancelUpdate();
    }
    return true;
}

std::optional<ImpostazioniCamere> leggiImpostazioni(const fs::path& cartella, const std::string& nome) {
    const fs::path file = files::resolve(cartella.empty() ? files::archivesFolder() : cartella, nome);
    if (!files::exists(file)) return std::nullopt;
    const std::vector<std::string> righe = files::readLines(file);
    const auto rifiuto = [&](const std::string& perche) {
        return std::runtime_error("Il file " + nome + " " + perche +
                                  ": nessun conteggio eseguito. Correggere il file (prima camera, ultima camera, "
                                  "ultima pagina stampata, una per riga).");
    };
    // This test comes first because the third line is read by index below. Lines after the third
    // are ignored.
    if (righe.size() < 3) throw rifiuto("non contiene le tre righe attese");
    const std::string pagina = text::Trim(righe[2]);
    // Digits alone are accepted, so a sign or a decimal point is refused. Nine digits at most keep
    // the value within a 32-bit long, and std::stol below cannot overflow.
    const bool cifre = !pagina.empty() && pagina.size() <= 9 &&
                       pagina.find_first_not_of("0123456789") == std::string::npos;
    if (!cifre) throw rifiuto("non indica un numero di pagina nella terza riga (\"" + righe[2] + "\")");
    return ImpostazioniCamere{text::Trim(righe[0]), text::Trim(righe[1]), std::stol(pagina)};
}

void salvaImpostazioni(const fs::path& cartella, const std::string& nome, const ImpostazioniCamere& usate,
                       long ultimaPagina) {
    const fs::path dove = cartella.empty() ? files::archivesFolder() : cartella;
    // The lock spans both the reading and the rewriting. Without it two workstations could read
    // the same page, and the later writer could put a lower one back.
    files::NamedLock blocco(dove, nome);
    blocco.lock();
    ImpostazioniCamere i = usate;
    // What another workstation stored meanwhile counts: the higher page stays.
    try {
        // Rooms found in the file replace those of the run, so a range edited during the print is
        // kept. If the file is missing or malformed, it is written anew from `usate`.
        if (const auto ora = leggiImpostazioni(dove, nome)) i = *ora;
    } catch (const std::runtime_error&) {
    }
    i.ultimaPagina = std::max(i.ultimaPagina, ultimaPagina);
    files::writeLines(files::resolve(dove, nome),
                     {i.primaCamera, i.ultimaCamera, text::PrintText(static_cast<double>(i.ultimaPagina))});
}

void registraStampaDefinitiva(const fs::path& cartella, int16_t hotel, std::string_view data, text::Date adesso) {
    db::Database d = db::Database::open(archives::file::Storico, cartella, false);
    db::Recordset rs = d.openRecordset(LOG::kTable);
    rs.addNew();
    rs[LOG::NumeroHotel] = db::Value::integer(hotel);
    // Date and time both come from the one `adesso` value, so the row cannot mix two days around
    // midnight.
    rs[LOG::DataOp] = db::Value(text::toYyyymmdd(adesso));
    rs[LOG::OraOp] = db::Value(dueCifre(adesso.hour()) + dueCifre(adesso.minute()));
    rs[LOG::TipoOp] = db::Value(LOG::kStampaDefinitiva);
    rs[LOG::Operatore] = db::Value(kOperatoreStampa);
    rs[LOG::Operazione] = db::Value(std::string(kOperazioneStampa) + std::string(data));
    rs.update();
}

} // namespace stats
