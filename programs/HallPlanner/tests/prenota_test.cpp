// The booking form's client half: the booking row and its number, the type-ahead over the
// usual companies, the picker, the copy into the usual companies, printing and closing.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/mostra_ditte_form.h"
#include "programs/HallPlanner/prenota_form.h"
#include "programs/HallPlanner/prenotazione.h"
#include "programs/HallPlanner/tests/cartella.h"

#include "archives/definitions.h"
#include "archives/hall_planner.h"
#include "platform/db/recordset.h"
#include "platform/shell/settings.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/db_helpers.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal_clerk.h"
#include "testing/ui/recording_printer.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

using namespace hallplanner;
using testing_support::insertRows;
using ui::Answer;
namespace H = archives::SaleCongressi;

// Usual companies: ROSSI (3), ROMA SRL (5), DELL'ORTO SPA (7), the highest code 9.
class Prenota : public ::testing::Test, protected prova::Cartella {
protected:
    // The tables and the counter must be ready before the database is opened for the tests, so all
    // three steps run in this initialiser. Members are built in the order they are declared, so
    // this comes before archivi and the constructor's body.
    db::Database db = [this] {
        PreparaDatabase(avvio);
        RiparaContatore(avvio);
        return avvio.apriDatabase();
    }();
    testing_support::ArchivesFolder archivi{folder.path()};
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::RecordingPrinters stampanti{{"Laser"}};

    Prenota() {
        // Names the same printer that stampanti records, so the sheet a form prints can be read
        // back from there.
        shell::saveSetting(shell::kApplication, kSezione, impostazione::STAMPANTE, "Laser");
        // The rows are deliberately not in code order, so taking the first row stored would not
        // pass for taking the lowest code.
        archivi.add(archives::file::DitteAbituali, "DitteAbituali",
                    {"Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "Nazione", "PartitaIva",
                     "Interlocutore", "Commento"},
                    {{5, "ROMA SRL", "VIA APPIA 5", "00100", "ROMA", "RM", "I", "11111111111", "SIG. NERI", "CLIENTE"},
                     {3, "ROSSI", "VIA PO 3", "20100", "MILANO", "MI", "I", "22222222222", "SIG.RA ROSSI", ""},
                     {9, "VERDI SNC", "", "", "TORINO", "TO", "I", "", "", ""},
                     {7, "DELL'ORTO SPA", "VIA ORTI 7", "40100", "BOLOGNA", "BO", "I", "33333333333", "", ""}});
    }
    void contatore(int n) { db.execute("UPDATE UltimaPrenotazione SET UltimaPr = " + std::to_string(n)); }
    int ultimaPr() { return db.openRecordset("UltimaPrenotazione").value("UltimaPr").toLong(); }
    // One text for each booking, in order of number, with the fields separated by bars. An empty
    // field shows as two bars together, so a value stored in the wrong column is noticed too.
    std::vector<std::string> prenotazioni() {
        std::vector<std::string> out;
        for (db::Recordset rs = db.openRecordset("select * from Prenotazioni order by Progr"); !rs.eof(); rs.moveNext()) {
            std::string r;
            for (const char* f : {"Progr", "CodiceAbituale", "Denominazione", "PIVA", "Località", "Indirizzo",
                                  "Provincia", "Nazione", "CAP", "Riferimento", "Note"})
                r += (r.empty() ? "" : "|") + rs.value(f).toText();
            out.push_back(r);
        }
        return out;
    }
    // Ordered by code, so back() is the highest code and index 1 is company 5 of the fixture. The
    // values are separated by blanks, so an empty one leaves a double or a trailing blank.
    std::vector<std::string> ditte() {
        return archivi.rowsAsText(archives::file::DitteAbituali, "select * from DitteAbituali order by Codice",
                                  {"Codice", "RagioneSociale", "PartitaIva", "Nazione", "Interlocutore", "Commento"});
    }
    // The form loaded for the booking ProgrCorrente and shown, as the board opens it.
    std::unique_ptr<PrenotaForm> apri(std::int32_t progr = 0) {
        // The form reads the booking from avvio, so the number and the two flags must be set
        // before Form_Load. With 0 it opens as a new booking.
        avvio.ProgrCorrente = progr;
        auto f = std::make_unique<PrenotaForm>(avvio);
        f->PrenotazioneRegistrata = f->ModificaPeriodo = progr != 0;
        EXPECT_TRUE(f->Form_Load());
        testing_ui::showActive(*f);
        return f;
    }
    static std::string selezione(QLineEdit& t) { return ui::cp(t.selectedText()); }
    // Asks the field's own window which widget has its focus, so the answer does not depend on
    // that window being the active one on the desktop.
    static bool haFuoco(QWidget& w) { return w.window()->focusWidget() == &w; }
    void scrivi(PrenotaForm& f, QWidget& campo, const std::string& testo) {
        campo.setFocus();
        // Lets the effects of the focus change happen before the first key arrives. They include
        // selecting the field's text, so what is typed replaces it.
        QApplication::processEvents();
        testing_ui::type(f, testo);
    }
};

