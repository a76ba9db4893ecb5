#include "programs/RateRecalc/ricalcolo.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/named_lock.h"
#include "platform/text/dates.h"

#include <exception>
#include <unordered_map>
#include <utility>

namespace raterecalc {

using text::Currency;
namespace F = archives::file;
namespace P = archives::Scheda_Prenotazione;

namespace {

constexpr int kHotel = 1;

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
Currency importo(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }

RigaCamera rigaCamera(db::Recordset& rs) {
    RigaCamera r;
    r.DataArrivo = testo(rs.value("DataArrivo"));
    r.DataPartenza = testo(rs.value("DataPartenza"));
    r.NumeroCamera = testo(rs.value("NumeroCamera"));
    r.Trattamento = testo(rs.value("Trattamento"));
    const db::Value& g = rs.value("GiorniTariffa");
    r.GiorniTariffa = g.isNull() ? 0 : g.toInt();
    r.Prezzo = importo(rs.value("Prezzo"));
    r.Totale = importo(rs.value("Totale"));
    return r;
}

} // namespace

namespace {

// The headers of `tabella` (the table, or the table in its archive) as `d` reads them.
std::vector<Testata> leggiTestate(db::Database& d, const std::string& tabella) {
    std::vector<Testata> out;
    db::Recordset rs = d.openRecordset(
        "SELECT NumeroPrenotazione, Calendario, Listino, TipoPrenotazione, NomeCliente, Ditta, Prezzo "
        "FROM " + tabella + " WHERE NumeroHotel = ?",
        db::RecordsetType::Snapshot, {db::Value(kHotel)});
    for (; !rs.eof(); rs.moveNext()) {
        Testata t;
        const db::Value& n = rs.field(0).value();
        t.NumeroPrenotazione = n.isNull() ? 0 : static_cast<std::int32_t>(n.toLong());
        t.Calendario = testo(rs.field(1).value());
        t.Listino = testo(rs.field(2).value());
        t.TipoPrenotazione = testo(rs.field(3).value());
        t.NomeCliente = testo(rs.field(4).value());
        t.Ditta = testo(rs.field(5).value());
        t.Prezzo = importo(rs.field(6).value());
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace

std::vector<Testata> testate(const fs::path& folder) {
    db::Database d = db::Database::open(F::SchedaPrenotazione, folder, true);
    return leggiTestate(d, "Scheda_Prenotazione");
}

bool daRicalcolare(const Testata& t) {
    return t.TipoPrenotazione != P::kAllotment && t.TipoPrenotazione != P::kAttesa &&
           t.TipoPrenotazione != P::kAnnullata;
}

std::optional<Currency> prezzoRiga(archives::ReservationPrices& prezzi, const Testata& t, const RigaCamera& r) {
    const std::string arrivo = text::yyyymmddToDdmmyyyy(r.DataArrivo);
    const std::string partenza = text::yyyymmddToDdmmyyyy(r.DataPartenza);
    bool daPrezzo = false;
    // Each call starts from the stored price: the engine may change the one it is given.
    auto soggiorno = [&](std::string_view classe) {
        Currency prezzo = r.Prezzo;
        bool questa = false;
        const Currency c = prezzi.PrezzoSoggiorno(t.Calendario, t.Listino, r.Trattamento, t.NumeroPrenotazione, arrivo,
                                                  partenza, r.GiorniTariffa, r.NumeroCamera, prezzo, classe, &questa);
        daPrezzo = daPrezzo || questa;
        return c;
    };
    const Currency totale = soggiorno(archives::kClasseAlloggio) + soggiorno(" ");
    if (daPrezzo) return std::nullopt;
    return totale;
}

std::optional<PrezziRiga> prezziRiga(Currency soggiorno, const RigaCamera& r) {
    const auto arrivo = text::parseYyyymmdd(r.DataArrivo), partenza = text::parseYyyymmdd(r.DataPartenza);
    if (!arrivo || !partenza) return std::nullopt;
    const long notti = text::daysBetween(*arrivo, *partenza);
    if (notti <= 0) return std::nullopt;
    constexpr std::int64_t kCent = Currency::kScale / 100;
    const Currency notte = Currency::fromRaw(text::divRoundHalfEven(soggiorno.raw(), text::Int128(notti) * kCent) * kCent);
    return PrezziRiga{notte, soggiorno};
}

Esito RicalcolaPrezzi(const fs::path& folder, const Progresso& progresso) {
    files::NamedLock lock(folder, kNomeBlocco);
    if (!lock.tryLock())
        throw RicalcoloError("Un altro ricalcolo delle prenotazioni è in corso su questi archivi: riprovare quando "
                             "è finito.");
    Esito esito;
    db::Database camere;
    try {
        camere = db::Database::open(F::CamerePrenotazione, folder);
        camere.attach(F::SchedaPrenotazione);  // before the transaction, which an attach cannot join
        camere.beginTrans();
        // The headers read under the same lock as the lines: a reservation another workstation
        // cancels or moves to another list meanwhile is priced as it stands now.
        const std::vector<Testata> elenco =
            leggiTestate(camere, std::string("Scheda_Prenotazione IN '") + F::SchedaPrenotazione + "'");
        // Every room line of the hotel read once, by reservation: the lines have no index to be
        // found by, and a query for each reservation would read the whole table each time.
        // Only the fields the pricing takes: each edit reads its row again.
        db::Recordset rs = camere.openRecordset(
            "SELECT NumeroPrenotazione, DataArrivo, DataPartenza, NumeroCamera, Trattamento, GiorniTariffa, Prezzo, "
            "Totale "
            "FROM Camere_Prenotazione WHERE NumeroHotel = ?",
            db::RecordsetType::Dynaset, {db::Value(kHotel)});
        std::unordered_map<std::int32_t, std::vector<std::pair<db::Bookmark, RigaCamera>>> righeDi;
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value& n = rs.value("NumeroPrenotazione");
            if (n.isNull()) continue;
            righeDi[n.toLong()].emplace_back(rs.bookmark(), rigaCamera(rs));
        }
        // First every price, then every write: the engine reads the room lines through a
        // connection of its own, which would keep the writes from taking the archive.
        struct Nuovo {
            db::Bookmark segno;
            PrezziRiga prezzi;
        };
        std::vector<Nuovo> lavoro;
        {
            archives::ReservationPrices prezzi(folder);
            for (const Testata& t : elenco) {
                if (!daRicalcolare(t)) continue;
                auto it = righeDi.find(t.NumeroPrenotazione);
                if (it == righeDi.end()) continue;
                for (const auto& [segno, r] : it->second) {
                    const std::optional<Currency> p = prezzoRiga(prezzi, t, r);
                    const std::optional<PrezziRiga> nuovi = p ? prezziRiga(*p, r) : std::nullopt;
                    if (!nuovi) {
                        ++esito.mantenute;
                        continue;
                    }
                    ++esito.ricalcolate;
                    // Prices that stay need no write.
                    if (*nuovi != PrezziRiga{r.Prezzo, r.Totale}) lavoro.push_back({segno, *nuovi});
                }
                // A number that two headers share has its lines priced once.
                righeDi.erase(it);
                // Shown while the pricing goes on, the slow part of the run.
                if (progresso) progresso(t);
            }
        }
        for (const Nuovo& n : lavoro) {
            rs.setBookmark(n.segno);
            rs.edit();
            rs["Prezzo"] = db::Value(n.prezzi.Prezzo);
            rs["Totale"] = db::Value(n.prezzi.Totale);
            rs.update();
        }
        rs.close();
        camere.commitTrans();
    } catch (const std::exception& e) {
        if (camere.isOpen() && camere.transactionDepth() > 0) camere.rollback();
        // An archive's failure is told by its cause (damaged, full disk, read-only folder),
        // without the statement that met it.
        const auto* d = dynamic_cast<const db::Error*>(&e);
        throw RicalcoloError(std::string("Ricalcolo non eseguito: ") + (d ? d->cause() : std::string(e.what())) +
                             "\nNessun prezzo delle prenotazioni è stato cambiato.");
    }
    return esito;
}

std::string messaggioFine(const Esito& esito) {
    const long n = esito.ricalcolate, m = esito.mantenute;
    std::string out =
        "Ricalcolo terminato: " + std::to_string(n) + (n == 1 ? " riga ricalcolata." : " righe ricalcolate.");
    if (m > 0)
        out += "\n" + std::to_string(m) +
               (m == 1 ? " riga senza prezzo di listino ha mantenuto il suo prezzo."
                       : " righe senza prezzo di listino hanno mantenuto il loro prezzo.");
    return out;
}

} // namespace raterecalc
