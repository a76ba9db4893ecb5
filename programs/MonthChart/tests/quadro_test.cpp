/*
 * Checks the chart twice over: as data, through leggiQuadro, and as printed lines, by writing the
 * report and reading it back. Each test adds its stays, reservations or events to the fixture's
 * archives and then compares cells, totals or exact columns of text. The positions come from one
 * layout: a frame character, seven places for the room, another frame character, then four places
 * for each of the 31 nights. Night k, counted from 0, thus starts at 9 + 4 * k.
 */
#include "programs/MonthChart/quadro.h"
#include "programs/MonthChart/tests/fixture.h"

#include "framework/print/report_cells.h"
#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace monthchart::testing {
namespace {

namespace box = framework::print::box;

// Joins the cells of a row into one string, with a dot for an empty cell, so that a failed
// comparison shows the whole row: two nights and a free one read ROS|ROS|.|
std::string celle(const RigaCamera& r) {
    std::string s;
    for (const std::string& c : r.celle) s += (c.empty() ? std::string(".") : c) + "|";
    return s;
}

class Chart : public Hotel {
protected:
    Quadro leggi(const char* data = "01/01/2025", const char* dalla = "101", const char* alla = "102") {
        return leggiQuadro(1, 1, dalla, alla, data, folder.path());
    }
    std::vector<std::string> stampa(const char* data = "01/01/2025", const char* dalla = "101",
                                    const char* alla = "102") {
        StampaQuadroMensile(1, 1, dalla, alla, data, folder.path(), [] { return adesso(); });
        return files::readLines(reportFile());
    }
    // The room row of `camera` in a report.
    static std::string rigaDi(const std::vector<std::string>& righe, const std::string& camera) {
        // The frame character in front keeps the title and the rules out. The number is sought
        // within its four places, where 101 would also match 1012, so callers ask for " 101" with
        // its leading blank.
        for (const std::string& r : righe)
            if (r.size() > 8 && r.substr(1, 4).find(camera) != std::string::npos && r[0] == box::V) return r;
        return {};
    }
};

TEST_F(Chart, TheWindowDrawsTheNightsFromTheDateOn) {
    partito("101", "ROSSI MARIO", "20241229", "20250103");
    partito("102", "VERDI LUIGI", "20241220", "20250101");  // left on D: not drawn
    prenotato(7, "102", "BIANCHI ANNA", "20250131", "20250205");
    prenotato(8, "101", "NERI PAOLA", "20250201", "20250203");  // selected, but after the last night
    const Quadro q = leggi();
    EXPECT_EQ(q.date.front(), "20250101");
    // 32 dates for 31 columns: the last one is only the morning after the last night. A
    // reservation arriving on it has no column.
    EXPECT_EQ(q.date.back(), "20250201");
    ASSERT_EQ(q.camere.size(), 3u);  // 101, 1012 and 102 in text order
    EXPECT_EQ(q.camere[0].NumeroCamera, "101");
    std::string liberi;
    for (int i = 0; i < 29; ++i) liberi += ".|";
    // The day of departure is not a night: leaving on 3 January fills the 1st and 2nd only. Guests
    // are drawn in capitals, reservations in small letters.
    EXPECT_EQ(celle(q.camere[0]), "ROS|ROS|" + liberi);
    std::string atteso;
    for (int i = 0; i < 30; ++i) atteso += ".|";
    EXPECT_EQ(celle(q.camere[2]), atteso + "bia|");
    EXPECT_EQ(q.occupate[0], 1);
    EXPECT_EQ(q.occupate[2], 0);
    EXPECT_EQ(q.prenotate[30], 1);
    EXPECT_EQ(q.libere[0], 2);
    EXPECT_EQ(q.libere[5], 3);
    EXPECT_EQ(q.pagina, 66);  // no Contatori row

    const std::vector<std::string> r = stampa();
    EXPECT_EQ(r[4], std::string(1, box::V) + std::string(7, ' ') + box::V + "Gennaio 2025" + std::string(111, ' ') +
                        box::V);
}

TEST_F(Chart, MonthLabelsStartOnTheFirstOfEachMonth) {
    // Cuts the inside of the month row, 123 places: 31 columns of four, less the closing frame
    // character.
    auto riga = [this](const char* data) { return stampa(data)[4].substr(9, 123); };
    const std::string dic = riga("15/12/2024");
    EXPECT_EQ(dic.substr(0, 14), "Dicembre 2024 ");
    // From 15 to 31 December there are 17 nights, so 1 January is column 17 and its label starts
    // at 17 * 4.
    EXPECT_EQ(dic.substr(17 * 4, 13), "Gennaio 2025 ");
    const std::string feb = riga("15/02/2024");  // 2024 is a leap year: column 16 is 1 March
    EXPECT_EQ(feb.substr(15 * 4, 10), "Marzo 2024");
    // 1 February in column 30: the label is cut at the edge.
    EXPECT_EQ(stampa("03/01/2025")[4].substr(9 + 29 * 4), "Febbrai" + std::string(1, box::V));
    // A month of a few columns keeps its name, or what of it leaves a blank before the next one.
    struct Caso { const char* data; std::string inizio; } casi[] = {
        {"29/12/2026", "Dicembre    Gennaio 2027 "},  // three days: 12 places
        {"31/01/2027", "Gen Febbraio 2027 "},          // one day: 4 places
        {"27/02/2027", "Febbrai Marzo 2027 "},         // two days: 8 places, the name cut by one
        {"26/02/2027", "Febbraio    Marzo 2027 "},
    };
    // The year is printed only if name, year and a blank fit. Three days give 12 places, "Dicembre
    // 2026" needs 13, so the name stands alone. Two days give 8, and "Febbraio" loses a letter to
    // keep the blank.
    for (const Caso& c : casi) EXPECT_EQ(riga(c.data).substr(0, c.inizio.size()), c.inizio) << c.data;
}

TEST_F(Chart, EventsAreSoughtUnderTheYearOfTheirColumn) {
    archives.add(archives::file::Manifestazioni, "Manifestazioni", {"NumeroHotel", "AMC", "Descrizione"},
                 {{1, "2025 1 3", "  FIERA DEL MOBILE"}, {1, "20241215", "SAGRA"}, {2, "20241216", "ALTRO"},
                  {1, "20241231", "CAPODANNO"}});
    // Events are found by the date of the column, not by the year of the reference date: 3 January
    // 2025 is column 19 here. Its key is stored with blanks for zeros and still matches, and the
    // leading blanks of the description are dropped.
    const std::vector<std::string> r = stampa("15/12/2024");
    const std::string band = r[2];
    ASSERT_EQ(band.size(), 133u);
    EXPECT_EQ(band.substr(9, 4), "SAG ");
    EXPECT_EQ(band.substr(9 + 4, 4), "    ");
    EXPECT_EQ(band.substr(9 + 16 * 4, 4), "CAP ");
    EXPECT_EQ(band.substr(9 + 19 * 4, 4), "FIE ");
}

// Two holders of the first night of room 101, and the mark and counts expected. `secondo` may be
// null for a single holder.
struct Scontro {
    const char* caso;
    void (*primo)(Hotel&, const char* nome);
    const char* nome1;
    void (*secondo)(Hotel&, const char* nome);
    const char* nome2;
    const char* cella;
    long occupate, prenotate;
};

void P(Hotel& h, const char* n) { h.partito("101", n, "20250101", "20250102"); }
void R(Hotel& h, const char* n) {
    // The counter runs on through all cases, and the header of no drawn kind starts from 200, so
    // reservation numbers do not meet.
    static int numero = 100;
    h.prenotato(++numero, "101", n, "20250101", "20250102");
}
void X(Hotel& h, const char* n) {  // a reservation whose header is of no drawn kind
    static int numero = 200;
    h.prenotato(++numero, "101", n, "20250101", "20250102", "P");
}
void I(Hotel& h, const char* n) { h.inCasa("101", n, "20250101", "20250105"); }

TEST_F(Chart, ASecondHolderOfTheSameNightKeepsTheMarkOnlyWhenTheNamesMatch) {
    const Scontro casi[] = {
        {"departed then reservation", P, "ROSSI", R, "ROSSO", "ros", 1, 1},
        {"reservation then in house", R, "ROSSI", I, "ROSSO", "???", 1, 1},
        {"departed then in house", P, "ROSSI", I, "ROSSO", "ROS", 2, 0},
        {"different names", P, "ROSSI", R, "VERDI", "???", 1, 1},
        {"header of no kind on an empty cell", X, "ROSSI", nullptr, "", "", 0, 1},
        {"header of no kind on a mark", P, "ROSSI", X, "ROSSI", "???", 1, 1},
        {"names compared with their case", P, "rossi", I, "rossi", "???", 2, 0},
    };
    for (const Scontro& c : casi) {
        SCOPED_TRACE(c.caso);
        // SetUp adds its rows again for every case, so the folder must be emptied first or rooms
        // and stays would pile up.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        SetUp();
        c.primo(*this, c.nome1);
        if (c.secondo) c.secondo(*this, c.nome2);
        const Quadro q = leggi();
        EXPECT_EQ(q.camere[0].celle[0], c.cella);
        EXPECT_EQ(q.occupate[0], c.occupate);
        EXPECT_EQ(q.prenotate[0], c.prenotate);
        EXPECT_EQ(q.libere[0], 3 - c.occupate - c.prenotate);
    }
}

TEST_F(Chart, OnlyTheFirstCardOfARoomIsDrawnAndEveryNightCounts) {
    partito("101", "ROSSI", "20250101", "20250103");
    partito("101", "VERDI", "20250105", "20250107");  // a second departed stay: passed over
    partito("102", "GIALLI", "20250101", "20250102", 2);  // not the first member
    inCasa("101", "BIANCHI", "20250101", "20250110", "20250104");  // real departure before the planned one
    inCasa("101", "NERI", "20250120", "20250125");
    prenotato(1, "101", "ROSSI", "20250101", "20250102");
    prenotato(2, "101", "ROSSI", "20250101", "20250102");
    const Quadro q = leggi();
    EXPECT_EQ(q.camere[0].celle[0], "???");
    EXPECT_EQ(q.camere[0].celle[2], "BIA");
    EXPECT_EQ(q.camere[0].celle[3], "");
    EXPECT_EQ(q.camere[0].celle[5], "");
    EXPECT_EQ(q.camere[0].celle[20], "");
    EXPECT_EQ(q.camere[2].celle[0], "");
    EXPECT_EQ(q.occupate[0], 2);
    EXPECT_EQ(q.prenotate[0], 2);
    // Free rooms are a plain difference, 3 - 2 - 2, and are not held at zero when a room is taken
    // twice.
    EXPECT_EQ(q.libere[0], -1);  // three rooms, four nights drawn

    const std::vector<std::string> r = stampa();
    const size_t n = r.size();
    const std::string V(1, box::V);
    EXPECT_EQ(r[n - 4].substr(0, 13), V + "Occup. " + V + "  2" + V);
    EXPECT_EQ(r[n - 4].substr(13, 4), "  2" + V);
    EXPECT_EQ(r[n - 4].substr(17, 4), "  1" + V);
    // A count of zero is printed as blanks, not as 0.
    EXPECT_EQ(r[n - 4].substr(21, 4), "   " + V);  // nobody on the fourth night
    EXPECT_EQ(r[n - 3].substr(0, 13), V + "Prenot." + V + "  2" + V);
    EXPECT_EQ(r[n - 2].substr(0, 13), V + "Libere " + V + " -1" + V);
    EXPECT_EQ(r[n - 2].substr(13, 4), "  1" + V);
    EXPECT_EQ(r[n - 2].substr(21, 4), "  3" + V);
}

// The tableau passed to the chart names it in the title but does not filter the rooms: 1012 and
// 104 belong to tableau 2.
TEST_F(Chart, TheRangeTakesCountedRoomsOfAnyTableauInTextOrder) {
    const Quadro q = leggi("01/01/2025", "101", "104");
    std::vector<std::string> numeri;
    for (const RigaCamera& r : q.camere) numeri.push_back(r.NumeroCamera);
    // 1012 lies between 101 and 102 as text; 103 is a service room; 104 is of tableau 2.
    EXPECT_EQ(numeri, (std::vector<std::string>{"101", "1012", "102", "104"}));
    EXPECT_EQ(q.libere[0], 4);
    // As text, 100 comes before 99.
    EXPECT_EQ(leggi("01/01/2025", "100", "99").camere.size(), 4u);
    // Bounds are values, never query text.
    EXPECT_TRUE(leggi("01/01/2025", "2' OR '1'='1", "3").camere.empty());
}

TEST_F(Chart, EveryLineButTheTitleIs133Bytes) {
    const std::vector<std::string> r = stampa("01/01/2025", "101", "104");
    ASSERT_FALSE(r.empty());
    // 9 + 45 places for the hotel, 11 + 51 for the tableau and 16 for date and time make 132. The
    // other lines have 9 + 31 * 4 = 133.
    EXPECT_EQ(r[0].size(), 132u);
    EXPECT_EQ(r[0].substr(0, 79), " Hotel : HOTEL BELLAVISTA" + std::string(29, ' ') + " Tableau : CORPO CENTRALE");
    EXPECT_EQ(r[0].substr(116), "01/01/2025 09:05");
    for (size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i].size(), 133u) << i;
    const std::string V(1, box::V);
    // The number is set right in four places and the type cut to three, so SUPDBL becomes SUP.
    EXPECT_EQ(rigaDi(r, "1012").substr(0, 9), V + "1012SUP" + V);
    EXPECT_EQ(rigaDi(r, " 101").substr(0, 9), V + " 101DBL" + V);
    const std::string H3(3, box::H);
    EXPECT_EQ(r[1], std::string(1, box::TopLeft) + std::string(7, box::H) + box::Down + std::string(123, box::H) +
                        box::TopRight);
    EXPECT_EQ(r[5].substr(0, 13), std::string(1, box::Right) + std::string(7, box::H) + box::Cross + H3 + box::Down);
    EXPECT_EQ(r[6].substr(0, 17), V + "       " + V + "  1" + V + "  2" + V);
    // 1 January 2025 is a Wednesday, which ties the weekday row to the reference date.
    EXPECT_EQ(r[8].substr(0, 17), V + "       " + V + "Mer" + V + "Gio" + V);
    EXPECT_EQ(r.back().substr(0, 13), std::string(1, box::BottomLeft) + std::string(7, box::H) + box::Up + H3 + box::Up);
    EXPECT_EQ(r.back().back(), box::BottomRight);
}