TEST(PrenotazioneRoutines, CodesCriteriaAndLengths) {
    // Empty is code 0, which stands for no usual company, while anything that is not a plain whole
    // number gives no value. 2147483647 is the largest 32-bit integer, and one more is refused
    // rather than wrapped.
    const std::pair<const char*, std::optional<std::int32_t>> codici[] = {
        {"", 0}, {"12", 12}, {" 12 ", 12}, {"12A", std::nullopt}, {"-1", std::nullopt}, {"1.5", std::nullopt},
        {"2147483647", 2147483647}, {"2147483648", std::nullopt}};
    for (auto [t, atteso] : codici) EXPECT_EQ(codiceDitta(t), atteso) << t;
    // Typed text is matched as itself: the apostrophe doubled, the wildcards bracketed.
    EXPECT_EQ(criterioInizioNome("DELL'O*"), "RagioneSociale Like 'DELL''O[*]*'");
    // The order is by name, and the picker shows its rows that way. The type-ahead is different:
    // among the same companies it completes from the lowest code.
    EXPECT_EQ(queryDitteInizio("RO"), "select Codice, RagioneSociale, Indirizzo, CAP, Localita, Provincia, Nazione, "
                                      "PartitaIva, Interlocutore, Commento from DitteAbituali where RagioneSociale "
                                      "Like 'RO*' order by RagioneSociale");

    DatiDitta d{.Denominazione = std::string(255, 'A'), .Nazione = "ITALIA"};
    int campo = 0;
    EXPECT_EQ(testoTroppoLungoPrenotazione(d), "");
    // The usual companies take 40 characters of name and 3 of nation; the VAT text is cut.
    EXPECT_EQ(testoTroppoLungoAbituali(d, &campo), "Il campo \"Nome\" contiene 255 caratteri: al massimo ne sono ammessi 40.");
    // Besides the message, the place of the offending field is returned, 1 for the name and 6 for
    // the nation.
    EXPECT_EQ(campo, 1);
    // With the name now short enough the check reaches the nation. The 16 characters of PIVA cause
    // no complaint, as the copy shortens that field instead.
    d.Denominazione = "ROSSI";
    d.PIVA = std::string(16, '1');
    EXPECT_EQ(testoTroppoLungoAbituali(d, &campo), "Il campo \"Nazione\" contiene 6 caratteri: al massimo ne sono ammessi 3.");
    EXPECT_EQ(campo, 6);
    d.Denominazione = std::string(256, 'A');
    EXPECT_EQ(testoTroppoLungoPrenotazione(d), "Il campo \"Nome\" contiene 256 caratteri: al massimo ne sono ammessi 255.");
}

TEST_F(Prenota, NewBookingFirstStoreTakesTheNextNumberAndMovesToThePeriods) {
    // The counter holds the last number given, so the booking stored next must be 42.
    contatore(41);
    auto f = apri();
    EXPECT_EQ(f->caption(), "PRENOTAZIONE");
    EXPECT_EQ(f->TotaleLb().text().toStdString(), "0");
    scrivi(*f, f->DenomTxt(), "acme");
    scrivi(*f, f->RifTxt(), "sig. bianchi");
    f->BtRegistra().setFocus();  // as the click moves it
    // The answer is queued before the click, because the question is asked and answered while
    // click() runs.
    dialogs.answer(Answer::No);  // not into the usual companies
    f->BtRegistra().click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kChiediAbituali});
    // The number is taken only at the first store. The counter, the current booking in avvio and
    // the form's caption must then agree on it.
    EXPECT_EQ(ultimaPr(), 42);
    EXPECT_EQ(avvio.ProgrCorrente, 42);
    EXPECT_TRUE(f->PrenotazioneRegistrata);
    EXPECT_EQ(f->caption(), "PRENOTAZIONE n.42");
    EXPECT_EQ(f->NPLabel().value(), "Prenotazione n° 42");
    EXPECT_TRUE(haFuoco(f->DaTxt()));
    // The empty code stores 0; the texts were normalised as the fields were left.
    EXPECT_EQ(prenotazioni(), std::vector<std::string>{"42|0|ACME|||||||SIG. BIANCHI|"});

    // A change, answered No, leaves the database as it was; Yes writes it.
    scrivi(*f, f->NotePrenoTxt(), "sala grande");
    // Calling click() does not move the focus as a mouse does. Without this the note would not be
    // left, and so not put in capitals, before it is stored.
    f->BtRegistra().setFocus();
    // ACME is no usual company: each store offers the copy again.
    dialogs.answer(Answer::No).answer(Answer::No);
    f->BtRegistra().click();
    // The first No refuses the copy and the second refuses the update. The row has no note yet,
    // and the counter stays at 42 because a change takes no new number.
    EXPECT_EQ(prenotazioni(), std::vector<std::string>{"42|0|ACME|||||||SIG. BIANCHI|"});
    EXPECT_EQ(ultimaPr(), 42);
    dialogs.answer(Answer::No).answer(Answer::Yes);
    f->BtRegistra().click();
    EXPECT_EQ(dialogs.texts().back(), kChiediAggiorna);
    EXPECT_EQ(prenotazioni(), std::vector<std::string>{"42|0|ACME|||||||SIG. BIANCHI|SALA GRANDE"});
    EXPECT_EQ(dialogs.asked().back().title, kTitoloRichiestaConferma);
    // No queued answer is left over, so as many questions were asked as the test foresaw.
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(Prenota, AnEmptyNameABadCodeOrATooLongTextStoresNothing) {
    contatore(10);
    auto f = apri();
    // The focus starts somewhere else, so that finding it on the name afterwards proves the
    // refused store moved it there.
    f->CodditTxt().setFocus();
    f->BtRegistra().click();
    EXPECT_TRUE(haFuoco(f->DenomTxt()));
    f->DenomTxt().setValue("ACME");
    // Set after the name on purpose: giving the name a text that no company begins with empties
    // the code field.
    f->CodditTxt().setValue("12A");
    f->DenomTxt().setFocus();
    f->BtRegistra().click();
    EXPECT_TRUE(haFuoco(f->CodditTxt()));
    // An empty name or a bad code is shown only by moving the focus, without a message.
    EXPECT_TRUE(dialogs.asked().empty());
    // The clerk cannot type more than the field takes; a longer text put in by the program is
    // told, and neither the number nor the row is written.
    f->CodditTxt().setValue("");
    f->DenomTxt().setValue(std::string(256, 'A'));
    f->CapTxt().setFocus();
    f->BtRegistra().click();
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"Il campo \"Nome\" contiene 256 caratteri: al massimo ne sono ammessi 255."});
    EXPECT_TRUE(haFuoco(f->DenomTxt()));
    // The lengths are checked before a number is taken. Otherwise a refused booking would leave a
    // gap in the numbering.
    EXPECT_EQ(ultimaPr(), 10);
    EXPECT_TRUE(prenotazioni().empty());
    EXPECT_FALSE(f->PrenotazioneRegistrata);
}

