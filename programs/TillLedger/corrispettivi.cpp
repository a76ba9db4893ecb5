/*
 * Adds up the takings of a period by document type, by VAT code and by department, and lays them
 * out as report tables. leggiCorrispettivi loads the splits, lines and headers of the period,
 * joins them by document key and feeds each header to Calcolo, whose fine() derives the remaining
 * splits and totals. The righe functions only format that result. StampaCorrispettivi writes the
 * first two tables, then asks before it adds the department ones.
 */
#include "programs/TillLedger/corrispettivi.h"
#include "programs/TillLedger/selezione.h"

#include "programs/till_common/celle.h"
#include "programs/till_common/codici_iva.h"
#include "programs/till_common/documenti.h"
#include "programs/till_common/importi.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/section_frame.h"
#include "platform/ui/dialogs.h"
#include "platform/text/vb.h"

#include <unordered_map>

namespace tillledger {

namespace {

namespace A = archives;
using framework::print::figure;
using framework::print::SectionFrame;
using text::Currency;
using till::ChiaveDocumento;

// Used both to select the documents and to load the VAT codes, so the two always belong to the
// same hotel.
constexpr int kHotel = 1;
// The most entries each table can hold: VAT codes for a document type, departments for a group,
// VAT codes in the summary.
constexpr size_t kSlotTipo = 9, kSlotReparto = 99, kSlotAliquota = 9;
constexpr const char kImporto[] = "###0.00";
constexpr const char kNonEsistente[] = "CODICE IVA NON ESISTENTE!";

// The values index t_.tipi and kEtichette, so the three must keep the same order.
enum Tipo { kFatture, kRicevute, kNoteSuF, kNoteSuR };
const char* const kEtichette[] = {"Fatture", "Ricevute", "Note Credito su F", "Note Credito su R"};
// The values index t_.reparti, and righeReparti lists its titles in this order.
enum Gruppo { kSuFatture, kSuRicevute, kSuTotale };

// Rows collected under their document's key; the vector keeps them in the order read.
template <class T>
using PerChiave = std::unordered_map<ChiaveDocumento, std::vector<T>, till::HashChiaveDocumento>;

// A split as stored with an invoice, not to be confused with till::Scorporo, the result of a
// calculation. The code stays a db::Value because a null one must be skipped, not read as 0.
struct Scorporo {
    db::Value CodiceIva;
    Currency Imponibile, Imposta;
};

struct Riga {
    db::Value CodiceVoce, Iva;
    std::string Descrizione;
    Currency Importo;
    long Quantita = 0;
};

// The marks keep their nulls, since a null decides whether the document counts.
struct Testata {
    ChiaveDocumento chiave;
    db::Value RiepAcc, Annullato, CorrNonPagato;
};

// The lines that count: an invoice item, or a down payment or receipt line without one.
bool rigaValida(const Riga& r) {
    // A null or zero CodiceVoce falls through to the description: "Acconto camera" counts without
    // an item code, "Saldo" does not.
    if (!r.CodiceVoce.isNull() && r.CodiceVoce.toLong() > 0) return true;
    return text::UCase(text::Left(r.Descrizione, 7)) == "ACCONTO" || text::UCase(text::Left(r.Descrizione, 8)) == "RICEVUTA";
}

// A null equals nothing, so a negated call is true for a null. Callers that must refuse nulls test
// for them first.
bool uguale(const db::Value& v, const char* s) { return !v.isNull() && v.toText() == s; }

// Accumulates one period: call documento() for each header, then fine() once, as a second call
// would add the totals again. The order of the documents matters, because codes and departments
// take the limited slots as they first appear. The VAT codes are held by reference and must
// outlive the object.
class Calcolo {
public:
    Calcolo(const till::CodiciIva& codici, bool opzioneR) : codici_(codici), opzioneR_(opzioneR) {}