TEST_F(Chart, TheHotelNameIsCutTo45) {
    archives.add(archives::file::AnagraficaHotels, "AnagraficaHotels", {"Numero", "RagioneSociale"},
                 {{5, std::string(50, 'A')}});
    archives.add(archives::file::Tableau, "Tableau", {"NumeroHotel", "Codice", "Descrizione"},
                 {{5, 1, std::string(30, 'B')}});
    StampaQuadroMensile(5, 1, "1", "9", "01/01/2025", folder.path(), [] { return adesso(); });
    const std::string t = files::readLines(reportFile())[0];
    EXPECT_EQ(t.size(), 132u);
    EXPECT_EQ(t.substr(0, 54), " Hotel : " + std::string(45, 'A'));
    EXPECT_EQ(t.substr(54, 62), " Tableau : " + std::string(30, 'B') + std::string(21, ' '));
    // A hotel that is not in the registry: neither name nor tableau.
    StampaQuadroMensile(9, 1, "1", "9", "01/01/2025", folder.path(), [] { return adesso(); });
    // Without a hotel even the Tableau label is left out; blanks fill the 107 places so that the
    // date stays at 116.
    EXPECT_EQ(files::readLines(reportFile())[0], " Hotel : " + std::string(107, ' ') + "01/01/2025 09:05");
}

