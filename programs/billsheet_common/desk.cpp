/*
 * Runs the window from which a guest's statement is printed: it finds a card by hotel, room and,
 * in some layouts, arrival date, then turns the fields and boxes into arguments for the layout's
 * print routine. The constructor builds the controls; Activate fills the hotel list and brings
 * back the guest handed over by LeggiConto. The searches share one open recordset, whose position
 * decides what ">" finds next. mostraCliente copies the card's number and room into codice_ and
 * camera_, and stampa refuses to go on without them.
 */
#include "programs/billsheet_common/desk.h"

#include "framework/desk/desk_program.h"

#include "archives/definitions.h"
#include "archives/room_signals.h"
#include "archives/rules.h"
#include "framework/desk/date_box.h"
#include "framework/print/menu_stampa.h"
#include "framework/registry.h"
#include "platform/db/jet/translate.h"
#include "platform/files/files.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <algorithm>
#include <exception>

namespace billsheet {

namespace {

// The designed sizes include the border and the title bar; the client area is what is left.
constexpr int kBorderTwips = 90;
constexpr int kTitleTwips = 390;

const char kDomandaCheckOut[] =
    "Vuoi disabilitare gli addebiti automatici?\r\n\r\n(Rispondendo 'Si' sarà inviato l'ordine di check-out\r\n"
    "ai dispositivi di addebito esterni quali PayTV, Internet, Ristorante, Bar)";
const char kNessunCliente[] =
    "Nessun cliente selezionato: scrivere il numero di camera e premere Invio, poi \"Stampa\".";

bool is(const db::Value& v, const char* text) { return !v.isNull() && v.toText() == text; }
// Not the opposite of is(): a null value fails both, so no rule of tipoCliente that tests a null
// field applies.
bool isNot(const db::Value& v, const char* text) { return !v.isNull() && v.toText() != text; }
bool above(const db::Value& v, long n) { return !v.isNull() && v.toDouble() > n; }
bool equal(const db::Value& v, long n) { return !v.isNull() && v.toDouble() == n; }

// The limits match the int16_t fields the callers cast to, so no cast overflows: "40000" gives 0.
// Both limits are exclusive, so -32768 gives 0 too.
int numberOf(const std::string& s) {
    const double v = text::Val(s);
    return v > -32768 && v < 32768 ? static_cast<int>(v) : 0;
}

} // namespace

void conClessidra(Estratto routine, const ArgomentiConto& a, const ContestoConto& c,
                  const framework::print::PrintMenu& menu, const Variante& v) {
    // Held in an optional so that it can end before the function does. If the routine throws or
    // never calls back, it ends with the function instead.
    std::optional<ui::Hourglass> busy(std::in_place);
    routine(
        a, c,
        [&] {
            // The hourglass goes before the menu opens, or it would stay over a menu that waits
            // for the user.
            busy.reset();
            if (menu) menu();
        },
        v);
}

// Gives the layout shared by desks without a check-out order; esterni changes the caption, the
// card archive, the room label and the first tick. print is left to the caller, and stampa() stops
// short of printing while it is empty.
Bill3Layout deskSenzaCheckOut(std::string formName, bool esterni) {
    Bill3Layout s;
    s.formName = std::move(formName);
    if (esterni) {
        s.caption = "Stampa Estratto Conto Esterni";
        s.cardsFile = archives::file::ClientiEsterni;
        s.roomLabel = "N. Conto ...:";
    }
    s.size = {4452, 3588};
    s.guestLabel = "Cliente ......:";
    // The first number of each box is the one argomenti() and contesto() ask for, so boxes may be
    // reordered but not renumbered. Box 6 is absent, which leaves the department totals on.
    s.boxes = {{0, "Importo Unitario", esterni}, {1, "Intestazione Ditta", false}, {2, "Compl. Grp/Fam.", false},
               {3, "Commento", false},           {4, "Arrangiamento", false},      {5, "Fatturato", false}};
    s.checkoutOrder = false;
    return s;
}

int runDesk(int argc, char** argv, const char* deliverable, Bill3Layout (*layout)(framework::print::PrintMenu)) {
    return framework::desk::runDesk(
        argc, argv, deliverable,
        framework::desk::MakeDesk([layout](framework::ProgramState& state, framework::print::PrintMenu menu) {
            return std::make_unique<Bill3DeskTop>(layout(std::move(menu)), state);
        }));
}

// The rules run in order and a later match replaces an earlier one: a card with CapoFamiglia "S"
// and a CodiceCapoGruppo of 12 ends as "Componente gruppo". The result is empty when none fits,
// for instance with "U", both codes 0 and a null NumeroComponente.
std::optional<std::string> tipoCliente(const Ruoli& r) {
    std::optional<std::string> tipo;
    if (is(r.CapoFamiglia, "S")) tipo = "Capo famiglia";
    if (above(r.CodiceCapoFamiglia, 0)) tipo = "Componente nucleo famigliare";
    if (above(r.CodiceCapoGruppo, 0)) tipo = "Componente gruppo";
    if (equal(r.NumeroComponente, 1) && is(r.CapoFamiglia, "U")) tipo = "Individuale - capo camera";
    if (above(r.NumeroComponente, 1) && is(r.CapoFamiglia, "U")) tipo = "Individuale - non capo camera";
    if (isNot(r.CapoFamiglia, "U") && isNot(r.CapoFamiglia, "S") && isNot(r.CapoGruppo, "S") &&
        equal(r.CodiceCapoFamiglia, 0) && equal(r.CodiceCapoGruppo, 0))
        tipo = " Individuale";
    return tipo;
}

Bill3DeskTop::Bill3DeskTop(Bill3Layout layout, framework::ProgramState& state, const std::filesystem::path& folder,
                           QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose),
      layout_(std::move(layout)),
      state_(state),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setObjectName(ui::qs(layout_.formName));
    setCaption(layout_.caption);
    state_.forms.sistema = sistemaForm();
    placeControls();
    setCentred(false);
    move(twips(layout_.place.x), twips(layout_.place.y));

