// The accounting summary of the demonstration's last two months: every section has rows.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/TillLedger/corrispettivi.h"
#include "programs/TillLedger/riepilogo.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// The demonstration is built once and read two ways: first the summary with its printed lines,
// then the takings, whose VAT codes are traced back to the archives they came from.
TEST(DemoTillLedger, EverySectionOfTheLastTwoMonthsHasRows) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 20;
    o.days = 120;
    o.seed = 5;
    demo::makeDemo(folder.path(), o);

    // lastDay is yyyymmdd text, so it goes through a day number to step back 60 days over month
    // ends, then returns as dd/mm/yyyy for Periodo::di.
    const std::string dal = text::yyyymmddToDdmmyyyy(demo::dayText(demo::dayNumber(o.lastDay) - 60));
    const std::string al = text::yyyymmddToDdmmyyyy(o.lastDay);
    const tillledger::Riepilogo r = tillledger::leggiRiepilogo(folder.path(), tillledger::Periodo::di(dal, al));
    EXPECT_FALSE(r.pagamenti.empty());
    EXPECT_FALSE(r.sospesi.empty());
    EXPECT_FALSE(r.noteCredito.empty());
    EXPECT_FALSE(r.uscite.empty());
    // Exactly one refund is expected in the period; the assertion also guards the index 0 read
    // next.
    ASSERT_EQ(r.rimborsi.size(), 1u);
    EXPECT_EQ(r.rimborsi[0].Ditta, "BIANCHI LUCIA");
    const std::vector<std::string> lines = tillledger::righeRiepilogo(r, tillledger::Periodo::di(dal, al));
    // The first line is left out of the width check; those after it must fill 132 characters.
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 132u) << lines[i];

    // The takings: invoices, receipts and both kinds of credit note, every code the documents
    // carry known to CodiciIva, every department's split adding up.
    const tillledger::TotaliCorrispettivi t =
        tillledger::leggiCorrispettivi(folder.path(), tillledger::Periodo::di(dal, al), " ");
    // Only the document types at indexes 0, 1 and 3 must have entries; index 2 is not checked
    // here.
    for (size_t tipo : {0u, 1u, 3u}) EXPECT_FALSE(t.tipi[tipo].slot.empty()) << tipo;
    EXPECT_FALSE(t.aliquote.slot.empty());
    // A code without a description shows up as this message in the list, so the text itself
    // reveals the unknown code.
    for (const tillledger::Aliquota& a : t.aliquote.slot) EXPECT_NE(a.descrizione, "CODICE IVA NON ESISTENTE!") << a.codice;
    for (const tillledger::TotaliReparto& g : t.reparti)
        for (const tillledger::Reparto& r : g.reparti) EXPECT_EQ(r.imponibile + r.imposta, r.lordo) << r.descrizione;
    // The total over the VAT rates must match the gross of the department group at index 2, so the
    // two breakdowns of the takings agree.
    EXPECT_EQ(t.aliquote.totale, t.reparti[2].lordo);
    db::Database fatture = db::Database::open(archives::file::Fatture, folder.path(), true);
    db::Database codici = db::Database::open(archives::file::CodiciIva, folder.path(), true);
    // Both queries rename their column to Codice, which lets one loop check the codes of invoice
    // lines and of VAT splits alike.
    for (const char* sql : {"SELECT DISTINCT Iva AS Codice FROM DettaglioFattura", "SELECT DISTINCT CodiceIva AS Codice FROM ScorporoFattura"})
        for (db::Recordset rs = fatture.openRecordset(sql); !rs.eof(); rs.moveNext()) {
            db::Recordset c = codici.openRecordset("SELECT * FROM CodiciIva WHERE NumeroHotel = 1 AND Codice = ?",
                                                   db::RecordsetType::Snapshot, {rs.value("Codice")});
            EXPECT_FALSE(c.eof()) << rs.value("Codice").toText();
        }
}

} // namespace
