#pragma once
// The guest statement desk: the clerk picks the hotel, finds the guest by room, steps through
// the room's guests, chooses the account, the layout and the options and prints. The programs
// of the family give their differences as a Bill3Layout; the desk collects the statement's
// arguments and hands them to the program's routine.
#include "programs/billsheet_common/conto_dettagliato.h"
#include "programs/billsheet_common/settings_files.h"

#include "archives/definitions.h"
#include "framework/desk/desk.h"
#include "framework/program_state.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace billsheet {

// The guest type the desk shows beside the room. Six rules in order, each that holds
// overwriting the one before; a rule on a Null field does not hold. Nothing when none holds.
struct Ruoli {
    db::Value CapoFamiglia, CodiceCapoFamiglia, CodiceCapoGruppo, NumeroComponente, CapoGruppo;
};
std::optional<std::string> tipoCliente(const Ruoli& r);

struct Casella {
    int index;             // Chk(index)
    std::string caption;
    bool ticked = false;   // at start
};

struct Bill3Layout {
    std::string formName = "Bill3DeskTop";
    std::string caption = "Stampa Estratto Conto";
    framework::desk::Twips place{2400, 1812};
    framework::desk::Twips size{4428, 3852};
    std::string cardsFile = archives::file::SchedaCliente;  // the archive the room searches run on
    // The cards lie in the folder DIROV names when the chosen hotel's option letters hold "&":
    // they are opened (again) once the hotel is known.
    bool cardsFollowDirov = false;
    // The arrival-date field Text1(3) above the room: the searches take the room and the date.
    bool arrivalField = false;
    bool onlyInHouse = true;  // the searches skip departed guests unless Chk(1) is ticked
    std::string roomLabel = "N. Camera :";
    std::string guestLabel = "Cliente ....:";
    std::string initialAccount = "0";
    // The check boxes, top to bottom.
    std::vector<Casella> boxes = {{0, "Importo Unitario", true},  {1, "Intestazione Ditta", false},
                                  {2, "Compl. Grp/Fam.", false},  {3, "Commento", true},
                                  {4, "Arrangiamento", false},    {5, "Fatturato", false},
                                  {6, "Totali per reparto", true}};
    bool accountTicksBoard = true;  // the account field ticks Chk(4) for account 1, clears it else
    bool checkoutOrder = true;      // "&Stampa" offers the check-out order when Parametri.txt says "S"
    // When the guest type beside the number follows the six rules; otherwise it reads " Individuale".
    enum class Tipo {
        Regole,        // always
        DopoProssimo,  // after ">" only: not for a card found by Enter or handed over
        Mai,           // never
    };
    Tipo tipo = Tipo::Regole;
    std::string hotelListColour = "#FFE0C0";  // pale orange
    std::string fieldColour;                  // the text boxes' background; empty: white

    // The statement routine for the chosen layout; it shows the print menu itself. It may throw:
    // the desk tells the clerk and stays ready.
    std::function<void(const ArgomentiConto&, const ContestoConto&)> print;
    // Today; empty: the clock.
    std::function<text::Date()> today;
};

// The desk of the statement programs without the check-out order, 4452 x 3588 twips: the
// boxes Chk(0) to Chk(5), no "Totali per reparto" (the department totals, where the routine
// has them, are always printed), nothing read of Parametri.txt. `esterni`: the outside
// customers' cards, "N. Conto ...:" beside the number and "Importo Unitario" ticked; else the
// guests in house, "N. Camera :" and no box ticked.
Bill3Layout deskSenzaCheckOut(std::string formName, bool esterni);

// A statement routine, run with the hourglass while it writes the report, not over its print
// menu.
using Estratto = void (*)(const ArgomentiConto&, const ContestoConto&, const framework::print::PrintMenu&,
                          const Variante&);
void conClessidra(Estratto routine, const ArgomentiConto& a, const ContestoConto& c,
                  const framework::print::PrintMenu& menu, const Variante& v = {});

// A statement program: the desk of `layout` with the print menu `deliverable` carries, until
// the desk is left.
int runDesk(int argc, char** argv, const char* deliverable, Bill3Layout (*layout)(framework::print::PrintMenu));

class Bill3DeskTop : public ui::Form {
public:
    // Load: opens the cards for the desk's life and reads the hand-over file. `folder` empty:
    // the archives folder.
    Bill3DeskTop(Bill3Layout layout, framework::ProgramState& state, const std::filesystem::path& folder = {},
                 QWidget* parent = nullptr);

    QGroupBox* SSFrame1;
    QComboBox* Combo1;
    ui::ControlArray<ui::TextBox> Text1;  // 0 room, 1 guest, 2 account, 3 arrival date
    ui::ControlArray<QLabel> Label1;      // 5: the guest type
    ui::ControlArray<QPushButton> Tasto;  // 0 "&Stampa", 1 "&Esci", 2 ">"
    ui::Spinner* NC;
    ui::OptionGroup Opt;
    ui::ControlArray<QCheckBox> Chk;

    const Consegna& consegna() const { return consegna_; }
    int32_t codiceCliente() const { return codice_; }

    // The handlers, as the events call them; tests call them too.
    void Activate();
    void Combo1Click();
    void cercaCamera();     // Enter in the room field
    void dataArrivo();      // Enter in the arrival-date field
    void prossimo();        // ">"
    void TastoClick(int index);
    // The eleven arguments and the context of a statement, as "&Stampa" passes them.
    ArgomentiConto argomenti() const;
    ContestoConto contesto() const;

private:
    void placeControls();
    // The dynaset's current card on the desk; `prossimo` when ">" found it.
    void mostraCliente(bool prossimo = false);
    void svuota(const char* conto);
    bool trova(bool first);
    void apriSchede();
    void stampa();
    text::Date oggi() const;

    Bill3Layout layout_;
    framework::ProgramState& state_;
    std::filesystem::path folder_;
    db::Database cardsDb_;
    db::Recordset cards_;
    std::optional<bool> cardsInDirov_;  // where the cards were last sought
    bool activating_ = false;
    Consegna consegna_;
    int32_t codice_ = 0;
    std::optional<std::string> camera_;  // NumeroCamera of the card shown, trimmed
};

} // namespace billsheet
