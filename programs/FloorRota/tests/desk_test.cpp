// FR3Desk: the hotel and section choices, Enter in each field, the checks of "&Stampa", what a
// list is handed, the menus and the end of the program.
#include "programs/FloorRota/archivi_lavoro.h"
#include "programs/FloorRota/desk_layout.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace floorrota {
namespace {

namespace F = archives::file;
using V = std::vector<std::string>;

constexpr const char kCamere[] = "Controllare l'intervallo di camere richiesto!";
// The line break inside the text is part of what is compared.
constexpr const char kData[] = "La data deve essere inserita \r\nnel formato gg/mm/aaaa";
constexpr const char kDoppia[] = "Doppia riga per le note?";

// Gives each test a folder with a small set of archives and a desk whose lists only record their
// calls, in `liste`, `richiesta` and `menus`.
class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // Hotel 0 is never offered by the desk, and hotel 2 has no section in the table below; the
        // tests lean on both.
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale", "CodiceAssistenza"},
                     {{0, 0, "MODELLO", " "}, {1, 1, "HOTEL UNO", "K%"}, {2, 2, "HOTEL DUE", "K"}, {3, 3, "HOTEL TRE", " "}});
        archives.add(F::Tableau, "Tableau", {"NumeroHotel", "Codice", "Descrizione"},
                     {{1, 0, "NON ASSEGNATO"}, {1, 1, "CORPO"}, {1, 2, "ALA"}, {3, 1, "SERVIZI"}});
        // The two types part the rooms: those of type DBL are counted when the desk proposes its
        // range, those of type SRV are left out.
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Tipologia"}, {{"DBL", "C"}, {"SRV", "F"}});
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera", "NumeroTableau"},
                     {{1, "120", "DBL", 1}, {1, "101", "DBL", 1}, {1, "150", "SRV", 1}, {1, "201", "DBL", 2},
                      {3, "301", "SRV", 1}});
        // The number ends up in the name of the semaphore file, "waitcg7", which a later test
        // looks for.
        setenv("PCLocal", "7", 1);
    }

    // A list that the test supplies is kept; only the empty ones get a recorder.
    std::unique_ptr<FR3Desk> nuovo(ListeEditori date = {}) {
        ListeEditori l = std::move(date);
        // Keeps just the pointer to the name, which is enough because the callers pass string
        // literals. The desk must not outlive the fixture, since `this` is captured.
        auto registra = [this](const char* nome) {
            return Lista([this, nome](const Richiesta& r) {
                liste.push_back(nome);
                richiesta = r;
            });
        };
        if (!l.standard) l.standard = registra("Standard");
        if (!l.personale) l.personale = registra("Personale");
        if (!l.controlli) l.controlli = registra("Controlli");
        FloorDesk d = deskFR3(std::move(l));
        // A fixed day makes the proposed date 10/03/2025, the value the tests expect after a
        // refused date as well.
        d.today = [] { return *text::Date::fromParts(2025, 3, 10); };
        auto desk = std::make_unique<FR3Desk>(std::move(d), state, [this] { ++menus; }, folder.path());
        return desk;
    }

    void enter(FR3Desk& d, int i, const std::string& typed) {
        // The field takes the focus and the pending events run before the text goes in, so that
        // whatever happens on entering the field is over before Return is pressed.
        d.Text1(i).setFocus();
        QApplication::processEvents();
        d.Text1(i).setValue(typed);
        testing_ui::press(d, Qt::Key_Return);
    }
    static V voci(const QComboBox& c) {
        V out;
        for (int k = 0; k < c.count(); ++k) out.push_back(ui::cp(c.itemText(k)));
        return out;
    }

    // The desk writes the chosen hotel and its assistance code here, which is how the tests see
    // them.
    framework::ProgramState state;
    V liste;
    std::optional<Richiesta> richiesta;
    int menus = 0;
};

