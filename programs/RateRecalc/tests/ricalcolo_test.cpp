// The run: the prices it writes agree with the reservation statement and the engine's offer
// rules, what it leaves alone, and a failure halfway that leaves every price as it was.
#include "programs/RateRecalc/ricalcolo.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/named_lock.h"
#include "programs/BookingSheet/estratto.h"
#include "testing/archives/archive_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

using namespace raterecalc;
using testing_support::InArchivesFolder;
using text::Currency;
namespace F = archives::file;

namespace {

Currency euro(double v) { return Currency::fromDouble(v); }

struct Header {
    int numero;
    const char* tipo = "C";
    const char* calendario = " ";
    const char* listino = " ";
    double prezzo = 999;
};

struct Line {
    int numero;
    const char* camera;
    const char* arrivo;
    const char* partenza;
    const char* trattamento = " ";
    const char* offerta = " ";
    double prezzo = 50;
    double totale = 123;
};

// 01/07/2024 is a Monday. Item 1 is lodging, 10 an extra; "BB" has both, "RO" lodging only.
class Run : public InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {F::Arrangiamento, F::OfferteSpeciali, F::CamerePrenotazione}) archives.create(f);
        archives.add(F::VociFattura, "VociFattura", {"Codice", "Reparto", "Importo"},
                     {{1, "ARR", euro(0)}, {10, "BAR", euro(5)}});
        archives.add(F::Tariffari, "Tariffari", {"Sigla", "CodiceVoce", "Importo"},
                     {{"MEDIA", 1, euro(80)}, {"MEDIA", 10, euro(7)}, {"ALTA", 1, euro(120)}, {"ALTA", 10, euro(9)}});
        // The calendar changes rate list on the second night.
        archives.add(F::Calendari, "Calendari", {"Sigla", "Data", "SiglaTariffario"},
                     {{"STD", "20240701", "MEDIA"}, {"STD", "20240702", "ALTA"}, {"STD", "20240703", "ALTA"}});
        archives.add(F::Arrangiamenti, "Arrangiamenti", {"Sigla", "CodiceVoce"}, {{"BB", 1}, {"BB", 10}, {"RO", 1}});
    }

    void header(const Header& h) {
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione",
                     {"NumeroPrenotazione", "TipoPrenotazione", "Calendario", "Listino", "NomeCliente", "Ditta",
                      "Prezzo"},
                     {{h.numero, h.tipo, h.calendario, h.listino, "Cliente " + std::to_string(h.numero), "ROSSI SPA",
                       euro(h.prezzo)}});
    }
    void line(const Line& l) {
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza", "Trattamento", "OffertaS",
                      "GiorniTariffa", "Prezzo", "Totale", "TipoPrenotazione"},
                     {{l.numero, l.camera, l.arrivo, l.partenza, l.trattamento, l.offerta, 1, euro(l.prezzo),
                       euro(l.totale), "C"}});
    }
    // Room -> "Prezzo Totale", as stored.
    std::map<std::string, std::string> prices() const {
        std::map<std::string, std::string> out;
        for (const std::string& r : archives.rowsAsText(F::CamerePrenotazione,
                                                        "SELECT * FROM Camere_Prenotazione",
                                                        {"NumeroCamera", "Prezzo", "Totale"}))
            out[r.substr(0, r.find(' '))] = r.substr(r.find(' ') + 1);
        return out;
    }
    // A small hotel: a calendar stay, an offer stay, an allotment and a cancelled reservation.
    void hotel() {
        header({.numero = 7, .calendario = "STD", .listino = "MEDIA"});
        line({.numero = 7, .camera = "101", .arrivo = "20240701", .partenza = "20240704", .trattamento = "BB"});
        header({.numero = 8});
        line({.numero = 8, .camera = "202", .arrivo = "20240701", .partenza = "20240715", .offerta = "6+1"});
        archives.add(F::OfferteSpeciali, "OfferteSpeciali",
                     {"Sigla", "DopoTotGiorni", "PerNumeroGiorni", "Ripetere", "ScontoApplicato"},
                     {{"6+1", 6, 1, 1, 100.0}});
        archives.add(F::Arrangiamento, "Arrangiamento",
                     {"CodiceCliente", "NumeroCamera", "VoceAddebito", "DataInizio", "DataFine", "ImportoUnitario",
                      "Quantità", "Pacchetto"},
                     {{8, "*202", 1, "20240701", "20240715", euro(100), 1, 1}});
        header({.numero = 9, .tipo = "R", .listino = "MEDIA"});
        line({.numero = 9, .camera = "303", .arrivo = "20240701", .partenza = "20240704", .trattamento = "RO"});
        header({.numero = 10, .tipo = "A", .listino = "MEDIA"});
        line({.numero = 10, .camera = "404", .arrivo = "20240701", .partenza = "20240704", .trattamento = "RO"});
        header({.numero = 11, .tipo = "W", .listino = "MEDIA"});
        line({.numero = 11, .camera = "505", .arrivo = "20240701", .partenza = "20240704", .trattamento = "RO"});
    }
};

} // namespace