TEST_F(Prenota, TypingCompletesFromTheLowestCodeAndEnterOpensThePickerOfTheOthers) {
    auto f = apri();
    f->RifTxt().setValue("SIG. GIALLI");
    // ROSSI (3) and ROMA SRL (5) both begin with RO. The lower code wins, although ROMA SRL comes
    // first both by name and in the archive.
    scrivi(*f, f->DenomTxt(), "RO");
    EXPECT_EQ(f->DenomTxt().value(), "ROSSI");
    // Only the part the clerk did not type is selected, so the next key overwrites it.
    EXPECT_EQ(selezione(f->DenomTxt()), "SSI");
    EXPECT_EQ(f->CodditTxt().value(), "3");
    EXPECT_EQ(f->IndirizzoTxt().value(), "VIA PO 3");
    EXPECT_EQ(f->PivaTxt().value(), "22222222222");
    EXPECT_EQ(f->RifTxt().value(), "SIG. GIALLI");  // the type-ahead leaves the reference
    // TestoRicerca keeps the letters really typed, apart from the completed name shown in the
    // field. Backspace and Enter need it to know what to search for.
    EXPECT_EQ(f->TestoRicerca, "RO");
    // The next letter replaces the completed part.
    testing_ui::type(*f, "M");
    EXPECT_EQ(f->DenomTxt().value(), "ROMA SRL");
    EXPECT_EQ(selezione(f->DenomTxt()), "A SRL");
    EXPECT_EQ(f->CodditTxt().value(), "5");
    // Takes a letter off what was typed, not just the selection: removing only the selected "A
    // SRL" would leave ROM, which completes to ROMA SRL again.
    testing_ui::press(*f, Qt::Key_Backspace);  // back to RO: ROSSI again
    EXPECT_EQ(f->DenomTxt().value(), "ROSSI");
    EXPECT_EQ(selezione(f->DenomTxt()), "SSI");
    EXPECT_EQ(f->CodditTxt().value(), "3");

    std::vector<std::string> elenco;
    bool annullato = true;
    // Must exist before Enter is pressed, since the picker is modal and the key press returns only
    // once it has closed.
    testing_ui::ModalClerk<MostraDitteForm> clerk([&](MostraDitteForm& p) {
        EXPECT_EQ(p.caption(), kTitoloDitte);
        for (int r = 0; r < p.DBGrid1().rowCount(); ++r) elenco.push_back(p.DBGrid1().cell(r, 0) + " " + p.DBGrid1().cell(r, 1));
        p.DBGrid1().selectRow(0);
        p.BtRegistra().click();
        // Copied out while the picker still exists; the test looks at it after the picker has
        // gone.
        annullato = p.Annullato;
    });
    testing_ui::press(*f, Qt::Key_Return);
    // The search is for RO, the typed letters, not for the completed ROSSI, which would list one
    // company only.
    EXPECT_EQ(elenco, (std::vector<std::string>{"5 ROMA SRL", "3 ROSSI"}));
    EXPECT_FALSE(annullato);
    // Picking fills the reference and the notes as well, and so replaces SIG. GIALLI, which the
    // type-ahead had left alone.
    const std::pair<ui::TextBox*, const char*> campi[] = {
        {&f->CodditTxt(), "5"},      {&f->DenomTxt(), "ROMA SRL"},      {&f->IndirizzoTxt(), "VIA APPIA 5"},
        {&f->CapTxt(), "00100"},     {&f->LocalTxt(), "ROMA"},          {&f->ProvinciaTxt(), "RM"},
        {&f->NazioneTxt(), "I"},     {&f->PivaTxt(), "11111111111"},    {&f->RifTxt(), "SIG. NERI"},
        {&f->NotePrenoTxt(), "CLIENTE"}};
    for (auto [t, v] : campi) EXPECT_EQ(t->value(), v) << t->objectName().toStdString();
    EXPECT_TRUE(haFuoco(f->RifTxt()));

    // Stored as picked.
    dialogs.answer(Answer::No);
    f->BtRegistra().click();
    EXPECT_EQ(prenotazioni(), std::vector<std::string>{"1|5|ROMA SRL|11111111111|ROMA|VIA APPIA 5|RM|I|00100|SIG. NERI|CLIENTE"});
}

