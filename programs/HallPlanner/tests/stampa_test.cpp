// The booking sheet and its total, and the planner's own printer choice.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/stampa_prenotazione.h"
#include "programs/HallPlanner/stampanti.h"
#include "programs/HallPlanner/tests/cartella.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/shell/settings.h"
#include "testing/db_helpers.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/recording_printer.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace hallplanner;
using testing_support::insertRows;
using text::Currency;

// The result of fromParts is dereferenced unchecked, so day and hour must form a real moment of
// March 2026.
text::Date at(int day, int hour) { return *text::Date::fromParts(2026, 3, day, hour, 0); }

// Every service of the bookings, grouped as the booking form and the search list select them.
constexpr const char kRighe[] =
    "SELECT * FROM (Prenotazioni AS P INNER JOIN Periodi AS pe ON P.Progr = pe.Progr) INNER JOIN Servizi "
    "ON (pe.Progr = Servizi.Progr AND pe.NP = Servizi.NP) ORDER BY P.Progr, pe.NP, Servizi.ns";

// The database member is built by an initializer that uses avvio, so each test starts with the
// tables ready and only has to add rows and settings. No printer is installed here: every test
// creates its own set, after saving the settings it needs.
class Sheet : public ::testing::Test, protected prova::Cartella {
protected:
    db::Database db = [this] {
        PreparaDatabase(avvio);
        return avvio.apriDatabase();
    }();
    testing_ui::ScriptedDialogs dialogs;

    // Writes straight to the settings store under the planner's section, so a test can start from
    // a saved choice without going through the form.
    void imposta(const char* chiave, const char* valore) {
        shell::saveSetting(shell::kApplication, kSezione, chiave, valore);
    }
    // Booking 1 (two periods, three services) and booking 2 (one service).
    void dueConvegni() {
        insertRows(db, "Prenotazioni (Progr, Denominazione, PIVA, Località, Provincia, Note)",
                   {"(1, 'ROSSI SPA', '01234567890', 'MILANO', 'MI', 'Coffee break alle 11')",
                    "(2, 'BIANCHI SRL', '', '', '', '')"});
        // Each tuple holds booking, period, first day, last day and room; the period runs from
        // 9:00 of the first day to 18:00 of the last. Only the first entry names std::tuple, which
        // fixes the element type that the bare braces after it convert to.
        for (auto [progr, np, da, a, sala] : {std::tuple{1, 1, 10, 10, "BLU"}, {1, 2, 11, 11, "VERDE"}, {2, 1, 12, 12, "BLU"}})
            db.execute("INSERT INTO Periodi (Progr, NP, Da, A, Sala, Persone, Note) VALUES (?, ?, ?, ?, ?, 30, '')",
                       {db::Value::longValue(progr), db::Value::integer(static_cast<int16_t>(np)),
                        db::Value::date(at(da, 9).serial()), db::Value::date(at(a, 18).serial()), db::Value(sala)});
        // The amounts behind the totals checked below: period 1 of booking 1 gives 1 x 45 + 30 x
        // 4,5 = 180, period 2 gives 2 x 45 = 90, together 270. Booking 2 adds 12,25, so both make
        // 282,25.
        insertRows(db, "Servizi (Progr, NP, Voce, Descrizione, Quantità, Prezzo, Note)",
                   {"(1, 1, 4, 'Videoproiettore', 1, 45, 'con telo')", "(1, 1, 5, 'Coffee break', 30, 4.5, '')",
                    "(1, 2, 4, 'Videoproiettore', 2, 45, '')", "(2, 1, 6, 'Lavagna a fogli', 1, 12.25, '')"});
    }
    // The condition is put in front of ORDER BY, since SQL does not take a WHERE after it. It is
    // pasted in as text and must use the aliases of kRighe, as in "P.Progr = 1".
    db::Recordset righe(const std::string& dove = "") {
        std::string sql = kRighe;
        if (!dove.empty()) sql.insert(sql.find(" ORDER BY"), " WHERE " + dove);
        return db.openRecordset(sql, db::RecordsetType::Dynaset);
    }
    // Keeps only the printed text from the recorded calls: "line TOTALE: 270" becomes "TOTALE:
    // 270", while "font Courier" is dropped. An empty printed line stays as an empty string, so
    // spacing can be checked too.
    static std::vector<std::string> linee(const testing_ui::RecordingPrinter& p) {
        std::vector<std::string> out;
        for (const std::string& c : p.calls())
            if (c.rfind("line ", 0) == 0) out.push_back(c.substr(5));
        return out;
    }
};

} // namespace

