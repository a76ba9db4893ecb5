/*
 * Loads the guests of one pass into memory and works out the figures that rest on them.
 * leggiOspiti runs three queries, for cards, board lines and charges, and groups the last two by
 * guest number, so that righeDi and addebitiDi answer without going back to the archives.
 * NomiArrangiamenti is filled from its own archive and then looked up by code. Dates stay yyyymmdd
 * text, whose text order is also date order; only nottiNelPeriodo parses them, to count days.
 */
#include "programs/boardsummary_common/ospiti.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/print/report_cells.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"

#include <algorithm>
#include <functional>

namespace boardsummary {

namespace {

namespace F = archives::file;
using text::Currency;

// Null fields become 0, an empty text or a zero amount, so the loops below can read each column
// without testing it first.
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
Currency soldi(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }

// Shared empty lists for guests without rows: righeDi and addebitiDi return references, which must
// point at something that outlives the call.
const std::vector<RigaArrangiamento> kNessunaRiga;
const std::vector<Addebito> kNessunAddebito;

} // namespace

const std::vector<RigaArrangiamento>& Ospiti::righeDi(int32_t cliente) const {
    auto it = righe.find(cliente);
    return it == righe.end() ? kNessunaRiga : it->second;
}

const std::vector<Addebito>& Ospiti::addebitiDi(int32_t cliente) const {
    auto it = addebiti.find(cliente);
    return it == addebiti.end() ? kNessunAddebito : it->second;
}

ArchiviPassaggio archiviDi(Passaggio p) {
    if (p == Passaggio::InCasa) return {F::SchedaCliente, F::Arrangiamento, F::ContoCliente};
    return {F::SchedaStoricoClienti, F::ArrangiamentoStoricoClienti, F::ContoStoricoClienti};
}

Ospiti leggiOspiti(const std::filesystem::path& cartella, Passaggio p, const std::string& dal,
                   const std::string& al, bool soloValide, bool dirov) {
    const ArchiviPassaggio a = archiviDi(p);
    auto leggi = [&](const char* file, const std::function<void(db::Database&)>& read) {
        if (!dirov || p == Passaggio::InCasa) return framework::readArchive(cartella, file, read);
        try {
            // archiveLocation gives a full path, which is split because readArchive takes the
            // folder and the file name apart.
            const std::filesystem::path dove = archives::archiveLocation(file, true);
            framework::readArchive(dove.parent_path(), files::fromPath(dove.filename()), read);
        } catch (const archives::FolderError& e) {
            throw framework::RunError(e.what());
        }
    };
    Ospiti o;
    o.passaggio = p;
    leggi(a.schede, [&](db::Database& d) {
        // The lower bound is strict, the upper one is not: for 20250615..20250617 a card leaving
        // on 20250615 is left out and one arriving on 20250617 is kept. Either departure is
        // enough, so a guest planned to 20250620 who really left on 20250614 still comes in; the
        // true end of the stay has to be taken from uscita().
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroHotel, NumeroProgressivo, NumeroCamera, NomeCliente, DataArrivo, DataPartenza, "
            "DataPartenzaReale, Partito, CapoFamiglia, CapoGruppo, CodiceCapoFamiglia, CodiceCapoGruppo "
            "FROM Scheda_Cliente WHERE DataArrivo <= ? AND (DataPartenza > ? OR DataPartenzaReale > ?) "
            "ORDER BY NumeroCamera, NumeroProgressivo",
            db::RecordsetType::Snapshot, {db::Value(al), db::Value(dal), db::Value(dal)});
        for (; !rs.eof(); rs.moveNext()) {
            Scheda s;
            s.hotel = static_cast<int16_t>(numero(rs.field(0).value()));
            s.progressivo = numero(rs.field(1).value());
            s.camera = testo(rs.field(2).value());
            s.nome = testo(rs.field(3).value());
            s.arrivo = testo(rs.field(4).value());
            s.partenza = testo(rs.field(5).value());
            s.partenzaReale = testo(rs.field(6).value());
            s.partito = testo(rs.field(7).value()) == "S";
            s.capoFamiglia = testo(rs.field(8).value()) == "S";
            s.capoGruppo = testo(rs.field(9).value()) == "S";
            s.codiceCapoFamiglia = numero(rs.field(10).value());
            s.codiceCapoGruppo = numero(rs.field(11).value());
            o.schede.push_back(std::move(s));
        }
    });
    leggi(a.arrangiamenti, [&](db::Database& d) {
        std::string sql =
            "SELECT CodiceCliente, NumeroConto, Arrangiamento, DataInizio, DataFine, VoceAddebito FROM Arrangiamento "
            "WHERE NumeroHotel = ?";
        std::vector<db::Value> valori{db::Value::integer(kHotel)};
        if (soloValide) {
            sql += " AND DataInizio <= ? AND DataFine > ?";
            valori.push_back(db::Value(al));
            valori.push_back(db::Value(dal));
        }
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, valori);
        for (; !rs.eof(); rs.moveNext()) {
            RigaArrangiamento r;
            r.cliente = numero(rs.field(0).value());
            r.conto = numero(rs.field(1).value());
            r.arrangiamento = testo(rs.field(2).value());
            r.inizio = testo(rs.field(3).value());
            r.fine = testo(rs.field(4).value());
            r.voce = numero(rs.field(5).value());
            // With soloValide this set sees only the lines the query let through, so an item used
            // solely on lines outside the range is missing from it. A Null account reads as 0 and
            // does not count.
            if (r.conto == 1) o.vociPensione.insert(r.voce);
            o.righe[r.cliente].push_back(std::move(r));
        }
    });
    leggi(a.conti, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "SELECT CodiceCliente, DataAddebito, VoceAddebito, Importo FROM Conto_Cliente "
            "WHERE NumeroHotel = ? AND DataAddebito >= ? AND DataAddebito <= ?",
            db::RecordsetType::Snapshot, {db::Value::integer(kHotel), db::Value(dal), db::Value(al)});
        for (; !rs.eof(); rs.moveNext())
            o.addebiti[numero(rs.field(0).value())].push_back(
                {testo(rs.field(1).value()), numero(rs.field(2).value()), soldi(rs.field(3).value())});
    });
    return o;
}