TEST_F(Prenota, ThePickerListsOnlyTheBeginningAndEsciTakesNothing) {
    auto f = apri();
    scrivi(*f, f->DenomTxt(), "VER");
    EXPECT_EQ(f->DenomTxt().value(), "VERDI SNC");
    // Only one company begins so: Enter goes on to the code.
    testing_ui::press(*f, Qt::Key_Return);
    // With a single match there is nothing to choose, so the picker does not open. No clerk is
    // waiting here to close it.
    EXPECT_TRUE(haFuoco(f->CodditTxt()));

    f->DenomTxt().setFocus();
    f->DenomTxt().selectAll();
    testing_ui::type(*f, "R");
    EXPECT_EQ(f->DenomTxt().value(), "ROSSI");
    int righe = -1;
    testing_ui::ModalClerk<MostraDitteForm> clerk([&](MostraDitteForm& p) {
        righe = p.DBGrid1().rowCount();
        p.btEsci().click();
    });
    testing_ui::press(*f, Qt::Key_Return);
    // ROMA SRL and ROSSI are the two listed. Leaving with Esci changes neither the name nor the
    // code, and the focus goes back to the name.
    EXPECT_EQ(righe, 2);
    EXPECT_EQ(f->DenomTxt().value(), "ROSSI");
    EXPECT_EQ(f->CodditTxt().value(), "3");
    EXPECT_TRUE(haFuoco(f->DenomTxt()));

    // The picker on its own: ALF lists the two ALF names by name, nothing else.
    archivi.add(archives::file::DitteAbituali, "DitteAbituali", {"Codice", "RagioneSociale"},
                {{20, "ALFIERI SPA"}, {21, "BETA SNC"}, {22, "ALFA SRL"}, {23, "ALF*X"}});
    std::vector<DittaAbituale> presa;
    MostraDitteForm p(avvio, "ALF", [&](const DittaAbituale& d) { presa.push_back(d); });
    // BETA SNC is left out and the rest come by name, although ALFIERI SPA has the lowest code.
    ASSERT_EQ(p.DBGrid1().rowCount(), 3);
    EXPECT_EQ(p.DBGrid1().cell(0, 1), "ALF*X");
    EXPECT_EQ(p.DBGrid1().cell(1, 1), "ALFA SRL");
    EXPECT_EQ(p.DBGrid1().cell(2, 1), "ALFIERI SPA");
    MostraDitteForm asterisco(avvio, "ALF*", [](const DittaAbituale&) {});
    // The asterisk is matched as a character, so only ALF*X is left. As a wildcard it would have
    // listed the same three again.
    EXPECT_EQ(asterisco.DBGrid1().rowCount(), 1);
    MostraDitteForm vuoto(avvio, "ZZZ", [&](const DittaAbituale& d) { presa.push_back(d); });
    // With no row to take, the button must not call the function that receives the company, and
    // the picker counts as cancelled.
    vuoto.BtRegistra_Click();
    EXPECT_TRUE(presa.empty());
    EXPECT_TRUE(vuoto.Annullato);
}

TEST_F(Prenota, ThePickedCompanyStaysWhenAnotherOfLowerCodeBeginsWithItsName) {
    // The name ROMA SRL NORD begins with the whole of ROMA SRL and has a lower code. If writing
    // the picked name into the field started the type-ahead again, company 2 would take the place
    // of the company picked.
    archivi.add(archives::file::DitteAbituali, "DitteAbituali",
                {"Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "Nazione", "PartitaIva",
                 "Interlocutore", "Commento"},
                {{2, "ROMA SRL NORD", "VIA NORD 2", "", "", "", "", "44444444444", "", ""}});
    auto f = apri();
    scrivi(*f, f->DenomTxt(), "ROM");
    // Typing does prefer the lower code, 2. The picker below lists by name, so its first row is
    // the shorter ROMA SRL.
    EXPECT_EQ(f->DenomTxt().value(), "ROMA SRL NORD");
    testing_ui::ModalClerk<MostraDitteForm> clerk([&](MostraDitteForm& p) {
        EXPECT_EQ(p.DBGrid1().cell(0, 1), "ROMA SRL");
        p.DBGrid1().selectRow(0);
        p.BtRegistra().click();
    });
    testing_ui::press(*f, Qt::Key_Return);
    // Name, code and VAT number are checked together, since a mixture of the two companies would
    // be as wrong as the other company whole.
    EXPECT_EQ(f->DenomTxt().value(), "ROMA SRL");
    EXPECT_EQ(f->CodditTxt().value(), "5");
    EXPECT_EQ(f->PivaTxt().value(), "11111111111");
}

