/*
 * Builds the guest form as plain text lines and reads the cards it prints. schedeModulo returns a
 * function that looks up one card by guest code, and componiModuloOspiti calls such a function for
 * the day's arrivals and departures. The page frame comes from righeModulo, whose 27 lines are
 * then addressed by fixed position, while the cells of the empty row are overwritten at fixed
 * columns. Pieces of text must therefore keep their widths, as one character too many shifts the
 * columns after it.
 */
#include "programs/statreturn_common/modulo_ospiti.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <memory>

namespace stats {

namespace {

namespace box = framework::print::box;
namespace SC = archives::Scheda_Cliente;
using framework::print::figure;
using framework::print::rule;

// A box character is a single char, so offsets in a line equal its columns; the replace calls of
// componiModuloOspiti rely on that.
const std::string V(1, box::V);

std::string blanks(size_t n) { return std::string(n, ' '); }
std::string volte(size_t n, char c) { return std::string(n, c); }

// The widths of the heading block's two halves.
struct Meta {
    size_t sinistra, destra;
};
// Either split adds up to 105, which with three bars makes the 108 columns of the form. Widening
// one half means narrowing the other.
Meta meta(const OpzioniModulo& o) { return o.testata == TestataModulo::C60 ? Meta{52, 53} : Meta{55, 50}; }

// The departures' columns after the description: the arrival date, the nights (when
// there are), the notes.
std::vector<int> colonnePartenze(const OpzioniModulo& o) {
    // With notti 4 the list is 3, 6, 20, 5, 4, 28: 66 columns and 7 bars, 73 in all. The arrivals'
    // table takes 33 and the gap 2, which gives 108.
    std::vector<int> w = {3, 6, 20, 5};
    if (o.notti > 0) w.push_back(static_cast<int>(o.notti));
    w.push_back(static_cast<int>(o.note()));
    return w;
}

// A rule across both tables.
std::string regolaTabelle(char sinistra, char giunzione, char destra, const OpzioniModulo& o) {
    return rule(sinistra, {3, 6, 20}, giunzione, destra) + "  " + rule(sinistra, colonnePartenze(o), giunzione, destra);
}

// The notes column's heading, centred as the form has it.
std::string titoloNote(size_t w) {
    const std::string t = "A N N O T A Z I O N I";
    // An odd remainder puts the extra blank on the right: 28 leaves 7, split into 3 and 4. The
    // subtraction is unsigned, so w must be at least the title's 21 characters.
    const size_t prima = (w - t.size()) / 2;
    return blanks(prima) + t + blanks(w - t.size() - prima);
}

// The departures' end of a heading line: the nights cell (when there is one) and the notes.
std::string codaPartenze(const OpzioniModulo& o, std::string_view notti, const std::string& note) {
    return (o.notti > 0 ? text::fitLeft(notti, o.notti) + V : std::string()) + note + V;
}

// Lines 11 to 15: the hotel's value on the left, a figure of the day on the right.
std::string rigaMeta(const Meta& m, std::string_view etichetta, const std::string& valore,
                     std::string_view voce, long n) {
    // The 19 are two blanks and a label of 17 characters, so a new label has to be padded to 17.
    // In the same way the 48 below are a caption of 43 and the figure's 5.
    const std::string sinistra =
        etichetta.empty() ? blanks(m.sinistra) : "  " + std::string(etichetta) + text::fitLeft(valore, m.sinistra - 19);
    return V + sinistra + V + std::string(voce) + figure(n, 5) + blanks(m.destra - 48) + V;
}

std::string rigaPagina(long pagina) { return V + blanks(12) + V + blanks(80) + V + "Pag.n." + figure(pagina, 5) + " " + V; }

// The nights days of a stay; one for a departure on its day of arrival, none when a date is no date.
std::optional<long> nottiDi(const SchedaModulo& s) {
    const auto a = text::parseYyyymmdd(s.DataArrivo);
    const auto p = text::parseYyyymmdd(s.DataPartenzaReale);
    if (!a || !p) return std::nullopt;
    const long n = text::daysBetween(*a, *p);
    return n == 0 ? 1 : n;
}

} // namespace

LetturaScheda schedeModulo(const fs::path& cartella, int16_t hotel, NumeroStampato numero) {
    // std::function copies what it captures. Behind shared pointers the two databases are common
    // to all copies of the returned function and go away with the last one.
    auto schede = std::make_shared<db::Database>(db::Database::open(archives::file::SchedaCliente, cartella, true));
    auto comuni = std::make_shared<db::Database>(db::Database::open(archives::file::Comuni, cartella, true));
    return [schede, comuni, hotel, numero](int32_t codice) -> std::optional<SchedaModulo> {
        db::Recordset rs = schede->openRecordset(
            "SELECT NumeroSchedina, Nazione, Provincia, DataArrivo, DataPartenzaReale FROM Scheda_Cliente "
            "WHERE NumeroHotel = ? AND NumeroProgressivo = ?",
            db::RecordsetType::Snapshot, {db::Value::integer(hotel), db::Value::longValue(codice)});
        if (rs.eof()) return std::nullopt;
        SchedaModulo s;
        // With Schedina and a null NumeroSchedina, numero stays empty and the form shows blanks in
        // its cell.
        if (numero == NumeroStampato::Progressivo) {
            s.numero = codice;
        } else if (const db::Value n = rs.value(SC::NumeroSchedina); !n.isNull()) {
            s.numero = n.toLong();
        }
        const bool italia = rs.value(SC::Nazione).toText() == archives::kItalia;
        // The code table and the field must follow the same test, or a province code would be
        // looked up among the nations.
        const std::optional<std::string> d =
            descrizioneCodice(*comuni, italia ? archives::CodiciVari::kProvince : archives::CodiciVari::kNazioni,
                              rs.value(italia ? SC::Provincia : SC::Nazione).toText());
        s.descrizione = d ? text::Trim(text::Left(*d, 20)) : kSenzaCodice;
        s.DataArrivo = rs.value(SC::DataArrivo).toText();
        s.DataPartenzaReale = rs.value(SC::DataPartenzaReale).toText();
        return s;
    };
}

std::vector<std::string> righeModulo(const ConteggioGiorno& g, const Intestazione& h, std::string_view data,
                                     long pagina, const OpzioniModulo& o) {
    const Meta m = meta(o);
    const bool c60 = o.testata == TestataModulo::C60;
    // The order of these lines is a contract with componiModuloOspiti: it copies indexes 0 to 24
    // as the heading, rewrites 2 with the page number, closes the table with 25 and fills copies
    // of 26. Adding or removing a line here means changing those indexes too.
    std::vector<std::string> t;
    const std::string testata = rule(box::TopLeft, {12}, "", box::TopRight);
    t.push_back(testata + blanks(21) + "R E P U B B L I C A     I T A L I A N A" + blanks(20) + testata);
    t.push_back(V + " Mod. RAVER " + V + "  MINISTERO DEL TURISMO E DELLO SPETTACOLO  -  ISTITUTO CENTRALE DI STATISTICA  " +
                V + blanks(12) + V);
    t.push_back(rigaPagina(pagina));
    t.push_back(V + text::fitLeft(o.codiceModulo, 12) + V +
                "  E N T E   N A Z I O N A L E   I T A L I A N O   P E R   I L    T U R I S M O  " + V + blanks(12) + V);
    t.push_back(c60 ? rule(box::BottomLeft, {12, 80, 12}, box::Up, box::BottomRight)
                    : rule(box::BottomLeft, {106}, "", box::BottomRight));
    t.push_back(" ");
    t.push_back("  R I L E V A Z I O N E    D E I    C L I E N T I    N E G L I    E S E R C I Z I    A L B E R G H I E R I");
    const std::vector<int> due = {static_cast<int>(m.sinistra), static_cast<int>(m.destra)};
    t.push_back(rule(box::TopLeft, due, box::Down, box::TopRight));
    t.push_back(V + "  COMUNE DI : " + text::fitLeft(h.Localita, m.sinistra - 15) + " " + V + blanks(17) +
                "MOVIMENTO DEL GIORNO" + blanks(m.destra - 37) + V);
    t.push_back(rule(box::Right, due, box::Cross, box::Left));
    t.push_back(rigaMeta(m, "ESERCIZIO      : ", h.Riferimento, "   PRESENTI NELLA NOTTE PRECEDENTE . . . N.", g.Precedenti));
    t.push_back(rigaMeta(m, "", "", "   ARRIVATI. . . . . . . . . . . . . . . N.", g.Arrivati));
    t.push_back(rigaMeta(m, "DENOMINAZIONE  : ", h.RagioneSociale, blanks(26) + "TOTALE . . . . N.", g.Totale));
    t.push_back(rigaMeta(m, "", "", "   PARTITI . . . . . . . . . . . . . . . N.", g.Partiti));
    t.push_back(rigaMeta(m, "TIPO E CATEG.  : ", h.Categoria, "   PRESENTI NELLA NOTTE. . . . . . . . . N.", g.PresentiNotte));
    t.push_back(rule(box::BottomLeft, due, box::Up, box::BottomRight));
    t.push_back(" ");
    t.push_back(blanks(34) + "ARRIVATI E PARTITI DEL GIORNO " + std::string(data));
    t.push_back(rule(box::TopLeft, {31}, "", box::TopRight) + "  " + rule(box::TopLeft, {71}, "", box::TopRight));
    t.push_back(V + blanks(8) + "A R R I V A T I" + blanks(8) + V + "  " + V + blanks(29) + "P A R T I T I" +
                blanks(29) + V);
    if (c60) {
        std::vector<int> destra = colonnePartenze(o);
        destra.erase(destra.begin());  // NUMERO spans the row number and the number
        // 10 is the row number's 3, the bar between and the number's 6, so the total width stays
        // the same.
        destra[0] = 10;
        t.push_back(rule(box::Right, {10, 20}, box::Down, box::Left) + "  " +
                    rule(box::Right, destra, box::Down, box::Left));
    } else {
        t.push_back(rule(box::Right, {31}, "", box::Left) + "  " + rule(box::Right, {71}, "", box::Left));
    }
    const std::string numero = V + "  NUMERO  " + V + "    NAZIONALITA'    " + V;
    t.push_back(numero + "  " + numero + " DATA" + V + codaPartenze(o, "NOTT", blanks(o.note())));
    // The middle one of three heading lines has a piece of rule in its first cells, because NUMERO
    // above it spans the ORD and number columns below.
    const std::string sopraOrd = c60 ? rule(box::Right, {3, 6}, box::Down, box::Left) : rule(box::Right, {10}, "", box::Left);
    const std::string o20 = "         O          ";
    t.push_back(sopraOrd + o20 + V + "  " + sopraOrd + o20 + V + "  DI " + V +
                codaPartenze(o, "INT.", titoloNote(o.note())));
    const std::string ord = V + "ORD" + V + text::fitLeft(o.titoloNumero, 6) + V + "     PROVINCIA      " + V;
    t.push_back(ord + "  " + ord + " ARR." + V + codaPartenze(o, "", blanks(o.note())));
    t.push_back(regolaTabelle(box::Right, box::Cross, box::Left, o));
    t.push_back(regolaTabelle(box::BottomLeft, box::Up, box::BottomRight, o));
    const std::string vuoto = V + blanks(3) + V + blanks(6) + V + blanks(20) + V;
    t.push_back(vuoto + "  " + vuoto + blanks(5) + V + codaPartenze(o, "", volte(o.note(), '.')));
    return t;
}

ModuloOspiti componiModuloOspiti(const Conteggio& c, const Intestazione& h, const LetturaScheda& scheda,
                                 const OpzioniModulo& o, const ValoriModulo& v) {
    ModuloOspiti m;
    // The counter is the last number used, so 7 makes the first page 8. The number passed to
    // righeModulo here is replaced before a heading is copied out.
    long P = v.contatore;
    std::vector<std::string> modello = righeModulo(c.giorno, h, v.data, P, o);
    // A reference into modello: its lines may be rewritten, but the vector must not grow or shrink
    // while this is in use.
    const std::string& riga26 = modello[25];
    auto righeNotti = [&] {
        // m.notti is not reset between pages, so the figure is the running total up to here.
        // Column 73 sets it under the nights column.
        m.righe.push_back(blanks(73) + V + figure(m.notti, o.notti) + V);
        m.righe.push_back(blanks(73) + rule(box::BottomLeft, {static_cast<int>(o.notti)}, "", box::BottomRight));
    };
    auto numeri = [](std::string& r, int k) {
        r.replace(1, 3, figure(k, 3));
        r.replace(36, 3, figure(k, 3));
    };
    // One side of a row: the number in 6 and the description in 20 from column `da`.
    auto lato = [](std::string& r, size_t da, const SchedaModulo& s) {
        // Each replacement is as long as its cell. From 5, the number fills columns 5 to 10, the
        // bar stays at 11 and the description fills 12 to 31.
        r.replace(da, 6, s.numero ? figure(*s.numero, 6) : blanks(6));
        r.replace(da + 7, 20, text::fitLeft(s.descrizione, 20));
    };

    size_t a = 0, p = 0;
    int k = 1;
    // Row by row the two lists are paired only by position, and the longer one sets the length.
    // With 31 arrivals and 12 departures, page one has 30 rows and page two the last arrival. A
    // code without a card still uses its row, with blank cells.
    while (a < c.Arrivi.size() || p < c.Partenze.size()) {
        std::string r = modello[26];
        if (a < c.Arrivi.size()) {
            if (const auto s = scheda(c.Arrivi[a])) lato(r, 5, *s);
            ++a;
        }
        if (p < c.Partenze.size()) {
            if (const auto s = scheda(c.Partenze[p])) {
                lato(r, 40, *s);
                // The date is yyyymmdd and Mid counts from 1, so 20240315 prints as 15/03.
                r.replace(68, 5, text::fitLeft(text::Mid(s->DataArrivo, 7, 2) + "/" + text::Mid(s->DataArrivo, 5, 2), 5));
                if (o.notti > 0) {
                    if (const auto n = nottiDi(*s)) {
                        r.replace(74, o.notti, figure(*n, o.notti));
                        m.notti += *n;
                    }
                }
            }
            ++p;
        }
        numeri(r, k);
        // The heading waits for the page's first row, so empty lists print nothing and leave
        // ultimaPagina at the counter.
        if (k == 1) {
            modello[2] = rigaPagina(++P);
            m.righe.insert(m.righe.end(), modello.begin(), modello.begin() + 25);
            ++m.pagine;
        }
        m.righe.push_back(r);
        if (++k > kRighePagina) {
            m.righe.push_back(riga26);
            if (o.nottiAPaginaPiena && o.notti > 0) righeNotti();
            // Sent after each full page; senzaSaltoFinale acts only on a last page that is not
            // full.
            m.righe.push_back("\x0C");
            k = 1;
        }
    }
    // k is 1 here when there were no rows or the last page was exactly full, and that page has
    // already been closed in the loop.
    if (k > 1) {
        for (; k <= kRighePagina; ++k) {
            std::string r = modello[26];
            numeri(r, k);
            m.righe.push_back(r);
        }
        m.righe.push_back(riga26);
        if (o.chiusura == ChiusuraModulo::Notti) {
            if (o.notti > 0) righeNotti();
            if (!v.senzaSaltoFinale) m.righe.push_back("\x0C");
        }
    }
    m.ultimaPagina = P;
    return m;
}

} // namespace stats