    // Load: the cards stay open for the desk's life, so ">" goes on from the card found last.
    // Cards that follow DIROV wait for the hotel's option letters.
    if (!layout_.cardsFollowDirov) apriSchede();
    consegna_ = LeggiConto(folder_);
    // Only the number is known at this point. Activate looks up the card later, once the hotel is
    // settled, and until then camera_ and the name field are empty.
    codice_ = consegna_.cliente;
    setOnActivate([this] { Activate(); });
}

void Bill3DeskTop::apriSchede() {
    const bool dirov = layout_.cardsFollowDirov && state_.hasLetter('&');
    if (cardsInDirov_ == dirov) return;  // sought there already, found or not: told once
    // Noted before the attempt, so an archive that fails to open is not tried and reported again
    // at each change of hotel. A change between DIROV and the desk's own folder does try anew.
    cardsInDirov_ = dirov;
    // The recordset is closed before the database it came from is replaced. If opening then fails,
    // cards_ stays closed and trova() finds nothing.
    cards_.close();
    cardsDb_ = {};
    try {
        cardsDb_ = db::Database::open(layout_.cardsFile, dirov ? archives::dirovFolder() : folder_, true);
        cards_ = cardsDb_.openRecordset(archives::Scheda_Cliente::kTable, db::RecordsetType::Dynaset);
    } catch (const std::exception& e) {
        ui::dialogs().message("Archivio " + layout_.cardsFile + " non disponibile: nessun cliente può essere cercato.\r\n" +
                                  e.what(),
                              layout_.caption, ui::Icon::Critical);
    }
}

