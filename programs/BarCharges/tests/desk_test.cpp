// The desk as the bar keeper drives it: keys, keypad, lists and dialogs.
#include "programs/BarCharges/tests/fixture.h"

#include "programs/BarCharges/bar_charges_form.h"
#include "programs/BarCharges/chiusura.h"
#include "programs/BarCharges/controllo_form.h"
#include "programs/BarCharges/imposta_form.h"

#include "platform/shell/settings.h"
#include "platform/ui/text.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/recording_printer.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <memory>

namespace barcharges::testing {
namespace {

namespace CC = archives::Conto_Cliente;

// Runs `f` inside the modal loop of `dialog`, once it is shown and has run its activation.
void quandoAperto(QDialog& dialog, std::function<void()> f) {
    // The stored function holds itself only through a weak pointer, since a strong one would be a
    // cycle that is never freed. What keeps it alive is the strong copy in whichever timer is
    // pending, so it goes once the dialog is visible and no further timer is started.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&dialog, f, weak = std::weak_ptr<std::function<void()>>(poll)] {
        if (dialog.isVisible()) {
            // A zero timer queues `f` behind the events already waiting, such as those of the
            // dialog's activation. With the dialog as context object, Qt drops the call if the
            // dialog is destroyed first.
            QTimer::singleShot(0, &dialog, f);
            return;
        }
        // The lock succeeds while the timer that is running this call still holds its strong copy.
        // Each retry hands that ownership on to the next timer, 5 ms later.
        if (auto p = weak.lock()) QTimer::singleShot(5, [p] { (*p)(); });
    };
    // Nothing runs before the event loop turns, so a test arms this first and then makes the call
    // that opens the dialog. That call stays in the modal loop until the dialog closes, which is
    // why `f` may capture the test's locals by reference.
    QTimer::singleShot(0, [poll] { (*poll)(); });
}

// The desk is not built in SetUp: a test first writes the settings, files and printers it needs
// and then calls apri(), because the form reads its settings at its first activation.
class Desk : public Bar {
protected:
    void SetUp() override {
        // The base fills `luoghi` and the archives that the form is later built on. The default
        // "DISCO" sends receipts to a file in the folder, so a test needs no printer unless it
        // writes the key again.
        Bar::SetUp();
        impostazione("STAMPANTE", "DISCO");
    }
    static void impostazione(const char* key, const char* value) {
        // Lands in the temporary folder, as the `settings` member below redirects the settings
        // directory. A value written after the desk has been activated has no effect until
        // `priatt` makes it read them again.
        shell::saveSetting("OSTRIVO", "GESTIONE_BAR", key, value);
    }
    BarChargesForm& apri() {
        // The clock is a function that reads `adesso` at each call, so a test can move the time
        // while the desk is open. The reference returned is good until `desk` is reset or opened
        // anew.
        desk = std::make_unique<BarChargesForm>(luoghi, [this] { return adesso; });
        testing_ui::showActive(*desk);
        return *desk;
    }
    void invio(QWidget& campo) {
        campo.setFocus();
        testing_ui::press(*desk, Qt::Key_Return);
    }
    // As the clerk types into a field: its text, selected on focus, goes.
    void scrivi(ui::TextBox& campo, const std::string& t) {
        campo.setFocus();
        // Lets the pending focus events run before the text is cleared; the characters then go
        // through the desk as key presses, so the handlers for typing run, which setting the value
        // directly might bypass.
        QApplication::processEvents();
        campo.clear();
        testing_ui::type(*desk, t);
    }
    // Enter is what looks the room up. For a room with several clients to choose from, this call
    // opens the camera form and returns only after it closes, so quandoAperto has to be armed
    // beforehand.
    void camera(const std::string& c) {
        scrivi(*desk->CameraTxt, c);
        testing_ui::press(*desk, Qt::Key_Return);
    }
    std::vector<std::string> righe(ui::ListBox& l) {
        std::vector<std::string> out;
        for (int i = 0; i < l.count(); ++i) out.push_back(l.item(i));
        return out;
    }

