/*
 * Works out how many rooms of each type of hotel 1 stay free on each day of a period, and prints
 * those whose number lies in a range. StampaDisponibilita writes the lines built by
 * righeDisponibilita, which takes the types from tipiContati and the free rooms from residui.
 * Under them Conteggio reads bookings, allotments, guests and rooms out of order into one table of
 * taken rooms, and residui subtracts it from each type's quantity. Days and types are passed
 * around as indexes, so one list of types and one period must serve the whole run.
 */
#include "programs/VacancyRecap/residuo.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"

#include <algorithm>
#include <unordered_map>

namespace vacancyrecap {

namespace {

namespace A = archives;

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
std::int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

// The period's days as yyyymmdd, in order; a row is counted on the days from its first day
// up to the day before its end, compared as the archives' texts are.
class Periodo {
public:
    // Both ends are included: 20090630 to 20090702 gives three days. A date that cannot be read,
    // or an end before the start, leaves the list empty, and nothing is then counted.
    Periodo(const std::string& I, const std::string& F) {
        const auto da = text::parseYyyymmdd(I), a = text::parseYyyymmdd(F);
        if (da && a)
            for (text::Date d = *da; d <= *a; d = d.addDays(1)) giorni_.push_back(text::toYyyymmdd(d));
    }
    const std::vector<std::string>& giorni() const { return giorni_; }
    // The index of the first day not before inizio, or the number of days when there is none. In a
    // period from 20090610 to 20090612, "20090601" gives 0, "20090611" gives 1 and "20090620"
    // gives 3.
    size_t primoDa(const std::string& inizio) const {
        return static_cast<size_t>(std::lower_bound(giorni_.begin(), giorni_.end(), inizio) - giorni_.begin());
    }

private:
    std::vector<std::string> giorni_;
};

class Conteggio {
public:
    Conteggio(const std::vector<Tipo>& tipi, const Periodo& p, const std::filesystem::path& folder)
        : periodo_(p), folder_(folder), presi_(tipi.size(), std::vector<std::int32_t>(p.giorni().size(), 0)) {
        // Types are matched without regard to case. If two Sigla are then equal, the first row
        // takes all the rooms counted.
        for (size_t i = 0; i < tipi.size(); ++i) tipo_.try_emplace(text::upper(tipi[i].Sigla), i);
    }

    // Adds to the counts without clearing them, so it is to be called once per object.
    void leggi() {
        // front and back need at least one day.
        if (periodo_.giorni().empty()) return;
        const std::string& I = periodo_.giorni().front();
        const std::string& F = periodo_.giorni().back();
        // Must come before the guests and the rooms out of order, which find their type through
        // the map filled here.
        camere();
        ogni(A::file::CamerePrenotazione,
             "SELECT TipoCamera, QuantitàCamere, DataArrivo, DataPartenza FROM Camere_Prenotazione WHERE "
             "NumeroHotel = 1 AND (TipoPrenotazione = 'C' OR TipoPrenotazione = 'O' OR TipoPrenotazione = 'D') "
             "AND DataArrivo <= ? AND DataPartenza > ?",
             {db::Value(F), db::Value(I)}, [&](db::Recordset& rs) {
                 togli(testo(rs.field(0).value()), numero(rs.field(1).value()), testo(rs.field(2).value()),
                       testo(rs.field(3).value()));
             });
        // Expired rows still hold their unsold rooms.
        ogni(A::file::Davurivadu,
             "SELECT TipoCamere, CamereNonUtilizzate, DataAllotments FROM Riserva WHERE NumeroHotel = 1 AND "
             "DataAllotments >= ? AND DataAllotments <= ?",
             {db::Value(I), db::Value(F)}, [&](db::Recordset& rs) {
                 const std::string giorno = testo(rs.field(2).value());
                 const size_t g = periodo_.primoDa(giorno);
                 // primoDa gives the next day when the text is not in the list, so the day has to
                 // match exactly; the size is checked first because the index may be one past the
                 // end. A row here counts for its one day, not for a stretch.
                 if (g < periodo_.giorni().size() && periodo_.giorni()[g] == giorno)
                     togliUno(testo(rs.field(0).value()), numero(rs.field(1).value()), g);
             });
        // A guest's room, or a room out of order, takes one room of the room's type.
        const auto stanza = [&](db::Recordset& rs) {
            // A room not listed among hotel 1's rooms has no type and is passed over.
            auto t = tipoStanza_.find(text::upper(testo(rs.field(0).value())));
            if (t != tipoStanza_.end()) togli(t->second, 1, testo(rs.field(1).value()), testo(rs.field(2).value()));
        };
        ogni(A::file::SchedaStoricoClienti,
             "SELECT NumeroCamera, DataArrivo, DataPartenzaReale FROM Scheda_Cliente WHERE NumeroHotel = 1 AND "
             "NumeroComponente = 1 AND DataArrivo <= ? AND DataPartenzaReale > ?",
             {db::Value(F), db::Value(I)}, stanza);
        ogni(A::file::SchedaCliente,
             "SELECT NumeroCamera, DataArrivo, DataPartenza FROM Scheda_Cliente WHERE NumeroHotel = 1 AND "
             "NumeroComponente = 1 AND DataArrivo <= ? AND DataPartenza > ?",
             {db::Value(F), db::Value(I)}, stanza);
        // DataFine is the first day the room is back in service.
        ogni(A::file::Generico,
             "SELECT NumeroCamera, DataInizio, DataFine FROM Camere_Inagibili WHERE NumeroHotel = 1 AND "
             "DataInizio <= ? AND DataFine > ?",
             {db::Value(F), db::Value(I)}, stanza);
    }

