/*
 * Builds the lines of a reservation statement and hands them to the report writer. The desk's
 * texts become query values and commission numbers; two selections, headers by name and room lines
 * by period, are joined by reservation number during the walk. The walk prices each line through
 * the shared price engine and passes the result to a callback, so the table and the letters differ
 * only in what they sum and print. A run of consecutive lines of one reservation is the unit for
 * subtotals and deposits. The lines are complete before the report is written.
 */
#include "programs/BookingSheet/estratto.h"
#include "programs/BookingSheet/testi.h"

#include "archives/definitions.h"
#include "archives/queries.h"
#include "framework/name_parts.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <cstdio>
#include <optional>

namespace bookingsheet {

namespace {

namespace F = archives::file;
namespace P = archives::Scheda_Prenotazione;
using text::Currency;

// x * p / 100, the product exact and the quotient rounded once to four decimals.
Currency percento(Currency x, Currency p) {
    // Both raw values carry the scale, so one scale is divided out together with the 100. The
    // 128-bit product keeps large amounts from overflowing before the division. 200.00 at 22 gives
    // 44.0000.
    return Currency::fromRaw(text::divRoundHalfEven(static_cast<text::Int128>(x.raw()) * p.raw(), 100 * Currency::kScale));
}

// Drops the last two of the four stored decimals, ties going to the even cent: 1234.5050 becomes
// 1234.50 and 1234.5150 becomes 1234.52.
Currency aDueDecimali(Currency c) { return Currency::fromRaw(text::divRoundHalfEven(c.raw(), 100) * 100); }

// The reservation's name field each kind selects by.
const char* campoPrenotazione(Tipo tipo) {
    switch (tipo) {
    case Tipo::Cliente: return "NomeCliente";
    case Tipo::Ditta: return "Ditta";
    case Tipo::Agenzia: return "Agenzia";
    case Tipo::Agente: return "Agente";
    }
    // Reached only by a value outside the four enumerators.
    return "Ditta";
}

// One mark for each value of an In list: 3 gives "?, ?, ?". Zero would give an empty list, but
// tipiSelezionati returns at least one type.
std::string segnaposti(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += i ? ", ?" : "?";
    return s;
}

std::string testo(const db::Value& v) { return v.toText(); }
// A null amount counts as zero, so the sums need no test of their own.
Currency importo(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }
std::int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

// The room-line condition: the lines of hotel 1 of the selected types with a night from
// `dal` to `al` (yyyymmdd, compared as text).
struct CondizioneRighe {
    std::string sql;
    std::vector<db::Value> valori;
};
// The condition is used twice, inside the header query and alone for the room lines, so text and
// values travel together. The values must stand in the order of the question marks.
CondizioneRighe condizioneRighe(const std::vector<std::string>& tipi, const std::string& dal, const std::string& al) {
    CondizioneRighe c;
    // Arrival on the last day is in, departure on the first day is out, since that guest has no
    // night left in the period. For 20240610 to 20240620, a line leaving on 20240610 is skipped
    // and one arriving on 20240620 is taken.
    c.sql = "NumeroHotel = ? AND TipoPrenotazione In (" + segnaposti(tipi.size()) +
            ") AND DataArrivo <= ? AND DataPartenza > ?";
    c.valori.emplace_back(1);
    for (const std::string& t : tipi) c.valori.emplace_back(t);
    // The end of the period comes first because the arrival test precedes the departure test.
    c.valori.emplace_back(al);
    c.valori.emplace_back(dal);
    return c;
}

// As wide as a detail line of the table.
const std::string kTrattini(132, '-');
const char kIntestazione[] =
    " PERIODO      APP    NOMINATIVO             COSTO      FORFAIT    NETTO COMM TOTALE     TOT DA PAG ACCONTO    "
    "DATA       SALDO     ";

// dd/mm of an archive date, by position.
std::string giornoMese(const std::string& yyyymmdd) {
    // Mid counts from 1, so "20240615" gives "15/06". The fixed width of 5 keeps the columns in
    // place when the date is short or empty.
    return text::fitLeft(text::Mid(yyyymmdd, 7, 2) + "/" + text::Mid(yyyymmdd, 5, 2), 5);
}

std::string ora(text::Date d) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", d.hour(), d.minute());
    return buf;
}

void vuote(std::vector<std::string>& out, int n) { out.insert(out.end(), static_cast<size_t>(n), std::string()); }

std::string formatoLettera(Currency c) { return text::Format(c, "#,##0.00"); }

// --------------------------------------------------------------------------- letters
enum class Lingua { Italiano, Inglese };

// The wording of a letter in one language. The constants below fill it by position, so a new or
// moved field must be changed in both at the same place.
struct TestoLingua {
    const char* destinatario;
    const char* titolo;
    const char* saluto;
    const char* apertura;
    const char* dal;
    const char* al;
    const char* totale;
    const char* forfait;  // the flat-charge label, before the flat charge
    size_t larghezzaForfait;
    const char* caparra;
};

// The amounts of the letter end at column 60. This label has 36 characters, so a flat charge of
// five, such as 50.00, leaves 19 for the sum; the English label has 33 and leaves 22. A longer
// flat charge moves the sum to the right.
const TestoLingua kItaliano = {"Sig./Sig.ra ",
                               "ESTRATTO CONTO N. ........./",
                               "Gentile Sig./Sig.ra ",
                               "Le inviamo l'estratto conto relativo agli appartamenti prenotati",
                               "dal ",
                               " al ",
                               "  TOTALE ",
                               "  Costo forf. per appartamento Euro ",
                               19,
                               "  CAPARRA"};
const TestoLingua kInglese = {"Mr./Mrs. ",
                              "PROFORMA INVOICE N. ........./",
                              "Dear Mr./Mrs. ",
                              "We are pleased to confirm the reservation",
                              "from ",
                              " to ",
                              "  TOTAL  ",
                              "  Residence card .......... Euro ",
                              22,
                              "  ADVANCE"};

// The labels passed here have 9 characters: 9 + 41 blanks + 10 for the figure ends the amount at
// column 60, under those of the room lines. A label of another length breaks the alignment.
std::string rigaTotale(const char* etichetta, Currency c) {
    return std::string(etichetta) + std::string(41, ' ') + importoLettera(c, 10) + " Euro ";
}

// Both languages share this layout; only the wording and the closing part depend on the language.
// Everything but the prices is read before the first line is composed.
std::vector<std::string> lettera(Lingua lingua, const DatiEstratto& d, text::Date adesso,
                                 const std::filesystem::path& folder) {
    const std::optional<framework::Hotel> hotel = framework::findHotel(1, framework::HotelKey::Numero, folder);
    // The letterhead is taken from the hotel's record, so its absence stops the letter, whereas
    // the table goes on without it.
    if (!hotel)
        throw EstrattoError("L'anagrafica degli alberghi non ha l'albergo 1: la lettera non ha l'intestazione "
                            "e non viene scritta.");
    const TestiLettera testi = leggiTestiLettera(folder);
    const Selezione sel = selezionaPrenotazioni(d, folder);
    const auto caparre = caparreRicevute(folder);
    const TestoLingua& t = lingua == Lingua::Italiano ? kItaliano : kInglese;
    const std::string m(5, ' '), m40(40, ' ');

    std::vector<std::string> out;
    vuote(out, 3);
    out.push_back(m + hotel->RagioneSociale);
    out.push_back(m + hotel->Indirizzo);
    out.push_back(m + hotel->Nazione + "-" + hotel->CAP + " " + hotel->Localita + " " + hotel->Provincia);
    // The VAT number line is filled from the field Modem.
    out.push_back(m + "P.IVA " + hotel->Modem);
    out.push_back(m + "Tel. : " + hotel->Telefono1);
    out.push_back(m + "Fax  : " + hotel->Fax);
    vuote(out, 3);
    // With no reservation selected there is nobody to address: the letter is just the letterhead
    // with its blank lines, 12 lines in all.
    if (sel.testate.empty()) return out;

    // Addressee, greeting and stay dates come from the first header in table order.
    const Testata& primo = sel.testate.front();
    // The typed period stands in when no room line belongs to the first header. Otherwise the
    // first match, which has the earliest arrival because the lines are sorted by it, replaces
    // both dates.
    std::string arrivo = d.dal, partenza = d.al;
    for (const RigaCamera& r : sel.righe)
        if (r.NumeroPrenotazione == primo.NumeroPrenotazione) {
            arrivo = text::yyyymmddToDdmmyyyy(r.DataArrivo);
            partenza = text::yyyymmddToDdmmyyyy(r.DataPartenza);
            break;
        }
    out.push_back(m40 + t.destinatario + primo.NomeCliente);
    vuote(out, 2);
    out.push_back(m + t.titolo + std::to_string(adesso.year()));
    vuote(out, 2);
    out.push_back(m40 + hotel->Localita + ", " + text::toDdmmyyyy(adesso));
    vuote(out, 2);
    out.push_back(m + t.saluto + framework::ParteNome(primo.NomeCliente, 1, framework::ParteNomeForm::wholeWithoutBlank()) +
                  ",");
    out.push_back(m + t.apertura);
    out.push_back(m + t.dal + arrivo + t.al + partenza + " :");
    vuote(out, 2);

    Accumulatori a{};
    archives::ReservationPrices prezzi(folder);
    // The empty callback means no subtotals: the sums run over the whole selection.
    percorriRighe(sel, commissioneDi(d), caparre, prezzi, [] {}, [&](const RigaUsata& r) {
        const std::int32_t q = r.camera.QuantitaCamere;
        // The engine's cost is for one room, so the line multiplies it: 2 rooms at 350.00 print
        // 700.00. The first sum adds these products and so matches the printed column.
        const Currency camere = r.costo * q;
        a[0] += camere;
        a[1] += r.forfait;
        a[2] += r.netto;
        a[3] += r.totale;
        a[4] += r.totale;
        a[5] += r.caparre;
        // With a one-digit quantity the parts before the last figure take 50 characters, so the
        // amount ends at column 60 like the totals below.
        out.push_back(framework::print::figure(q, 3) + " " + text::fitLeft(text::Trim(r.camera.TipoCamera), 6) + " " +
                      importoLettera(r.costo, 15) + " Euro x " + std::to_string(q) + " " + std::string(11, ' ') +
                      " = " + importoLettera(camere, 10) + " Euro ");
    });

    vuote(out, 1);
    out.push_back(rigaTotale(t.totale, a[0]));
    vuote(out, 2);
    // The flat charge from the letter texts is only quoted in the label; the sum at the right is
    // what the price engine returned for the extras.
    out.push_back(std::string(t.forfait) + formatoLettera(testi.costoForfait) + importoLettera(a[1], t.larghezzaForfait) +
                  " Euro ");
    vuote(out, 2);
    out.push_back(rigaTotale(t.totale, a[3]));
    vuote(out, 2);
    out.push_back(rigaTotale(t.caparra, a[5]));
    vuote(out, 2);
    if (lingua == Lingua::Italiano) {
        const Currency p = testi.percentualeCaparra;
        // The requested deposit is a share of the total with extras: 30 per cent of 700.00 is
        // 210.00. The product is symmetric, so the order of the arguments does not matter.
        const Currency richiesta = percento(p, a[3]);
        out.push_back(m + "     La caparra richiesta per la prenotazione è del " + text::CStr(p) + "%;");
        out.push_back(m + "le chiediamo quindi di inviarci " + formatoLettera(richiesta) + " Euro.");
        out.push_back(m + "Qui di seguito trova gli estremi per il bonifico bancario.");
        vuote(out, 1);
        out.push_back(m + "     Restando a disposizione per eventuali chiarimenti,");
        out.push_back(m + "     inviamo cordiali saluti.");
        vuote(out, 1);
    } else {
        // Empty lines stay empty instead of becoming five blanks.
        for (const std::string& l : files::splitLines(kCondizioniInglesi)) out.push_back(l.empty() ? l : m + l);
    }
    out.push_back(m40 + testi.righe[1]);
    out.push_back(m40 + testi.righe[2]);
    vuote(out, 1);
    for (size_t i = 3; i <= 8; ++i) out.push_back(m + testi.righe[i]);
    return out;
}

} // namespace

