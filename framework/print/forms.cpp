/*
 * Picks the options of the print menu and its two previews from a deliverable's name. Each factory
 * starts from the defaults of MenuForm or from another factory and changes only what differs, so a
 * default changed in the header reaches every form that does not override it. menuFormOf() chooses
 * the form first and the line conversion afterwards.
 */
#include "framework/print/forms.h"

#include <set>
#include <string>

namespace framework::print {

namespace {

AnteprimaForm olderAnteprima() {
    AnteprimaForm f;
    f.look = AnteprimaForm::Look::Plain;
    f.email = false;
    f.save = false;
    f.naming = ReportName::Text;
    return f;
}

Anteprima1Form olderAnteprima1() {
    Anteprima1Form f;
    f.compressCaption = "Stampa Compressa";
    f.landscapeBox = false;
    f.emailBox = false;
    f.setsOrientation = false;
    f.maximised = true;
    f.naming = ReportName::Text;
    return f;
}

// The older menus: four buttons, no Word copy and no landscape box.
MenuForm fourButtons() {
    MenuForm f;
    f.buttons = MenuForm::Buttons::Four;
    f.landscapeBox = false;
    f.wordCopy = false;
    f.orientation = MenuForm::Orientation::Portrait;
    return f;
}

// The transparent comparator std::less<> lets the lookup take a string_view without building a
// std::string.
bool in(const std::set<std::string, std::less<>>& names, std::string_view name) { return names.count(name) != 0; }

} // namespace

MenuForm MenuForm::current() { return MenuForm{}; }

MenuForm MenuForm::orientedOnce() {
    MenuForm f;
    f.orientation = Orientation::Once;
    f.anteprima.look = AnteprimaForm::Look::Designed;
    f.anteprima.save = false;
    return f;
}

MenuForm MenuForm::older() {
    MenuForm f = fourButtons();
    f.centred = false;  // its load only sets hotel 0 to 1: nothing is copied
    f.jobPerPage = false;
    f.topMargin = false;
    // The menu and both previews each hold a naming of their own. All three are Text here, so
    // printing and previewing look up the report by the same rule.
    f.naming = ReportName::Text;
    f.anteprima = olderAnteprima();
    f.anteprima1 = olderAnteprima1();
    return f;
}

// Unlike older(), this keeps the defaults for centring, top margin, page jobs and report naming.
MenuForm MenuForm::olderWithEmail() {
    MenuForm f = fourButtons();
    f.anteprima.save = false;
    f.anteprima1.compressCaption = "Compressa";
    f.anteprima1.landscapeBox = false;
    f.anteprima1.setsOrientation = false;
    return f;
}

MenuForm MenuForm::singleButton(Preview preview) {
    MenuForm f = older();
    // With loadStep off the menu leaves a hotel number of 0 as it is.
    f.loadStep = false;
    f.buttons = Buttons::Single;
    f.singlePreview = preview;
    return f;
}

MenuForm MenuForm::reduced() {
    MenuForm f = fourButtons();
    f.orientation = Orientation::AlwaysLandscape;
    f.reduced_ = true;
    return f;
}

MenuForm menuFormOf(std::string_view p) {
    static const std::set<std::string, std::less<>> once{"FloorRota", "TillDaily",     "Zezovez", "DiningLink",
                                                         "StatFormCCard", "VUVA", "HallBookingsList"};
    static const std::set<std::string, std::less<>> bordi{
        "FloorRota",  "Davurivadu",   "FirmStays",   "BillSheet3", "TillLedger",    "BillSheet2",
        "Dadizedazod", "Veviruvizar", "FirmTurnover", "CardSettle", "RAVER",         "MonthChart",
        "StatMonthly", "StatDaily",   "StatDailyCard", "SalesDigest", "StatFormC",   "StatFormCCard",
        "FloorRotaQ",  "VUVA",        "ManagerDigest", "ConsentCheck", "ZUVIRUVU"};
    static const std::set<std::string, std::less<>> acuto{"AgencyOutput", "Zezovez", "VoucherAudit"};

    MenuForm f;
    if (in(once, p)) {
        f = MenuForm::orientedOnce();
    } else if (p == "BlockTally1") {
        f.anteprima.look = AnteprimaForm::Look::Designed;
        f.anteprima.designedHeight = 6792;
        f.anteprima.save = false;
    } else if (p == "ZARUZODOR") {
        f = MenuForm::older();
    } else if (p == "TakingsRegister") {
        f = MenuForm::older();
        // loadStep alone changes only hotel 0; this also turns a hotel 3 into 1.
        f.hotelAlwaysOne = true;
    } else if (p == "FloorRotaQ") {
        f = MenuForm::singleButton(MenuForm::Preview::Editable);
    } else if (p == "TurnoverStays" || p == "StatReturn1" || p == "StatReturn2") {
        f = MenuForm::singleButton(MenuForm::Preview::ReadOnly);
    } else if (p == "LedgerFeed") {
        f.anteprima = olderAnteprima();
    } else if (p == "BillSheet6") {
        f = MenuForm::olderWithEmail();
    } else if (p == "BillSheet3") {
        f = MenuForm::reduced();
    }
    // The conversion is set after the chain because several branches replace f as a whole, which
    // would put it back to Riga. "Zezovez" gets orientedOnce() and then RigaAcuto; "FloorRotaQ"
    // gets the single button and then Bordi. No name stands in both sets, so the order of these
    // two lines does not matter.
    if (in(bordi, p)) f.conversion = Conversione::Bordi;
    if (in(acuto, p)) f.conversion = Conversione::RigaAcuto;
    return f;
}

} // namespace framework::print
