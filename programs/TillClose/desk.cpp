/*
 * Builds the desk window of the cash closing and checks the figures before they are printed. The
 * breakdown sits in 17 indexed fields, where a note's amount is found at the index of its count
 * plus 7. Enter in a field normalises it, updates the amount and total that depend on it and moves
 * the focus. Stampa goes through the same steps again, compares the withdrawal with the total and
 * hands the values to StampaChiusura.
 */
#include "programs/TillClose/desk.h"

#include "programs/TillClose/prelievo.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>

#include <algorithm>
#include <optional>

namespace tillclose {

namespace {

namespace desk = framework::desk;

constexpr int kPezzi = 2;     // characters of a count
constexpr int kImporto = 8;   // of an amount of the breakdown
constexpr int kPrelievo = 10; // of the withdrawal
// Indexes of Text2, except kTotale, which is one of Label2. 0 to 6 are the note counts and 7 to 13
// their amounts, so the amounts to be summed run without a gap from 7 to kAssegni.
constexpr int kMonete = 14, kAssegni = 15, kNumeroAssegni = 16, kTotale = 7;
// Name of the property that remembers a field's typing limit, since mostra may raise the field's
// current maximum.
constexpr const char kLimite[] = "limite";

const char* const kEtichette[] = {"x € 500,00 =", "x € 200,00 =", "x € 100,00 =", "x €   50,00 =",
                                  "x €   20,00 =", "x €   10,00 =", "x €     5,00 ="};

// Runs before the Desk base is constructed, so `self` may be stored in the handler but not used
// here.
desk::DeskLayout layoutOf(TillCloseDT* self, std::function<text::Date()> now) {
    desk::DeskLayout s;
    s.formName = "TillCloseDT";
    s.caption = "Chiusura Cassa";
    s.size = {6300, 4200};
    s.frame = ui::Form::Frame::FixedNoClose;
    s.frameCaption = "Selezione dati ";
    s.dateLabel = "Data di riferimento : ";
    s.dateMaxChars = 10;
    s.onFocus = desk::OnFocus::SelectAll;
    s.rules = {.normaliseFirst = false, .onBad = desk::OnBadDate::Today};
    s.buttonPlace = desk::ButtonPlace::Below;
    s.buttonSize = {1455, 495};
    s.exitBold = true;
    s.onButton = [self](int index) {
        if (index == 0) self->Stampa();
    };
    s.today = std::move(now);
    return s;
}

ui::TextBox* campo(QWidget* parent, const std::string& name, int limit, const char* initial) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(ui::qs(name));
    t->setMaxChars(limit);
    t->setProperty(kLimite, limit);
    t->setValue(initial);
    return t;
}

QLabel* etichetta(QWidget* parent, const std::string& name, const char* caption) {
    auto* l = new QLabel(parent);
    l->setObjectName(ui::qs(name));
    ui::setText(*l, caption);
    return l;
}

void messaggio(const char* testo, const char* titolo) { ui::dialogs().message(testo, titolo, ui::Icon::Warning); }

} // namespace

// `now` is copied for the layout first and moved into now_ afterwards, as the base is initialised
// before the members. fitSize comes last, when the added controls are in place.
TillCloseDT::TillCloseDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                         std::function<text::Date()> now)
    : Desk(layoutOf(this, now), state), state_(state), menu_(std::move(menu)), now_(std::move(now)) {
    placeOwnControls();
    fitSize();
}

