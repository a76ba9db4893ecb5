#include "programs/StayProjection/desk.h"

#include "programs/StayProjection/previsione.h"

#include "framework/desk/period_desk.h"
#include "platform/files/files.h"

namespace stayprojection {

namespace {

framework::desk::DeskLayout disegno(SPjDeskTop* self) {
    framework::desk::DeskLayout l;
    l.formName = "SPjDeskTop";
    l.caption = "Previsione Presenze/Produzione";
    l.size = {4740, 1785};
    l.datePair = framework::desk::DatePairLayout{"Dalla data ............:", "Alla data ...............:",
                                                 framework::DatePairForm::Base, "white"};
    l.buttonPlace = framework::desk::ButtonPlace::Beside;
    l.buttonSize = {1215, 495};
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return l;
}

} // namespace

SPjDeskTop::SPjDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                       const std::filesystem::path& folder, framework::StartupOptions startup)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    if (startup.folder.empty()) startup.folder = folder_;
    framework::installStartup(*this, state, std::move(startup));
}

void SPjDeskTop::stampa() {
    // The boxes are checked only on Enter: an empty or wrong date is refused here, before the
    // work table is touched. A reversed period lists no day.
    framework::desk::printPeriod(
        *this, state_, framework::PeriodOrder::Any,
        [this](const std::string& dal, const std::string& al) { StampaPresenzeProduzione(folder_, dal, al); }, menu_);
}

} // namespace stayprojection