TEST_F(Run, WritesTheStatementsPriceAndTheOffersFreeNightsAndLeavesTheRestAlone) {
    hotel();
    std::vector<int> shown;
    EXPECT_EQ(RicalcolaPrezzi(folder.path(), [&](const Testata& t) { shown.push_back(t.NumeroPrenotazione); }).ricalcolate,
              2);
    EXPECT_EQ(shown, (std::vector<int>{7, 8}));

    const auto after = prices();
    // Three nights: 80 + 120 + 120 lodging and 7 + 9 + 9 extras in Totale, a third of it a night.
    EXPECT_EQ(after.at("101"), "115 345");
    // Fourteen nights at 100 with nights 6 and 13 free: 1200, a night 85.714... to the cent.
    EXPECT_EQ(after.at("202"), "85.71 1200");
    // Allotment, cancelled and waiting reservations keep their prices.
    for (const char* r : {"303", "404", "505"}) EXPECT_EQ(after.at(r), "50 123") << r;
    // The headers' prices stay.
    EXPECT_EQ(archives.rowsAsText(F::SchedaPrenotazione, "SELECT Prezzo FROM Scheda_Prenotazione", {"Prezzo"}),
              (std::vector<std::string>(5, "999")));
}

TEST_F(Run, AgreesWithTheReservationStatement) {
    header({.numero = 7, .calendario = "STD", .listino = "MEDIA"});
    line({.numero = 7, .camera = "101", .arrivo = "20240701", .partenza = "20240704", .trattamento = "BB"});
    line({.numero = 7, .camera = "102", .arrivo = "20240702", .partenza = "20240704", .trattamento = "RO", .prezzo = 0});

    // The statement of the same period, without commission: cost plus extras of each line.
    bookingsheet::DatiEstratto d;
    d.nome = "";
    d.dal = "01/07/2024";
    d.al = "31/07/2024";
    const bookingsheet::Selezione sel = bookingsheet::selezionaPrenotazioni(d, folder.path());
    std::map<std::string, Currency> statement;
    {
        archives::ReservationPrices engine(folder.path());
        bookingsheet::percorriRighe(sel, bookingsheet::commissioneDi(d), {}, engine, [] {},
                                    [&](const bookingsheet::RigaUsata& r) {
                                        statement[r.camera.NumeroCamera] = r.costo + r.forfait;
                                    });
    }
    ASSERT_EQ(statement.size(), 2u);

    EXPECT_EQ(RicalcolaPrezzi(folder.path()).ricalcolate, 2);
    // The stay's figure in Totale; 102's two nights have one rate, so Prezzo is exactly half.
    db::Database rooms = archives.open(F::CamerePrenotazione);
    db::Recordset rs = rooms.openRecordset("Camere_Prenotazione", db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        const std::string room = rs.value("NumeroCamera").toText();
        EXPECT_EQ(rs.value("Totale").toCurrency(), statement.at(room)) << room;
        if (room == "102") {
            EXPECT_EQ(rs.value("Prezzo").toCurrency() * 2, statement.at(room));
        }
    }
}

