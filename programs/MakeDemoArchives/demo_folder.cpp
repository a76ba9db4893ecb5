/*
 * Builds the whole demonstration in one folder: makeDemo first streams the generated hotel through
 * an ArchiveSink, then lets one function after another add its rows or files to the folder, and
 * last derives further folders from the result. Some steps build on what earlier ones wrote, so
 * the order of the calls is part of the data. Two of the steps are defined here: booking the daily
 * statistics through the statistics run, which is preceded by the table of department shares, and
 * the copy of the archives for the older build. Errors are not caught here and leave the folder
 * half made.
 */
#include "programs/MakeDemoArchives/demo_folder.h"
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_archivemigrate.h"
#include "programs/MakeDemoArchives/demo_archiveupgrade.h"
#include "programs/MakeDemoArchives/demo_breakfastslips.h"
#include "programs/MakeDemoArchives/demo_currencyswitch.h"
#include "programs/MakeDemoArchives/demo_davurivadu.h"
#include "programs/MakeDemoArchives/demo_davurivadu_book.h"
#include "programs/MakeDemoArchives/demo_maillog.h"
#include "programs/MakeDemoArchives/demo_hallplanner.h"
#include "programs/MakeDemoArchives/demo_hallbookingslist.h"
#include "programs/MakeDemoArchives/demo_raver.h"
#include "programs/MakeDemoArchives/demo_statreturn.h"
#include "programs/MakeDemoArchives/demo_vuva.h"
#include "programs/MakeDemoArchives/demo_tillclose.h"
#include "programs/MakeDemoArchives/demo_diningtill.h"
#include "programs/MakeDemoArchives/demo_tillledger.h"
#include "programs/MakeDemoArchives/demo_daylists.h"
#include "programs/MakeDemoArchives/demo_templatelists.h"
#include "programs/MakeDemoArchives/demo_BillSheet3.h"
#include "programs/MakeDemoArchives/demo_barcharges.h"
#include "programs/MakeDemoArchives/demo_dininglink.h"
#include "programs/MakeDemoArchives/demo_roomlinks.h"
#include "programs/MakeDemoArchives/demo_inroomlink.h"
#include "programs/MakeDemoArchives/demo_webbooklink.h"
#include "programs/MakeDemoArchives/demo_channelfeed.h"
#include "programs/MakeDemoArchives/demo_diningexchange.h"
#include "programs/MakeDemoArchives/demo_bookingsheet.h"
#include "programs/MakeDemoArchives/demo_BillSheet2.h"
#include "programs/MakeDemoArchives/demo_ledgerfeed.h"
#include "programs/MakeDemoArchives/demo_ledgerfeede.h"
#include "programs/MakeDemoArchives/demo_BillSheet4.h"
#include "programs/MakeDemoArchives/demo_diningoutput.h"
#include "programs/MakeDemoArchives/demo_cardsettle.h"
#include "programs/MakeDemoArchives/demo_roomforecast.h"
#include "programs/MakeDemoArchives/demo_takings.h"
#include "programs/MakeDemoArchives/demo_voucheraudit.h"
#include "programs/MakeDemoArchives/demo_invoiceaudit.h"
#include "programs/MakeDemoArchives/demo_islandstats.h"
#include "programs/MakeDemoArchives/demo_zur.h"
#include "programs/MakeDemoArchives/demo_zaruzodor.h"
#include "programs/MakeDemoArchives/demo_availability.h"
#include "programs/MakeDemoArchives/demo_floorrota.h"
#include "programs/MakeDemoArchives/demo_floorrotaq.h"
#include "programs/MakeDemoArchives/demo_zidirurovo.h"
#include "programs/MakeDemoArchives/demo_boardsummary.h"
#include "programs/MakeDemoArchives/demo_exchangesetup.h"

#include "programs/daytally_common/day_procedures.h"
#include "programs/daytally_common/run.h"
#include "programs/daytally_common/split.h"

#include "archives/create.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"

#include <stdexcept>

