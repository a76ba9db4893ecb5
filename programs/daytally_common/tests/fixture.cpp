/*
 * Builds the archives that a statistics run works on and reads the stores back as totals. A test
 * creates the stores with makeStores, adds the day archives if its procedures read them, calls run
 * with a procedure such as bookingProcedure, and can then check storeTotals. Results pass through
 * the files in the folder, apart from the list of days seen, which belongs to the caller.
 */
#include "programs/daytally_common/tests/fixture.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "programs/daytally_common/merge.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"

namespace daytally_test {

using namespace daytally;

void makeStores(const testing_support::ArchivesFolder& a, const std::string& letters) {
    a.create(archives::file::Riepiloghi);
    a.create(archives::file::Dettaglio);
    a.add(archives::file::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "CodiceAssistenza"},
          {{1, 1, letters}});
}

void makeDayArchives(const testing_support::ArchivesFolder& a, bool reparti) {
    namespace F = archives::file;
    for (const char* f : {F::SchedaCliente, F::ContoCliente, F::Arrangiamento, F::SchedaStoricoClienti,
                          F::ContoStoricoClienti, F::ArrangiamentoStoricoClienti, F::ContoEsterni, F::ContoEsterniStorico,
                          F::VociFattura, F::Fatture, F::Sospesi})
        a.create(f);
    if (reparti) makeReparti(a.path(), {});
}

void makeReparti(const std::filesystem::path& folder, const std::vector<Reparto>& rows) {
    db::Database d = db::Database::create(kRepartiProduzione, {}, 0, folder);
    d.createTable(repartiProduzioneDef());
    db::Recordset rs = d.openRecordset("Reparti_Produzione");
    for (const Reparto& r : rows) {
        rs.addNew();
        // Every row belongs to hotel 1, so RepartiProduzione::load finds none of them for another
        // hotel.
        rs["NumeroHotel"] = 1;
        rs["CodiceVoce"] = r.voce;
        rs["CodiceDestinazione"] = r.destinazione;
        // Zero is stored as zero and only a negative figure as Null. RigaReparto::tipo treats both
        // alike, so -1 with an amount of 0 makes a difference row.
        rs["ValorePercentuale"] = r.percentuale < 0 ? db::Value() : db::Value(r.percentuale);
        rs["ValoreImporto"] = db::Value::currency(r.importo);
        rs["CodiciDifferenza"] = r.differenza;
        rs.update();
    }
}

std::vector<StatRow> rowsOf(const std::filesystem::path& folder, const std::string& file, Store s) {
    return leggiRighe(folder, file, s);
}

std::map<std::string, text::Currency> totalsOf(const std::vector<StatRow>& rows) {
    std::map<std::string, text::Currency> out;
    // Rows that differ only in the case of family or detail fall under one key, such as
    // 1|PRODUZIONE|3|200912, and their amounts add up.
    for (const StatRow& r : rows)
        out[std::to_string(r.NumeroHotel) + "|" + text::upper(r.Tipo) + "|" + text::upper(r.Dettaglio) + "|" +
            r.Periodo] += r.Valore;
    return out;
}

std::map<std::string, text::Currency> storeTotals(const std::filesystem::path& folder, Store s) {
    return totalsOf(rowsOf(folder, s == Store::Mensile ? archives::file::Riepiloghi : archives::file::Dettaglio, s));
}

// The lambda keeps the bare pointer, so the vector must outlive the last call of the procedure.
NamedProcedure bookingProcedure(std::vector<std::string>* daysSeen) {
    return {"prova", [daysSeen](DayContext& c, const std::string& DL) {
                if (daysSeen) daysSeen->push_back(DL);
                std::string d8 = text::ddmmyyyyToYyyymmdd(DL);
                // For 31/12/2009 d8 is 20091231 and the month 200912, so two days of one month
                // share a monthly row but get a daily row each. The adders turn the detail con
                // into CON.
                for (auto [tipo, det, amount] : {std::tuple{"Produzione", "3", "10"}, std::tuple{"Cassa", "con", "5"}}) {
                    AggStats(c.mensile, 1, tipo, det, d8.substr(0, 6), eur(amount));
                    AggStats1(c.giornaliero, 1, tipo, det, d8, eur(amount));
                }
                AggStats(c.mensile, 2, "Produzione", "3", d8.substr(0, 6), eur("99"));
                AggStats1(c.giornaliero, 2, "Produzione", "3", d8, eur("99"));
            }};
}

text::Currency eur(const char* amount) { return *text::Currency::parse(amount); }

RunResult run(const RunSettings& s, const char* dal, const char* al, const std::vector<NamedProcedure>& procedures) {
    Progress none;
    return eseguiPeriodo(s, dal, al, procedures, none);
}

} // namespace daytally_test
