// The window: its fields and buttons, the question before a run, the fields repainted as the
// run moves on, and how the run ends.
#include "programs/RateRecalc/rate_recalc_form.h"

#include "archives/definitions.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QLabel>

using namespace raterecalc;
using testing_support::InArchivesFolder;
using text::Currency;
namespace F = archives::file;

namespace {

// A folder with two reservations of one room line each, both priced from the list MEDIA. The
// stored 50 differs from the list's 80, so a run that writes can be told from one that does not.
class Window : public InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {F::Arrangiamento, F::Arrangiamenti, F::OfferteSpeciali, F::Calendari}) archives.create(f);
        // The chain behind the new price: treatment RO holds item 1, and MEDIA prices item 1 at 80
        // a night.
        archives.add(F::VociFattura, "VociFattura", {"Codice", "Reparto"}, {{1, "ARR"}});
        archives.add(F::Tariffari, "Tariffari", {"Sigla", "CodiceVoce", "Importo"},
                     {{"MEDIA", 1, Currency::fromUnits(80)}});
        archives.add(F::Arrangiamenti, "Arrangiamenti", {"Sigla", "CodiceVoce"}, {{"RO", 1}});
        // Both types, C and O, are among those the run reprices. The header's Prezzo is only shown
        // in the window; the lines' prices do not come from it.
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione",
                     {"NumeroPrenotazione", "TipoPrenotazione", "Listino", "NomeCliente", "Ditta", "Prezzo"},
                     {{41, "C", "MEDIA", "Bianchi Anna", "ROSSI SPA", Currency::fromUnits(1234)},
                      {42, "O", "MEDIA", "Verdi Luca", " ", Currency::fromUnits(0)}});
        // Two nights for 41 and one for 42. Totale is not given and reads back as 0.
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza", "Trattamento",
                      "GiorniTariffa", "Prezzo"},
                     {{41, "101", "20240701", "20240703", "RO", 1, Currency::fromUnits(50)},
                      {42, "102", "20240701", "20240702", "RO", 1, Currency::fromUnits(50)}});
    }
    // Reads the archive rather than the window, one "Prezzo Totale" text for each line.
    std::vector<std::string> prices() const {
        return archives.rowsAsText(F::CamerePrenotazione, "SELECT * FROM Camere_Prenotazione", {"Prezzo", "Totale"});
    }
};

} // namespace

TEST_F(Window, AsksFirstAndNoLeavesEveryPrice) {
    testing_ui::ScriptedDialogs dialogs;
    // Scripted before the click, because the question is asked and answered inside it.
    dialogs.answer(ui::Answer::No);
    RateRecalcForm form(folder.path());
    testing_ui::showActive(form);
    EXPECT_EQ(form.caption(), "Ricalcolo Prenotazioni");
    EXPECT_EQ(form.Frame1->title(), "Elaborazione dati ");
    std::string labels;
    for (QLabel* l : form.Frame1->findChildren<QLabel*>()) labels += ui::text(*l) + "|";
    // One joined string checks the wording, the number and the order of the labels together.
    EXPECT_EQ(labels, "Cliente .............:|Ditta ................:|N.Prenotazione:|Prezzo ............:|");
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(form.Text1(i).isEnabled()) << i;
        EXPECT_EQ(form.Text1(i).font().family(), "Arial");
    }
    EXPECT_EQ(ui::text(form.T(0)) + ui::text(form.T(1)), "&Calcola&Esci");
    EXPECT_TRUE(form.T(1).font().bold());
    EXPECT_FALSE(form.T(0).font().bold());

    // A Qt click runs its handler before returning, so the dialogs and the archive can be checked
    // straight after.
    form.T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    // The second button, No, is the default, so confirming by reflex starts nothing.
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2);
    EXPECT_EQ(prices(), (std::vector<std::string>{"50 0", "50 0"}));
    // Field 2 holds the reservation number during a run; still empty, it shows that no reservation
    // was reached.
    EXPECT_EQ(form.Text1(2).value(), "");
}

TEST_F(Window, RepaintsTheFieldsAsTheRunMovesOnAndSaysHowItEnded) {
    testing_ui::ScriptedDialogs dialogs;
    // Yes starts the run, Ok closes its final message.
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::Ok);
    RateRecalcForm form(folder.path());
    testing_ui::showActive(form);
    std::vector<std::string> seen;
    form.setOnRepaint([&] {
        seen.push_back(form.Text1(0).value() + "|" + form.Text1(1).value() + "|" + form.Text1(2).value() + "|" +
                       form.Text1(3).value());
        // Taken inside the run, while the fields still show reservation 41.
        if (seen.size() == 1) testing_ui::saveScreenshot(form, "RateRecalcForm_run");
    });
    form.T(0).click();
    // One repaint for each reservation, in archive order, with the amount in Italian format: 1234
    // shows as 1.234,00.
    EXPECT_EQ(seen, (std::vector<std::string>{"Bianchi Anna|ROSSI SPA|41|1.234,00", "Verdi Luca| |42|0,00"}));
    EXPECT_EQ(prices(), (std::vector<std::string>{"80 160", "80 80"}));
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "Ricalcolo terminato: 2 righe ricalcolate.");
    EXPECT_EQ(dialogs.asked()[1].icon, ui::Icon::Information);
}

TEST_F(Window, AFailedRunSaysSoAndKeepsThePrices) {
    testing_ui::ScriptedDialogs dialogs;
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::Ok);
    // A second line for 42 whose arrival is no date. Reservation 41 is priced before the run meets
    // it, but prices are written only once all are worked out, so 41 must keep its old ones too.
    archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                 {"NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza", "Prezzo"},
                 {{42, "103", "2024XX01", "20240702", Currency::fromUnits(50)}});
    RateRecalcForm form(folder.path());
    testing_ui::showActive(form);
    form.T(0).click();
    // The question and the failure message: the error ends in a dialog and does not escape the
    // click.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].icon, ui::Icon::Critical);
    EXPECT_NE(dialogs.asked()[1].text.find("Nessun prezzo delle prenotazioni è stato cambiato."), std::string::npos);
    // Three lines now, the added one included, all as they were stored.
    EXPECT_EQ(prices(), (std::vector<std::string>{"50 0", "50 0", "50 0"}));
}
