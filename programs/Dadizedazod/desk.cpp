/*
 * Builds the desk that prints a check list of commissions for a credit card, a company or an
 * agency, over a period and a range of invoice items. The constructor opens the archives and lays
 * out the form; each activation refills the hotel, document and base lists, and the items once.
 * The option buttons set the kind of reference, which decides what browsing searches and which
 * boxes are enabled. Printing normalises all the boxes again, refuses the first wrong one with a
 * message, and otherwise gathers them into a DatiElenco for the report.
 */
#include "programs/Dadizedazod/desk.h"

#include "archives/definitions.h"
#include "framework/date_pair.h"
#include "framework/desk/period_desk.h"
#include "framework/input_normaliser.h"
#include "framework/period.h"
#include "platform/db/jet/translate.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"
#include "platform/ui/command_buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <functional>

namespace dadizedazod {

namespace {

namespace F = archives::file;
constexpr char kCaption[] = "Controllo Dadizedazod";

// Mode 1 of the percentage boxes keeps the point too, so "12.5" is not read as 125.
framework::SistemaForm formaPercentuali() {
    // Used both on Enter and when printing, so that a percentage is read the same way by either
    // path.
    framework::SistemaForm f = framework::SistemaForm::oldest();
    f.mode1KeepsPoint = true;
    return f;
}

// A sort set on a recordset takes effect only on one opened from it afterwards, hence the second
// opening. The browsing buttons depend on this order to find the nearest name.
db::Recordset ordinato(db::Database& d, const char* tabella, const char* ordine) {
    db::Recordset tutto = d.openRecordset(tabella);
    tutto.setSort(ordine);
    return tutto.openRecordset();
}

// Enter on an option button: the kind without emptying the name box.
class InvioOpzione : public QObject {
public:
    // The parent owns the filter, so it lives exactly as long as the button it is installed on.
    InvioOpzione(QObject* parent, std::function<void()> azione) : QObject(parent), azione_(std::move(azione)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                azione_();
                // Consumes the key, so the button and the form do not act on it as well.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> azione_;
};

// Reads the number a list row starts with. The text is cut to the width of the number first
// because Val skips blanks: the row "  7 3 Stelle" could otherwise read as 73 and not as 7. An
// empty list gives 0.
int16_t numeroInTesta(const QComboBox& c, int cifre) {
    return static_cast<int16_t>(text::Val(ui::cp(c.currentText()).substr(0, static_cast<size_t>(cifre))));
}

} // namespace

// Accepts an optional minus, digits and at most one separator, comma or point: "12,5" is rewritten
// as "12.5" for strtof. "1.234,5" has two separators and gives nothing, as do an empty text, a
// lone minus and any other character. The range is not checked here.
std::optional<float> numeroPercentuale(const std::string& testo) {
    std::string t = text::Trim(testo);
    size_t i = 0, cifre = 0, separatori = 0;
    if (i < t.size() && t[i] == '-') ++i;
    for (; i < t.size(); ++i) {
        if (t[i] == ',' || t[i] == '.') {
            t[i] = '.';
            ++separatori;
        } else if (t[i] >= '0' && t[i] <= '9') ++cifre;
        else return std::nullopt;
    }
    if (cifre == 0 || separatori > 1) return std::nullopt;
    return std::strtof(t.c_str(), nullptr);
}

CMDeskTop::CMDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder, Orologio orologio, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder), orologio_(std::move(orologio)) {
    setObjectName("CMDeskTop");
    setCaption(kCaption);
    setCentred(false);  // the form keeps its designed position
    // The dates go through the state's own Sistema with this form, while the percentages use
    // formaPercentuali.
    state_.forms.sistema = framework::SistemaForm::oldest();
    state_.GiorniMese.fill();

    // Load: the archives and their sets stay open for the desk's life.
    ditte_ = db::Database::open(F::DitteAbituali, folder_, true);
    agenzie_ = db::Database::open(F::AgenzieAbituali, folder_, true);
    codici_ = db::Database::open(F::CodiciVari, folder_, true);
    voci_ = db::Database::open(F::VociFattura, folder_, true);
    hotels_ = db::Database::open(F::AnagraficaHotels, folder_, true);
    // These three sets are sorted by the field that browsing compares; rsVoci_ needs no order
    // because its rows are sorted as text when listed.
    rsCodici_ = ordinato(codici_, "CodiciVari", "[Descrizione]");
    rsDitte_ = ordinato(ditte_, "DitteAbituali", "[RagioneSociale]");
    rsAgenzie_ = ordinato(agenzie_, "AgenzieAbituali", "[RagioneSociale]");
    rsVoci_ = voci_.openRecordset("VociFattura");
    rsHotels_ = hotels_.openRecordset("AnagraficaHotels");

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    ui::setText(*Frame1, "Riferimento ");
    auto* grid = new QGridLayout(Frame1);
    int riga = 0;

    auto combo = [&](int i, bool ordinata) -> QComboBox& {
        QComboBox& c = Combo1.add(i, new QComboBox(Frame1));
        c.setObjectName(QString("Combo1(%1)").arg(i));
        c.setEditable(false);
        if (ordinata) c.setInsertPolicy(QComboBox::InsertAlphabetically);
        return c;
    };
    grid->addWidget(&combo(4, false), riga++, 0, 1, 6);
    // activated comes only from a choice by the user, not from setCurrentIndex, so refilling the
    // list does not pass through here; attiva() updates the two numbers itself.
    connect(&Combo1(4), &QComboBox::activated, this, [this](int) {
        hotelScelto_ = numeroInTesta(Combo1(4), 3);
        state_.NumeroHotel = hotelScelto_;
    });

    // The order is binding: the index of a button is cast to Riferimento in optionEnter.
    const char* opzioni[] = {"Carte di Credito", "Ditte intestatarie", "Agenzie", "Agenti"};
    const int posti[][2] = {{0, 0}, {0, 3}, {1, 3}, {1, 0}};  // row of options, column
    for (int i = 0; i < 4; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(Frame1));
        o.setObjectName(QString("Opt(%1)").arg(i));
        ui::setText(o, opzioni[i]);
        grid->addWidget(&o, riga + posti[i][0], posti[i][1], 1, 3);
        o.installEventFilter(new InvioOpzione(&o, [this, i] { optionEnter(i); }));
    }
    riga += 2;
    // Set before the handler is attached: optionClicked writes to Text2 and Text1, which do not
    // exist yet at this point.
    Opt.setValue(0, true);
    Opt.onClick([this](int i) { optionClicked(i); });

