// FRQDesk: its places and labels, the one plan without a question, the desk back on its
// defaults after each print, "&Esci", and a plan printed on a PDF printer.
#include "programs/FloorRotaQ/desk_frq.h"

#include "archives/definitions.h"
#include "framework/print/forms.h"
#include "framework/print/menu_stampa.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace floorrotaq {
namespace {

namespace F = archives::file;
using V = std::vector<std::string>;
using floorrota::FR3Desk;

constexpr const char kCamere[] = "Controllare l'intervallo di camere richiesto!";
constexpr const char kData[] = "La data deve essere inserita \r\nnel formato gg/mm/aaaa";

// Two hotels with fixed archives in a folder of their own, a desk whose today is pinned, and a
// counter of the times the print menu is asked for.
class Desk : public testing_support::InArchivesFolder {
protected:
    // Hotel 1 has two sections and hotel 2 has one. The row numbered 0 is not offered by the desk:
    // the tests find hotel 1 at index 0 of the first list and hotel 2 at index 1.
    void SetUp() override {
        archives.add(F::AnagraficaHotels, "AnagraficaHotels",
                     {"Numero", "NumeroHotel", "RagioneSociale", "Indirizzo", "CAP", "Localita", "CodiceAssistenza"},
                     {{0, 0, "MODELLO", " ", " ", " ", " "},
                      {1, 1, "HOTEL UNO", "VIA ROMA 1", "22100", "COMO", "K"},
                      {2, 2, "HOTEL DUE", "VIA MILANO 2", "22100", "COMO", "K"}});
        archives.add(F::Tableau, "Tableau", {"NumeroHotel", "Codice", "Descrizione"},
                     {{1, 1, "CORPO"}, {1, 2, "ALA"}, {2, 1, "DEPENDANCE"}});
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Tipologia"}, {{"DBL", "C"}, {"SRV", "F"}, {"UFF", "X"}});
        // Rooms 120 and 101 are stored out of order, so a proposed range of 101 to 150 cannot come
        // from the order of the rows. Room 150 is of another type, yet it closes the range.
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera", "NumeroTableau", "Agibile"},
                     {{1, "120", "DBL", 1, "A"}, {1, "101", "DBL", 1, "A"}, {1, "150", "UFF", 1, "A"},
                      {1, "201", "DBL", 2, "A"}, {1, "202", "DBL", 2, "A"}, {2, "301", "DBL", 1, "A"}});
        // The only guest: in room 201 since 01/03, so on 03/03 a change every 2 days falls due.
        archives.add(F::SchedaCliente, "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "Partito", "NomeCliente"},
                     {{1, "201", "20250301", "20250315", "N", "ROSSI"}});
        // The plan reads the reservation archives too, so they must exist even though no test here
        // puts a row in them.
        archives.create(F::CamerePrenotazione);
        archives.create(F::SchedaPrenotazione);
        // The workstation number ends the names of its files: the report is fd7 and the semaphore
        // waitcg7.
        setenv("PCLocal", "7", 1);
    }
    // The variable belongs to the whole process and would otherwise reach the tests that run after
    // this one.
    void TearDown() override { unsetenv("PCLocal"); }

    // With an empty `lista` the desk runs the real plan into the test's folder; a test that only
    // wants the request passes its own. Today is 10/03/2025 in both cases, which keeps the
    // expected dates fixed.
    std::unique_ptr<FR3Desk> nuovo(floorrota::Lista lista = {}) {
        floorrota::FloorDesk d = deskFRQ(std::move(lista));
        d.today = [] { return *text::Date::fromParts(2025, 3, 10); };
        return std::make_unique<FR3Desk>(std::move(d), state, [this] { ++menus; }, folder.path());
    }
    // Each value goes through the form's own conversion, so the expected places are rounded
    // exactly as the form rounds them.
    static QRect twips(int x, int y, int w, int h) {
        return {ui::Form::twips(x), ui::Form::twips(y), ui::Form::twips(w), ui::Form::twips(h)};
    }

