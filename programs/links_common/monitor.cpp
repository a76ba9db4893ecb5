/*
 * Prepares what a link's cycle works with, and turns a step's std::exception into a monitor line
 * so that the caller can go on.
 */
#include "programs/links_common/monitor.h"

#include "platform/files/files.h"

namespace links {

Contesto contestoDi(const std::filesystem::path& archivi, std::string cartella, int postazione, Orologio orologio) {
    Contesto c;
    c.archivi = archivi.empty() ? files::archivesFolder() : archivi;
    c.cartella = std::move(cartella);
    c.postazione = postazione;
    // An empty clock must not replace the default one: calling it later would throw
    // std::bad_function_call.
    if (orologio) c.orologio = std::move(orologio);
    return c;
}

LinkForm::LinkForm(QWidget* parent, Chiusura chiusura) : ResidentForm(parent, chiusura) {
    List1 = new ui::ListBox(this);
}

void LinkForm::monitor(const std::string& riga) {
    const int i = List1->addItem(riga);
    List1->lines().scrollToItem(List1->lines().item(i));
}

bool passo(const Monitor& m, const std::string& chi, const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        m(chi + ": " + e.what());
    }
    return false;
}

} // namespace links