// The letter made here is the one tipiSelezionati reads back, so a new letter needs a case there,
// or it falls to the default and selects nothing.
char letteraTipi(bool confermate, bool opzionate) {
    if (confermate && opzionate) return '*';
    if (confermate) return 'C';
    if (opzionate) return 'O';
    return ' ';
}

std::vector<std::string> tipiSelezionati(char lettera) {
    switch (lettera) {
    // Allotment reservations count as confirmed, here and under 'C'.
    case '*': return {P::kConfermata, P::kSuAllotment, P::kOpzione};
    case 'C': return {P::kConfermata, P::kSuAllotment};
    case 'O': return {P::kOpzione};
    default: return {"B"};  // no such kind: the statement holds no reservation
    }
}

// Turns the typed fields into numbers once, before the walk, so each line is computed with the
// same values.
Commissione commissioneDi(const DatiEstratto& d) {
    Commissione k;
    k.base = d.base;
    k.percentuale = static_cast<float>(numeroItaliano(d.commissione).toDouble());
    k.iva = text::CInt(numeroItaliano(d.iva));
    k.fisso = numeroItaliano(d.fisso);
    return k;
}

// Any fixed amount other than zero takes precedence: the percentage and the base are then ignored.
// Intermediate steps keep four decimals and only the returned value is cut to two, so cents are
// not rounded twice.
Currency NettoCommissione(Currency A, std::string_view base, float c, std::int16_t v, Currency f) {
    const Currency iva = Currency::fromUnits(v);
    if (f != Currency()) {
        const Currency X = A - f;
        return aDueDecimali(X + percento(X, iva));
    }
    // Takes the 10 per cent VAT out of a gross amount: 110.00 gives 100.00. Any base other than
    // "I" leaves the amount whole.
    const Currency B =
        base == "I" ? Currency::fromRaw(text::divRoundHalfEven(static_cast<text::Int128>(A.raw()) * 100, 110)) : A;
    Currency C = percento(B, Currency::fromDouble(static_cast<double>(c)));
    // The VAT is charged on the commission, not on the stay. For 110.00, base "I", commission 10
    // and VAT 22: 10.00 + 2.20 = 12.20, leaving 97.80. With base "L" it is 11.00 + 2.42 = 13.42,
    // leaving 96.58.
    C = C + percento(C, iva);
    return aDueDecimali(A - C);
}

