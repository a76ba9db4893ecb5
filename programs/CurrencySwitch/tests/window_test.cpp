// The window: its controls, a run from "&Converti" with the closing message, the archives it
// shows as done, and "&Esci".
#include "programs/CurrencySwitch/currency_switch_dt.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace currencyswitch;
using testing_support::InArchivesFolder;
namespace F = archives::file;

namespace {

db::Value L(const char* s) { return db::Value::currency(*text::Currency::parse(s)); }

// Three archives only, one for each group of the window; others that the program looks for are
// absent, which is what turns its closing message into a warning.
class Window : public InArchivesFolder {
protected:
    void SetUp() override {
        archives.add(F::Tariffari, "Tariffari", {"Sigla", "Importo"}, {{"A", L("100000")}});
        archives.add(F::ContoCliente, "Conto_Cliente", {"Importo", "Unitario"}, {{L("100000"), L("100000")}});
        archives.add(F::Riepiloghi, "Riepiloghi", {"Tipo", "Valore"}, {{"Cassa", L("100000")}, {"Presenze", L("3")}});
    }
    // Reads the first row of the table, so for Riepiloghi it gives the Cassa amount and not the
    // Presenze count. The text has a comma for decimals.
    std::string valore(const char* file, const char* table, const char* field) const {
        db::Database d = archives.open(file);
        return d.openRecordset(table)[field].value().toText();
    }
};

} // namespace

TEST_F(Window, ConvertsFromItsChoicesAndShowsWhatIsDone) {
    // In place before the window exists, so that each message is answered by the script and kept
    // in asked().
    testing_ui::ScriptedDialogs dialogs;
    CurrencySwitchDT form(folder.path());
    testing_ui::showActive(form);
    EXPECT_EQ(form.caption(), "Conversione LIRE-->EURO");
    EXPECT_EQ(ui::text(*form.Frame1->findChild<QLabel*>()), "Arrotondamento decimale :");
    EXPECT_EQ(form.Frame1->title(), "Selezione Dati ");
    EXPECT_EQ(ui::text(form.Chk(2)), "Storici, Statistiche e Contabilità");
    // The three captions are joined to be checked at once: "Sup.", "Inf." and "Medio", in the
    // order of their indexes.
    EXPECT_EQ(ui::text(form.Opt(0)) + ui::text(form.Opt(1)) + ui::text(form.Opt(2)), "Sup.Inf.Medio");
    EXPECT_EQ(ui::text(form.T(0)) + ui::text(form.T(1)), "&Converti&Esci");
    EXPECT_EQ(form.Text1->value(), "");
    // No rounding is chosen for the user: -1 means none of the options is set.
    EXPECT_EQ(form.Opt.chosen(), -1);
    EXPECT_EQ(form.Convertiti->count(), 0);

    // A step that is no number, with the chosen rounding ticked: refused, nothing touched.
    form.Chk(0).setChecked(true);
    form.Chk(2).setChecked(true);
    // The window wants a comma for decimals, so the same step written with a point is refused.
    form.Text1->setValue("0.50");
    form.Opt.setValue(1, true);
    form.T(0).click();
    // ASSERT and not EXPECT, because the lines below index into the list.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // rfind from position 0 is a test of the beginning only; the rest of the message may change
    // freely.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Arrotondamento decimale: scrivere il passo", 0), 0u);
    EXPECT_EQ(dialogs.asked()[0].title, "Conversione LIRE-->EURO");
    EXPECT_EQ(valore(F::Tariffari, "Tariffari", "Importo"), "100000");

    form.Text1->setValue("0,50");
    form.T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].icon, ui::Icon::Warning);  // the missing archives
    EXPECT_NE(dialogs.asked()[1].text.find("Convertiti in euro: TARIFFARI.MDB, RIEPILOGHI.MDB."), std::string::npos)
        << dialogs.asked()[1].text;
    // 100000 / 1936.27 is 51.6457; option 1 rounds down to a multiple of 0,50, hence 51,5.
    EXPECT_EQ(valore(F::Tariffari, "Tariffari", "Importo"), "51,5");
    EXPECT_EQ(valore(F::ContoCliente, "Conto_Cliente", "Importo"), "100000");  // its group was not ticked
    // The same 100000 lire, but the statistics are not brought to the step: 51.6457 becomes 51,65,
    // to the cent.
    EXPECT_EQ(valore(F::Riepiloghi, "Riepiloghi", "Valore"), "51,65");
    // The labels keep the last archive and field converted.
    EXPECT_EQ(ui::text(form.Lb2(0)), "RIEPILOGHI.MDB");
    EXPECT_EQ(ui::text(form.Lb2(1)), "Valore");
    const std::string oggi = text::yyyymmddToDdmmyyyy(text::toYyyymmdd(text::Date::now()));
    ASSERT_EQ(form.Convertiti->count(), 2);
    // The names are padded to one width so that the dates line up: TARIFFARI.MDB, a letter shorter
    // than RIEPILOGHI.MDB, gets one space more.
    EXPECT_EQ(form.Convertiti->item(0), "TARIFFARI.MDB                     " + oggi);
    EXPECT_EQ(form.Convertiti->item(1), "RIEPILOGHI.MDB                    " + oggi);
    testing_ui::saveScreenshot(form, "CurrencySwitch_CurrencySwitchDT");

    // Pressed again: the done archives are refused; a new window shows them from the start.
    form.T(0).click();
    EXPECT_NE(dialogs.asked()[2].text.find("Già convertiti, lasciati come sono: TARIFFARI.MDB (già convertito il " + oggi),
              std::string::npos);
    // Still 51,5: dividing it by the rate a second time would have left a few cents.
    EXPECT_EQ(valore(F::Tariffari, "Tariffari", "Importo"), "51,5");
    // Nothing is pressed in this second window; its two rows come from the records the first one
    // left in the folder.
    CurrencySwitchDT another(folder.path());
    EXPECT_EQ(another.Convertiti->count(), 2);

    // "&Esci" closes the window without asking anything.
    form.T(1).click();
    EXPECT_FALSE(form.isVisible());
}
