/*
 * Turns the documents of a period into the records of the three accounting files and has them
 * written together. componiEsa first loads the VAT codes, the department of each item, and the
 * documents with their lines and payments, then walks the documents once, finding lines and
 * payments by document key. Contesto carries the settings and lookups that turn kinds, departments
 * and payment forms into the package's codes. A missing code throws, and because EsportaEsa writes
 * only after composing has ended, no partial export comes out.
 */
#include "programs/LedgerFeedE/esporta_esa.h"

#include "programs/ledger_common/archivi_lavoro.h"
#include "programs/ledger_common/esporta.h"
#include "programs/ledger_common/tabella.h"

#include "archives/codici_iva.h"
#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/db/error.h"
#include "platform/text/currency.h"
#include "platform/text/vb.h"

#include <map>
#include <unordered_map>

namespace esa {

namespace {

namespace A = archives;
namespace DF = archives::DatiFattura;
namespace fs = std::filesystem;
using ledger::Genere;
using text::Currency;
using text::Trim;

constexpr int kHotel = 1;  // the hotel whose items and VAT codes are looked up

// Whole cents, half to even.
int64_t centesimi(Currency c) { return text::divRoundHalfEven(c.raw(), Currency::kScale / 100); }

// The sign is set apart and the size kept unsigned, so even the lowest int64_t can be negated. For
// -5 the size is 5, the cents are padded to "05" and the result is "-0,05".
std::string cifra(int64_t cent) {
    const bool meno = cent < 0;
    const uint64_t a = meno ? 0 - static_cast<uint64_t>(cent) : static_cast<uint64_t>(cent);
    const std::string c = std::to_string(a % 100);
    return (meno ? "-" : "") + std::to_string(a / 100) + "," + (c.size() < 2 ? "0" : "") + c;
}

// An empty setting is written as the blank the package reads as an empty field.
std::string campo(std::string_view v) {
    const std::string t = Trim(v);
    return t.empty() ? " " : t;
}

std::string record(std::initializer_list<std::string> campi) {
    std::string r;
    for (const std::string& c : campi) r += c + "|";
    return r;
}

// Notes go with the kind of document they belong to. Tutti lets every kind through, Altro
// included, so the caller has to drop Altro itself.
bool scelto(Genere g, TipoScelta tipo) {
    switch (tipo) {
    case TipoScelta::Fatture: return g == Genere::Fattura || g == Genere::NotaFattura;
    case TipoScelta::Ricevute: return g == Genere::Ricevuta || g == Genere::NotaRicevuta;
    case TipoScelta::Tutti: break;
    }
    return true;
}

int32_t intero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

// Holds the settings by reference, so it must not outlive the Parametri given to componiEsa.
struct Contesto {
    const Parametri& p;
    std::unordered_map<int32_t, std::string> reparti;  // item code: its department
    A::CodiciIvaHotel iva;