    void documento(const Testata& h, const std::vector<Scorporo>* scorpori, const std::vector<Riga>* righe) {
        const std::string& tipo = h.chiave.TipoDocumento;
        // The first letter alone decides, in upper case: "Ric.Accr.n." goes with the receipts, and
        // a kind that begins with anything else is ignored.
        if (tipo.empty() || (tipo[0] != 'F' && tipo[0] != 'R')) return;
        const bool fattura = tipo[0] == 'F';
        const bool nota = uguale(h.RiepAcc, A::DatiFattura::kNotaCredito);
        TotaliTipo& t = t_.tipi[fattura ? (nota ? kNoteSuF : kFatture) : (nota ? kNoteSuR : kRicevute)];

        // Every number issued widens the range, whether it counts in the takings or not.
        const std::int32_t n = h.chiave.NDocumento;
        // Zero means that no number has been seen yet.
        if (t.dal == 0 || n < t.dal) t.dal = n;
        if (t.al == 0 || n > t.al) t.al = n;

        // An empty mark or unpaid part fails the comparisons that would let the document count.
        if (h.Annullato.isNull() || uguale(h.Annullato, A::DatiFattura::kAnnullato)) return;
        if (h.RiepAcc.isNull() || uguale(h.RiepAcc, A::DatiFattura::kEsclusoIncassi)) return;
        const bool nonPagato = h.CorrNonPagato.isNull() || h.CorrNonPagato.toCurrency() > Currency();
        // A receipt with an unpaid part is left out unless it has the kRiepilogativo mark or the
        // option R is on. An invoice counts even when unpaid.
        if (!fattura && nonPagato && !uguale(h.RiepAcc, A::DatiFattura::kRiepilogativo) && !opzioneR_) return;

        // Amounts of a credit note are taken off, in its own type's slots as well as in the
        // departments.
        const int segno = nota ? -1 : 1;
        // An invoice takes its tax from the stored split; its lines serve only the departments
        // further down.
        if (fattura && scorpori) {
            for (const Scorporo& s : *scorpori) {
                if (s.CodiceIva.isNull()) continue;
                if (SlotIva* slot = slotTipo(t, s.CodiceIva.toLong())) {
                    slot->imponibile += s.Imponibile * segno;
                    slot->imposta += s.Imposta * segno;
                    slot->totale += (s.Imponibile + s.Imposta) * segno;
                }
            }
        }
        if (!righe) return;
        for (const Riga& r : *righe) {
            if (!rigaValida(r) || r.Iva.isNull()) continue;
            const int codice = r.Iva.toLong();
            if (!fattura) {
                // A receipt stores no split of its own: it is derived from the gross.
                if (SlotIva* slot = slotTipo(t, codice)) {
                    // The split is worked out again from the slot's running gross and replaces the
                    // previous one. At 10%, lines of 66 and 44 give first 60 + 6, then 100 + 10
                    // for the gross of 110; adding the splits would count the 66 twice.
                    slot->totale += r.Importo * segno;
                    const till::Scorporo s = till::scorpora(slot->totale, codici_.aliquota(codice));
                    slot->imponibile = s.imponibile;
                    slot->imposta = s.imposta;
                }
            }
            // Each line is entered twice, under its kind and under the total, so the third group
            // is complete by itself.
            reparto(t_.reparti[fattura ? kSuFatture : kSuRicevute], r, codice, segno);
            reparto(t_.reparti[kSuTotale], r, codice, segno);
        }
    }