    // `folder` belongs to a base class and so exists already when this is initialised. Members are
    // destroyed in reverse order, so the desk, declared last, goes while the redirected settings,
    // the scripted dialogs and the clock are still there.
    testing_support::ScopedEnv settings{"SUITE_SETTINGS_DIR", (folder.path() / "config").c_str()};
    testing_ui::ScriptedDialogs dialogs;
    text::Date adesso = alle(12, 0);
    std::unique_ptr<BarChargesForm> desk;
};

// The keypad indices are not the digits: 0 to 8 type 1 to 9, 9 types 0, 10 is Enter, 11 deletes
// the last character and 12 types the decimal separator. `IndiceL` follows the focus, 1 for the
// room field and 2 for the code field.
TEST_F(Desk, TheKeypadTypesIntoTheFieldOfTheFocusAndItsCommaIsADot) {
    BarChargesForm& d = apri();
    EXPECT_EQ(d.focusWidget(), d.CameraTxt);
    EXPECT_EQ(d.IndiceL, 1);
    // The loop swaps 10 for 9, so that it types a zero and does not press Enter. The field goes
    // "1", "12", "1", "10", "10.".
    for (int i : {0, 1, 11, 10, 12}) d.T(i == 10 ? 9 : i).click();  // 1, 2, Canc, 0, ","
    EXPECT_EQ(d.CameraTxt->value(), "10.");
    // Deleting the dot and typing 2 turns "10." into "102", a room whose one family needs no
    // choice of guest.
    d.T(11).click();
    d.T(1).click();
    d.T(10).click();  // "Invio": Enter in the room field
    EXPECT_EQ(d.NomeLabel->text().toStdString(), "BIANCHI LUCA");
    EXPECT_FALSE(d.CameraTxt->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.CodiceTxt);
    EXPECT_EQ(d.IndiceL, 2);
    d.T(0).click();
    d.T(1).click();
    d.T(10).click();  // code 12
    EXPECT_EQ(d.DescrizioneTxt->value(), "CAPPUCCINO");
    // The standard price, 2.5, since no price list is set; it stays unpadded until the amount is
    // confirmed with Enter.
    EXPECT_EQ(d.ImportoTxt->value(), "2,5");
    EXPECT_EQ(d.QuantTxt->value(), "1");
    EXPECT_EQ(d.focusWidget(), d.QuantTxt);
    d.ImportoTxt->setFocus();
    d.ImportoTxt->clear();
    for (int i : {1, 12, 4}) d.T(i).click();  // 2 , 5
    EXPECT_EQ(d.ImportoTxt->value(), "2.5");
    // Enter in the amount field both formats the amount, "2.5" to "2,50", and registers the line,
    // after which the focus returns to the code for the next item.
    d.T(10).click();
    EXPECT_EQ(d.ImportoTxt->value(), "2,50");
    // Client 40 and account 3 come from the row of BIANCHI LUCA; 10 before the item code 12 is the
    // item's GruppoFatturazione.
    EXPECT_EQ(linee(), (std::vector<Linea>{{"102", 40, 3, 10, 12, "CAPPUCCINO", euro("2.5"), euro("2.5"), 1}}));
    EXPECT_EQ(d.focusWidget(), d.CodiceTxt);
    // Typed on the keyboard with the comma; "Canc" on an empty field does nothing.
    scrivi(*d.ImportoTxt, "1234,5");
    testing_ui::press(d, Qt::Key_Return);
    EXPECT_EQ(d.ImportoTxt->value(), "1.234,50");
    d.QuantTxt->setFocus();
    d.QuantTxt->clear();
    d.T(11).click();
    EXPECT_EQ(d.QuantTxt->value(), "");
    EXPECT_EQ(d.ContoList->count(), 2);
    // The two lines of one piece each add up to 2,50 + 1.234,50 = 1.237,00.
    EXPECT_EQ(ui::text(d.Label1(0)), "                 1.237,00 2,00   1.237,00         ");
    EXPECT_TRUE(dialogs.asked().empty());
    testing_ui::saveScreenshot(d, "barcharges-desk");
}

// A room with two guests on their own asks which of them; the lines go to the one chosen.
TEST_F(Desk, TwoGuestsOfARoomAreChosenInCameraForm) {
    BarChargesForm& d = apri();
    std::string caption;
    std::vector<std::string> lines;
    // Armed before the room is typed, because Enter on room 101 does not return until the form is
    // closed.
    quandoAperto(d.cameraForm(), [&] {
        caption = d.cameraForm().caption();
        lines = righe(*d.cameraForm().List1);
        testing_ui::saveScreenshot(d.cameraForm(), "barcharges-camera");
        // Index 1 is the second row, VERDI ANNA. She is stored first in the archive but listed
        // after ROSSI MARIO, so the list does not follow the order of storage.
        d.cameraForm().List1->setListIndex(1);
        d.cameraForm().ConfermaBt->click();
    });
    camera("101");
    EXPECT_EQ(caption, "CAMERA 101");
    // The columns are the client's number, the name and the extra account; the last one becomes
    // `ContoExtra` of the account chosen.
    EXPECT_EQ(lines, (std::vector<std::string>{"    12 ROSSI MARIO                    1",
                                               "    30 VERDI ANNA                     2"}));
    EXPECT_EQ(d.conto.CodiceCliente, 30);
    EXPECT_EQ(d.conto.ContoExtra, 2);
    EXPECT_EQ(d.conto.Intest, kOspite);
    EXPECT_EQ(d.NomeLabel->text().toStdString(), "VERDI ANNA");
    EXPECT_FALSE(d.CameraTxt->isEnabled());
    scrivi(*d.CodiceTxt, "11");
    // Three Enters take one item through the fields: the first looks up code 11 and goes to the
    // quantity, the second goes on to the amount, the third registers the line.
    testing_ui::press(d, Qt::Key_Return);
    testing_ui::press(d, Qt::Key_Return);
    testing_ui::press(d, Qt::Key_Return);
    ASSERT_EQ(linee().size(), 1u);
    EXPECT_EQ(linee()[0].cliente, 30);
    EXPECT_EQ(linee()[0].conto, 2);
    EXPECT_EQ(linee()[0].camera, "101");
}

TEST_F(Desk, LeavingCameraFormChoosesNoOne) {
    BarChargesForm& d = apri();
    // Closing with Esci leaves the account without a client and the room field open, so that
    // another room can be typed at once.
    quandoAperto(d.cameraForm(), [&] { d.cameraForm().Esci->click(); });
    camera("101");
    EXPECT_FALSE(d.conto.scelto());
    EXPECT_TRUE(d.CameraTxt->isEnabled());
    EXPECT_EQ(d.NomeLabel->text().toStdString(), "");
    // Confirming without a line chosen does nothing; the outside customers of a box as well.
    quandoAperto(d.cameraForm(), [&] {
        // Without a selection the form must stay open; the visibility check right after the click
        // proves it before the first row is selected.
        d.cameraForm().ConfermaBt->click();
        EXPECT_TRUE(d.cameraForm().isVisible());
        d.cameraForm().List1->setListIndex(0);
        d.cameraForm().ConfermaBt->click();
    });
    camera("E02");
    EXPECT_EQ(d.cameraForm().caption(), "BOX    E02");
    EXPECT_EQ(d.conto.CodiceCliente, 6);
    // STUDIO ALFA is stored with ContoExtra 0, yet the account gets number 1: an outside customer
    // without an account number is charged on the first.
    EXPECT_EQ(d.conto.ContoExtra, 1);
    EXPECT_EQ(d.conto.Intest, kEsterno);
    // Inserisci checks the amount before the code. Without an amount it fills in quantity 1 and
    // "0,00" and goes to the amount; with 3 typed there it goes to the missing code, and in
    // neither case is a line written.
    d.InserisciBt->click();
    EXPECT_EQ(d.focusWidget(), d.ImportoTxt) << "no amount";
    EXPECT_EQ(d.QuantTxt->value(), "1");
    EXPECT_EQ(d.ImportoTxt->value(), "0,00");
    d.ImportoTxt->setValue("3");
    d.InserisciBt->click();
    EXPECT_EQ(d.focusWidget(), d.CodiceTxt) << "nothing to register without a code";
    EXPECT_TRUE(linee().empty());
}

// The working table holds one account: another room is refused while it has lines.
TEST_F(Desk, AnotherRoomIsRefusedWhileTheAccountHasLines) {
    BarChargesForm& d = apri();
    camera("102");
    scrivi(*d.CodiceTxt, "12");
    testing_ui::press(d, Qt::Key_Return);
    d.InserisciBt->click();
    ASSERT_EQ(linee().size(), 1u);
    // Escape reopens the room field without dropping the account, which is what makes it possible
    // to type a different room over one that has lines.
    testing_ui::press(d, Qt::Key_Escape);  // from the code field back to the room field
    EXPECT_TRUE(d.CameraTxt->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.CameraTxt);
    scrivi(*d.CameraTxt, "999");
    d.InserisciBt->click();
    EXPECT_EQ(linee().size(), 1u) << "a room typed and not chosen registers nothing";
    EXPECT_EQ(d.focusWidget(), d.CameraTxt);
    // Only this Enter tries to change the room. The refusal names room 102, puts it back into the
    // field and locks it, and the client stays 40, so the lines still match the account on the
    // screen.
    testing_ui::press(d, Qt::Key_Return);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{cambioCameraRifiutato("102")});
    EXPECT_EQ(d.CameraTxt->value(), "102");
    EXPECT_FALSE(d.CameraTxt->isEnabled());
    EXPECT_EQ(d.conto.CodiceCliente, 40);
    // Once the account is cleared another room may be chosen.
    dialogs.answer(ui::Answer::Yes);
    // The Yes was queued beforehand, because the question is asked and answered inside this click.
    // Clearing the lines also releases the room.
    d.AzzeraBt->click();
    EXPECT_TRUE(linee().empty());
    EXPECT_EQ(d.CameraTxt->value(), "");
    EXPECT_TRUE(d.CameraTxt->isEnabled());
    EXPECT_EQ(d.ContoList->count(), 0);
    camera("999");
    // A room found neither among the guests nor among the outside customers gives the generic
    // client, with client code 0.
    EXPECT_EQ(d.NomeLabel->text().toStdString(), "CLIENTE");
    EXPECT_EQ(d.conto.CodiceCliente, 0);
}