void Bill3DeskTop::placeControls() {
    SSFrame1 = new QGroupBox(this);
    SSFrame1->setObjectName("SSFrame1");
    ui::setText(*SSFrame1, "Selezione Cliente ");
    auto* grid = new QGridLayout(SSFrame1);
    auto label = [this](const char* caption) {
        auto* l = new QLabel(SSFrame1);
        ui::setText(*l, caption);
        return l;
    };
    // The index is how the rest of the class reaches a field: 0 the room, 1 the guest's name, 2
    // the account, 3 the arrival date. Field 3 exists only with arrivalField, so it must not be
    // used without that check.
    auto field = [this](int i, int maxChars, bool enabled) {
        auto* t = new ui::TextBox(SSFrame1);
        t->setObjectName(ui::qs("Text1(" + std::to_string(i) + ")"));
        t->setMaxChars(maxChars);
        t->setEnabled(enabled);
        if (!layout_.fieldColour.empty()) t->setStyleSheet(ui::qs("QLineEdit { background: " + layout_.fieldColour + "; }"));
        return &Text1.add(i, t);
    };

    Combo1 = new QComboBox(SSFrame1);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(false);
    Combo1->setStyleSheet(ui::qs("QComboBox { background: " + layout_.hotelListColour + "; }"));
    grid->addWidget(label("N. Hotel ....:"), 0, 0);
    grid->addWidget(Combo1, 0, 1, 1, 3);

    // With the arrival field the room moves from row 1 to row 2, and the rows below follow because
    // they are counted from at.
    int at = 1;  // the grid row of the room
    if (layout_.arrivalField) {
        grid->addWidget(label("Arrivato il ...:"), at, 0);
        ui::TextBox* arrivo = field(3, 10, true);
        arrivo->setFixedWidth(arrivo->fontMetrics().horizontalAdvance(QString(13, '0')));
        grid->addWidget(arrivo, at++, 1, 1, 3, Qt::AlignLeft);
    }
    grid->addWidget(label(layout_.roomLabel.c_str()), at, 0);
    auto* room = new QHBoxLayout;
    ui::TextBox* camera = field(0, 6, true);
    camera->setFixedWidth(camera->fontMetrics().horizontalAdvance(QString(10, '0')));
    auto* tipo = new QLabel(SSFrame1);
    tipo->setObjectName("Label1(5)");
    // Room for the longest type, so that none is cut.
    tipo->setMinimumWidth(std::max(tipo->fontMetrics().horizontalAdvance(ui::qs("Individuale - non capo camera")),
                                   tipo->fontMetrics().horizontalAdvance(ui::qs("Componente nucleo famigliare"))) + 4);
    room->addWidget(camera);
    room->addWidget(&Label1.add(5, tipo), 1);
    grid->addLayout(room, at, 1, 1, 3);

    grid->addWidget(label(layout_.guestLabel.c_str()), at + 1, 0);
    grid->addWidget(field(1, 40, false), at + 1, 1, 1, 2);
    auto* next = new QPushButton(SSFrame1);
    next->setObjectName("Tasto(2)");
    ui::setText(*next, ">");
    next->setFixedWidth(twips(375));
    grid->addWidget(&Tasto.add(2, next), at + 1, 3);

    grid->addWidget(label("N. Conto ...:"), at + 2, 0);
    auto* account = new QHBoxLayout;
    ui::TextBox* conto = field(2, 2, false);
    conto->setValue(layout_.initialAccount);
    conto->setFixedWidth(conto->fontMetrics().horizontalAdvance(QString(5, '0')));
    // The range covers what NumeroConto accepts: 1 to 9 for one account, 0 for all of them.
    NC = new ui::Spinner(SSFrame1, 0, 9);
    NC->setObjectName("NC");
    NC->setFixedHeight(conto->sizeHint().height());
    account->addWidget(conto);
    account->addWidget(NC);
    account->addStretch();
    grid->addLayout(account, at + 2, 1, 1, 3);

    // The layouts on the left, the options on the right.
    auto* options = new QVBoxLayout;
    // The position in this list becomes the Layout argument, so the order has to match the layout
    // numbers.
    const char* layouts[] = {"Dettagliato", "Riepilogato x Data", "Riepilogato x Voce", "Riepilogato x Dettaglio"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(SSFrame1);
        o->setObjectName(ui::qs("Opt(" + std::to_string(i) + ")"));
        ui::setText(*o, layouts[i]);
        options->addWidget(&Opt.add(i, o));
    }
    options->addStretch();
    Opt.setValue(0, true);
    auto* boxes = new QVBoxLayout;
    for (const Casella& c : layout_.boxes) {
        auto* b = new QCheckBox(SSFrame1);
        b->setObjectName(ui::qs("Chk(" + std::to_string(c.index) + ")"));
        ui::setText(*b, c.caption);
        b->setChecked(c.ticked);
        boxes->addWidget(&Chk.add(c.index, b));
    }
    grid->addLayout(options, at + 3, 0, 1, 2);
    grid->addLayout(boxes, at + 3, 2, 1, 2);

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"&Stampa", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(ui::qs("Tasto(" + std::to_string(i) + ")"));
        ui::setText(*b, captions[i]);
        QFont f("Book Antiqua");
        f.setPointSizeF(10.2);
        f.setBold(i == 1);
        b->setFont(f);
        buttons->addWidget(&Tasto.add(i, b));
    }
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(SSFrame1);
    outer->addLayout(buttons);

    Tasto.on(&QPushButton::clicked, [this](int i) { TastoClick(i); });
    // Qt sends activated only when the user picks an entry, not on setCurrentIndex; that is why
    // Activate calls Combo1Click itself.
    QObject::connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1Click(); });
    Text1(0).setOnEnter([this](ui::TextBox&) {
        cercaCamera();
        return false;
    });
    if (Text1.has(3)) {
        Text1(3).setOnEnter([this](ui::TextBox&) {
            dataArrivo();
            return false;
        });
        setTabOrder(&Text1(3), &Text1(0));
    }
    // The spinner only writes into the text field, and argomenti() reads that field, not NC.
    NC->setOnChange([this](int v) { Text1(2).setValue(std::to_string(v)); });
    // Reacts to the text itself, so a change made by the spinner or by code counts as well. With
    // accountTicksBoard, account 1 ticks box 4 and any other number clears it.
    QObject::connect(&Text1(2), &QLineEdit::textChanged, this, [this] {
        if (layout_.accountTicksBoard && Chk.has(4)) Chk(4).setChecked(numberOf(Text1(2).value()) == 1);
    });
    setTabOrder(&Text1(0), &Tasto(0));

    // The designed client area, grown where the platform's fonts need more room.
    const QSize hint = sizeHint();
    // A designed size of 4452 by 3588 twips leaves 4362 by 3198 for the client area. The larger of
    // that and the hint is taken for width and height separately.
    setFixedSize(std::max(twips(layout_.size.x - kBorderTwips), hint.width()),
                 std::max(twips(layout_.size.y - kTitleTwips), hint.height()));
}