TEST_F(Chart, PagesHoldTheHeadingAndPageLengthLessElevenRooms) {
    std::vector<std::vector<db::Value>> camere;
    for (int i = 0; i < 8; ++i) camere.push_back({1, "2" + std::to_string(i), "DBL", 1});
    archives.add(archives::file::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera", "NumeroTableau"},
                 camere);
    // The page length is taken from the row of the hotel printed: 20 - 11 = 9 rooms a page. The 30
    // of hotel 2 must not count.
    archives.add(archives::file::Contatori, "Contatori", {"NumeroHotel", "LungPagComp"}, {{1, 20}, {2, 30}});
    // From 102 to 27 in text order: 102, 104 and 20 .. 27, ten rooms.
    const std::vector<std::string> r = stampa("01/01/2025", "102", "27");
    const std::string croce = r[7];
    // The first page is heading, nine rooms and a closing rule; the second is heading, the tenth
    // room and the five lines of the totals.
    ASSERT_EQ(r.size(), 10u + 9 + 1 + 10 + 1 + 5);
    for (size_t i = 10; i < 19; ++i) EXPECT_EQ(r[i][0], box::V) << i;
    EXPECT_EQ(r[19], croce);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(r[20 + i], r[i]) << i;
    EXPECT_NE(rigaDi({r[30]}, "27"), "");
    EXPECT_EQ(r[31], croce);
    EXPECT_EQ(r[32].substr(1, 7), "Occup. ");
}

TEST_F(Chart, AFullLastPageRepeatsTheHeadingBeforeTheTotals) {
    // 13 - 11 = 2 rooms a page, just as many as the range holds.
    archives.add(archives::file::Contatori, "Contatori", {"NumeroHotel", "LungPagComp"}, {{1, 13}});
    // 2 rooms a page: 101 and 1012, then the heading again before the totals.
    const std::vector<std::string> r = stampa("01/01/2025", "101", "1012");
    // The full page is closed with its rule, and the totals then start under a new heading that
    // has no rooms.
    ASSERT_EQ(r.size(), 10u + 2 + 1 + 10 + 5);
    EXPECT_EQ(r[13], r[0]);
    EXPECT_EQ(r[23], r[7]);
}

TEST_F(Chart, AnArchiveThatCannotBeOpenedStopsTheChartAndWritesNothing) {
    // The events archive has no part in the room rows, yet its absence must stop the run before
    // any report is written.
    std::filesystem::remove(folder.path() / archives::file::Manifestazioni);
    EXPECT_ANY_THROW(stampa());
    EXPECT_FALSE(std::filesystem::exists(reportFile()));
}

} // namespace
} // namespace monthchart::testing
