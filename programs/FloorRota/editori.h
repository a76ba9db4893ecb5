#pragma once
// The housekeeping editors of FloorRota. They all behave alike: boxes that act on Enter and
// normalise what is typed, lists of the current hotel's rows, and the four buttons "&Registra"
// (find the row by its key, rewrite it or add it), "&Stampa" (the filtered print of the
// editor's report), "&Cancella" (after "Sei sicuro?") and "&Esci". Each editor is that
// behaviour plus its boxes, key, lists and texts; only what differs is its own code.
#include "framework/lists.h"
#include "framework/loaded_record.h"
#include "framework/program_state.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace floorrota {

inline constexpr int kRigheLista = 9999;

// One box of Text1.
struct Casella {
    const char* etichetta;
    int massimo;         // characters the clerk can type
    const char* campo;   // the field it stores; nullptr: display only
    int modo = 0;        // Sistema: 0 text, 1 number
};

// What an editor gives the common behaviour.
struct SchedaEditore {
    const char* formName;
    const char* caption;
    bool centrato = true;          // else at its designed place
    const char* database;
    const char* tabella;
    std::vector<Casella> caselle;
    std::vector<int> chiave;       // the boxes that with the hotel find a row
    std::vector<int> richieste;    // the boxes Registra requires
    const char* nomeStampa;        // the filtered print's report
    const char* titoloCancella;    // the title of "Sei sicuro?"
    bool tasti = true;             // the four buttons T; false: the editor makes its own
};

class EditoreFR3 : public ui::Form {
public:
    // `folder` empty: the archives folder. The rows are those of state.NumeroHotel.
    EditoreFR3(SchedaEditore scheda, framework::ProgramState& state, const std::filesystem::path& folder = {},
               QWidget* parent = nullptr);

    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QLabel> Label1;     // the boxes' labels
    ui::ControlArray<QPushButton> T;     // "&Registra", "&Stampa", "&Cancella", "&Esci"
    ui::ListBox* List1 = nullptr;        // the master rows, headed by Label2
    QLabel* Label2 = nullptr;

    // The handlers, as the events call them; tests call them too.
    void T_Click(int index);
    virtual bool invio(int index) = 0;  // Enter in Text1(index)
    // A click on line `riga` of List1: its first six characters, trimmed, into the key box,
    // then Enter there.
    void List1Click(int riga);

protected:
    static constexpr int kMargine = 10, kRiga = 28, kEtichetta = 130, kAltezzaRiga = 15;
    static QFont grassetto(QFont f);

    // Sistema in this program's form, written back into the box.
    std::string normalizza(int index);
    bool vuota(int index) const;
    // The box text as look-ups compare it: trimmed.
    std::string cercato(int index) const;

    // A list box and its header label under the boxes; `righe` lines high; `ordinata`: the
    // box sorts its lines by their text.
    ui::ListBox& nuovaLista(QLabel*& testata, int x, int y, int larghezza, int righe, bool ordinata = false);
    // The width of `n` characters of the lists' font, with room for the frame and a scroll bar.
    static int larghezzaCaratteri(int n);
    // The four buttons spread over `larghezza` at `y`.
    void disponiTasti(int y, int larghezza);
    // The rows of `tabellaOSql` of `database` that match `criterio`, through RiempiLista.
    void riempi(ui::ListBox& lista, QLabel& testata, const framework::Colonne& colonne, const char* database,
                const std::string& tabellaOSql, const std::string& criterio);
    std::string criterioHotel() const;
    // List1's chambermaids of the hotel in code order (`ordinate`) or as stored.
    void riempiCameriere(bool ordinate);
    // List1 of the chambermaids at `y`, `righe` lines high, the buttons under it; each
    // activation fills it in code order and puts the focus on the key box.
    void listaCameriere(int y, int righe);

    // Registra and Cancella, after the editor's own checks; false when a required box is empty
    // or accetta refused.
    bool registra();
    // Asks "Sei sicuro?" unless a key box is empty or accetta refused; on Yes deletes the row
    // when found.
    enum class Cancellazione { ChiaveVuota, Rifiutata, No, Si };
    Cancellazione cancella();
    // The editor's own check before Registra (`tasto` 0) or Cancella (2) goes on, once the
    // required boxes hold something; a refusal tells the clerk why and sets the focus.
    virtual bool accetta(int tasto);
    // The fields that with the hotel find the row, and their values; by default the key boxes,
    // trimmed. `cancella`: the look-up of Cancella.
    struct Campo {
        std::string nome;
        db::Value valore;
    };
    virtual std::vector<Campo> chiave(bool cancella);
    // Writes the row's fields but the hotel; by default each box with a field, as it stands.
    virtual void scriviCampi(db::Recordset& rs);
    virtual void dopoRegistra() = 0;
    virtual void dopoCancella(bool si) = 0;

    // The stored row of the key the boxes hold, as a load shows it and Registra reads it again;
    // by default every field.
    virtual framework::RecordQuery queryRiga();
    // Reads that row now and keeps it as the one loaded: the boxes are filled from it, and
    // Registra refuses once another station has changed or deleted it.
    const framework::LoadedRecord& caricaRiga();
    framework::LoadedRecord caricata_;

    SchedaEditore scheda_;
    framework::ProgramState& state_;
    std::filesystem::path folder_;

private:
    // The key criterion with its values, for a Dynaset of the table.
    std::string sqlChiave(std::vector<db::Value>& valori, bool cancella);
};

// "Codici Operatori": the chambermaids' codes, names and notes.
class ArchOp : public EditoreFR3 {
public:
    explicit ArchOp(framework::ProgramState& state, const std::filesystem::path& folder = {}, QWidget* parent = nullptr);
    bool invio(int index) override;

private:
    void dopoRegistra() override;
    void dopoCancella(bool si) override;
};

// "Assegnazione camere di competenza": the rooms of one chambermaid.
class ArchCamAss : public EditoreFR3 {
public:
    explicit ArchCamAss(framework::ProgramState& state, const std::filesystem::path& folder = {},
                        QWidget* parent = nullptr);
    bool invio(int index) override;
    ui::ListBox* List2 = nullptr;  // her rooms, headed by Label3
    QLabel* Label3 = nullptr;
    void List2Click(int riga);

private:
    void dopoRegistra() override;
    void dopoCancella(bool si) override;
    // `ordinate`: in room order, else as stored.
    void riempiCamere(bool ordinate);
};

} // namespace floorrota
