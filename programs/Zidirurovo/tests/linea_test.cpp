// The logger on a real serial line: a pseudo-terminal whose slave stands for COM2, with a
// simulated exchange on the master that sends call lines byte for byte.
#include "programs/Zidirurovo/zidirurovo_form.h"
#include "programs/Zidirurovo/tests/centralino.h"
#include "programs/telephony_common/tests/linea_pty.h"

#include "platform/files/line_file.h"
#include "platform/shell/settings.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <pty.h>
#include <unistd.h>

namespace zidirurovo {
namespace {

using namespace telefonia;
using testing_support::ScopedEnv;
using testing_support::TempFolder;

using prova::kChiamata;
using prova::orologio;
constexpr char kFebbraio[] = "T,201   260231093002150012 0612345678     1,20";
constexpr char kLunga[] = "T,201   261207093075150012 0612345678     1,20";
constexpr char kCoda[] = "123------567 ";

Impostazioni impostazioni(const char* fine) {
    Impostazioni s = demo::impostazioniCentralino();
    s.c_fineriga = fine;
    s.is_timeout = false;
    s.s_timeout = 400;
    return s;
}

using telefonia::prova::aspetta;

class Linea : public telefonia::prova::LineaPty {
protected:

    std::string cartella() const { return files::fromPath(folder.path()); }
    fs::path file(const char* nome) const { return folder.path() / nome; }
    std::string leggi(const char* nome) const { return files::exists(file(nome)) ? folder.read(nome) : ""; }
    size_t lunghezza(const char* nome) const { return files::exists(file(nome)) ? files::length(file(nome)) : 0; }

    void manda(const std::string& bytes) {
        size_t fatto = 0;
        const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (fatto < bytes.size() && std::chrono::steady_clock::now() < fine) {
            const ssize_t n = ::write(master_, bytes.data() + fatto, bytes.size() - fatto);
            if (n > 0) fatto += static_cast<size_t>(n);
            else QApplication::processEvents();
        }
        ASSERT_EQ(fatto, bytes.size());
    }
    // The exchange unplugged: the master closes and the slave reports the device lost.
    void stacca() {
        ::close(master_);
        master_ = -1;
        ::close(slave_);
        slave_ = -1;
    }
    bool loggato(const std::string& testo) const {
        for (const std::string& item : files::exists(file("ZIDIRUROVO.LOG")) ? files::readItems(file("ZIDIRUROVO.LOG"))
                                                                               : std::vector<std::string>{})
            if (item == timbro(orologio()) + " " + testo) return true;
        return false;
    }
    bool inLista(const Zidirurovo& f, const std::string& testo) const {
        for (int i = 0; i < f.mess.count(); ++i)
            if (f.mess.item(i) == testo) return true;
        return false;
    }