NomiArrangiamenti NomiArrangiamenti::carica(const std::filesystem::path& folder) {
    NomiArrangiamenti n;
    framework::readArchive(folder, F::Arrangiamenti, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "SELECT Sigla, Descrizione, Tipo FROM NomiArrangiamenti WHERE NumeroHotel = ?",
            db::RecordsetType::Snapshot, {db::Value::integer(kHotel)});
        for (; !rs.eof(); rs.moveNext())
            n.aggiungi(testo(rs.field(0).value()), testo(rs.field(1).value()), testo(rs.field(2).value()));
    });
    return n;
}

void NomiArrangiamenti::aggiungi(std::string sigla, std::string descrizione, std::string tipo) {
    // Upper-casing the key here and in both lookups makes "hb" find "HB"; try_emplace leaves an
    // earlier row of the same code alone.
    nomi_.try_emplace(text::upper(sigla), Nome{std::move(descrizione), std::move(tipo)});
}

const std::string* NomiArrangiamenti::tipo(std::string_view sigla) const {
    auto it = nomi_.find(text::upper(sigla));
    // Null means an unknown code, which is not the same as a known code with an empty letter.
    return it == nomi_.end() ? nullptr : &it->second.tipo;
}

const std::string* NomiArrangiamenti::descrizione(std::string_view sigla) const {
    auto it = nomi_.find(text::upper(sigla));
    return it == nomi_.end() ? nullptr : &it->second.descrizione;
}

long nottiNelPeriodo(const std::string& arrivo, const std::string& uscita, const std::string& dal,
                     const std::string& al) {
    const auto a = text::parseYyyymmdd(std::max(arrivo, dal));
    const auto dopo = text::parseYyyymmdd(al);
    const auto u = text::parseYyyymmdd(uscita);
    if (!a || !dopo || !u) return 0;
    // The night of `al` is the last counted: the stay ends at the earlier of its departure and the day after.
    const text::Date fine = std::min(*u, dopo->addDays(1));
    // Arrival 20250610 and departure 20250620 in 20250615..20250617: counting starts on the 15th
    // and stops at the 18th, the earlier of the 20th and the 18th, so 3 nights. A departure before
    // `dal` would give a negative number, hence the floor.
    return std::max(0L, text::daysBetween(*a, fine));
}

Currency media(Currency produzione, Currency divisore) {
    if (divisore == Currency()) return Currency();
    const Currency q = produzione / divisore;
    // The raw value has four decimals, so dividing by 100 and multiplying back clears the last
    // two, with ties going to the even cent: 12.3450 is raw 123450, 1234.5 rounds to 1234 and the
    // result is 12.34, while 12.3550 gives 12.36.
    return Currency::fromRaw(text::divRoundHalfEven(q.raw(), 100) * 100);
}

std::string importo(Currency c, size_t width) { return framework::print::figure(text::Format(c, "#,##0.00"), width); }

} // namespace boardsummary
