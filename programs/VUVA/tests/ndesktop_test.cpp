// The desk NDeskTop as the clerk uses it: the hotel list, the closing with its question, the
// print and what each refuses.
#include "programs/VUVA/ndesktop.h"
#include "programs/VUVA/riepilogo.h"

#include "framework/print/report_file.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QImage>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using text::Currency;

Currency euro(const char* s) { return *Currency::parse(s); }

text::Date giorno() { return *text::Date::fromParts(2009, 6, 15); }

// Each test gets its own archives folder holding two real hotels and a model row. The desk runs
// against it with a fixed date, scripted dialogs and a counter in place of the print menu.
class Desk : public testing_support::InArchivesFolder {
protected:
    // The amounts and dates are chosen so that a wrong filter changes a sum. Hotel 2 has both a
    // "Conto" and a "Fattura n.", and hotel 1 has rows of its own, so counting or deleting too
    // much shows up in the tests below.
    void SetUp() override {
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "RagioneSociale"},
                     {{1, "HOTEL UNO"}, {0, "MODELLO"}, {2, "HOTEL DUE"}});
        archives.add("Temporaneo.mdb", "Scheda_Cliente", {"NumeroHotel", "NumeroProgressivo", "DataArrivo", "DataPartenza"},
                     {{1, 1, "20090613", "20090615"}, {2, 1, "20090614", "20090615"}, {2, 2, "20090615", "20090615"}});
        archives.add("Temporaneo.mdb", "Conto_Cliente", {"NumeroHotel", "CodiceCliente", "Importo"},
                     {{1, 1, euro("20")}, {2, 1, euro("12.5")}, {2, 2, euro("3")}});
        archives.add("Fatture.mdb", "DatiFattura",
                     {"NumeroHotel", "TipoDocumento", "NDocumento", "DataEmissione", "DataArrivo", "NPersone", "Totale"},
                     {{1, "Conto", 1, "20090615", "20090612", 2, euro("100")},
                      {2, "Conto", 1, "20090615", "20090613", 3, euro("250.75")},
                      {2, "Fattura n.", 4, "20090615", "20090610", 2, euro("900")}});
        // These tables carry the same key as DatiFattura, one row per document, so a deletion that
        // forgets one of them is noticed.
        for (const char* t : {"Incassi", "DettaglioFattura", "ScorporoFattura"})
            archives.add("Fatture.mdb", t, {"NumeroHotel", "TipoDocumento", "NDocumento", "DataEmissione"},
                         {{1, "Conto", 1, "20090615"}, {2, "Conto", 1, "20090615"}, {2, "Fattura n.", 4, "20090615"}});
    }
    // The checkpoint is handed to the desk so that a test can make a step fail. The menu callback
    // only counts, which lets a test tell whether a print got as far as the menu. The list is
    // filled here, before the test touches Combo1.
    std::unique_ptr<vuva::NDeskTop> desk(vuva::Checkpoint checkpoint = {}) {
        auto d = std::make_unique<vuva::NDeskTop>(state, [this] { ++menus; }, std::move(checkpoint), giorno);
        d->riempiHotel();
        return d;
    }
    // Opens the archive afresh at each call, so the answer is what the file holds and not
    // something the desk keeps in memory. The condition goes into the SQL as it is written.
    long count(const char* file, const std::string& table, const std::string& where) {
        db::Database d = archives.open(file);
        db::Recordset rs = d.openRecordset("SELECT Count(*) AS N FROM " + table + " WHERE " + where,
                                           db::RecordsetType::Snapshot);
        return rs.value("N").toLong();
    }
    std::vector<std::string> riepilogo(const char* name = "passanti.pas") {
        return files::readLines(folder.path() / name);
    }

    // Shared with the desk, which writes the chosen hotel into NumeroHotel.
    framework::ProgramState state;
    // Records every message in the order asked and never clears it within a test, so the sizes and
    // indexes checked below run on from one click to the next. An answer has to be queued before
    // the click that raises the question.
    testing_ui::ScriptedDialogs dialogs;
    int menus = 0;
};

// The separator between the columns of a summary row, kept as one raw byte because the lines are
// compared byte for byte.
const std::string V = "\xB3";

TEST_F(Desk, TheHotelListAndItsChoiceStandingOverAnActivation) {
    auto d = desk();
    QComboBox& c = d->Combo1();
    // The archive has three rows, but number 0, the model, is not offered.
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(ui::cp(c.itemText(0)), "  1 - HOTEL UNO");
    EXPECT_EQ(ui::cp(c.itemText(1)), "  2 - HOTEL DUE");
    EXPECT_EQ(d->hotel(), 1);
    c.setCurrentIndex(1);
    // Activating the window again must neither fill the list twice nor take the choice back to the
    // first hotel.
    d->activate();  // the print menu closed
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(d->hotel(), 2);
    EXPECT_EQ(state.NumeroHotel, 2);
}