    TempFolder folder;
    ScopedEnv hotel{"HOTEL", files::fromPath(fs::current_path()).c_str()};
    ScopedEnv impostazioniSito{"SUITE_SETTINGS_DIR", files::fromPath(fs::current_path()).c_str()};
    ScopedEnv dischi{"SUITE_DRIVE_ROOT", (files::fromPath(fs::current_path()) + "/dischi").c_str()};
};

// End marks 13 10: a line ended by CR LF becomes one record in STR1.DAT after TELESEM is
// created with "A "; a file of 160 bytes takes the next as bytes 161-240; B sends it to STR2.DAT.
// A wrong line is refused and the raw copy keeps every byte.
TEST_F(Linea, CallLinesEndedByCrLfReachTheTransferFiles) {
    testing_ui::ScriptedDialogs d;
    scriviImpostazioni(file("ZIDIRUROVO.INI"), impostazioni("13 10"));
    scriviStato(file("ZIDIRUROVO.CHK"), false);
    Zidirurovo f(orologio);
    ASSERT_TRUE(f.avvia());
    ASSERT_TRUE(f.portaAperta()) << (d.texts().empty() ? "" : d.texts().back());
    EXPECT_EQ(leggi("ZIDIRUROVO.CHK"), "ON\r\n");
    EXPECT_FALSE(loggato(kRiaccensione)) << "the last close was regular";
    EXPECT_TRUE(loggato("Inizio sessione : connessione COM2:9600,N,8,1 handshake = 0"));
    EXPECT_EQ(f.mess.item(0), "[9600,N,8,1]");

    manda(std::string(kChiamata) + "\r\n");
    ASSERT_TRUE(aspetta([&] { return lunghezza("STR1.DAT") == 80; }));
    const std::string record = leggi("STR1.DAT");
    EXPECT_EQ(record.substr(0, 12), "201   261207");
    EXPECT_EQ(record.substr(80 - 13), kCoda);
    EXPECT_EQ(leggi("TELESEM"), "A \r\n");
    EXPECT_TRUE(loggato("Creazione file TELESEM...."));
    EXPECT_TRUE(f.buffer().empty());

    folder.write("STR1.DAT", std::string(160, '.'));
    manda(std::string(kChiamata) + "\r\n");
    ASSERT_TRUE(aspetta([&] { return lunghezza("STR1.DAT") == 240; }));
    EXPECT_EQ(leggi("STR1.DAT").substr(160), record);

    folder.write("TELESEM", "B\r\n");
    manda("rumore\r\n" + std::string(kChiamata) + "\r\n");
    ASSERT_TRUE(aspetta([&] { return lunghezza("STR2.DAT") == 80; }));
    EXPECT_EQ(leggi("STR2.DAT"), record);
    EXPECT_TRUE(inLista(f, "Scartata: rumore"));
    EXPECT_FALSE(loggato("Scartata: rumore"));

    // A lower-case a in TELESEM: the "Errori" box and no record.
    folder.write("TELESEM", "a \r\n");
    manda(std::string(kChiamata) + "\r\n");
    ASSERT_TRUE(aspetta([&] { return !d.asked().empty(); }));
    EXPECT_EQ(d.asked().back().title, "Errori");
    EXPECT_NE(d.asked().back().text.find("sul file : " + cartella() + "\\TELESEM"), std::string::npos);
    EXPECT_EQ(lunghezza("STR1.DAT"), 240u);
    EXPECT_EQ(lunghezza("STR2.DAT"), 80u);

    const std::string atteso = std::string(kChiamata) + "\r\n" + kChiamata + "\r\nrumore\r\n" + kChiamata + "\r\n" +
                               kChiamata + "\r\n";
    ASSERT_TRUE(aspetta([&] { return lunghezza("ZIDIRUROVO.TXT") == atteso.size(); }));
    EXPECT_EQ(leggi("ZIDIRUROVO.TXT"), atteso) << "the raw copy, byte for byte";
    f.show();
    testing_ui::saveScreenshot(f, "Zidirurovo");
}

// End marks "13  10" are CR NUL LF; with the date test on, 31 February and a call of 75
// minutes are refused and not logged. Without end marks the time-out ends a line, and a
// time-out with nothing received does nothing.
TEST_F(Linea, EndMarksWithANulTheDateTestAndTheTimeOut) {
    testing_ui::ScriptedDialogs d;
    Impostazioni s = impostazioni("13  10");
    s.controllaData = true;
    scriviImpostazioni(file("ZIDIRUROVO.INI"), s);
    Zidirurovo f(orologio);
    ASSERT_TRUE(f.avvia());
    ASSERT_TRUE(f.portaAperta());
    EXPECT_EQ(f.fineRiga(), std::string("\r\0\n", 3));
    EXPECT_TRUE(loggato(kRiaccensione)) << "no state file counts as not OFF";

    const std::string fine("\r\0\n", 3);
    manda(kFebbraio + fine + kLunga + fine + kChiamata + "\r\n" + kChiamata + fine);
    ASSERT_TRUE(aspetta([&] { return lunghezza("STR1.DAT") == 80; }));
    EXPECT_TRUE(inLista(f, std::string("Scartata: ") + kFebbraio));
    EXPECT_TRUE(inLista(f, std::string("Scartata: ") + kLunga));
    EXPECT_FALSE(loggato(std::string("Scartata: ") + kFebbraio));
    EXPECT_EQ(leggi("STR1.DAT").substr(67), kCoda) << "CR LF alone ended nothing: it stayed inside the line";

    f.TimeOut.tick();
    EXPECT_TRUE(f.buffer().empty());
    EXPECT_FALSE(inLista(f, "Timeout scaduto: 400 millisecondi. -> Elaborazione stringa:"));
}

TEST_F(Linea, TheTimeOutEndsALine) {
    testing_ui::ScriptedDialogs d;
    Impostazioni s = impostazioni("13 10");
    s.is_fineriga = false;
    s.is_timeout = true;
    scriviImpostazioni(file("ZIDIRUROVO.INI"), s);
    Zidirurovo f(orologio);
    ASSERT_TRUE(f.avvia());
    ASSERT_TRUE(f.portaAperta());
    manda(kChiamata);
    ASSERT_TRUE(aspetta([&] { return lunghezza("STR1.DAT") == 80; }));
    EXPECT_TRUE(inLista(f, "Timeout scaduto: 400 millisecondi. -> Elaborazione stringa:"));
    EXPECT_EQ(leggi("STR1.DAT").substr(0, 6), "201   ");
}

// The device lost stands for the line break: the message, the box, and a new Connetti.
TEST_F(Linea, ALostDeviceIsTheLineBreak) {
    testing_ui::ScriptedDialogs d;
    scriviImpostazioni(file("ZIDIRUROVO.INI"), impostazioni("13 10"));
    Zidirurovo f(orologio);
    ASSERT_TRUE(f.avvia());
    ASSERT_TRUE(f.portaAperta());
    d.answer(ui::Answer::Yes);
    // The new Connetti must not find the pseudo-terminal of another process that took the freed number.
    ScopedEnv altrove("SUITE_PORT_COM2", files::fromPath(folder.path() / "staccata").c_str());
    stacca();
    ASSERT_TRUE(aspetta([&] { return loggato("****** Collegameto interrotto *******"); }));
    ASSERT_TRUE(aspetta([&] {
        return inLista(f, "E' stato interrotto accidentalmente il collegamento con il zidirurovo telefonico");
    }));
    ASSERT_TRUE(aspetta([&] { return !d.asked().empty() && d.asked().back().title == "ZIDIRUROVO:"; }));
    EXPECT_EQ(d.asked()[0].title, "ZIDIRUROVO");
    EXPECT_EQ(d.asked()[0].icon, ui::Icon::Warning);
    EXPECT_FALSE(f.finito()) << "Yes runs on with the port closed";
    EXPECT_FALSE(f.portaAperta());
}

// A port that cannot open: its "ERRORE !" text, then the question; No ends the program, Yes
// runs on with the port closed.
TEST_F(Linea, APortThatCannotOpen) {
    ScopedEnv nessuna("SUITE_PORT_COM2", (cartella() + "/nessuna").c_str());
    scriviImpostazioni(file("ZIDIRUROVO.INI"), impostazioni("13 10"));
    for (ui::Answer risposta : {ui::Answer::No, ui::Answer::Yes}) {
        testing_ui::ScriptedDialogs d;
        d.answer(risposta);
        Zidirurovo f(orologio);
        EXPECT_EQ(f.avvia(), risposta == ui::Answer::Yes);
        ASSERT_EQ(d.asked().size(), 2u);
        EXPECT_EQ(d.asked()[0].title, "ERRORE !");
        EXPECT_EQ(d.asked()[0].text, "Numero della porta non valido.");
        EXPECT_EQ(d.asked()[1].title, "ZIDIRUROVO:");
        EXPECT_EQ(d.asked()[1].buttons, ui::Buttons::YesNo);
        EXPECT_NE(d.asked()[1].text.find("La porta COM2 non è disponibile."), std::string::npos);
        EXPECT_FALSE(f.portaAperta());
        EXPECT_EQ(f.finito(), risposta == ui::Answer::No);
    }
}

// NTerm=3: Check0.ini to Check3.ini, each holding A, at every tick of Timer1.
TEST_F(Linea, CheckFilesForEveryWorkstation) {
    testing_ui::ScriptedDialogs d;
    ScopedEnv nterm("NTerm", "3");
    scriviImpostazioni(file("ZIDIRUROVO.INI"), impostazioni("13 10"));
    Zidirurovo f(orologio);
    ASSERT_TRUE(f.avvia());
    EXPECT_EQ(f.Timer1.interval(), 5000);
    EXPECT_TRUE(f.tick());
    for (const char* n : {"Check0.ini", "Check1.ini", "Check2.ini", "Check3.ini"}) EXPECT_EQ(leggi(n), "A\r\n") << n;
    EXPECT_FALSE(files::exists(file("Check4.ini")));
}

// The message list keeps N lines; the 51st pushes the oldest out and Label3 counts it.
TEST_F(Linea, TheMessageListKeepsItsLimit) {
    testing_ui::ScriptedDialogs d;
    Zidirurovo f(orologio);
    for (int i = f.mess.count(); i < 50; ++i) f.display("riga " + std::to_string(i), false);
    EXPECT_EQ(f.mess.count(), 50);
    f.display("ultima", false);
    EXPECT_EQ(f.mess.count(), 50);
    EXPECT_EQ(f.Label3.text().toStdString(), "( 1 messaggi non visibili )");
    testing_ui::typeAndEnter(f, f.NMess, "10");
    EXPECT_EQ(f.mess.count(), 10);
    EXPECT_EQ(f.mess.item(9), "ultima");
    EXPECT_EQ(f.nascosti(), 1);
}

// The close asks, then takes the password: a wrong one keeps the link, the right one writes
// "Fine sessione" and OFF. Without the site's password setting the close is refused by name.
TEST_F(Linea, TheCloseIsBehindThePassword) {
    testing_ui::ScriptedDialogs d;
    scriviImpostazioni(file("ZIDIRUROVO.INI"), impostazioni("13 10"));
    Zidirurovo f(orologio);
    ASSERT_TRUE(f.avvia());
    f.show();
    QApplication::processEvents();

    d.answer(ui::Answer::Ok);
    f.close();
    EXPECT_FALSE(f.finito());
    EXPECT_NE(d.asked().back().text.find("OSTRIVO.ini [ZIDIRUROVO] PASSWORD"), std::string::npos);

    shell::saveSetting("OSTRIVO", "ZIDIRUROVO", "PASSWORD", "centralino");
    for (const char* digitata : {"sbagliata", "centralino"}) {
        d.answer(ui::Answer::Ok);
        testing_ui::whenModal([digitata](QWidget& w) {
            auto* box = w.findChild<ui::TextBox*>();
            ASSERT_NE(box, nullptr);
            // Straight to the box: the offscreen platform gives the focus to the dialog late.
            box->setValue(digitata);
            QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(box, &invio);
        });
        f.close();
        EXPECT_EQ(f.finito(), std::string(digitata) == "centralino") << digitata;
    }
    EXPECT_EQ(d.asked().back().title, "ZIDIRUROVO: Chiudi collegamento");
    EXPECT_TRUE(loggato("Fine sessione"));
    EXPECT_EQ(leggi("ZIDIRUROVO.CHK"), "\"OFF\"\r\n");
    EXPECT_FALSE(f.portaAperta());
    for (const std::string& item : files::readItems(file("ZIDIRUROVO.LOG")))
        EXPECT_EQ(item.find("centralino"), std::string::npos) << "no password is logged";
}

} // namespace
} // namespace zidirurovo

