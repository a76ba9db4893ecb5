#pragma once
// GRDeskTop, the desk of the list of companies invoiced, under the management password: the
// period and "Dettaglio doc." in a frame, "&Stampa" and "&Esci" beside it, the status line
// below; and Avviso, the notice the clerk accepts before each run.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "framework/startup.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>

namespace patronroll {

inline constexpr char kTestoAvviso[] =
    "Il presente software estrae i dati dall'archivio fatture del gestionale, i dati anagrafici vengono acquisiti "
    "dall'anagrafica ditte abituali quando esiste o, in alternativa, dall'intestazione delle fatture stesse. La ditta "
    "svilupattrice del software non è in alcun modo responsabile di dati rilevati non corretti, se dovuto a mancate "
    "compilazioni delle anagrafiche o doppie registrazioni o qualunque altro intervento diretto dell'utente. Il filtro "
    "che determina la provenienza geografica di una azienda è determinato dalla presenza della provincia in anagrafica "
    "e/o dalla sigla 'I' (Italia) nella casella stato. Quando queste informazioni non risultano compilate in modo "
    "corretto l'elenco potrebbe non risultare completo.";

// The notice: "Esco" sets `letto` to 0, "Ho letto e proseguo" to 1; either closes it. Its
// close box leaves `letto` as it was.
class Avviso : public ui::Form {
public:
    Avviso(int& letto, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton& Command1(int index) { return buttons_(index); }
    void click(int index);

private:
    int& letto_;
    ui::ControlArray<QPushButton> buttons_;
};

class GRDeskTop : public framework::desk::Desk {
public:
    // Load runs the start-up sequence with `startup` (its folder: `folder`), each activation
    // the access check. `folder` empty: the archives folder.
    GRDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
              framework::StartupOptions startup = {});

    QCheckBox* Chk = nullptr;  // "Dettaglio doc.": one row per invoice
    QLabel* Label2 = nullptr;  // the status line
    int AvvisoLetto = 0;
    // Shows the notice; tests set it to answer without a modal loop.
    std::function<void(Avviso&)> onAvviso;

    // "&Stampa", as the button calls it; tests call it too.
    void stampa();

private:
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
};

} // namespace patronroll