    Label2 = new QLabel(Frame1);
    Label2->setObjectName("Label2");
    ui::setText(*Label2, "Ditta o Carta di Credito di riferimento");
    grid->addWidget(Label2, riga++, 0, 1, 6);
    const int lunghezze[] = {40, 30, 8, 30, 5};
    for (int i = 0; i < 5; ++i) {
        ui::TextBox& t = Text2.add(i, new ui::TextBox(Frame1));
        t.setObjectName(QString("Text2(%1)").arg(i));
        t.setMaxChars(lunghezze[i]);
        // Only the name can be typed; the address boxes are filled by browsing.
        t.setEnabled(i == 0);
    }
    Text2(0).setOnEnter([](ui::TextBox&) { return true; });
    for (int i = 0; i < 2; ++i) {
        QPushButton& b = Tasto2.add(i, new QPushButton(Frame1));
        b.setObjectName(QString("Tasto2(%1)").arg(i));
        ui::setText(b, i == 0 ? "<" : ">");
        b.setFixedWidth(twips(375));
        // The index gives the direction: 0 goes to the name before, 1 to the one after.
        connect(&b, &QPushButton::clicked, this, [this, i] { sfoglia(i); });
    }
    grid->addWidget(&Text2(0), riga, 0, 1, 4);
    grid->addWidget(&Tasto2(0), riga, 4);
    grid->addWidget(&Tasto2(1), riga++, 5);
    grid->addWidget(&Text2(1), riga++, 0, 1, 6);
    grid->addWidget(&Text2(2), riga, 0);
    grid->addWidget(&Text2(3), riga, 1, 1, 4);
    grid->addWidget(&Text2(4), riga++, 5);