void TillCloseDT::placeOwnControls() {
    QWidget* frame = &SSFrame1();
    QGridLayout& top = frameLayout();
    Desk::Text1().setObjectName("Text1(0)");
    Desk::Text1().setProperty(kLimite, 10);
    Label1().setObjectName("Label1(0)");

    prelievo_ = campo(frame, "Text1(1)", kPrelievo, "0,00");
    prelievo_->setAlignment(Qt::AlignRight);
    prelievo_->setFixedWidth(Form::twips(1200));
    top.setColumnMinimumWidth(2, Form::twips(300));
    top.addWidget(etichetta(frame, "Label1(1)", "Prelievo finale .......:"), 0, 3);
    top.addWidget(prelievo_, 0, 4);
    setFocusAfterDate(prelievo_);

    // Two columns of four rows, then the cheques with the total at the right.
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(3, Form::twips(400));
    for (int i = 0; i < 17; ++i) {
        const bool conta = i <= 6 || i == kNumeroAssegni;
        ui::TextBox* t = campo(frame, "Text2(" + std::to_string(i) + ")", conta ? kPezzi : kImporto,
                               conta ? "0" : "0,00");
        t->setFixedWidth(Form::twips(conta ? 450 : 1200));
        if (!conta) t->setAlignment(Qt::AlignRight);
        // The notes' amounts are always computed.
        t->setEnabled(i < 7 || i > 13);
        t->setOnEnter([this, i](ui::TextBox&) {
            enterText2(i);
            return false;
        });
        text2_.add(i, t);
    }
    // Notes 0 to 3 fill rows 0 to 3 at the left, and 4 to 6 fill rows 0 to 2 at the right: note 5
    // lands in row 1, column 4. Row 3 at the right is left for the coins.
    for (int i = 0; i < 7; ++i) {
        const int riga = i % 4, colonna = i < 4 ? 0 : 4;
        grid->addWidget(&Text2(i), riga, colonna);
        grid->addWidget(&label2_.add(i, etichetta(frame, "Label2(" + std::to_string(i) + ")", kEtichette[i])), riga,
                        colonna + 1);
        grid->addWidget(&Text2(i + 7), riga, colonna + 2);
    }
    grid->addWidget(etichetta(frame, "Label3(0)", "Monete    ="), 3, 5, Qt::AlignRight);
    grid->addWidget(&Text2(kMonete), 3, 6);
    grid->addWidget(&Text2(kNumeroAssegni), 4, 0);
    grid->addWidget(etichetta(frame, "Label3(1)", "assegni x"), 4, 1);
    grid->addWidget(&Text2(kAssegni), 4, 2);
    QLabel* totale = etichetta(frame, "Label2(7)", "0,00");
    QFont bold = totale->font();
    bold.setBold(true);
    totale->setFont(bold);
    totale->setFrameStyle(QFrame::Box | QFrame::Plain);
    totale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totale->setFixedWidth(Form::twips(1200));
    grid->addWidget(&label2_.add(kTotale, totale), 4, 6);
    top.addLayout(grid, 1, 0, 1, 5);

    prelievo_->setOnEnter([this](ui::TextBox&) {
        enterText1(1);
        return false;
    });

    // The clerk starts at the date and tabs through the fields in the order Enter takes.
    std::vector<QWidget*> ordine = {&Desk::Text1(), prelievo_};
    // The amounts 7 to 13 are disabled and so left out of the chain.
    for (int i = 0; i < 7; ++i) ordine.push_back(&Text2(i));
    for (int i : {kMonete, kNumeroAssegni, kAssegni}) ordine.push_back(&Text2(i));
    ordine.push_back(&T(0));
    ordine.push_back(&T(1));
    for (size_t i = 0; i + 1 < ordine.size(); ++i) setTabOrder(ordine[i], ordine[i + 1]);
    Desk::Text1().setFocus(Qt::OtherFocusReason);
}

ui::TextBox& TillCloseDT::Text1(int index) {
    if (index == 0) return Desk::Text1();
    if (index == 1) return *prelievo_;
    throw std::out_of_range("no control of index " + std::to_string(index));
}

void TillCloseDT::mostra(ui::TextBox& field, const std::string& value) {
    // A value the program sets is shown whole, as the clerk could never type it.
    const int limit = field.property(kLimite).toInt();
    // The limit comes from the property, so the maximum shrinks back after a long value: with
    // limit 8, a text of 9 characters raises it to 9 and the next short one restores 8.
    field.setMaxLength(std::max(limit, static_cast<int>(value.size())));
    field.setValue(value);
}

void TillCloseDT::enterText1(int index) {
    if (index == 0) {
        enterPressed();
        return;
    }
    mostra(Text1(1), normalizzaImporto(state_, Text1(1).value()));
    T(0).setFocus(Qt::OtherFocusReason);
}

