/*
 * Builds the takings register by reading the archives into one row of nine amounts per day and
 * laying those rows out as report lines. Presences come first, then document lines and takings are
 * summed per document, and last the document headers carry those sums into their day. A sum whose
 * header is not selected therefore never reaches the register. Printing chains the three public
 * functions: values, lines, then the report file and the menu.
 */
#include "programs/TakingsRegister/registro.h"

#include "programs/till_common/documenti.h"
#include "programs/till_common/forme_pagamento.h"
#include "programs/till_common/lettura.h"

#include "archives/definitions.h"
#include "framework/print/day_register.h"
#include "framework/print/report_cells.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <unordered_map>

namespace takingsregister {

namespace {

namespace A = archives;
using text::Currency;
using till::ChiaveDocumento;

constexpr int kHotel = 1;

// Built once, on the first call. After the date, the columns follow the order of the Valore
// enumerators, since the cells are filled by index.
const framework::print::Register& registro() {
    static const framework::print::Register r({{10, "   DATA   "},
                                               {5, "PRES."},
                                               {10, " CORRISP. "},
                                               {10, " IVA 10%  "},
                                               {10, " IVA 20%  "},
                                               {10, " IVA ESEN."},
                                               {10, " CONTANTI "},
                                               {10, " BONIFICI "},
                                               {10, " AMEX     "},
                                               {10, " VISA     "}});
    return r;
}

// The plain point text of a value, right-aligned; "*" when it does not fit.
std::vector<std::string> celle(const Valori& v) {
    std::vector<std::string> out;
    // The widths repeat those of the columns above: 5 for the presences, 10 for the amounts.
    for (size_t i = 0; i < v.size(); ++i) out.push_back(framework::print::figure(text::PointText(v[i]), i == 0 ? 5 : 10));
    return out;
}

// Selected by every query on the documents, because the key of a document is taken from the
// current row.
const char kChiave[] = "NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore";

// The three placeholders are hotel, first day and last day, in the order periodo() gives them.
// Placeholders in condizione come after these, so their values must be appended behind.
std::string selezione(const char* campi, const char* tabella, const char* condizione = "") {
    return std::string("SELECT ") + kChiave + ", " + campi + " FROM " + tabella +
           " WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ?" + condizione;
}

// Gathers one period. The folder is held by reference and must outlive the object, and the days
// are added to, so an object serves for a single leggi().
class Lettura {
public:
    Lettura(const std::filesystem::path& folder, const std::string& dal, const std::string& al)
        : folder_(folder), dal_(dal), al_(al) {}