// The pointer leads into the header vector, so it holds only while that vector is neither changed
// nor destroyed.
const Testata* Selezione::testata(std::int32_t numero) const {
    auto it = indice.find(numero);
    return it == indice.end() ? nullptr : &testate[it->second];
}

// Runs two queries with the same room-line condition. The second does not look at the name, so it
// also returns lines of other people's reservations; percorriRighe drops those that have no header
// here.
Selezione selezionaPrenotazioni(const DatiEstratto& d, const std::filesystem::path& folder) {
    const std::vector<std::string> tipi = tipiSelezionati(d.tipi);
    const CondizioneRighe L = condizioneRighe(tipi, text::ddmmyyyyToYyyymmdd(d.dal), text::ddmmyyyyToYyyymmdd(d.al));
    // A field name cannot be a query parameter, so it is joined into the text; it comes from the
    // fixed list above, while the typed name is bound as a value.
    const std::string campo = std::string("[") + campoPrenotazione(d.tipo) + "]";

    Selezione s;
    {
        // The two name bounds make a search by beginning: "Ros" also finds "Rossi". The subquery
        // reads the room lines from their own database file.
        std::string sql = "SELECT NumeroPrenotazione, NomeCliente, Calendario, Listino FROM Scheda_Prenotazione "
                          "WHERE NumeroHotel = ? AND TipoPrenotazione In (" + segnaposti(tipi.size()) + ") AND " +
                          campo + " >= ? AND " + campo + (d.tipo == Tipo::Agenzia ? " < ?" : " <= ?") +
                          " AND NumeroPrenotazione In (SELECT NumeroPrenotazione FROM Camere_Prenotazione "
                          "In 'Camere_Prenotazione.mdb' WHERE " + L.sql + ")";
        // Same order as the marks: hotel, types, the two name bounds, then the values of the
        // subquery, which stands last in the text.
        std::vector<db::Value> valori{db::Value(1)};
        for (const std::string& t : tipi) valori.emplace_back(t);
        valori.emplace_back(d.nome);
        valori.emplace_back(d.nome + '\xFF');
        valori.insert(valori.end(), L.valori.begin(), L.valori.end());
        db::Database prenotazioni = db::Database::open(F::SchedaPrenotazione, folder, true);
        db::Recordset rs = prenotazioni.openRecordset(sql, db::RecordsetType::Snapshot, valori);
        // The fields by their place in the SELECT: the walk reads every row of the year.
        for (; !rs.eof(); rs.moveNext()) {
            Testata t;
            t.NumeroPrenotazione = numero(rs.field(0).value());
            t.NomeCliente = testo(rs.field(1).value());
            t.Calendario = testo(rs.field(2).value());
            t.Listino = testo(rs.field(3).value());
            // Must come before the push: the current size is the place the header is about to
            // take.
            s.indice.try_emplace(t.NumeroPrenotazione, s.testate.size());  // the first header of a number
            s.testate.push_back(std::move(t));
        }
    }
    db::Database camere = db::Database::open(F::CamerePrenotazione, folder, true);
    // Sorting by number within an arrival date keeps the lines of one reservation arriving that
    // day together, which the runs of percorriRighe rely on. The fields are read below by
    // position, so the SELECT list and the indexes must change together.
    db::Recordset rs = camere.openRecordset(
        "SELECT NumeroPrenotazione, DataArrivo, DataPartenza, TipoCamera, NumeroCamera, Trattamento, GiorniTariffa, "
        "Prezzo, QuantitàCamere FROM Camere_Prenotazione WHERE " + L.sql + " ORDER BY DataArrivo, NumeroPrenotazione",
        db::RecordsetType::Snapshot, L.valori);
    for (; !rs.eof(); rs.moveNext()) {
        RigaCamera r;
        r.NumeroPrenotazione = numero(rs.field(0).value());
        r.DataArrivo = testo(rs.field(1).value());
        r.DataPartenza = testo(rs.field(2).value());
        r.TipoCamera = testo(rs.field(3).value());
        r.NumeroCamera = testo(rs.field(4).value());
        r.Trattamento = testo(rs.field(5).value());
        const db::Value& giorni = rs.field(6).value();
        r.GiorniTariffa = giorni.isNull() ? 0 : giorni.toInt();
        r.Prezzo = importo(rs.field(7).value());
        r.QuantitaCamere = numero(rs.field(8).value());
        s.righe.push_back(std::move(r));
    }
    return s;
}

