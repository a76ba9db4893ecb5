// The demonstration lets the cash desk check an agency's vouchers and mark one paid.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/VoucherAudit/voucher.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using namespace voucheraudit;

// The test goes from the voucher archive to an agency, from the agency to its list of vouchers,
// and from that list to one unpaid voucher, which it marks paid.
TEST(DemoVouchers, AnAgencysVouchersShowTheirGuestsAndSwitch) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 20;
    o.days = 90;
    o.seed = 7;
    // The last day is fixed because the selection below asks for the calendar year 2025: 90 days
    // ending on 15 October reach back to July, well inside it.
    o.lastDay = "20251015";
    demo::makeDemo(folder.path(), o);

    // The agency with the most vouchers, found by the start of its name.
    db::Database d = db::Database::open(archives::file::VoucherPrenotazione, folder.path(), true);
    // Vouchers per agency code; a code met for the first time starts from zero.
    std::map<std::int32_t, int> quanti;
    for (db::Recordset rs = d.openRecordset("SELECT * FROM Voucher_Prenotazione WHERE TipoDitta = 'A'",
                                            db::RecordsetType::Snapshot);
         !rs.eof(); rs.moveNext())
        ++quanti[rs.value("CodiceDitta").toLong()];
    ASSERT_FALSE(quanti.empty()) << "no agency voucher in the demonstration";
    std::int32_t codice = quanti.begin()->first;
    // The strict comparison keeps the lowest code on a tie, as the map runs in ascending order:
    // counts 3:2, 8:5 and 9:5 give 8.
    for (const auto& [c, n] : quanti)
        if (n > quanti[codice]) codice = c;
    d.close();

    std::optional<framework::Candidate> agenzia;
    {
        db::Database a = db::Database::open(archives::file::AgenzieAbituali, folder.path(), true);
        db::Recordset r = a.openRecordset("SELECT * FROM AgenzieAbituali WHERE Codice = ?", db::RecordsetType::Snapshot,
                                          {db::Value(codice)});
        ASSERT_FALSE(r.eof());
        const std::string nome = r.value("RagioneSociale").toText();
        // Several agencies may share the first four letters, so the candidate is settled by its
        // code and not by its place in the list.
        for (const framework::Candidate& c : candidati(Tipo::Agenzia, nome.substr(0, 4), folder.path()))
            if (c.value("Codice").toLong() == codice) agenzia = c;
    }
    ASSERT_TRUE(agenzia);

    Selezione s;
    s.tipo = Tipo::Agenzia;
    s.emittente = emittenteScelto(agenzia, "");
    s.dalla = "01/01/2025";
    s.alla = "31/12/2025";
    const std::vector<RigaLista> righe = righeLista(s, folder.path());
    ASSERT_GT(righe.size(), 4u);
    int trovati = 0, pagati = 0, daPagare = 0;
    const RigaLista* primo = nullptr;
    for (const RigaLista& r : righe) {
        // Lines without a key stand for no voucher and can't be switched, so they are not counted.
        if (!r.chiave) continue;
        // Three question marks at positions 43 to 45 stand in place of a guest, so such a line
        // does not count as found.
        if (r.testo.substr(43, 3) != "???") ++trovati;
        (r.chiave->pagato ? pagati : daPagare)++;
        // primo points into righe, which is const and outlives it.
        if (!r.chiave->pagato && !primo) primo = &r;
    }
    EXPECT_GT(trovati, 0);
    EXPECT_GT(pagati, 0);
    ASSERT_GT(daPagare, 0);
    // The assertion on daPagare guarantees that primo is set before it is dereferenced here.
    EXPECT_EQ(cambiaPagato(s, {*primo->chiave}, *text::Date::fromParts(2025, 10, 15), folder.path()).cambiati, 1);
}

} // namespace