// Plain TEST without the fixture: the line builders work on values alone and need neither database
// nor printer.
TEST(SheetLines, HeadingsAndServicesStandInTheirColumns) {
    // The company: without VAT number the name alone; the town line keeps the blank of a
    // missing postcode and is left out when blank.
    const struct {
        TestataPrenotazione t;
        // Only the lines that differ between cases; the rule, the booking number and the empty
        // line are put before them in the loop.
        std::vector<std::string> righe;
    } casi[] = {
        {{.progr = 7, .Denominazione = "ROSSI SPA", .PIVA = "01234567890"},
         {"     Ditta: ROSSI SPA - P.IVA: 01234567890"}},
        {{.progr = 7, .Denominazione = "ROSSI SPA", .Località = "MILANO", .Provincia = "MI"},
         {"     Ditta: ROSSI SPA", "      MILANO - MI"}},
        {{.progr = 7, .Denominazione = "ROSSI SPA", .Indirizzo = "Via Roma 1", .CAP = "20100", .Località = "MILANO",
          .Nazione = "I", .Riferimento = "Sig. Verdi", .Note = "Ingresso B"},
         {"     Ditta: ROSSI SPA", "     Via Roma 1", "     20100 MILANO (I)", "     Riferimento: Sig. Verdi",
          "     Note: Ingresso B"}},
    };
    for (const auto& c : casi) {
        std::vector<std::string> attese{std::string(80, '-'), "     PRENOTAZIONE N. 7", ""};
        attese.insert(attese.end(), c.righe.begin(), c.righe.end());
        EXPECT_EQ(righeTestataPrenotazione(c.t), attese);
    }

    const std::vector<std::string> periodo =
        righeTestataPeriodo({.np = 2, .Da = at(10, 9), .A = at(10, 18), .Persone = 30, .Sala = "BLU", .Note = "U"});
    // An ASSERT, because the lines below index up to 5 and would read past the end of a shorter
    // result.
    ASSERT_EQ(periodo.size(), 7u);
    EXPECT_EQ(periodo[1], "     Periodo 2 - Dal 10/03/2026 9.00.00 al 10/03/2026 18.00.00");
    EXPECT_EQ(periodo[2], "     Persone: 30 - Sala: BLU");
    EXPECT_EQ(periodo[3], "Note: U");
    // The heading is the reference for the column check further down, so its exact text is fixed
    // first.
    const std::string& testata = periodo[5];
    EXPECT_EQ(testata, "     Servizio                |  N. |     Prezzo |     Totale |       Note                  ");

    // A long description is cut, a short one padded: every " |" under the heading's.
    const std::string lunga = rigaServizio({std::string(35, 'x'), 2, Currency::fromUnits(45), "nota di venti e oltre"});
    // The description takes 28 characters and the note at most 20: above, 35 letters are cut to 28
    // and the 21 of the note lose their last one. An empty note is not padded, so the short line
    // ends right after the last bar and its blank.
    const std::string corta = rigaServizio({"Lavagna", 1, Currency::fromDouble(12.25), ""});
    EXPECT_EQ(lunga, std::string(28, 'x') + " |   2 |         45 |         90 | nota di venti e oltr");
    EXPECT_EQ(corta, "Lavagna                      |   1 |      12,25 |      12,25 | ");
    // Walks the separators of the heading, at 28, 34, 47 and 60, and looks for the same two
    // characters at each of those places in both lines.
    for (const std::string* r : {&lunga, &corta})
        for (size_t at = testata.find(" |"); at != std::string::npos; at = testata.find(" |", at + 1))
            EXPECT_EQ(r->substr(at, 2), " |") << *r;
    // A value wider than its column pushes the line on.
    EXPECT_EQ(rigaServizio({"X", 12345, Currency::fromUnits(1), ""}).substr(28, 8), " |12345 ");
    // The total has neither a thousands separator nor padded decimals. The empty line that closes
    // it is what parts one booking from the next when they share a page.
    EXPECT_EQ(righeTotale(Currency::fromDouble(1234.5)), (std::vector<std::string>{std::string(80, '-'),
                                                                                    "TOTALE: 1234,5", ""}));
}

