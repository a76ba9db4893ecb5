/*
 * Runs the demonstration hotel generator and checks that the rows it produces agree with each
 * other across archives. Most tests collect the rows in memory under a file and table key, then
 * join them by card, reservation or document number as a query would. They depend on fixed seeds,
 * so a change in the generator's random draws can alter what turns up. The last test sends the
 * rows through the real archive sink instead and reads the finished databases back.
 */
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_hotel.h"

#include "archives/definitions.h"
#include "archives/queries.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace demo;
using text::Currency;

namespace {

// Keeps every row in memory, by file and table.
class MemorySink : public Sink {
public:
    // The key joins file and table, as in "Fatture.mdb/DatiFattura", because the same table name
    // occurs in several files. Rows are copied and keep the order in which they were generated.
    void add(std::string_view file, const Row& row) override {
        rows[std::string(file) + "/" + row.table().name].push_back(row);
    }
    // A key without rows yields an empty vector, so a loop over it would check nothing and still
    // pass. This is why several tests also require a count above zero. References stay valid when
    // other keys are added.
    const std::vector<Row>& of(const std::string& key) { return rows[key]; }
    std::map<std::string, std::vector<Row>> rows;
};

// These three readers throw if the cell holds another type, so they also check the column's type.
// Money is compared in its raw integer units, which keeps the sums exact.
std::int64_t whole(const Row& r, const char* f) { return std::get<std::int64_t>(r.cell(f)); }
std::string textOf(const Row& r, const char* f) { return std::get<std::string>(r.cell(f)); }
std::int64_t money(const Row& r, const char* f) { return std::get<Currency>(r.cell(f)).raw(); }

Options small() {
    Options o;
    o.rooms = 8;
    o.days = 60;
    o.seed = 7;
    return o;
}

// Enough rooms and days for options and credit notes to turn up.
Options larger() {
    Options o = small();
    o.rooms = 20;
    o.days = 120;
    return o;
}

} // namespace

TEST(DemoHotel, ChargesBelongToStaysAndDocumentsToCharges) {
    MemorySink sink;
    makeHotel(small(), sink);
    struct Pair { const char* cards; const char* charges; };
    // Each charge file is checked only against the card file paired with it, so a charge whose
    // card has been put in another archive fails.
    for (const Pair& p : {Pair{"Scheda_Cliente.mdb", "Conto_Cliente.mdb"},
                          Pair{"SchedaStoricoClienti.mdb", "ContoStoricoClienti.mdb"},
                          Pair{"ClientiEsterni.mdb", "ContoEsterni.mdb"}}) {
        std::set<std::int64_t> cards;
        for (const Row& c : sink.of(std::string(p.cards) + "/Scheda_Cliente")) cards.insert(whole(c, "NumeroProgressivo"));
        const auto& charges = sink.of(std::string(p.charges) + "/Conto_Cliente");
        EXPECT_FALSE(charges.empty()) << p.charges;
        for (const Row& l : charges) EXPECT_TRUE(cards.count(whole(l, "CodiceCliente"))) << p.charges;
    }
    // Document totals are their lines; invoiced charges are the lines, credit notes taken off.
    std::map<std::tuple<std::string, std::string, std::int64_t, std::int64_t>, std::int64_t> lines;
    std::int64_t allLines = 0;
    // A document is identified by date, type, number and counter together; its line amounts are
    // added up under that key.
    for (const Row& l : sink.of("Fatture.mdb/DettaglioFattura"))
        lines[{textOf(l, "DataEmissione"), textOf(l, "TipoDocumento"), whole(l, "NDocumento"), whole(l, "Contatore")}] +=
            money(l, "Importo");
    std::int64_t credits = 0;
    for (const Row& d : sink.of("Fatture.mdb/DatiFattura")) {
        auto key = std::make_tuple(textOf(d, "DataEmissione"), textOf(d, "TipoDocumento"), whole(d, "NDocumento"),
                                   whole(d, "Contatore"));
        // A document without lines reads as zero here, so it fails unless its total is zero as
        // well.
        EXPECT_EQ(lines[key], money(d, "Totale"));
        // "N" marks a credit note, whose total is subtracted. An invoice of 100 and a credit note
        // of 30 leave 70, and the charges marked invoiced must then come to 70.
        const bool credit = textOf(d, "RiepAcc") == "N";
        allLines += credit ? -money(d, "Totale") : money(d, "Totale");
        credits += credit;
    }
    std::int64_t invoiced = 0;
    for (const char* f : {"Conto_Cliente.mdb", "ContoStoricoClienti.mdb", "ContoEsterni.mdb"})
        for (const Row& l : sink.of(std::string(f) + "/Conto_Cliente"))
            if (textOf(l, "Fatturato") == "S") invoiced += money(l, "Importo");
    EXPECT_EQ(invoiced, allLines);
    // Every history card carries the history number of its arrival year.
    for (const Row& c : sink.of("SchedaStoricoClienti.mdb/Scheda_Cliente"))
        EXPECT_GE(whole(c, "NumeroProgressivo"), 1000000 * std::stoll(textOf(c, "DataArrivo").substr(2, 2)));
}