std::unordered_map<std::int32_t, Currency> caparreRicevute(const std::filesystem::path& folder) {
    std::unordered_map<std::int32_t, Currency> out;
    db::Database d = archives::openOptional(F::CaparrePrenotazione, folder);
    if (!d.isOpen()) return out;  // no deposits archive: nothing received
    db::Recordset rs = d.openRecordset(
        "SELECT NumeroPrenotazione, ImportoRicevuto FROM Caparre_Prenotazione WHERE NumeroHotel = 1 AND "
        "ImportoRicevuto > 0",
        db::RecordsetType::Snapshot);
    // A reservation seen for the first time starts from zero, so deposits of 100.00 and 50.00 add
    // up to 150.00.
    for (; !rs.eof(); rs.moveNext()) out[numero(rs.value("NumeroPrenotazione"))] += importo(rs.value("ImportoRicevuto"));
    return out;
}

// Finds the runs by comparing each line's number with the current one. The callback for a new run
// fires only between runs, so the caller must close the last one itself.
void percorriRighe(const Selezione& s, const Commissione& k, const std::unordered_map<std::int32_t, Currency>& caparre,
                   archives::ReservationPrices& prezzi, const std::function<void()>& nuovoGiro,
                   const std::function<void(const RigaUsata&)>& riga) {
    // Zero means that no run is open.
    std::int32_t g = 0;
    bool caparreLette = false;
    for (const RigaCamera& r : s.righe) {
        if (g == 0) {
            g = r.NumeroPrenotazione;
            caparreLette = false;
        }
        if (r.NumeroPrenotazione != g) {
            nuovoGiro();
            g = r.NumeroPrenotazione;
            caparreLette = false;
        }
        const Testata* t = s.testata(r.NumeroPrenotazione);
        if (!t) {
            g = 0;
            continue;
        }
        const std::string arrivo = text::yyyymmddToDdmmyyyy(r.DataArrivo);
        const std::string partenza = text::yyyymmddToDdmmyyyy(r.DataPartenza);
        // Each call takes the line's price afresh: the engine may change the one it is given.
        auto soggiorno = [&](std::string_view classe) {
            Currency prezzo = r.Prezzo;
            return prezzi.PrezzoSoggiorno(t->Calendario, t->Listino, r.Trattamento, r.NumeroPrenotazione, arrivo,
                                          partenza, r.GiorniTariffa, r.NumeroCamera, prezzo, classe);
        };
        // The engine is asked twice for the same stay: once for the lodging class, once for the
        // blank class that gives the extras. The commission is taken from the lodging only.
        const Currency costo = soggiorno(archives::kClasseAlloggio);
        const Currency forfait = soggiorno(" ");
        const Currency netto = NettoCommissione(costo, k.base, k.percentuale, k.iva, k.fisso);
        Currency ricevute;
        // Handed out once in a run, so a caller that sums the lines does not count the deposits
        // once per room line.
        if (!caparreLette) {
            auto it = caparre.find(r.NumeroPrenotazione);
            if (it != caparre.end()) ricevute = it->second;
            caparreLette = true;
        }
        // The callback gets references to the line and its header, not copies, and may keep them
        // only as long as the selection lives. The extras join the total whole: a net of 97.80
        // with 10.00 of extras gives 107.80.
        riga(RigaUsata{r, *t, costo, forfait, netto, netto + forfait, ricevute});
    }
}