    // Both indexes are used unchecked: the type's place in the list given to the constructor and
    // the day's place in the period.
    std::int32_t presi(size_t tipo, size_t giorno) const { return presi_[tipo][giorno]; }

private:
    // The values fill the question marks in order. riga gets the recordset already on its row and
    // must not move it, since the loop does.
    void ogni(const char* file, const std::string& sql, const std::vector<db::Value>& valori,
              const std::function<void(db::Recordset&)>& riga) {
        db::Database d = db::Database::open(file, folder_, true);
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, valori);
        for (; !rs.eof(); rs.moveNext()) riga(rs);
    }
    // The room types of hotel 1's rooms, the first row of each room.
    void camere() {
        ogni(A::file::NumeriCamere, "SELECT NumeroCamera, TipoCamera FROM NumeriCamere WHERE NumeroHotel = 1", {},
             [&](db::Recordset& rs) {
                 tipoStanza_.try_emplace(text::upper(testo(rs.field(0).value())), testo(rs.field(1).value()));
             });
    }
    // Unlike togli it takes the index of a single day, which the caller has already checked. A
    // type that is not counted is ignored.
    void togliUno(const std::string& tipo, std::int32_t quante, size_t giorno) {
        auto t = tipo_.find(text::upper(tipo));
        if (t != tipo_.end()) presi_[t->second][giorno] += quante;
    }
    // The stay is cut to the period by the two searches. With days 20090610 to 20090612, a stay
    // from 20090608 to 20090611 runs from index 0 up to but not including 1, so it takes only the
    // 10th. Arrival and departure on the same day take nothing.
    void togli(const std::string& tipo, std::int32_t quante, const std::string& inizio, const std::string& fine) {
        auto t = tipo_.find(text::upper(tipo));
        if (t == tipo_.end()) return;
        const size_t fino = periodo_.primoDa(fine);
        for (size_t g = periodo_.primoDa(inizio); g < fino; ++g) presi_[t->second][g] += quante;
    }

    // Period and folder are held by reference and must outlive this object.
    const Periodo& periodo_;
    const std::filesystem::path& folder_;
    std::unordered_map<std::string, size_t> tipo_;
    std::unordered_map<std::string, std::string> tipoStanza_;
    // Taken rooms by type, then by day; residui returns its table the other way round.
    std::vector<std::vector<std::int32_t>> presi_;
};

} // namespace

