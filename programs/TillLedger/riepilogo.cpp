/*
 * Builds the accounting summary of hotel 1 for one period and writes it to the report that the
 * print menu opens. StampaRiepilogo drives it: a Lettura gathers the rows of five sections from
 * the archives into a Riepilogo, righeRiepilogo turns them into framed text, and the writer takes
 * the lines. Reading finishes before the report is opened, so layout code never touches a
 * database. Child tables are loaded into maps by document key first, and then one ordered query
 * per section looks them up and fixes the order of the printed rows.
 */
#include "programs/TillLedger/riepilogo.h"
#include "programs/TillLedger/selezione.h"

#include "programs/till_common/celle.h"
#include "programs/till_common/documenti.h"
#include "programs/till_common/forme_pagamento.h"
#include "programs/till_common/importi.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/section_frame.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/environment.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <unordered_map>

namespace tillledger {

namespace {

namespace A = archives;
using framework::print::SectionFrame;
using text::Currency;
using till::cellaData;
using till::cellaImporto;
using till::cellaTesto;
using till::ChiaveDocumento;

constexpr int kHotel = 1;
// The pattern is as long as the column: 14 characters hold up to 999,999,999.99, the 12 of the
// narrow one up to 9,999,999.99. Change a pattern together with the width in its SectionFrame and
// in the cellaImporto calls.
constexpr const char kLarga[] = "###,###,##0.00";  // the 14-wide amounts
constexpr const char kStretta[] = "#,###,##0.00";  // the 12-wide amounts of the pending invoices

// Used for look-ups by key alone; the maps have no order, so printed order has to come from the
// ORDER BY of the query that drives a section.
template <class T>
using PerChiave = std::unordered_map<ChiaveDocumento, T, till::HashChiaveDocumento>;


// The four keys alone, for the look-ups that do not test the hotel.
ChiaveDocumento senzaHotel(db::Recordset& rs) {
    // The hotel is zeroed both when a map is filled and when it is searched, so a header matches a
    // payment by type, number and date whatever hotel it carries. A key straight from
    // ChiaveDocumento::di still holds its hotel and must not be mixed into these maps.
    ChiaveDocumento k = ChiaveDocumento::di(rs);
    k.NumeroHotel = 0;
    return k;
}

// One reading of the archives for one period. It keeps references to the folder and the period, so
// both must outlive it; leggiRiepilogo uses it as a temporary within a single expression.
class Lettura {
public:
    Lettura(const std::filesystem::path& folder, const Periodo& p) : folder_(folder), p_(p) {}

    Riepilogo leggi() {
        // The payment forms come first because pagamenti() tests each row against them, and both
        // databases must be open before any section is read.
        nelArchivio(A::file::CodiciVari, [&] { forme_ = till::FormePagamento::leggi(folder_, kHotel); });
        Riepilogo r;
        fatture_ = apri(A::file::Fatture, folder_);
        sospesi_ = apri(A::file::Sospesi, folder_);
        r.pagamenti = pagamenti();
        r.sospesi = fattureSospese();
        // The same query serves two sections: here every credit note of the period, below only
        // those whose payment form is cash, so a cash credit note appears in both.
        r.noteCredito = noteCredito(false);
        r.uscite = uscite();
        r.rimborsi = noteCredito(true);
        return r;
    }

private:
    // The values fill the question marks by position: hotel, first day, last day. Every condition
    // they are used with must keep these three in that order, with further parameters appended
    // after them.
    std::vector<db::Value> periodo() const { return {db::Value(kHotel), db::Value(p_.dal), db::Value(p_.al)}; }

