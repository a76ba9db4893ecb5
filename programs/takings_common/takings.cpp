/*
 * Loads a period's documents and outside takings, and on request the document lines and the
 * advance-payments register, into maps, and then answers the questions by day or by document from
 * memory. Periodo::leggi has to run first, as it alone fills the maps. Documents and outside
 * takings are found by the day's text, lines and register rows by the whole document key.
 * leggiColonne works apart from this and reads the column table, whose item codes have the form
 * esterniDi takes.
 */
#include "programs/takings_common/takings.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>

namespace takings {

namespace {

namespace F = archives::file;

// The lookups return references, so a day or document that is not found needs an empty list that
// outlives the call.
const std::vector<Documento> kNessunDocumento;
const std::vector<Esterno> kNessunEsterno;
const std::vector<RigaDocumento> kNessunaRiga;

// A null field reads as 0, a zero amount or an empty text, so an incomplete row is still loaded.
int32_t intero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
Currency importo(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// Must build the key exactly as Documento::chiave does, with the same order and the same
// upper-casing, or the lines would not be found from their document.
ChiaveDocumento chiaveDi(db::Recordset& rs) {
    return {testo(rs.value("DataEmissione")), text::upper(testo(rs.value("TipoDocumento"))),
            intero(rs.value("NDocumento")), intero(rs.value("Contatore"))};
}

} // namespace

ChiaveDocumento Documento::chiave() const { return {DataEmissione, text::upper(TipoDocumento), NDocumento, Contatore}; }

bool Documento::notaCredito() const { return text::upper(RiepAcc) == archives::DatiFattura::kNotaCredito; }

char Documento::tipo() const { return TipoDocumento.empty() ? '\0' : text::upper(TipoDocumento.substr(0, 1))[0]; }

Periodo Periodo::leggi(const std::filesystem::path& folder, const std::string& primo, const std::string& ultimo,
                       Letture letture) {
    Periodo p;
    // The bounds are compared as text, which follows the calendar only in the yyyymmdd form:
    // 20240229 comes before 20240301.
    const std::vector<db::Value> periodo{db::Value(primo), db::Value(ultimo)};
    framework::readArchive(folder, F::Fatture, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset(
                 "SELECT DataEmissione, TipoDocumento, NDocumento, Contatore, Annullato, RiepAcc, CorrNonPagato, "
                 "Totale FROM DatiFattura WHERE DataEmissione >= ? AND DataEmissione <= ?",
                 db::RecordsetType::Snapshot, periodo);
             !rs.eof(); rs.moveNext()) {
            // Only the documents are filtered. The lines of a cancelled one may still be loaded
            // below, but they are reached through a document, and documenti never returns this
            // one.
            if (text::upper(testo(rs.value("Annullato"))) == archives::DatiFattura::kAnnullato) continue;
            Documento doc;
            doc.DataEmissione = testo(rs.value("DataEmissione"));
            doc.TipoDocumento = testo(rs.value("TipoDocumento"));
            doc.RiepAcc = testo(rs.value("RiepAcc"));
            doc.NDocumento = intero(rs.value("NDocumento"));
            doc.Contatore = intero(rs.value("Contatore"));
            doc.CorrNonPagato = importo(rs.value("CorrNonPagato"));
            doc.Totale = importo(rs.value("Totale"));
            // The day is looked up in the map before push_back moves doc, so the key is still
            // whole when it is read.
            p.documenti_[doc.DataEmissione].push_back(std::move(doc));
        }
        // The values follow the order of the question marks, the type first. The item code is the
        // number that opens Nota: "12 Bar" is cut to "12 B" and gives 12, and a Nota that does not
        // open with a number gives 0.
        for (db::Recordset rs = d.openRecordset(
                 "SELECT DataEmissione, Nota, Importo FROM Incassi WHERE TipoDocumento = ? AND DataEmissione >= ? "
                 "AND DataEmissione <= ?",
                 db::RecordsetType::Snapshot,
                 {db::Value(std::string(archives::Incassi::kEsterni)), periodo[0], periodo[1]});
             !rs.eof(); rs.moveNext())
            p.esterni_[testo(rs.value("DataEmissione"))].push_back(
                {text::Val(text::Left(testo(rs.value("Nota")), 4)), importo(rs.value("Importo"))});
        // Without this request righe_ stays empty and righe() returns no lines for any document,
        // so a report that uses them has to ask for them here.
        if (letture.righe)
            for (db::Recordset rs = d.openRecordset(
                     "SELECT DataEmissione, TipoDocumento, NDocumento, Contatore, CodiceVoce, Importo FROM "
                     "DettaglioFattura WHERE DataEmissione >= ? AND DataEmissione <= ?",
                     db::RecordsetType::Snapshot, periodo);
                 !rs.eof(); rs.moveNext())
                p.righe_[chiaveDi(rs)].push_back({intero(rs.value("CodiceVoce")), importo(rs.value("Importo"))});
    });
    // The register is a separate archive, opened only on request; otherwise acconto() finds
    // nothing. try_emplace keeps the first row of a key, where an assignment would let the last
    // one win.
    if (letture.registro)
        framework::readArchive(folder, F::RegistroAcconti, [&](db::Database& d) {
            for (db::Recordset rs = d.openRecordset(
                     "SELECT DataEmissione, TipoDocumento, NDocumento, Contatore, Totale FROM Registro_Acconti "
                     "WHERE DataEmissione >= ? AND DataEmissione <= ?",
                     db::RecordsetType::Snapshot, periodo);
                 !rs.eof(); rs.moveNext())
                p.acconti_.try_emplace(chiaveDi(rs), importo(rs.value("Totale")));
        });
    return p;
}

