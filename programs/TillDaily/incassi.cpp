/*
 * Prepares and prints the takings of hotel 1 for a period. StampaIncassi checks the dates, takes
 * the run lock, reads the archives, rebuilds the work database and writes the report, in that
 * order, so a failed read leaves the previous print in place. leggiSituazione joins documents to
 * their lines and payments by key, has conta turn each into a row and a share of the summary, then
 * appends the payments of pending credits. ordinate and righeReport work on those results alone,
 * without going back to the archives.
 */
#include "programs/TillDaily/incassi.h"

#include "programs/till_common/celle.h"
#include "programs/till_common/codici_iva.h"
#include "programs/till_common/documenti.h"
#include "programs/till_common/forme_pagamento.h"
#include "programs/till_common/importi.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/section_frame.h"
#include "framework/registry.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace tilldaily {

namespace {

namespace A = archives;
namespace box = framework::print::box;
using framework::print::SectionFrame;
using text::Currency;
using till::ChiaveDocumento;

constexpr int16_t kHotel = 1;
constexpr char kCarta[] = "CARTA DI CREDITO";

// These three turn a Null field into an empty text or a zero, so the sums and rows below need no
// Null checks of their own.
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
Currency importo(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

// Runs `f`; a db::Error it raises comes back with the archive's name in front.
void nelArchivio(const char* file, const std::function<void()>& f) {
    try {
        f();
    } catch (const db::Error& e) {
        // The number is kept, so a caller can still tell errors apart by it. Exceptions of other
        // types pass through unchanged.
        throw db::Error(e.number(), std::string(file) + ": " + e.what());
    }
}

// Each row of a query of an open archive, every value bound.
void ogniRiga(db::Database& d, const char* file, const std::string& sql, const std::vector<db::Value>& params,
              const std::function<void(db::Recordset&)>& f) {
    // The callback runs inside the wrapper too, so a db::Error raised while it reads a field also
    // carries the archive's name. The recordset lives only for this call: callbacks must copy out
    // what they keep.
    nelArchivio(file, [&] {
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
        for (; !rs.eof(); rs.moveNext()) f(rs);
    });
}

db::Database apri(const char* file, const fs::path& folder) {
    db::Database d;
    nelArchivio(file, [&] { d = db::Database::open(file, folder, true); });
    return d;
}

// A paid document is found by its hotel, issue date, kind and number: a payment of a pending
// credit names no series.
ChiaveDocumento senzaSerie(ChiaveDocumento k) {
    // Both the map of paid documents and the lookups in it must use this form of the key. Two
    // documents that differ only in Contatore then share one entry.
    k.Contatore = 0;
    return k;
}

// One payment row. Its kind is kept because conta picks the invoice or receipt box for a card
// payment from the payment, not from the document.
struct Movimento {
    std::string TipoDocumento;
    std::string Sigla;
    Currency Importo;
};

// A document while its parts are gathered: the first query fills the row and the totals, the next
// two append righe and incassi, and conta then folds them into riga.importi. conta must therefore
// run after both.
struct Documento {
    Riga riga;
    std::string RiepAcc;
    Currency Totale, CorrPagato, CorrNonPagato;
    std::vector<std::pair<db::Value, Currency>> righe;  // Iva, Importo
    std::vector<Movimento> incassi;
};

// What a payment's row borrows from the document it paid.
struct Pagato {
    std::string TipoDocumento, NCamera, NomeCliente, NomeDitta;
    Currency Totale;
};

// Leaves importi untouched: conta fills the amounts once the lines and payments are known.
Riga rigaDi(db::Recordset& rs) {
    Riga r;
    r.NumeroHotel = static_cast<int16_t>(numero(rs.value("NumeroHotel")));
    r.DataEmissione = testo(rs.value("DataEmissione"));
    r.TipoDocumento = testo(rs.value("TipoDocumento"));
    r.NDocumento = numero(rs.value("NDocumento"));
    r.NCamera = testo(rs.value("NCamera"));
    r.NomeCliente = testo(rs.value("NomeCliente"));
    r.NomeDitta = testo(rs.value("NomeDitta"));
    return r;
}

// The document's row and its share of the summary.
void conta(Documento& d, const till::CodiciIva& codici, const till::FormePagamento& forme, Riepilogo& t) {
    Riga& r = d.riga;
    const bool f = fattura(r.TipoDocumento);
    // An excluded document shows its total in CNP only. The early return keeps its lines and
    // payments out of the other columns and out of the summary.
    if (d.RiepAcc == A::DatiFattura::kEsclusoIncassi) {
        r.importi[CNP] = d.Totale;
        return;
    }
    if (d.RiepAcc == A::DatiFattura::kNotaCredito) {
        // This branch lowers the issued total and adds nothing to the suspended or collected
        // boxes.
        t[f ? FatE : RicE] -= d.Totale;
    } else {
        t[f ? FatE : RicE] += d.Totale;
        t[f ? FatS : RicS] += d.CorrNonPagato;
        t[f ? FatSX : RicSX] += d.CorrNonPagato;
        t[f ? FatI : RicI] += d.CorrPagato;
    }
    // A code's rate decides, or the code itself when the hotel lacks it; an empty code is 0.
    for (const auto& [iva, lordo] : d.righe)
        r.importi[codici.aliquota(iva.isNull() ? 0 : iva.toLong()) == 0 ? NSIVA : SIVA] += lordo;
    // SO starts at the whole total and only cash lowers it. With a total of 350 paid 300 by card
    // and 50 in cash, IO and IAO get 50, SO ends at 300, and the card's 300 goes to the SC and S
    // boxes.
    r.importi[SO] = d.Totale;
    for (const Movimento& m : d.incassi) {
        const std::optional<std::string> classe = forme.classe(m.Sigla);
        // A payment whose Sigla has no class is passed over, as is one of a class other than cash
        // or card: its amount stays in SO.
        if (!classe) continue;
        if (*classe == A::CodiciVari::kContanti) {
            r.importi[IO] += m.Importo;
            r.importi[IAO] += m.Importo;
            r.importi[SO] -= m.Importo;
        } else if (*classe == A::CodiciVari::kCarta) {
            // The card label takes the place of the company's name in the row, so it is what the
            // report and the work table show.
            r.NomeDitta = kCarta;
            const bool fm = fattura(m.TipoDocumento);
            t[fm ? FatSC : RicSC] += m.Importo;
            t[fm ? FatS : RicS] += m.Importo;
        }
    }
}

// The summary's boxes of 46 side by side, 10 blanks apart.
std::vector<std::string> coppia(std::string_view titoloF, std::string_view titoloR,
                                const std::array<const char*, 3>& intestazioni, const Riepilogo& t,
                                const std::array<Totale, 6>& valori) {
    // Three cells of 14 and the two dividers make the 44 characters between the borders.
    const std::vector<int> celle = {14, 14, 14};
    std::string intestazione(1, box::Right);
    for (size_t i = 0; i < 3; ++i) {
        // A heading can have at most 12 characters: with the two leading strokes it must fit in
        // 14, or the unsigned subtraction below wraps. "Emesse" makes 8 and gets 6 more strokes.
        std::string c = std::string(2, box::H) + intestazioni[i];
        intestazione += c + std::string(14 - c.size(), box::H) + (i < 2 ? box::Down : box::Left);
    }
    auto cifre = [&](size_t da) {
        std::vector<std::string> c;
        // Twelve characters for the amount and a blank on each side fill the cell of 14.
        for (size_t i = da; i < da + 3; ++i) c.push_back(" " + till::cellaImporto(t[valori[i]], 12, "#,##0.00") + " ");
        return framework::print::row(c);
    };
    auto titolo = [](std::string_view s) { return box::V + text::fitLeft(s, 44) + box::V; };
    const std::string fra(10, ' ');
    const std::string sopra = box::TopLeft + std::string(44, box::H) + box::TopRight;
    const std::string sotto = framework::print::rule(box::BottomLeft, celle, box::Up, box::BottomRight);
    return {sopra + fra + sopra, titolo(titoloF) + fra + titolo(titoloR), intestazione + fra + intestazione,
            cifre(0) + fra + cifre(3), sotto + fra + sotto};
}

// The widths must match the cells righeReport builds: for instance the number's 7 are one letter
// and 6 digits' room, and each amount takes the 9 of cella.
const SectionFrame& tabella() {
    static const SectionFrame f({{10, "Data Docum"},
                                 {7, "Numero"},
                                 {5, "Cam."},
                                 {32, "Intestatario"},
                                 {9, "Sogg. IVA"},
                                 {9, "Esen. IVA"},
                                 {9, "Incassato"},
                                 {9, "Sospeso"},
                                 {9, "Incassato"},
                                 {9, "Incassato"},
                                 {9, "Corrispe."}});
    return f;
}
// The second line of headings, one entry per column of tabella: "Incassato" above and "ad Oggi"
// below read as one title. A column added there needs an entry here.
const std::vector<std::string> kIntestazione2 = {"",        "",     "",     "",          "",         "",
                                                 "ad Oggi", "Oggi", "Oggi", "da Sospe.", "Non Paga."};

// Without a thousands separator, 999999.99 just fills the 9 characters.
std::string cella(Currency c) { return till::cellaImporto(c, 9, "##0.00"); }

// Characters 7-10, 4-5 and 1-2 of a date field as it stands.
std::string limite(const std::string& data) { return text::ddmmyyyyToYyyymmdd(data); }

} // namespace

// The field order is a contract: the INSERT in StampaIncassi names no fields, so the seven amounts
// must stand here in the order of Riga's importi.
const db::TableDef& tillDailyGenDef() {
    using db::FieldType;
    static const db::TableDef def{"TillDailyGen",
                                  {{"NumeroHotel", FieldType::Integer},
                                   {"DataEmissione", FieldType::Text, 8},
                                   {"TipoDocumento", FieldType::Text, 15},
                                   {"NDocumento", FieldType::Long},
                                   {"NCamera", FieldType::Text, 6},
                                   {"NomeCliente", FieldType::Text, 100},
                                   {"NomeDitta", FieldType::Text, 100},
                                   {"SIVA", FieldType::Currency},
                                   {"NSIVA", FieldType::Currency},
                                   {"IAO", FieldType::Currency},
                                   {"SO", FieldType::Currency},
                                   {"IO", FieldType::Currency},
                                   {"IDS", FieldType::Currency},
                                   {"CNP", FieldType::Currency}}};
    return def;
}

const db::TableDef& tillDailyTotDef() {
    using db::FieldType;
    // The lambda lets the loop append the amount fields, all of one type, while the definition
    // itself stays const and is built once.
    static const db::TableDef def = [] {
        db::TableDef d{"TillDailyTot", {{"NumeroHotel", FieldType::Integer}, {"TotDoc", FieldType::Currency}}};
        for (const char* n :
             {"FatE", "FatS", "FatI", "RicE", "RicS", "RicI", "FatSA", "FatSC", "FatSX", "RicSA", "RicSC", "RicSX"})
            d.fields.push_back({n, FieldType::Currency});
        return d;
    }();
    return def;
}

// The test is on the first three letters and is case-sensitive. Whatever does not match counts as
// a receipt, "Conto" included.
bool fattura(std::string_view TipoDocumento) { return TipoDocumento.starts_with("Fat"); }

// Both bounds are yyyymmdd texts and both days are included. The rows come back with the documents
// first and the payments of pending credits after them; ordinate puts them in print order.
Situazione leggiSituazione(const fs::path& folder, std::string_view dal, std::string_view al) {
    const till::CodiciIva codici = till::CodiciIva::leggi(folder, kHotel);
    till::FormePagamento forme;
    nelArchivio(A::file::CodiciVari, [&] { forme = till::FormePagamento::leggi(folder, kHotel); });

    db::Database fatture = apri(A::file::Fatture, folder);
    const db::Value hotel(kHotel), da{std::string(dal)}, a{std::string(al)},
        annullato{std::string(A::DatiFattura::kAnnullato)};
    // Used twice, as the tail of the first query and inside the subquery of numeri. A new
    // condition here needs its value in both parameter lists.
    const std::string documenti =
        "FROM DatiFattura WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ? "
        "AND Annullato <> ?";
    // The period's documents, then only the lines and payments of their numbers, each matched
    // to its document by the whole key.
    std::vector<Documento> docs;
    // Holds positions in docs, not pointers, because docs reallocates as it grows. The position is
    // taken just before the document is pushed.
    std::unordered_map<ChiaveDocumento, std::vector<size_t>, till::HashChiaveDocumento> indice;
    ogniRiga(
        fatture, A::file::Fatture,
        "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, NCamera, NomeCliente, NomeDitta, "
        "RiepAcc, Totale, CorrPagato, CorrNonPagato " +
            documenti,
        {hotel, da, a, annullato}, [&](db::Recordset& rs) {
            Documento d;
            d.riga = rigaDi(rs);
            d.RiepAcc = testo(rs.value("RiepAcc"));
            d.Totale = importo(rs.value("Totale"));
            d.CorrPagato = importo(rs.value("CorrPagato"));
            d.CorrNonPagato = importo(rs.value("CorrNonPagato"));
            indice[ChiaveDocumento::di(rs)].push_back(docs.size());
            docs.push_back(std::move(d));
        });
    // The subquery narrows by number only, so lines of another document with the same number come
    // back too, such as a cancelled invoice 21 beside a valid receipt 21. perDocumento finds no
    // such key in the index and drops them.
    const std::string numeri =
        " WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ? AND NDocumento In "
        "(SELECT NDocumento " +
        documenti + ")";
    // In the order of the question marks: three values for the outer query, then four for the
    // subquery.
    const std::vector<db::Value> params{hotel, da, a, hotel, da, a, annullato};
    // Each document of that key (a key twice in the archive gives two rows, each with it all).
    auto perDocumento = [&](db::Recordset& rs, const std::function<void(Documento&)>& f) {
        auto at = indice.find(ChiaveDocumento::di(rs));
        if (at != indice.end())
            for (size_t i : at->second) f(docs[i]);
    };
    ogniRiga(
        fatture, A::file::Fatture,
        "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, Iva, Importo FROM DettaglioFattura" +
            numeri,
        params, [&](db::Recordset& rs) {
            const db::Value iva = rs.value("Iva");
            const Currency lordo = importo(rs.value("Importo"));
            perDocumento(rs, [&](Documento& d) { d.righe.emplace_back(iva, lordo); });
        });
    ogniRiga(
        fatture, A::file::Fatture,
        "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, Sigla, Importo FROM Incassi" + numeri,
        params, [&](db::Recordset& rs) {
            const Movimento m{testo(rs.value("TipoDocumento")), testo(rs.value("Sigla")), importo(rs.value("Importo"))};
            perDocumento(rs, [&](Documento& d) { d.incassi.push_back(m); });
        });

    Situazione s;
    // conta comes before the move, since it writes the amounts into the row that is then moved
    // away.
    for (Documento& d : docs) {
        conta(d, codici, forme, s.riepilogo);
        s.righe.push_back(std::move(d.riga));
    }

    // The payments of pending credits collected in the period, with the documents they paid,
    // cancelled or not and of whatever date.
    const std::string nelPeriodo = " WHERE NumeroHotel = ? AND DataPagamento >= ? AND DataPagamento <= ?";
    db::Database sospesi = apri(A::file::Sospesi, folder);
    std::unordered_map<ChiaveDocumento, Pagato, till::HashChiaveDocumento> pagati;
    // The first parameter is the hotel of the outer query and the other three belong to
    // nelPeriodo. Numbers alone select the documents, so the map may hold some that no payment
    // refers to; the lookup by key sorts them out.
    ogniRiga(
        fatture, A::file::Fatture,
        "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, NCamera, NomeCliente, NomeDitta, "
        "Totale FROM DatiFattura WHERE NumeroHotel = ? AND NDocumento In (SELECT NDocumento FROM Pagamenti In "
        "'Sospesi.mdb'" +
            nelPeriodo + ")",
        {hotel, hotel, da, a}, [&](db::Recordset& rs) {
            // When several documents share the key without its series, the first one read is kept.
            pagati.try_emplace(
                senzaSerie(ChiaveDocumento::di(rs)),
                Pagato{testo(rs.value("TipoDocumento")), testo(rs.value("NCamera")), testo(rs.value("NomeCliente")),
                       testo(rs.value("NomeDitta")), importo(rs.value("Totale"))});
        });
    ogniRiga(
        sospesi, A::file::Sospesi,
        "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, ImportoPagamento FROM Pagamenti" +
            nelPeriodo,
        {hotel, da, a}, [&](db::Recordset& rs) {
            // The date, kind and number are those of the paid document, so the row sorts under its
            // issue date even when that falls outside the period.
            Riga r;
            r.NumeroHotel = static_cast<int16_t>(numero(rs.value("NumeroHotel")));
            r.DataEmissione = testo(rs.value("DataEmissione"));
            r.TipoDocumento = testo(rs.value("TipoDocumento"));
            r.NDocumento = numero(rs.value("NDocumento"));
            const Currency pagato = importo(rs.value("ImportoPagamento"));
            auto p = pagati.find(senzaSerie(ChiaveDocumento::di(rs)));
            if (p != pagati.end()) {
                r.NCamera = p->second.NCamera;
                r.NomeCliente = p->second.NomeCliente;
                r.NomeDitta = p->second.NomeDitta;
                // The paid document's whole total goes in this column, without a split by rate. A
                // payment of 100 on an invoice of 250 gives 250 here, 100 in IAO and IDS, and 100
                // more in FatI.
                r.importi[SIVA] = p->second.Totale;
                s.riepilogo[fattura(p->second.TipoDocumento) ? FatI : RicI] += pagato;
            } else {
                // With no document found, the payment still shows in its row and in the column
                // totals, but in no box of the summary.
                r.NCamera = r.NomeCliente = r.NomeDitta = " ";
            }
            // SO and IO stay at zero for these rows, which keeps them out of the "FATTURE +
            // RICEVUTE" total.
            r.importi[IAO] = pagato;
            r.importi[IDS] = pagato;
            s.righe.push_back(std::move(r));
        });
    return s;
}

std::vector<Riga> ordinate(std::vector<Riga> righe) {
    // The sort must be stable: a document and a payment of it compare equal, and the document,
    // read first, stays above its payment.
    std::stable_sort(righe.begin(), righe.end(), [](const Riga& x, const Riga& y) {
        if (int c = text::collate(x.DataEmissione, y.DataEmissione)) return c < 0;
        if (int c = text::collate(x.TipoDocumento, y.TipoDocumento)) return c < 0;
        return x.NDocumento < y.NDocumento;
    });
    return righe;
}

// Builds the lines in memory and writes nothing. The rows are printed in the order given, so the
// caller sorts them first.
std::vector<std::string> righeReport(const std::optional<std::string>& hotel, const std::string& dal,
                                     const std::string& al, const std::vector<Riga>& righe, const Riepilogo& t) {
    const SectionFrame& f = tabella();
    std::vector<std::string> out;
    // A hotel that was not found leaves its line out, and the rest moves up by one.
    if (hotel) out.push_back(*hotel);
    out.push_back("Situazione Incassi Hotel dal giorno " + dal + " al giorno " + al);
    out.insert(out.end(), {f.columnTop(), f.headings(), f.row(kIntestazione2), f.separator()});
    // Summed while the rows are printed, so the totals line and the box below cover exactly the
    // rows shown.
    std::array<Currency, 7> colonne{};
    for (const Riga& r : righe) {
        std::vector<std::string> c = {
            till::cellaData(r.DataEmissione),
            text::fitLeft(text::Left(r.TipoDocumento, 1), 1) + framework::print::figure(r.NDocumento, 6),
            framework::print::figure(text::Trim(r.NCamera), 5),
            till::cellaTesto(r.NomeCliente + "/" + r.NomeDitta, 32)};
        for (size_t i = 0; i < colonne.size(); ++i) {
            colonne[i] += r.importi[i];
            c.push_back(cella(r.importi[i]));
        }
        out.push_back(f.row(c));
    }
    out.push_back(f.separator());
    // Four empty cells for the date, number, room and name columns, before the totals.
    std::vector<std::string> totali(4);
    for (Currency c : colonne) totali.push_back(cella(c));
    out.push_back(f.row(totali));
    out.push_back(f.bottom());
    // A form feed: the summary starts on a new page.
    out.push_back("\x0C");

    out.insert(out.end(), {"", "", ""});
    out.push_back("R I E P I L O G O    I N C A S S I   D A L   G I O R N O  " + dal + "   A L    G I O R N O  " + al);
    out.insert(out.end(), {"", ""});
    const std::string venti(20, box::H);
    out.push_back(box::TopLeft + venti + box::TopRight);
    out.push_back(box::V + std::string(" FATTURE + RICEVUTE ") + box::V);
    out.push_back(box::Right + venti + box::Left);
    // For each document SO holds the total less the cash and IO the cash, so their sum gives back
    // the total: 300 + 50 = 350. An excluded document adds nothing, since both are zero.
    out.push_back(box::V + (" " + till::cellaImporto(colonne[SO] + colonne[IO], 18, "#,##0.00") + " ") + box::V);
    out.push_back(box::BottomLeft + venti + box::BottomRight);
    out.insert(out.end(), {"", ""});
    for (const std::string& l : coppia(std::string(13, ' ') + "F A T T U R E", std::string(12, ' ') + "R I C E V U T E",
                                       {"Emesse", "Sospese", "Incassate"}, t, {FatE, FatS, FatI, RicE, RicS, RicI}))
        out.push_back(l);
    out.insert(out.end(), {"", ""});
    for (const std::string& l :
         coppia(" F A T T U R E   S O S P E S E", " R I C E V U T E   S O S P E S E", {"Agenzie", "C.Credito", "Altro"},
                t, {FatSA, FatSC, FatSX, RicSA, RicSC, RicSX}))
        out.push_back(l);
    return out;
}

void StampaIncassi(const fs::path& folder, const std::string& dal, const std::string& al,
                   const framework::print::PrintMenu& menu) {
    // An empty field is an empty bound; a text that is no date would give a period nobody asked for.
    for (const std::string& d : {dal, al})
        if (!text::Trim(d).empty() && !text::parseDdmmyyyy(d))
            throw framework::RunError("La data \"" + d + "\" non \xE8 valida: scriverla come gg/mm/aaaa.");
    // turno lives until the function returns, so the lock covers the reading, the writing and the
    // menu.
    const framework::RunLock turno(
        "TillDaily", "Un'altra postazione sta preparando la situazione incassi: riprovare fra poco.", folder);
    // From here on the lock's folder is used instead of the argument, which may be empty.
    const fs::path cartella = turno.folder();
    Situazione s;
    std::optional<framework::Hotel> albergo;
    try {
        s = leggiSituazione(cartella, limite(dal), limite(al));
        // The literal 1 must stay equal to kHotel, or one hotel's name would head another's
        // figures.
        albergo = framework::findHotel(1, framework::HotelKey::Numero, cartella);
    } catch (const std::exception& e) {
        throw framework::RunError(std::string("Situazione incassi non stampata, resta la stampa precedente:\r\n") +
                                  e.what());
    }
    // Reached only after a complete read. The rows are copied here and not moved, because the
    // report below still needs them.
    framework::rebuildWorkDatabase(turno, kTillDaily, {&tillDailyGenDef(), &tillDailyTotDef()}, [&](db::Database& d) {
        for (const Riga& r : s.righe) {
            std::vector<db::Value> v = {db::Value::integer(r.NumeroHotel),
                                        db::Value(r.DataEmissione),
                                        db::Value(r.TipoDocumento),
                                        db::Value::longValue(r.NDocumento),
                                        db::Value(r.NCamera),
                                        db::Value(r.NomeCliente),
                                        db::Value(r.NomeDitta)};
            // Seven fields above and seven amounts here match the fourteen question marks.
            for (Currency c : r.importi) v.emplace_back(c);
            d.execute("INSERT INTO TillDailyGen VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", v);
        }
    });
    const std::optional<std::string> nome =
        albergo ? std::optional<std::string>(albergo->RagioneSociale) : std::nullopt;
    try {
        framework::print::ReportWriter report(framework::print::ReportWriter::Mode::Replace, cartella,
                                              framework::print::reportFileName(framework::print::ReportName::Number));
        // The rows are moved out here, so nothing after this may read s.righe.
        for (const std::string& l : righeReport(nome, dal, al, ordinate(std::move(s.righe)), s.riepilogo))
            report.line(l);
        // Closed inside the try, so that an error raised on closing becomes the same message as
        // one raised while writing.
        report.close();
    } catch (const std::exception& e) {
        throw framework::RunError(std::string("Impossibile scrivere la stampa: ") + e.what());
    }
    // The menu opens only after the report is closed, and an empty one is skipped.
    if (menu) menu();
}

} // namespace tilldaily