    // Section 1: the period's payments of hotel 1 whose document has a header not left out
    // of the summary, a payment form of hotel 1 and a pending item.
    std::vector<RigaDocumento> pagamenti() {
        // The headers and the pending items of the numbers paid in the period: the same
        // matches as the whole tables give, the first row of each key winning.
        auto pagatiNelPeriodo = [](const char* inFile) {
            // The subquery narrows by number only, so it may bring in too much: if invoice 12 was
            // paid, a receipt 12 is loaded as well. That does no harm, as the look-up by type,
            // number and date picks the right one.
            return std::string("WHERE NDocumento In (SELECT NDocumento FROM Pagamenti") + inFile +
                   " WHERE NumeroHotel = ? AND DataPagamento >= ? AND DataPagamento <= ?)";
        };
        PerChiave<std::string> annullati;
        // This query runs on the invoices database while Pagamenti lives in the pending items'
        // one, hence the In clause; the query on Sospesi below needs none. emplace keeps the first
        // row of a key and ignores later ones.
        ogniRiga(fatture_, A::file::Fatture,
                 {"DatiFattura", chiaveE({"AnnullatoDaRiep"}), pagatiNelPeriodo(" In 'Sospesi.mdb'"), {}}, periodo(),
                 [&](db::Recordset& rs) { annullati.emplace(senzaHotel(rs), rs.value("AnnullatoDaRiep").toText()); });
        struct Pendente {
            std::string NomeDitta, NomeCliente;
        };
        PerChiave<Pendente> pendenti;
        ogniRiga(sospesi_, A::file::Sospesi, {"Sospesi", chiaveE({"NomeDitta", "NomeCliente"}), pagatiNelPeriodo(""), {}},
                 periodo(), [&](db::Recordset& rs) {
            pendenti.emplace(senzaHotel(rs), Pendente{rs.value("NomeDitta").toText(), rs.value("NomeCliente").toText()});
        });

        std::vector<RigaDocumento> righe;
        ogniRiga(sospesi_, A::file::Sospesi,
                 {"Pagamenti", chiaveE({"DataPagamento", "FormaPagamento", "ImportoPagamento"}),
                  "WHERE NumeroHotel = ? AND DataPagamento >= ? AND DataPagamento <= ? ORDER BY DataEmissione, "
                  "TipoDocumento, NDocumento",
                  {}},
                 periodo(), [&](db::Recordset& rs) {
            const ChiaveDocumento k = senzaHotel(rs);
            auto testata = annullati.find(k);
            // A payment without a header is dropped just like one whose header is marked as left
            // out; the test for end() must stay first, as the iterator is read right after it.
            if (testata == annullati.end() || testata->second == A::DatiFattura::kAnnullato) return;
            const std::string forma = rs.value("FormaPagamento").toText();
            // The form is trimmed for the look-up only; the row keeps the text as stored.
            if (!forme_.trova(text::Trim(forma))) return;
            auto pendente = pendenti.find(k);
            if (pendente == pendenti.end()) return;
            // The payment's own date goes last, under DATA RIF.; the other sections that share
            // this row type leave that cell empty.
            righe.push_back({k.TipoDocumento, k.NDocumento, k.DataEmissione, pendente->second.NomeDitta,
                             pendente->second.NomeCliente, importo(rs.value("ImportoPagamento")), forma,
                             rs.value("DataPagamento").toText()});
        });
        return righe;
    }