TEST_F(Prenota, ABeginningNoCompanyHasEmptiesTheCompanyFieldsButTheReference) {
    auto f = apri();
    // Fills the fields with ROSSI first, so there is something to empty when the new beginning
    // matches nobody.
    scrivi(*f, f->DenomTxt(), "RO");
    f->RifTxt().setValue("SIG. GIALLI");
    f->DenomTxt().setFocus();
    f->DenomTxt().selectAll();
    testing_ui::type(*f, "XY");
    EXPECT_EQ(f->DenomTxt().value(), "XY");
    // What ROSSI had filled must go, or the booking would be stored with the new name beside
    // another company's code, address and VAT number.
    for (ui::TextBox* t : {&f->CodditTxt(), &f->IndirizzoTxt(), &f->CapTxt(), &f->LocalTxt(), &f->ProvinciaTxt(),
                           &f->NazioneTxt(), &f->PivaTxt()})
        EXPECT_EQ(t->value(), "") << t->objectName().toStdString();
    EXPECT_EQ(f->RifTxt().value(), "SIG. GIALLI");
    // Backspace takes back one typed letter when nothing completes.
    testing_ui::press(*f, Qt::Key_Backspace);
    EXPECT_EQ(f->DenomTxt().value(), "X");
    // A fresh form: Backspace in the empty name leaves it empty.
    auto g = apri();
    g->DenomTxt().setFocus();
    testing_ui::press(*g, Qt::Key_Backspace);
    // There is no typed letter left to take back, and an empty beginning must not complete to some
    // company.
    EXPECT_EQ(g->DenomTxt().value(), "");
}

TEST_F(Prenota, ACompletedNameClearsTheChangeMarkAndALaterChangeAsksToCopy) {
    auto f = apri();
    scrivi(*f, f->DenomTxt(), "ROS");
    EXPECT_EQ(f->DenomTxt().value(), "ROSSI");
    // Completed: storing asks nothing about the usual companies.
    f->BtRegistra().click();
    EXPECT_TRUE(dialogs.asked().empty());
    // The address and VAT number come from the usual company. The reference and the note stay
    // empty, as completing does not copy SIG.RA ROSSI.
    EXPECT_EQ(prenotazioni(), std::vector<std::string>{"1|3|ROSSI|22222222222|MILANO|VIA PO 3|MI|I|20100||"});
    // Another company field changed: the next store asks, and No goes on with the store.
    f->CapTxt().setValue("20121");
    // The answers are in the order of the questions, first the copy and then the update. A No to
    // the copy does not stop the booking from being stored.
    dialogs.answer(Answer::No).answer(Answer::Yes);
    f->BtRegistra().click();
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{kChiediAbituali, kChiediAggiorna}));
    EXPECT_EQ(prenotazioni(), std::vector<std::string>{"1|3|ROSSI|22222222222|MILANO|VIA PO 3|MI|I|20121||"});
}

TEST_F(Prenota, EnterMovesInTheFieldsOrderAndLeavingNormalisesButCodeAndCap) {
    auto f = apri();
    // Pairs of a field and the widget Enter must lead to. Each pair starts where the one before
    // ended, so the table is the whole path from the code to the button for the usual companies.
    const std::pair<ui::TextBox*, QWidget*> ordine[] = {
        {&f->CodditTxt(), &f->PivaTxt()},      {&f->PivaTxt(), &f->IndirizzoTxt()}, {&f->IndirizzoTxt(), &f->CapTxt()},
        {&f->CapTxt(), &f->ProvinciaTxt()},    {&f->ProvinciaTxt(), &f->NazioneTxt()},
        {&f->NazioneTxt(), &f->LocalTxt()},    {&f->LocalTxt(), &f->RifTxt()},      {&f->RifTxt(), &f->NotePrenoTxt()},
        {&f->NotePrenoTxt(), &f->BtAbituali()}};
    for (auto [da, a] : ordine) {
        // The text holds a small letter and an apostrophe, so both parts of the normalising show:
        // d'x becomes D`X.
        testing_ui::enter(*f, *da, "d'x");
        EXPECT_TRUE(haFuoco(*a)) << da->objectName().toStdString();
    }
    for (ui::TextBox* t : {&f->PivaTxt(), &f->IndirizzoTxt(), &f->NazioneTxt(), &f->LocalTxt(), &f->RifTxt(),
                           &f->NotePrenoTxt()})
        EXPECT_EQ(t->value(), "D`X") << t->objectName().toStdString();
    // The field took only d and the apostrophe, and those two were then normalised.
    EXPECT_EQ(f->ProvinciaTxt().value(), "D`");  // two characters at most
    // The code and the CAP are left exactly as typed.
    EXPECT_EQ(f->CodditTxt().value(), "d'x");
    EXPECT_EQ(f->CapTxt().value(), "d'x");
    // Getting the focus selects the whole text.
    f->RifTxt().setFocus(Qt::TabFocusReason);
    // The selection is read only after the pending events have run, since it follows from the
    // field getting the focus.
    QApplication::processEvents();
    EXPECT_EQ(selezione(f->RifTxt()), "D`X");
}

TEST_F(Prenota, ANameWithAnApostropheIsFoundAndStoredWithTheGraveAccent) {
    auto f = apri();
    // The typed apostrophe has to match the one in the archive. It is doubled inside the query,
    // where it would otherwise end the quoted text.
    scrivi(*f, f->DenomTxt(), "dell'o");
    EXPECT_EQ(f->DenomTxt().value(), "DELL'ORTO SPA");
    EXPECT_EQ(f->CodditTxt().value(), "7");
    f->RifTxt().setFocus();  // leaving the name writes it normalised, keeping the company
    QApplication::processEvents();
    // Written with the grave accent, the name no longer begins like DELL'ORTO SPA in the archive.
    // Rewriting it must therefore not search again, or no company would be found and the code and
    // address would be emptied.
    EXPECT_EQ(f->DenomTxt().value(), "DELL`ORTO SPA");
    EXPECT_EQ(f->CodditTxt().value(), "7");
    f->BtRegistra().click();
    // Normalising does not count as a change by the clerk, so the copy into the usual companies is
    // not offered.
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(prenotazioni(),
              std::vector<std::string>{"1|7|DELL`ORTO SPA|33333333333|BOLOGNA|VIA ORTI 7|BO|I|40100||"});
}