    std::string causale(Genere g) const {
        switch (g) {
        case Genere::Fattura: return campo(p.causaleFattura());
        case Genere::Ricevuta: return campo(p.causaleRicevuta());
        // Both kinds of note share one causal. Altro would land here too, but componiEsa skips it
        // before asking.
        default: return campo(p.causaleNota());
        }
    }
    // The settings row of a department or payment form: the first row holding that code.
    int rigaReparto(std::string_view reparto) const {
        // A blank code never matches; otherwise an item without a department would take the first
        // unused row of the settings and its empty account.
        for (int r = 0; r < kRighe; ++r)
            if (!Trim(reparto).empty() && Trim(p.Text1[casellaReparto(r)]) == Trim(reparto)) return r;
        return -1;
    }
    int rigaPagamento(std::string_view sigla) const {
        for (int r = 0; r < kRighe; ++r)
            if (!Trim(sigla).empty() && Trim(p.Text1[casellaPagamento(r)]) == Trim(sigla)) return r;
        return -1;
    }
};

} // namespace

FileEsa componiEsa(const fs::path& folder, std::string_view dal, std::string_view al, TipoScelta tipo,
                   const Parametri& p) {
    const std::string da = ledger::dataArchivio(dal), a = ledger::dataArchivio(al);
    Contesto cx{p, {}, {}};
    try {
        cx.iva = A::CodiciIvaHotel::leggi(folder, kHotel);
    } catch (const db::Error& e) {
        // Rethrown as a RunError so that the message names the archive, as for the other failures
        // here.
        throw framework::RunError(std::string("Impossibile leggere l'archivio ") + A::file::CodiciIva + ": " + e.what());
    }
    framework::readArchive(folder, A::file::VociFattura, [&](db::Database& d) {
        const ledger::Righe v = ledger::leggiRighe(d, A::file::VociFattura, "VociFattura",
                                                   "SELECT Codice, Reparto FROM VociFattura WHERE NumeroHotel = ?",
                                                   {kHotel});
        for (const auto& r : v.righe)
            if (!r[0].isNull()) cx.reparti.try_emplace(r[0].toLong(), Trim(ledger::testo(r[1])));
    });

    // Filled inside the callback but used after it, by the indexes and the loop below. Fields are
    // taken by position (d[8] is Totale, l[7] and pg[6] are Importo), so a change in a column list
    // must be carried into those subscripts.
    ledger::Tabella dati, dettaglio, incassi;
    const char* fatture = A::file::Fatture;
    framework::readArchive(folder, fatture, [&](db::Database& d) {
        // This ORDER BY also sets the order of the records in the files, since the loop below
        // follows the rows as read.
        dati = ledger::leggiRighe(d, fatture, DF::kTable,
                                  "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, Annullato, "
                                  "RiepAcc, CorrPagato, Totale FROM DatiFattura WHERE DataEmissione >= ? AND "
                                  "DataEmissione <= ? ORDER BY DataEmissione, TipoDocumento, NDocumento, Contatore, "
                                  "NumeroHotel",
                                  {da, a});
        dettaglio = ledger::leggi(d, fatture, A::DettaglioFattura::kTable, A::DettaglioFattura::DataEmissione, da, a,
                                  false,
                                  {A::DettaglioFattura::NumeroHotel, A::DettaglioFattura::DataEmissione,
                                   A::DettaglioFattura::TipoDocumento, A::DettaglioFattura::NDocumento,
                                   A::DettaglioFattura::Contatore, A::DettaglioFattura::CodiceVoce,
                                   A::DettaglioFattura::Iva, A::DettaglioFattura::Importo});
        incassi = ledger::leggi(d, fatture, A::Incassi::kTable, A::Incassi::DataEmissione, da, a, false,
                                {A::Incassi::NumeroHotel, A::Incassi::DataEmissione, A::Incassi::TipoDocumento,
                                 A::Incassi::NDocumento, A::Incassi::Contatore, A::Incassi::Sigla,
                                 A::Incassi::Importo});
    });
    // Lines and payments by the whole document key: two hotels' documents may share the rest.
    const ledger::PostiChiave kd(dati, fatture, DF::kTable), kr(dettaglio, fatture, A::DettaglioFattura::kTable),
        ki(incassi, fatture, A::Incassi::kTable);
    const ledger::PerChiave righe = ledger::perChiave(dettaglio, kr), pagamenti = ledger::perChiave(incassi, ki);

    FileEsa out;
    for (const std::vector<db::Value>& d : dati.righe) {
        const std::string tipoDoc = ledger::testo(d[2]);
        const Genere g = ledger::genereDocumento(tipoDoc);
        // Bills and other kinds are no fiscal documents for the package.
        if (g == Genere::Altro || !scelto(g, tipo)) continue;
        // A cancelled document, or one marked as left out of the takings, gives no record in any
        // of the three files.
        if (Trim(ledger::testo(d[5])) == DF::kAnnullato || Trim(ledger::testo(d[6])) == DF::kEsclusoIncassi) continue;
        // Only receipts are tested for a zero CorrPagato; invoices and both kinds of note go out
        // whatever it holds.
        if (g == Genere::Ricevuta && ledger::importo(d[7]) == Currency()) continue;

        const std::string data = Trim(ledger::testo(d[1]));
        const std::string numero = std::to_string(intero(d[3]));
        // "20030305" becomes "05/03/2003"; a date that is not eight characters long goes out as it
        // stands.
        const std::string gma =
            data.size() == 8 ? data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4) : data;
        const std::string nome = Trim(tipoDoc) + " " + numero + " del " + gma;
        const std::string causale = cx.causale(g);
        const std::string totale = cifra(centesimi(ledger::importo(d[8])));
        out.testata.push_back(record({causale, gma, gma, gma, numero, "C", " ", totale}));

        const std::string chiave = kd.di(d);
        for (size_t i : ledger::di(pagamenti, chiave)) {
            const std::vector<db::Value>& pg = incassi.righe[i];
            const std::string sigla = Trim(ledger::testo(pg[5]));
            const int r = cx.rigaPagamento(sigla);
            // One unknown payment form ends the whole export, not just this document: skipping it
            // would leave the document's payments short of what was taken.
            if (r < 0)
                throw framework::RunError("Documento " + nome + ": la forma di pagamento \"" + sigla +
                                          "\" non ha codici nei parametri. Estrazione non eseguita.");
            out.righe.push_back(record({causale, gma, numero, "A", "N", campo(p.Text1[casellaPrimo(r)]),
                                        campo(p.Text1[casellaSecondo(r)]), "0", "0",
                                        cifra(centesimi(ledger::importo(pg[6])))}));
        }

        // Every line is added to both maps, so they share the same sum before rounding. Being
        // ordered maps, they give the records by rising settings row and VAT code. Two departments
        // with the same sales account sit on different rows and so get a line each.
        std::map<int, Currency> perConto;    // by settings row
        std::map<int32_t, Currency> perIva;  // by VAT code
        for (size_t i : ledger::di(righe, chiave)) {
            const std::vector<db::Value>& l = dettaglio.righe[i];
            const int32_t voce = intero(l[5]);
            const auto rep = cx.reparti.find(voce);
            const std::string reparto = rep == cx.reparti.end() ? std::string() : rep->second;
            const int r = cx.rigaReparto(reparto);
            // An item missing from VociFattura and one with a blank department both end here with
            // an empty code; rep tells them apart for the message.
            if (r < 0)
                throw framework::RunError("Documento " + nome + ": la voce " + std::to_string(voce) +
                                          (rep == cx.reparti.end() ? " non è in VociFattura"
                                                                   : " del reparto \"" + reparto +
                                                                         "\" non ha un conto vendite nei parametri") +
                                          ". Estrazione non eseguita.");
            perConto[r] += ledger::importo(l[7]);
            perIva[intero(l[6])] += ledger::importo(l[7]);
        }
        // The customer's debit is the document's own Totale, the same text as in the header
        // record, not the sum of its lines.
        out.righe.push_back(record({causale, gma, numero, "D", "D", campo(p.codiceGenerico()), totale}));
        for (const auto& [r, somma] : perConto)
            if (centesimi(somma) != 0)
                out.righe.push_back(
                    record({causale, gma, numero, "A", "V", campo(p.Text1[casellaConto(r)]), cifra(centesimi(somma))}));
        for (const auto& [codice, somma] : perIva) {
            const int64_t lordo = centesimi(somma);
            if (lordo == 0) continue;
            const int64_t aliquota = cx.iva.aliquota(codice);
            // The division below is by 100 + aliquota, which a rate of -100 or less would make
            // zero or negative.
            if (aliquota <= -100)
                throw framework::RunError("Documento " + nome + ": l'aliquota del codice IVA " + std::to_string(codice) +
                                          " non è valida. Estrazione non eseguita.");
            // The taxable part to the cent, half to even; the tax is what is left.
            const int64_t imponibile = text::divRoundHalfEven(static_cast<text::Int128>(lordo) * 100, 100 + aliquota);
            out.iva.push_back(record({causale, gma, numero, campo(p.registroIva()), std::to_string(codice),
                                      std::to_string(aliquota), cifra(imponibile), cifra(lordo - imponibile)}));
        }
    }
    return out;
}

void EsportaEsa(const fs::path& folder, std::string_view dal, std::string_view al, TipoScelta tipo,
                const Parametri& p) {
    // The settings are checked before any archive is read, so a wrong one is reported at once.
    const Destinazione d = controllaParametri(p, folder);
    const FileEsa f = componiEsa(folder, dal, al, tipo, p);
    // The names pair with the records by position: header, accounting lines, VAT lines. The
    // pointers lead into f, which must live until the call returns.
    ledger::scriviInsieme(d.cartella, {{d.nomi[0], &f.testata}, {d.nomi[1], &f.righe}, {d.nomi[2], &f.iva}},
                          p.cartella());
}

} // namespace esa
