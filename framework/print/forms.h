#pragma once
// The forms of the print menu and the previews that the programs carry: one routine each,
// with the differences of the older forms as options.
#include "framework/print/conversion.h"
#include "framework/print/report_file.h"

#include <string_view>

namespace framework::print {

// The read-only preview `Anteprima`.
struct AnteprimaForm {
    enum class Look {
        LaidOut,   // maximised, the text filling the window, light yellow, 10.2 points
        Designed,  // at its designed size, centred, grey, 7.8 points
        Plain,     // maximised at the designed layout, white, 10.2 points
    };
    Look look = Look::LaidOut;
    int designedHeight = 6864;  // twips
    bool email = true;          // "E-&mail"
    bool save = true;           // "Sa&lva"
    ReportName naming = ReportName::Number;
};

// The editable preview `Anteprima1`.
struct Anteprima1Form {
    const char* compressCaption = "Compr.";
    bool landscapeBox = true;     // "orizz."
    bool emailBox = true;         // "e-mail"
    bool setsOrientation = true;  // the print sets portrait or landscape
    bool maximised = false;       // else centred at its size
    ReportName naming = ReportName::Number;
};

// The print menu `MenuStampa` and the reduced `MenuStampa1`.
struct MenuForm {
    enum class Buttons {
        Full,    // Stampa, Anteprima (senza modifica), Anteprima (con modifica), Anteprima (Word), Esci
        Four,    // Stampa, Anteprima (senza modifica), Esci, Anteprima (con modifica)
        Single,  // Stampa, Anteprima di stampa, Esci
    };
    enum class Orientation {
        EachPage,         // as "Stampa orizzontale" says, set again at each page
        Once,             // as the box says, set before the first page only
        Portrait,         // no landscape box: portrait
        AlwaysLandscape,  // landscape at every page, portrait at the end
    };
    enum class Preview { None, ReadOnly, Editable };

    Buttons buttons = Buttons::Full;
    bool landscapeBox = true;
    bool wordCopy = true;
    bool centred = true;
    bool loadStep = true;           // hotel 0 becomes 1 (and the Word copy when wordCopy)
    bool hotelAlwaysOne = false;    // the hotel number set to 1 whatever it was
    Orientation orientation = Orientation::EachPage;
    bool jobPerPage = true;         // a Windows printer gets each page as a job of its own
    bool topMargin = true;          // the printer type's margin lines open each page
    Preview singlePreview = Preview::Editable;  // what "&Anteprima di stampa" opens
    ReportName naming = ReportName::Number;
    Conversione conversion = Conversione::Riga;
    AnteprimaForm anteprima;
    Anteprima1Form anteprima1;

    static MenuForm current();
    static MenuForm orientedOnce();   // the orientation set once; previews at their designed size
    static MenuForm older();          // four buttons, no Word copy, one job, no margins
    static MenuForm olderWithEmail(); // four buttons, no Word copy; previews without saving
    static MenuForm singleButton(Preview preview);
    static MenuForm reduced();        // MenuStampa1
    bool isReduced() const { return reduced_; }

private:
    bool reduced_ = false;
};

// The forms a deliverable carries, by its name ("FloorRota", "BillSheet3"); current() and
// ConvertiRiga for a name not listed.
MenuForm menuFormOf(std::string_view deliverable);

} // namespace framework::print