    auto etichetta = [&](int i, const char* testo) -> QLabel& {
        QLabel& l = Label1.add(i, new QLabel(Frame1));
        l.setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(l, testo);
        return l;
    };
    auto casella = [&](int i, int lunghezza) -> ui::TextBox& {
        ui::TextBox& t = Text1.add(i, new ui::TextBox(Frame1));
        t.setObjectName(QString("Text1(%1)").arg(i));
        t.setMaxChars(lunghezza);
        t.setOnEnter([this, i](ui::TextBox&) {
            enterPressed(i);
            return false;  // each box sends the focus on itself
        });
        return t;
    };
    grid->addWidget(&etichetta(0, "Dalla data ..:"), riga, 0);
    grid->addWidget(&casella(0, 10), riga, 1);
    grid->addWidget(&etichetta(1, "  alla data ...:"), riga, 2);
    grid->addWidget(&casella(1, 10), riga++, 3);
    grid->addWidget(&etichetta(2, "Documento :"), riga, 0);
    grid->addWidget(&combo(0, false), riga++, 1, 1, 3);
    grid->addWidget(&etichetta(3, "Dalla Voce .:"), riga, 0);
    grid->addWidget(&combo(1, true), riga++, 1, 1, 5);
    grid->addWidget(&etichetta(4, "Alla Voce ...:"), riga, 0);
    grid->addWidget(&combo(2, true), riga++, 1, 1, 5);
    grid->addWidget(&etichetta(5, "Scorporo ....:"), riga, 0);
    grid->addWidget(&combo(3, false), riga, 1);
    grid->addWidget(&etichetta(6, "al"), riga, 2);
    grid->addWidget(&casella(2, 5), riga, 3);
    grid->addWidget(&etichetta(7, "%"), riga++, 4);
    grid->addWidget(&etichetta(8, "% IVA appl. :"), riga, 0);
    grid->addWidget(&casella(3, 2), riga, 1);
    Check1 = new QCheckBox(Frame1);
    Check1->setObjectName("Check1");
    ui::setText(*Check1, "Calcolo Netto");
    Check1->setChecked(true);
    grid->addWidget(Check1, riga++, 2, 1, 3);
    // The starting state that goes with the credit card option, set by hand because choosing that
    // option above ran no handler.
    for (int i : {1, 2, 3}) Combo1(i).setEnabled(false);
    Text1(3).setEnabled(false);

    auto* bottoni = new QHBoxLayout;
    ui::addCommandButtons(Tasto, "Tasto", {"&Stampa", "&Esci"}, *this, *bottoni, QSize(twips(1215), twips(495)));
    QFont grassetto = Tasto(1).font();
    grassetto.setBold(true);
    Tasto(1).setFont(grassetto);
    Tasto.on(&QPushButton::clicked, [this](int i) {
        if (i == 0) stampa();
        else close();
    });

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Frame1);
    colonna->addLayout(bottoni);

    // The order of the Tab key differs from the order of creation, so it is chained pair by pair,
    // which needs all these widgets to exist already.
    QWidget* ordine[] = {&Opt(0), &Opt(1), &Opt(2), &Text2(0), &Text1(0), &Text1(1), &Combo1(0), &Combo1(1),
                         &Combo1(2), &Combo1(3), &Text1(2), &Text1(3), &Tasto(0), &Tasto(1), &Tasto2(0),
                         &Tasto2(1), &Combo1(4), &Opt(3), Check1};
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);
    // Taken last, when the layouts hold everything and the hint is final.
    setFixedSize(sizeHint());

    setOnActivate([this] { attiva(); });
}

// Runs at each activation and again after a print. The document and base lists go back to their
// first entry, while the hotel chosen is found again by number, since its position may have
// changed.
void CMDeskTop::attiva() {
    for (int i : {0, 3, 4}) Combo1(i).clear();
    // The hotels of the registry; the one picked stays picked.
    int scelta = -1;
    for (rsHotels_.requery(); !rsHotels_.eof(); rsHotels_.moveNext()) {
        const int32_t numero = rsHotels_.value("Numero").toLong();
        if (numero <= 0) continue;
        std::string n = std::to_string(numero);
        // The number is padded to three places, 7 becoming "  7", which is the width numeroInTesta
        // reads back. The test on the size keeps the unsigned subtraction from wrapping round.
        Combo1(4).addItem(ui::qs(std::string(n.size() < 3 ? 3 - n.size() : 0, ' ') + n + " " +
                                 rsHotels_.value("RagioneSociale").toText()));
        if (numero == hotelScelto_) scelta = Combo1(4).count() - 1;
    }
    if (Combo1(4).count() > 0) {
        // Falls back to the first hotel when the chosen one is no longer in the registry, or none
        // was chosen yet.
        Combo1(4).setCurrentIndex(scelta < 0 ? 0 : scelta);
        hotelScelto_ = numeroInTesta(Combo1(4), 3);
        state_.NumeroHotel = hotelScelto_;
    }
    for (const char* t : {kTutti, archives::DatiFattura::kFattura, archives::DatiFattura::kRicevuta})
        Combo1(0).addItem(ui::qs(t));
    Combo1(0).setCurrentIndex(0);
    Combo1(3).addItem(ui::qs(kLordo));
    Combo1(3).addItem(ui::qs(kNetto));
    Combo1(3).setCurrentIndex(0);
    // Comes after the choice of the hotel because the items are filtered by state_.NumeroHotel.
    // With no hotel in the list inizio_ stays set, so a later activation tries again.
    if (inizio_ && Combo1(4).count() > 0) riempiVoci();
}

