/*
 * Lays out a counted day as fixed pages of 80-column lines and, in the same pass, as tab-separated
 * lines. righeIntestazione builds a whole page as a template; componiModello copies its heading,
 * fills copies of its empty row by column position and closes with its last line. The hotel's
 * fields and the printed names are fetched beforehand or through a callback, so the composing
 * itself opens no archive. Template line numbers and column offsets are shared knowledge between
 * the two functions and have to change together.
 */
#include "programs/statreturn_common/modello_c59.h"

#include "programs/statreturn_common/testata_c59.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <memory>

namespace stats {

namespace {

namespace box = framework::print::box;
using framework::print::figure;
using framework::print::rule;

const std::string V(1, box::V);

std::string blanks(size_t n) { return std::string(n, ' '); }

// A fixed text between the frame's verticals, `before` blanks ahead of it.
std::string centred(size_t before, std::string_view t) {
    return rigaNelRiquadro(before, t);
}

// A figure of the heading: the label's line closes with the figure in 4 and 3 blanks.
std::string conTotale(std::string left, long n) { return left + figure(n, 4) + blanks(3) + V; }

// Lines 26 and 28: the two tables' rules, the row number's column open between them.
std::string lati(char join) {
    // Each side is 1 + 27 + 1 + 4 + 1 + 4 + 1 = 39 wide, and two of them with the 2 blanks between
    // make 80.
    const std::string lato = rule(box::Right, {27, 4, 4}, join, box::Left);
    return lato + "  " + lato;
}

} // namespace

Intestazione intestazione(const fs::path& cartella, long numero) {
    Intestazione h{blanks(40), blanks(40), blanks(40), blanks(40)};
    // A number typed beyond the 16-bit range gets the blank heading, with no lookup and before the
    // cast to int could alter it.
    if (numero < -32768 || numero > 32767) return h;
    const auto hotel = framework::findHotel(static_cast<int>(numero), framework::HotelKey::Numero, cartella);
    if (!hotel) return h;
    h.Localita = text::padRight(hotel->Localita, 40);
    h.Riferimento = text::padRight(hotel->Riferimento, 40);
    h.RagioneSociale = text::padRight(hotel->RagioneSociale, 40);
    h.Categoria = text::padRight(hotel->Categoria, 40);
    return h;
}

Descrizione descrizioniStampate(const fs::path& cartella, int16_t hotel, int tipoDestra) {
    // std::function copies what it holds, so the database sits behind a shared pointer: all copies
    // use one open archive, which closes with the last of them.
    auto comuni = std::make_shared<db::Database>(db::Database::open(archives::file::Comuni, cartella, true));
    return [comuni, hotel, tipoDestra](bool estero, const std::string& codice) {
        // Unlike descrizioneCodice, this lookup is limited to the hotel's own rows, so a name used
        // for sorting may differ from the one printed.
        db::Recordset rs = comuni->openRecordset(
            "SELECT Descrizione FROM CodiciVari WHERE NumeroHotel = ? AND Tipo = ? AND Sigla = ?",
            db::RecordsetType::Snapshot,
            {db::Value::integer(hotel), db::Value(estero ? archives::CodiciVari::kNazioni : tipoDestra),
             db::Value(codice)});
        return rs.eof() ? std::string(kNonCodificata) : rs.value(archives::CodiciVari::Descrizione).toText();
    };
}

long numeroDi(std::string_view testo) {
    const double d = text::Val(testo);
    // The value is limited before the cast, because converting a double that does not fit in a
    // long is undefined. "3000000000" gives 1000000000.
    return d > 1e9 ? 1000000000L : d < -1e9 ? -1000000000L : static_cast<long>(d);
}

std::string numeroTxt(long n) { return text::PrintText(static_cast<double>(n)); }

std::vector<std::string> righeIntestazione(const ConteggioGiorno& g, const Intestazione& h, std::string_view data,
                                           long pagina, std::string_view titoloDestra) {
    // The shared head supplies the first 10 lines and the 20 added below complete the 30.
    // componiModello relies on the positions: 0 to 27 are the heading, 28 the empty row, 29 the
    // bottom rule.
    std::vector<std::string> t = righeTestataC59(pagina);
    const std::string vuota = centred(0, "");
    // Text positions count from 1: in "10/06/2009" the year starts at 7 and the month at 4. The
    // month goes through a number, so "06" loses its zero.
    t.push_back(V + blanks(21) + "Anno : " + text::fitLeft(text::Mid(data, 7, 4), 4) + "   Mese : " +
                figure(numeroDi(text::Mid(data, 4, 2)), 2) + "   Giorno : " + figure(numeroDi(text::Left(data, 2)), 2) +
                blanks(20) + V);
    t.push_back(vuota);
    // What is passed to conTotale must be 72 characters, as it adds 8: here 1 + 10 + 28 + 33.
    // Cutting the hotel's field to a fixed width keeps the right border in place.
    t.push_back(conTotale(V + " Comune : " + text::fitLeft(h.Localita, 28) + " Clienti del giorno precedente : ",
                          g.Precedenti));
    t.push_back(vuota);
    t.push_back(conTotale(V + " Tipo di esercizio : " + text::fitLeft(h.Riferimento, 17) +
                              " Arrivati .....................: ",
                          g.Arrivati));
    t.push_back(vuota);
    t.push_back(conTotale(V + blanks(39) + "Totale .......................: ", g.Totale));
    t.push_back(vuota);
    t.push_back(conTotale(V + " Denominazione : " + text::fitLeft(h.RagioneSociale, 40) + blanks(4) + "Partiti : ",
                          g.Partiti));
    t.push_back(vuota);
    t.push_back(conTotale(V + " Numero stelle : " + text::fitLeft(h.Categoria, 21) +
                              " Presenti nella notte .........: ",
                          g.PresentiNotte));
    t.push_back(vuota);
    t.push_back(centred(30, "CLIENTI DEL GIORNO"));
    t.push_back(rule(box::Right, {37, 2, 37}, box::Down, box::Left));
    t.push_back(V + blanks(10) + "CLIENTI STRANIERI" + blanks(10) + V + blanks(2) + V + blanks(10) +
                "CLIENTI ITALIANI" + blanks(11) + V);
    t.push_back(lati(box::Down));
    t.push_back(V + " Nazionalita' di Residenza " + V + "Arr." + V + "Par." + V + "N." + V +
                text::fitLeft(titoloDestra, 27) + V + "Arr." + V + "Par." + V);
    t.push_back(lati(box::Cross));
    t.push_back(V + blanks(27) + V + blanks(4) + V + blanks(4) + V + blanks(2) + V + blanks(27) + V + blanks(4) + V +
                blanks(4) + V);
    t.push_back(rule(box::BottomLeft, {27, 4, 4, 2, 27, 4, 4}, box::Up, box::BottomRight));
    return t;
}

Modello componiModello(const Conteggio& c, const Intestazione& h, const Descrizione& descrizione,
                       const OpzioniModello& o) {
    Modello m;
    long P = o.pagina;
    std::vector<std::string> modello = righeIntestazione(c.giorno, h, o.data, P, o.titoloDestra);
    auto intestazione = [&] {
        for (int i = 0; i < 28; ++i) m.righe.push_back(modello[static_cast<size_t>(i)]);
        ++m.pagine;
    };
    // One side of a table row: the description in 27, arrivals and departures in 4.
    auto lato = [&](std::string& riga, size_t da, const RigaCodice* r, bool estero) {
        // A side without a row keeps the template's blanks.
        if (!r) return;
        // Each replacement is as long as what it replaces, so the verticals stay put. With da = 1
        // the name fills 1 to 27, arrivals 29 to 32 and departures 34 to 37; the row number takes
        // 39 and 40, and the right side starts at 42.
        riga.replace(da, 27, text::fitLeft(descrizione(estero, r->codice), 27));
        riga.replace(da + 28, 4, figure(r->arrivi, 4));
        riga.replace(da + 33, 4, figure(r->partenze, 4));
    };
    auto riga = [&](size_t k, const RigaCodice* n, const RigaCodice* p) {
        std::string r = modello[28];
        lato(r, 1, n, true);
        r.replace(39, 2, figure(static_cast<long>(k), 2));
        lato(r, 42, p, false);
        m.righe.push_back(r);
    };

    const std::string data(o.data);
    // The day loses its leading zero but the month keeps it: "01/06/2009" becomes "1-06-2009". The
    // figures that follow are not in the form's order, as PresentiNotte comes second.
    m.raverTxt.push_back(std::to_string(numeroDi(text::Left(data, 2))) + "-" + text::Mid(data, 4, 2) + "-" +
                         text::Mid(data, 7, 4) + "\t" + numeroTxt(c.giorno.Precedenti) + "\t" +
                         numeroTxt(c.giorno.PresentiNotte) + "\t" + numeroTxt(c.giorno.Arrivati) + "\t" +
                         numeroTxt(c.giorno.Partiti) + "\t");
    intestazione();
    int sullaPagina = 0;
    size_t k = 1;
    for (; k <= kRigheTabella; ++k) {
        const RigaCodice* n = c.TabNazioni.riga(k);
        const RigaCodice* p = c.TabProvince.riga(k);
        // Used rows are an unbroken run, so the first k with neither side ends both tables. A
        // shorter table gives an empty code and zeros until then.
        if (!n && !p) break;
        auto txt = [](const RigaCodice* r) {
            return (r ? r->codice : std::string()) + "\t" + numeroTxt(r ? r->arrivi : 0) + "\t" +
                   numeroTxt(r ? r->partenze : 0) + "\t";
        };
        // Each half already ends in a tab, so the one added here leaves an empty field between
        // nation and province.
        m.raverTxt.push_back(txt(n) + "\t" + txt(p));
        riga(k, n, p);
        // A full page is closed and the next one opened at once, even when no rows are left:
        // exactly 30 rows give a second page of empty ones.
        if (++sullaPagina == kRighePagina) {
            m.righe.push_back(modello[29]);
            m.righe.push_back("\x0C");
            if (o.incremento) {
                ++P;
                // Only the line at index 2 is taken from the new heading, since the page number is
                // all that changes.
                modello[2] = righeIntestazione(c.giorno, h, o.data, P, o.titoloDestra)[2];
            }
            intestazione();
            sullaPagina = 0;
        }
    }
    // The last page is filled up with numbered empty rows, for example 13 to 30 after 12 used
    // ones. They add nothing to Raver.txt.
    for (; sullaPagina < kRighePagina; ++sullaPagina, ++k) riga(k, nullptr, nullptr);
    m.righe.push_back(modello[29]);
    // Starting at 5, two pages give 6 here, or 5 when incremento is off; pagine is 2 in both
    // cases.
    m.ultimaPagina = P;
    return m;
}

} // namespace stats
