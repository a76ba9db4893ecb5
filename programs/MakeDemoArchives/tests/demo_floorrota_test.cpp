// The demonstration gives the floor lists of its last day something to show: a room change out
// of the first section and its services due.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/FloorRota/archivi_lavoro.h"
#include "programs/FloorRota/liste_piani.h"
#include "programs/floorrota_common/regole.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Shared by both tests. The last day is left at its default, which the tests take to be
// 31/12/2025, so a changed default would need their dates changed too.
void makeDemo(const testing_support::TempFolder& folder) {
    demo::Options o;
    o.rooms = 40;
    o.days = 60;
    o.seed = 5;
    demo::makeDemo(folder.path(), o);
}

TEST(DemoFloorRota, TheLastDayOfTheFirstSectionHasAChangeAndServices) {
    testing_support::TempFolder folder;
    makeDemo(folder);
    for (const char* f : {floorrota::kColonneGC, floorrota::kServiziCamere, floorrota::kCameriere})
        EXPECT_TRUE(files::exists(folder.path() / f)) << f;

    floorrota::ParametriGiro giro;
    giro.tableau = 1;
    giro.dallaCamera = "0";
    // As unsigned bytes compare, 0xFF sorts after every digit and letter, so with "0" below it the
    // range is meant to take in every room number.
    giro.allaCamera = "\xFF";
    giro.dataRif = "31/12/2025";
    giro.cambioOgni = 3;
    giro.CodiceAssistenza = " ";
    giro.inutilizzate = true;
    floorrota::RegoleGiorno regole(giro, floorrota::OpzioniRegole::standard(), folder.path());
    int servizi = 0, cambi = 0, fatti = 0;
    // One RegoleGiorno built from giro serves the whole round, and the same giro picks the rooms,
    // so both work on the same section and date.
    for (const floorrota::Camera& c : floorrota::camereDelTableau(giro, folder.path())) {
        const floorrota::GiornoCamera g = regole.camera(c);
        servizi += static_cast<int>(g.servizi.size());
        for (const floorrota::Fatto& f : g.fatti) {
            // One entry can add to both counters: a change is counted by its non-empty cambio,
            // whatever its genere is.
            if (!f.cambio.empty()) ++cambi;
            if (f.genere != floorrota::Genere::Vuota) ++fatti;
        }
    }
    EXPECT_GE(servizi, 1);  // 31/12/2025 is a Wednesday: the daily service
    EXPECT_GE(cambi, 1);
    EXPECT_GT(fatti, 3);

    // The faults-and-checks list heads its eight check columns.
    floorrota::Richiesta r;
    r.NumeroHotel = 1;
    r.NumeroTableau = 1;
    r.dallaCamera = giro.dallaCamera;
    r.allaCamera = giro.allaCamera;
    r.dataRif = giro.dataRif;
    r.CodiceAssistenza = " ";
    r.folder = folder.path();
    // Index 2 is the third line of the list, the one with the column heads.
    const std::string testa = floorrota::righeControlli(r, true, text::Date::now())[2];
    EXPECT_EQ(testa.size(), 129u);
    // The eight heads take 48 characters, five for the text and one for the separator each, so 81
    // + 48 gives the 129 above. The literal is split because F, B, C and A are hexadecimal digits
    // and would otherwise be read as part of the \x10 escape.
    EXPECT_EQ(testa.substr(81), "LUCI \x10TV   \x10" "FRIGO\x10" "BAGNO\x10" "CLIMA\x10" "TENDE\x10" "TAPP.\x10" "ACQUA\x10");
}

TEST(DemoFloorRota, TwoChambermaidsHaveAPageEachAndTheirEditorsReports) {
    testing_support::TempFolder folder;
    makeDemo(folder);
    for (const char* f : {"Cameriere.stp", "CamereAssegnate.stp"}) EXPECT_TRUE(files::exists(folder.path() / f)) << f;
    floorrota::Richiesta r;
    r.NumeroHotel = 1;
    r.NumeroTableau = 1;
    r.dallaCamera = "0";
    r.allaCamera = "\xFF";
    r.dataRif = "31/12/2025";
    r.CodiceAssistenza = " ";
    r.folder = folder.path();
    int pagine = 0, lucia = 0;
    for (const std::string& l : floorrota::righePersonale(r, true, text::Date::now())) {
        // Only a line that is nothing but a form feed counts as a page, so the two chambermaids
        // must give exactly two such lines.
        if (l == "\x0C") ++pagine;
        if (l.find("(LUCIA FERRARI)") != std::string::npos) ++lucia;
    }
    EXPECT_EQ(pagine, 2);
    EXPECT_EQ(lucia, 1);

    // Each counted room type of the first hotel has its tidy-up minutes, longer after a departure.
    db::Database c = db::Database::open(floorrota::kCameriere, folder.path(), true);
    // The minutes are kept per hotel, and the query keeps to hotel 1, the one the lists above are
    // asked for.
    db::Recordset tempi = c.openRecordset(
        "SELECT TipoCamera, MinutiF, MinutiP FROM TempiRiassetto WHERE NumeroHotel = 1", db::RecordsetType::Snapshot);
    int tipi = 0;
    // The comma expression counts the rows while moving on. The comparison is strict, so equal
    // minutes for a type would fail, and the type is printed with the failure.
    for (; !tempi.eof(); tempi.moveNext(), ++tipi)
        EXPECT_GT(tempi.value("MinutiP").toLong(), tempi.value("MinutiF").toLong()) << tempi.value("TipoCamera").toText();
    // With no rows the loop above would compare nothing and still pass; this makes at least one
    // room type necessary.
    EXPECT_GE(tipi, 1);
}

} // namespace