// Normalises a count and refreshes its amount: 3 in Text2(3) puts 3 × 50 = 150 in Text2(10). On a
// bad count it shows a message, puts the focus back on the field and returns false, leaving the
// old amount in place. The cheques have no computed amount, so index 16 skips that step.
bool TillCloseDT::contaPezzi(int index) {
    ui::TextBox& field = Text2(index);
    const std::string t = normalizzaPezzi(state_, field.value());
    mostra(field, t);
    const std::optional<long> n = pezzi(t);
    if (!n) {
        messaggio(kPezziNonValidi, kTitoloPrelievo);
        field.setFocus(Qt::OtherFocusReason);
        field.selectAll();
        return false;
    }
    if (index < 7) mostra(Text2(index + 7), importoPezzi(state_, *n, kTagli[static_cast<size_t>(index)]));
    return true;
}

// Adds up what fields 7 to 15 show, so callers must refresh those first.
void TillCloseDT::ricalcolaTotale() {
    text::Currency totale;
    for (int i = 7; i <= kAssegni; ++i) totale += valoreImporto(Text2(i).value());
    ui::setText(Label2(kTotale), testoImporto(state_, totale));
}

// Indexes 7 to 13 match no branch, as those fields are computed. A bad count returns before the
// total and the focus change, since contaPezzi has already put the focus on the field in error.
void TillCloseDT::enterText2(int index) {
    if (index < 7) {
        if (!contaPezzi(index)) return;
        ricalcolaTotale();
        Text2(index < 6 ? index + 1 : kMonete).setFocus(Qt::OtherFocusReason);
    } else if (index == kMonete || index == kAssegni) {
        mostra(Text2(index), normalizzaImporto(state_, Text2(index).value()));
        ricalcolaTotale();
        T(0).setFocus(Qt::OtherFocusReason);
    } else if (index == kNumeroAssegni) {
        // The cheques' count is printed only; it takes no part in the total.
        if (contaPezzi(index)) Text2(kAssegni).setFocus(Qt::OtherFocusReason);
    }
}

// A count that cannot be read becomes 0 here; Stampa has checked the counts before it calls this.
Scomposizione TillCloseDT::scomposizione() const {
    Scomposizione s;
    auto conta = [&](int i) { return pezzi(text2_(i).value()).value_or(0); };
    for (int i = 0; i < 7; ++i) {
        s.pezzi[static_cast<size_t>(i)] = conta(i);
        s.banconote[static_cast<size_t>(i)] = valoreImporto(text2_(i + 7).value());
    }
    s.monete = valoreImporto(text2_(kMonete).value());
    s.assegni = conta(kNumeroAssegni);
    s.importoAssegni = valoreImporto(text2_(kAssegni).value());
    return s;
}

void TillCloseDT::Stampa() {
    // Every field as its Enter would leave it, so that the check and the report use what the
    // clerk sees, counts typed without Enter included.
    const text::Date oggi = now_ ? now_() : text::Date::now();
    const desk::EnterOutcome data = desk::enterDate(Text1(0).value(), deskLayout().rules, state_, oggi);
    Text1(0).setValue(data.expanded);
    if (!data.valid) {
        messaggio(desk::kDateMessageText, desk::kDateMessageTitle);
        Text1(0).setFocus(Qt::OtherFocusReason);
        return;
    }
    mostra(Text1(1), normalizzaImporto(state_, Text1(1).value()));
    // Counts come before the total, because a note's count rewrites the amount that
    // ricalcolaTotale reads. The first bad one stops the print, its message already shown.
    for (int i : {0, 1, 2, 3, 4, 5, 6, kNumeroAssegni})
        if (!contaPezzi(i)) return;
    for (int i : {kMonete, kAssegni}) mostra(Text2(i), normalizzaImporto(state_, Text2(i).value()));
    ricalcolaTotale();

    const text::Currency prelievo = valoreImporto(Text1(1).value());
    // Compares with the total as displayed. With 3 notes of 50, 2 of 20 and 5,00 in coins the
    // withdrawal must be 195,00, or nothing is printed.
    if (prelievo != valoreImporto(ui::text(Label2(kTotale)))) {
        messaggio(kPrelievoDiverso, kTitoloPrelievo);
        Text2(0).setFocus(Qt::OtherFocusReason);
        return;
    }
    // The hourglass ends where the menu opens.
    std::optional<ui::Hourglass> wait(std::in_place);
    StampaChiusura({}, Text1(0).value(), prelievo, scomposizione(), now_, [&] {
        wait.reset();
        if (menu_) menu_();
    });
}

} // namespace tillclose
