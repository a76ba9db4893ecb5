// The daily returns of the demonstration's today: guests to count, the log and the page counter.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/statreturn_common/ospiti_desk.h"
#include "programs/statreturn_common/raver_desk.h"
#include "programs/statreturn_common/stampa_ospiti.h"
#include "programs/statreturn_common/stampa_raver.h"

#include "framework/print/settings.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "testing/temp_folder.h"
#include "testing/ui/recording_printer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A small demonstration, whose last day the returns are printed for.
demo::Options dimostrazione(const std::filesystem::path& folder) {
    // The options go back to the caller because lastDay keeps its default here, and the tests need
    // it as the date of the return.
    demo::Options o;
    o.rooms = 20;
    o.days = 30;
    o.seed = 3;
    demo::makeDemo(folder, o);
    return o;
}

// Prints one final return and checks its counts, its files, its page counter and its log, then
// sends the printed form through each destination. The steps depend on each other: the room range
// and first page come from the folder before the print, and FD1 is what the print left behind.
TEST(DemoRaver, TheReturnOfTodayOnTheDemonstration) {
    testing_support::TempFolder folder;
    const demo::Options o = dimostrazione(folder.path());

    stats::ProgrammaRaver p;
    p.cartella = folder.path();
    p.hotel = stats::leggiRaverPss(folder.path());
    // Stops here when the settings cannot be read, since the room range and the page below are
    // looked up by the hotel's number.
    ASSERT_TRUE(p.hotel.valido()) << p.hotel.errore;
    EXPECT_EQ(p.hotel.numero, 1);
    const auto camere = stats::intervalloCamere(folder.path(), p.hotel.numero);
    stats::ValoriRaver v;
    v.data = text::yyyymmddToDdmmyyyy(o.lastDay);
    v.dallaCamera = camere.first;
    v.allaCamera = camere.second;
    // Read before the print, which saves the counter when the return is final.
    v.pagina = std::to_string(stats::primaPagina(folder.path(), p.hotel.numero));
    v.definitivo = true;
    bool menu = false;
    const stats::EsitoRaver e = stats::StampaRaver(p, v, [&] { menu = true; });
    EXPECT_TRUE(menu);
    EXPECT_GT(e.conteggio.giorno.Precedenti, 0);
    EXPECT_FALSE(e.conteggio.TabNazioni.righe.empty());
    EXPECT_FALSE(e.conteggio.TabProvince.righe.empty());
    EXPECT_GT(files::readLines(folder.path() / "Raver.txt").size(), 1u);
    EXPECT_TRUE(e.contatoreSalvato);
    db::Recordset log = db::Database::open("Storico.mdb", folder.path(), true).openRecordset("Storico");
    // Not at the end, then at the end after one step: together these prove exactly one record.
    ASSERT_FALSE(log.eof()) << "the demonstration's log starts empty and holds this print";
    log.moveNext();
    EXPECT_TRUE(log.eof());

    // The one-page form prints on one sheet on each of the demonstration's destinations, in
    // either print.
    const std::vector<std::string> fd = files::readLines(folder.path() / "FD1");
    // The page counts below mean something only for a form of known length.
    ASSERT_EQ(fd.size(), 59u);
    for (const char* destinazione : {"Ufficio", "Ricevimento", "Cassa"})
        for (bool compresso : {true, false}) {
            // Names the failing combination among the six, three destinations by two print widths.
            SCOPED_TRACE(std::string(destinazione) + (compresso ? " compressa" : " normale"));
            const auto print = framework::print::resolvePrint({destinazione, compresso}, 1, "",
                                                              framework::print::Conversione::Bordi, folder.path());
            ASSERT_TRUE(print);
            // Hands out one line a call and returns false when none is left. It keeps its own
            // position, hence mutable, and a new one is made for each combination so that every
            // print starts from the first line.
            auto righe = [&fd, i = size_t(0)](std::string& l) mutable {
                if (i == fd.size()) return false;
                l = fd[i++];
                return true;
            };
            // A Windows printer is checked by the jobs it records, a port by the bytes sent to it.
            if (print->windowsPrinter) {
                testing_ui::RecordingPrinter stampante;
                framework::print::printOnPrinter(stampante, print->job, righe);
                EXPECT_EQ(stampante.jobs().size(), 1u);
            } else {
                std::string uscita;
                // The port print takes the source by pointer, so it needs a named object that
                // lives through the call.
                framework::print::LineSource fonte = righe;
                framework::print::printOnPort([&](std::string_view b) { uscita += b; }, print->job, &fonte);
                // One form feed means one sheet; a second would mean that the form ran over or
                // threw an extra page.
                EXPECT_EQ(std::count(uscita.begin(), uscita.end(), '\x0C'), 1);
            }
        }
}