    // Section 2: the pending invoices of the period still open, or settled by a payment of
    // the period.
    std::vector<RigaSospeso> fattureSospese() {
        // Everything of an invoice carries its issue date, so the period narrows every table.
        const std::string fatture =
            "WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ? AND TipoDocumento = ?";
        // The invoice type is the fourth value, matching the last question mark of the condition
        // shared by all four queries of this section.
        std::vector<db::Value> params = periodo();
        params.emplace_back(A::DatiFattura::kFattura);

        struct Pagamento {
            std::string DataPagamento;
            Currency ImportoPagamento;
        };
        // Holds one payment per invoice, the first one read; later instalments change neither the
        // amount nor the date used below. Unlike in section 1, the keys here include the hotel.
        PerChiave<Pagamento> primi;
        ogniRiga(sospesi_, A::file::Sospesi, {"Pagamenti", chiaveE({"DataPagamento", "ImportoPagamento"}), fatture, {}},
                 params, [&](db::Recordset& rs) {
            primi.emplace(ChiaveDocumento::di(rs),
                          Pagamento{rs.value("DataPagamento").toText(), importo(rs.value("ImportoPagamento"))});
        });
        struct Scorporo {
            Currency imponibile, imposta;
        };
        PerChiave<Scorporo> scorpori;
        ogniRiga(fatture_, A::file::Fatture, {"ScorporoFattura", chiaveE({"Imponibile", "Imposta"}), fatture, {}}, params,
                 [&](db::Recordset& rs) {
            // An invoice may have several VAT rows, so they are summed, and operator[] opens a new
            // key at zero. Rows of 100.00 + 22.00 and 50.00 + 5.00 give a taxable amount of 150.00
            // and a tax of 27.00.
            Scorporo& s = scorpori[ChiaveDocumento::di(rs)];
            s.imponibile += importo(rs.value("Imponibile"));
            s.imposta += importo(rs.value("Imposta"));
        });
        struct Testata {
            Currency CorrNonPagato;
            std::string Indirizzo, CAP, Localita;
        };
        PerChiave<Testata> testate;
        ogniRiga(fatture_, A::file::Fatture,
                 {"DatiFattura", chiaveE({"CorrNonPagato", "Indirizzo", "CAP", "Località"}), fatture, {}}, params,
                 [&](db::Recordset& rs) {
            testate.emplace(ChiaveDocumento::di(rs),
                            Testata{importo(rs.value("CorrNonPagato")), rs.value("Indirizzo").toText(),
                                    rs.value("CAP").toText(), rs.value("Località").toText()});
        });

        std::vector<RigaSospeso> righe;
        ogniRiga(sospesi_, A::file::Sospesi,
                 {"Sospesi", chiaveE({"NomeDitta", "ImportoDaPagare"}), fatture + " ORDER BY DataEmissione, NDocumento", {}},
                 params, [&](db::Recordset& rs) {
            const ChiaveDocumento k = ChiaveDocumento::di(rs);
            // An empty amount still open lists nothing, as no comparison holds for it.
            const db::Value daPagare = rs.value("ImportoDaPagare");
            if (daPagare.isNull()) return;
            const Currency aperto = daPagare.toCurrency();
            auto primo = primi.find(k);
            const bool pagatoNelPeriodo = primo != primi.end() && p_.contiene(primo->second.DataPagamento);
            // With 50.00 open the invoice is listed whether paid or not. With 0.00 open it is
            // listed only if its recorded payment falls in the period: for January, one paid on 15
            // February is left out. A negative amount is never listed.
            if (!(aperto > Currency() || (aperto == Currency() && pagatoNelPeriodo))) return;

            RigaSospeso r{k.TipoDocumento, k.NDocumento, k.DataEmissione, rs.value("NomeDitta").toText(), {}, {}, {},
                          aperto, {}, {}};
            Currency nonPagato;
            // A missing header does not drop the invoice: the address stays empty and the unpaid
            // amount stays zero, which leads to the fallback below.
            if (auto t = testate.find(k); t != testate.end()) {
                nonPagato = t->second.CorrNonPagato;
                r.Indirizzo = t->second.Indirizzo;
                r.CAP = t->second.CAP;
                r.Localita = t->second.Localita;
            }
            // The header's unpaid amount wins over the payment: with 120.00 there and a payment of
            // 80.00 the total is 120.00; with zero there it is 80.00. With neither, the value
            // given when the row was opened stands.
            if (nonPagato != Currency()) r.totale = nonPagato;
            else if (pagatoNelPeriodo) r.totale = primo->second.ImportoPagamento;
            if (auto s = scorpori.find(k); s != scorpori.end()) {
                r.imponibile = s->second.imponibile;
                r.imposta = s->second.imposta;
            }
            righe.push_back(std::move(r));
        });
        return righe;
    }

    // Sections 3 and 5: the period's credit notes, or those refunded in cash alone.
    std::vector<RigaDocumento> noteCredito(bool soloContanti) {
        // The last list names fields that the condition or the ordering uses but the row does not
        // read.
        Selezione s{"DatiFattura",
                    {"DataEmissione", "TipoDocumento", "NDocumento", "NomeDitta", "NomeCliente", "Totale", "FormaPagamento"},
                    "WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ? AND RiepAcc = ?",
                    {"NumeroHotel", "RiepAcc"}};
        std::vector<db::Value> params = periodo();
        params.emplace_back(A::DatiFattura::kNotaCredito);
        // Condition and parameter grow together, so the fifth question mark meets the fifth value.
        // The ORDER BY has to be appended after this, or the extra test would land behind it.
        if (soloContanti) {
            s.condizione += " AND FormaPagamento = ?";
            params.emplace_back(A::DatiFattura::kContanti);
        }
        s.condizione += " ORDER BY DataEmissione, TipoDocumento, NDocumento";
        std::vector<RigaDocumento> righe;
        ogniRiga(fatture_, A::file::Fatture, s, params, [&](db::Recordset& rs) {
            righe.push_back({rs.value("TipoDocumento").toText(), numero(rs.value("NDocumento")),
                             rs.value("DataEmissione").toText(), rs.value("NomeDitta").toText(),
                             rs.value("NomeCliente").toText(), importo(rs.value("Totale")),
                             rs.value("FormaPagamento").toText(), {}});
        });
        return righe;
    }