TEST_F(Desk, EveryStartEmptiesTheOpenAccountAndClearingAsksFirst) {
    {
        Conto c = contoCamera();
        // Written straight to the working table before any desk exists, like lines left over from
        // an earlier run. Opening the desk must drop them.
        ASSERT_EQ(registra(luoghi, c, {"102", "12", "1", "2,50"}, alle(12, 0)), Esito::Registrato);
    }
    BarChargesForm& d = apri();
    EXPECT_TRUE(linee().empty());
    camera("102");
    scrivi(*d.CodiceTxt, "11");
    testing_ui::press(d, Qt::Key_Return);
    d.InserisciBt->click();
    dialogs.answer(ui::Answer::No);
    d.AzzeraBt->click();
    // After No the line is still there and the focus goes back to the code, ready for the next
    // item.
    EXPECT_EQ(linee().size(), 1u);
    EXPECT_EQ(d.focusWidget(), d.CodiceTxt);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "RICHIESTA CONFERMA");
    EXPECT_EQ(dialogs.asked()[0].text, "Azzerare gli addebiti fatti e ricominciare da capo ?");
    // The settings are not to be changed under an open account.
    d.menuImpostazioni();
    // With that line kept, the account counts as open, so the settings are refused with a message.
    // Only the last text is read, as the question about clearing stands before it.
    EXPECT_EQ(dialogs.texts().back(), "Prima di accedere alle impostazioni, chiudere o cancellare il conto.");
}