TEST_F(Desk, WithoutHotelsTheDeskCloses) {
    // Adding to an archive leaves its earlier rows in place, so the file goes first; otherwise
    // hotels 1 and 2 would still be listed.
    std::filesystem::remove(folder.path() / "AnagraficaHotels.mdb");
    archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "RagioneSociale"}, {{0, "MODELLO"}});
    // Built by hand rather than with desk(), because the window has to be visible before the list
    // is filled for its closing to be seen.
    vuva::NDeskTop d(state, {}, {}, giorno);
    d.show();
    d.riempiHotel();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, TheFileListFillsTheName) {
    folder.write("Estate.pas", "");
    auto d = desk();
    EXPECT_EQ(d->Dir1().path(), files::fromPath(folder.path()));
    d->File1().refresh();
    int i = 0;
    while (i < d->File1().count() && d->File1().item(i) != "Estate.pas") ++i;
    ASSERT_LT(i, d->File1().count());
    d->File1().setListIndex(i);
    // The signal is raised by hand after the selection is set, so that the handler finds the item
    // already current, as with a real click.
    emit d->File1().itemClicked(d->File1().currentItem());
    EXPECT_EQ(d->Text1().value(), "Estate.pas");
}

TEST_F(Desk, AClosingOfTheHotelPickedInTheList) {
    auto d = desk();
    d->Combo1().setCurrentIndex(1);
    // The blanks around the name must not reach the file: the line is looked for in
    // "passanti.pas".
    d->Text1().setValue(" passanti.pas ");
    dialogs.answer(ui::Answer::No);
    d->Tasto(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const testing_ui::Asked& q = dialogs.asked()[0];
    EXPECT_EQ(q.text, "Procedo con l'azzeramento?");
    EXPECT_EQ(q.title, "Chiusura");
    EXPECT_EQ(q.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(q.icon, ui::Icon::Question);
    // The second button is No, so a bare Enter does not delete.
    EXPECT_EQ(q.defaultButton, 2);
    // Hotel 2: the cards give 2 persons and 1 presence, the "Conto" 3 persons and 6.
    const std::string riga = V + " 15/06/2009 " + V + "    5 " + V + "     7 " + V + "      266.25 " + V;
    // The amount is 12.50 + 3.00 from the cards' accounts plus 250.75 from the "Conto", which
    // makes 266.25. The invoice of 900 stays out. The presences are 1 + 0 nights from the cards
    // plus 3 persons for 2 days, which makes 7.
    std::vector<std::string> atteso = vuva::intestazioneRiepilogo();
    atteso.push_back(riga);
    // No keeps the line and deletes nothing.
    EXPECT_EQ(riepilogo(), atteso);
    EXPECT_EQ(count("Temporaneo.mdb", "Scheda_Cliente", "NumeroHotel = 2"), 2);
    EXPECT_EQ(count("Fatture.mdb", "DatiFattura", "NumeroHotel = 2 AND TipoDocumento = 'Conto'"), 1);

    // Again, and Yes: a second line with the same figures, and hotel 2's walk-ins gone.
    dialogs.answer(ui::Answer::Yes);
    d->Tasto(0).click();
    // The No left the rows where they were, so the second closing takes the same figures and
    // appends to the file instead of replacing its line.
    atteso.push_back(riga);
    EXPECT_EQ(riepilogo(), atteso);
    EXPECT_EQ(count("Temporaneo.mdb", "Scheda_Cliente", "NumeroHotel = 2"), 0);
    EXPECT_EQ(count("Temporaneo.mdb", "Conto_Cliente", "NumeroHotel = 2"), 0);
    EXPECT_EQ(count("Temporaneo.mdb", "Scheda_Cliente", "NumeroHotel = 1"), 1);
    EXPECT_EQ(count("Temporaneo.mdb", "Conto_Cliente", "NumeroHotel = 1"), 1);
    // Only the "Conto" rows of hotel 2 go. Its invoice and the documents of hotel 1 must survive
    // in all four tables.
    for (const char* t : {"DatiFattura", "Incassi", "DettaglioFattura", "ScorporoFattura"}) {
        EXPECT_EQ(count("Fatture.mdb", t, "NumeroHotel = 2 AND TipoDocumento = 'Conto'"), 0) << t;
        EXPECT_EQ(count("Fatture.mdb", t, "NumeroHotel = 2 AND TipoDocumento = 'Fattura n.'"), 1) << t;
        EXPECT_EQ(count("Fatture.mdb", t, "NumeroHotel = 1"), 1) << t;
    }
    EXPECT_EQ(dialogs.asked().size(), 2u);  // no message after the deletion
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, AFailedDeletionSaysSoAndLeavesEveryRow) {
    // The desk calls the checkpoint with the name of the table it has reached; throwing there
    // stands for a disk lost halfway through the deletion.
    auto d = desk([](std::string_view where) {
        if (where == "DatiFattura") throw std::runtime_error("disco staccato");
    });
    d->Text1().setValue("passanti.pas");
    dialogs.answer(ui::Answer::Yes);
    d->Tasto(0).click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "Azzeramento non eseguito: nessun dato è stato cancellato.\r\ndisco staccato");
    // The failure comes at the invoice archive, yet the rows of Temporaneo.mdb must be whole too:
    // the deletion holds for both files or for neither.
    EXPECT_EQ(count("Temporaneo.mdb", "Scheda_Cliente", "NumeroHotel = 1"), 1);
    EXPECT_EQ(count("Temporaneo.mdb", "Conto_Cliente", "NumeroHotel = 1"), 1);
    EXPECT_EQ(count("Fatture.mdb", "DatiFattura", "NumeroHotel = 1"), 1);
    // The closing line stays: the figures were taken.
    EXPECT_EQ(riepilogo().size(), 4u);
}

TEST_F(Desk, WhatStopsAClosingBeforeAnythingIsWritten) {
    auto d = desk();
    // No name: the message of the form, nothing written.
    d->Text1().setValue("   ");
    d->Tasto(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Non è stato specificato dove salvare i dati!");
    EXPECT_EQ(dialogs.asked()[0].title, "Incompleto");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::None);

    // A name with a folder part or a device.
    for (const char* bad : {"..\\passanti.pas", "sub/passanti.pas", "LPT1", "nul.pas"}) {
        d->Text1().setValue(bad);
        d->Tasto(0).click();
        EXPECT_NE(dialogs.asked().back().text.find("Nome di file non valido"), std::string::npos) << bad;
    }
    // One message for the blank name and one for each of the four bad names.
    EXPECT_EQ(dialogs.asked().size(), 5u);

    // Another workstation's closing under way.
    d->Text1().setValue("passanti.pas");
    {
        // The lock lives only in this inner block, so the clicks after it are stopped by their own
        // reason and not by the lock.
        files::NamedLock altra(folder.path(), vuva::kBloccoChiusura);
        ASSERT_TRUE(altra.tryLock());
        d->Tasto(0).click();
    }
    EXPECT_NE(dialogs.asked().back().text.find("Un'altra postazione"), std::string::npos);

    // A figure wider than its column.
    archives.add("Fatture.mdb", "DatiFattura", {"NumeroHotel", "TipoDocumento", "NDocumento", "DataEmissione", "DataArrivo",
                                                "NPersone", "Totale"},
                 {{1, "Conto", 2, "20090615", "20090614", 10000, euro("1")}});
    // Hotel 1 now has 1 card, 2 persons on the first "Conto" and 10000 on the new one: 10003, five
    // digits in a column of four.
    d->Tasto(0).click();
    EXPECT_NE(dialogs.asked().back().text.find("10003 supera le 4 cifre"), std::string::npos)
        << dialogs.asked().back().text;

    // No invoice archive.
    std::filesystem::remove(folder.path() / "Fatture.mdb");
    d->Tasto(0).click();
    EXPECT_NE(dialogs.asked().back().text.find("Chiusura non eseguita"), std::string::npos);

    // Five messages from the names, then one each for the lock, the wide figure and the absent
    // archive. None of these refusals asks the question.
    EXPECT_EQ(dialogs.asked().size(), 8u);
    // Not even the headings may be written by a refused closing.
    EXPECT_FALSE(files::exists(folder.path() / "passanti.pas"));
    EXPECT_EQ(count("Temporaneo.mdb", "Scheda_Cliente", "NumeroHotel = 1"), 1);
}

// A folder that takes no lock (here one whose lock file cannot be opened) fails the closing,
// said as the closing's, never as a print; nothing is written or deleted.
TEST_F(Desk, AFolderThatTakesNoLockFailsTheClosing) {
    auto d = desk();
    d->Text1().setValue("passanti.pas");
    files::NamedLock blocco(folder.path(), vuva::kBloccoChiusura);
    // A directory in the place of the lock file makes opening it fail. The lock object is here
    // only to give that path; it is never taken.
    std::filesystem::create_directory(blocco.lockFile());
    d->Tasto(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Chiusura non eseguita: nulla è stato scritto né cancellato.\r\n", 0), 0u)
        << dialogs.asked()[0].text;
    EXPECT_EQ(dialogs.asked()[0].text.find("Stampa"), std::string::npos) << dialogs.asked()[0].text;
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Critical);
    EXPECT_FALSE(files::exists(folder.path() / "passanti.pas"));
    EXPECT_EQ(count("Temporaneo.mdb", "Scheda_Cliente", "NumeroHotel = 1"), 1);
}

TEST_F(Desk, BadDatesAreNamedBeforeTheQuestion) {
    // A second card for hotel 1, with a blank in place of both dates.
    archives.add("Temporaneo.mdb", "Scheda_Cliente", {"NumeroHotel", "NumeroProgressivo", "DataArrivo", "DataPartenza"},
                 {{1, 7, " ", " "}});
    auto d = desk();
    d->Text1().setValue("passanti.pas");
    dialogs.answer(ui::Answer::No);
    d->Tasto(0).click();
    // The warning comes first and does not stop the closing: the question still follows, so the
    // clerk answers knowing which card is incomplete.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "Schede e conti con date mancanti o non valide: contate le persone, non le presenze.\r\n\r\n"
              "Scheda n. 7: \" \" - \" \"");
    EXPECT_EQ(dialogs.asked()[1].text, "Procedo con l'azzeramento?");
    // Hotel 1: two cards (one without dates), 2 days; the "Conto" 2 persons for 3 days.
    EXPECT_EQ(riepilogo().back(), V + " 15/06/2009 " + V + "    4 " + V + "     8 " + V + "         120 " + V);
}