text::Date Bill3DeskTop::oggi() const { return layout_.today ? layout_.today() : text::Date::now(); }

void Bill3DeskTop::Activate() {
    // Combo1Click may run twice below, for the first hotel and for the one handed over. The flag
    // keeps it from opening the cards for a hotel that is about to be replaced.
    activating_ = true;
    Combo1->clear();
    std::vector<framework::Hotel> hotels;
    try {
        hotels = framework::hotelsToPick(framework::HotelKey::Numero, folder_);
    } catch (const std::exception&) {
        // No registry: the list stays empty and the hotel number keeps its value.
    }
    for (const auto& h : hotels)
        Combo1->addItem(ui::qs(text::padLeft(std::to_string(h.Numero), 3) + " - " + h.RagioneSociale));
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        Combo1Click();
    }
    if (consegna_.hotel > 0) {
        // An entry starts with the hotel number padded to three places, so hotel 5 reads "  5 - "
        // and its first three characters give the number back.
        for (int i = Combo1->count() - 1; i >= 0; --i)
            if (numberOf(text::Left(ui::cp(Combo1->itemText(i)), 3)) == consegna_.hotel) {
                Combo1->setCurrentIndex(i);
                Combo1Click();
                break;
            }
        // Set even when the list lacks this hotel, so the card handed over is still sought under
        // its own hotel number.
        state_.NumeroHotel = consegna_.hotel;
    }
    activating_ = false;
    // Must come after the hotel is settled, since the option letters set by Combo1Click decide the
    // folder.
    apriSchede();
    if (codice_ > 0 && cards_.isOpen()) {
        // Here the card is sought by its number, not by room, because several cards can share a
        // room.
        const std::string criterio = db::jet::Criteria()
                                         .equals(archives::Scheda_Cliente::NumeroHotel, state_.NumeroHotel)
                                         .equals(archives::Scheda_Cliente::NumeroProgressivo, codice_)
                                         .text();
        cards_.findFirst(criterio);
        if (!cards_.noMatch()) {
            Text1(0).setValue(cards_.value("NumeroCamera").toText());
            mostraCliente();
        }
    }
    // A hand-over without an account becomes account 1. The value is kept in consegna_ because
    // cercaCamera and prossimo put it back for each guest they find.
    if (consegna_.conto == 0) consegna_.conto = 1;
    Text1(2).setValue(std::to_string(consegna_.conto));
    NC->setValue(consegna_.conto);
    (layout_.arrivalField ? Text1(3) : Text1(0)).setFocus(Qt::OtherFocusReason);
}