const std::vector<Documento>& Periodo::documenti(const std::string& giorno) const {
    auto it = documenti_.find(giorno);
    return it == documenti_.end() ? kNessunDocumento : it->second;
}

const std::vector<Esterno>& Periodo::esterni(const std::string& giorno) const {
    auto it = esterni_.find(giorno);
    return it == esterni_.end() ? kNessunEsterno : it->second;
}

// No value means the document is not in the register, which a caller can tell from a registered
// total of zero.
std::optional<Currency> Periodo::acconto(const Documento& d) const {
    // The register keeps only the type's first letter.
    auto it = acconti_.find({d.DataEmissione, text::upper(text::Left(d.TipoDocumento, 1)), d.NDocumento, d.Contatore});
    if (it == acconti_.end()) return std::nullopt;
    return it->second;
}

const std::vector<RigaDocumento>& Periodo::righe(const Documento& d) const {
    auto it = righe_.find(d.chiave());
    return it == righe_.end() ? kNessunaRiga : it->second;
}

// The code from Nota is a double and must equal an item code exactly, so 12.5 matches neither 12
// nor 13. A row is added once even when `codici` names its code twice.
Currency Periodo::esterniDi(const std::string& giorno, const std::vector<int32_t>& codici) const {
    Currency somma;
    for (const Esterno& e : esterni(giorno))
        if (std::any_of(codici.begin(), codici.end(), [&](int32_t c) { return e.codice == static_cast<double>(c); }))
            somma += e.Importo;
    return somma;
}

// Cuts first and trims afterwards, so leading blanks use up part of the 9 characters: "
// Ristorante" is cut to "  Ristora" and printed as "Ristora" with two blanks after it.
std::string Colonna::intestazione9() const {
    return text::padRight(Intestazione ? text::Trim(text::Left(*Intestazione, 9)) : std::string(), 9);
}

std::vector<Colonna> leggiColonne(const std::filesystem::path& folder, const std::string& file,
                                  const std::string& tabella, int colonne) {
    // The result has one entry for each column whatever the table holds, with column n at index n
    // - 1; a column without rows keeps no codes and no heading.
    std::vector<Colonna> out(static_cast<size_t>(colonne));
    framework::readArchive(folder, file, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset(tabella, db::RecordsetType::Snapshot); !rs.eof(); rs.moveNext()) {
            const int32_t n = intero(rs.value("NumeroColonna"));
            // A null column number reads as 0 and is dropped here with the other numbers out of
            // range, before it can be used as an index.
            if (n < 1 || n > colonne) continue;
            Colonna& c = out[static_cast<size_t>(n - 1)];
            c.codici.push_back(intero(rs.value("CodiceVoce")));
            // The first row of hotel 1 settles the heading even when its text is empty, because
            // the optional then holds a value and later rows no longer replace it.
            if (!c.Intestazione && intero(rs.value("NumeroHotel")) == 1) c.Intestazione = testo(rs.value("Intestazione"));
        }
    });
    return out;
}

} // namespace takings