TEST_F(Desk, LoadMakesTheWorkDatabasesAndProposesTheFirstHotelSectionAndCountedRooms) {
    auto d = nuovo();
    for (const char* f : {kColonneGC, kServiziCamere, kCameriere})
        EXPECT_TRUE(files::exists(folder.path() / f)) << f;
    EXPECT_EQ(d->caption(), "Ordine ai Piani");
    EXPECT_EQ(voci(d->Combo1(0)), (V{"  1 HOTEL UNO", "  2 HOTEL DUE", "  3 HOTEL TRE"}));
    // Section 0, "NON ASSEGNATO", is in the archive but not among the choices.
    EXPECT_EQ(voci(d->Combo1(1)), (V{"  1 CORPO", "  2 ALA"}));
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(state.CodiceAssistenza, "K%");
    EXPECT_EQ(d->NumeroTableau(), 1);
    // Room 150 is of a type the lists leave out.
    EXPECT_EQ(d->Text1(0).value(), "101");
    EXPECT_EQ(d->Text1(1).value(), "120");
    EXPECT_EQ(d->Text1(2).value(), "10/03/2025");
    EXPECT_EQ(d->Text1(3).value(), "3");
    EXPECT_TRUE(d->Opt(1).isChecked());
    EXPECT_FALSE(d->finito());

    d->Combo1(1).setCurrentIndex(1);
    // The test calls the handler itself after moving the index, as a clerk's choice would lead to
    // it.
    d->tableauScelto();
    EXPECT_EQ(d->NumeroTableau(), 2);
    EXPECT_EQ(d->Text1(0).value(), "201");
    // Section 2 holds the single room 201, so it is both bounds of the range.
    EXPECT_EQ(d->Text1(1).value(), "201");
}

TEST_F(Desk, AHotelWithoutSectionsSaysSoAndKeepsTheOneBefore) {
    testing_ui::ScriptedDialogs dialogs;
    auto d = nuovo();
    d->Combo1(0).setCurrentIndex(1);
    d->hotelScelto();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Ordine ai Piani");
    // The choice jumps back to the first hotel, and the state and section list must agree with it;
    // a half-made change would show in one of the next three lines.
    EXPECT_EQ(d->Combo1(0).currentIndex(), 0);
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(state.CodiceAssistenza, "K%");
    EXPECT_EQ(voci(d->Combo1(1)), (V{"  1 CORPO", "  2 ALA"}));
    EXPECT_FALSE(d->finito());

    // A section whose rooms are all left out: the starting values of the search.
    d->Combo1(0).setCurrentIndex(2);
    d->hotelScelto();
    EXPECT_EQ(state.NumeroHotel, 3);
    EXPECT_EQ(state.CodiceAssistenza, " ");
    // "\xFF" sorts after any room number and "" before any, so the first counted room would
    // replace both. With only an SRV room neither is replaced.
    EXPECT_EQ(d->Text1(0).value(), "\xFF");
    EXPECT_EQ(d->Text1(1).value(), "");
}

TEST_F(Desk, EnterInEachFieldNormalisesChecksAndMovesOn) {
    testing_ui::ScriptedDialogs dialogs;
    auto d = nuovo();
    testing_ui::showActive(*d);
    // The rows run in order on one desk, so each builds on the fields left by those before. Bounds
    // compare as text: "100" is refused after "99" because "1" sorts before "9". On Enter an upper
    // bound equal to the lower is refused as well, though the print button lets it pass. An
    // impossible date puts the current day back and keeps the focus.
    struct {
        int campo;
        const char* scritto;
        const char* dopo;
        const char* messaggio;  // "" none
        int focus;              // the field that has the focus after, -1 "&Stampa"
    } casi[] = {
        {0, "101", "101", "", 1},
        {1, "101", "101", kCamere, 1},
        {0, "99", "99", "", 1},
        {1, "100", "100", kCamere, 1},
        {0, "1o'1", "1O1", "", 1},
        {0, "101", "101", "", 1},
        {1, "120", "120", "", 2},
        {2, "311299", "31/12/1999", "", 3},
        {2, "010105", "01/01/2005", "", 3},
        {2, "31/02/2025", "10/03/2025", kData, 2},
        {3, "", "0", "", -1},
        {3, "-2", "-2", "", -1},
        {3, "1,5", "1,5", "", -1},
        {3, "1.5", "15", "", -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string("Text1(") + std::to_string(c.campo) + ") " + c.scritto);
        // Remembering the count lets each row check that it added exactly one message, or none.
        const size_t prima = dialogs.asked().size();
        enter(*d, c.campo, c.scritto);
        EXPECT_EQ(d->Text1(c.campo).value(), c.dopo);
        // Looks at the first character, so "" means that no message is expected.
        if (*c.messaggio) {
            ASSERT_EQ(dialogs.asked().size(), prima + 1);
            EXPECT_EQ(dialogs.asked().back().text, c.messaggio);
        } else {
            EXPECT_EQ(dialogs.asked().size(), prima);
        }
        // The cast gives both branches of the conditional one pointer type, as a button and a text
        // field are different classes.
        QWidget* atteso = c.focus < 0 ? static_cast<QWidget*>(&d->Tasto(0)) : &d->Text1(c.focus);
        EXPECT_EQ(QApplication::focusWidget(), atteso);
    }
}