void Bill3DeskTop::Combo1Click() {
    state_.NumeroHotel = static_cast<int16_t>(numberOf(text::Left(ui::cp(Combo1->currentText()), 3)));
    std::optional<framework::Hotel> h;
    try {
        h = framework::findHotel(state_.NumeroHotel, framework::HotelKey::Numero, folder_);
    } catch (const std::exception&) {
    }
    // An unknown hotel or an unreadable registry gives kVuoto instead of leaving the previous
    // hotel's letters in force.
    state_.CodiceAssistenza = h ? h->CodiceAssistenza : std::string(archives::kVuoto);
    // While activating, once the hotel is settled.
    if (layout_.cardsFollowDirov && !activating_) apriSchede();
}

void Bill3DeskTop::mostraCliente(bool prossimo) {
    Text1(1).setValue(cards_.value("NomeCliente").toText());
    // A null number becomes 0, which stampa() treats as no guest.
    codice_ = cards_.value("NumeroProgressivo").isNull() ? 0 : cards_.value("NumeroProgressivo").toLong();
    camera_ = text::Trim(cards_.value("NumeroCamera").toText());
    // Filled by position: the five values have the same type, so a wrong order would compile and
    // give wrong guest types.
    Ruoli r{cards_.value("CapoFamiglia"), cards_.value("CodiceCapoFamiglia"), cards_.value("CodiceCapoGruppo"),
            cards_.value("NumeroComponente"), cards_.value("CapoGruppo")};
    using Tipo = Bill3Layout::Tipo;
    // Mai always shows the plain type, and DopoProssimo works out the real one only for a card
    // reached with ">".
    if (layout_.tipo == Tipo::Mai || (layout_.tipo == Tipo::DopoProssimo && !prossimo))
        ui::setText(Label1(5), " Individuale");
    else  // a card that no rule fits shows no type rather than the previous guest's
        ui::setText(Label1(5), tipoCliente(r).value_or(""));
    Tasto(0).setFocus(Qt::OtherFocusReason);
}

void Bill3DeskTop::svuota(const char* conto) {
    Text1(0).setValue("");
    Text1(1).setValue("");
    Text1(2).setValue(conto);
    ui::setText(Label1(5), "");
    // codice_ keeps the last number; the empty camera_ and name are what stop stampa() from
    // printing the former guest.
    camera_.reset();
    Text1(0).setFocus(Qt::OtherFocusReason);
}

// Both kinds of search build the same conditions from the fields as they stand, so ">" stays with
// the same hotel and room.
bool Bill3DeskTop::trova(bool first) {
    if (!cards_.isOpen()) return false;
    db::jet::Criteria c;
    c.equals(archives::Scheda_Cliente::NumeroHotel, state_.NumeroHotel)
        .equals(archives::Scheda_Cliente::NumeroCamera, text::Trim(Text1(0).value()));
    if (layout_.arrivalField) {
        // The date as the field holds it, read by position: dd/mm/yyyy gives yyyymmdd.
        const std::string d = Text1(3).value();
        // Positions count from 1: 05/01/2027 gives 2027, 01 and 05, joined as 20270105, the form
        // the cards hold.
        c.equals(archives::Scheda_Cliente::DataArrivo, text::Mid(d, 7, 4) + text::Mid(d, 4, 2) + text::Mid(d, 1, 2));
    }
    // Guests who have left are skipped unless the layout has box 1 and it is ticked.
    if (layout_.onlyInHouse && (!Chk.has(1) || !Chk(1).isChecked()))
        c.compare(archives::Scheda_Cliente::Partito, "<>", archives::kSi);
    // findFirst starts from the beginning, findNext after the current card, so the second depends
    // on an earlier search.
    if (first) cards_.findFirst(c.text());
    else cards_.findNext(c.text());
    return !cards_.noMatch();
}