TEST_F(Desk, EscapeGoesBackAndCancellaDeletesTheLineChosen) {
    // Ten percent all day and on all seven days, so each item registered brings a discount line of
    // its own.
    files::writeLines(luoghi.sconto, {"00:00", "23:59", "10", "1111111"});
    BarChargesForm& d = apri();
    camera("102");
    for (const char* codice : {"12", "11"}) {
        scrivi(*d.CodiceTxt, codice);
        testing_ui::press(d, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.QuantTxt);
        // Enter leads from code to quantity to amount, and Escape takes the same way back,
        // registering nothing. Inserisci then takes the values proposed for the item.
        testing_ui::press(d, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.ImportoTxt);
        testing_ui::press(d, Qt::Key_Escape);
        EXPECT_EQ(d.focusWidget(), d.QuantTxt);
        testing_ui::press(d, Qt::Key_Escape);
        EXPECT_EQ(d.focusWidget(), d.CodiceTxt);
        d.InserisciBt->click();
    }
    // Two items, each with its discount: 2 x 2 = 4 rows.
    ASSERT_EQ(d.ContoList->count(), 4);
    EXPECT_EQ(d.conto.Sconto, 10);
    d.CancellaBt->click();
    EXPECT_EQ(d.ContoList->count(), 4) << "no line chosen";
    d.ContoList->setListIndex(0);
    // Deleting the cappuccino takes its discount line along, 4 rows to 2; a discount left without
    // its item would make the total wrong.
    d.CancellaBt->click();
    EXPECT_EQ(righe(*d.ContoList).size(), 2u);
    for (const Linea& l : linee()) EXPECT_NE(l.voce, 12) << l;
    // An unknown code clears the field and moves to the description; typing finds a code.
    scrivi(*d.CodiceTxt, "77");
    testing_ui::press(d, Qt::Key_Return);
    EXPECT_EQ(d.CodiceTxt->value(), "");
    EXPECT_EQ(d.focusWidget(), d.DescrizioneTxt);
    // The search ignores case and takes the first match in code order: "caf" fits both 11 and 13
    // and gives 11.
    testing_ui::type(d, "caf");
    EXPECT_EQ(d.CodiceTxt->value(), "11");
    // Typing on gives "caffe\xB4 c", which only the corrected coffee, 13, begins with. The space
    // after \xB4 matters in the source as well: a hex escape runs on over any hex digit, and "c"
    // is one.
    testing_ui::type(d, "fe\xB4 c");
    EXPECT_EQ(d.CodiceTxt->value(), "13");
    testing_ui::press(d, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.CodiceTxt);
}

TEST_F(Desk, GroupsItemsAndTheDepartmentFilter) {
    impostazione("TARIFFARIO", "BAR");
    BarChargesForm& d = apri();
    // The groups are the two rows with Gruppo "S", in order of code, so index 0 is BAR.
    EXPECT_EQ(righe(*d.GruppiList).size(), 2u);
    EXPECT_EQ(ui::text(d.Label3()), "Gruppi / Reparti                         ");
    d.GruppiList->setListIndex(0);
    d.clickGruppo();
    // The group's own row is listed with its items: 10, 11, 12, 13 and 14. That is why index 2
    // below is code 12.
    EXPECT_EQ(righe(*d.VociList1).size(), 5u);
    EXPECT_EQ(ui::text(d.Label5()), "Voci di Addebito                         ");
    d.clickVoce(2);  // CAPPUCCINO, 2,00 in the price list
    EXPECT_EQ(d.DescrizioneTxt->value(), "CAPPUCCINO");
    // The price list BAR gives 2 in place of the standard 2.5.
    EXPECT_EQ(d.ImportoTxt->value(), "2");
    EXPECT_EQ(d.CodiceTxt->value(), "12");
    EXPECT_EQ(d.focusWidget(), d.QuantTxt);
    // The reply is queued before the menu is called, since the input box is answered inside that
    // call.
    dialogs.type("RIS");
    d.menuReparto();
    EXPECT_EQ(dialogs.asked().back().title, "Codice Reparto");
    EXPECT_EQ(dialogs.asked().back().text, "Inserire il Codice Reparto di riferimento");
    EXPECT_EQ(righe(*d.GruppiList), std::vector<std::string>{"CUCINA" + std::string(35, ' ')});
    // CUCINA and PANINO. TRAMEZZINO is billed under group 20 too, but its department is BAR, so
    // the filter leaves it out.
    EXPECT_EQ(righe(*d.VociList1).size(), 2u) << "every item of the department";
    dialogs.cancelInput();
    d.menuReparto();
    EXPECT_EQ(dialogs.asked().back().defaultText, "RIS");
    // Cancelling the input is the same as an empty department: the filter is lifted, both groups
    // come back, and the file keeps one blank line.
    EXPECT_EQ(d.Reparto, "");
    EXPECT_EQ(righe(*d.GruppiList).size(), 2u);
    EXPECT_EQ(files::readFile(luoghi.reparto), "\r\n");
}

