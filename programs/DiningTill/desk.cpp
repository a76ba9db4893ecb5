/*
 * Shows a day's cash as a desk of 28 text fields with buttons to save, print and leave. Enter on
 * the date runs the calculation and fills the desk; Enter on another field tidies it, works out
 * the float or total that depends on it and moves on. The fields themselves hold the figures:
 * saving and printing read their texts back, so what the cashier types over a computed value is
 * what gets stored and printed. The saved row met by the last calculation or save is kept and
 * passed to the next save, which checks it.
 */
#include "programs/DiningTill/desk.h"

#include "framework/date_helpers.h"
#include "framework/desk/date_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>
#include <string>

namespace diningtill {

namespace {

constexpr const char kCaption[] = "Cassa Ristorante";

// Where each field stands: its frame (-1 the outer frame's top rows), its row and column pair
// in the frame, its label and how many characters the cashier can type.
struct Posto {
    int frame, row, column;
    const char* label;
    int maxChars;
};

const char* const kFrames[] = {"Lunch ", "Dinner ", "Buoni Pasto e Box ", "Cassa Ristorante ", "Cassa Bar ",
                               "Cassa Totale "};

// The position in this table is the field's index in Campo, so the two must keep the same order:
// entry 19, "Prelievo POS", is kPrelievoPOSR.
const Posto kPosti[kCampi] = {
    {-1, 0, 0, "Data di rif. ...:", 10},
    {-1, 0, 1, "Ric.fisc. da", 5}, {-1, 0, 2, "    a", 5},
    {-1, 1, 1, "Fatture da", 5}, {-1, 1, 2, "    a", 5},
    {0, 0, 0, "R.F. ...:", 12}, {0, 0, 1, "N.Pass", 5}, {0, 1, 0, "Hotel :", 12}, {0, 1, 1, "N.Hotel", 5},
    {1, 0, 0, "R.F. ...:", 12}, {1, 0, 1, "N.Pass", 5}, {1, 1, 0, "Hotel :", 12}, {1, 1, 1, "N.Hotel", 5},
    {2, 0, 0, "B.P. ..:", 12}, {2, 0, 1, "N.Cop.", 5}, {2, 1, 0, "Box ...:", 12}, {2, 1, 1, "N.Cop.", 5},
    {3, 0, 0, "Fondo Cassa IERI", 12}, {3, 1, 0, "Incasso Ric.Fisc.", 12}, {3, 2, 0, "Prelievo POS", 12},
    {3, 3, 0, "Prelivo Contanti", 12}, {3, 4, 0, "Fondo Cassa OGGI", 12},
    {4, 0, 0, "Fondo Cassa IERI", 12}, {4, 1, 0, "Reparto 1", 12}, {4, 2, 0, "Reparto 2", 12},
    {4, 3, 0, "Prelievo Contanti", 12}, {4, 4, 0, "Fondo Cassa OGGI", 12},
    {5, 0, 0, "", 12},
};

// Indexed by the number tastoPremuto switches on, not by the order on the screen.
const char* const kTasti[] = {"&Registra", "&Esci", "&Stampa"};

void errore(const char* cosa, const std::exception& e) {
    ui::dialogs().message(std::string(cosa) + "\r\n" + e.what(), kCaption, ui::Icon::Critical);
}

} // namespace

DNDeskTop::DNDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const fs::path& folder,
                     std::function<text::Date()> today)
    : ui::Form(nullptr, ui::Form::Frame::FixedNoClose), state_(state), menu_(std::move(menu)), folder_(folder),
      today_(std::move(today)) {
    setObjectName("DNDeskTop");
    setCaption(kCaption);
    costruisci();

    // Load.
    state_.GiorniMese.fill();
    // The same hotel that the calculation counts and the save writes.
    state_.NumeroHotel = 1;
    state_.forms.sistema = framework::SistemaForm::allCommas();
    intervalli_ = leggiIntervalli(folder_);
    try {
        creaArchivio(folder_);
    } catch (const std::exception&) {
        // A folder that refuses it: the first save says why.
    }
    // The desk opens all the same: without the settings calcola does nothing, but a day typed by
    // hand can still be saved and printed.
    if (!intervalli_) ui::dialogs().message(kMancanoImpostazioni, kTitoloImpostazioni, ui::Icon::Warning);
    azzera();
}