    // Section 4: the cash paid out in the period.
    std::vector<RigaDocumento> uscite() {
        std::vector<db::Value> params = periodo();
        params.emplace_back(A::Incassi::kUscite);
        std::vector<RigaDocumento> righe;
        ogniRiga(fatture_, A::file::Fatture,
                 {"Incassi",
                  {"DataEmissione", "TipoDocumento", "Nota", "Importo", "Sigla"},
                  "WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ? AND TipoDocumento = ? ORDER BY "
                  "DataEmissione, TipoDocumento, NDocumento",
                  {"NumeroHotel", "NDocumento"}},
                 params, [&](db::Recordset& rs) {
            // Cash movements borrow the document layout: the note fills the company column and
            // Sigla the payment form column. The number is only used for sorting; nullopt makes
            // sezione() print six blanks in its place.
            righe.push_back({rs.value("TipoDocumento").toText(), std::nullopt, rs.value("DataEmissione").toText(),
                             rs.value("Nota").toText(), {}, importo(rs.value("Importo")), rs.value("Sigla").toText(), {}});
        });
        return righe;
    }

    const std::filesystem::path& folder_;
    const Periodo& p_;
    till::FormePagamento forme_;
    // Both are opened by leggi() and shared by the section readers, which therefore must not be
    // called on their own.
    db::Database fatture_, sospesi_;
};

// The eight columns of sections 1, 3, 4 and 5; the sixth holds the amounts.
const SectionFrame& ottoColonne() {
    // Built once and then shared. Each heading is padded to its column's width, and the cells made
    // in sezione() must have these same widths: 15, 6, 10, 31, 31, 14, 6 and 10.
    static const SectionFrame f({{15, " TIPO DOCUM.   "},
                                 {6, "N.DOC."},
                                 {10, "DATA EMISS"},
                                 {31, " DITTA INTESTATARIA            "},
                                 {31, " CLIENTE                       "},
                                 {14, " IMPORTO      "},
                                 {6, "F.PAG."},
                                 {10, " DATA RIF."}});
    return f;
}
// Counted from zero, like kTotaleSei below; inserting a column before the amounts means moving the
// index too, or the total would stand under another heading.
constexpr size_t kImportoOtto = 5;

// The six columns of the pending invoices; the total stands under TOTALE.
const SectionFrame& seiColonne() {
    static const SectionFrame f({{16, " DOCUMENTO      "},
                                 {10, "DATA EMISS"},
                                 {63, " DITTA INTESTATARIA " + std::string(43, ' ')},
                                 {12, " TOTALE     "},
                                 {12, " IMPONIBILE "},
                                 {12, " IMPOSTA    "}});
    return f;
}
constexpr size_t kTotaleSei = 3;

void aggiungi(std::vector<std::string>& out, const std::vector<std::string>& righe) {
    out.insert(out.end(), righe.begin(), righe.end());
}

// Appends one framed section and sums the amounts as it goes. An empty list still gets its head
// and foot, so the report keeps all its sections even for a period without movements.
void sezione(std::vector<std::string>& out, std::string_view titolo, const std::vector<RigaDocumento>& righe) {
    const SectionFrame& f = ottoColonne();
    aggiungi(out, f.titledHead(titolo));
    Currency totale;
    for (const RigaDocumento& r : righe) {
        out.push_back(f.row({cellaTesto(r.TipoDocumento, 15),
                             r.NDocumento ? framework::print::figure(*r.NDocumento, 6) : std::string(6, ' '),
                             cellaData(r.DataEmissione), cellaTesto(r.Ditta, 31), cellaTesto(r.Cliente, 31),
                             cellaImporto(r.Importo, 14, kLarga), cellaTesto(r.FormaPagamento, 6),
                             cellaData(r.DataRiferimento)}));
        totale += r.Importo;
    }
    aggiungi(out, f.totalFoot(kImportoOtto, cellaImporto(totale, 14, kLarga)));
}

void sezioneSospesi(std::vector<std::string>& out, const std::vector<RigaSospeso>& righe) {
    const SectionFrame& f = seiColonne();
    aggiungi(out, f.titledHead(" ELENCO SOSPESI (FATTURE)   "));
    // The gross of the listed invoices, not the TOTALE column: they differ when one is partly paid.
    Currency totale;
    for (const RigaSospeso& r : righe) {
        // Joined cells have to add up to their column: type 10 + number 6 = 16, and company 20 +
        // address 20 + postcode 5 + town 15 with three blanks between them = 63.
        out.push_back(f.row({cellaTesto(r.TipoDocumento, 10) + framework::print::figure(r.NDocumento, 6),
                             cellaData(r.DataEmissione),
                             cellaTesto(r.NomeDitta, 20) + " " + cellaTesto(r.Indirizzo, 20) + " " +
                                 cellaTesto(r.CAP, 5) + " " + cellaTesto(r.Localita, 15),
                             cellaImporto(r.totale, 12, kStretta), cellaImporto(r.imponibile, 12, kStretta),
                             cellaImporto(r.imposta, 12, kStretta)}));
        // An invoice of 100.00 + 22.00 shown with a TOTALE of 40.00 adds 122.00 here; one without
        // VAT rows adds nothing, though its TOTALE may not be zero.
        totale += r.imponibile + r.imposta;
    }
    aggiungi(out, f.totalFoot(kTotaleSei, cellaImporto(totale, 12, kStretta)));
}

} // namespace

// Keeps each date twice: as given, for the report's title, and year first, for the queries. 5
// March 2024 becomes 20240305, a form in which comparing text gives the order of the dates.
Periodo Periodo::di(std::string_view DataDal, std::string_view DataAl) {
    return {std::string(DataDal), std::string(DataAl), text::ddmmyyyyToYyyymmdd(DataDal),
            text::ddmmyyyyToYyyymmdd(DataAl)};
}

Riepilogo leggiRiepilogo(const std::filesystem::path& folder, const Periodo& periodo) {
    return Lettura(folder, periodo).leggi();
}

// Fixes the order of the sections on paper. The five titles are all padded to 28 characters, so a
// new or changed one should keep that length.
std::vector<std::string> righeRiepilogo(const Riepilogo& r, const Periodo& periodo) {
    std::vector<std::string> out{"RIEPILOGO CONTABILE DAL " + periodo.DataDal + " AL " + periodo.DataAl};
    sezione(out, " ELENCO PAGAMENTI DA SOSPESI", r.pagamenti);
    sezioneSospesi(out, r.sospesi);
    sezione(out, " NOTE DI CREDITO            ", r.noteCredito);
    sezione(out, " USCITE DI CASSA            ", r.uscite);
    sezione(out, " USCITE DI CASSA PER N.ACCR.", r.rimborsi);
    return out;
}

void StampaRiepilogo(const std::filesystem::path& folder, const std::string& DataDal, const std::string& DataAl,
                     const std::string& lettere, const framework::print::PrintMenu& menu,
                     const Corrispettivi& corrispettivi) {
    const Periodo periodo = Periodo::di(DataDal, DataAl);
    // Everything is read before the writer below is created in Replace mode, so an archive that
    // fails to read throws while the report is still untouched.
    const Riepilogo r = leggiRiepilogo(folder, periodo);
    // fd followed by the workstation's number, as the print menu finds it.
    framework::print::ReportWriter fd(framework::print::ReportWriter::Mode::Replace, folder,
                                      "fd" + std::to_string(files::workstationNumber()));
    for (const std::string& l : righeRiepilogo(r, periodo)) fd.line(l);
    // The takings go through the same writer and so must come before close(). If they throw, the
    // exception leaves this function and the menu is not opened.
    if (corrispettivi) corrispettivi(fd, folder, periodo, lettere);
    // Closed before the menu opens, since the menu works on the finished file and the writer would
    // otherwise still hold it.
    fd.close();
    if (menu) menu();
}

} // namespace tillledger
