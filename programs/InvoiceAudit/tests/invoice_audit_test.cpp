/*
 * Drives the real form over small archives, with scripted dialogs answering for the clerk. The
 * fixture holds one invoice whose split does not reach its total, so a run that writes shows in
 * the split table. The tests go through the layout and the typing of dates, then the refusals that
 * must leave the table alone, and last a complete run.
 */
#include "programs/InvoiceAudit/invoice_audit.h"

#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace invoiceaudit;
using Strings = std::vector<std::string>;

// CodiciIva.mdb is created but gets no rows, so code 10 serves as its own rate and the rebuilt row
// reads "IVA AL 10%".
class Finestra : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* a : {"Fatture.mdb", "VociFattura.mdb", "CodiciIva.mdb"}) archives.create(a);
        archives.add("VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice", "AliquotaIva"}, {{1, 1, 10}});
        const Strings chiave = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore"};
        auto con = [&](Strings altri) {
            Strings c = chiave;
            c.insert(c.end(), altri.begin(), altri.end());
            return c;
        };
        const auto totale = *text::Currency::parse("110");
        // Annullato is not filled in, and the last test still expects a rebuild: a missing value
        // must not count as cancelled.
        archives.add("Fatture.mdb", "DatiFattura", con({"Totale"}), {{1, "20250305", "Fattura n.", 1, 0, totale}});
        archives.add("Fatture.mdb", "DettaglioFattura", con({"CodiceVoce", "Importo"}),
                     {{1, "20250305", "Fattura n.", 1, 0, 1, totale}});
        // The tax is left at zero, so the split gives 100 against a Totale of 110.
        archives.add("Fatture.mdb", "ScorporoFattura", con({"CodiceIva", "Imponibile", "Imposta"}),
                     {{1, "20250305", "Fattura n.", 1, 0, 10, *text::Currency::parse("100"), text::Currency()}});
    }
    Strings scorporo() {
        return archives.rowsAsText("Fatture.mdb", "SELECT * FROM ScorporoFattura",
                                   {"CodiceIva", "DescrizioneIva", "Imponibile", "Imposta"});
    }
    // InvoiceAudit keeps a reference to the state. As a fixture member it outlives the form, which
    // is local to each test.
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(Finestra, TheFormAsDesigned) {
    InvoiceAudit f(state, folder.path());
    EXPECT_EQ(f.objectName(), "InvoiceAudit");
    EXPECT_EQ(f.caption(), "Controllo IVA Fatture");
    EXPECT_EQ(f.SSFrame1().title(), "Periodo ");
    EXPECT_EQ(f.Label1(0).text(), "Dalla data :");
    EXPECT_EQ(f.Label1(1).text(), "Alla data ...:");
    EXPECT_EQ(f.Tasto(0).objectName(), "Tasto(0)");
    EXPECT_EQ(f.Tasto(0).text(), "&Controlla");
    EXPECT_EQ(f.Tasto(1).text(), "&Esci");
    testing_ui::showActive(f);
    // Six digits without separators are enough: the field completes them to 01/03/2025 and the
    // focus moves on, first to the second date and then to the first button.
    testing_ui::enter(f, f.Text1(0), "010325");
    testing_ui::settle();
    EXPECT_EQ(f.Text1(0).value(), "01/03/2025");
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1(1));
    testing_ui::enter(f, f.Text1(1), "310325");
    testing_ui::settle();
    EXPECT_EQ(f.Text1(1).value(), "31/03/2025");
    EXPECT_EQ(QApplication::focusWidget(), &f.Tasto(0));
    auto png = testing_ui::saveScreenshot(f, "InvoiceAudit_InvoiceAudit");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
    // Typing a valid period must not raise any message.
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Finestra, ARefusedDateOrANoWritesNothing) {
    InvoiceAudit f(state, folder.path());
    const Strings prima = scorporo();
    size_t n = 0;
    // A day that does not exist, an empty last date, and a first date after the last one.
    for (const auto& [dal, al] : {std::pair{"31/02/2025", "31/03/2025"}, std::pair{"01/03/2025", ""},
                                  std::pair{"01/04/2025", "01/03/2025"}}) {
        f.Text1(0).setValue(dal);
        f.Text1(1).setValue(al);
        f.controlla();
        // Each refusal adds exactly one dialog. ASSERT stops the test here because back() on an
        // empty list would be undefined.
        ASSERT_EQ(dialogs.asked().size(), ++n) << dal << " " << al;
        EXPECT_EQ(dialogs.asked().back().buttons, ui::Buttons::Ok) << "no question, only why";
        EXPECT_EQ(dialogs.asked().back().title, "Controllo Fatture");
    }
    f.Text1(0).setValue("01/03/2025");
    f.Text1(1).setValue("31/03/2025");
    // The answer is prepared first, since controlla() asks its question and returns within the one
    // call.
    dialogs.answer(ui::Answer::No);
    f.controlla();
    ASSERT_EQ(dialogs.asked().size(), n + 1);
    EXPECT_EQ(dialogs.asked().back().buttons, ui::Buttons::YesNo);
    EXPECT_NE(dialogs.asked().back().text.find("dal 01/03/2025 al 31/03/2025"), std::string::npos);
    // The only invoice would have been rebuilt, so an equal table proves that the No was heeded.
    EXPECT_EQ(scorporo(), prima);
}

TEST_F(Finestra, AYesRebuildsAndTheClosingMessageCountsTheInvoices) {
    InvoiceAudit f(state, folder.path());
    f.Text1(0).setValue("01/03/2025");
    f.Text1(1).setValue("31/03/2025");
    dialogs.answer(ui::Answer::Yes);
    f.controlla();
    // The question comes first and the closing message second.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].title, "Controllo Fatture");
    // The lines give the total, so the text ends at the count, without the list of invoices.
    EXPECT_EQ(dialogs.asked()[1].text, "Lavoro terminato!\r\nFatture con lo scorporo IVA ricostruito: 1");
    EXPECT_EQ(scorporo(), Strings{"10 IVA AL 10% 100 10"});
}

} // namespace