TEST_F(Desk, MemberCardsLeadToTheirRoom) {
    // With this setting the card field is shown and takes the first focus, ahead of the room
    // field.
    impostazione("TESSERE", "1");
    BarChargesForm& d = apri();
    EXPECT_TRUE(d.TesseraTxt->isVisible());
    EXPECT_EQ(d.focusWidget(), d.TesseraTxt);
    EXPECT_EQ(d.TesseraTxt->echoMode(), QLineEdit::Password);
    testing_ui::type(d, "0002");
    testing_ui::press(d, Qt::Key_Return);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "TESSERA NON ATTIVA!");
    EXPECT_EQ(dialogs.asked()[0].title, "CONTROLLO TESSERA");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(d.focusWidget(), d.TesseraTxt);
    // Replaces the refused number. The archive ties card 0001 to room 102, and from there it goes
    // on as if the room had been typed, straight to the code field.
    d.TesseraTxt->setText("0001");
    testing_ui::press(d, Qt::Key_Return);
    EXPECT_EQ(d.CameraTxt->value(), "102");
    EXPECT_EQ(d.conto.CodiceCliente, 40);
    EXPECT_EQ(d.focusWidget(), d.CodiceTxt);
    // Without the cards archive the card field is a second room field.
    dialogs.answer(ui::Answer::Yes);
    d.azzeraConto();
    // Removed while the desk is open: whether there is an archive is decided when Enter is
    // pressed, not when the desk starts.
    std::filesystem::remove(folder.path() / "Tessere.mdb");
    d.TesseraTxt->setFocus();
    d.TesseraTxt->setText("999");
    testing_ui::press(d, Qt::Key_Return);
    // The text of the card field has been carried over as the room number, and Escape leads back
    // to the card field.
    EXPECT_EQ(d.focusWidget(), d.CameraTxt);
    EXPECT_EQ(d.CameraTxt->value(), "999");
    testing_ui::press(d, Qt::Key_Escape);
    EXPECT_EQ(d.focusWidget(), d.TesseraTxt);
}

TEST_F(Desk, TheSettingsMessagesOfTheFirstActivation) {
    testing_ui::RecordingPrinters printers({"Laser", "Scontrini"});
    impostazione("STAMPANTE", "Scontrini");
    impostazione("TARIFFARIO", "BAR");
    apri();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(printers.currentName(), "Scontrini");
    // A new desk is needed for another first activation; the old one is destroyed before the
    // settings change.
    desk.reset();
    printers.makeCurrent("Laser");
    impostazione("STAMPANTE", "disco");
    apri();
    EXPECT_TRUE(dialogs.asked().empty());
    // "disco" in small letters is recognised like "DISCO": no printer is looked for and the
    // current one stays.
    EXPECT_EQ(printers.currentName(), "Laser");
    desk.reset();
    // Without the key the desk looks for a printer named 'Generica', which is not among the two
    // here. Together with the unknown price list and the missing folder, this gives three messages
    // in a fixed order.
    shell::deleteSetting("OSTRIVO", "GESTIONE_BAR", "STAMPANTE");
    impostazione("TARIFFARIO", "NESSUNO");
    impostazione("ARCHIVI", "C:\\NONCE");
    apri();
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{
                                   "Controllare il percorso degli archivi dal menu Impostazioni",
                                   "Tariffario 'NESSUNO' non codificato. Procedo con i prezzi standard.",
                                   "Non riesco a trovare la stampante 'Generica'.\rImpostare la stampante predefinita "
                                   "dal menu Impostazioni."}));
    // When the folder in the settings cannot be used, the archives are taken from the station's
    // own folder.
    EXPECT_EQ(desk->DirArc, files::fromPath(folder.path()));
    // Settings are read again only when asked.
    desk->activate();
    EXPECT_EQ(dialogs.asked().size(), 3u);
    // `priatt` asks for the settings to be read at the next activation. Two of the three messages
    // come again, 3 + 2 = 5, while the plain activation before it added none.
    desk->priatt = true;
    desk->activate();
    EXPECT_EQ(dialogs.asked().size(), 5u);
    // The messages only inform: printing and the menus stay available.
    EXPECT_TRUE(desk->StampaBt->isEnabled());
    EXPECT_TRUE(desk->MenuImposta(1).isEnabled());
    EXPECT_TRUE(desk->MenuAddebiti(1).isEnabled());
}