// Ten characters hold up to 9999999.99; 10000000.00 already needs eleven.
std::string importoTabella(Currency c) { return framework::print::figure(text::Format(c, "#0.00"), 10); }

std::string importoLettera(Currency c, size_t larghezza) {
    return framework::print::figure(formatoLettera(c), larghezza);
}

// Dates, room type and name take 44 characters, six figures with their blanks 66, the empty date
// column 11 and the balance 11: 132 in all. The deposit column prints zero and the balance equals
// the total, because deposits are set off only in the subtotal.
std::string rigaTabella(const RigaUsata& r) {
    const RigaCamera& c = r.camera;
    return giornoMese(c.DataArrivo) + " - " + giornoMese(c.DataPartenza) + " " +
           text::fitLeft(text::Trim(c.TipoCamera), 6) + " " +
           text::fitLeft(text::Trim(text::Left(r.testata.NomeCliente, 22)), 22) + " " + importoTabella(r.costo) + " " +
           importoTabella(r.forfait) + " " + importoTabella(r.netto) + " " + importoTabella(r.totale) + " " +
           importoTabella(r.totale) + " " + importoTabella(Currency()) + " " + std::string(11, ' ') +
           importoTabella(r.totale) + " ";
}

// The 44 blanks cover the dates, type and name, so the sums fall under their columns.
std::string rigaSubtotale(const Accumulatori& a) {
    std::string s(44, ' ');
    for (size_t i = 0; i < 6; ++i) s += importoTabella(a[i]) + " ";
    return s + std::string(11, ' ') + importoTabella(a[6]) + " ";
}

