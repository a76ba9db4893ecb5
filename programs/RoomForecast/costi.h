#pragma once
// ImpCosti: the cost of each room of the hotel, kept in ColonneGAC for the per-type forecast;
// the hotel's rooms listed beside to help the clerk.
#include "framework/loaded_record.h"
#include "programs/RoomForecast/desk.h"

#include "framework/program_state.h"
#include "platform/text/currency.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <optional>
#include <string>

namespace roomforecast {

inline constexpr char kNomeStampaCosti[] = "Costi_Camere";

// The cost row of `hotel` whose room is `sigla` exactly as given (no trimming, no case folding).
// `caricato` gets the room's cost rows as read, for the save.
std::optional<text::Currency> costoCamera(const std::filesystem::path& folder, int16_t hotel, const std::string& sigla,
                                          framework::LoadedRecord* caricato = nullptr);
// The row of `sigla` changed, or added when there is none, in one transaction: two workstations
// never make two rows of one room. A cost the form loaded (`caricato`) that another workstation
// changed or deleted since is not written over: framework::RunError saying so.
void registraCosto(const std::filesystem::path& folder, int16_t hotel, const std::string& sigla, text::Currency costo,
                   const framework::LoadedRecord& caricato = {});
// The row of `sigla` (exactly as given) deleted; false when there was none.
bool cancellaCosto(const std::filesystem::path& folder, int16_t hotel, const std::string& sigla);

class ImpCosti : public ui::Form {
public:
    // `folder` empty: the archives folder. ColonneGAC.mdb must exist (the desk made it).
    ImpCosti(framework::ProgramState& state, const std::filesystem::path& folder = {}, QWidget* parent = nullptr);

    QGroupBox* SSFrame1 = nullptr;
    ui::ControlArray<QLabel> Label2;        // 0 "N.Camera", 1 "Costo"
    ui::ControlArray<ui::TextBox> Text1;    // 0 the room, 1 the cost
    QLabel* Label4 = nullptr;               // the header of List2
    ui::ListBox* List2 = nullptr;           // the hotel's rooms
    QLabel* Label5 = nullptr;               // List2's totals: the beds
    QLabel* Label1 = nullptr;               // the header of List1
    ui::ListBox* List1 = nullptr;           // the cost rows
    ui::ControlArray<QPushButton> Tasto;    // "&Registra", "&Cancella", "&Stampa", "&Esci"

    // The handlers, as the events call them; tests call them too.
    void riempiListe();
    bool invioCamera();
    bool invioCosto();
    void clickCamera(int riga);
    void clickCosto(int riga);
    void Tasto_Click(int index);

private:
    void riempiCosti();
    void errore(const std::exception& e);

    framework::ProgramState& state_;
    std::filesystem::path folder_;
    framework::LoadedRecord caricato_;  // the cost of the room in the box, as read
};

// What the program's desk opens beside the per-type table: the per-arrangement table on the
// "No" of the table question, and this form from the menu "&Costi".
RFDeskTop::Aggiunte aggiunteProgramma();

} // namespace roomforecast
