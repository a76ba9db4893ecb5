/*
 * Works out, for each day of a period, how many guests were in house by board plan and what was
 * taken, and lays the figures out twice: as a ruled report and as lines of fields ending in
 * semicolons. StampaRiepilogo takes the run lock, has RiepilogoDatiHotel build both and writes
 * them. The builder first fills one Giorno per day from the takings, then adds the guests of the
 * current cards and of the departed ones, and only then formats. Days are compared as yyyymmdd
 * text, whose alphabetical order is also date order.
 */
#include "programs/HouseFigures/figures.h"

#include "programs/takings_common/takings.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/period.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/registry.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace housefigures {

namespace {

namespace F = archives::file;
namespace P = framework::print;
namespace box = framework::print::box;

// Label, six counts, HOTEL, FATTURE, ACCONTI, five columns, TOT. INC.
const std::vector<int> kLarghezze = {2, 3, 3, 3, 3, 3, 3, 9, 9, 9, 9, 9, 9, 9, 9, 10};
const std::string kBusy = "Il file HouseFigures.csv è in uso da un'altra postazione: riprovare fra poco.";

// Null becomes 0, which the guest count then treats as "no head" for the three head codes.
int32_t intero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// ------------------------------------------------------------------ guests

struct Scheda {
    int32_t codice = 0, capoFamiglia = 0, capoGruppo = 0, capoCamera = 0;
    std::string arrivo, partenza;
    bool esclusa = false;  // "*" in Lingua
};

// The line covers inizio up to but not including fine: from 20240310 to 20240312 it holds for the
// 10th and the 11th.
struct Arrangiamento {
    std::string sigla, inizio, fine;
};

// One set of cards with its board lines and holders: the guests in house, or the departed.
struct Insieme {
    std::vector<Scheda> schede;
    std::unordered_map<int32_t, std::vector<Arrangiamento>> righe;  // by CodiceCliente, in table order
    std::set<int32_t> intestati;                                    // CodiceCliente of the holders

    // The arrangement of code `codice`'s first board line covering `giorno`.
    const std::string* arrangiamento(int32_t codice, const std::string& giorno) const {
        auto it = righe.find(codice);
        if (it == righe.end()) return nullptr;
        // With overlapping lines the one read first wins, so the order in the vector matters.
        for (const Arrangiamento& a : it->second)
            if (a.inizio <= giorno && a.fine > giorno) return &a.sigla;
        return nullptr;
    }
};

// Reads the cards, board lines and holders of one set from three archives. campoPartenza is
// spliced into the SQL as a column name, so it must be a fixed name like the two the callers pass;
// the dates go in as parameters.
Insieme leggiInsieme(const std::filesystem::path& cartella, const std::string& schede, const std::string& arrang,
                     const std::string& ditte, const std::string& campoPartenza, const std::string& primo,
                     const std::string& ultimo) {
    Insieme s;
    // The last day comes first because the first placeholder tests the start and the second the
    // end. For a period from the 10th to the 12th, a card from the 8th to the 10th is left out,
    // while one from the 12th to the 14th is read.
    const std::vector<db::Value> periodo{db::Value(ultimo), db::Value(primo)};
    framework::readArchive(cartella, schede, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset(
                 "SELECT NumeroProgressivo, CodiceCapoFamiglia, CodiceCapoGruppo, CodiceCapoCamera, Lingua, "
                 "DataArrivo, " + campoPartenza + " FROM Scheda_Cliente WHERE DataArrivo <= ? AND " + campoPartenza +
                     " > ?",
                 db::RecordsetType::Snapshot, periodo);
             !rs.eof(); rs.moveNext()) {
            Scheda c;
            c.codice = intero(rs.value("NumeroProgressivo"));
            c.capoFamiglia = intero(rs.value("CodiceCapoFamiglia"));
            c.capoGruppo = intero(rs.value("CodiceCapoGruppo"));
            c.capoCamera = intero(rs.value("CodiceCapoCamera"));
            // The mark counts wherever it stands in the field, not just when it is the whole text.
            c.esclusa = testo(rs.value("Lingua")).find(archives::Scheda_Cliente::kEscluso) != std::string::npos;
            c.arrivo = testo(rs.value("DataArrivo"));
            c.partenza = testo(rs.value(campoPartenza));
            s.schede.push_back(std::move(c));
        }
    });
    framework::readArchive(cartella, arrang, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset(
                 "SELECT CodiceCliente, Arrangiamento, DataInizio, DataFine FROM Arrangiamento WHERE DataInizio <= ? "
                 "AND DataFine > ?",
                 db::RecordsetType::Snapshot, periodo);
             !rs.eof(); rs.moveNext())
            s.righe[intero(rs.value("CodiceCliente"))].push_back(
                {testo(rs.value("Arrangiamento")), testo(rs.value("DataInizio")), testo(rs.value("DataFine"))});
    });
    // Holders are read without a period filter; the set folds repeated codes into one.
    framework::readArchive(cartella, ditte, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset("SELECT CodiceCliente FROM Ditta_Intestataria",
                                                db::RecordsetType::Snapshot);
             !rs.eof(); rs.moveNext())
            s.intestati.insert(intero(rs.value("CodiceCliente")));
    });
    return s;
}