// Produces heading, detail lines, a subtotal after each run and a closing line with the general
// net and total.
std::vector<std::string> tabellaPrenotazioni(const DatiEstratto& d, text::Date adesso,
                                             const std::filesystem::path& folder) {
    std::optional<framework::Hotel> hotel;
    try {
        // Only database errors are forgiven, and only here: a failure in the selection below still
        // reaches the caller.
        hotel = framework::findHotel(1, framework::HotelKey::Numero, folder);
    } catch (const db::Error&) {
        // No registry is no hotel 1: the heading says so and the table stands.
    }
    const Selezione sel = selezionaPrenotazioni(d, folder);
    const auto caparre = caparreRicevute(folder);

    std::vector<std::string> out;
    vuote(out, 1);
    out.push_back(text::toDdmmyyyy(adesso) + "   " + ora(adesso) + "   " + (hotel ? hotel->RagioneSociale : "???"));
    vuote(out, 1);
    out.push_back(" ELENCO PRENOTAZIONE A NOME " + d.nome + " DAL " + d.dal + " AL " + d.al);
    vuote(out, 1);
    out.emplace_back(kIntestazione);
    out.push_back(kTrattini);

    Accumulatori a{};
    Currency netti, totali;
    auto subtotale = [&] {
        // The balance is worked out just before printing: 700.00 to pay less 210.00 received
        // leaves 490.00.
        a[6] = a[4] - a[5];
        vuote(out, 1);
        out.push_back(rigaSubtotale(a));
        out.push_back(kTrattini);
        // Clears the run's sums for the next reservation; the general totals are kept apart in
        // netti and totali, which this does not touch.
        a = {};
    };
    archives::ReservationPrices prezzi(folder);
    // The subtotal runs as the new-run callback, before the first line of the next reservation is
    // added, so its figures belong to the run just ended.
    percorriRighe(sel, commissioneDi(d), caparre, prezzi, subtotale, [&](const RigaUsata& r) {
        a[0] += r.costo;
        a[1] += r.forfait;
        a[2] += r.netto;
        a[3] += r.totale;
        a[4] += r.totale;
        a[5] += r.caparre;
        netti += r.netto;
        totali += r.totale;
        out.push_back(rigaTabella(r));
    });
    // Closes the last run, which the walk leaves open. When no line was used it prints a subtotal
    // of zeros.
    subtotale();
    vuote(out, 1);
    // 66 blanks are the 44 of the leading columns plus the cost and extras columns of 11 each, so
    // the two totals stand under net and total.
    out.push_back(std::string(66, ' ') + importoTabella(netti) + " " + importoTabella(totali));
    vuote(out, 1);
    return out;
}