TEST_F(Desk, TheHourlyDiscountForm) {
    BarChargesForm& d = apri();
    ScontoOrario& f = d.scontoOrario();
    quandoAperto(f, [&] {
        // No discount file exists yet, so the form proposes the whole day, 0 percent and all the
        // days ticked.
        EXPECT_EQ(f.Text1(0).value(), "00:00");
        EXPECT_EQ(f.Text1(1).value(), "23:59");
        EXPECT_EQ(f.Text1(2).value(), "0");
        for (int i = 0; i < 7; ++i) EXPECT_TRUE(f.Check1(i).isChecked());
        EXPECT_EQ(f.focusWidget(), &f.Text1(0));
        scrivi(f.Text1(0), "25:00");
        testing_ui::press(f, Qt::Key_Return);
        EXPECT_EQ(f.Text1(0).value(), "00:00");
        EXPECT_EQ(f.focusWidget(), &f.Text1(0));
        f.Text1(0).setValue("19:00");
        testing_ui::press(f, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), &f.Text1(1));
        f.Text1(1).setValue("18:00");  // earlier than the start: the whole day
        testing_ui::press(f, Qt::Key_Return);
        EXPECT_EQ(f.Text1(0).value(), "00:00");
        EXPECT_EQ(f.Text1(1).value(), "23:59");
        EXPECT_EQ(f.focusWidget(), &f.Text1(0));
        f.Text1(0).setValue("18:00");
        f.Text1(1).setValue("20:00");
        f.Text1(1).setFocus();
        testing_ui::press(f, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), &f.Text1(2));
        // Enter keeps the number and drops the percent sign, then moves to the button that saves.
        f.Text1(2).setValue("12,5 %");
        testing_ui::press(f, Qt::Key_Return);
        EXPECT_EQ(f.Text1(2).value(), "12,5");
        EXPECT_EQ(f.focusWidget(), &f.T(0));
        f.Check1(0).setChecked(false);
        testing_ui::saveScreenshot(f, "barcharges-sconto");
        f.T(0).click();
    });
    d.menuSconto();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.caption(), "Sconto per fascia oraria");
    // Four lines: start, end, percent and one digit for each day, 1 if ticked. Unticking box 0
    // cleared the first digit.
    EXPECT_EQ(files::readFile(luoghi.sconto), "18:00\r\n20:00\r\n12,5\r\n0111111\r\n");
    quandoAperto(f, [&] {
        // The form reads the file again each time it is opened, so the 99 typed here is gone once
        // Esci closes it.
        EXPECT_EQ(f.Text1(2).value(), "12,5");
        EXPECT_FALSE(f.Check1(0).isChecked());
        f.Text1(2).setValue("99");
        f.T(1).click();
    });
    d.menuSconto();
    EXPECT_EQ(files::readFile(luoghi.sconto), "18:00\r\n20:00\r\n12,5\r\n0111111\r\n") << "Esci writes nothing";
    // The percent found at 19:00 on a Wednesday rounds to 12.
    adesso = alle(19, 0);
    camera("102");
    scrivi(*d.CodiceTxt, "16");
    testing_ui::press(d, Qt::Key_Return);
    d.InserisciBt->click();
    ASSERT_EQ(linee().size(), 2u);
    EXPECT_EQ(linee()[1].descrizione, "SCONTO 12%");
    // With 12 percent, 1.25 x 0.12 = 0.15, stored as a negative price on a line of its own after
    // the item. The unrounded 12.5 would give 0.15625, so the amount shows which percent was used.
    EXPECT_EQ(linee()[1].unitario, -euro("0.15"));
}

// ---------------------------------------------------------------- closing the account

// The generic client without holding table: "&Stampa" prints "CLIENTE", posts nothing, clears
// the lines and goes back to the room field; on an empty table it only moves the focus.
TEST_F(Desk, StampaPrintsTheGenericClientAndPostsNothing) {
    BarChargesForm& d = apri();
    camera("999");
    EXPECT_EQ(ui::text(*d.NomeLabel), kCliente);
    scrivi(*d.CodiceTxt, "12");
    testing_ui::press(d, Qt::Key_Return);
    d.InserisciBt->click();
    ASSERT_EQ(linee().size(), 1u);
    d.StampaBt->click();
    // The text is streamed only if the check fails, that is when there is at least one dialog, so
    // front() is not called on an empty list.
    EXPECT_TRUE(dialogs.asked().empty()) << dialogs.texts().front();
    EXPECT_TRUE(linee().empty());
    // The archive is not there at the start, so finding it now would mean that something had been
    // posted.
    EXPECT_FALSE(files::exists(folder.path() / archives::file::ContoCliente));
    const std::vector<std::string> disco = files::readLines(folder.path() / kFileScontrino);
    ASSERT_GE(disco.size(), 5u);
    EXPECT_EQ(disco[0], " Data: 15/10/2025         ora: 12:00");
    EXPECT_EQ(disco[2], " Camera 999    - CLIENTE        ");
    EXPECT_EQ(disco[4], "  1 CAPPUCCINO              2,50");
    EXPECT_EQ(d.ContoList->count(), 0);
    EXPECT_EQ(ui::text(*d.NomeLabel), "");
    EXPECT_TRUE(d.CameraTxt->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.CameraTxt);
    // Deleted so that the second press, on an empty table, can be seen to print nothing: the file
    // must not come back.
    std::filesystem::remove(folder.path() / kFileScontrino);
    d.CodiceTxt->setFocus();
    d.StampaBt->click();
    EXPECT_FALSE(files::exists(folder.path() / kFileScontrino));
    EXPECT_EQ(d.focusWidget(), d.CameraTxt);
}