// The board plan of an arrangement's letter; none for a plan that is not counted.
std::optional<Piano> pianoDi(const std::string& tipo) {
    namespace N = archives::NomiArrangiamenti;
    // Blanks around the letter and its case make no difference to the match.
    const std::string t = text::upper(text::Trim(tipo));
    if (t == N::kCameraColazione) return CC;
    if (t == N::kMezzaPensione || t == N::kMezzaPensione1) return MP;
    if (t == N::kPensioneCompleta) return PC;
    // The empty plan is still stored under its code, and contaOspiti passes over guests who have
    // it.
    return std::nullopt;
}

// Counts each card on every day of the period it is in house.
void contaOspiti(const Insieme& s, const std::map<std::string, std::optional<Piano>>& piani,
                 const std::vector<framework::PeriodDay>& giorni, std::vector<Giorno>& cifre) {
    // giorni must be in ascending order for the binary search, and cifre must have one entry per
    // day in the same order. In a period from the 10th to the 12th, a card from the 8th to the
    // 12th starts at the 10th and counts on the 10th and 11th; the departure day is not counted.
    for (const Scheda& c : s.schede) {
        auto primo = std::lower_bound(giorni.begin(), giorni.end(), c.arrivo,
                                      [](const framework::PeriodDay& g, const std::string& k) { return g.key < k; });
        for (auto g = primo; g != giorni.end() && g->key < c.partenza; ++g) {
            int32_t chiave = c.codice;
            const std::string* sigla = s.arrangiamento(c.codice, g->key);
            if (!sigla) {
                // Without a line of their own the guest takes the family head's, else the group
                // head's, else the room head's.
                chiave = c.capoFamiglia > 0 ? c.capoFamiglia : c.capoGruppo > 0 ? c.capoGruppo : c.capoCamera;
                // Just one head is tried: if the family head has no line for this day, the group
                // head is not asked and the guest is not counted that day. The search is made
                // afresh for each day, as lines can change during a stay.
                if (chiave <= 0) continue;
                sigla = s.arrangiamento(chiave, g->key);
                if (!sigla) continue;
            }
            auto piano = piani.find(text::upper(*sigla));
            // A code missing from the name table is skipped just like a plan that is not counted.
            if (piano == piani.end() || !piano->second) continue;
            // chiave is by now the code whose line was used, so a guest relying on the family
            // head's line is classed by whether the head is a holder, not by their own code.
            const Classe classe = s.intestati.count(chiave) ? Agenzie : Privati;
            // The distance from the first day is the index into cifre.
            Giorno& giorno = cifre[static_cast<size_t>(g - giorni.begin())];
            ++(c.esclusa ? giorno.nu : giorno.u)[posto(classe, *piano->second)];
        }
    }
}

// ------------------------------------------------------------------ takings

