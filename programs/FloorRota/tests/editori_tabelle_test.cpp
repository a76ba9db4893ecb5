// The tidy-up times, the fault and check headings and the room services: their look-ups,
// what Registra and Cancella store and refuse, the lists and the desk's menus that open them.
#include "programs/FloorRota/desk_layout.h"
#include "programs/FloorRota/editori_tabelle.h"
#include "programs/FloorRota/tests/editori_kit.h"

#include "archives/definitions.h"
#include "framework/filtered/stampa_form.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace floorrota {
namespace {

using kit::righe;
using kit::scrivi;
using kit::V;

class Tabelle : public kit::Banco {
protected:
    void SetUp() override {
        kit::Banco::SetUp();
        archives.add(archives::file::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Descrizione", "Tipologia"},
                     {{1, "SGL", "SINGOLA", "C"}, {1, "DBL", "DOPPIA", "C"}, {1, "SRV", "SERVIZIO", "F"},
                      {2, "SUI", "SUITE", "C"}});
    }

    // One INSERT a row, as the archives take them.
    void inserisci(const char* database, const char* tabella, std::initializer_list<const char*> valori) const {
        db::Database db = archives.open(database);
        for (const char* riga : valori) db.execute(std::string("INSERT INTO ") + tabella + " VALUES " + riga);
    }
    V tempi() const {
        return kit::tabella(archives, kCameriere,
                            "SELECT NumeroHotel, TipoCamera, MinutiF, MinutiP FROM TempiRiassetto ORDER BY NumeroHotel, "
                            "TipoCamera");
    }
    V titoli() const {
        return kit::tabella(archives, kColonneGC,
                            "SELECT NumeroHotel, NumeroColonna, Intestazione FROM ColonneGC ORDER BY NumeroHotel, "
                            "NumeroColonna");
    }
    V servizi() const {
        return kit::tabella(archives, kServiziCamere,
                            "SELECT NumeroHotel, DataInizio, DataFine, GiorniSettimana, Ogni, Descrizione, NumeroCamera "
                            "FROM ServiziCamere ORDER BY NumeroHotel, DataInizio, Descrizione");
    }
};

// ------------------------------------------------------------------ ArchControlli

TEST_F(Tabelle, ArchControlliStoresOneNormalisedHeadingPerColumnAndShowsThisHotelsInColumnOrder) {
    inserisci(kColonneGC, "ColonneGC", {"(1, 3, 'TV')", "(2, 1, 'ALTRO')", "(1, 2, 'FRIGO')"});
    ArchControlli e(state, folder.path());
    testing_ui::showActive(e);
    EXPECT_EQ(e.caption(), "Impostazione titoli per guasti e controlli");
    EXPECT_FALSE(e.Combo1->isEditable());
    ASSERT_EQ(e.Combo1->count(), 8);
    EXPECT_EQ(e.Combo1->itemText(0).toStdString() + e.Combo1->itemText(7).toStdString(), "18");
    EXPECT_EQ(e.Combo1->currentIndex(), 0);
    EXPECT_TRUE(e.Combo1->hasFocus());
    EXPECT_FALSE(e.T.has(0) || e.T.has(2));  // no Registra, no Cancella
    EXPECT_EQ(text::RTrim(e.Label2->text().toStdString()), "NC  Descrizione");
    EXPECT_EQ(righe(*e.List1), (V{"  2 FRIGO", "  3 TV"}));  // sorted by the line, the other hotel's left out

    // Column 1 has no heading of this hotel: the box is emptied; Enter stores it upper-cased
    // without its apostrophe.
    EXPECT_EQ(e.Text1(0).value(), "");
    scrivi(e, 0, "l'ac");
    EXPECT_EQ(e.Text1(0).value(), "LAC");
    EXPECT_TRUE(e.Text1(0).hasFocus());
    EXPECT_EQ(righe(*e.List1), (V{"  1 LAC", "  2 FRIGO", "  3 TV"}));
    // A column with a heading: chosen, it shows it; Enter overwrites the one row.
    e.Combo1->setCurrentIndex(2);
    EXPECT_EQ(e.Text1(0).value(), "TV");
    scrivi(e, 0, "tele");
    // An empty heading is one blank.
    e.Combo1->setCurrentIndex(7);
    scrivi(e, 0, "");
    EXPECT_EQ(titoli(), (V{"1|1|LAC", "1|2|FRIGO", "1|3|TELE", "1|8| ", "2|1|ALTRO"}));
    EXPECT_EQ(righe(*e.List1).back(), "  8");
    testing_ui::saveScreenshot(e, "FloorRota_ArchControlli");
}

TEST_F(Tabelle, ArchControlliDeletesAClickedHeadingAtOnceAndASecondClickDoesNothing) {
    inserisci(kColonneGC, "ColonneGC", {"(1, 7, '7X')", "(1, 2, 'FRIGO')", "(2, 7, 'ALTRO')"});
    ArchControlli e(state, folder.path());
    testing_ui::showActive(e);
    ASSERT_EQ(righe(*e.List1), (V{"  2 FRIGO", "  7 7X"}));
    e.List1Click(1);  // a heading that begins with a digit is still column 7's
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(titoli(), (V{"1|2|FRIGO", "2|7|ALTRO"}));
    EXPECT_EQ(righe(*e.List1), (V{"  2 FRIGO"}));
    e.List1Click(1);  // the line is gone
    EXPECT_EQ(titoli(), (V{"1|2|FRIGO", "2|7|ALTRO"}));
    e.List1Click(0);
    EXPECT_EQ(titoli(), (V{"2|7|ALTRO"}));
    EXPECT_TRUE(righe(*e.List1).empty());
}

// ------------------------------------------------------------------ ArchTempiR

TEST_F(Tabelle, ArchTempiRListsTheCountedTypesAndLoadsATypesTimes) {
    inserisci(kCameriere, "TempiRiassetto", {"(1, 'SGL', 20, 30)", "(2, 'SUI', 50, 60)", "(1, 'DBL', 25, 35)"});
    ArchTempiR e(state, folder.path());
    testing_ui::showActive(e);
    EXPECT_EQ(e.caption(), "Assegnazione tempi di lavoro");
    EXPECT_FALSE(e.Text1(1).isEnabled());
    EXPECT_TRUE(e.Text1(2).alignment() & Qt::AlignRight);
    EXPECT_TRUE(e.Text1(0).hasFocus());
    EXPECT_EQ(righe(*e.List1), (V{"DBL     DOPPIA", "SGL     SINGOLA"}));  // "C" only, in code order
    EXPECT_EQ(righe(*e.List2), (V{"DBL     25      35", "SGL     20      30"}));
    testing_ui::saveScreenshot(e, "FloorRota_ArchTempiR");

    scrivi(e, 0, "sgl");
    EXPECT_EQ(e.Text1(1).value(), "SINGOLA");
    EXPECT_EQ(e.Text1(2).value() + "/" + e.Text1(3).value(), "20/30");
    EXPECT_TRUE(e.Text1(2).hasFocus());
    // Not counted, so not listed, and still found; no stored times: "0" and "0".
    scrivi(e, 0, "srv");
    EXPECT_EQ(e.Text1(1).value(), "SERVIZIO");
    EXPECT_EQ(e.Text1(2).value() + "/" + e.Text1(3).value(), "0/0");
    // Unknown: the description goes, the minutes stay.
    e.Text1(2).setValue("12");
    scrivi(e, 0, "xyz");
    EXPECT_EQ(e.Text1(1).value(), "");
    EXPECT_EQ(e.Text1(2).value(), "12");
    // A click on a stored line loads it.
    e.List2Click(0);
    EXPECT_EQ(e.Text1(0).value() + e.Text1(2).value() + e.Text1(3).value(), "DBL2535");
    e.List1Click(1);
    EXPECT_EQ(e.Text1(0).value() + e.Text1(2).value(), "SGL20");

    // Minutes filtered to digits and signs; not above 0 empties the box and keeps the focus.
    scrivi(e, 2, "4a5");
    EXPECT_EQ(e.Text1(2).value(), "45");
    EXPECT_TRUE(e.Text1(3).hasFocus());
    scrivi(e, 3, "-5");
    EXPECT_EQ(e.Text1(3).value(), "");
    EXPECT_TRUE(e.Text1(3).hasFocus());
    scrivi(e, 3, "x");
    EXPECT_EQ(e.Text1(3).value(), "");
    scrivi(e, 3, "15");
    EXPECT_TRUE(e.T(0).hasFocus());
}

TEST_F(Tabelle, ArchTempiRRegistersTheBoxesAsTheyStandAndRefusesMinutesThatAreNoWholeNumber) {
    inserisci(kCameriere, "TempiRiassetto", {"(1, 'SGL', 20, 30)", "(2, 'SGL', 50, 60)"});
    ArchTempiR e(state, folder.path());
    testing_ui::showActive(e);
    scrivi(e, 0, "sgl");
    e.Text1(2).setValue("22");  // only the stays box changed
    e.T_Click(0);
    EXPECT_EQ(tempi(), (V{"1|SGL|22|30", "2|SGL|50|60"}));
    EXPECT_EQ(e.Text1(0).value() + e.Text1(1).value() + e.Text1(2).value(), "");
    EXPECT_EQ(e.Text1(3).value(), "30");
    EXPECT_TRUE(e.Text1(0).hasFocus());

    // A type of any Tipologia, or none in the archive, is registered.
    scrivi(e, 0, "srv");
    e.Text1(2).setValue("9");
    e.Text1(3).setValue("");
    e.T_Click(0);
    EXPECT_EQ(tempi(), (V{"1|SGL|22|30", "1|SRV|9|0", "2|SGL|50|60"}));
    EXPECT_EQ(righe(*e.List2).back(), "SRV     9       0");  // refilled as stored

    // Silently nothing: no code, stays not above 0.
    const V prima = tempi();
    e.Text1(0).setValue("");
    e.Text1(2).setValue("5");
    e.T_Click(0);
    e.Text1(0).setValue("dbl");
    e.Text1(2).setValue("-5");
    e.T_Click(0);
    EXPECT_EQ(tempi(), prima);
    EXPECT_TRUE(dialogs.asked().empty());
    // Minutes with a comma or a lone sign: refused with the reason, the focus on the box.
    struct {
        const char* fermate;
        const char* partenze;
        int box;
    } rifiutati[] = {{"2,5", "10", 2}, {"20", "1,5", 3}, {"20", "-", 3}, {"20", "99999", 3}};
    for (const auto& r : rifiutati) {
        e.Text1(0).setValue("dbl");
        e.Text1(2).setValue(r.fermate);
        e.Text1(3).setValue(r.partenze);
        e.T_Click(0);
        EXPECT_EQ(tempi(), prima) << r.fermate << " " << r.partenze;
        ASSERT_FALSE(dialogs.asked().empty());
        EXPECT_EQ(dialogs.asked().back().text, "Scrivere i minuti come numero intero.");
        EXPECT_TRUE(e.Text1(r.box).hasFocus());
    }
}

// Two stations registering the times of one new type at once store one row.
TEST_F(Tabelle, TwoStationsRegisteringOneNewTypeAtOnceStoreOneRow) {
    inserisci(kCameriere, "TempiRiassetto", {"(1, 'SGL', 20, 30)"});
    const auto ends = testing_support::runTogether(
        folder.path(), testing_support::workstations(3, {FLOORROTA_TEMPI_DRIVER, {}, {}}), {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    const V t = tempi();
    EXPECT_TRUE(testing_support::noneDoubled(t));
    EXPECT_EQ(t, (V{"1|DBL|20|30", "1|SGL|20|30"}));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(Tabelle, ArchTempiRDeletesOnlyTheRowWhoseStaysMinutesTheBoxHolds) {
    inserisci(kCameriere, "TempiRiassetto", {"(1, 'SGL', 20, 30)", "(1, 'DBL', 25, 35)", "(2, 'SGL', 20, 30)"});
    ArchTempiR e(state, folder.path());
    testing_ui::showActive(e);
    scrivi(e, 0, "sgl");
    // Changed stays box, an empty one, one with a comma: asked, nothing deleted.
    for (const char* fermate : {"21", "", "20,5"}) {
        e.Text1(2).setValue(fermate);
        dialogs.answer(ui::Answer::Yes);
        e.T_Click(2);
        EXPECT_EQ(tempi().size(), 3u) << fermate;
        EXPECT_TRUE(e.Text1(0).hasFocus());
    }
    EXPECT_EQ(dialogs.asked().back().title, "Cancella Tempi Riassetto");
    dialogs.answer(ui::Answer::No);
    scrivi(e, 0, "sgl");
    e.T_Click(2);
    EXPECT_EQ(tempi().size(), 3u);
    dialogs.answer(ui::Answer::Yes);
    e.T_Click(2);
    EXPECT_EQ(tempi(), (V{"1|DBL|25|35", "2|SGL|20|30"}));
    EXPECT_EQ(righe(*e.List2), (V{"DBL     25      35"}));
}

// ------------------------------------------------------------------ ServiziCamere

class Servizi : public Tabelle {
protected:
    void SetUp() override {
        Tabelle::SetUp();
        inserisci(kServiziCamere, "ServiziCamere",
                  {"(2, '20250101', '20251231', 'SNNNNNN', 7, 'ALTRO', '201')",
                   "(1, '20250301', '20250331', 'NNSNNNN', 2, 'TENDE', '101')",
                   "(1, '', '', 'NNNNNNN', 1, 'SENZA DATE', '102')"});
    }
    static void servizio(ServiziCamere& e, const char* dal, const char* al, const char* ogni, const char* giorni,
                         const char* descrizione, const char* camera) {
        e.Text1(0).setValue(dal);
        e.Text1(1).setValue(al);
        e.Text1(2).setValue(ogni);
        for (int i = 0; i < 7; ++i) e.Chk(i).setChecked(giorni[i] == 'S');
        e.Text1(3).setValue(descrizione);
        e.Text1(4).setValue(camera);
    }
};

TEST_F(Servizi, DateBoxesExpandAndTheEndDateSendsTheFocusBackWhenThePeriodIsWrong) {
    ServiziCamere e(state, folder.path());
    testing_ui::showActive(e);
    EXPECT_EQ(e.caption(), "Inserimento/Modifica servizi nelle camere");
    scrivi(e, 0, "010108");
    EXPECT_EQ(e.Text1(0).value(), "01/01/2008");
    EXPECT_TRUE(e.Text1(1).hasFocus());
    scrivi(e, 1, "010199");
    EXPECT_EQ(e.Text1(1).value(), "01/01/1999");
    EXPECT_TRUE(e.Text1(0).hasFocus());  // the end before the start
    scrivi(e, 1, "01012008");
    EXPECT_TRUE(e.Text1(2).hasFocus());  // the same day is in order
    scrivi(e, 1, "31022008");
    EXPECT_EQ(e.Text1(1).value(), "31/02/2008");  // kept as it stands
    EXPECT_TRUE(e.Text1(1).hasFocus());
    scrivi(e, 0, "3l/01");
    EXPECT_EQ(e.Text1(0).value(), "3L/01");
    EXPECT_TRUE(e.Text1(0).hasFocus());
    scrivi(e, 1, "02012008");
    EXPECT_TRUE(e.Text1(0).hasFocus());  // the start is no date
    scrivi(e, 2, "a3");
    EXPECT_EQ(e.Text1(2).value(), "3");
    EXPECT_TRUE(e.Chk(0).hasFocus());
    scrivi(e, 3, "l'armadio");
    EXPECT_EQ(e.Text1(3).value(), "LARMADIO");
    EXPECT_TRUE(e.Text1(4).hasFocus());
    scrivi(e, 4, "999");  // no room check
    EXPECT_TRUE(e.T(0).hasFocus());
}

TEST_F(Servizi, RegistraStoresTheServiceAndChangesInPlaceOnlyItsIntervalAndWeekdays) {
    ServiziCamere e(state, folder.path());
    testing_ui::showActive(e);
    // At load: every hotel's services that have a start, as stored.
    EXPECT_EQ(text::RTrim(e.Label2->text().toStdString()).substr(0, 35), "Dal         al          Ogni  LMMGV");
    ASSERT_EQ(e.List1->count(), 2);
    EXPECT_EQ(text::RTrim(e.List1->item(0)),
              "01/01/2025  31/12/2025  7     SNNNNNN  ALTRO" + std::string(47, ' ') + "201");
    testing_ui::saveScreenshot(e, "FloorRota_ServiziCamere");

    servizio(e, "01/04/2025", "30/04/2025", "", "NNNNNNN", "cambio tende", "103");
    e.T_Click(0);
    V dopo = servizi();
    ASSERT_EQ(dopo.size(), 4u);
    EXPECT_EQ(dopo[2], "1|20250401|20250430|NNNNNNN|0|CAMBIO TENDE|103");  // no interval: 0; no weekday: N each
    EXPECT_TRUE(e.Text1(0).hasFocus());
    EXPECT_EQ(e.Text1(3).value(), "CAMBIO TENDE");  // the boxes stay for the next service
    // Now the current hotel's rows only, as stored (the one without dates too).
    EXPECT_EQ(e.List1->count(), 3);
    EXPECT_EQ(text::Left(e.List1->item(2), 10), "01/04/2025");
    // Filled at load only: becoming active again leaves the list as it stands.
    e.activate();
    EXPECT_EQ(e.List1->count(), 3);
    EXPECT_NE(e.List1->item(1).find("SENZA DATE"), std::string::npos);

    // The same dates, text and room with other weekdays and interval: the row changes.
    servizio(e, "01/04/2025", "30/04/2025", "3", "SNNNNNS", "cambio tende", "103");
    e.T_Click(0);
    dopo = servizi();
    EXPECT_EQ(dopo.size(), 4u);
    EXPECT_EQ(dopo[2], "1|20250401|20250430|SNNNNNS|3|CAMBIO TENDE|103");
    // Another room: a new service beside the old one.
    e.Text1(4).setValue("104");
    e.T_Click(0);
    EXPECT_EQ(servizi().size(), 5u);
    EXPECT_TRUE(dialogs.asked().empty());

    // An apostrophe is dropped before the look-up as before the write: found again, not added.
    for (int volta = 0; volta < 2; ++volta) {
        servizio(e, "01/05/2025", "31/05/2025", "1", "SSSSSSS", "l'armadio", "105");
        e.T_Click(0);
    }
    EXPECT_EQ(servizi().size(), 6u);
    EXPECT_EQ(servizi()[4], "1|20250501|20250531|SSSSSSS|1|LARMADIO|105");

    // Nothing without dates, text or room.
    servizio(e, "01/04/2025", "30/04/2025", "3", "SNNNNNS", "", "103");
    e.T_Click(0);
    EXPECT_EQ(servizi().size(), 6u);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Servizi, RegistraAndCancellaRefuseAWrongPeriodAndRegistraAnIntervalThatIsNoWholeNumber) {
    ServiziCamere e(state, folder.path());
    testing_ui::showActive(e);
    const V prima = servizi();
    struct {
        const char* dal;
        const char* al;
        const char* ogni;
        const char* messaggio;
        int box;
    } casi[] = {
        {"30/04/2025", "01/04/2025", "1", "La prima data del periodo è successiva all'ultima.", 0},
        {"010425", "30/04/2025", "1", "Dalla data non valida: scrivere la data come gg/mm/aaaa.", 0},
        {"01/04/2025", "31/04/2025", "1", "Alla data non valida: scrivere la data come gg/mm/aaaa.", 1},
        {"01/04/2025", "30/04/2025", "-", "Scrivere ogni quanti giorni come numero intero.", 2},
        {"01/04/2025", "30/04/2025", "1,", "Scrivere ogni quanti giorni come numero intero.", 2},
    };
    for (const auto& c : casi) {
        servizio(e, c.dal, c.al, c.ogni, "SSSSSSS", "PULIZIA", "101");
        e.T_Click(0);
        EXPECT_EQ(servizi(), prima) << c.dal << " " << c.al << " " << c.ogni;
        ASSERT_FALSE(dialogs.asked().empty());
        EXPECT_EQ(dialogs.asked().back().text, c.messaggio);
        EXPECT_TRUE(e.Text1(c.box).hasFocus()) << c.messaggio;
    }
    // Cancella asks nothing about a wrong period: it refuses it first.
    const size_t messaggi = dialogs.asked().size();
    servizio(e, "31/03/2025", "01/03/2025", "2", "NNSNNNN", "TENDE", "101");
    e.T_Click(2);
    ASSERT_EQ(dialogs.asked().size(), messaggi + 1);
    EXPECT_EQ(dialogs.asked().back().text, "La prima data del periodo è successiva all'ultima.");
    EXPECT_EQ(servizi(), prima);
}

TEST_F(Servizi, AClickedLineIsReadBackByPositionAndCancellaOnYesDeletesIt) {
    ServiziCamere e(state, folder.path());
    testing_ui::showActive(e);
    e.Text1(3).setFocus();
    e.List1Click(1);
    EXPECT_EQ(e.Text1(0).value() + "|" + e.Text1(1).value() + "|" + e.Text1(2).value() + "|" + e.Text1(3).value() + "|" +
                  e.Text1(4).value(),
              "01/03/2025|31/03/2025|2|TENDE|101");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(e.Chk(i).isChecked(), i == 2) << i;
    EXPECT_TRUE(e.Text1(3).hasFocus());  // the focus does not move

    dialogs.answer(ui::Answer::No);
    e.T_Click(2);
    EXPECT_EQ(dialogs.asked().back().text, "Sei sicuro?");
    EXPECT_EQ(dialogs.asked().back().title, "Cancella Servizi");
    EXPECT_EQ(servizi().size(), 3u);
    EXPECT_TRUE(e.Text1(0).hasFocus());
    EXPECT_EQ(e.List1->count(), 2);  // unchanged on No

    dialogs.answer(ui::Answer::Yes);
    e.T_Click(2);
    const V dopo = servizi();
    ASSERT_EQ(dopo.size(), 2u);
    EXPECT_EQ(dopo[0].substr(dopo[0].size() - 14), "SENZA DATE|102");
    EXPECT_EQ(dopo[1], "2|20250101|20251231|SNNNNNN|7|ALTRO|201");
    EXPECT_EQ(e.List1->count(), 1);  // this hotel's only, the one without dates
}

// The list is read when the form opens: a service another station changed since is not
// written over from its line, one of another hotel's lines is this hotel's new service.
TEST_F(Servizi, AServiceChangedSinceTheListShowedItIsNotWrittenOver) {
    ServiziCamere e(state, folder.path());
    testing_ui::showActive(e);
    archives.open(kServiziCamere).execute("UPDATE ServiziCamere SET Ogni = 5 WHERE Descrizione = 'TENDE'");
    e.List1Click(1);
    e.Chk(0).setChecked(true);
    e.T_Click(0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Un'altra postazione ha cambiato la riga di \"Inserimento/Modifica servizi nelle "
                                       "camere\" nel frattempo: nulla è stato registrato.");
    EXPECT_EQ(servizi()[1], "1|20250301|20250331|NNSNNNN|5|TENDE|101");
    e.List1Click(0);  // hotel 2's
    e.T_Click(0);
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(servizi().size(), 4u);
}

// ------------------------------------------------------------------ the desk and the prints

TEST_F(Tabelle, StampaOpensTheFilteredPrintOfEachTablesReport) {
    for (const char* stp : {"TempiRiassetto.stp", "ColonneGC.stp", "ServiziCamere.stp"})
        std::filesystem::copy_file(testing_support::sourceDir() / "programs/FloorRota/install" / stp, folder.path() / stp);
    ArchTempiR tempi(state, folder.path());
    ArchControlli controlli(state, folder.path());
    ServiziCamere servizi(state, folder.path());
    struct {
        EditoreFR3& editore;
        std::function<void()> stampa;
        const char* report;
    } casi[] = {{tempi, [&] { tempi.T_Click(1); }, "TempiRiassetto"},
                {controlli, [&] { controlli.Tasto_Click(0); }, "ColonneGC"},
                {servizi, [&] { servizi.T_Click(1); }, "ServiziCamere"}};
    for (auto& c : casi) {
        testing_ui::showActive(c.editore);
        const std::string caption = kit::stampaAperta(c.stampa);
        EXPECT_EQ(caption.substr(0, 8), "Stampa -") << c.report;
        EXPECT_EQ(state.NomeStampa, c.report);
        EXPECT_TRUE(dialogs.asked().empty()) << dialogs.texts().front();
    }
    controlli.Tasto_Click(1);
    EXPECT_EQ(controlli.result(), QDialog::Accepted);
}

TEST_F(Tabelle, TheDesksMenusOpenTheThreeEditorsModallyOnItsHotel) {
    inserisci(kColonneGC, "ColonneGC", {"(1, 4, 'LUCI')"});
    const ListeEditori l = listeFR3();
    struct {
        const Editore& editore;
        const char* caption;
        const char* prima;
    } casi[] = {{l.tempiRiassetto, "Assegnazione tempi di lavoro", "DBL"},
                {l.controlliTitoli, "Impostazione titoli per guasti e controlli", "  4"},
                {l.servizi, "Inserimento/Modifica servizi nelle camere", ""}};
    for (const auto& c : casi)
        EXPECT_EQ(kit::apertoDalMenu(c.editore, state, 3), std::make_pair(std::string(c.caption), std::string(c.prima)));
}

TEST(NumeriDelleCaselle, AreReadFromTheStartAndWholeOnlyWhenTheFieldHoldsThem) {
    EXPECT_EQ(numeroIniziale("20"), 20);
    EXPECT_EQ(numeroIniziale("2,5"), 2);
    EXPECT_EQ(numeroIniziale("-5"), -5);
    EXPECT_EQ(numeroIniziale("5-3"), 5);
    EXPECT_EQ(numeroIniziale("--5"), 0);
    EXPECT_EQ(numeroIniziale("  7 7X"), 7);
    EXPECT_EQ(numeroIniziale(""), 0);
    EXPECT_EQ(interoCampo("20"), 20);
    EXPECT_EQ(interoCampo("-3"), -3);
    EXPECT_EQ(interoCampo("0"), 0);
    for (const char* no : {"", "-", ",", "2,5", "1-", "32768", "123456789012"}) EXPECT_FALSE(interoCampo(no)) << no;
}

} // namespace
} // namespace floorrota