// Runs four variants in turn over one folder. They differ in the order and the form they pass to
// the same print, and FD1 is read inside the loop, while it still holds the variant just printed.
TEST(DemoStatDaily, TheFormsOfTodayOnTheDemonstration) {
    testing_support::TempFolder folder;
    const demo::Options o = dimostrazione(folder.path());

    for (const stats::VarianteOspiti& v : {stats::varianteStatDaily(), stats::varianteStatDailyCard(),
                                           stats::varianteStatFormC(), stats::varianteStatFormCCard()}) {
        SCOPED_TRACE(v.programma);
        stats::ProgrammaOspiti p;
        p.cartella = folder.path();
        p.hotel = stats::leggiRaverPss(folder.path());
        p.ordine = v.ordine;
        p.modulo = v.modulo;
        const stats::EsitoOspiti e = stats::StampaRaver(p, {text::yyyymmddToDdmmyyyy(o.lastDay), true}, [] {});
        EXPECT_GT(e.conteggio.giorno.Precedenti, 0);
        // Fails only when both lists are empty; a day with arrivals alone or departures alone
        // passes.
        EXPECT_FALSE(e.conteggio.Arrivi.empty() && e.conteggio.Partenze.empty());
        EXPECT_GE(e.modulo.pagine, 1);
        const std::vector<std::string> fd = files::readLines(folder.path() / "FD1");
        // Guards the reads of index 25, the form's twenty-sixth line.
        ASSERT_GT(fd.size(), 25u);
        EXPECT_EQ(fd[25].find("???"), std::string::npos) << fd[25];
        // The sixth to eleventh characters of that line must not all be blank.
        EXPECT_NE(fd[25].substr(5, 6), "      ") << fd[25];
    }
}

// Prints four more variants for the same day, then checks the files they leave: the transmission
// file in its outbox and one text file for each of the twins.
TEST(DemoStatReturn, TheOtherBuildsOfTodayOnTheDemonstration) {
    testing_support::TempFolder folder;  // the programs' current folder, as the outbox is found from it
    const demo::Options o = dimostrazione(folder.path());
    const std::string giorno = text::yyyymmddToDdmmyyyy(o.lastDay);

    // Summed over the twins, because either one alone may have no guests in its share of the
    // rooms.
    int ospiti = 0;
    for (const stats::VarianteRaver& v : {stats::varianteStatReturnAlt(), stats::varianteStatRegional(),
                                          stats::varianteStatReturn1(), stats::varianteStatReturn2()}) {
        SCOPED_TRACE(v.programma);
        // Starts from the variant's own print settings and adds only the folder and the hotel, so
        // what sets the variants apart is kept.
        stats::ProgrammaRaver p = v.stampa;
        p.cartella = folder.path();
        p.hotel = stats::leggiRaverPss(folder.path());
        stats::ValoriRaver valori;
        valori.data = giorno;
        valori.definitivo = true;
        const stats::EsitoRaver e = stats::StampaRaver(p, valori, [] {});
        // The twins split the hotel's rooms between them.
        if (v.stampa.fileImpostazioni.empty()) {
            EXPECT_GT(e.conteggio.giorno.Precedenti, 0);
            EXPECT_FALSE(e.conteggio.TabProvince.righe.empty() && e.conteggio.TabNazioni.righe.empty());
        } else {
            ospiti += e.conteggio.giorno.Precedenti + e.conteggio.giorno.Arrivati;
        }
    }
    // The date is turned round to two-digit year, month and day: 31/12/2025 would give
    // 0000ia251231.
    EXPECT_TRUE(files::exists(folder.path() / "Trasmissione" / ("0000ia" + giorno.substr(8, 2) + giorno.substr(3, 2) +
                                                                 giorno.substr(0, 2))));
    // The third line is checked; at() throws if the file is shorter, where an index would read
    // past its end.
    EXPECT_EQ(files::readLines(folder.path() / "StatReturn1.txt").at(2), " 1 ");
    EXPECT_EQ(files::readLines(folder.path() / "StatReturn2.txt").at(2), " 1 ");
    EXPECT_GT(ospiti, 0);
}

} // namespace