namespace zidirurovo {
namespace {

// The diagnostic box: each field's start and length, the tests and options as Vero/Falso.
TEST(Diagnostica, TheBoxListsTheSettingsRead) {
    testing_support::TempFolder folder;
    testing_ui::ScriptedDialogs d;
    ScopedEnv hotel("HOTEL", files::fromPath(folder.path()).c_str());
    ScopedEnv porta("SUITE_PORT_COM2", files::fromPath(folder.path() / "nessuna").c_str());
    d.answer(ui::Answer::Yes);
    scriviImpostazioni(folder.path() / "ZIDIRUROVO.INI", demo::impostazioniCentralino());
    Zidirurovo f(prova::orologio);
    ASSERT_TRUE(f.avvia());
    f.diagnostica();
    ASSERT_EQ(d.asked().back().title, "Lettura stringhe");
    const std::string& t = d.asked().back().text;
    for (const char* riga : {"Interno: \t3-6\r\n", "Giorno: \t13-2\tMese: \t11-2\tAnno: \t9-2\r\n",
                             "Scatti: \t\t23-4\r\n", "is_stringa:\t\tVero\tstringa: [T,]\r\n",
                             "is_timeout: \tVero\ts_timeout: 2000\r\n", "c_fineriga: [13 10]\r\n",
                             "Controlla data\tVero\r\n", "Buffer di ricezione: \t1024"})
        EXPECT_NE(t.find(riga), std::string::npos) << riga;
    EXPECT_EQ(t.find("42-5"), std::string::npos) << "the amount is not shown";
}

} // namespace
} // namespace zidirurovo
