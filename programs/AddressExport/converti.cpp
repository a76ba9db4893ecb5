/*
 * Builds the filtered print form and gives it an action that exports the chosen clients instead of
 * printing them. The form hands its criteria to the lambda, esporta copies the rows and reports
 * percentages back, and a closing message gives the counts or the error.
 */
#include "programs/AddressExport/converti.h"

#include "programs/AddressExport/indirizzi.h"

#include "archives/rules.h"
#include "platform/files/files.h"
#include "platform/text/format.h"
#include "platform/ui/dialogs.h"

namespace addressexport {

namespace {
constexpr const char kCaption[] = "Conversione Indirizzi";
}

std::unique_ptr<framework::filtered::Stampa> Converti(framework::ProgramState& state, const std::filesystem::path& folder) {
    state.NomeStampa = kNomeStampa;
    const std::filesystem::path where = folder.empty() ? files::archivesFolder() : folder;
    framework::filtered::Stampa::SoloSelezione selezione{
        kCaption, "E' necessario definire un criterio per la selezione!",
        [where](const std::string& criteria, framework::filtered::Stampa& form) {
            Esito e;
            try {
                // busy lives inside the try block, so it is destroyed before either message opens,
                // after a success as after an exception.
                ui::Hourglass busy;
                e = esporta(where, criteria, [&form](double pct) {
                    form.setCaption(std::string(kCaption) + " (" + text::Format(pct, "#0.00") + "%)");
                    // The copy runs to its end inside this handler, without going back to the
                    // event loop, so the form is repainted by hand to let the progress show.
                    ui::repaintNow(form);
                });
            } catch (const std::exception& err) {
                ui::dialogs().message(std::string("Esportazione non eseguita: ") + err.what(), kCaption,
                                      ui::Icon::Critical);
                return;
            }
            std::string text = "Esportati " + std::to_string(e.copiati) + " clienti in Indirizzi.mdb.";
            if (e.tagliati > 0)
                text += "\r\n" + std::string(archives::kTestiTagliati) + std::to_string(e.tagliati) + ".";
            ui::dialogs().message(text, kCaption);
        }};
    auto form = std::make_unique<framework::filtered::Stampa>(state, std::move(selezione), where);
    form->setObjectName("Converti");
    return form;
}

} // namespace addressexport