    // Closes the calculation in a fixed order: grand totals from the type slots, then the split of
    // each department, then the summary by VAT code, which reads those splits.
    TotaliCorrispettivi fine() {
        for (const TotaliTipo& t : t_.tipi)
            for (const SlotIva& s : t.slot) {
                t_.imponibile += s.imponibile;
                t_.imposta += s.imposta;
                t_.totale += s.totale;
            }
        for (TotaliReparto& g : t_.reparti) {
            for (Reparto& r : g.reparti) {
                const till::CodiciIva::Codice* c = codici_.trova(r.codice);
                // A code missing from the table is printed as the line had it.
                r.codiceStampato = c ? c->Codice : r.codice;
                // The department's split is derived from its whole gross, for invoices too. Its
                // tax can therefore differ by rounding from the first table, where invoices use
                // the stored split.
                const till::Scorporo s = till::scorpora(r.lordo, codici_.aliquota(r.codice));
                r.imponibile = s.imponibile;
                r.imposta = s.imposta;
                g.imponibile += r.imponibile;
                g.imposta += r.imposta;
                g.lordo += r.lordo;
            }
        }
        // The total group already holds invoices and receipts together; adding the other two would
        // double the amounts.
        for (const Reparto& r : t_.reparti[kSuTotale].reparti) aliquota(r);
        return t_;
    }

private:
    // The slot of the code, else the next free one; none once nine codes hold them all.
    static SlotIva* slotTipo(TotaliTipo& t, int codice) {
        // The pointer returned is valid only until the next push_back on this vector, so callers
        // use it at once.
        for (SlotIva& s : t.slot)
            if (s.codice == codice) return &s;
        if (t.slot.size() == kSlotTipo) return nullptr;
        t.slot.push_back({codice, {}, {}, {}});
        return &t.slot.back();
    }

    // A line joins the department of its description at its code, else opens one; a blank
    // description or a code below 0 has no department, nor has a line once 99 are open.
    static void reparto(TotaliReparto& g, const Riga& r, int codice, int segno) {
        const std::string descrizione = text::Trim(r.Descrizione);
        if (descrizione.empty() || codice < 0) return;
        Reparto* d = nullptr;
        // Description and code must both match: the same description at codes 10 and 22 makes two
        // departments. Case counts, outer blanks do not.
        for (Reparto& x : g.reparti)
            if (x.descrizione == descrizione && x.codice == codice) {
                d = &x;
                break;
            }
        if (!d) {
            if (g.reparti.size() == kSlotReparto) return;
            d = &g.reparti.emplace_back();
            d->descrizione = descrizione;
            d->codice = codice;
        }
        d->lordo += r.Importo * segno;
        d->quantita += r.Quantita;  // as stored, for credit notes too
    }

    // Adds a finished department to the summary. The totals are raised before a slot is sought, so
    // they include departments whose code finds no room among the nine.
    void aliquota(const Reparto& r) {
        TotaliAliquota& a = t_.aliquote;
        a.imponibile += r.imponibile;
        a.imposta += r.imposta;
        a.totale += r.lordo;
        Aliquota* slot = nullptr;
        // Compared by the printed code, so departments that print the same code share a row.
        for (Aliquota& x : a.slot)
            if (x.codice == r.codiceStampato) {
                slot = &x;
                break;
            }
        if (!slot) {
            if (a.slot.size() == kSlotAliquota) return;
            const till::CodiciIva::Codice* c = codici_.trova(r.codice);
            slot = &a.slot.emplace_back();
            slot->codice = r.codiceStampato;
            // The first department to open the slot sets its description; a code unknown to the
            // table gets the fixed notice instead.
            slot->descrizione = c ? c->Descrizione : kNonEsistente;
        }
        slot->imponibile += r.imponibile;
        slot->imposta += r.imposta;
        slot->totale += r.lordo;
    }