TEST_F(Prenota, LoadingAStoredBookingShowsItsOwnCompany) {
    // ROSS is chosen because it is the beginning of ROSSI. If loading the name set off the
    // type-ahead, this booking would get the usual company's code, VAT number and address.
    insertRows(db, "Prenotazioni (Progr, CodiceAbituale, Denominazione, PIVA, Località, Indirizzo, Provincia, Nazione, "
                   "CAP, Riferimento, Note)",
               {"(8, 0, 'ROSS', '', 'PAVIA', 'VIA LUNGA 1', 'PV', 'I', '27100', 'DOTT. BLU', 'NOTA')"});
    insertRows(db, "Prenotazioni (Progr, Denominazione, Chiusa)", {"(9, 'CHIUSA SPA', True)"});
    auto f = apri(8);
    EXPECT_EQ(f->NPLabel().value(), "Prenotazione n° 8");
    EXPECT_EQ(f->DenomTxt().value(), "ROSS");  // not ROSSI, the usual company it begins
    EXPECT_EQ(f->CodditTxt().value(), "0");
    EXPECT_EQ(f->PivaTxt().value(), "");
    EXPECT_EQ(f->LocalTxt().value(), "PAVIA");
    EXPECT_EQ(f->NotePrenoTxt().value(), "NOTA");
    // Stored again unchanged: asked only to confirm, and the row stays the booking's own.
    const auto prima = prenotazioni();
    dialogs.answer(Answer::Yes);
    f->BtRegistra().click();
    // Although ROSS is no usual company the copy is not offered: loading leaves the fields
    // unmarked as changed, and a store asks about the copy only after a change.
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kChiediAggiorna});
    EXPECT_EQ(prenotazioni(), prima);
    // Backspace takes back the last letter of the loaded name and completes from there.
    f->DenomTxt().setFocus();
    QApplication::processEvents();
    testing_ui::press(*f, Qt::Key_Backspace);
    // ROSS loses its last letter and ROS completes to ROSSI, leaving SI selected. The loaded name
    // thus counts as typed text.
    EXPECT_EQ(f->DenomTxt().value(), "ROSSI");
    EXPECT_EQ(selezione(f->DenomTxt()), "SI");

    // A closed booking is not loaded.
    auto g = apri(9);
    EXPECT_EQ(g->DenomTxt().value(), "");
}

// A booking loaded on the form that another station saves or deletes meanwhile: the form's
// save is refused, the other's values stay and a deleted booking is not brought back; a
// second save of the form's own values goes through.
TEST_F(Prenota, ASaveAfterAnotherStationChangedOrDeletedTheBookingIsRefused) {
    insertRows(db, "Prenotazioni (Progr, CodiceAbituale, Denominazione)", {"(8, 0, 'ROSS')", "(10, 0, 'VERDI')"});
    auto f = apri(8);
    // Written after the form has loaded the booking, so the stored row no longer matches what the
    // form started from.
    db.execute("update Prenotazioni set Note = 'ALTRA' where Progr = 8");
    f->NotePrenoTxt().setValue("MIA");
    dialogs.answer(Answer::Yes);
    f->BtRegistra().click();
    // The clerk is asked to confirm first and only then told of the refusal, so a Yes does not
    // override the check.
    ASSERT_EQ(dialogs.texts().size(), 2u);
    EXPECT_EQ(dialogs.texts()[1], "Errore 3197: Un'altra postazione ha cambiato la prenotazione n. 8 nel frattempo: "
                                  "nulla è stato registrato.");
    // MIA was not written, not even joined to the other station's note.
    EXPECT_EQ(db.openRecordset("select Note from Prenotazioni where Progr = 8").value("Note").toText(), "ALTRA");

    auto g = apri(10);
    dialogs.answer(Answer::Yes);
    g->BtRegistra().click();  // its own values, stored: the next save starts from them
    // The save just before succeeded, so the form now compares with the values it stored itself.
    // What makes the next one fail is this deletion alone.
    db.execute("delete from Prenotazioni where Progr = 10");
    dialogs.answer(Answer::Yes);
    g->BtRegistra().click();
    EXPECT_EQ(dialogs.texts().back(), "Errore 3197: Un'altra postazione ha cancellato la prenotazione n. 10 nel "
                                      "frattempo: nulla è stato registrato.");
    // The refused save must not insert the row again under its old number.
    EXPECT_TRUE(db.openRecordset("select Progr from Prenotazioni where Progr = 10").eof());
}