TEST(NightPrice, TheStaysFigureOverItsNights) {
    const struct {
        const char* arrivo;
        const char* partenza;
        double soggiorno;
        std::optional<PrezziRiga> attesi;
    } cases[] = {
        {"20240701", "20240704", 405, PrezziRiga{euro(135), euro(405)}},
        {"20241230", "20250102", 100, PrezziRiga{euro(33.33), euro(100)}},  // across the year, to the cent
        {"20240701", "20240703", 0.05, PrezziRiga{euro(0.02), euro(0.05)}},  // half a cent: to even
        {"20240701", "20240701", 0, std::nullopt},                            // no night
        {"20240704", "20240701", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        RigaCamera r;
        r.DataArrivo = c.arrivo;
        r.DataPartenza = c.partenza;
        EXPECT_EQ(prezziRiga(euro(c.soggiorno), r), c.attesi) << c.arrivo << " " << c.soggiorno;
    }
}

TEST_F(Run, AFailureHalfwayLeavesEveryPriceAsItWas) {
    hotel();
    const auto before = prices();
    int seen = 0;
    try {
        RicalcolaPrezzi(folder.path(), [&](const Testata&) {
            if (++seen == 2) throw std::runtime_error("disco pieno");
        });
        FAIL() << "the run reported success";
    } catch (const RicalcoloError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Ricalcolo non eseguito: disco pieno\nNessun prezzo delle prenotazioni è stato cambiato.");
    }
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(prices(), before);

    // A date that is none stops the run the same way, naming the line.
    line({.numero = 8, .camera = "203", .arrivo = "2024XX01", .partenza = "20240715"});
    const auto withBadLine = prices();
    EXPECT_THROW(RicalcolaPrezzi(folder.path()), RicalcoloError);
    EXPECT_EQ(prices(), withBadLine);
}

TEST_F(Run, OneRunPerArchivesFolder) {
    hotel();
    const auto before = prices();
    files::NamedLock other(folder.path(), kNomeBlocco);
    ASSERT_TRUE(other.tryLock());
    EXPECT_THROW(RicalcolaPrezzi(folder.path()), RicalcoloError);
    EXPECT_EQ(prices(), before);
    other.unlock();
    EXPECT_EQ(RicalcolaPrezzi(folder.path()).ricalcolate, 2);
}

// Two workstations starting the run at once: one runs while the other is told at once, or,
// when the first has ended already, the second runs too and changes nothing more. Either
// way every line holds the one run's price and none is doubled.
TEST_F(Run, TwoWorkstationsRecalculatingAtOnceLeaveTheOneRunsPrices) {
    hotel();
    const auto ends = testing_support::runTogether(
        folder.path(), testing_support::workstations(2, {RATERECALC_DRIVER, {}, {}}), {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    const int fatti = testing_support::saying(ends, "Ricalcolo terminato: 2 righe ricalcolate.");
    EXPECT_GE(fatti, 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(fatti + testing_support::saying(ends, "Un altro ricalcolo delle prenotazioni"), 2)
        << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::endedWith(ends, 0), fatti);
    const auto after = prices();
    EXPECT_EQ(after.at("101"), "115 345");
    EXPECT_EQ(after.at("202"), "85.71 1200");
    for (const char* r : {"303", "404", "505"}) EXPECT_EQ(after.at(r), "50 123") << r;
    EXPECT_TRUE(testing_support::noneDoubled(archives.rowsAsText(
        F::CamerePrenotazione, "SELECT * FROM Camere_Prenotazione", {"NumeroPrenotazione", "NumeroCamera"})));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(Run, ALineOnItsOwnNightlyPriceKeepsItAndASecondRunChangesNothing) {
    hotel();
    // No calendar and no rate list: the engine prices each night at the line's own 50.
    header({.numero = 12});
    line({.numero = 12, .camera = "606", .arrivo = "20240701", .partenza = "20240704", .trattamento = "RO"});
    // Listed on the first night only: the other two fall back on the line's price.
    header({.numero = 13, .calendario = "STD"});
    line({.numero = 13, .camera = "707", .arrivo = "20240630", .partenza = "20240702", .trattamento = "RO"});

    const Esito first = RicalcolaPrezzi(folder.path());
    EXPECT_EQ(first.ricalcolate, 2);
    EXPECT_EQ(first.mantenute, 2);
    const auto once = prices();
    EXPECT_EQ(once.at("606"), "50 123");
    EXPECT_EQ(once.at("707"), "50 123");
    EXPECT_EQ(once.at("101"), "115 345");

    const Esito second = RicalcolaPrezzi(folder.path());
    EXPECT_EQ(second.ricalcolate, 2);
    EXPECT_EQ(second.mantenute, 2);
    EXPECT_EQ(prices(), once);
}

TEST(Messages, TheClosingMessageCountsTheLines) {
    const struct {
        Esito esito;
        const char* text;
    } cases[] = {
        {{1, 0}, "Ricalcolo terminato: 1 riga ricalcolata."},
        {{12, 0}, "Ricalcolo terminato: 12 righe ricalcolate."},
        {{3, 1}, "Ricalcolo terminato: 3 righe ricalcolate.\n1 riga senza prezzo di listino ha mantenuto il suo prezzo."},
        {{0, 4}, "Ricalcolo terminato: 0 righe ricalcolate.\n4 righe senza prezzo di listino hanno mantenuto il loro "
                 "prezzo."},
    };
    for (const auto& c : cases) EXPECT_EQ(messaggioFine(c.esito), c.text);
}
