/*
 * Lays out the selection window on the shared desk form and runs the whole job from its first
 * button. The constructor fills the two lists with text that is later used unchanged to build date
 * keys. Crea passes that text to zur::Crea, shows each row read in Label2, then holds the returned
 * lock while StampaTabelle asks its questions. A failure while counting or writing is told in a
 * message box.
 */
#include "programs/ZUR/tabapt.h"

#include "programs/ZUR/tabelle.h"

#include "platform/shell/shell.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/text.h"

#include <exception>
#include <optional>
#include <string>

namespace zur {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Creazione Tabelle ZUR";

// Runs to supply the base constructor's argument, before TabAPT's own members exist. `self` may
// therefore only be stored in the click handler here, not used.
desk::DeskLayout layoutOf(framework::ProgramState& state, TabAPT* self) {
    // The oldest normaliser, for the nation keys.
    state.forms.sistema = framework::SistemaForm::oldest();
    desk::DeskLayout s;
    s.formName = "TabAPT";
    s.caption = kCaption;
    s.size = {4455, 2520};
    s.frame = ui::Form::Frame::FixedNoClose;
    s.frameCaption = "Selezione ";
    s.dateField = false;
    s.buttonArray = "Tasto";
    s.buttonCaptions = {"&Crea", "&Esci"};
    s.buttonPlace = desk::ButtonPlace::Below;
    s.buttonSize = {1455, 495};
    s.onButton = [self](int index) {
        if (index == 0) self->Crea();
    };
    return s;
}

} // namespace

std::vector<std::string> anniElenco(const text::Date& oggi) {
    constexpr int kPrimoAnno = 2006;
    const int ultimo = oggi.year() + (oggi.month() == 12 ? 1 : 0);
    std::vector<std::string> out;
    // A clock before December 2005 gives an empty list; December 2005 itself gives 2006 alone.
    for (int y = kPrimoAnno; y <= ultimo; ++y) out.push_back(std::to_string(y));
    return out;
}

TabAPT::TabAPT(framework::ProgramState& state, const std::filesystem::path& folder)
    : Desk(layoutOf(state, this), state), folder_(folder) {
    QWidget* frame = &SSFrame1();
    QGridLayout& grid = frameLayout();
    const char* captions[] = {"Mese / Anno ..........:", "/"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(frame);
        l->setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(*l, captions[i]);
        labels_.add(i, l);
        auto* c = new QComboBox(frame);
        c->setObjectName(QString("Combo1(%1)").arg(i));
        c->setEditable(false);
        combos_.add(i, c);
        grid.addWidget(l, 0, i * 2);
        grid.addWidget(c, 0, i * 2 + 1);
    }
    // Two digits are needed because the text is joined into yyyymmdd keys: "5" would give
    // "2008501" instead of "20080501".
    for (int m = 1; m <= 12; ++m) Combo1(0).addItem(QString("%1").arg(m, 2, 10, QChar('0')));
    for (const std::string& y : anniElenco(text::Date::now())) Combo1(1).addItem(ui::qs(y));
    Combo1(0).setCurrentIndex(0);
    Combo1(1).setCurrentIndex(0);

    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    label2_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label2_->setMinimumHeight(label2_->fontMetrics().height() + 6);
    belowFrame().addWidget(label2_);

    setTabOrder(&Combo1(0), &Combo1(1));
    setTabOrder(&Combo1(1), &Tasto(0));
    setTabOrder(&Tasto(0), &Tasto(1));
    Combo1(0).setFocus(Qt::OtherFocusReason);
    fitSize();
}

void TabAPT::Crea() {
    const std::string mese = ui::text(Combo1(0)), anno = ui::text(Combo1(1));
    // Optional, so that the hourglass can end before a message or question appears.
    std::optional<ui::Hourglass> wait(std::in_place);
    auto fallito = [&](const std::string& testo) {
        wait.reset();
        ui::dialogs().message(testo, kCaption, ui::Icon::Critical);
    };
    try {
        const framework::RunLock turno = zur::Crea(folder_, mese, anno, [this](const std::string& riga) {
            ui::setText(*label2_, riga);
            // Counting runs inside the click, so the label is painted at once rather than when the
            // event loop next runs.
            ui::repaintNow(*label2_);
        });
        wait.reset();
        // From here the tables are in place, so a print program that cannot start gets its own
        // message; `turno` stays held until the questions are over.
        try {
            StampaTabelle(turno);
        } catch (const shell::Error& e) {
            fallito(std::string("Le tabelle ZUR sono pronte, ma il programma di stampa non si avvia:\r\n") + e.what());
        }
    } catch (const std::exception& e) {
        fallito(std::string("Tabelle ZUR non create; restano quelle precedenti.\r\n") + e.what());
    }
}

} // namespace zur
