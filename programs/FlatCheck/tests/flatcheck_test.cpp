/*
 * Checks the apartment list and its desk against a temporary archives folder and a fixed clock.
 * The FlatCheck fixture fills rooms and cards, runs the report routine and reads the written lines
 * back; some of its tests print through the desk's button instead. FlatCheckDesk types into the
 * fields and follows values and focus. A separate test covers the mapping of client types.
 */
#include "programs/FlatCheck/controllo.h"
#include "programs/FlatCheck/desk.h"
#include "programs/daylists_common/tests/fixture.h"

#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using flatcheck::Occupante;

// A fixed moment keeps the stamped heading equal to the golden file.
text::Date adesso() { return *text::Date::fromParts(2025, 6, 15, 9, 5); }

class FlatCheck : public testing_support::InArchivesFolder {
protected:
    // Runs the whole report routine and returns the lines of the file. The callback notes whether
    // the report file exists at the moment the menu opens, so menu ends true just when the writing
    // came first.
    std::vector<std::string> stampa(const std::string& dal, const std::string& al, const std::string& da,
                                    const std::string& a) {
        menu = false;
        flatcheck::StampaControlloAppartamenti(folder.path(), dal, al, da, a, adesso(), [this] {
            menu = files::exists(framework::print::reportFilePath(framework::print::ReportName::Text));
        });
        return daylists::reportLines();
    }
    // The apartment lines of a list, without heading and totals.
    static std::vector<std::string> righe(const std::vector<std::string>& list) {
        // Cuts off the ten heading lines and the nine lines of the totals. Both numbers follow
        // righeControllo; if its heading or totals change, these must change too.
        return {list.begin() + 10, list.end() - 9};
    }
    void rooms(const std::vector<std::string>& numbers) {
        // The report reads both card archives, so they must exist even when a test puts no card in
        // them.
        archives.create("Scheda_Cliente.mdb");
        archives.create("SchedaStoricoClienti.mdb");
        // One room type, APP, of the kind C that the report takes as an apartment; the rooms below
        // are given this type.
        archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Tipologia"}, {{"APP", "C"}});
        testing_support::Rows rows;
        for (const auto& n : numbers) rows.push_back({n, "APP"});
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera", "TipoCamera"}, rows);
    }
    void inCasa(const testing_support::Rows& rows) {
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "TipoCliente",
                      "NumeroComponente"},
                     rows);
    }
    void storico(const testing_support::Rows& rows) {
        // Both archives name their table Scheda_Cliente; what differs is the departure column,
        // here DataPartenzaReale.
        archives.add("SchedaStoricoClienti.mdb", "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenzaReale", "TipoCliente",
                      "NumeroComponente"},
                     rows);
    }
    bool menu = false;
};

TEST_F(FlatCheck, TheGoldenList) {
    daylists::fillHotel(archives);
    const auto list = stampa("01/06/2025", "30/06/2025", "1", "2");
    EXPECT_EQ(list, daylists::golden("programs/FlatCheck/tests/golden_report.txt"));
    EXPECT_TRUE(menu);
    // Free and occupied lines are built from different pieces but must come to the same width: 12
    // for the number, 26 for the two states, 16 for type and persons, 23 for the dates.
    for (const auto& l : righe(list)) EXPECT_EQ(l.size(), 77u) << l;
    EXPECT_EQ(list[8].size(), 77u);
}

// Apartment numbers are texts: "10" lies between "1" and "2", "3" does not. The latest card
// registered speaks for the apartment; a card that left on the first day does not occupy it,
// one that arrives on the last day does.
TEST_F(FlatCheck, TextRangesAndTheLatestCard) {
    rooms({"1", "10", "2", "3", "100"});
    // Apartment 10 has the cards 5, 9 and 7, and 9 wins without being the last one read. Apartment
    // 2's card leaves on 1 June, the first day, and does not count; apartment 1's arrives on 30
    // June, the last day, and does.
    inCasa({{5, "10", "20250601", "20250610", "AFF", 1},
            {9, "10", "20250603", "20250606", "PRO", 2},
            {7, "10", "20250605", "20250608", "IND", 1},
            {3, "2", "20250520", "20250601", "AFF", 1},
            {4, "1", "20250630", "20250705", "IND", 3},
            {6, "3", "20250601", "20250630", "AFF", 1}});
    const auto list = righe(stampa("01/06/2025", "30/06/2025", "1", "2"));
    // Five rooms less apartment 3, which sorts after 2.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].substr(0, 51), "        1   ALTRO        OCCUPATO     APP         3");
    EXPECT_EQ(list[1].substr(0, 9), "       10");
    // Text order puts 100 between 10 and 2.
    EXPECT_EQ(list[2].substr(0, 9), "      100");
    EXPECT_EQ(list[1], "       10   PROPRIET.    OCCUPATO     APP         2   03/06/2025   06/06/2025");
    EXPECT_EQ(list[3], "        2   ..........   LIBERO       APP         0   ../../....   ../../....");
}