// Options, confirmed and drawn reservations occupy their room: two of them never share a
// room on a night, and an option runs out before its arrival.
TEST(DemoHotel, OccupyingReservationsNeverShareARoom) {
    MemorySink sink;
    makeHotel(larger(), sink);
    // Arrival and departure by room, as yyyymmdd text, whose alphabetical order is also date
    // order.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> nights;
    int options = 0;
    std::map<std::int64_t, std::string> expiry;
    // The expiry stands on the reservation's heading and the rooms on separate lines, so the
    // headings are gathered first.
    for (const Row& h : sink.of("Scheda_Prenotazione.mdb/Scheda_Prenotazione"))
        expiry[whole(h, "NumeroPrenotazione")] = textOf(h, "DataScadenza");
    for (const Row& l : sink.of("Camere_Prenotazione.mdb/Camere_Prenotazione")) {
        const std::string type = textOf(l, "TipoPrenotazione"), room = textOf(l, "NumeroCamera");
        if (type == "O") {
            ++options;
            const std::string& until = expiry[whole(l, "NumeroPrenotazione")];
            // A single space is the blank value, and it sorts before digits: without this check a
            // missing expiry would pass the comparison below.
            EXPECT_NE(until, " ");
            EXPECT_LE(until, textOf(l, "DataArrivo"));
        }
        // Lines with no room assigned are left out, as they cannot clash.
        if ((type == "C" || type == "D" || type == "O") && room != " ")
            nights[room].push_back({textOf(l, "DataArrivo"), textOf(l, "DataPartenza")});
    }
    EXPECT_GT(options, 0);
    for (auto& [room, list] : nights) {
        // Once sorted by arrival, comparing neighbours is enough. A stay from 20251201 to 20251204
        // may be followed by one arriving on 20251204, since the departure night is free.
        std::sort(list.begin(), list.end());
        for (size_t i = 1; i < list.size(); ++i)
            EXPECT_LE(list[i - 1].second, list[i].first) << "room " << room << " from " << list[i].first;
    }
}