TEST_F(Prenota, TheCopyAddsReplacesOrTakesTheHighestCodePlusOne) {
    auto f = apri();
    f->DenomTxt().setValue("NUOVA SRL");
    // Fifteen characters, of which the usual companies keep eleven: IT123456789.
    f->PivaTxt().setValue("IT1234567890123");
    f->RifTxt().setValue("SIG. ARANCIO");
    // Code 0 (or empty, or not a number): only the focus moves.
    for (const char* codice : {"", "0", "4X"}) {
        f->CodditTxt().setValue(codice);
        // Moves the focus off the code, so that finding it there after the click means the button
        // put it back.
        f->DenomTxt().setFocus();
        f->BtAbituali().click();
        EXPECT_TRUE(haFuoco(f->CodditTxt())) << codice;
    }
    // No company has been added yet, and the checks below measure the growth from here. Taken
    // before the first answered question, it is the list of the fixture's four companies.
    const auto prima = ditte();
    EXPECT_TRUE(dialogs.asked().empty());

    // A code that exists, answered No: added under the highest code plus one, the VAT cut to 11.
    f->CodditTxt().setValue("5");
    dialogs.answer(Answer::No);
    f->BtAbituali().click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kChiediSostituisci});
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs.asked()[0].title, kTitoloAttenzione);
    // The highest code is 9, so No gives 10. The form takes the new code as well and no longer
    // points at company 5.
    EXPECT_EQ(f->CodditTxt().value(), "10");
    auto dopo = ditte();
    ASSERT_EQ(dopo.size(), prima.size() + 1);
    // The double blank is the empty nation and the trailing one the empty comment.
    EXPECT_EQ(dopo.back(), "10 NUOVA SRL IT123456789  SIG. ARANCIO ");
    // The type-ahead finds it now.
    f->DenomTxt().setValue("NUO");
    // Setting the value sets off the type-ahead as typing does. It also fills in code 10, so the
    // code has to be set to 5 again before the next copy.
    EXPECT_EQ(f->DenomTxt().value(), "NUOVA SRL");

    // Cancel writes nothing; Yes rewrites the company and keeps what the copy does not write.
    f->CodditTxt().setValue("5");
    f->NazioneTxt().setValue("I");
    dialogs.answer(Answer::Cancel);
    f->BtAbituali().click();
    EXPECT_EQ(ditte(), dopo);
    dialogs.answer(Answer::Yes);
    f->BtAbituali().click();
    // CLIENTE was in the archive already and is not on the form: replacing a company updates its
    // row and does not delete and insert it.
    EXPECT_EQ(ditte()[1], "5 NUOVA SRL IT123456789 I SIG. ARANCIO CLIENTE");
    EXPECT_EQ(f->CodditTxt().value(), "5");

    // A text the usual companies cannot hold is told, and nothing is written.
    f->CodditTxt().setValue("30");
    f->NazioneTxt().setValue("ITALIA");
    const auto fermo = ditte();
    f->BtAbituali().click();
    EXPECT_EQ(dialogs.texts().back(), "Il campo \"Nazione\" contiene 6 caratteri: al massimo ne sono ammessi 3. La "
                                      "ditta non è stata inserita negli abituali.");
    EXPECT_EQ(ditte(), fermo);
    // The focus goes to the field named in the message, so it can be corrected at once.
    EXPECT_TRUE(haFuoco(f->NazioneTxt()));
    // A new code: added under it.
    f->NazioneTxt().setValue("I");
    f->BtAbituali().click();
    EXPECT_EQ(ditte().back(), "30 NUOVA SRL IT123456789 I SIG. ARANCIO ");
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(Prenota, EscPrintsTheSheetAndClosesTheOtherButtonsOnlyClose) {
    insertRows(db, "Prenotazioni (Progr, Denominazione)", {"(4, 'ROSSI')"});
    db.execute("INSERT INTO Periodi (Progr, NP, Da, A, Sala, Persone, Note, Chiuso) VALUES (4, 1, ?, ?, 'BLU', 10, '', False)",
               {db::Value::date(text::Date::fromParts(2026, 3, 10, 9, 0)->serial()),
                db::Value::date(text::Date::fromParts(2026, 3, 10, 18, 0)->serial())});
    // Two pieces at 45 make the total of 90 expected on the form.
    insertRows(db, "Servizi (Progr, NP, Voce, Descrizione, Quantità, Prezzo, Note)",
               {"(4, 1, 4, 'Videoproiettore', 2, 45, '')"});
    // Counts the sheets by their heading line. The recorder keeps what was printed through the
    // whole test, so a count that stays at 1 shows that nothing more was printed.
    auto conta = [this] {
        const auto calls = stampanti.printer("Laser").calls();
        return std::count(calls.begin(), calls.end(), "line      PRENOTAZIONE N. 4");
    };
    {
        auto f = apri(4);
        EXPECT_EQ(f->TotaleLb().text().toStdString(), "90");
        EXPECT_TRUE(f->BtServizi().isEnabled());
        // Escape is pressed from inside a text field, so it has to work for the whole form and not
        // only when a button has the focus.
        f->RifTxt().setFocus();
        testing_ui::press(*f, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(conta(), 1);
    }
    // Both buttons close the form without printing. The names mislead: BtEsci is the one labelled
    // Registra, and EsciBt the one labelled Esci.
    for (int b = 0; b < 2; ++b) {
        auto f = apri(4);
        (b == 0 ? f->BtEsci() : f->EsciBt()).click();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(conta(), 1);
    }
    auto f = apri(4);
    EXPECT_EQ(ui::text(f->BtStampa()), "Registra e &Stampa");
    EXPECT_EQ(ui::text(f->BtEsci()), "&Registra");
    EXPECT_EQ(ui::text(f->EsciBt()), "&Esci");
    // None of the three ways of closing asks for confirmation.
    EXPECT_TRUE(dialogs.asked().empty());
}

// Answers every loading error with the next answer, and lets the test mend the fault first.
class ErroriCaricamento : public ui::Dialogs {
public:
    // Used from the front, one for each message shown. There must be at least as many as the
    // messages expected, because show() does not check for an empty list.
    std::vector<Answer> risposte;
    // Runs after the message is recorded and before the answer is returned, so a Retry already
    // finds the fault mended. It may be left empty.
    std::function<void()> primaDiRispondere;
    std::vector<ui::Message> mostrati;
    // Takes the place of the current dialogs on construction, and the destructor puts them back.
    // Keep each object in its own block, so that they are restored in the reverse order.
    ui::Dialogs* previous = ui::setDialogs(this);
    ~ErroriCaricamento() override { ui::setDialogs(previous); }
    Answer show(const ui::Message& m) override {
        mostrati.push_back(m);
        if (primaDiRispondere) primaDiRispondere();
        const Answer a = risposte.front();
        risposte.erase(risposte.begin());
        return a;
    }
    std::string input(const ui::InputRequest&) override { return ""; }
};

TEST_F(Prenota, ALoadingErrorRetriesIgnoresWithTheWritesDisabledOrAborts) {
    insertRows(db, "Prenotazioni (Progr, Denominazione)", {"(4, 'ROSSI')"});
    const std::filesystem::path file = folder.path() / archives::file::DitteAbituali;
    // With the archive of the usual companies renamed the form cannot open it, which gives error
    // 3024, file not found.
    std::filesystem::rename(file, folder.path() / "via.mdb");
    {
        // Retry, with the archive back in place: the form loads whole.
        ErroriCaricamento errori;
        errori.risposte = {Answer::Retry};
        errori.primaDiRispondere = [&] { std::filesystem::rename(folder.path() / "via.mdb", file); };
        auto f = apri(4);
        ASSERT_EQ(errori.mostrati.size(), 1u);
        EXPECT_EQ(errori.mostrati[0].title, kTitoloErrorePrenotazioni);
        EXPECT_EQ(errori.mostrati[0].buttons, ui::Buttons::AbortRetryIgnore);
        EXPECT_EQ(errori.mostrati[0].icon, ui::Icon::Critical);
        // Only the beginning is compared, as the rest of the message depends on the file.
        EXPECT_EQ(errori.mostrati[0].text.rfind("Errore 3024: ", 0), 0u) << errori.mostrati[0].text;
        EXPECT_TRUE(f->BtRegistra().isEnabled());
        EXPECT_EQ(f->DenomTxt().value(), "ROSSI");
    }
    std::filesystem::rename(file, folder.path() / "via.mdb");
    {
        // Retry that fails again, then Ignore: the rest loads, nothing can be written back.
        ErroriCaricamento errori;
        errori.risposte = {Answer::Retry, Answer::Ignore};
        auto f = apri(4);
        EXPECT_EQ(errori.mostrati.size(), 2u);
        // The booking is in the hall planner's own database, so its name can still be shown
        // without the archive of the usual companies.
        EXPECT_EQ(f->DenomTxt().value(), "ROSSI");
        EXPECT_FALSE(f->BtRegistra().isEnabled());
        EXPECT_FALSE(f->BtAbituali().isEnabled());
        // The handlers are called directly, because click() does nothing on a disabled button.
        // They have to refuse by themselves as well.
        f->BtRegistra_Click();
        f->BtAbituali_Click();
        EXPECT_EQ(errori.mostrati.size(), 2u);
    }
    {
        ErroriCaricamento errori;
        // One answer for Form_Load and one for mostra, which runs into the same missing archive
        // when called afterwards.
        errori.risposte = {Answer::Abort, Answer::Abort};
        // Built by hand, because apri expects Form_Load to succeed.
        PrenotaForm f(avvio);
        EXPECT_FALSE(f.Form_Load());
        EXPECT_FALSE(f.mostra());
    }
}

TEST_F(Prenota, TheFormAsTheClerkSeesIt) {
    auto f = apri();
    scrivi(*f, f->DenomTxt(), "RO");
    f->RifTxt().setValue("SIG.RA ROSSI");
    f->NotePrenoTxt().setValue("COFFEE BREAK ALLE 11");
    f->DenomTxt().setFocus();
    testing_ui::saveScreenshot(*f, "hallplanner-prenota");
    // A company's whole name is seen in the picker.
    archivi.add(archives::file::DitteAbituali, "DitteAbituali", {"Codice", "RagioneSociale", "CAP"},
                {{11, "ROSSINI ARREDAMENTI CONTRACT SRL", "20100"}});
    MostraDitteForm p(avvio, "RO", [](const DittaAbituale&) {});
    testing_ui::showActive(p);
    // By name ROMA SRL and ROSSI come first, so the long name is on the third row. It is checked
    // before the widths, which would mean nothing without it.
    ASSERT_EQ(p.DBGrid1().cell(2, 1), "ROSSINI ARREDAMENTI CONTRACT SRL");
    // Measured with the grid's own font, so the check holds whatever font the machine uses.
    EXPECT_GE(p.DBGrid1().columnWidth(1),
              p.DBGrid1().fontMetrics().horizontalAdvance("ROSSINI ARREDAMENTI CONTRACT SRL"));
    EXPECT_LT(p.DBGrid1().columnWidth(3), p.DBGrid1().columnWidth(1)) << "a CAP keeps a CAP's width";
    testing_ui::saveScreenshot(p, "hallplanner-mostra-ditte");
}

} // namespace