TEST_F(Desk, StampaChecksTheFieldsAsTheyStandAndHandsThemToTheChosenList) {
    testing_ui::ScriptedDialogs dialogs;
    auto d = nuovo();
    // The layout number picks the list: 0 Standard, 1 Personale, 2 Controlli. The same six digits
    // that Enter turns into a date are refused here, since the values are set without Enter and
    // are not normalised first. The apostrophe in "10'1" reaches the list for the same reason.
    struct {
        const char* caso;
        const char* dalla;
        const char* alla;
        const char* data;
        const char* intervallo;
        int layout;
        ui::Answer doppia;
        const char* lista;     // "" refused
        const char* messaggio;  // "" none but the question
        int N;
        const char* dataDopo;
    } casi[] = {
        {"equal bounds pass", "101", "101", "10/03/2025", "3", 0, ui::Answer::No, "Standard", "", 3, "10/03/2025"},
        {"99 to 100 is refused", "99", "100", "10/03/2025", "3", 0, ui::Answer::No, "", kCamere, 0, "10/03/2025"},
        {"an unconfirmed six-digit date is refused", "101", "120", "311299", "3", 1, ui::Answer::No, "", kData, 0,
         "10/03/2025"},
        {"an empty interval is 0", "101", "120", "01/03/2025", "", 1, ui::Answer::Yes, "Personale", "", 0, "01/03/2025"},
        {"-2 is -2", "101", "120", "01/03/2025", "-2", 2, ui::Answer::No, "Controlli", "", -2, "01/03/2025"},
        {"1,5 is 1", "101", "120", "01/03/2025", "1,5", 2, ui::Answer::No, "Controlli", "", 1, "01/03/2025"},
        {"an apostrophe sent without Enter reaches the list", "10'1", "120", "01/03/2025", "3", 0, ui::Answer::No,
         "Standard", "", 3, "01/03/2025"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Cleared for each row, because all rows share one desk and one set of recorders.
        liste.clear();
        richiesta.reset();
        menus = 0;
        const size_t prima = dialogs.asked().size();
        d->Text1(0).setValue(c.dalla);
        d->Text1(1).setValue(c.alla);
        d->Text1(2).setValue(c.data);
        d->Text1(3).setValue(c.intervallo);
        d->Opt(c.layout).setChecked(true);
        // The double-line question is asked only when the checks pass, so a refused row must leave
        // no answer waiting for the next one.
        if (!*c.messaggio) dialogs.answer(c.doppia);
        d->tastoClick(0);
        // One dialog in either case: the refusal, or the question about the double line.
        ASSERT_EQ(dialogs.asked().size(), prima + 1);
        EXPECT_EQ(d->Text1(2).value(), c.dataDopo);
        if (*c.messaggio) {
            EXPECT_EQ(dialogs.asked().back().text, c.messaggio);
            EXPECT_TRUE(liste.empty());
            EXPECT_EQ(menus, 0);
            // A refused row ends here; what follows reads the request, which was never handed
            // over.
            continue;
        }
        const testing_ui::Asked& q = dialogs.asked().back();
        EXPECT_EQ(q.text, kDoppia);
        EXPECT_EQ(q.title, "Ordine ai Piani");
        EXPECT_EQ(q.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(q.icon, ui::Icon::Question);
        // The second button of Yes and No, so No is preselected.
        EXPECT_EQ(q.defaultButton, 2);
        EXPECT_EQ(liste, V{c.lista});
        ASSERT_TRUE(richiesta);
        EXPECT_EQ(richiesta->NumeroHotel, 1);
        EXPECT_EQ(richiesta->NumeroTableau, 1);
        EXPECT_EQ(richiesta->dallaCamera, c.dalla);
        EXPECT_EQ(richiesta->allaCamera, c.alla);
        EXPECT_EQ(richiesta->dataRif, c.data);
        // "1,5" stays in the field as typed but arrives as 1, and an empty interval as 0.
        EXPECT_EQ(richiesta->N, c.N);
        EXPECT_EQ(richiesta->CodiceAssistenza, "K%");
        EXPECT_EQ(richiesta->doppiaRiga, c.doppia == ui::Answer::Yes);
        // The desk keeps the answer as a number, 6 for Yes and 7 for No, while the request carries
        // a bool.
        EXPECT_EQ(d->DoppiaRiga(), c.doppia == ui::Answer::Yes ? 6 : 7);
        EXPECT_EQ(menus, 1);
        // The desk is as the clerk left it.
        EXPECT_EQ(d->Text1(0).value(), c.dalla);
    }
}

TEST_F(Desk, AListThatFailsSaysSoAndOpensNoMenu) {
    testing_ui::ScriptedDialogs dialogs;
    ListeEditori l;
    // The per-chambermaid list is replaced because its option is the one set when the desk opens,
    // so a plain press of the button runs it.
    l.personale = [](const Richiesta&) { throw framework::RunError("Impossibile leggere l'archivio Generico.mdb"); };
    auto d = nuovo(std::move(l));
    // Answers the double-line question, which comes before the list runs; the second dialog is
    // then the error.
    dialogs.answer(ui::Answer::No);
    d->tastoClick(0);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_NE(dialogs.asked()[1].text.find("Generico.mdb"), std::string::npos);
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, WithoutHotelsTheDeskClosesAndEveryEndDeletesTheSemaphore) {
    // "waitcg" followed by the PCLocal value that SetUp sets.
    const std::filesystem::path semaforo = folder.path() / "waitcg7";
    {
        files::writeLines(semaforo, {"1"});
        auto d = nuovo();
        testing_ui::showActive(*d);
        // Button 1 ends the program; button 0 is the one that prints.
        d->tastoClick(1);
        EXPECT_FALSE(d->isVisible());
        EXPECT_FALSE(files::exists(semaforo));
    }
    // Leaves only hotel 0, which the desk doesn't offer, so the next desk opens with nothing to
    // choose.
    archives.open(F::AnagraficaHotels).execute("DELETE FROM AnagraficaHotels WHERE Numero > 0");
    // Removed so that the last loop can show that the second desk makes them again, even though it
    // closes at once.
    for (const char* f : {kColonneGC, kServiziCamere, kCameriere}) std::filesystem::remove(folder.path() / f);
    files::writeLines(semaforo, {"1"});
    auto d = nuovo();
    // Already true after construction; the window itself goes away only once it is shown and the
    // events have run.
    EXPECT_TRUE(d->finito());
    d->show();
    QApplication::processEvents();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(files::exists(semaforo));
    for (const char* f : {kColonneGC, kServiziCamere, kCameriere})
        EXPECT_TRUE(files::exists(folder.path() / f)) << f;
}

TEST_F(Desk, TheReducedDeskHasOneListNoMenusAndGoesBackToItsDefaultsAfterAPrint) {
    testing_ui::ScriptedDialogs dialogs;
    // Built directly, not through nuovo, so that just the options set here apply and the three
    // recorders stay out of it.
    FloorDesk r;
    r.formName = "FRQDesk";
    r.etichetteSopra = false;
    r.intervallo = "";
    r.menu = false;
    r.domandaDoppiaRiga = false;
    // Lets each room type count, which takes the upper bound to 150, where the full desk proposes
    // 120.
    r.soloTipiContati = false;
    r.riparteAdOgniAttivazione = true;
    r.focusStampaDopoTableau = true;
    r.waitcgAllaFine = false;
    r.lista = [this](const Richiesta& q) {
        liste.push_back("Pianificazione");
        richiesta = q;
    };
    r.today = [] { return *text::Date::fromParts(2025, 3, 10); };
    FR3Desk d(std::move(r), state, [this] { ++menus; }, folder.path());
    EXPECT_EQ(d.findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(d.Opt.count(), 0);
    EXPECT_EQ(d.Text1(3).value(), "");
    // Any room type: 150 is in the range.
    EXPECT_EQ(d.Text1(1).value(), "150");
    // This desk opens without making the work databases, unlike the full one.
    EXPECT_FALSE(files::exists(folder.path() / kColonneGC));

    testing_ui::showActive(d);
    d.Combo1(1).setCurrentIndex(1);
    // Section and date are moved away from their defaults, so that their return after the print
    // can be seen.
    d.tableauScelto();
    d.Text1(2).setValue("01/03/2025");
    d.tastoClick(0);
    EXPECT_TRUE(dialogs.asked().empty());  // no question
    EXPECT_EQ(liste, V{"Pianificazione"});
    ASSERT_TRUE(richiesta);
    EXPECT_EQ(richiesta->NumeroTableau, 2);
    EXPECT_EQ(richiesta->dataRif, "01/03/2025");
    // The callback still runs after the print: the option set above removes the menu bar, not this
    // step.
    EXPECT_EQ(menus, 1);
    // The list had already received 01/03/2025 and section 2, so the fields go back only after the
    // request was handed over.
    EXPECT_EQ(d.Text1(2).value(), "10/03/2025");
    EXPECT_EQ(d.NumeroTableau(), 1);
    EXPECT_EQ(d.Text1(0).value(), "101");
}

TEST_F(Desk, TheMenusOpenTheEditorsTheyAreGiven) {
    // Captured by reference in the editors below, so it is declared before the desk that holds
    // them.
    V aperti;
    auto editore = [&aperti](const char* nome) {
        return Editore([&aperti, nome](ui::Form&, framework::ProgramState& s) {
            // Adding the hotel number shows that the editor gets the state in which the desk has
            // set hotel 1.
            aperti.push_back(std::string(nome) + " " + std::to_string(s.NumeroHotel));
        });
    };
    ListeEditori l;
    l.servizi = editore("ServiziCamere");
    l.operatori = editore("ArchOp");
    l.camereAssegnate = editore("ArchCamAss");
    l.tempiRiassetto = editore("ArchTempiR");
    l.controlliTitoli = editore("ArchControlli");
    auto d = nuovo(std::move(l));
    EXPECT_EQ(ui::caption(d->menu(1)), "Impostazione &servizi");
    EXPECT_EQ(ui::caption(d->menu(2)), "&Tabelle");
    // Hides the fixture's function of the same name for the rest of this test.
    V voci;
    for (int i = 1; i <= 4; ++i) voci.push_back(ui::caption(d->menu1(i)));
    EXPECT_EQ(voci, (V{"Codici &operatori", "Camere &assegnate", "&Tempi di riassetto", "Tabella &Guasti e Controlli"}));
    d->menu(1).trigger();
    // Menu entries count from 1, and the recorded order proves that each entry opens its own
    // editor.
    for (int i = 1; i <= 4; ++i) d->menu1(i).trigger();
    EXPECT_EQ(aperti, (V{"ServiziCamere 1", "ArchOp 1", "ArchCamAss 1", "ArchTempiR 1", "ArchControlli 1"}));

    // The desk with its menu open, for the eye.
    testing_ui::showActive(*d);
    testing_ui::saveScreenshot(*d, "FR3Desk");
    QMenu* tabelle = d->menu(2).menu();
    ASSERT_NE(tabelle, nullptr);
    auto* bar = d->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    tabelle->popup(d->mapToGlobal(bar->actionGeometry(&d->menu(2)).bottomLeft()));
    QApplication::processEvents();
    // The open menu is a window of its own and doesn't appear in a grab of the desk, so the two
    // are taken apart and joined.
    const QPixmap desk = d->grab();
    const QPixmap menu = tabelle->grab();
    // Large enough for either picture, with the menu placed under its entry in the bar.
    QPixmap insieme(std::max(desk.width(), bar->actionGeometry(&d->menu(2)).left() + menu.width()),
                    std::max(desk.height(), bar->height() + menu.height()));
    insieme.fill(Qt::white);
    {
        // The painter ends with its block, as painting on the pixmap must be finished before it is
        // saved.
        QPainter p(&insieme);
        p.drawPixmap(0, 0, desk);
        p.drawPixmap(bar->actionGeometry(&d->menu(2)).left(), bar->geometry().bottom(), menu);
    }
    insieme.save(QString::fromStdString((testing_ui::screenshotFolder() / "FR3Desk-menu.png").string()));
    tabelle->hide();
}

} // namespace
} // namespace floorrota
