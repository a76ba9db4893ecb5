/*
 * Gathers the charge lines of guests and outside customers into a new work database and hands it
 * to the template program. The selection's texts first become typed bounds; then, under the
 * folder's lock, each pair of archives is read into memory and written out, guests before outside
 * customers. Cards decide which rows appear and in what order, and lines are attached to them by
 * card number. The hand-off comes last, so the template program is started only after the journal
 * has been rebuilt.
 */
#include "programs/ChargeJournal/giornale.h"

#include "archives/definitions.h"
#include "framework/tipora/handoff.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chargejournal {

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

db::TableDef tabella() {
    using T = db::FieldType;
    // scrivi fills these fields by position, 0 to 8, so inserting or moving one here means
    // renumbering the assignments there.
    return {"ChargeJournal",
            {{"NumeroHotel", T::Integer},
             {"NCamera", T::Text, 6},
             {"NomeCliente", T::Text, 40},
             {"NConto", T::Integer},
             {"VoceAddebito", T::Long},
             {"DataAddebito", T::Text, 8},
             {"Descrizione", T::Text, 40},
             {"Importo", T::Currency},
             {"Quantita", T::Long}}};
}

// The journal belongs to the first hotel, whatever the cards hold.
constexpr int16_t kHotel = 1;

// Both ends are included. A first bound above the last, such as 3 to 2, is no error and simply
// matches nothing.
struct Intervallo {
    long dal, al;
};

// A whole number with an optional sign, blanks around it allowed.
std::optional<long> intero(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return std::nullopt;
    s = s.substr(b, s.find_last_not_of(' ') - b + 1);
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    // A lone sign has no digits and is refused. At most ten characters pass, sign included:
    // "-123456789" is accepted, "-1234567890" is not.
    if (i == s.size() || s.size() > 10) return std::nullopt;
    long n = 0;
    // For "-12" the loop starts after the sign, n goes 1 then 12, and the result is -12. Any other
    // character, as in "1A", refuses the whole text instead of keeping the digits before it.
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') return std::nullopt;
        n = n * 10 + (s[k] - '0');
    }
    return s[0] == '-' ? -n : n;
}

bool vuoto(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// An empty bound leaves that end open; any other text must be a whole number.
long limite(const std::string& testo, const char* campo, long aperto) {
    if (vuoto(testo)) return aperto;
    if (auto n = intero(testo)) return *n;
    throw framework::RunError(std::string("Il campo \"") + campo + "\" deve contenere un numero intero (\"" + testo +
                              "\").");
}

Intervallo intervallo(const std::string& dal, const char* campoDal, const std::string& al, const char* campoAl) {
    constexpr long kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    // Braces evaluate from left to right, so when both bounds are bad the message names the first.
    // An account range of "2" and "" becomes 2 to 2147483647.
    return {limite(dal, campoDal, kMin), limite(al, campoAl, kMax)};
}

struct Scheda {
    int32_t NumeroProgressivo;
    db::Value NumeroCamera, NomeCliente;
};

struct Linea {
    db::Value NumeroConto, VoceAddebito, DataAddebito, Descrizione, Importo, Quantita;
};

// The bounds of the selections, in the archives' form.
struct Limiti {
    // Dates are held as yyyymmdd, so comparing them as texts puts them in calendar order:
    // 10/06/2009 becomes 20090610.
    std::string dallaCamera, allaCamera, dallaData, allaData, partenza;
    bool perPartenza;
    Intervallo conti, codici;
};

// One side of the journal: the cards of the room range and their charge lines.
struct Conti {
    std::vector<Scheda> schede;
    std::unordered_map<int32_t, std::vector<Linea>> linee;  // by CodiceCliente, in selection order
};

std::optional<int32_t> numero(const db::Value& v) {
    if (!v.isNumeric()) return std::nullopt;
    return v.toLong();
}

// Reads the cards first, then the lines, each from its own archive. The departure date narrows the
// cards alone; lines of guests left out that way are still read, but scrivi never reaches them
// because it starts from the cards.
Conti leggiConti(const fs::path& folder, const char* schede, const char* conti, const Limiti& l, bool inCasa) {
    Conti out;
    framework::readArchive(folder, schede, [&](db::Database& d) {
        std::string sql =
            "SELECT NumeroProgressivo, NumeroCamera, NomeCliente FROM Scheda_Cliente WHERE NumeroCamera >= ? AND "
            "NumeroCamera <= ?";
        // Values are bound by position, so the departure date must be appended after the two
        // rooms, just as its condition is appended to the text.
        std::vector<db::Value> params{l.dallaCamera, l.allaCamera};
        if (inCasa && l.perPartenza) {
            sql += " AND DataPartenza = ?";
            params.emplace_back(l.partenza);
        }
        sql += " ORDER BY NumeroCamera, NumeroProgressivo";
        for (db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params); !rs.eof(); rs.moveNext()) {
            const auto n = numero(rs[0].value());
            if (!n || *n <= 0) continue;  // a card numbered 0 holds no account
            out.schede.push_back({*n, rs[1].value(), rs[2].value()});
        }
    });
    // With no cards there is nothing to attach lines to, and the archive of the lines is not
    // opened at all.
    if (out.schede.empty()) return out;
    framework::readArchive(folder, conti, [&](db::Database& d) {
        // The inner query looks up the cards in the other archive, named by its In clause. The
        // rooms there are the cards' rooms, while the sort uses the room stored on each line. The
        // eight values below follow the question marks: codes, accounts, dates, rooms.
        const std::string sql =
            "SELECT CodiceCliente, NumeroConto, VoceAddebito, DataAddebito, Descrizione, Importo, Quantità "
            "FROM Conto_Cliente WHERE VoceAddebito >= ? AND VoceAddebito <= ? AND NumeroConto >= ? AND "
            "NumeroConto <= ? AND DataAddebito >= ? AND DataAddebito <= ? AND CodiceCliente In (Select "
            "NumeroProgressivo From Scheda_Cliente In '" +
            std::string(schede) +
            "' Where NumeroCamera >= ? And NumeroCamera <= ?) "
            "ORDER BY NumeroCamera, CodiceCliente, DataAddebito, VoceAddebito";
        const std::vector<db::Value> params{db::Value::longValue(l.codici.dal), db::Value::longValue(l.codici.al),
                                            db::Value::longValue(l.conti.dal),  db::Value::longValue(l.conti.al),
                                            l.dallaData,  l.allaData, l.dallaCamera, l.allaCamera};
        for (db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params); !rs.eof(); rs.moveNext()) {
            const auto codice = numero(rs[0].value());
            if (!codice) continue;
            out.linee[*codice].push_back(
                {rs[1].value(), rs[2].value(), rs[3].value(), rs[4].value(), rs[5].value(), rs[6].value()});
        }
    });
    return out;
}