// Lists the items of the current hotel whose Gruppo is "S", the same rows in both lists.
void CMDeskTop::riempiVoci() {
    Combo1(1).clear();
    Combo1(2).clear();
    QStringList voci;
    for (rsVoci_.requery(); !rsVoci_.eof(); rsVoci_.moveNext()) {
        if (rsVoci_.value("NumeroHotel").toLong() != state_.NumeroHotel) continue;
        if (text::Trim(rsVoci_.value("Gruppo").toText()) != "S") continue;
        std::string c = std::to_string(rsVoci_.value("Codice").toLong());
        // Padding to five places makes text order equal numeric order: "    9" comes before "
        // 10", whereas "10" would come before "9".
        voci << ui::qs(std::string(c.size() < 5 ? 5 - c.size() : 0, ' ') + c + " " +
                       rsVoci_.value("Descrizione").toText());
    }
    voci.sort();  // the lists sort by text, which is the codes' order
    Combo1(1).addItems(voci);
    Combo1(2).addItems(voci);
    // First and last item, so the range starts as the whole list. With no items both stay without
    // a choice, and printing refuses that.
    Combo1(1).setCurrentIndex(0);
    Combo1(2).setCurrentIndex(static_cast<int>(voci.size()) - 1);
    // Later activations leave the two lists alone and so keep the range the user has chosen.
    inizio_ = false;
}

// A click changes the kind of reference and so drops the code found for the previous one. For a
// card the name and percentage are left standing.
void CMDeskTop::optionClicked(int index) {
    // A new kind of reference starts from no reference.
    if (index != static_cast<int>(Riferimento::Carta)) {
        Text2(0).setValue(" ");
        Text1(2).setValue("0");
    }
    codice_ = 0;
    optionEnter(index);
}

// Shared by the click and by Enter on the button. The items, the base and the VAT box are for
// references other than a card, so they are enabled or disabled together here.
void CMDeskTop::optionEnter(int index) {
    tipo_ = static_cast<Riferimento>(index);
    const bool documenti = tipo_ != Riferimento::Carta;
    for (int i : {1, 2, 3}) Combo1(i).setEnabled(documenti);
    Text1(3).setEnabled(documenti);
    Text2(0).setFocus();
}

// Writes the normalised name back into the box as well as returning it. An empty name becomes one
// blank, so callers trim the result before testing or searching it.
std::string CMDeskTop::normalizzaNome() {
    // Upper case; an apostrophe stays, so "D'ANGELO" is searched as typed.
    std::string nome = text::upper(Text2(0).value());
    if (nome.empty()) nome = " ";
    Text2(0).setValue(nome);
    return nome;
}

// Moves to the neighbour of the name in the box, which need not exist in the archive. With ALFA,
// BETA and GAMMA on file, "BETA" gives ALFA or GAMMA, and "BO" gives BETA or GAMMA.
void CMDeskTop::sfoglia(int index) {
    const std::string nome = text::Trim(normalizzaNome());
    db::Recordset& rs =
        tipo_ == Riferimento::Carta ? rsCodici_ : tipo_ == Riferimento::Ditta ? rsDitte_ : rsAgenzie_;
    const char* campo = tipo_ == Riferimento::Carta ? "Descrizione" : "RagioneSociale";
    db::jet::Criteria c;
    c.equals("NumeroHotel", state_.NumeroHotel);
    if (tipo_ == Riferimento::Carta) c.equals("Tipo", 4);
    c.compare(campo, index == 0 ? "<" : ">", nome);
    // The set is in ascending order, so the last of the smaller names and the first of the greater
    // ones are the nearest. Swapping the two searches would jump to the ends of the list.
    if (index == 0) rs.findLast(c.text());
    else rs.findFirst(c.text());
    // At either end of the names the boxes stay as they are.
    if (rs.noMatch()) return;
    if (tipo_ == Riferimento::Carta) {
        Text2(0).setValue(rs.value("Descrizione").toText());
        // For a card the CAP field supplies the commission percentage, not a postal code.
        Text1(2).setValue(rs.value("CAP").toText());
        return;
    }
    const char* campi[] = {"RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia"};
    for (int i = 0; i < 5; ++i) Text2(i).setValue(rs.value(campi[i]).toText());
    // Remembered for the print; optionClicked, or a blank name at print time, sets it back to 0.
    codice_ = static_cast<int16_t>(rs.value("Codice").toLong());
}

