// The setup's form: the load with its message, save and reload through the controls, the
// connection test and monitor on a pseudo-terminal standing for COM2, and the cleaning form.
#include "programs/ExchangeSetup/setup_form.h"

#include "platform/files/line_file.h"
#include "programs/MakeDemoArchives/demo_exchangesetup.h"
#include "programs/MakeDemoArchives/demo_zidirurovo.h"
#include "platform/ui/text.h"
#include "programs/telephony_common/tests/linea_pty.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace exchange_setup {
namespace {

using testing_support::ScopedEnv;
using testing_support::TempFolder;

using telefonia::prova::aspetta;

// A fixed clock, 3 March 1999 at noon, handed to the forms so that the dates they propose can be
// compared with constants.
telefonia::Istante orologio() { return {1999, 3, 3, 12, 0, 0}; }

// The base class supplies the pseudo-terminal, whose far end `master_` plays the exchange. The
// tests read and write in `folder` the same files that the form finds through HOTEL.
class Setup : public telefonia::prova::LineaPty {
protected:
    std::vector<std::string> lista(const ui::ListBox& l) const {
        std::vector<std::string> r;
        for (int i = 0; i < l.count(); ++i) r.push_back(l.item(i));
        return r;
    }

    TempFolder folder;
    // This must stay declared after `folder`: members are built in order, and HOTEL takes the
    // working directory in force once the temporary folder exists.
    ScopedEnv hotel{"HOTEL", files::fromPath(fs::current_path()).c_str()};
};

TEST_F(Setup, WithoutSettingsTheDefaultsThenASaveReloadsEveryControl) {
    testing_ui::ScriptedDialogs d;
    {
        // The inner block destroys this form before the second is built, so what the second shows
        // can come from the saved files alone.
        SetupZidirurovo f(orologio);
        f.avvia();
        ASSERT_EQ(d.asked().size(), 1u);
        EXPECT_EQ(d.asked()[0].text, "Errore nella lettura di ZIDIRUROVO.INI\r\nProcedo con i valori di default");
        EXPECT_EQ(d.asked()[0].title, "ERRORE numero 53");
        std::vector<std::string> testi;
        for (const QComboBox& c : f.caselle) testi.push_back(ui::text(c));
        EXPECT_EQ(testi, (std::vector<std::string>{"COM2", "9600", "None", "8", "1", "XON/XOFF"}));
        // Start and length are joined, so `00` means that both lists hold 0 for the field.
        for (int i = 0; i < telefonia::kCampi; ++i) EXPECT_EQ(f.List2.item(i) + f.List3.item(i), "00");

        // COM1 differs from the default COM2, so the reload cannot pass by falling back to the
        // defaults.
        f.caselle[Porta].setCurrentIndex(0);
        f.PresStringa.setChecked(true);
        EXPECT_TRUE(f.Text1[0].isEnabled());
        f.Text1[0].setValue("T,");
        f.Text1[1].setValue("1");
        // The chosen row decides which field the two boxes fill: row 3 here, checked in `List2`
        // for the start and `List3` for the length.
        f.Stringhe.setListIndex(3);
        f.Iniz.setValue("12abc");
        // `sendEvent` delivers at once and does not take ownership, so one event on the stack
        // serves for all the key presses; `postEvent` would need one on the heap for each.
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(&f.Iniz, &invio);
        f.Fine.setValue("0");
        QApplication::sendEvent(&f.Fine, &invio);
        EXPECT_EQ(f.List3.item(3), "0") << "a length of 0 is not stored";
        // With a valid length the entry is complete: row 3 holds 12, from the typed `12abc`, and
        // 2, and the selection moves on to row 4 for the next field.
        f.Fine.setValue("2");
        QApplication::sendEvent(&f.Fine, &invio);
        EXPECT_EQ(f.List2.item(3), "12");
        EXPECT_EQ(f.List3.item(3), "2");
        EXPECT_EQ(f.Stringhe.listIndex(), 4);
        f.text2[1].setValue("13 10");
        f.Check1[2].setChecked(true);
        ASSERT_TRUE(f.SalvaSetup());
    }
    EXPECT_EQ(files::splitLines(folder.read("ZIDIRUROVO.INI")).size(), 71u);
    EXPECT_EQ(folder.read("ZIDIRUROVO.CHK"), "\"OFF\"\r\n");
    SetupZidirurovo g(orologio);
    g.avvia();
    // The recorder outlives the first form, so the one message counted is still that of the first
    // load.
    EXPECT_EQ(d.asked().size(), 1u) << "no message for a whole file";
    EXPECT_EQ(ui::text(g.caselle[Porta]), "COM1");
    EXPECT_TRUE(g.PresStringa.isChecked());
    EXPECT_EQ(g.Text1[0].value(), "T,");
    EXPECT_EQ(g.List2.item(3), "12");
    EXPECT_EQ(g.List3.item(3), "2");
    EXPECT_EQ(g.text2[1].value(), "13 10");
    EXPECT_TRUE(g.Check1[2].isChecked());
    EXPECT_FALSE(g.Check1[0].isChecked());
}

// On the demonstration the set-up runs in the link's folder, where the demonstration's
// settings are, with HOTEL naming it: it asks nothing and shows the exchange's settings.
TEST(DemoSetup, RunsInTheLinksFolderAndReadsItsSettings) {
    TempFolder demo;
    demo::writeZidirurovo(demo.path());
    demo::shareExchangeFolder(demo.path());
    demo::shareExchangeFolder(demo.path());  // made again over it, as a second run does
    const fs::path run = demo.path() / "ExchangeSetup";
    ASSERT_TRUE(fs::is_directory(run));
    // The working directory and HOTEL must name the same folder, as they do for the real start
    // from the link.
    fs::current_path(run);
    ScopedEnv hotel{"HOTEL", files::fromPath(run).c_str()};
    testing_ui::ScriptedDialogs d;
    SetupZidirurovo f(orologio);
    f.avvia();
    // The title is read only if the check fails, when there is at least one question; with an
    // empty list the index would be invalid.
    EXPECT_TRUE(d.asked().empty()) << d.asked()[0].title;
    EXPECT_EQ(ui::text(f.caselle[Porta]), "COM2");
    EXPECT_TRUE(f.PresStringa.isChecked());
    EXPECT_EQ(f.Text1[0].value(), "T,");
    // `equivalent` compares the files themselves and not the spelling of the paths, so it holds
    // through the link.
    EXPECT_TRUE(fs::equivalent(f.percorsi().ini.percorso, demo.path() / "Zidirurovo" / "ZIDIRUROVO.INI"));
    // Steps out of the linked folder before the temporary one is taken down.
    fs::current_path(demo.path());
}

TEST_F(Setup, TheConnectionTestShowsAndLogsWhatArrives) {
    testing_ui::ScriptedDialogs d;
    SetupZidirurovo f(orologio);
    f.avvia();
    f.ConnettiClick();
    ASSERT_TRUE(f.collegato()) << lista(f.List1).back();
    // `text()` gives the newest line, here the port with its parameters: 9600 baud, no parity, 8
    // data bits, 1 stop bit.
    EXPECT_EQ(f.List1.text(), "...Connessione COM2:9600,N,8,1 XON/XOFF");
    EXPECT_EQ(ui::text(f.Connetti), "Disco&nnetti");
    // While the line is open the port choice is locked, and it is released again after the
    // disconnection below.
    EXPECT_FALSE(f.caselle[0].isEnabled());
    ASSERT_EQ(::write(master_, "T,201 0612", 10), 10);
    // The ten bytes may arrive in several pieces, each with its own line. The status lines are
    // left out and the rest joined, so the test does not depend on how the bytes were split.
    ASSERT_TRUE(aspetta([&] {
        std::string tutto;
        for (const std::string& s : lista(f.List1))
            if (s.rfind("...", 0) != 0 && s != "Ricevuti #RThreshold caratteri") tutto += s;
        return tutto == "T,201 0612";
    }));
    EXPECT_EQ(f.List1.text(), "Ricevuti #RThreshold caratteri");
    std::string loggato;
    // The log is joined in the same way, because the pieces may have become separate entries.
    for (const std::string& s : files::readItems(folder.path() / "ZIDIRUROVO.LOG")) loggato += s;
    EXPECT_EQ(loggato, "T,201 0612");
    // The same button closes the line when it is open, so this second click disconnects.
    f.ConnettiClick();
    EXPECT_FALSE(f.collegato());
    EXPECT_EQ(f.List1.text(), "...Disconnessione");
    EXPECT_TRUE(f.caselle[0].isEnabled());

    // A port that does not exist: one line with the description and the number.
    f.caselle[Porta].setCurrentIndex(3);
    // The variable sends COM4, the choice at index 3, to a path that does not exist, so the
    // opening fails the same way on every machine.
    ScopedEnv nessuna("SUITE_PORT_COM4", (files::fromPath(folder.path()) + "/nessuna").c_str());
    f.ConnettiClick();
    EXPECT_FALSE(f.collegato());
    EXPECT_NE(f.List1.text().find(" (8002)"), std::string::npos) << f.List1.text();
}

// Cancel keeps the form, No writes nothing, Yes saves and closes.
TEST_F(Setup, TheClosingOffersTheSave) {
    testing_ui::ScriptedDialogs d;
    SetupZidirurovo f(orologio);
    f.avvia();
    f.show();
    // An answer is prepared before the call that asks, because `close()` does not return until its
    // question has been answered.
    d.answer(ui::Answer::Cancel);
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(d.asked().back().text, "Salvare il setup del zidirurovo prima di chiudere ?");
    EXPECT_EQ(d.asked().back().title, "Uscita dal programma ZIDIRUROVO");
    d.answer(ui::Answer::No);
    f.close();
    EXPECT_FALSE(f.isVisible());
    // The folder started without settings, so their absence shows that No left the disk alone.
    EXPECT_FALSE(files::exists(folder.path() / "ZIDIRUROVO.INI"));
    f.show();
    d.answer(ui::Answer::Yes);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(files::splitLines(folder.read("ZIDIRUROVO.INI")).size(), 71u);
    EXPECT_EQ(folder.read("ZIDIRUROVO.CHK"), "\"OFF\"\r\n");
}

TEST_F(Setup, TheStatusListKeepsNPlusOneLines) {
    testing_ui::ScriptedDialogs d;
    SetupZidirurovo f(orologio);
    f.avvia();
    EXPECT_EQ(f.NMess.value(), "20");
    for (int i = 0; i < 30; ++i) f.messaggio(std::to_string(i));
    // The box says 20 and the list holds 21. Of the thirty messages the last 21 remain, numbers 9
    // to 29, so the oldest goes first.
    EXPECT_EQ(f.List1.count(), 21);
    EXPECT_EQ(f.List1.item(0), "9");
    EXPECT_EQ(f.List1.text(), "29");
}

TEST_F(Setup, TheCleaningFormAsksRemovesAndReports) {
    testing_ui::ScriptedDialogs d;
    const fs::path log = folder.path() / "ZIDIRUROVO.LOG";
    Pulizia p(log, orologio);
    // The log does not exist yet. The activation reports it as empty and returns false, but leaves
    // a file in place, as the check below shows.
    EXPECT_FALSE(p.attiva());
    EXPECT_EQ(d.texts().back(), "Lo storico delle telefonate è vuoto");
    EXPECT_TRUE(files::exists(log));

    folder.write("ZIDIRUROVO.LOG", "\"990301075959 prima\"\r\n\"990302100000 dentro\"\r\n\"990303120001 dopo\"\r\n");
    ASSERT_TRUE(p.attiva());
    // The size counts quotes and line ends: 22, 23 and 21 bytes for the three lines make 66.
    EXPECT_EQ(ui::text(p.Label1[4]), "Dimensione storico: 66 bytes.");
    EXPECT_EQ(ui::text(p.Label1[5]),
              "Lo storico contiene messaggi da 01/03/99 ore 07.59.59 al 03/03/99 ore 12.00.01");
    // Both boxes start from the clock, not from the log, whose last entry is one second later.
    EXPECT_EQ(p.tx[0].value(), "03/03/1999");
    EXPECT_EQ(p.tx[1].value(), "12:00:00");
    p.tx[0].setValue("1/3/99");
    p.tx[1].setValue("8:00");
    // Showing the range lists the middle entry and removes nothing. The other two fall one second
    // outside the limits.
    p.Mostra();
    EXPECT_EQ(p.List1.count(), 1);
    EXPECT_EQ(p.List1.item(0), "02/03/99 ore 10.00.00 dentro");
    // Two answers are needed, one for the confirmation and one for the report that follows.
    d.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    p.Elimina();
    // The report is the last dialog recorded, so the confirmation is the one before it.
    const auto& domanda = d.asked()[d.asked().size() - 2];
    // The boxes and the question keep four-digit years, whatever was typed.
    EXPECT_EQ(p.tx[0].value(), "01/03/1999");
    EXPECT_EQ(domanda.text, "Eliminare i dati da Lunedì 01/03/1999 alle ore 08:00:00\r\n                         a "
                            "Mercoledì 03/03/1999 alle ore 12:00:00");
    EXPECT_EQ(domanda.title, "Richiesta di conferma");
    // The report counts the entry's text, 19 bytes, while the file loses 23 with quotes and line
    // end: 66 becomes 43.
    EXPECT_EQ(d.asked().back().text, "19 Bytes liberati.");
    EXPECT_EQ(d.asked().back().title, "Risultato della pulizia dello storico");
    EXPECT_EQ(ui::text(p.Label1[4]), "Dimensione storico: 43 bytes.");
    EXPECT_EQ(p.List1.count(), 0);

    d.answer(ui::Answer::Ok);
    p.EliminaStorico();
    // Removing the whole log reports the file's size, quotes and line ends included, unlike the 19
    // counted for a range.
    EXPECT_EQ(d.asked().back().text, "43 bytes liberati");
    EXPECT_EQ(d.asked().back().title, "File ZIDIRUROVO.LOG eliminato");
    EXPECT_FALSE(files::exists(log));
    // Activating again after the deletion behaves as on a first start: false, the message, and the
    // file made anew.
    EXPECT_FALSE(p.attiva());
    EXPECT_EQ(d.texts().back(), "Lo storico delle telefonate è vuoto");
    EXPECT_TRUE(files::exists(log));
}

// The demonstration's folder: the settings load whole and the log has three days to clean.
TEST(DemoExchangeSetup, TheDemoSettingsLoadAndTheLogHasThreeDays) {
    TempFolder folder;
    testing_ui::ScriptedDialogs d;
    demo::writeZidirurovo(folder.path());
    demo::writeStoricoTelefonate(folder.path());
    // HOTEL alone leads to the settings here; the test does not move the working directory to the
    // Zidirurovo folder itself.
    ScopedEnv hotel("HOTEL", (files::fromPath(folder.path()) + "/Zidirurovo").c_str());
    SetupZidirurovo f(orologio);
    f.avvia();
    EXPECT_TRUE(d.asked().empty());
    // This differs from the default XON/XOFF, so the value must have come from the demonstration's
    // file.
    EXPECT_EQ(ui::text(f.caselle[Handshake]), "Nessuno");
    EXPECT_EQ(f.List2.item(0) + "-" + f.List3.item(0), "3-6");
    Pulizia p(f.percorsi().log.percorso, orologio);
    ASSERT_TRUE(p.attiva());
    // The span comes from the entries' own stamps; the fixed clock of 1999 has no part in it.
    EXPECT_EQ(ui::text(p.Label1[5]), "Lo storico contiene messaggi da 01/12/26 ore 08.00.00 al 03/12/26 ore 23.00.00");
}

} // namespace
} // namespace exchange_setup