void DNDeskTop::costruisci() {
    auto* esterno = new QGroupBox(this);
    esterno->setObjectName("Frame1");
    ui::setText(*esterno, "Scheda Totali di Cassa ");
    auto* colonne = new QVBoxLayout(esterno);
    auto* testa = new QGridLayout;
    colonne->addLayout(testa);
    auto* righe = new QHBoxLayout;
    auto* fondi = new QHBoxLayout;
    colonne->addLayout(righe);
    colonne->addLayout(fondi);

    std::vector<QGridLayout*> griglie;
    // The outer frame is Frame1, so these six are named Frame2 to Frame7. The first three share
    // the upper row and the others the lower one.
    for (int f = 0; f < 6; ++f) {
        auto* g = new QGroupBox(esterno);
        g->setObjectName(QString("Frame%1").arg(f + 2));
        ui::setText(*g, kFrames[f]);
        griglie.push_back(new QGridLayout(g));
        (f < 3 ? righe : fondi)->addWidget(g, 0, f == 5 ? Qt::AlignTop : Qt::Alignment());
    }

    for (int i = 0; i < kCampi; ++i) {
        const Posto& p = kPosti[i];
        QGridLayout* g = p.frame < 0 ? testa : griglie[static_cast<size_t>(p.frame)];
        auto* t = new ui::TextBox(esterno);
        t->setObjectName(QString("Text1(%1)").arg(i));
        t->setMaxChars(p.maxChars);
        if (i != kData) t->setAlignment(Qt::AlignRight);
        t->setStyleSheet("background-color: white;");
        // Two digits wider than the longest text that can be typed, which leaves room for the
        // box's edges.
        t->setFixedWidth(t->fontMetrics().horizontalAdvance(QString(p.maxChars + 2, '0')));
        t->setOnEnter([this, i](ui::TextBox&) {
            enterText1(i);
            return false;
        });
        text1_.add(i, t);
        auto* l = new QLabel(esterno);
        l->setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(*l, p.label);
        label1_.add(i, l);
        // Each pair takes two grid columns, label then text: pair 1 stands in columns 2 and 3.
        g->addWidget(l, p.row, p.column * 2);
        g->addWidget(t, p.row, p.column * 2 + 1);
    }
    // The number ranges close up beside the date.
    testa->setColumnMinimumWidth(2, twips(1200));
    // The fields end at column 5; the empty column 6 takes up the spare width so that they do not
    // spread.
    testa->setColumnStretch(6, 1);
    if (label1_(kTotale).text().isEmpty()) label1_(kTotale).hide();

    auto* tasti = new QHBoxLayout;
    // Print stands between save and leave, while the buttons keep their own numbers.
    for (int i : {0, 2, 1}) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("Tasto(%1)").arg(i));
        ui::setText(*b, kTasti[i]);
        b->setFixedSize(twips(1455), twips(495));
        tasto_.add(i, b);
        tasti->addWidget(b);
    }
    tasto_.on(&QPushButton::clicked, [this](int i) { tastoPremuto(i); });

    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(esterno);
    tutto->addLayout(tasti);

    // Tab follows the order Enter takes.
    for (int i = 0; i + 1 < kCampi; ++i) setTabOrder(&Text1(i), &Text1(i + 1));
    setTabOrder(&Text1(kTotale), &Tasto(0));
    setTabOrder(&Tasto(0), &Tasto(2));
    setTabOrder(&Tasto(2), &Tasto(1));
    Text1(kData).setFocus(Qt::OtherFocusReason);
}

void DNDeskTop::azzera() {
    // The document numbers start at "0" as well; the calculation later blanks those of a day
    // without documents.
    for (int i = 1; i < kCampi; ++i) mostra(i, "0");
    // Only the text is set; nothing is calculated until Enter is pressed on the date.
    mostra(kData, framework::desk::dateText(today_ ? today_() : text::Date::now()));
}

void DNDeskTop::mostra(int index, const std::string& t) { Text1(index).setValue(t); }

// The texts as they stand on the screen, including one typed but not yet confirmed with Enter.
Campi DNDeskTop::campi() const {
    Campi c;
    for (int i = 0; i < kCampi; ++i) c[static_cast<size_t>(i)] = text1_(i).value();
    return c;
}

Valori DNDeskTop::valori() const {
    Valori v{};
    // Starts at kLunch: the date and the document numbers are no amounts, and their places stay
    // zero. A text that holds no value counts as 0.
    for (int i = kLunch; i < kCampi; ++i) v[static_cast<size_t>(i)] = valoreCampo(text1_(i).value());
    return v;
}

void DNDeskTop::vaiA(int index) {
    // One past the last field is the save button, so Enter on the total, field 27, leads there.
    QWidget& w = index < kCampi ? static_cast<QWidget&>(Text1(index)) : Tasto(0);
    w.setFocus(Qt::OtherFocusReason);
}

void DNDeskTop::enterText1(int index) {
    if (index == kData) {
        std::string t = Text1(kData).value();
        std::string n = state_.Sistema(t, 0);
        mostra(kData, framework::SistemaData(n));
        // calcola and the date check place the focus themselves, so this branch returns before the
        // step to the next field.
        calcola();
        return;
    }
    // Tidied before the sums below, which read the desk's texts again.
    mostra(index, state_.Sistema(Text1(index).value(), 2));
    // The closing float follows whichever of its four parts was entered: with 100, 500 and 50 in
    // the others, raising the POS withdrawal from 200 to 250 turns 350 into 300.
    if (index >= kFondoIeriR && index <= kPrelievoCONR) {
        mostraImporto(kFondoOggiR, fondoOggiRistorante(valori()));
    } else if (index >= kFondoIeriB && index <= kPrelievoCONB) {
        mostraImporto(kFondoOggiB, fondoOggiBar(valori()));
    } else if (index == kFondoOggiB) {
        mostraImporto(kTotale, cassaTotale(valori()));
    }
    vaiA(index + 1);
}

std::optional<text::Date> DNDeskTop::giorno() {
    std::string t = Text1(kData).value();
    std::optional<text::Date> d;
    // Parsed only once the check accepts it; a date that fails either step gets the same message,
    // and its text is selected for retyping.
    if (state_.ControllaData(t) == 1) d = text::parseDdmmyyyy(t);
    if (!d) {
        ui::dialogs().message(framework::desk::kDateMessageText, framework::desk::kDateMessageTitle,
                              ui::Icon::Warning);
        Text1(kData).setFocus(Qt::OtherFocusReason);
        Text1(kData).selectAll();
    }
    return d;
}

void DNDeskTop::calcola() {
    const std::optional<text::Date> d = giorno();
    // The date is checked first, so a wrong one is reported even when the settings are missing.
    if (!d || !intervalli_) return;
    Giorno g;
    try {
        // Lives inside the try block, so the hourglass is gone before the handler shows its
        // message.
        ui::Hourglass attesa;
        g = CalcolaGiorno(folder_, *d, *intervalli_);
        // Reached only when the calculation succeeded; after a failure the earlier row stays,
        // together with the earlier figures on the desk.
        salvato_ = g.salvato;
    } catch (const std::exception& e) {
        // The desk keeps what it showed.
        errore("Calcolo non eseguito:", e);
        return;
    }
    // No number gives an empty text, which the statement prints as a blank and not as document 0.
    auto numero = [](const std::optional<std::int32_t>& n) { return n ? std::to_string(*n) : std::string(); };
    mostra(kRicevutaDa, numero(g.ricevutaDa));
    mostra(kRicevutaA, numero(g.ricevutaA));
    mostra(kFatturaDa, numero(g.fatturaDa));
    mostra(kFatturaA, numero(g.fatturaA));
    for (int i = kLunch; i < kCampi; ++i) mostraImporto(i, g.v[static_cast<size_t>(i)]);
    // The fields before this one were just filled from the archives; the withdrawals are where the
    // cashier's own figures begin.
    vaiA(kPrelievoPOSR);
}

void DNDeskTop::registra() {
    const std::optional<text::Date> d = giorno();
    if (!d) return;
    try {
        // The row as written replaces the one read, so saving the same day twice checks against
        // this desk's own save. If the save throws, the old row is kept.
        salvato_ = registraGiorno(folder_, *d, valori(), salvato_);
    } catch (const std::exception& e) {
        errore("Registrazione non eseguita:", e);
        return;
    }
    vaiA(kData);
}

void DNDeskTop::tastoPremuto(int index) {
    switch (index) {
    case 0: registra(); return;
    case 1: done(0); return;
    case 2:
        try {
            StampaCassa(campi(), menu_, folder_);
        } catch (const std::exception& e) {
            // Errors stop here, so a failed print leaves the desk open with its figures.
            errore("Stampa non eseguita:", e);
        }
        return;
    default: return;
    }
}

} // namespace diningtill