TEST_F(FlatCheck, InHouseBeforeHistoryAndNoHotelLimit) {
    rooms({"1", "2"});
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "TipoCliente",
                  "NumeroComponente"},
                 {{3, 10, "1", "20250601", "20250603", "IND", 1}});  // another hotel's card still counts
    // Apartment 1 has a far higher card number here than its card 10 in house, which must win all
    // the same. For apartment 2 the higher card 25000020 left on the first day, so 25000010 speaks
    // for it.
    storico({{25000090, "1", "20250601", "20250605", "AFF", 1},
             {25000010, "2", "20250528", "20250602", "AFF", 4},
             {25000020, "2", "20250520", "20250601", "PRO", 1}});  // left on the first day
    const auto list = stampa("01/06/2025", "30/06/2025", "1", "2");
    EXPECT_EQ(righe(list), (std::vector<std::string>{
                               "        1   ALTRO        OCCUPATO     APP         1   01/06/2025   03/06/2025",
                               "        2   AFFITTO      OCCUPATO     APP         4   28/05/2025   02/06/2025"}));
    // Rented 1, owner 0, occupied 2, persons 5.
    EXPECT_EQ(list[list.size() - 5], "         1 appartamenti affitto");
    // Counted from the end, past the closing rule: persons, occupied, owner, rented. The ALTRO
    // guest of apartment 1 is in the occupied count alone, and the persons are 1 + 4.
    EXPECT_EQ(list[list.size() - 4], "         0 appartamenti proprietario");
    EXPECT_EQ(list[list.size() - 3], "         2 appartamenti occupati");
    EXPECT_EQ(list[list.size() - 2], "         5 persone");
}

TEST(FlatCheckKind, AffBeforeProInExactCase) {
    struct Case { const char* tipo; Occupante kind; };
    // The two texts with both marks give Affitto in either order, which pins down which mark is
    // searched first.
    const Case cases[] = {{"AFF", Occupante::Affitto},      {"PRO", Occupante::Proprietario},
                          {"XAFFPRO", Occupante::Affitto},  {"PROAFF", Occupante::Affitto},
                          {"aff", Occupante::Altro},        {"IND", Occupante::Altro},
                          {" ", Occupante::Altro},          {"", Occupante::Altro},
                          {"APRO", Occupante::Proprietario}};
    for (const Case& c : cases) EXPECT_EQ(flatcheck::occupante(c.tipo), c.kind) << c.tipo;
}