TEST_F(Desk, ThePrintOfTheSummaryFile) {
    auto d = desk();
    // Nothing to print: no name, or no such file.
    d->Tasto(1).click();
    d->Text1().setValue("manca.pas");
    d->Tasto(1).click();
    // Both refusals are silent: no message and no menu.
    EXPECT_EQ(menus, 0);
    EXPECT_TRUE(dialogs.asked().empty());

    std::vector<std::string> file = vuva::intestazioneRiepilogo();
    file.push_back(V + " 14/06/2009 " + V + "    2 " + V + "     3 " + V + "         100 " + V);
    file.push_back("appunto a mano");
    // The name on disk differs in case from the one typed below, and the print must still find it.
    files::writeLines(folder.path() / "Passanti.PAS", file);
    d->Text1().setValue("passanti.pas");
    d->Tasto(1).click();
    EXPECT_EQ(menus, 1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "La riga 5 del file non contiene cifre leggibili: stampate come sono, contate 0 nei totali.");
    const auto report = files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text));
    ASSERT_EQ(report.size(), file.size() + 3);
    // The total row has 12 blanks where the other rows have the date. It repeats the figures of
    // the single readable row, since the note adds 0.
    EXPECT_EQ(report[6], V + std::string(12, ' ') + V + "    2 " + V + "     3 " + V + "         100 " + V);
}

TEST_F(Desk, DeskScreenshot) {
    folder.write("Estate.pas", "");
    auto d = desk();
    d->Text1().setValue("Estate.pas");
    EXPECT_EQ(d->objectName(), "NDeskTop");
    EXPECT_EQ(d->caption(), "Riepilogo Passanti");
    EXPECT_EQ(ui::cp(d->Label1(0).text()), "Nome File (*.pas)");
    EXPECT_EQ(ui::cp(d->Label1(1).text()), "Hotel di riferimento");
    EXPECT_TRUE(d->Tasto(2).font().bold());
    EXPECT_EQ(d->Tasto(0).font().family(), "Book Antiqua");
    auto png = testing_ui::saveScreenshot(*d, "VUVA_NDeskTop");
    QImage img(QString::fromStdString(png.string()));
    // The picture is read back from disk, so a screenshot that was not saved or cannot be decoded
    // fails here.
    ASSERT_FALSE(img.isNull());
    // Every control inside the window.
    for (QWidget* w : std::vector<QWidget*>{&d->Text1(), &d->Drive1(), &d->Dir1(), &d->File1(), &d->Combo1(),
                                            &d->Tasto(0), &d->Tasto(2)}) {
        // A control's own position is relative to its parent, so it is mapped to the desk before
        // the comparison.
        const QRect r(w->mapTo(d.get(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(d->rect().contains(r)) << w->objectName().toStdString();
    }
}

} // namespace