    const till::CodiciIva& codici_;
    bool opzioneR_;
    TotaliCorrispettivi t_;
};

// The columns of a takings table: `prima`, the taxable, the tax and the total, then `dopo`.
SectionFrame colonne(std::vector<SectionFrame::Column> prima, std::vector<SectionFrame::Column> dopo = {}) {
    // The three widths of 10 must agree with the width that cella() pads to.
    prima.insert(prima.end(), {{10, "Imponibile"}, {10, " Imposta  "}, {10, " Totale   "}});
    prima.insert(prima.end(), dopo.begin(), dopo.end());
    return SectionFrame(std::move(prima));
}

// Table 1: the document types.
const SectionFrame& tabellaTipi() {
    // Built on first use and kept for the life of the program, so the reference returned stays
    // valid.
    static const SectionFrame f = colonne({{20, " Tipo Documento     "}, {6, "Dal N."}, {6, "Al N. "}, {4, "%IVA"}});
    return f;
}

const SectionFrame& tabellaAliquote() {
    static const SectionFrame f = colonne({{39, " Descrizione Aliquota I.V.A.           "}});
    return f;
}

const SectionFrame& tabellaReparti() {
    static const SectionFrame f = colonne({{34, " Descrizione Reparto/Voce Fattura "}, {4, "%IVA"}}, {{6, " Qnt. "}});
    return f;
}

std::string cella(Currency c) { return till::cellaImporto(c, 10, kImporto); }

void aggiungi(std::vector<std::string>& out, const std::vector<std::string>& righe) {
    out.insert(out.end(), righe.begin(), righe.end());
}

void testa(std::vector<std::string>& out, const SectionFrame& f) {
    aggiungi(out, {f.columnTop(), f.headings(), f.separator()});
}

} // namespace

// Reads splits and lines before the headers and joins them in memory, so the documents can be
// processed in the headers' order without a query for each. An archive row whose key matches no
// header is simply never looked up.
TotaliCorrispettivi leggiCorrispettivi(const std::filesystem::path& folder, const Periodo& periodo,
                                       const std::string& lettere) {
    db::Database fatture = apri(A::file::Fatture, folder);
    const till::CodiciIva codici = till::CodiciIva::leggi(folder, kHotel);
    // The order follows the three question marks of the condition: hotel, first date, last date.
    const std::vector<db::Value> params{db::Value(kHotel), db::Value(periodo.dal), db::Value(periodo.al)};
    // Everything of a document carries its issue date, so the period narrows every table.
    const std::string nelPeriodo = "WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ?";

    PerChiave<Scorporo> scorpori;
    ogniRiga(fatture, A::file::Fatture, {"ScorporoFattura", chiaveE({"CodiceIva", "Imponibile", "Imposta"}), nelPeriodo, {}},
             params, [&](db::Recordset& rs) {
        scorpori[ChiaveDocumento::di(rs)].push_back(
            {rs.value("CodiceIva"), importo(rs.value("Imponibile")), importo(rs.value("Imposta"))});
    });
    PerChiave<Riga> righe;
    ogniRiga(fatture, A::file::Fatture,
             {"DettaglioFattura", chiaveE({"CodiceVoce", "Descrizione", "Quantità", "Importo", "Iva"}), nelPeriodo, {}},
             params, [&](db::Recordset& rs) {
        righe[ChiaveDocumento::di(rs)].push_back({rs.value("CodiceVoce"), rs.value("Iva"), rs.value("Descrizione").toText(),
                                                  importo(rs.value("Importo")), numero(rs.value("Quantità"))});
    });
    // The headers in the order the archive holds them.
    std::vector<Testata> testate;
    ogniRiga(fatture, A::file::Fatture, {"DatiFattura", chiaveE({"RiepAcc", "Annullato", "CorrNonPagato"}), nelPeriodo, {}},
             params, [&](db::Recordset& rs) {
        testate.push_back({ChiaveDocumento::di(rs), rs.value("RiepAcc"), rs.value("Annullato"), rs.value("CorrNonPagato")});
    });

    // Only a capital R counts, wherever it stands among the letters.
    Calcolo c(codici, lettere.find('R') != std::string::npos);
    for (const Testata& h : testate) {
        auto s = scorpori.find(h.chiave);
        auto r = righe.find(h.chiave);
        // A document without splits or lines is passed with null pointers, and still widens the
        // number range of its type.
        c.documento(h, s == scorpori.end() ? nullptr : &s->second, r == righe.end() ? nullptr : &r->second);
    }
    return c.fine();
}

// Lays out the table of document types and the summary by VAT code. A type's number range goes on
// its first row only, and a type with no amounts has no row at all, even if numbers were issued.
std::vector<std::string> righeCorrispettivi(const TotaliCorrispettivi& t) {
    std::vector<std::string> out{""};
    const SectionFrame& f = tabellaTipi();
    testa(out, f);
    for (size_t i = 0; i < t.tipi.size(); ++i) {
        const TotaliTipo& tipo = t.tipi[i];
        // A slot that totals zero ends its type's rows.
        for (size_t k = 0; k < tipo.slot.size() && tipo.slot[k].totale != Currency(); ++k) {
            const SlotIva& s = tipo.slot[k];
            out.push_back(f.row({till::cellaTesto(kEtichette[i], 20), figure(k == 0 ? tipo.dal : 0, 6),
                                 figure(k == 0 ? tipo.al : 0, 6), figure(s.codice, 4), cella(s.imponibile),
                                 cella(s.imposta), cella(s.totale)}));
        }
    }
    // The grand totals go under the last three columns: taxable, tax and total.
    aggiungi(out, f.tailFoot(3, {cella(t.imponibile), cella(t.imposta), cella(t.totale)}));
    aggiungi(out, {"", ""});

    const SectionFrame& a = tabellaAliquote();
    testa(out, a);
    for (const Aliquota& s : t.aliquote.slot)
        out.push_back(a.row({till::cellaTesto(s.descrizione, 39), cella(s.imponibile), cella(s.imposta), cella(s.totale)}));
    aggiungi(out, a.tailFoot(3, {cella(t.aliquote.imponibile), cella(t.aliquote.imposta), cella(t.aliquote.totale)}));
    aggiungi(out, {"", ""});
    return out;
}

std::vector<std::string> righeReparti(const TotaliCorrispettivi& t) {
    static const char* const kTitoli[] = {"Corrispettivi per Reparto su Fatture",
                                          "Corrispettivi per Reparto su Ricevute Fiscali",
                                          "Corrispettivi per Reparto su Totale Documenti"};
    const SectionFrame& f = tabellaReparti();
    std::vector<std::string> out;
    for (size_t g = 0; g < t.reparti.size(); ++g) {
        out.push_back(kTitoli[g]);
        testa(out, f);
        for (const Reparto& r : t.reparti[g].reparti)
            out.push_back(f.row({till::cellaTesto(r.descrizione, 34), figure(r.codiceStampato, 4), cella(r.imponibile),
                                 cella(r.imposta), cella(r.lordo), figure(r.quantita, 6)}));
        const TotaliReparto& tot = t.reparti[g];
        // Five cells cover the columns from %IVA to the quantity; the first and last are blank
        // because a sum of codes or of mixed quantities is not shown.
        aggiungi(out, f.tailFoot(5, {"", cella(tot.imponibile), cella(tot.imposta), cella(tot.lordo), ""}));
        aggiungi(out, {"", ""});
    }
    return out;
}

// Everything is read and calculated before the first line is written, so a failed read adds
// nothing to the report. The question comes after the first two tables are out: "no", the default
// answer, leaves those in place and skips only the departments.
void StampaCorrispettivi(framework::print::ReportWriter& fd, const std::filesystem::path& folder,
                         const Periodo& periodo, const std::string& lettere) {
    const TotaliCorrispettivi t = leggiCorrispettivi(folder, periodo, lettere);
    for (const std::string& l : righeCorrispettivi(t)) fd.line(l);
    if (!ui::dialogs().askYesNoDefaultNo("Completo la stampa?", "Totali per Reparto")) return;
    for (const std::string& l : righeReparti(t)) fd.line(l);
}

} // namespace tillledger
