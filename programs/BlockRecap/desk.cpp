#include "programs/BlockRecap/desk.h"

#include "framework/registry.h"
#include "platform/ui/form.h"

#include <QCoreApplication>

#include <optional>

namespace blockrecap {

std::unique_ptr<framework::desk::Desk> BRcDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                                             const std::filesystem::path& folder, std::function<text::Date()> clock,
                                             std::chrono::milliseconds attesa) {
    using namespace framework::desk;
    state.forms.sistema = framework::SistemaForm::modesToThree();
    state.CodiceAssistenza = framework::optionLettersOfHotel1(folder);
    if (state.CodiceAssistenza.empty()) state.CodiceAssistenza = " ";

    DeskLayout l;
    l.formName = "BRcDT";
    l.caption = "Riepilogo Davurivadu";
    l.size = {2532, 1692};
    l.place = Twips{1908, 1704};
    l.frame = ui::Form::Frame::FixedNoClose;
    l.frameCaption = "Periodo ";
    l.dateLabel = "Dalla data :";
    l.dateMaxChars = 10;
    l.startWithToday = false;
    l.onFocus = OnFocus::TodaySelected;
    l.rules = DateRules{.normaliseFirst = true, .onBad = OnBadDate::Clear};
    // The report counts on a real date: a refused one gets the date message and runs nothing.
    l.checkBeforePrint = true;
    l.buttonArray = "T";
    l.buttonCaptions = {"&Stampa", "&Esci"};
    l.buttonPlace = ButtonPlace::Below;
    l.buttonSize = {1095, 405};
    l.buttonFont = "Book Antiqua";
    l.buttonPoints = 10.2;
    l.exitBold = true;
    l.today = clock;

    auto slot = std::make_shared<Desk*>(nullptr);
    l.print = [slot, folder, clock, attesa, menu = std::move(menu)](const std::string& date) {
        Desk& d = **slot;
        const std::string before = d.caption();
        // The new caption shows at once, though the run keeps the event loop until it ends;
        // the clerk's clicks wait for the run.
        Esecuzione e{folder, clock,
                     [&d](const std::string& t) {
                         d.setCaption(t);
                         QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                     },
                     attesa};
        // The normal pointer is back before the print menu shows.
        std::optional<ui::Hourglass> wait(std::in_place);
        try {
            StampaBRc(date, e, [&] {
                wait.reset();
                if (menu) menu();
            });
        } catch (...) {
            d.setCaption(before);
            throw;
        }
    };
    auto desk = std::make_unique<Desk>(std::move(l), state);
    // The designed width is narrower than the caption: the window manager would cut it.
    desk->setCaptionFits(true);
    *slot = desk.get();
    return desk;
}

} // namespace blockrecap