// Walks the cards in their query order and looks up the lines of each, which keep theirs. A card
// without lines leaves no row in the journal.
void scrivi(db::Database& d, const Conti& c) {
    db::Recordset rs = d.openRecordset("ChargeJournal");
    for (const Scheda& s : c.schede) {
        auto it = c.linee.find(s.NumeroProgressivo);
        if (it == c.linee.end()) continue;
        for (const Linea& l : it->second) {
            rs.addNew();
            rs[0] = db::Value::integer(kHotel);
            // The card's room, whatever room the line was posted from.
            rs[1] = s.NumeroCamera;
            rs[2] = s.NomeCliente;
            rs[3] = l.NumeroConto;
            rs[4] = l.VoceAddebito;
            rs[5] = l.DataAddebito;
            rs[6] = l.Descrizione;
            rs[7] = l.Importo;
            rs[8] = l.Quantita;
            rs.update();
        }
    }
}

} // namespace

const db::TableDef& chargeJournalDef() {
    // Built at the first call and kept until the program ends, so callers may hold its address, as
    // CreaGiornale does.
    static const db::TableDef def = tabella();
    return def;
}

void CreaGiornale(const fs::path& folder, const Selezione& r, std::chrono::milliseconds attesa) {
    // Built before the lock is taken, so a bad bound throws while the old journal and the hand-off
    // file are still untouched.
    const Limiti l{r.DallaCamera,
                   r.AllaCamera,
                   text::ddmmyyyyToYyyymmdd(r.DallaData),
                   text::ddmmyyyyToYyyymmdd(r.AllaData),
                   text::ddmmyyyyToYyyymmdd(r.DataPartenza),
                   r.PerPartenza,
                   intervallo(r.DalConto, "Dal Conto", r.AlConto, "Al Conto"),
                   intervallo(r.DalCodice, "Dal Codice", r.AlCodice, "Al Codice")};
    // Held until this function returns, which keeps the rebuild and the hand-off within one turn.
    const framework::RunLock turno = framework::tipora::takeTurn(folder, attesa);
    framework::rebuildWorkDatabase(turno, kGiornale, {&chargeJournalDef()}, [&](db::Database& d) {
        // The check box restricts the guests in house only.
        scrivi(d, leggiConti(turno.folder(), F::SchedaCliente, F::ContoCliente, l, true));
        scrivi(d, leggiConti(turno.folder(), F::ClientiEsterni, F::ContoEsterni, l, false));
    });
    framework::tipora::handOff(turno, kModello, {}, shell::WindowStyle::Normal);
}

} // namespace chargejournal
