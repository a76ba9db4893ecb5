#pragma once
// What the editors' tests share: the lines of a list, the rows of a table, a box typed into
// and entered, the filtered print and the desk's menus opened and closed, and the fixture.
#include "programs/FloorRota/archivi_lavoro.h"
#include "programs/FloorRota/desk_layout.h"
#include "programs/FloorRota/editori.h"

#include "framework/filtered/stampa_form.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/modal.h"
#include "testing/ui/scripted_dialogs.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace floorrota::kit {

using V = std::vector<std::string>;

// The rows of `sql` in `database`, fields joined by "|".
inline V tabella(const testing_support::ArchivesFolder& archives, const char* database, const std::string& sql) {
    V out;
    db::Database db = archives.open(database);
    db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        std::string r;
        for (int i = 0; i < rs.fieldCount(); ++i) r += (i ? "|" : "") + rs.field(i).value().toText();
        out.push_back(r);
    }
    return out;
}

// The lines without their trailing blanks.
inline V righe(const ui::ListBox& l) {
    V out;
    for (int i = 0; i < l.count(); ++i) out.push_back(text::RTrim(l.item(i)));
    return out;
}

// Typed into the box, which has the focus, then Enter.
inline void scrivi(EditoreFR3& e, int box, const std::string& testo) {
    e.Text1(box).setFocus();
    e.Text1(box).setValue(testo);
    e.invio(box);
}

// Runs `stampa` and closes the filtered print it opens by "&Esci"; the print's caption.
inline std::string stampaAperta(const std::function<void()>& stampa) {
    std::string caption;
    testing_ui::whenModal([&](QWidget& w) {
        auto& form = dynamic_cast<framework::filtered::Stampa&>(w);
        caption = form.caption();
        form.Tasto_Click(1);  // "&Esci"
    });
    stampa();
    return caption;
}

// Opens `editore` as the desk's menu does and closes it by "&Esci"; its caption and the
// first `n` characters of its first List1 line.
inline std::pair<std::string, std::string> apertoDalMenu(const Editore& editore, framework::ProgramState& state,
                                                         size_t n) {
    ui::Form desk;
    std::string aperto, prima;
    testing_ui::whenModal([&](QWidget& w) {
        auto& e = dynamic_cast<EditoreFR3&>(w);
        aperto = e.caption();
        prima = e.List1->count() > 0 ? e.List1->item(0).substr(0, n) : "";
        e.T_Click(3);
    });
    editore(desk, state);
    return {aperto, prima};
}

// The first hotel, the program's normaliser, the work databases made, the dialogs scripted.
class Banco : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        state.NumeroHotel = 1;
        state.forms.sistema = framework::SistemaForm::oldest();
        CreaArchiviLavoro(folder.path());
    }

    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
};

} // namespace floorrota::kit