// A guest's account on the receipt printer in three copies: posted once, three jobs, two boxes.
TEST_F(Desk, StampaPostsTheGuestsAccountAndPrintsEachCopy) {
    // The printers have to be in place before the desk opens, as its first activation makes the
    // one in the settings current.
    testing_ui::RecordingPrinters printers({"Laser", "Cassa"});
    impostazione("STAMPANTE", "Cassa");
    impostazione("NCOPIE", "3");
    impostazione("TESSERE", "1");
    // Starts empty, so that any row found in it later comes from this account.
    archives.create(archives::file::ContoCliente);
    folder.write("TEXTKAS.TXT", "BAR DEL LAGO\r\n");
    BarChargesForm& d = apri();
    EXPECT_EQ(printers.currentName(), "Cassa");
    camera("102");
    scrivi(*d.CodiceTxt, "11");
    testing_ui::press(d, Qt::Key_Return);
    d.InserisciBt->click();
    // A copy taken before printing, because Stampa empties the working table and the posted row is
    // compared with it afterwards.
    const std::vector<Linea> conto = linee();
    ASSERT_EQ(conto.size(), 1u);
    d.StampaBt->click();
    // The box comes between copies, so three copies ask twice.
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>(2, kCopiaSuccessiva)));
    const auto jobs = printers.printer("Cassa").jobs();
    ASSERT_EQ(jobs.size(), 3u);
    ASSERT_EQ(jobs[0].size(), 1u);
    // The indices are job, page and line. Each job is one receipt, and the text of the header file
    // follows the form feed.
    EXPECT_EQ(jobs[0][0][0], "\f");
    EXPECT_EQ(jobs[0][0][1], "BAR DEL LAGO");
    EXPECT_EQ(jobs[1][0][3], " Camera 102    - BIANCHI LUCA   ");
    EXPECT_EQ(jobs[2][0][5], "  1 CAFFE\xB4                  1,20");
    EXPECT_TRUE(printers.printer("Laser").jobs().empty());
    EXPECT_TRUE(linee().empty());
    db::Database db = archives.open(archives::file::ContoCliente);
    db::Recordset rs = db.openRecordset("Conto_Cliente");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(CC::CodiceCliente).toLong(), 40);
    EXPECT_EQ(rs.value(CC::Descrizione).toText(), conto[0].descrizione);
    rs.moveNext();
    // One row for three copies: the posting must stay outside the loop over the copies, or the
    // guest would pay three times.
    EXPECT_TRUE(rs.eof()) << "posted once";
    EXPECT_EQ(d.focusWidget(), d.TesseraTxt);
}

// The holding table's check: the list, a press that posts every held row of a room and item,
// the generic client's rows refused with a message, "&Cancella" without a question.
TEST_F(Desk, TheHoldingTableIsCheckedPostedAndDiscarded) {
    archives.create(archives::file::ContoCliente);
    archives.create(archives::file::ContoEsterni);
    // Each account is registered and then moved to the holding table before the next, as the
    // working table holds one account at a time. `c` is a copy because registra takes a reference
    // it may change, and the elements of the list are constant.
    for (Conto c : {contoDi("101", kOspite, {12, "ROSSI MARIO", 1}), contoDi("101", kOspite, {30, "VERDI ANNA", 2}),
                    contoGenerico("999")}) {
        ASSERT_EQ(registra(luoghi, c, "12", "1", "2,50", alle(12, 0)), Esito::Registrato);
        trasferisci(luoghi, true, c.Intest);
    }
    BarChargesForm& d = apri();
    ControlloForm& f = d.controlloForm();
    std::vector<std::string> prima, dopo;
    quandoAperto(f, [&] {
        prima = righe(*f.List1);
        EXPECT_EQ(f.List1->listIndex(), 0);
        // Three held rows of 2,50 make 7,50.
        EXPECT_EQ(ui::text(*f.Label2), std::string(52, ' ') + "7,50 ");
        testing_ui::saveScreenshot(f, "barcharges-controllo");
        // One press on the first row posts both rows of room 101 and item 12, though they belong
        // to two guests, and the selection falls on what is left.
        f.T(0).click();
        dopo = righe(*f.List1);
        EXPECT_EQ(f.List1->listIndex(), 0);
        f.T(0).click();  // the generic client's row
        f.List1->setListIndex(-1);
        f.T(2).click();  // nothing selected: nothing happens
        EXPECT_EQ(f.List1->count(), 1);
        f.List1->setListIndex(0);
        // The generic client's row, refused above, can still be discarded, and no question is
        // asked.
        f.T(2).click();
        EXPECT_EQ(f.List1->count(), 0);
        EXPECT_EQ(f.List1->listIndex(), -1);
        f.T(0).click();  // an empty list
        f.T(1).click();
    });
    d.menuAddebiti();
    EXPECT_EQ(f.caption(), kTitoloControllo);
    EXPECT_EQ(f.Frame1->title().toStdString(), "Tabella Addebiti da trasferire ");
    EXPECT_EQ(ui::text(f.Label1()), "Camera  Cod.   Descrizione                    Importo    ");
    const std::string cappuccino = "12     CAPPUCCINO                           2,50 ";
    // The two guests of room 101 give identical rows, since the list shows the room and the item
    // but not the client.
    EXPECT_EQ(prima, (std::vector<std::string>{"101     " + cappuccino, "101     " + cappuccino, "999     " + cappuccino}));
    EXPECT_EQ(dopo, (std::vector<std::string>{"999     " + cappuccino}));
    // A single message in all: neither the press without a selection nor the one on the empty list
    // adds another.
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{genericiRifiutati({"999", 12}, 1)}));
    db::Database db = archives.open(archives::file::ContoCliente);
    db::Recordset rs = db.openRecordset("SELECT Count(*) AS N FROM Conto_Cliente", db::RecordsetType::Snapshot);
    // One row for each guest, and none for the generic client.
    EXPECT_EQ(rs.value("N").toLong(), 2);
}