std::vector<std::string> letteraItaliano(const DatiEstratto& d, text::Date adesso, const std::filesystem::path& folder) {
    return lettera(Lingua::Italiano, d, adesso, folder);
}

std::vector<std::string> letteraInglese(const DatiEstratto& d, text::Date adesso, const std::filesystem::path& folder) {
    return lettera(Lingua::Inglese, d, adesso, folder);
}

// The lines are built as an argument, so an exception raised while reading or pricing leaves
// before the writer is called. The two letter outputs below work the same way.
void StampaTabellaPrenotazioni(const DatiEstratto& d, text::Date adesso, const std::filesystem::path& folder) {
    framework::print::writeReport(tabellaPrenotazioni(d, adesso, folder), folder);
}

void StampaLetteraItaliano(const DatiEstratto& d, text::Date adesso, const std::filesystem::path& folder) {
    framework::print::writeReport(letteraItaliano(d, adesso, folder), folder);
}

void StampaLetteraInglese(const DatiEstratto& d, text::Date adesso, const std::filesystem::path& folder) {
    framework::print::writeReport(letteraInglese(d, adesso, folder), folder);
}

// Every amount, share and hour here is an example the hotel may change; the bank details
// come from the note lines of the letter-text file.
const char kCondizioniInglesi[] =
    "The price includes the furnished and fully equipped apartment, water, electricity,\n"
    "gas and heating, local taxes, television, refrigerator and microwave oven.\n"
    "\n"
    "Each apartment has one parking space. Bed linen and towels are not included:\n"
    "they can be rented at 15 Euro per person.\n"
    "\n"
    "Wireless internet access is available in every apartment.\n"
    "\n"
    "A children's kit (cot, high chair and baby bath) is available on request.\n"
    "\n"
    "A club card is compulsory for each stay and apartment, at 50 Euro: it gives use\n"
    "of the swimming pool, the tennis court and the children's club.\n"
    "\n"
    "A security deposit of 200 Euro is due on arrival; it is returned at the end of\n"
    "the stay unless damage is found.\n"
    "\n"
    "Pets are allowed on request, with a surcharge of 30 Euro.\n"
    "\n"
    "A laundry service is available against payment.\n"
    "\n"
    "The apartment is to be returned clean and tidy; otherwise a cleaning charge of\n"
    "60 Euro is made.\n"
    "\n"
    "The apartment may not be occupied by more persons than booked.\n"
    "\n"
    "No discount or refund is given for early departure or late arrival.\n"
    "\n"
    "Stays begin on Saturday between 4 p.m. and 8 p.m. and end on the Saturday of the\n"
    "following week by 10 a.m.\n"
    "\n"
    "\n"
    "\n"
    "Payment: 30 % of the total on booking, the balance 30 days before arrival.\n"
    "\n"
    "Please pay by bank transfer to the hotel's bank account below.\n"
    "\n";

} // namespace bookingsheet