// A guest card that came from a reservation bears the name the reservation was made in.
TEST(DemoHotel, CardsBearTheirReservationsName) {
    MemorySink sink;
    makeHotel(small(), sink);
    std::map<std::int64_t, std::string> booked;
    for (const Row& h : sink.of("Scheda_Prenotazione.mdb/Scheda_Prenotazione"))
        booked[whole(h, "NumeroPrenotazione")] = textOf(h, "NomeCliente");
    int checked = 0;
    for (const char* cards : {"Scheda_Cliente.mdb/Scheda_Cliente", "SchedaStoricoClienti.mdb/Scheda_Cliente"})
        for (const Row& c : sink.of(cards)) {
            // Only the first member of a party is compared, and number 0 means the card has no
            // reservation.
            if (whole(c, "NumeroComponente") != 1 || whole(c, "NumeroPrenotazione") == 0) continue;
            EXPECT_EQ(booked[whole(c, "NumeroPrenotazione")], textOf(c, "NomeCliente"));
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

// A reservation whose guests have arrived is taken up ("A"): confirmed and drawn ones are
// the guests still to come, a part of today's arrivals among them.
TEST(DemoHotel, ArrivedReservationsAreTakenUpAndSomeOfTodaysAreToCome) {
    MemorySink sink;
    const Options o = larger();
    makeHotel(o, sink);
    std::set<std::int64_t> arrived;
    for (const char* cards : {"Scheda_Cliente.mdb/Scheda_Cliente", "SchedaStoricoClienti.mdb/Scheda_Cliente"})
        for (const Row& c : sink.of(cards))
            if (whole(c, "NumeroPrenotazione") > 0) arrived.insert(whole(c, "NumeroPrenotazione"));
    ASSERT_FALSE(arrived.empty());
    std::map<std::int64_t, std::string> kind;
    for (const Row& h : sink.of("Scheda_Prenotazione.mdb/Scheda_Prenotazione"))
        kind[whole(h, "NumeroPrenotazione")] = textOf(h, "TipoPrenotazione");
    int takenUpToday = 0, toComeToday = 0;
    for (const Row& l : sink.of("Camere_Prenotazione.mdb/Camere_Prenotazione")) {
        const std::int64_t n = whole(l, "NumeroPrenotazione");
        const std::string type = textOf(l, "TipoPrenotazione"), arrival = textOf(l, "DataArrivo");
        // The type is stored on both the heading and the room lines, and the two must agree.
        EXPECT_EQ(kind[n], type) << n;
        if (arrived.count(n)) {
            EXPECT_EQ(type, "A") << n;
            takenUpToday += arrival == o.lastDay;
        } else if (type == "C" || type == "D") {
            // A confirmed or drawn reservation without a card may not have its arrival in the
            // past.
            EXPECT_GE(arrival, o.lastDay) << n;
            toComeToday += arrival == o.lastDay;
        }
    }
    // Both counts must be positive, which proves the last day is split between guests already in
    // and guests still expected.
    EXPECT_GT(takenUpToday, 0);
    EXPECT_GT(toComeToday, 0);
}

TEST(DemoHotel, SameOptionsSameHotel) {
    MemorySink a, b;
    Totals ta = makeHotel(small(), a), tb = makeHotel(small(), b);
    EXPECT_EQ(ta.rows, tb.rows);
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (const auto& [key, rows] : a.rows) {
        // The number of tables was compared above; a table present only in the first run would
        // find an empty vector here and fail on size.
        ASSERT_EQ(rows.size(), b.rows[key].size()) << key;
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].cells(), b.rows[key][i].cells()) << key;
    }
    MemorySink c;
    Options other = small();
    other.seed = 8;
    makeHotel(other, c);
    EXPECT_NE(a.rows["Scheda_Cliente.mdb/Scheda_Cliente"].front().cells(),
              c.rows["Scheda_Cliente.mdb/Scheda_Cliente"].front().cells());
}

using DemoArchives = testing_support::InArchivesFolder;

TEST_F(DemoArchives, WritesEveryArchiveAndTheTotalsAgree) {
    Options o = small();
    o.days = 20;
    {
        // The sink is finished and destroyed before the archives are opened for reading.
        ArchiveSink sink(folder.path());
        makeHotel(o, sink);
        sink.finish();
    }
    for (const auto& def : archives::allArchives()) EXPECT_NO_THROW(archives.open(def.file).close()) << def.file;
    db::Database stats = archives.open("Dettaglio.mdb");
    db::Database monthly = archives.open("Riepiloghi.mdb");
    // The total must be above zero first, or the next comparison could pass with two empty
    // results. That one sets the daily figures of a month against its single monthly figure.
    EXPECT_GT(archives::statisticsValue(stats, 1, "Presenze", "Generale", "20251201", "20251231"), Currency());
    EXPECT_EQ(archives::statisticsValue(stats, 1, "Presenze", "Generale", "20251201", "20251231"),
              archives::statisticsValue(monthly, 1, "Presenze", "Generale", "202512", "202512"));
    db::Database counters = archives.open("Contatori.mdb");
    db::Recordset rs = counters.openRecordset("Contatori");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value("LungPagComp").toLong(), 64);  // a one-page form and its margin
    EXPECT_GT(rs.value("ClientiCasa").toLong(), 0);
}