TEST_F(Sheet, EachBookingPrintsItsSheetOnAPageOfItsOwnOrRunningOn) {
    dueConvegni();
    imposta(impostazione::STAMPANTE, "Laser");
    for (const bool paginaSingola : {true, false}) {
        SCOPED_TRACE(paginaSingola);
        imposta(impostazione::SINGLE_PAGE, paginaSingola ? "TRUE" : "FALSE");
        // Made anew on each pass, so the jobs and lines counted below belong to one setting only.
        testing_ui::RecordingPrinters stampanti({"Predefinita", "Laser"});
        db::Recordset rs = righe();
        // 45 + 30 x 4,5 + 2 x 45 and 12,25.
        EXPECT_EQ(StampaPrenotazione(rs, true), Currency::fromDouble(282.25));
        // The function reads the rows to the end, so a caller that wants to use the same recordset
        // again has to requery it.
        EXPECT_TRUE(rs.eof());
        EXPECT_TRUE(linee(stampanti.printer("Predefinita")).empty());
        const auto jobs = stampanti.printer("Laser").jobs();
        ASSERT_EQ(jobs.size(), 1u);
        // Both settings give a single print job; only the number of pages in it changes.
        ASSERT_EQ(jobs[0].size(), paginaSingola ? 2u : 1u);
        const std::vector<std::string>& prima = jobs[0][0];
        EXPECT_EQ(stampanti.printer("Laser").calls()[0], "font Courier");
        EXPECT_EQ(prima[1], "     PRENOTAZIONE N. 1");
        EXPECT_EQ(prima[3], "     Ditta: ROSSI SPA - P.IVA: 01234567890");
        EXPECT_EQ(prima[4], "      MILANO - MI");
        EXPECT_EQ(prima[5], "     Note: Coffee break alle 11");
        // Booking 1 has two periods but a single total, printed once for the booking and not per
        // period.
        EXPECT_EQ(std::count(prima.begin(), prima.end(), "TOTALE: 270"), 1);
        // Taken over all the pages, because the second booking stands on page 2 or on page 1
        // depending on the setting.
        const std::vector<std::string> tutte = linee(stampanti.printer("Laser"));
        EXPECT_EQ(std::count(tutte.begin(), tutte.end(), "TOTALE: 12,25"), 1);
        EXPECT_EQ(std::count(tutte.begin(), tutte.end(), "     Periodo 2 - Dal 11/03/2026 9.00.00 al 11/03/2026 18.00.00"), 1);
        EXPECT_EQ(tutte.back(), "");
        if (!paginaSingola) {
            // The second booking's rule line follows the first one's empty line.
            const auto secondo = std::find(prima.begin(), prima.end(), "     PRENOTAZIONE N. 2");
            // Stops here if the heading is missing, since the next checks step back from the
            // iterator found.
            ASSERT_NE(secondo, prima.end());
            EXPECT_EQ(*(secondo - 2), "");
            EXPECT_EQ(*(secondo - 1), std::string(80, '-'));
        } else {
            EXPECT_EQ(jobs[0][1][1], "     PRENOTAZIONE N. 2");
        }
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Sheet, AddingUpPrintsNothingButFirstMakesSureAPrinterIsChosen) {
    dueConvegni();
    testing_ui::RecordingPrinters stampanti({"Predefinita", "Laser"});
    // No printer saved: "&Esci" brings the form back, "&Registra" goes on.
    int mostrate = 0;
    // Set up before the call below, which does not return while the form is open. The second
    // handler is registered inside the first, so it is ready when the form comes back after
    // "&Esci".
    testing_ui::whenModal([&](QWidget& w) {
        auto& f = dynamic_cast<StampantiForm&>(w);
        ++mostrate;
        f.BtEsci().click();
        testing_ui::whenModal([&](QWidget& w2) {
            auto& g = dynamic_cast<StampantiForm&>(w2);
            ++mostrate;
            EXPECT_EQ(g.PList().count(), 2);
            // Registering with no choice is refused and the form stays.
            g.BtRegistra().click();
            EXPECT_TRUE(g.isVisible());
            // The list counts from 0, so index 1 is "Laser", not the printer that is current at
            // the start.
            g.PList().setListIndex(1);
            g.ChkSinglePage().setChecked(true);
            g.BtRegistra().click();
        });
    });
    db::Recordset rs = righe("P.Progr = 1");
    EXPECT_EQ(StampaPrenotazione(rs, false), Currency::fromUnits(270));
    EXPECT_EQ(mostrate, 2);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kSelezionare});
    EXPECT_EQ(leggiImpostazione(impostazione::STAMPANTE), "Laser");
    EXPECT_TRUE(impostazioneVera(impostazione::SINGLE_PAGE));
    // The choice also becomes the current printer at once, even though this call only adds up.
    EXPECT_EQ(stampanti.currentName(), "Laser");
    EXPECT_TRUE(linee(stampanti.printer("Laser")).empty());

    // Saved now: the next total asks nothing.
    db::Recordset di_nuovo = righe("P.Progr = 2");
    EXPECT_EQ(StampaPrenotazione(di_nuovo, false), Currency::fromDouble(12.25));
    EXPECT_EQ(mostrate, 2);
}