void Bill3DeskTop::dataArrivo() {
    const auto out = framework::desk::enterDate(Text1(3).value(), {.normaliseFirst = true}, state_, oggi());
    // A wrong date stays as expanded, without a message, and keeps the focus.
    Text1(3).setValue(out.expanded);
    if (out.valid) Text1(0).setFocus(Qt::OtherFocusReason);
    else Text1(3).setFocus(Qt::OtherFocusReason);
}

void Bill3DeskTop::cercaCamera() {
    if (layout_.arrivalField) {
        // A copy is checked, so the field keeps its text whatever the check does to it. Only the
        // result 1 lets the search go on.
        std::string data = Text1(3).value();
        if (state_.ControllaData(data) != 1) {
            Text1(3).setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (!trova(true)) {
        svuota("1");
        return;
    }
    mostraCliente();
    // mostraCliente leaves the account alone, so a number chosen for the previous guest has to be
    // reset here.
    Text1(2).setValue(std::to_string(consegna_.conto));
}

void Bill3DeskTop::prossimo() {
    // Going on needs a guest on display. When no further card matches, svuota empties both fields,
    // and ">" then does nothing until a new search succeeds.
    if (Text1(1).value().empty() || Text1(0).value().empty()) return;
    if (!trova(false)) {
        svuota("");
        return;
    }
    mostraCliente(true);
    Text1(2).setValue(std::to_string(consegna_.conto));
}

void Bill3DeskTop::TastoClick(int index) {
    switch (index) {
    case 0: stampa(); break;
    case 1: done(0); break;
    case 2: prossimo(); break;
    default: break;
    }
}

ArgomentiConto Bill3DeskTop::argomenti() const {
    // A box the layout does not have counts as not ticked.
    auto ticked = [this](int i) { return Chk.has(i) && Chk(i).isChecked(); };
    ArgomentiConto a;
    a.NumeroHotel = state_.NumeroHotel;
    a.CodiceCliente = codice_;
    a.ImportoUnitario = ticked(0);
    a.IntestazioneDitta = ticked(1);
    a.ComplGrpFam = ticked(2);
    a.NumeroConto = static_cast<int16_t>(numberOf(Text1(2).value()));
    const int chosen = Opt.chosen();
    // The first three buttons map straight to 0, 1 and 2; the fourth, or no choice at all, gives
    // 3.
    a.Layout = static_cast<int16_t>(chosen >= 0 && chosen <= 2 ? chosen : 3);
    a.Commento = ticked(3);
    a.Arrangiamento = ticked(4);
    a.Accoda = 0;
    a.Fatturato = ticked(5) ? "S" : "N";
    return a;
}

ContestoConto Bill3DeskTop::contesto() const {
    ContestoConto c;
    c.cartella = folder_;
    c.CodiceAssistenza = state_.CodiceAssistenza;
    c.TotaliReparto = !Chk.has(6) || Chk(6).isChecked();  // a desk without the box always has them
    c.oggi = oggi();
    return c;
}

void Bill3DeskTop::stampa() {
    // The statement needs a card and the check-out order a room: nothing is written without them.
    if (codice_ <= 0 || !camera_ || Text1(1).value().empty()) {
        ui::dialogs().message(kNessunCliente, layout_.caption, ui::Icon::Warning);
        Text1(0).setFocus(Qt::OtherFocusReason);
        return;
    }
    // The question is asked only if the layout has the order and offreCheckOut agrees. The order
    // goes out before the statement is printed.
    if (layout_.checkoutOrder && offreCheckOut(folder_) &&
        ui::dialogs().ask(kDomandaCheckOut, "Check-Out", ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes) {
        try {
            archives::room_signals::writeCheckoutOrder(*camera_, folder_);
        } catch (const std::exception& e) {
            // A failed order is only reported; the statement is still printed afterwards.
            ui::dialogs().message(std::string("Ordine di check-out non inviato:\r\n") + e.what(), "Check-Out",
                                  ui::Icon::Warning);
        }
    }
    if (!layout_.print) return;
    try {
        layout_.print(argomenti(), contesto());
    } catch (const std::exception& e) {
        // Errors of the print routine end here as a message, so the desk stays open with the guest
        // still selected.
        ui::dialogs().message(std::string("Stampa non eseguita:\r\n") + e.what(), layout_.caption, ui::Icon::Critical);
    }
}

} // namespace billsheet