    // The desk works on this same state, so a test can see in NumeroHotel which hotel the desk has
    // chosen.
    framework::ProgramState state;
    int menus = 0;
};

TEST_F(Desk, ItsPlacesLabelsAndDefaultsWithoutMenusOrWorkDatabases) {
    auto d = nuovo();
    EXPECT_EQ(d->objectName(), "FRQDesk");
    EXPECT_EQ(d->caption(), "Ordine ai Piani");
    EXPECT_EQ(d->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(d->Opt.count(), 0);
    EXPECT_EQ(d->Combo1(0).geometry(), twips(1200, 360, 2052, 288));
    EXPECT_EQ(d->Combo1(1).geometry(), twips(1200, 720, 2052, 288));
    EXPECT_EQ(d->Text1(0).geometry(), twips(1200, 1080, 972, 288));
    EXPECT_EQ(d->Text1(2).geometry(), twips(1200, 1800, 2052, 288));
    EXPECT_EQ(d->Text1(3).geometry(), twips(1200, 2160, 375, 285));
    EXPECT_EQ(d->Tasto(1).geometry(), twips(1920, 2760, 1575, 495));
    V etichette;
    for (int i = 0; i < 7; ++i) etichette.push_back(ui::text(d->Label1(i)));
    EXPECT_EQ(etichette, (V{"N. Tableau ...:", "Dalla Camera:", "Alla Camera .:", "Data riferim. ..:",
                            "N. Hotel .........:", "Cambio  ogni .:", "gg."}));
    // Labels stand at the left of their fields, "gg." after the interval.
    EXPECT_LT(d->Label1(4).geometry().right(), d->Combo1(0).x());
    EXPECT_GT(d->Label1(6).x(), d->Text1(3).geometry().right());
    // The whole range of the first section, whatever the room type.
    EXPECT_EQ(d->Text1(0).value(), "101");
    EXPECT_EQ(d->Text1(1).value(), "150");
    EXPECT_EQ(d->Text1(2).value(), "10/03/2025");
    EXPECT_EQ(d->Text1(3).value(), "");
    // Looked at before a print, because the report file fd7 has no .mdb extension and would fail
    // the check.
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(e.path().extension(), ".mdb") << "nothing but the archives: " << e.path();

    testing_ui::showActive(*d);
    EXPECT_EQ(QApplication::focusWidget(), &d->Text1(0));
    testing_ui::saveScreenshot(*d, "FRQDesk");
}

// One desk is used for two prints in a row, so the second also shows that the first left it in
// working order.
TEST_F(Desk, StampaWritesThePlanAndTheDeskIsBackOnTodayTheFirstHotelAndSection) {
    testing_ui::ScriptedDialogs dialogs;
    auto d = nuovo();
    testing_ui::showActive(*d);
    // The index is set and then the handler is called by the test itself; the handler fills in the
    // section's rooms and moves the focus to the print button.
    d->Combo1(1).setCurrentIndex(1);
    d->tableauScelto();
    EXPECT_EQ(QApplication::focusWidget(), &d->Tasto(0));
    EXPECT_EQ(d->Text1(0).value(), "201");
    // Two days after the guest's arrival on 01/03, with an interval of 2: the linen change must
    // show in the plan.
    d->Text1(2).setValue("03/03/2025");
    d->Text1(3).setValue("2");
    d->tastoClick(0);
    // The text of the first dialog is evaluated only when the check fails, so an empty list is not
    // indexed.
    EXPECT_TRUE(dialogs.asked().empty()) << dialogs.asked()[0].text;
    EXPECT_EQ(menus, 1);
    const V fd = files::readLines(folder.path() / "fd7");
    // Nine lines up to the separator, two for each of the two rooms, the bottom frame, three
    // totals and thirteen lines of notes and footer make 30.
    ASSERT_EQ(fd.size(), 30u);  // rooms 201 (staying, linen change) and 202
    EXPECT_EQ(fd[0].substr(0, 15), "      HOTEL UNO");
    EXPECT_EQ(fd[5], "                            Pianificazione del 03/03/2025");
    // The literal is split after the bar's code because a hexadecimal escape takes in all the hex
    // digits that follow: "\xB32" would be read as one number. The C of CAMBIO is a hex digit too.
    EXPECT_EQ(fd[9].substr(6, 2), "\xB3" "2");
    EXPECT_NE(fd[9].find("IN FERMATA       \xB3" "CAMBIO BIANCHERIA"), std::string::npos);
    EXPECT_NE(fd[11].find("202"), std::string::npos);

    EXPECT_EQ(d->Text1(2).value(), "10/03/2025");
    EXPECT_EQ(d->Combo1(0).currentIndex(), 0);
    EXPECT_EQ(d->NumeroTableau(), 1);
    EXPECT_EQ(d->Text1(0).value(), "101");
    EXPECT_EQ(d->Text1(1).value(), "150");
    // The interval is the one field that keeps what was typed; the date, hotel, section and rooms
    // go back to their defaults.
    EXPECT_EQ(d->Text1(3).value(), "2");
    EXPECT_EQ(QApplication::focusWidget(), &d->Text1(0));

    // Another hotel, then the print: back on the first.
    d->Combo1(0).setCurrentIndex(1);
    d->hotelScelto();
    EXPECT_EQ(state.NumeroHotel, 2);
    d->tastoClick(0);
    EXPECT_EQ(menus, 2);
    // The report is written anew by the second print, so its first line already names the other
    // hotel, while the desk has gone back to hotel 1.
    EXPECT_EQ(files::readLines(folder.path() / "fd7")[0].substr(0, 15), "      HOTEL DUE");
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(d->Combo1(0).currentIndex(), 0);
}

// The plan is replaced by a function that keeps the requests, so the test sees exactly what the
// desk lets through.
TEST_F(Desk, StampaRefusesABadRangeOrDateAsTheFloorDeskDoes) {
    testing_ui::ScriptedDialogs dialogs;
    std::vector<floorrota::Richiesta> richieste;
    auto d = nuovo([&](const floorrota::Richiesta& r) { richieste.push_back(r); });
    struct {
        const char* dalla;
        const char* alla;
        const char* data;
        const char* messaggio;  // "" accepted
    } casi[] = {{"120", "101", "10/03/2025", kCamere},
                {"101", "120", "311299", kData},
                {"101", "101", "01/03/2025", ""}};
    // All three fields are set again in each case, so no case depends on what the one before left
    // on the desk.
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.dalla) + "-" + c.alla + " " + c.data);
        const size_t prima = dialogs.asked().size();
        d->Text1(0).setValue(c.dalla);
        d->Text1(1).setValue(c.alla);
        d->Text1(2).setValue(c.data);
        d->tastoClick(0);
        if (*c.messaggio) {
            ASSERT_EQ(dialogs.asked().size(), prima + 1);
            EXPECT_EQ(dialogs.asked().back().text, c.messaggio);
            // The first letter tells the two messages apart: kCamere starts with C and kData with
            // L.
            EXPECT_EQ(dialogs.asked().back().title, std::string(*c.messaggio == 'C' ? "Camere errate!" : "Data errata!"));
        } else {
            EXPECT_EQ(dialogs.asked().size(), prima);
        }
    }
    // Of the three cases only the last reaches `lista`: its bounds are equal, which is a valid
    // range of one room.
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].dallaCamera, "101");
    EXPECT_EQ(richieste[0].allaCamera, "101");
    EXPECT_EQ(richieste[0].N, 0);  // the interval left empty
    // The interval passes unchanged into the run's parameters.
    EXPECT_EQ(giroDi(richieste[0]).cambioOgni, 0);
    // The refused requests did not ask for the print menu.
    EXPECT_EQ(menus, 1);
}

