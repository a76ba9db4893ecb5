/*
 * Turns an allotment's periods and releases into list lines and reads the stored allotment back
 * into values. Weekday ticks become runs of nights, the runs become period rows, and the line
 * functions lay those rows out as text. For a stored allotment, the holder's code leads to a
 * reservation number, and that number is the key to its room lines, its releases and its sold
 * rooms. Each reader opens what it needs for the call and keeps nothing afterwards, except the
 * overload that works on a database its caller already holds open.
 */
#include "programs/Davurivadu/allotment.h"

#include "archives/allotments.h"
#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "platform/db/database.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

namespace davurivadu {

namespace {

// Upper bounds on rows: the first goes to the search of companies and agencies, the second to the
// sold-rooms list and to each of the two loops that load an allotment.
constexpr int kMaxDitte = 100;
constexpr int kMaxRighe = 9999;

// Must be called with the same `chi` as tabella, because the table named there is looked up in the
// archive named here. Whatever is not Ditta is treated as an agency.
const char* archivio(Intestatario chi) {
    return chi == Intestatario::Ditta ? archives::file::DitteAbituali : archives::file::AgenzieAbituali;
}
const char* tabella(Intestatario chi) {
    return chi == Intestatario::Ditta ? archives::DitteAbituali::kTable : archives::AgenzieAbituali::kTable;
}

framework::Colonna colonna(std::string titolo, std::string campo, int16_t larghezza, std::string allineamento = "L") {
    return {std::move(titolo), std::move(campo), larghezza, "S", std::move(allineamento)};
}

// Columns are numbered from 1. The set is reset first, so the positions after the last listed
// column hold what AzzeraColonne puts there.
framework::Colonne colonne(std::initializer_list<framework::Colonna> elenco) {
    framework::Colonne c;
    framework::AzzeraColonne(c);
    int i = 1;
    for (const auto& e : elenco) c(i++) = e;
    return c;
}

std::string testo(db::Recordset& rs, std::string_view campo) { return text::Trim(rs.value(campo).toText()); }

} // namespace

// Both layouts share the first 29 characters: Dal at 1-10, Al at 12-21, type at 23-28, for values
// that fit their widths. On the desk a quantity of 5 is right-aligned in 30-32 and the room starts
// at 34. From the archive the 5 stands at 30 and the room starts at 35. Code that cuts a line by
// position must know which layout made it.
std::string lineaPeriodo(const RigaPeriodo& r, Disposizione d) {
    std::string l = text::padRight(r.Dal, 10) + " " + text::padRight(r.Al, 10) + " " + text::padRight(r.TipoCamera, 6) +
                    " ";
    if (d == Disposizione::Banco) {
        // A period without a named room ends with its quantity.
        l += text::padLeft(std::to_string(r.Quantita), 3);
        return r.NumeroCamera.empty() ? l : l + " " + r.NumeroCamera;
    }
    return l + text::padRight(std::to_string(r.Quantita), 4) + " " + text::padRight(r.NumeroCamera, 5) + " ";
}

// The days start at character 23 in both layouts. For 7 days the desk line ends with the 7 at 23,
// while the archive line right-aligns it in 23-29, so the 7 stands at 29.
std::string lineaRilascio(const RigaRilascio& r, Disposizione d) {
    const std::string l = text::padRight(r.Dal, 10) + " " + text::padRight(r.Al, 10) + " ";
    if (d == Disposizione::Banco) return l + std::to_string(r.Giorni);
    return l + text::padLeft(std::to_string(r.Giorni), 7) + " ";
}

framework::Colonne ColonneDitte() {
    return colonne({colonna("Nome", "RagioneSociale", 20), colonna("Codice", "Codice", 6, "R"),
                    colonna("Indirizzo", "Indirizzo", 20), colonna("Località", "Localita", 20),
                    colonna("C.A.P.", "CAP", 10), colonna("Pv", "Provincia", 3), colonna("Naz", "Nazione", 5)});
}

// The widths 10, 10, 6, 4 and 5, with a blank between columns, give the positions of the archive
// layout in lineaPeriodo. A width changed here has to be changed there as well.
framework::Colonne ColonnePeriodi() {
    return colonne({colonna("Data Iniz.", "DataArrivo", 10), colonna("Data Fine", "DataPartenza", 10),
                    colonna("Tipo", "TipoCamera", 6), colonna("Qnt", "QuantitàCamere", 4),
                    colonna("Cam.", "NumeroCamera", 5)});
}

framework::Colonne ColonneRilasci() {
    return colonne({colonna("Data Iniz.", "DataArrivo", 10), colonna("Data Fine", "DataPartenza", 10),
                    colonna("Giorni", "Giorni", 7, "R")});
}

framework::Colonne ColonneVendite() {
    return colonne({colonna("Tipo", "TipoCamere", 5), colonna("Data", "DataAllotments", 11),
                    colonna("Tot", "TotaleCamere", 4, "R"), colonna("Vend", "CamereUtilizzate", 5, "R"),
                    colonna("Rim", "CamereNonUtilizzate", 4, "R"), colonna("N.Cam.", "NumeroCamera", 7, "R")});
}

// Walks the nights one by one, opening a run at the first ticked one and closing it at the next
// unticked one. From Monday 01/01/2024 to 08/01/2024 with 4 and 5 ticked, a run opens on Friday
// 05/01 and closes on Sunday 07/01, which holds two nights. An unreadable date, or equal dates,
// gives an empty result.
std::vector<Corsa> corseSettimanali(std::string_view dal, std::string_view al, const std::array<bool, 7>& giorni,
                                    framework::MonthTable& GiorniMese) {
    std::vector<Corsa> out;
    const auto inizio = text::parseDdmmyyyy(dal), fine = text::parseDdmmyyyy(al);
    if (!inizio || !fine) return out;
    std::optional<text::Date> aperta;
    for (text::Date d = *inizio; d < *fine; d = d.addDays(1)) {
        const std::string giorno = text::toDdmmyyyy(d);
        const int w = framework::GiornoSettimana(giorno, GiorniMese);
        // The range is tested before the array is read, so a weekday outside 0..6 counts as not
        // ticked and ends an open run.
        const bool conta = w >= 0 && w < 7 && giorni[static_cast<size_t>(w)];
        if (conta && !aperta) aperta = d;
        if (!conta && aperta) {
            out.push_back({text::toDdmmyyyy(*aperta), giorno});
            aperta.reset();
        }
    }
    // A run still open when the nights are used up ends on `fine` itself, the first day not held.
    // With all seven days ticked, the whole stay is this single run.
    if (aperta) out.push_back({text::toDdmmyyyy(*aperta), text::toDdmmyyyy(*fine)});
    return out;
}

// The result is empty when no ticked weekday falls in the period, so a caller can get no rows from
// valid dates.
std::vector<RigaPeriodo> periodiSettimanali(std::string_view dal, std::string_view al,
                                            const std::array<bool, 7>& giorni, std::string_view tipo, int quantita,
                                            std::string_view camera, framework::MonthTable& GiorniMese) {
    std::vector<RigaPeriodo> out;
    for (const Corsa& c : corseSettimanali(dal, al, giorni, GiorniMese))
        out.push_back({c.Dal, c.Al, text::Trim(tipo), quantita, text::Trim(camera)});
    return out;
}

std::optional<std::string> ragioneSociale(Intestatario chi, int hotel, int32_t codice,
                                          const std::filesystem::path& folder) {
    db::Database d = db::Database::open(archivio(chi), folder, true);
    db::Recordset rs = d.openRecordset(std::string("SELECT * FROM ") + tabella(chi) +
                                           " WHERE NumeroHotel = ? AND Codice = ?",
                                       db::RecordsetType::Snapshot, {db::Value(hotel), db::Value(codice)});
    if (rs.eof()) return std::nullopt;
    return rs.value("RagioneSociale").toText();
}

// The star is appended after likeLiteral has worked on the typed name, so it stays a wildcard and
// the search matches beginnings. An empty name leaves only the star. The query has already done
// the filtering, hence the empty criterion passed to costruisciLista.
framework::ListaRiempita cercaDitte(Intestatario chi, int hotel, std::string_view nome,
                                    const std::filesystem::path& folder) {
    db::Database d = db::Database::open(archivio(chi), folder, true);
    db::Recordset rs = d.openRecordset(std::string("SELECT * FROM ") + tabella(chi) +
                                           " WHERE NumeroHotel = ? AND RagioneSociale Like ?",
                                       db::RecordsetType::Snapshot,
                                       {db::Value(hotel), db::Value(db::jet::likeLiteral(text::Trim(nome)) + "*")});
    return framework::costruisciLista(rs, "", ColonneDitte(), kMaxDitte, false);
}

bool tipoCameraEsiste(int hotel, std::string_view sigla, const std::filesystem::path& folder) {
    db::Database d = db::Database::open(archives::file::TipiCamere, folder, true);
    db::Recordset rs = d.openRecordset("SELECT * FROM TipiCamere WHERE NumeroHotel = ? AND Sigla = ?",
                                       db::RecordsetType::Snapshot, {db::Value(hotel), db::Value(text::Trim(sigla))});
    return !rs.eof();
}

// The field name joined into the query is one of two constants, and the values travel as
// parameters. If several rows match, the number comes from the first one returned, as the query
// sets no order.
int32_t numeroAllotment(Intestatario chi, int hotel, int32_t codice, const std::filesystem::path& folder) {
    db::Database d = db::Database::open(archives::file::SchedaPrenotazione, folder, true);
    const std::string campo = chi == Intestatario::Ditta ? "CodiceDitta" : "CodiceAgenzia";
    db::Recordset rs = d.openRecordset("SELECT * FROM Scheda_Prenotazione WHERE NumeroHotel = ? AND "
                                       "TipoPrenotazione = ? AND " + campo + " = ?",
                                       db::RecordsetType::Snapshot,
                                       {db::Value(hotel), db::Value(archives::Scheda_Prenotazione::kAllotment),
                                        db::Value(codice)});
    return rs.eof() ? 0 : rs.value("NumeroPrenotazione").toLong();
}

namespace {

// The lines of allotment `numero` from the archives of its room lines and of its releases.
AllotmentCaricato leggiAllotment(db::Database& camere, db::Database& allotments, int hotel, int32_t numero) {
    AllotmentCaricato a;
    // Both queries take the hotel first and the number second, so they can share this one key.
    const std::vector<db::Value> chiave{db::Value(hotel), db::Value(numero)};
    {
        db::Recordset rs = camere.openRecordset(
            "SELECT * FROM Camere_Prenotazione WHERE NumeroHotel = ? AND NumeroPrenotazione = ?",
            db::RecordsetType::Snapshot, chiave);
        // Stored dates are yyyymmdd and the rows hold dd/mm/yyyy: 20240105 becomes 05/01/2024. The
        // inner block ends this recordset before the releases are queried, also when both
        // references are the same database.
        for (; !rs.eof() && a.periodi.size() < kMaxRighe; rs.moveNext())
            a.periodi.push_back({text::yyyymmddToDdmmyyyy(testo(rs, "DataArrivo")),
                                 text::yyyymmddToDdmmyyyy(testo(rs, "DataPartenza")), testo(rs, "TipoCamera"),
                                 rs.value("QuantitàCamere").toInt(), testo(rs, "NumeroCamera")});
    }
    db::Recordset rs = allotments.openRecordset(
        "SELECT * FROM DatiScadenza WHERE NumeroHotel = ? AND NumeroPrenotazione = ?", db::RecordsetType::Snapshot,
        chiave);
    for (; !rs.eof() && a.rilasci.size() < kMaxRighe; rs.moveNext())
        a.rilasci.push_back({text::yyyymmddToDdmmyyyy(testo(rs, "DataArrivo")),
                             text::yyyymmddToDdmmyyyy(testo(rs, "DataPartenza")), rs.value("Giorni").toInt()});
    return a;
}

} // namespace

// Room lines and releases come from two separate archives here, so both are opened before the
// common reader runs.
AllotmentCaricato caricaAllotment(int hotel, int32_t numero, const std::filesystem::path& folder) {
    db::Database camere = db::Database::open(archives::file::CamerePrenotazione, folder, true);
    db::Database allotments = archives::apriAllotments({archives::DatiScadenza::kTable}, folder, true);
    return leggiAllotment(camere, allotments, hotel, numero);
}

// The same database is passed twice, so both queries run on the caller's connection and see the
// changes of its open transaction.
AllotmentCaricato caricaAllotment(db::Database& d, int hotel, int32_t numero) {
    return leggiAllotment(d, d, hotel, numero);
}

// Zero is also what numeroAllotment returns when there is no reservation, so these rows belong to
// no stored allotment. The hotel condition leaves the other hotels' rows alone.
long cancellaAssegnateSenzaNumero(int hotel, const std::filesystem::path& folder) {
    db::Database d = archives::apriAllotments({archives::CamereAssegnate::kTable}, folder);
    return d.execute("DELETE FROM CamereAssegnate WHERE NumeroHotel = ? AND NumeroPrenotazione = 0",
                     {db::Value(hotel)});
}

// The query only sorts. The choice of hotel and allotment is left to the criterion, which
// costruisciLista receives together with the recordset.
framework::ListaRiempita righeVendite(int hotel, int32_t numero, const std::filesystem::path& folder) {
    db::Database d = archives::apriAllotments({archives::Riserva::kTable}, folder, true);
    db::Recordset rs = d.openRecordset("SELECT * FROM Riserva ORDER BY TipoCamere, DataAllotments;",
                                       db::RecordsetType::Snapshot);
    // Numbers only: the criterion holds nothing typed.
    const std::string criterio = "NumeroHotel = " + std::to_string(hotel) +
                                 " and NumeroPrenotazione = " + std::to_string(numero);
    return framework::costruisciLista(rs, criterio, ColonneVendite(), kMaxRighe, false);
}

} // namespace davurivadu