    std::map<std::string, Valori> leggi() {
        presenze();
        // The payment forms of hotel 1 in table order: the first of a code gives its class.
        const till::FormePagamento forme = till::FormePagamento::leggi(folder_, kHotel);
        till::Archivio fatture(A::file::Fatture, folder_);
        // A document's lines and takings, summed by its key; each header then takes its own.
        using PerChiave = std::unordered_map<ChiaveDocumento, Valori, till::HashChiaveDocumento>;
        PerChiave documenti;
        fatture.ogniRiga(selezione("Importo, Iva", "DettaglioFattura", " AND Importo <> 0"), periodo(),
                         [&](db::Recordset& rs) {
            const db::Value iva = rs.value("Iva");
            // A missing rate becomes -1 and so falls, like every rate other than 10 and 20, into
            // IvaEsente.
            const int aliquota = iva.isNull() ? -1 : iva.toLong();
            documenti[ChiaveDocumento::di(rs)][aliquota == 10 ? Iva10 : aliquota == 20 ? Iva20 : IvaEsente] +=
                till::importoDi(rs.value("Importo"));
        });
        fatture.ogniRiga(selezione("Sigla, Importo", "Incassi"), periodo(), [&](db::Recordset& rs) {
            const std::optional<std::string> classe = forme.classe(rs.value("Sigla").toText());
            // A taking whose code has no class among the payment forms is left out of all the
            // columns.
            if (!classe) return;
            const std::string c = text::Trim(*classe);
            // Contanti takes every class that is neither credit nor extra.
            const Valore v = c == A::CodiciVari::kCredito ? Amex : c == A::CodiciVari::kExtra ? Bonifici : Contanti;
            documenti[ChiaveDocumento::di(rs)][v] += till::importoDi(rs.value("Importo"));
        });
        std::vector<db::Value> params = periodo();
        // These two fill the placeholders of Annullato and RiepAcc, in that order, after the three
        // of the period.
        params.emplace_back(A::kSi);
        params.emplace_back("A");
        fatture.ogniRiga(selezione("Totale, CorrNonPagato", "DatiFattura", " AND Annullato <> ? AND RiepAcc <> ?"),
                         params, [&](db::Recordset& rs) {
            // The day is created here if it had no presences, so a header alone is enough to give
            // it a row.
            Valori& g = giorni_[rs.value("DataEmissione").toText()];
            g[Corrispettivi] += till::importoDi(rs.value("Totale"));
            g[Visa] += till::importoDi(rs.value("CorrNonPagato"));
            auto d = documenti.find(ChiaveDocumento::di(rs));
            if (d == documenti.end()) return;
            // Only the columns from Iva10 to Amex come from the document's sums; Corrispettivi and
            // Visa were just taken from the header. A header of 120 with lines of 100 at 10% and
            // 20 at 20% adds 120, 100 and 20 to its day.
            for (size_t i = Iva10; i <= Amex; ++i) g[i] += d->second[i];
        });
        return giorni_;
    }

private:
    std::vector<db::Value> periodo() const { return {db::Value(kHotel), db::Value(dal_), db::Value(al_)}; }

    // The first presences row of each day.
    void presenze() {
        std::vector<db::Value> params{db::Value(kHotel), db::Value(A::Statistiche::kPresenze),
                                      db::Value(A::Statistiche::kGenerale), db::Value(dal_), db::Value(al_)};
        // Remembers the days already met, so that a first row with the value zero still keeps
        // later ones out.
        std::map<std::string, bool> visti;
        till::Archivio(A::file::Dettaglio, folder_)
            .ogniRiga("SELECT DataInserimento, Valore FROM Dettaglio WHERE NumeroHotel = ? AND Tipo = ? AND Dettaglio = ? "
                      "AND DataInserimento >= ? AND DataInserimento <= ?",
                      params, [&](db::Recordset& rs) {
            const std::string giorno = rs.value("DataInserimento").toText();
            if (!visti.emplace(giorno, true).second) return;
            // Assigned, not added: with rows of 12 and 15 for one day, the presences are whichever
            // is read first.
            giorni_[giorno][Presenze] = till::importoDi(rs.value("Valore"));
        });
    }

    const std::filesystem::path& folder_;
    std::string dal_, al_;
    std::map<std::string, Valori> giorni_;
};

} // namespace

std::map<std::string, Valori> valoriRegistro(const std::filesystem::path& folder, const std::string& DataDal,
                                             const std::string& DataAl) {
    // As yyyymmdd, 01/03/2024 becomes 20240301, and comparing the texts in the queries orders them
    // as dates.
    return Lettura(folder, text::ddmmyyyyToYyyymmdd(DataDal), text::ddmmyyyyToYyyymmdd(DataAl)).leggi();
}

std::vector<std::string> righeRegistro(const std::map<std::string, Valori>& valori, const std::string& DataDal,
                                       const std::string& DataAl) {
    // The period stays dd/mm/yyyy here, while the keys of valori are yyyymmdd.
    return registro().dayReport<Valori>("STAMPA CORRISPETTIVI/CASSA DAL " + DataDal + " AL " + DataAl, valori, DataDal, DataAl, celle);
}

void StampaRegistro(const std::filesystem::path& folder, const std::string& DataDal, const std::string& DataAl,
                    const framework::print::PrintMenu& menu) {
    // The values and lines are complete before the writing starts, so a failure while reading
    // leaves the previous report as it was.
    till::scriviEMostra(folder, righeRegistro(valoriRegistro(folder, DataDal, DataAl), DataDal, DataAl), menu);
}

} // namespace takingsregister