TEST_F(Desk, EsciDeletesTheSemaphoreAndADeskWithoutHotelsEndsWithoutAWord) {
    const std::filesystem::path semaforo = folder.path() / "waitcg7";
    {
        // The semaphore is put there first, so that its absence after the click proves the
        // deletion.
        files::writeLines(semaforo, {"1"});
        auto d = nuovo();
        testing_ui::showActive(*d);
        d->tastoClick(1);
        EXPECT_FALSE(d->isVisible());
        EXPECT_FALSE(files::exists(semaforo));
    }
    testing_ui::ScriptedDialogs dialogs;
    // The row numbered 0 stays in the archive, and the desk must still count itself as having no
    // hotel.
    archives.open(F::AnagraficaHotels).execute("DELETE FROM AnagraficaHotels WHERE Numero > 0");
    files::writeLines(semaforo, {"1"});
    auto d = nuovo();
    // The desk is already finished once constructed. It is then shown on purpose, and after the
    // events have run it must be hidden again.
    EXPECT_TRUE(d->finito());
    d->show();
    QApplication::processEvents();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(files::exists(semaforo));  // only "&Esci" deletes it
}

TEST_F(Desk, APlanPrintedOnAPdfPrinter) {
    archives.add("Stampanti.mdb", "Stampanti", {"NumeroHotel", "Numero", "Destinazione", "Linea", "TipoStampa"},
                 {{1, 1, "Laser", "Laser", 1}});
    // A Windows printer "Laser", 66 lines a page.
    archives.add("Stampanti.mdb", "SetStampa", {"TipoStampa", "Compresso", "Grassetto"},
                 {{1, "008000000000000001010000000000000000", "000000000000000000066066000000000000"}});
    archives.add("Contatori.mdb", "Contatori", {"NumeroHotel", "LungPagComp", "LungPagNoComp"}, {{1, 66, 66}});
    const std::filesystem::path pdf = folder.path() / "piano.pdf";
    testing_ui::ScriptedDialogs dialogs;
    {
        // The desk and the printers live only in this block, so both are gone before the PDF is
        // opened and read.
        testing_ui::PdfPrinters printers(pdf);
        // Not made by nuovo(), because this desk needs another today and a menu function that
        // really prints.
        floorrota::FloorDesk l = deskFRQ();
        l.today = [] { return *text::Date::fromParts(2025, 3, 3); };
        FR3Desk d(
            std::move(l), state,
            [&] {
                // Runs inside tastoClick(0), once the plan is written: the real print menu opens
                // on the same folder and its first button sends the report to the printer.
                framework::print::MenuStampa menu(state, framework::print::menuFormOf("FloorRotaQ"), folder.path());
                testing_ui::showActive(menu);
                EXPECT_EQ(ui::text(*menu.Combo1), "Laser");
                menu.Tasto(0).click();
            },
            folder.path());
        d.Combo1(1).setCurrentIndex(1);
        d.tableauScelto();
        d.Text1(3).setValue("2");
        d.tastoClick(0);
    }
    // An unexpected dialog fails the test with its own text, which tells more than a missing PDF
    // would.
    for (const auto& a : dialogs.asked()) ADD_FAILURE() << a.text;
    // The plan of two rooms has 30 lines and the page takes 66, so there must be a single page.
    ASSERT_EQ(testing_ui::savePdfPages(pdf, "FloorRotaQ_piano").size(), 1u);
    const std::string testo = testing_ui::pdfText(pdf);
    // The texts are looked for from the header down to the notes. One room and one person is the
    // total of the guest staying in 201.
    for (const char* atteso : {"HOTEL UNO", "Pag 1 di 1", "Pianificazione del 03/03/2025", "CAMBIO BIANCHERIA",
                               "Totale Fermate", "1 camera/e e 1 persona/e", "NOTE PER RICEVIMENTO"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
}

} // namespace
} // namespace floorrotaq