TEST_F(Sheet, ASavedPrinterIsFoundOnlyByItsExactNameElseTheCurrentOnePrints) {
    dueConvegni();
    imposta(impostazione::STAMPANTE, "laser");
    testing_ui::RecordingPrinters stampanti({"Predefinita", "Laser"});
    {
        // Nothing is selected because "laser" and "Laser" differ in case, and the box is clear
        // because the option has not been saved yet.
        StampantiForm form;
        testing_ui::showActive(form);
        EXPECT_EQ(form.PList().listIndex(), -1);
        EXPECT_FALSE(form.ChkSinglePage().isChecked());
    }
    db::Recordset rs = righe("P.Progr = 2");
    EXPECT_EQ(StampaPrenotazione(rs, true), Currency::fromDouble(12.25));
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{
                                   "Non riesco a trovare la stampante 'laser'.\rStampo su quella di default (se impostata)."});
    // The fallback leaves the current printer as it was and the sheet comes out there; the message
    // is a notice, not a refusal.
    EXPECT_EQ(stampanti.currentName(), "Predefinita");
    EXPECT_FALSE(linee(stampanti.printer("Predefinita")).empty());
    EXPECT_TRUE(linee(stampanti.printer("Laser")).empty());

    // Chosen by its exact name, the form shows it selected and the option as saved.
    imposta(impostazione::STAMPANTE, "Laser");
    // Lower case on purpose: the option counts as set here just as with the "TRUE" saved by the
    // earlier test.
    imposta(impostazione::SINGLE_PAGE, "true");
    StampantiForm form;
    testing_ui::showActive(form);
    EXPECT_EQ(form.PList().text(), "Laser");
    EXPECT_TRUE(form.ChkSinglePage().isChecked());
    testing_ui::saveScreenshot(form, "StampantiForm");
}

TEST_F(Sheet, WithNoPrinterInstalledItSaysSoOnceAndStillAddsUp) {
    dueConvegni();
    testing_ui::RecordingPrinters nessuna(std::vector<std::string>{});
    db::Recordset rs = righe();
    EXPECT_EQ(StampaPrenotazione(rs, true), Currency::fromDouble(282.25));
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kNessunaStampante});
    // The booking form adds up at every activation: no second word.
    rs.requery();
    // The requery was needed because the first call left the recordset at its end. The texts pile
    // up over the test, so the same one-entry list afterwards means that this call added none.
    EXPECT_EQ(StampaPrenotazione(rs, false), Currency::fromDouble(282.25));
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kNessunaStampante});
}

TEST_F(Sheet, ABookingWithoutServicesPrintsNothingAtAll) {
    dueConvegni();
    // Booking 3 gets a period but no service, and the inner joins of kRighe then return no row for
    // it.
    insertRows(db, "Prenotazioni (Progr, Denominazione)", {"(3, 'VERDI SNC')"});
    db.execute("INSERT INTO Periodi (Progr, NP, Da, A, Sala, Persone) VALUES (3, 1, ?, ?, 'BLU', 5)",
               {db::Value::date(at(13, 9).serial()), db::Value::date(at(13, 18).serial())});
    testing_ui::RecordingPrinters stampanti({"Laser"});
    db::Recordset rs = righe("P.Progr = 3");
    EXPECT_EQ(StampaPrenotazione(rs, true), Currency());
    // Not even the font is set, so an empty recordset leaves no blank page or empty job behind.
    EXPECT_TRUE(stampanti.printer("Laser").calls().empty());
    EXPECT_TRUE(dialogs.asked().empty());
}

// Prints the same booking twice, once to a PDF and once to the recorder, and compares the text of
// the two.
TEST_F(Sheet, ThePrintedSheetReadsBackAsTheLinesBuilt) {
    dueConvegni();
    imposta(impostazione::STAMPANTE, "Laser");
    const std::filesystem::path pdf = folder.path() / "foglio.pdf";
    {
        // The block ends this printer before the recorder replaces it and before the file is read.
        testing_ui::PdfPrinters stampante(pdf, "Laser");
        db::Recordset rs = righe("P.Progr = 1");
        StampaPrenotazione(rs, true);
    }
    std::vector<std::string> attese;
    {
        testing_ui::RecordingPrinters stampanti({"Laser"});
        db::Recordset rs = righe("P.Progr = 1");
        StampaPrenotazione(rs, true);
        attese = linee(stampanti.printer("Laser"));
    }
    // pdftotext places the words by their position, so runs of blanks are compared as one.
    auto senzaSpazi = [](const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c == '\f') continue;
            if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
            out += c;
        }
        // One pop is enough, since the loop never leaves two blanks in a row.
        if (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    };
    std::vector<std::string> lette;
    std::istringstream in(testing_ui::pdfText(pdf));
    for (std::string l; std::getline(in, l);)
        if (!senzaSpazi(l).empty()) lette.push_back(senzaSpazi(l));
    std::vector<std::string> costruite;
    for (const std::string& l : attese)
        if (!senzaSpazi(l).empty()) costruite.push_back(senzaSpazi(l));
    // Order and number of the non-empty lines must agree; empty lines were dropped on both sides,
    // so the vertical spacing is not checked here.
    EXPECT_EQ(lette, costruite);
    testing_ui::savePdfPages(pdf, "FoglioPrenotazione");
}