namespace demo {

namespace {

// One share of an item for one destination: a percentage, a fixed amount, or neither when
// differenza lists other destinations. Half board (voce 3) has 60 percent for destination 1, an
// amount of 15 for destination 11, and a third row for destination 2 that names "1,11,", the two
// rows before it.
struct Reparto {
    int voce, destinazione;
    double percentuale;  // 0: none
    const char* importo;
    const char* differenza;
};

// Half board shares its price between the room, the kitchen and the breakfast room; full
// board between the room and the kitchen; the rest of the items are booked whole.
const Reparto kReparti[] = {
    {3, 1, 60.0, "0", " "}, {3, 11, 0, "15", " "}, {3, 2, 0, "0", "1,11,"},
    {4, 1, 50.0, "0", " "}, {4, 11, 0, "0", "1,"},
};

void writeReparti(const std::filesystem::path& folder) {
    archives::createWhole(daytally::kRepartiProduzione, {&daytally::repartiProduzioneDef()}, folder, [](db::Database& d) {
        db::Recordset rs = d.openRecordset("Reparti_Produzione");
        for (const Reparto& r : kReparti) {
            rs.addNew();
            rs["NumeroHotel"] = 1;
            rs["CodiceVoce"] = r.voce;
            rs["CodiceDestinazione"] = r.destinazione;
            rs["ValorePercentuale"] = r.percentuale;
            // The importo texts must be ones that Currency::parse accepts, since its result is
            // dereferenced at once.
            rs["ValoreImporto"] = db::Value::currency(*text::Currency::parse(r.importo));
            rs["CodiciDifferenza"] = r.differenza;
            rs.update();
        }
    });
}

} // namespace

void bookStatistics(const std::filesystem::path& folder, const Options& options) {
    // The shares are written even for a demonstration of one day; only the booking run is skipped
    // then.
    writeReparti(folder);
    if (options.days < 2) return;  // today alone: nothing is booked yet
    const long last = dayNumber(options.lastDay);
    daytally::RunSettings s;
    s.cartella = folder;
    s.CodiceAssistenza = " ";  // the demonstration hotel's option letters
    s.automatico = true;
    daytally::Progress quiet;
    // The run covers the first day up to yesterday: 30 days ending on 31 January 2024 give 2
    // January for dal and 30 January for al. The test for two days above keeps dal from falling
    // after al.
    const std::string dal = text::yyyymmddToDdmmyyyy(dayText(last - options.days + 1));
    const std::string al = text::yyyymmddToDdmmyyyy(dayText(last - 1));
    daytally::RunResult r = daytally::eseguiPeriodo(s, dal, al, daytally::procedureGiornaliere(), quiet);
    // The run reports failure in its result and not by throwing, so it is turned into an exception
    // here; otherwise makeDemo would go on without statistics.
    if (!r.ok()) throw std::runtime_error("aggiornamento delle statistiche non riuscito: " + r.errore);
}

void makeOlderBuildFolder(const std::filesystem::path& folder) {
    const std::filesystem::path older = folder / kCartellaPrecedente;
    std::filesystem::create_directory(older);
    // Only plain files of the top level are copied. The new folder is itself an entry of the
    // folder being walked, and the test for regular files keeps it and the other subfolders out;
    // names that start with a dot stay behind too.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            files::copy(entry.path(), older / entry.path().filename());
    daytally::CreaStats(older, false);
}

Totals makeDemo(const std::filesystem::path& folder, const Options& options) {
    Totals totals;
    {
        // The inner block ends the sink's life before the next step, because everything below
        // works on the folder itself and no longer through the sink.
        ArchiveSink sink(folder);
        totals = makeHotel(options, sink);
        // Only the steps that go through the sink are handed the totals; what the later steps add
        // to the folder is not counted in the result.
        addWalkIns(options, sink, totals);
        addCashMovements(options, sink, totals);
        addCashRefund(options, sink, totals);
        addDiningOutput(options, sink, totals);
        addVatCodes(sink, totals);
        sink.finish();
    }
    // The hotel's own rows, each program's additions...
    writeManagerDigestSettings(folder);
    addAllotmentArrival(folder, options);
    addAllotments(folder, options);
    writeRoomListHandOff(folder, options);
    addBillSheet3(folder, options);
    writeBookingSheetTexts(folder);
    addBillSheet2(folder, options);
    addLedgerFeed(folder, options);
    addLedgerFeedE(folder, options);
    // The hotel's charges and documents are in place by now. Rows that the calls further down add
    // come too late for the figures booked here.
    bookStatistics(folder, options);
    makeWindows(folder);
    writeBreakfastSlips(folder);
    writeGuestWireSettings(folder);
    copyInstalledFiles(folder);
    makeDriveFiles(folder);
    writeMailLog(folder, options);
    writeRaverHandOff(folder);
    writeStatReturnFiles(folder);
    addBarCharges(folder, options);
    addBillSheet4(folder, options);
    addDiningLink(folder, options);
    addDiningTill(folder, options);
    addCardAmounts(folder, options);
    addVouchers(folder, options);
    addInvoiceAudit(folder, options);
    addDiningExchange(folder, options);
    makeIslandStatsFolder(folder);
    addZur(folder);
    writeZaruzodor(folder, options);
    addAvailability(folder, options);
    addHallPlanner(folder, options);
    addHallBookingsList(folder);
    writeFloorRota(folder, options);
    writeFloorRotaQSettings(folder);  // after the bar's settings file
    writeZidirurovo(folder);          // after the bar's settings file
    writeStoricoTelefonate(folder);
    shareExchangeFolder(folder);
    addRoomForecast(folder, options);
    addRoomLinks(folder);
    addInRoomLink(folder);  // after the room links: a room in house
    addWebBookLink(folder, options);
    addChannelFeed(folder);
    addTakingsColumns(folder, options);
    addBoardSummary(folder, options);
    // ...and last the folders made from the finished hotel.
    makeOlderBuildFolder(folder);
    makeLireFolder(folder);
    makeConversionFolder(folder);
    makeUpgradeFolder(folder);
    return totals;
}

} // namespace demo