// The desk hands over what the fields hold; blank dates make no period, so nothing is occupied.
TEST_F(FlatCheck, BlankDatesMatchNoPeriod) {
    rooms({"1"});
    // One card with blank dates and one with a real stay: neither may match when the period itself
    // is blank.
    inCasa({{1, "1", " ", " ", "AFF", 1}, {2, "1", "20250601", "20250630", "AFF", 1}});
    const auto list = righe(stampa("", "", "1", "2"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(list[0].find("LIBERO"), std::string::npos);
}

// The desk as a clerk fills it for the golden list.
void fill(flatcheck::FCkDeskTop& desk) {
    const char* values[] = {"01/06/2025", "30/06/2025", "1", "2"};
    // setValue runs no Enter rule, so the values reach the print button exactly as written here.
    for (int i = 0; i < 4; ++i) desk.Text1(i).setValue(values[i]);
}

TEST_F(FlatCheck, AMissingArchiveIsToldAndTheOldReportStays) {
    daylists::fillHotel(archives);
    framework::ProgramState state;
    bool shown = false;
    // The desk prints from its default archives folder, which the fixture has pointed at the
    // temporary one; no path is handed over.
    flatcheck::FCkDeskTop desk(state, [&] { shown = true; }, adesso);
    fill(desk);
    // The history is read before the report file is written, so the failure leaves both the old
    // report and the menu untouched.
    daylists::expectMissingArchiveStopsTheList(folder.path(), "SchedaStoricoClienti.mdb", [&] { desk.T(0).click(); });
    EXPECT_FALSE(shown);
}

TEST_F(FlatCheck, ThePrintButtonTakesTheFieldsAsTheyStand) {
    daylists::fillHotel(archives);
    framework::ProgramState state;
    bool shown = false;
    flatcheck::FCkDeskTop desk(state, [&] { shown = true; }, adesso);
    fill(desk);
    desk.T(0).click();
    EXPECT_TRUE(shown);
    // The same golden list as the direct call gives, which shows that the button passes its four
    // fields in the right order.
    EXPECT_EQ(daylists::reportLines(), daylists::golden("programs/FlatCheck/tests/golden_report.txt"));
}

class FlatCheckDesk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        desk = std::make_unique<flatcheck::FCkDeskTop>(state, [] {}, adesso);
        testing_ui::showActive(*desk);
    }
    // Types into field `i` and presses Enter there.
    void enter(int i, const std::string& typed) {
        // The focus has to land before typing, hence the event round in between; the field is
        // emptied because typed keys would join the text already there.
        desk->Text1(i).setFocus();
        QApplication::processEvents();
        desk->Text1(i).clear();
        testing_ui::type(*desk, typed);
        testing_ui::press(*desk, Qt::Key_Return);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // Declared before desk so that it is destroyed after it: the desk keeps a reference to this
    // state.
    framework::ProgramState state;
    std::unique_ptr<flatcheck::FCkDeskTop> desk;
};

TEST_F(FlatCheckDesk, LoadsEmptyWithItsFields) {
    EXPECT_EQ(desk->caption(), "Controllo Camere");
    EXPECT_EQ(state.NumeroHotel, 1);
    // The class name reaches the base's own date field, which the index version hides. This desk
    // is laid out without one, so the call throws.
    EXPECT_THROW(desk->Desk::Text1(), std::logic_error);
    const int lengths[] = {10, 10, 6, 6};
    const char* labels[] = {"Dalla data .....:", "Alla data ........:", "Dall'Appart. ..:", "All'Appart. .....:"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(desk->Text1(i).value(), "");
        EXPECT_EQ(desk->Text1(i).maxLength(), lengths[i]);
        EXPECT_EQ(desk->Text1(i).objectName(), "Text1(" + QString::number(i) + ")");
        EXPECT_EQ(ui::text(desk->Label1(i)), labels[i]);
    }
    EXPECT_TRUE(desk->T(1).font().bold());
    EXPECT_EQ(QApplication::focusWidget(), &desk->Text1(0));
    // Tab from the last field must reach the print button, as the tab order set in the constructor
    // says.
    desk->Text1(3).setFocus();
    testing_ui::press(*desk, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &desk->T(0));
}

TEST_F(FlatCheckDesk, TheDatesExpandAndMoveOn) {
    // Six digits suffice: the year 25 is read as 2025.
    enter(0, "010625");
    EXPECT_EQ(desk->Text1(0).value(), "01/06/2025");
    EXPECT_EQ(focus(), &desk->Text1(1));
    enter(1, "30062025");
    EXPECT_EQ(desk->Text1(1).value(), "30/06/2025");
    EXPECT_EQ(focus(), &desk->Text1(2));
}

TEST_F(FlatCheckDesk, ARefusedDateIsClearedAndKeepsTheFocus) {
    // April has 30 days.
    enter(0, "31/04/2025");
    EXPECT_EQ(desk->Text1(0).value(), "");
    EXPECT_EQ(focus(), &desk->Text1(0));
    // 2025 is no leap year. The first day is empty as well, yet the focus stays here, because the
    // last day is checked before the first.
    enter(1, "290225");
    EXPECT_EQ(desk->Text1(1).value(), "");
    EXPECT_EQ(focus(), &desk->Text1(1));
}

TEST_F(FlatCheckDesk, TheLastDayChecksTheFirst) {
    // An unfinished first day, put in without Enter; it comes to light when the last day is
    // confirmed.
    desk->Text1(0).setValue("0102");
    enter(1, "30/06/2025");
    EXPECT_EQ(desk->Text1(0).value(), "");
    EXPECT_EQ(focus(), &desk->Text1(0));
    // Out of order: back to the first day, both kept.
    desk->Text1(0).setValue("01/07/2025");
    enter(1, "30/06/2025");
    EXPECT_EQ(desk->Text1(0).value(), "01/07/2025");
    EXPECT_EQ(desk->Text1(1).value(), "30/06/2025");
    EXPECT_EQ(focus(), &desk->Text1(0));
}

TEST_F(FlatCheckDesk, TheApartmentsAreNormalisedAndComparedAsText) {
    // Blanks around the number go and letters become capitals.
    enter(2, " a1 ");
    EXPECT_EQ(desk->Text1(2).value(), "A1");
    EXPECT_EQ(focus(), &desk->Text1(3));
    // A1 sorts after both numbers typed below, so the from field is reset to 2 to let 20 pass.
    desk->Text1(2).setValue("2");
    enter(3, "10");  // "10" comes before "2"
    EXPECT_EQ(desk->Text1(3).value(), "");
    EXPECT_EQ(focus(), &desk->Text1(3));
    // 20 begins with 2 and is longer, so it sorts after it and is accepted.
    enter(3, "20");
    EXPECT_EQ(desk->Text1(3).value(), "20");
    EXPECT_EQ(focus(), &desk->T(0));
}

TEST_F(FlatCheckDesk, Screenshot) {
    fill(*desk);
    auto png = testing_ui::saveScreenshot(*desk, "FlatCheck_FCkDeskTop");
    // Loading the saved file back shows that a readable picture was written.
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace
