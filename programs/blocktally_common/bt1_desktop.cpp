/*
 * Shows a small desk where the user picks a hotel, a firm or agency and a period, and prints the
 * tally of its blocks. The constructor lays out the controls according to OpzioniDesk and fills
 * the hotel list; choosing Ditta or Agenzia, or changing the hotel afterwards, refills the second
 * list. The lists hold no separate keys: hotel and code are read back from the number at the start
 * of the chosen line, so that number has to stay first. stampa() checks the period, gathers the
 * request, calculates and writes the report.
 */
#include "programs/blocktally_common/bt1_desktop.h"

#include "archives/definitions.h"
#include "framework/desk/period_desk.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/layout.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QRadioButton>

namespace blocktally {

namespace {

namespace A = archives;

// Runs while the base class is being built, before the members of BT1DeskTop exist. It may
// therefore only store self for the button handler and must not use it here.
framework::desk::DeskLayout disegno(BT1DeskTop* self, const OpzioniDesk& o) {
    using namespace framework::desk;
    DeskLayout l;
    l.formName = "BT1DeskTop";
    l.caption = kCaption;
    l.size = {2628, o.altezza};
    l.frame = ui::Form::Frame::FixedNoClose;
    l.dateField = false;
    l.buttonArray = "T";
    l.buttonCaptions = {"&Stampa", "&Esci"};
    l.buttonPlace = ButtonPlace::Below;
    l.buttonSize = {1095, 405};
    l.buttonFont = "Book Antiqua";
    l.buttonPoints = 10.2;
    l.exitBold = true;
    l.onButton = [self](int index) {
        // Only "&Stampa", the first button, is handled here.
        if (index == 0) self->stampa();
    };
    return l;
}

QFont arial() {
    QFont f("Arial");
    // The size is fractional, so it needs setPointSizeF(); setPointSize() takes whole points only.
    f.setPointSizeF(7.8);
    return f;
}

std::string sfondo(const std::string& colore) { return "background: " + colore + ";"; }

} // namespace

OpzioniDesk OpzioniDesk::BlockTally2() {
    OpzioniDesk o;
    o.sfondoCampi = "white";
    o.sfondoListe = "rgb(255, 224, 192)";
    return o;
}

OpzioniDesk OpzioniDesk::BlockTally1() {
    OpzioniDesk o;
    o.periodo = Periodo::Anno;
    // Without the check box the request still asks for the extra allotment, see richiesta().
    o.extra = false;
    o.extraPrimaDelHotel = false;
    o.sfondoCampi = o.sfondoListe = "rgb(224, 224, 224)";
    o.altezza = 4368;
    return o;
}

// Base classes are initialised first, so disegno() reads opzioni before it is moved into opzioni_.
// From there on the body has to use opzioni_.
BT1DeskTop::BT1DeskTop(OpzioniDesk opzioni, framework::ProgramState& state, framework::print::PrintMenu menu,
                       const std::filesystem::path& folder, std::function<text::Date()> clock)
    : Desk(disegno(this, opzioni), state), opzioni_(std::move(opzioni)), menu_(std::move(menu)), folder_(folder),
      clock_(std::move(clock)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    QGridLayout& g = frameLayout();
    // The next free row of the grid; each block below moves it on, so optional controls leave no
    // gap.
    int riga = 0;
    const auto etichetta = [&](int index, const char* testo) -> QLabel& {
        QLabel& l = etichette_.add(index, new QLabel(&SSFrame1()));
        l.setObjectName(QString("Label1(%1)").arg(index));
        ui::setText(l, testo);
        return l;
    };
    // `cifre`: the width of the box; the check on "&Stampa" refuses what is not a year or a month.
    const auto campo = [&](int index, int cifre, const QString& nome) -> ui::TextBox& {
        ui::TextBox& t = campi_.add(index, new ui::TextBox(&SSFrame1()));
        t.setObjectName(nome);
        t.setFont(arial());
        t.setStyleSheet(ui::qs(sfondo(opzioni_.sfondoCampi)));
        // Room for the digits and two more, measured in the font set above: a year gets the width
        // of six zeros. Setting the font later would leave the width wrong.
        t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(cifre + 2, '0')));
        t.setOnEnter([this, index](ui::TextBox&) {
            text1Enter(index);
            return false;
        });
        return t;
    };
    if (opzioni_.periodo == OpzioniDesk::Periodo::Mesi) {
        for (int r = 0; r < 2; ++r) {
            g.addWidget(&etichetta(r == 0 ? 0 : 3, "Anno/Mese"), riga, 0);
            // Even indexes are years and odd ones months: 0 and 1 start the period, 2 and 3 end
            // it. stampa() passes them on in this order.
            g.addWidget(&campo(2 * r, 4, QString("Text1(%1)").arg(2 * r)), riga, 1);
            g.addWidget(&campo(2 * r + 1, 2, QString("Text1(%1)").arg(2 * r + 1)), riga, 2);
            ++riga;
        }
    } else {
        g.addWidget(&etichetta(0, "Anno .........:"), riga, 0);
        // The single year keeps index 0, so the defaults, the Enter key and stampa() reach it in
        // the same way as in the form with months.
        g.addWidget(&campo(0, 4, "Text1"), riga, 1, 1, 2);
        ++riga;
    }

    const char* tipi[] = {"Ditta", "Agenzia"};
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(&SSFrame1()));
        o.setObjectName(QString("Opt(%1)").arg(i));
        ui::setText(o, tipi[i]);
        g.addWidget(&o, riga, i == 0 ? 0 : 1, 1, i == 0 ? 1 : 2);
    }
    Opt.onClick([this](int i) { optClick(i); });
    ++riga;

    QLabel& intestazione = etichetta(1, "Ragione Sociale");
    intestazione.setFrameStyle(QFrame::Box | QFrame::Plain);
    g.addWidget(&intestazione, riga++, 0, 1, 3);

    const auto lista = [&](const char* nome) {
        auto* c = new QComboBox(&SSFrame1());
        c->setObjectName(nome);
        c->setEditable(false);
        c->setFont(arial());
        c->setStyleSheet(ui::qs(sfondo(opzioni_.sfondoListe)));
        return c;
    };
    Combo2 = lista("Combo2");
    g.addWidget(Combo2, riga++, 0, 1, 3);

    g.addWidget(&etichetta(2, "Codice ......:"), riga, 0);
    Text2 = new ui::TextBox(&SSFrame1());
    Text2->setObjectName("Text2");
    Text2->setFont(arial());
    Text2->setStyleSheet(ui::qs(sfondo(opzioni_.sfondoCampi)));
    Text2->setOnEnter([this](ui::TextBox&) {
        text2Enter();
        return false;
    });
    g.addWidget(Text2, riga++, 1, 1, 2);

    Combo1 = lista("Combo1");
    // Chk1 is created only on request, so every use of it has to test the pointer first.
    if (opzioni_.extra) {
        Chk1 = new QCheckBox(&SSFrame1());
        Chk1->setObjectName("Chk1");
        ui::setText(*Chk1, "Extra allotment inclusi");
        Chk1->setChecked(false);
    }
    if (Chk1 && opzioni_.extraPrimaDelHotel) g.addWidget(Chk1, riga++, 0, 1, 3);
    g.addWidget(Combo1, riga++, 0, 1, 3);
    if (Chk1 && !opzioni_.extraPrimaDelHotel) g.addWidget(Chk1, riga++, 0, 1, 3);
    g.setRowStretch(riga, 1);  // the room the shorter form has left goes under the controls
    connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        // Filling the list also changes its current index; the flag keeps load() from querying the
        // archives for each of those changes.
        if (!riempiendo_) combo1Click();
    });

    // The tab order follows the screen from top to bottom, with Chk1 on the same side of the hotel
    // list as in the grid. setTabOrder() links two controls at a time, hence the loop over
    // neighbours.
    std::vector<QWidget*> ordine;
    campi_.each([&](int, ui::TextBox& t) { ordine.push_back(&t); });
    ordine.insert(ordine.end(), {&Opt(0), &Opt(1), Combo2, Text2});
    if (Chk1 && opzioni_.extraPrimaDelHotel) ordine.push_back(Chk1);
    ordine.push_back(Combo1);
    if (Chk1 && !opzioni_.extraPrimaDelHotel) ordine.push_back(Chk1);
    ordine.insert(ordine.end(), {&T(0), &T(1)});
    for (size_t i = 1; i < ordine.size(); ++i) setTabOrder(ordine[i - 1], ordine[i]);

    fitSize();
    setOnActivate([this] { activateDefaults(); });
    // Comes last, because it fills Combo1 and can set off its handler, which looks at Opt.
    load();
}

void BT1DeskTop::avviso(const std::string& testo) { ui::dialogs().message(testo, kCaption, ui::Icon::Warning); }

void BT1DeskTop::load() {
    riempiendo_ = true;
    Combo1->clear();
    try {
        for (const framework::Hotel& h : framework::hotelsToPick(framework::HotelKey::NumeroHotel, folder_))
            Combo1->addItem(ui::qs(framework::hotelPickerLine(h, framework::HotelKey::NumeroHotel)));
    } catch (const std::exception& e) {
        avviso(std::string("Elenco degli hotel non disponibile:\r\n") + e.what());
    }
    // Reached after a failure too, since the exception is caught above; otherwise a change of
    // hotel would be ignored from then on.
    riempiendo_ = false;
    if (Combo1->count() > 0) Combo1->setCurrentIndex(0);
}

// Proposes the whole current year, as January to December or as the year alone. The clock can be
// passed in, so that a test can fix the date; without one the system date is used.
void BT1DeskTop::activateDefaults() {
    const std::string anno = std::to_string((clock_ ? clock_() : text::Date::now()).year());
    if (opzioni_.periodo == OpzioniDesk::Periodo::Mesi) {
        Text1(0).setValue(anno);
        Text1(1).setValue("01");
        Text1(2).setValue(anno);
        Text1(3).setValue("12");
    } else {
        Text1(0).setValue(anno);
    }
}

// Fills Combo2 with the firms or agencies of the chosen hotel, one per line as code, blank and
// name. larghezzaDitta applies to firms only; agency codes are always padded to 4.
void BT1DeskTop::riempiLista(bool ditta, int larghezzaDitta) {
    // With no hotel chosen this gives 0, and the condition NumeroHotel > 0 then leaves the list
    // empty.
    const int hotel = numeroIniziale(ui::cp(Combo1->currentText())).value_or(0);
    // Cleared before the archive is opened, so a failure can't leave the previous hotel's names to
    // be chosen.
    Combo2->clear();
    try {
        db::Database d = db::Database::open(ditta ? A::file::DitteAbituali : A::file::AgenzieAbituali, folder_, true);
        db::Recordset rs = d.openRecordset(std::string("Select Codice, RagioneSociale From ") +
                                               (ditta ? "DitteAbituali" : "AgenzieAbituali") +
                                               " Where NumeroHotel = ? and NumeroHotel > 0 Order by RagioneSociale",
                                           db::RecordsetType::Snapshot, {db::Value(hotel)});
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value& c = rs.field(0).value();
            const db::Value& n = rs.field(1).value();
            // A code wider than its place is shown whole, so that it reads back unchanged.
            Combo2->addItem(ui::qs(text::padLeft(c.isNull() ? "0" : std::to_string(c.toLong()),
                                                 static_cast<size_t>(ditta ? larghezzaDitta : 4)) +
                                   " " + (n.isNull() ? std::string() : n.toText())));
        }
    } catch (const std::exception& e) {
        avviso(std::string(ditta ? "Elenco delle ditte" : "Elenco delle agenzie") + " non disponibile:\r\n" + e.what());
    }
    if (Combo2->count() > 0) Combo2->setCurrentIndex(0);
}

// A firm's code is padded to 5 here but to 4 after a change of hotel: 345 shows as "  345" or "
// 345". Both read back as the same number.
void BT1DeskTop::optClick(int index) { riempiLista(index == 0, 5); }

void BT1DeskTop::combo1Click() {
    const int scelta = Opt.chosen();
    // Until Ditta or Agenzia is chosen there is no archive to read, so a change of hotel does
    // nothing.
    if (scelta >= 0) riempiLista(scelta == 0, 4);
}

// Enter walks through the period fields and goes from the last one to "&Stampa"; in the form with
// a single year that happens at once.
void BT1DeskTop::text1Enter(int index) {
    if (index + 1 < campi()) Text1(index + 1).setFocus(Qt::OtherFocusReason);
    else T(0).setFocus(Qt::OtherFocusReason);
}

// Looks the typed code up in Combo2 and selects its line. This is the only way the typed code
// counts, as richiesta() reads Combo2 and not Text2. An unknown code leaves both selection and
// focus where they were.
void BT1DeskTop::text2Enter() {
    const std::optional<std::int32_t> codice = numeroIniziale(Text2->value());
    if (!codice) return;
    for (int i = 0; i < Combo2->count(); ++i) {
        // Numbers are compared, not texts, so the padding in the list does not matter: 345 finds "
        // 345" followed by a name.
        if (numeroIniziale(ui::cp(Combo2->itemText(i))) == codice) {
            Combo2->setCurrentIndex(i);
            T(0).setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// An empty list gives 0 for the hotel or the code.
Richiesta BT1DeskTop::richiesta(std::vector<Mese> mesi) const {
    Richiesta r;
    r.hotel = numeroIniziale(ui::cp(Combo1->currentText())).value_or(0);
    r.titolare = Opt.value(0) ? Titolare::Ditta : Titolare::Agenzia;
    r.codice = numeroIniziale(ui::cp(Combo2->currentText())).value_or(0);
    r.mesi = std::move(mesi);
    r.extra = Chk1 ? Chk1->isChecked() : true;
    return r;
}

void BT1DeskTop::stampa() {
    const bool mesi = opzioni_.periodo == OpzioniDesk::Periodo::Mesi;
    std::vector<std::string> testi;
    // The texts are taken once, so the check, the calculation and the heading all use the same
    // period. There are four with months and one with a year, which is why the indexes below
    // depend on mesi.
    for (int i = 0; i < campi(); ++i) testi.push_back(Text1(i).value());
    std::vector<Mese> elenco;
    try {
        elenco = mesi ? mesiDelPeriodo(testi[0], testi[1], testi[2], testi[3]) : mesiDellAnno(testi[0]);
    } catch (const CampoRifiutato& e) {
        avviso(e.what());
        // The exception carries the index of the refused field, so the cursor goes to the one to
        // correct.
        Text1(e.campo()).setFocus(Qt::OtherFocusReason);
        return;
    }
    // Passes a copy of the months, because righe() needs the same list again below.
    const Richiesta r = richiesta(elenco);
    // The function passed here holds the locals by reference, so it has to run before stampa()
    // returns.
    framework::desk::runReport(
        kCaption,
        [&] {
            // Calculated before the writer is opened in Replace mode, so an error in the archives
            // leaves the previous report as it was.
            const Riepilogo s = calcola(r, folder_);
            const std::string testa = mesi ? intestazionePeriodo(s.nome, testi[0], testi[1], testi[2], testi[3])
                                           : intestazioneAnno(s.nome, testi[0]);
            framework::print::ReportWriter w(framework::print::ReportWriter::Mode::Replace, folder_,
                                             framework::print::reportFileName(framework::print::ReportName::Number));
            for (const std::string& l : righe(s, elenco, testa)) w.line(l);
            w.close();
        },
        menu_);
}

} // namespace blocktally