// Boxes 0 and 1 are the dates and are handled as a pair, since completing one may change the
// other. Boxes 2 and 3 are percentages.
void CMDeskTop::enterPressed(int index) {
    ui::TextBox& t = Text1(index);
    if (index <= 1) {
        std::string v = t.value();
        t.setValue(state_.Sistema(v, 0));
        const framework::DatePair r = framework::DateDalAl(index, {Text1(0).value(), Text1(1).value()}, state_,
                                                           framework::DatePairForm::NoEmptying);
        Text1(0).setValue(r.first);
        Text1(1).setValue(r.second);
        switch (r.focus) {
        case framework::DateFocus::First: Text1(0).setFocus(); break;
        case framework::DateFocus::Second: Text1(1).setFocus(); break;
        // The shared date logic speaks of a button as the next stop; on this form the next stop is
        // the document list.
        case framework::DateFocus::Button: Combo1(0).setFocus(); break;
        case framework::DateFocus::Stay: t.setFocus(); break;
        }
        return;
    }
    std::string v = t.value();
    t.setValue(framework::Sistema(v, 1, formaPercentuali()));
    // With a card the VAT box is disabled and could not take the focus, so Enter goes straight to
    // the print button.
    if (index == 2 && Text1(3).isEnabled()) Text1(3).setFocus();
    else Tasto(0).setFocus();
}

// Each check that fails shows its message, puts the focus on the box to correct and returns, so
// the report starts only with all the values accepted.
void CMDeskTop::stampa() {
    auto rifiuta = [this](const std::string& messaggio, QWidget& dove) {
        ui::dialogs().message(messaggio, kCaption, ui::Icon::Warning);
        dove.setFocus();
    };
    // A name emptied by hand must not keep the code of the record browsed to earlier.
    if (text::Trim(normalizzaNome()).empty()) codice_ = 0;
    // Repeated here because the print button can be pressed without Enter in the boxes.
    for (int i : {0, 1}) {
        std::string v = Text1(i).value();
        Text1(i).setValue(state_.Sistema(v, 0));
    }
    // Read now but judged further down, so that errors in the period or the items are reported
    // first.
    std::optional<float> percentuali[2];
    for (int i : {2, 3}) {
        std::string v = Text1(i).value();
        Text1(i).setValue(framework::Sistema(v, 1, formaPercentuali()));
        percentuali[i - 2] = numeroPercentuale(Text1(i).value());
    }
    if (auto errore = framework::checkPeriod(Text1(0).value(), Text1(1).value(), state_,
                                             framework::PeriodOrder::FirstNotAfterLast)) {
        rifiuta(errore->message, Text1(errore->box));
        return;
    }
    if (Combo1(4).count() == 0) {
        rifiuta("Nessun albergo nell'anagrafica degli alberghi: impossibile stampare.", Combo1(4));
        return;
    }
    if (Combo1(1).count() == 0) {
        rifiuta("Nessuna voce di fatturazione per l'albergo: impossibile stampare.", Text2(0));
        // The focus goes to the name because the item list is disabled when the reference is a
        // card.
        return;
    }
    DatiElenco d;
    // Five characters, the width given to the codes in riempiVoci.
    d.primaVoce = numeroInTesta(Combo1(1), 5);
    d.ultimaVoce = numeroInTesta(Combo1(2), 5);
    // Equal codes are allowed and mean a single item.
    if (d.ultimaVoce < d.primaVoce) {
        rifiuta("La voce finale precede la voce iniziale.", Combo1(2));
        return;
    }
    if (!percentuali[0]) {
        rifiuta("Percentuale di commissione non valida: scrivere un numero, ad esempio 12,5.", Text1(2));
        return;
    }
    if (!percentuali[1]) {
        rifiuta("Percentuale IVA non valida: scrivere un numero, ad esempio 22.", Text1(3));
        return;
    }
    d.tipo = tipo_;
    d.codice = codice_;
    d.nome = Text2(0).value();
    d.dal = Text1(0).value();
    d.al = Text1(1).value();
    d.documento = ui::cp(Combo1(0).currentText());
    d.base = ui::cp(Combo1(3).currentText());
    // Can be dereferenced only because the two checks above returned on an empty value.
    d.percentuale = *percentuali[0];
    d.iva = *percentuali[1];
    // Taken before the report starts. The report function captures these locals by reference, so
    // it must not be kept beyond this call.
    const int hotel = state_.NumeroHotel;
    const bool netto = Check1->isChecked();
    framework::desk::runReport(
        kCaption, [&] { StampaDadizedazod(folder_, d, hotel, netto, orologio_); }, menu_);
    // Brings the lists up to date after the print; the document and base choices start again from
    // the first entry.
    attiva();
}

} // namespace dadizedazod