// The settings form opens to the bar keeper while the account is empty, shows the settings,
// refuses to save without a printer, and saves the six values.
TEST_F(Desk, TheSettingsFormSavesTheSixSettings) {
    testing_ui::RecordingPrinters printers({"Laser", "Cassa"});
    // The blank name must not appear in the form's list, which shows BAR from the fixture and
    // CENA.
    archives.add(archives::file::Tariffari, "NomiTariffari", {"Sigla"}, {{" "}, {"CENA"}});
    impostazione("TARIFFARIO", "BAR");
    impostazione("NCOPIE", "2");
    impostazione("FILETEMP", "1");
    impostazione("STAMPANTE", "Laser");
    BarChargesForm& d = apri();
    ImpostaForm& f = d.impostaForm();
    // Reads the stored values directly, with "-" for a key that is not set, so that a missing
    // setting can be told from an empty one.
    auto salvate = [] {
        std::vector<std::string> out;
        for (const char* k : {"TARIFFARIO", "STAMPANTE", "TESSERE", "FILETEMP", "ARCHIVI", "NCOPIE"})
            out.push_back(shell::getSetting("OSTRIVO", "GESTIONE_BAR", k, "-"));
        return out;
    };
    const std::vector<std::string> prima = salvate();
    quandoAperto(f, [&] {
        EXPECT_EQ(righe(*f.TarList), (std::vector<std::string>{"BAR", "CENA"}));
        EXPECT_EQ(f.TarList->listIndex(), 0);
        EXPECT_EQ(ui::text(*f.Label1), "BAR");
        EXPECT_EQ(righe(*f.PList), (std::vector<std::string>{"Laser", "Cassa"}));
        EXPECT_EQ(f.PList->listIndex(), -1) << "no printer preselected";
        EXPECT_EQ(f.Text1->value(), "2");
        // Box 0 stands for TESSERE, not set here, and box 1 for FILETEMP, set to 1.
        EXPECT_FALSE(f.TessereChk(0).isChecked());
        EXPECT_TRUE(f.TessereChk(1).isChecked());
        EXPECT_EQ(f.DirArcTxt->value(), files::fromPath(folder.path()));
        testing_ui::saveScreenshot(f, "barcharges-impostazioni");
        // Laser is in the settings but not selected in the list, so OK is refused and the form
        // stays open until a printer is chosen.
        f.OKBt->click();
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kSelezionareStampante});
        EXPECT_TRUE(f.isVisible());
        f.TarList->setListIndex(1);
        EXPECT_EQ(ui::text(*f.Label1), "CENA");
        f.Command1->click();
    });
    d.menuImpostazioni();
    EXPECT_EQ(salvate(), prima) << "Esci saves nothing";
    EXPECT_FALSE(d.priatt);

    quandoAperto(f, [&] {
        EXPECT_EQ(f.TarList->listIndex(), 0) << "shown again from the settings";
        // No price list selected is saved as an empty TARIFFARIO.
        f.TarList->setListIndex(-1);
        f.PList->setListIndex(1);
        f.Text1->setValue("3 ");
        f.TessereChk(0).setChecked(true);
        f.TessereChk(1).setChecked(false);
        f.DirArcTxt->setValue("C:\\ARCHIVI");
        f.OKBt->click();
        // Checked while the form is still closing: saving sets the flag, and the desk's next
        // activation uses it and clears it.
        EXPECT_TRUE(d.priatt);
    });
    d.menuImpostazioni();
    EXPECT_EQ(f.caption(), kTitoloImpostazioni);
    // The number of copies is kept as typed, with its trailing space, both in the settings and in
    // the desk.
    EXPECT_EQ(salvate(), (std::vector<std::string>{"", "Cassa", "1", "0", "C:\\ARCHIVI", "3 "}));
    EXPECT_EQ(dialogs.asked().size(), 1u);
    // The desk read them again at its activation that followed.
    EXPECT_FALSE(d.priatt);
    EXPECT_EQ(printers.currentName(), "Cassa");
    EXPECT_EQ(d.impostazioni.NCopie, "3 ");
    EXPECT_TRUE(d.TesseraTxt->isVisible());
}

} // namespace
} // namespace barcharges::testing