void contaIncassi(const takings::Periodo& periodo, const std::vector<takings::Colonna>& colonne,
                  const std::string& giorno, Giorno& g) {
    // The advance test comes before the type, so a document recognised as an advance goes into
    // acconti alone and is not also counted as a receipt, invoice or bill.
    for (const takings::Documento& d : periodo.documenti(giorno)) {
        if (std::optional<Currency> acconto = periodo.acconto(d)) {
            g.acconti += *acconto;
            continue;
        }
        // A credit note with a total of 50 enters as -50.
        const Currency segnato = d.notaCredito() ? -d.Totale : d.Totale;
        switch (d.tipo()) {
        case 'R':
            // A receipt with any unpaid amount is left out whole, not reduced by that amount.
            if (d.CorrNonPagato == Currency()) g.ricevute += segnato;
            break;
        case 'F': g.fatture += segnato; break;
        case 'C': g.conti += d.Totale; break;  // a bill counts whole, credit note or not
        default: break;
        }
    }
    // The column settings and the day's array may differ in length, so the loop stops at the
    // shorter. Entries 0 to 4 end up on the U line and 5 to 9 on the NU line.
    for (size_t k = 0; k < colonne.size() && k < g.colonne.size(); ++k)
        g.colonne[k] += periodo.esterniDi(giorno, colonne[k].codici);
}

// ------------------------------------------------------------------ lines

std::string importo(Currency c, size_t w) { return P::figure(text::PointText(c), w); }

// Collects the report and the spreadsheet side by side. dati adds a line to both, while rules and
// their empty counterparts are pushed by the caller, who must keep the two in step.
struct Righe {
    std::vector<std::string> intestazioni;  // the five column headings, 9 wide
    Riepilogo out;

    // One data line: the report's between verticals, the spreadsheet's each field followed by ";".
    void dati(const std::string& etichetta, const Ospiti& o, const std::vector<std::string>& soldi) {
        // The cells must match kLarghezze: one label, six counts and nine amounts make 16.
        std::vector<std::string> celle{etichetta};
        for (long n : o) celle.push_back(P::figure(n, 3));
        celle.insert(celle.end(), soldi.begin(), soldi.end());
        out.report.push_back(P::row(celle));
        out.csv.push_back(campi(celle));
    }
    static std::string campi(const std::vector<std::string>& celle) {
        std::string s;
        for (const std::string& c : celle) s += c + ";";
        return s;
    }
    static std::string separatore() { return P::rule(box::Right, kLarghezze, box::Cross, box::Left); }
};

Ospiti somma(const Ospiti& a, const Ospiti& b) {
    Ospiti s{};
    for (size_t i = 0; i < s.size(); ++i) s[i] = a[i] + b[i];
    return s;
}

// Gives the nine money cells of a U or NU line. The total adds up just the amounts shown on that
// line: receipts 100, invoices 50, advances 30 and one column of 20 give 200.
std::vector<std::string> soldiGiorno(const Giorno& g, bool nu) {
    std::vector<std::string> v;
    Currency totale;
    if (!nu) {
        v = {importo(g.ricevute, 9), importo(g.fatture, 9), importo(g.acconti, 9)};
        totale = g.ricevute + g.fatture + g.acconti;
    } else {
        // Bills stand in the HOTEL cell; the two blanks hold the places of invoices and advances
        // so that the following columns stay aligned.
        v = {importo(g.conti, 9), std::string(9, ' '), std::string(9, ' ')};
        totale = g.conti;
    }
    for (size_t k = 0; k < 5; ++k) {
        const Currency c = g.colonne[k + (nu ? 5 : 0)];
        v.push_back(importo(c, 9));
        totale += c;
    }
    v.push_back(importo(totale, 10));
    return v;
}

// The day line's and the total line's money: receipts and bills, invoices, advances, the
// columns k + k+5, the whole.
std::vector<std::string> soldiUniti(const Giorno& g) {
    // Receipts of 100 and bills of 40 show as 140. The whole computed below therefore equals the
    // sum of the totals on the U and NU lines.
    const Currency hotel = g.ricevute + g.conti;
    std::vector<std::string> v{importo(hotel, 9), importo(g.fatture, 9), importo(g.acconti, 9)};
    Currency totale = hotel + g.fatture + g.acconti;
    for (size_t k = 0; k < 5; ++k) {
        const Currency c = g.colonne[k] + g.colonne[k + 5];
        v.push_back(importo(c, 9));
        totale += c;
    }
    v.push_back(importo(totale, 10));
    return v;
}