std::vector<Tipo> tipiContati(const std::filesystem::path& folder) {
    db::Database d = db::Database::open(A::file::TipiCamere, folder, true);
    // The fields are read by position, and Descrizione is selected last but stored second: a
    // change to the SELECT has to be followed below. The order by Sigla is also the order of the
    // lines within a day.
    db::Recordset rs = d.openRecordset(
        "SELECT Sigla, Quantita, Descrizione FROM TipiCamere WHERE NumeroHotel = 1 AND Tipologia = 'C' ORDER BY Sigla",
        db::RecordsetType::Snapshot);
    std::vector<Tipo> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({testo(rs.field(0).value()), testo(rs.field(2).value()), numero(rs.field(1).value())});
    return out;
}

// One row per day and in it one figure per type, in the order of tipi. giorno, if given, hears
// each day as yyyymmdd, after all the archives have been read.
std::vector<std::vector<std::int32_t>> residui(const std::string& I, const std::string& F, const std::vector<Tipo>& tipi,
                                               const std::filesystem::path& folder,
                                               const std::function<void(const std::string&)>& giorno) {
    const Periodo p(I, F);
    Conteggio c(tipi, p, folder);
    c.leggi();
    std::vector<std::vector<std::int32_t>> out;
    for (size_t g = 0; g < p.giorni().size(); ++g) {
        if (giorno) giorno(p.giorni()[g]);
        std::vector<std::int32_t> giornata;
        // Not held at zero: 3 rooms with 5 taken give -2, which the range then accepts or refuses
        // like any other figure.
        for (size_t t = 0; t < tipi.size(); ++t) giornata.push_back(tipi[t].Quantita - c.presi(t, g));
        out.push_back(std::move(giornata));
    }
    return out;
}

std::vector<std::string> righeDisponibilita(const std::string& DataDal, const std::string& DataAl, Intervallo in,
                                            text::Date adesso, const std::filesystem::path& folder,
                                            const std::function<void(const std::string&)>& giorno) {
    const std::vector<Tipo> tipi = tipiContati(folder);
    const std::optional<framework::Hotel> hotel = framework::findHotel(1, framework::HotelKey::NumeroHotel, folder);
    std::vector<std::string> out;
    out.push_back((hotel ? hotel->RagioneSociale : std::string()) + "   " + text::Format(adesso, "dd/mm/yyyy hh:nn"));
    out.push_back("RIEPILOGO DISPONIBILITA' RESIDUA NEL PERIODO DAL " + DataDal);
    // 46 blanks and "AL " are as wide as the text before the first date, so the two dates stand
    // one under the other.
    out.push_back(std::string(46, ' ') + "AL " + DataAl);
    // 10 + 41 + 9 characters, the width of a row below: date and blank 11, description 40, figure
    // 9.
    out.push_back(" Data     " + text::padRight(" Descrizione", 41) + " Totale  ");

    const std::string I = text::ddmmyyyyToYyyymmdd(DataDal), F = text::ddmmyyyyToYyyymmdd(DataAl);
    std::vector<std::string> giorni;
    // The days are gathered as residui announces them, so giorni[g] belongs to residuo[g]. The
    // caller's own function gets them as dd/mm/yyyy.
    const auto residuo = residui(I, F, tipi, folder, [&](const std::string& g) {
        giorni.push_back(text::yyyymmddToDdmmyyyy(g));
        if (giorno) giorno(giorni.back());
    });
    // Long descriptions are cut to 40 characters and short ones padded, which keeps the figures in
    // their column. A period without days leaves just the headings.
    for (size_t g = 0; g < residuo.size(); ++g)
        for (size_t t = 0; t < tipi.size(); ++t)
            if (in.contiene(residuo[g][t]))
                out.push_back(giorni[g] + " " + text::padRight(tipi[t].Descrizione.substr(0, 40), 40) +
                              framework::print::figure(residuo[g][t], 9));
    return out;
}

void StampaDisponibilita(const std::string& DataDal, const std::string& DataAl, Intervallo in, text::Date adesso,
                         const framework::print::PrintMenu& menu, const std::filesystem::path& folder,
                         const std::function<void(const std::string&)>& giorno) {
    // The report is written before the menu is called, so a failure in writing it never opens the
    // menu.
    framework::print::writeReport(righeDisponibilita(DataDal, DataAl, in, adesso, folder, giorno), folder);
    if (menu) menu();
}

} // namespace vacancyrecap