// A field added to Giorno must be added here too, or it will be missing from the final total line.
Giorno& operator+=(Giorno& a, const Giorno& b) {
    a.u = somma(a.u, b.u);
    a.nu = somma(a.nu, b.nu);
    a.ricevute += b.ricevute;
    a.fatture += b.fatture;
    a.conti += b.conti;
    a.acconti += b.acconti;
    for (size_t k = 0; k < a.colonne.size(); ++k) a.colonne[k] += b.colonne[k];
    return a;
}

} // namespace

// Reading is finished before any line is formatted. With no days in the period, the takings and
// guest archives are not read, and the result is the headings and a total line of zeros.
Riepilogo RiepilogoDatiHotel(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                             const std::string& letters, const std::function<void(const std::string&)>& avanzamento) {
    const std::vector<framework::PeriodDay> giorni = framework::periodDays(dal, al);
    // Both dates must be valid dd/mm/yyyy text, as the parsed value is used directly, even when
    // the period has no days.
    auto chiave = [](const std::string& data) { return text::toYyyymmdd(*text::parseDdmmyyyy(text::Trim(data))); };
    const std::string primo = chiave(dal), ultimo = chiave(al);

    const std::vector<takings::Colonna> colonne = takings::leggiColonne(folder, "ColonneHF.mdb", "ColonneHF");
    std::vector<Giorno> cifre(giorni.size());
    if (!giorni.empty()) {
        // The period's takings are loaded once, and each day then picks its own documents from
        // them.
        const takings::Periodo periodo = takings::Periodo::leggi(folder, primo, ultimo, {.registro = true});
        for (size_t i = 0; i < giorni.size(); ++i) contaIncassi(periodo, colonne, giorni[i].key, cifre[i]);

        std::map<std::string, std::optional<Piano>> piani;  // SIGLA -> plan of its first name row
        framework::readArchive(folder, F::Arrangiamenti, [&](db::Database& d) {
            for (db::Recordset rs = d.openRecordset("SELECT Sigla, Tipo FROM NomiArrangiamenti",
                                                    db::RecordsetType::Snapshot);
                 !rs.eof(); rs.moveNext())
                piani.try_emplace(text::upper(testo(rs.value("Sigla"))), pianoDi(testo(rs.value("Tipo"))));
        });
        // The "&" letter moves only the departed guests' archives to the other folder; current
        // cards, plan names and takings still come from folder.
        const std::filesystem::path storico =
            letters.find('&') != std::string::npos ? archives::dirovFolder() : folder;
        contaOspiti(leggiInsieme(folder, F::SchedaCliente, F::Arrangiamento, F::DittaIntestataria, "DataPartenza",
                                 primo, ultimo),
                    piani, giorni, cifre);
        // Departed guests are added on top of the counts already in cifre, and their stay ends at
        // the date in DataPartenzaReale.
        contaOspiti(leggiInsieme(storico, F::SchedaStoricoClienti, F::ArrangiamentoStoricoClienti,
                                 F::DittaStoricoClienti, "DataPartenzaReale", primo, ultimo),
                    piani, giorni, cifre);
    }

    Righe r;
    std::string intestazione = std::string(1, box::V) + "  " + box::V + "  PRIVATI  " + box::V + "  AGENZIE  " +
                               box::V + "  HOTEL  " + box::V + " FATTURE " + box::V + " ACCONTI " + box::V;
    // The two empty fields after PRIVATI and after AGENZIE stand for the rest of their three
    // counts, so HOTEL is the eighth field here as on the data lines.
    std::vector<std::string> csvTesta{"  ", "  PRIVATI  ", "", "", "  AGENZIE  ", "", "", "  HOTEL  ", " FATTURE ",
                                      " ACCONTI "};
    // colonne must hold at least five entries, since the headings are taken by index. Entries k
    // and k + 5 share the heading of entry k.
    for (size_t k = 0; k < 5; ++k) {
        intestazione += colonne[k].intestazione9() + box::V;
        csvTesta.push_back(colonne[k].intestazione9());
    }
    intestazione += std::string(" TOT. INC.") + box::V;
    csvTesta.push_back(" TOT. INC.");
    // Blank cells for the nine money columns, eight of width 9 and the wider total, used on the
    // two lines that divide and name the plans.
    const std::string vuoti8 = [] {
        std::string s;
        for (int i = 0; i < 8; ++i) s += std::string(9, ' ') + box::V;
        return s + std::string(10, ' ') + box::V;
    }();
    std::vector<std::string> csvPiani{"  ", "CC ", "MP ", "PC ", "CC ", "MP ", "PC "};
    for (int i = 0; i < 8; ++i) csvPiani.push_back(std::string(9, ' '));
    csvPiani.push_back(std::string(10, ' '));

    // Each group of three counts is 11 wide: three cells of 3 and the two verticals between them.
    // The top rule thus has no joints above the plan columns.
    const std::vector<int> gruppi = {2, 11, 11, 9, 9, 9, 9, 9, 9, 9, 9, 10};
    r.out.report = {"RIEPILOGO DATI HOTEL DAL " + dal + " AL " + al, "",
                    P::rule(box::TopLeft, gruppi, box::Down, box::TopRight), intestazione,
                    std::string(1, box::V) + "  " + P::rule(box::Right, {3, 3, 3, 3, 3, 3}, std::string{box::Down, box::Down, box::Cross, box::Down, box::Down}, box::Left) +
                        vuoti8,
                    std::string(1, box::V) + "  " + box::V + "CC " + box::V + "MP " + box::V + "PC " + box::V + "CC " +
                        box::V + "MP " + box::V + "PC " + box::V + vuoti8,
                    Righe::separatore()};
    // The spreadsheet has an empty line where the report has a rule, and it leaves out the title.
    r.out.csv = {"", Righe::campi(csvTesta), "", Righe::campi(csvPiani), ""};

    Giorno totale;
    for (size_t i = 0; i < giorni.size(); ++i) {
        // Called once per day during formatting, when the archives have already been read; an
        // empty function is allowed.
        if (avanzamento) avanzamento(giorni[i].date);
        const Giorno& g = cifre[i];
        r.dati("U ", g.u, soldiGiorno(g, false));
        r.dati("NU", g.nu, soldiGiorno(g, true));
        r.out.report.push_back(Righe::separatore());
        r.out.csv.push_back("");
        // The day's own line adds U and NU together and is labelled with the day of the month
        // alone, so the 5th appears as " 5".
        r.dati(text::padLeft(std::to_string(giorni[i].day.day()), 2), somma(g.u, g.nu), soldiUniti(g));
        r.out.report.push_back(Righe::separatore());
        r.out.csv.push_back("");
        // Adds the figures themselves, not the formatted cells.
        totale += g;
    }
    // The last day has already closed with a rule, so this second one sets the total line apart
    // with a double rule.
    r.out.report.push_back(Righe::separatore());
    r.out.csv.push_back("");
    r.dati("T.", somma(totale.u, totale.nu), soldiUniti(totale));
    r.out.report.push_back(P::rule(box::BottomLeft, kLarghezze, box::Up, box::BottomRight));
    r.out.csv.push_back("");
    return r.out;
}

// letters goes both ways: it takes the code of hotel 1 when that hotel is found and otherwise
// keeps the caller's value. This has to happen before the summary is built, which looks for "&" in
// it.
void StampaRiepilogo(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                     std::string& letters, const std::function<void(const std::string&)>& giorno) {
    try {
        if (std::optional<framework::Hotel> h = framework::findHotel(1, framework::HotelKey::NumeroHotel, folder))
            letters = h->CodiceAssistenza;
    } catch (const db::Error& e) {
        // Database errors are rethrown with the archive's name in front; other exceptions pass
        // through unchanged.
        throw framework::RunError(std::string("Archivio AnagraficaHotels.mdb non leggibile: ") + e.what());
    }
    // Held until the function returns, so reading, computing and both writes fall under one lock.
    // kBusy is the text for a station that finds the lock taken.
    const framework::RunLock turno(kFileCsv, kBusy, folder);
    const Riepilogo r = RiepilogoDatiHotel(folder, dal, al, letters, giorno);
    // The spreadsheet goes first: if writing it throws, the report is not written.
    framework::writeWorkFile(turno, kFileCsv, r.csv);
    P::writeReport(r.report, folder);
}

} // namespace housefigures
