/*
 * Builds the board window and carries each command through to the screen. The constructor makes
 * the controls, then Form_Load opens the database, reads the rooms and sets the first window of
 * days; drawing waits for the activation. RefreshBoard is the centre: it reads the dates back from
 * the two text fields, sizes the canvas, draws ruler and bookings on it and copies the visible
 * part to the viewport. Code that moves DataDal or DataAl must therefore write them to the fields
 * with mostraDate before it refreshes. Scrolling only copies from the canvas and reads no data.
 */
#include "programs/HallPlanner/tabellone_form.h"

#include "programs/HallPlanner/controlli.h"
#include "programs/HallPlanner/impostazioni_form.h"
#include "programs/HallPlanner/stampanti.h"

#include "platform/files/environment.h"
#include "platform/shell/settings.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"
#include "platform/ui/text.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace hallplanner {

namespace {

const QColor kGrigioRighello(220, 220, 220);
const QColor kStriscia(0, 0, 255);
const QColor kFasciaOraria(50, 50, 50);

// The board's fonts are not installed here; these stand in at the sizes they had on screen.
QFont carattere(const char* famiglia, int pixel) {
    QFont f(QString::fromLatin1(famiglia));
    // Sized in pixels rather than points, so the text does not grow with the screen's DPI while
    // the controls keep their fixed places.
    f.setPixelSize(pixel);
    return f;
}
QFont sansSerif8() { return carattere("Liberation Sans", 11); }    // for "MS Sans Serif", 8 points
QFont fontPiccoli7() { return carattere("Liberation Sans Narrow", 9); }  // for "Small Fonts", 7 points

// Icons of the four buttons at the top: an arrow each way, a lens with + or -.
QIcon icona(int tipo) {
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    // 0 is the left arrow, 1 the right one, 2 the lens with + and 3 the lens with -.
    if (tipo < 2) {
        g.setBrush(QColor(0, 0, 160));
        const QPointF sinistra[] = {{18, 4}, {6, 12}, {18, 20}}, destra[] = {{6, 4}, {18, 12}, {6, 20}};
        g.drawPolygon(tipo == 0 ? sinistra : destra, 3);
    } else {
        g.setBrush(Qt::white);
        g.drawEllipse(QPointF(10, 10), 7, 7);
        g.drawLine(QPointF(15, 15), QPointF(22, 22));
        // Both lenses get the horizontal stroke; the vertical one added for 2 turns the - into a
        // +.
        g.drawLine(QPointF(6, 10), QPointF(14, 10));
        if (tipo == 2) g.drawLine(QPointF(10, 6), QPointF(10, 14));
    }
    return QIcon(p);
}

QPushButton* bottoneIcona(QWidget* parent, const char* nome, int tipo, QRect posto) {
    auto* b = new QPushButton(parent);
    b->setObjectName(nome);
    b->setIcon(icona(tipo));
    b->setIconSize(QSize(24, 24));
    // An auto-default button in a dialog can be pressed by Enter, and Enter in the date fields has
    // handlers of its own.
    b->setAutoDefault(false);
    b->setGeometry(posto);
    return b;
}

void salva(const char* chiave, const std::string& valore) {
    shell::saveSetting(shell::kApplication, kSezione, chiave, valore);
}

} // namespace

// Only the leading digits count: "7B" gives 7, while "-3" starts with no digit and gives 1.
std::int16_t NumeroPostazioneLocale() {
    const std::string v = text::Trim(files::env("PCLocal"));
    long n = 0;
    size_t i = 0;
    // Stopping once n passes INT16_MAX keeps it from overflowing on a long run of digits: "40000"
    // ends the loop at 40000 and the return turns it into 1.
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9' && n <= INT16_MAX; ++i) n = n * 10 + (v[i] - '0');
    return i == 0 || n == 0 || n > INT16_MAX ? 1 : static_cast<std::int16_t>(n);
}

// The order matters: Form_Load writes to the date fields and to pic_, which exist only after
// costruisci.
TabelloneForm::TabelloneForm(Avvio& avvio, QWidget* parent) : ui::Form(parent, Frame::Sizable), avvio_(avvio) {
    setCaption(kTitoloTabellone);
    costruisci();
    collegaSelezione();
    setOnActivate([this] { Form_Activate(); });
    Form_Load();
}

TabelloneForm::~TabelloneForm() = default;

// Every widget made here has the form or one of its children as parent, so Qt deletes them with it
// and the member pointers own nothing.
void TabelloneForm::costruisci() {
    fontSans_ = sansSerif8();
    fontPiccolo_ = fontPiccoli7();
    setFont(fontSans_);

    QMenuBar& barra = ui::addMenuBar(*this);
    QMenu& imposta = ui::addMenu(barra, "&Impostazioni");
    ui::addEntry(imposta, "&Sale e risorse", [this] { MenuSR_Click(); });
    ui::addEntry(imposta, "&Imposta stampante", [this] { mnuStampante_Click(); });
    ui::addSeparator(imposta);
    ui::addEntry(imposta, "&Altezza fasce prenotazioni...", [this] { AFMenu_Click(); });
    ui::addEntry(imposta, "&Colore sfondo", [this] { CMenu_Click(); });
    QMenu& vis = ui::addMenu(barra, "&Visualizza");
    ui::addEntry(vis, "Zoom IN", [this] { BtZoomIn_Click(); });
    ui::addEntry(vis, "Zoom OUT", [this] { BtZoomOut_Click(); });
    ui::addEntry(vis, "Periodo &successivo", [this] { BtNext_Click(); });
    ui::addEntry(vis, "Periodo &precedente", [this] { BtPrev_Click(); });
    mnuPerFatt_ = &ui::addCheck(vis, "Periodi già &fatturati", impostazioneVera(impostazione::PeriodiFatturati));
    ui::addSeparator(vis);
    mFOra_ = &ui::addCheck(vis, "&Fasce orarie", impostazioneVera(impostazione::fasciaora));
    mOre_ = &ui::addCheck(vis, "&Ore", impostazioneVera(impostazione::ore));
    mFSale_ = &ui::addCheck(vis, "&Fasce Sale", impostazioneVera(impostazione::fascesale));
    opzione(*mnuPerFatt_, impostazione::PeriodiFatturati);
    opzione(*mFOra_, impostazione::fasciaora);
    opzione(*mOre_, impostazione::ore);
    opzione(*mFSale_, impostazione::fascesale);

    mnuProperty_ = new QMenu(this);
    mnuProperty_->setTitle(ui::qs("&Selezione"));
    // The value 0 marks a separator, which leaves 0 free in SceltaMenu to mean that nothing was
    // chosen.
    for (const auto& [caption, valore] : {std::pair{"&Modifica", 3}, {"&Cancella", 2}, {"", 0}, {"&Fattura", 4},
                                          {"", 0}, {"&Informazioni", 1}}) {
        if (valore == 0) {
            ui::addSeparator(*mnuProperty_);
            continue;
        }
        // An entry only records its number; ApriMenuSelezione hands it to the caller, which acts
        // on it.
        ui::addEntry(*mnuProperty_, caption, [this, v = valore] { SceltaMenu = static_cast<std::int16_t>(v); });
    }

    // The designed client area, below the menu bar; the form keeps this size.
    auto* area = new QWidget(this);
    area->setFixedSize(632, 434);
    layout()->addWidget(area);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* frame = new QFrame(area);
    frame->setObjectName("Frame1");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(0, 0, 632, 65);
    // Row 0 is the start of the window and row 1 its end; the arrow buttons carry the same index
    // into BtAdd_Click and BtSubtr_Click.
    for (int riga = 0; riga < 2; ++riga) {
        const int y = 8 + riga * 28;
        ui::TextBox* campo = new ui::TextBox(frame);
        campo->setObjectName(riga == 0 ? "DaTxt" : "ATxt");
        campo->setGeometry(64, y, 100, 22);
        // The form watches both fields so that eventFilter can check a date when the focus leaves.
        campo->installEventFilter(this);
        (riga == 0 ? daTxt_ : aTxt_) = campo;
        etichetta(frame, riga == 0 ? "&Dal" : "&al", campo)->setGeometry(8, y, 26, 22);
        QPushButton& meno = BtSubtr_.add(riga, bottone(frame, riga == 0 ? "BtSubtr(0)" : "BtSubtr(1)", ""));
        QPushButton& piu = BtAdd_.add(riga, bottone(frame, riga == 0 ? "BtAdd(0)" : "BtAdd(1)", ""));
        meno.setText(QString(QChar(0x2190)));
        piu.setText(QString(QChar(0x2192)));
        meno.setGeometry(36, y, 26, 22);
        piu.setGeometry(166, y, 26, 22);
    }
    daTxt_->setOnEnter([this](ui::TextBox&) { return DaTxt_Enter(); });
    aTxt_->setOnEnter([this](ui::TextBox&) { return ATxt_Enter(); });
    BtAdd_.on(&QPushButton::clicked, [this](int i) { BtAdd_Click(i); });
    BtSubtr_.on(&QPushButton::clicked, [this](int i) { BtSubtr_Click(i); });

    dataLb_ = new QLabel(frame);
    dataLb_->setObjectName("DataLb");
    dataLb_->setAutoFillBackground(true);
    dataLb_->setStyleSheet("background-color: rgb(224, 224, 224);");
    dataLb_->setGeometry(204, 20, 248, 24);
    btPrev_ = bottoneIcona(frame, "BtPrev", 0, QRect(464, 14, 38, 36));
    btNext_ = bottoneIcona(frame, "BtNext", 1, QRect(504, 14, 38, 36));
    btZoomIn_ = bottoneIcona(frame, "BtZoomIn", 2, QRect(546, 14, 38, 36));
    btZoomOut_ = bottoneIcona(frame, "BtZoomOut", 3, QRect(586, 14, 38, 36));
    connect(btPrev_, &QPushButton::clicked, this, [this] { BtPrev_Click(); });
    connect(btNext_, &QPushButton::clicked, this, [this] { BtNext_Click(); });
    connect(btZoomIn_, &QPushButton::clicked, this, [this] { BtZoomIn_Click(); });
    connect(btZoomOut_, &QPushButton::clicked, this, [this] { BtZoomOut_Click(); });

    pic_ = new ui::BoardView(area);
    pic_->setObjectName("Pic");
    pic_->setFont(fontPiccolo_);
    pic_->setGeometry(QRect(QPoint(8, 80), kViewport));
    vScroll_ = new QScrollBar(Qt::Vertical, area);
    vScroll_->setObjectName("VScroll1");
    vScroll_->setGeometry(8 + kViewport.width(), 80, 17, kViewport.height());
    // Under the day columns only.
    hScroll_ = new QScrollBar(Qt::Horizontal, area);
    hScroll_->setObjectName("HScroll1");
    // MargineSale already holds its initial kMargineSale here, though Form_Load assigns it only
    // later.
    hScroll_->setGeometry(8 + MargineSale, 80 + kViewport.height(), kViewport.width() - MargineSale, 17);
    // The last argument tells Visualizza what moved: 1 the horizontal bar, 2 the vertical one, 3 a
    // full repaint.
    connect(hScroll_, &QScrollBar::valueChanged, this, [this] { Visualizza(vScroll_->value(), hScroll_->value(), 1); });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this] { Visualizza(vScroll_->value(), hScroll_->value(), 2); });

    QPushButton** comandi[] = {&btPrenota_, &btModifica_, &btCancella_, &btFattura_, &btElenco_, &command3_};
    const std::pair<const char*, const char*> testi[] = {
        {"BtPrenota", "&Nuova Prenotazione"}, {"BtModificaP", "&Modifica"}, {"BtCancellaP", "&Cancella"},
        {"BtFattura", "&Fatturazione"},       {"BtElenco", "Ce&rca"},       {"Command3", "&ESCI"}};
    // Six buttons of 100 pixels in steps of 104: the first starts at 6, the last at 526 and ends
    // at 626, inside the 632 of the area.
    for (int k = 0; k < 6; ++k) {
        *comandi[k] = bottone(area, testi[k].first, testi[k].second);
        (*comandi[k])->setGeometry(6 + k * 104, 376, 100, 44);
        (*comandi[k])->setFont(carattere("Liberation Sans", 10));
    }
    connect(command3_, &QPushButton::clicked, this, [this] { accept(); });
}

// Connected to triggered, which setChecked from code does not emit, so only a real use of the
// entry saves and refreshes. `voce` is held by reference and must live as long as the connection.
void TabelloneForm::opzione(QAction& voce, const char* chiave) {
    connect(&voce, &QAction::triggered, this, [this, &voce, chiave] {
        // Saved before the refresh because DisegnaPreno reads PeriodiFatturati from the stored
        // settings, not from the menu entry.
        salva(chiave, voce.isChecked() ? "True" : "False");
        RefreshBoard();
    });
}

void TabelloneForm::Form_Load() {
    CreaArchivi(avvio_);
    // A failure to open is shown once and the form goes on with db_ closed. Whatever reads through
    // db_ has to test isOpen first, as CaricaNomi and DisegnaPreno do.
    try {
        db_ = avvio_.apriDatabase();
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), "", ui::Icon::Critical);
    }
    CaricaNomi();
    NumeroPostazione = NumeroPostazioneLocale();
    GiorniVisibili = 3;
    MargineSale = kMargineSale;
    // A stored colour that CLng refuses falls back to the button face instead of stopping the
    // load.
    try {
        ColoreSfondo = text::CLng(leggiImpostazione(impostazione::backcolor));
    } catch (const std::exception&) {
        ColoreSfondo = ui::ButtonFace;
    }
    DataDal = text::Date::now().datePart();
    // Both ends count, so this is four days: opened on the 10th, the window runs from the 10th to
    // the 13th, while GiorniVisibili asks for three across the viewport.
    DataAl = DataDal.addDays(3);
    mostraDate();
    if (db_.isOpen() && FatturazioneInterrotta(db_))
        ui::dialogs().message(kAvvisoFatturazione, kTitoloAvviso, ui::Icon::Critical);
}

// RefreshBoard parses these same texts again, so the form written here has to be one that
// parseRegional reads back.
void TabelloneForm::mostraDate() {
    daTxt_->setValue(text::regionalText(DataDal));
    aTxt_->setValue(text::regionalText(DataAl));
}

void TabelloneForm::CaricaNomi() {
    // Entry 0 stays blank so that a room's index is its band number, counted from 1. If the rooms
    // cannot be read, this blank is all that is left and NumeroSale becomes 0.
    avvio_.NomiSale.assign(1, "");
    if (db_.isOpen()) {
        try {
            for (std::string& sala : CodiciSale(db_)) avvio_.NomiSale.push_back(std::move(sala));
        } catch (const std::exception& e) {
            ui::dialogs().message(e.what(), "", ui::Icon::Critical);
        }
    }
    NumeroSale = static_cast<std::int16_t>(std::min<size_t>(avvio_.NomiSale.size() - 1, INT16_MAX));
    if (NumeroSale > 0) {
        // An automatic height of 14 is raised to 20; a stored 12 then replaces it as it is, and a
        // stored 0 leaves the 20.
        AltezzaFascia = std::max(AltezzaAutomatica(NumeroSale), 20.0f);
        // A stored height has no minimum; text that is no number, or one beyond 16 bits, is 0.
        std::int16_t altezza = 0;
        try {
            altezza = text::CInt(text::Val(leggiImpostazione(impostazione::ALTEZZA)));
        } catch (const std::exception&) {
        }
        if (altezza != 0) AltezzaFascia = altezza;
    }
    // With no rooms there is no band to pick, so the mouse passes through the board.
    pic_->setAttribute(Qt::WA_TransparentForMouseEvents, NumeroSale == 0);
    // Starts on Sunday, the day whose weekday() is 1 and whose date DisegnaRighello writes in red.
    avvio_.NomiGiorni = {"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"};
}

// Changes neither the focus nor the window. `data`, when given, is overwritten on failure too,
// with an empty optional.
bool TabelloneForm::dataValida(ui::TextBox& campo, std::optional<text::Date>* data) const {
    const std::string testo = text::Trim(campo.value());
    std::optional<text::Date> d = testo.empty() ? std::nullopt : text::parseRegional(testo);
    if (data) *data = d;
    return d.has_value();
}

bool TabelloneForm::RefreshBoard() {
    std::optional<text::Date> da, a;
    if (!dataValida(*daTxt_, &da)) {
        daTxt_->setFocus();
        return false;
    }
    if (!dataValida(*aTxt_, &a)) {
        aTxt_->setFocus();
        return false;
    }
    // The fields win over the members: a date moved only in DataDal or DataAl is lost here.
    DataDal = *da;
    DataAl = *a;
    if (DataDal > DataAl) {
        QApplication::beep();
        aTxt_->setFocus();
        return false;
    }
    troppoGrande_ = !CalcolaGrandezze();
    if (troppoGrande_) {
        ui::dialogs().message(kTroppoGrande, "", ui::Icon::Warning);
        // The state that last fitted comes back into the fields as well, otherwise the next
        // refresh would read the refused dates again.
        if (ultimoStato_) {
            DataDal = ultimoStato_->DataDal;
            DataAl = ultimoStato_->DataAl;
            GiorniVisibili = ultimoStato_->GiorniVisibili;
            AltezzaFascia = ultimoStato_->AltezzaFascia;
            mostraDate();
        } else {
            // Nothing fitted yet (a stored height too tall): the automatic height, the whole window.
            AltezzaFascia = std::max(AltezzaAutomatica(NumeroSale), 20.0f);
            // The distance between the two dates plus one, as both ends count: the 10th to the
            // 13th is 3 + 1 = 4 days.
            GiorniVisibili = static_cast<std::int16_t>(std::min<long>(Mezzanotti(DataDal, DataAl) + 1, INT16_MAX));
        }
        // Restoring the state is not enough: canvas, scroll ranges and day width have to be worked
        // out again from it. If even that does not fit, nothing is drawn.
        if (!CalcolaGrandezze()) return false;
    }
    DisegnaRighello();
    DisegnaPreno();
    // A maximum of 0 means the whole board fits that way, so the bar is hidden.
    hScroll_->setVisible(hScroll_->maximum() != 0);
    vScroll_->setVisible(vScroll_->maximum() != 0);
    Visualizza(vScroll_->value(), hScroll_->value(), 3);
    // After a refusal the earlier board has been redrawn, yet the answer is false. troppoGrande_
    // keeps the refusal for AFMenu_Click, which then puts the stored height back.
    return !troppoGrande_;
}

bool TabelloneForm::CalcolaGrandezze() {
    // The namespace is spelled out because the member of the same name would hide the free
    // function.
    const std::optional<Grandezze> g = hallplanner::CalcolaGrandezze(
        DataDal, DataAl, GiorniVisibili, NumeroSale, AltezzaFascia, pic_->size(),
        SpazioEtichettaOra(QFontMetrics(fontSans_).horizontalAdvance(" 24"), QFontMetrics(fontPiccolo_).horizontalAdvance("24")));
    // Both tests come before any member is assigned, so a refusal leaves the zoom and the day
    // width as they were.
    if (!g || !canvas_.resize(g->canvas.width(), g->canvas.height())) return false;
    NumeroGiorni = g->NumeroGiorni;
    GiorniVisibili = g->GiorniVisibili;
    LarghezzaGiorno = g->LarghezzaGiorno;
    EtichetteOre = g->EtichetteOre;
    for (auto [barra, s] : {std::pair{hScroll_, g->orizzontale}, {vScroll_, g->verticale}}) {
        // A smaller range can push the bar's value down and emit valueChanged, which would copy
        // from a canvas already resized but not yet drawn.
        const QSignalBlocker blocco(barra);
        barra->setRange(0, s.massimo);
        barra->setPageStep(s.passoLargo);
        barra->setSingleStep(s.passoPiccolo);
    }
    pic_->setGrid(ui::BoardGrid{MargineSale, kRighello, AltezzaFascia, LarghezzaGiorno, NumeroSale, NumeroGiorni});
    // Recorded only once everything fitted, with GiorniVisibili as the calculation returned it;
    // this is what RefreshBoard goes back to.
    ultimoStato_ = Stato{DataDal, DataAl, GiorniVisibili, AltezzaFascia};
    return true;
}

// Draws in layers, each over the last: background, ruler, room margin, bands, then the days. It
// needs the sizes from CalcolaGrandezze and must run before DisegnaPreno, since its clear would
// wipe the bars.
void TabelloneForm::DisegnaRighello() {
    const int W = canvas_.width(), H = canvas_.height();
    const int M = MargineSale;
    canvas_.setBackground(ui::colourOf(ColoreSfondo));
    canvas_.clear();
    canvas_.fill(0, 0, W, 15, Qt::white);
    canvas_.fill(0, 16, W, kRighello, kGrigioRighello);
    canvas_.fill(0, 0, M - 1, H, kGrigioRighello);
    canvas_.setFont(fontSans_);
    const int altezzaM = canvas_.textHeight("m");
    for (int i = 1; i <= NumeroSale; ++i) {
        const std::string& sala = avvio_.NomiSale[static_cast<size_t>(i)];
        const Fascia f = FasciaSala(i, AltezzaFascia);
        // Centred both ways: in a margin of 60 a name 40 wide starts at 10, and in a band 30 high
        // a text 13 high starts 8.5 below the top.
        canvas_.text(Pixel((M - canvas_.textWidth(sala)) / 2.0), Pixel(f.alto + (AltezzaFascia - altezzaM) / 2), sala, Qt::black);
        const int y = Pixel(f.alto + 1);
        canvas_.line(0, y, M, y, Qt::black);
        // Every second band is tinted. Or with pure blue fills the blue channel and keeps the
        // others: (192, 192, 192) becomes (192, 192, 255).
        if (mFSale_->isChecked() && i % 2 == 0)
            canvas_.fill(M + 1, Pixel(f.alto), W, Pixel(f.basso), kStriscia, ui::Mix::Or);
    }
    // The hour labels are written in the small font but placed by the height of the larger one, so
    // it is measured once before the fonts alternate.
    const int altezzaZero = QFontMetrics(fontSans_).height();
    const std::vector<EtichettaOra> ore = EtichetteOra(LarghezzaGiorno, EtichetteOre);
    const auto larghezza = [this](std::string_view t) { return canvas_.textWidth(t); };
    for (int d = 0; d < NumeroGiorni; ++d) {
        const double x0 = M + double(d) * LarghezzaGiorno;
        // Shades every other hour, the one that ends at h: with a day 240 wide, h = 2 covers x 10
        // to 20, from 01:00 to 02:00. Xor darkens a light ground (255 becomes 205) and would undo
        // itself if repeated, so it relies on the clear above.
        if (mFOra_->isChecked())
            for (int h = 2; h <= 24; h += 2)
                canvas_.fill(Pixel(x0 + (h - 1) * LarghezzaGiorno / 24.0), kRighello + 1,
                             Pixel(x0 + h * LarghezzaGiorno / 24.0), H, kFasciaOraria, ui::Mix::Xor);
        if (mOre_->isChecked()) {
            canvas_.setFont(fontPiccolo_);
            for (const EtichettaOra& e : ore) canvas_.text(Pixel(x0 + e.x), kRighello - altezzaZero, e.testo, Qt::black);
            // Put back before the date is written, because `larghezza` and textWidth measure with
            // the font the canvas has at that moment.
            canvas_.setFont(fontSans_);
        }
        const int xLinea = Pixel(x0) - 1;
        canvas_.line(xLinea, H, xLinea, 0, Qt::black);
        const text::Date giorno = DataDal.addDays(d);
        const std::string data = EtichettaData(giorno, avvio_.NomiGiorni, LarghezzaGiorno, larghezza);
        canvas_.text(Pixel(x0 + std::floor((LarghezzaGiorno - canvas_.textWidth(data)) / 2.0)), 1, data,
                     giorno.weekday() == 1 ? QColor(255, 0, 0) : QColor(Qt::black));
    }
}

void TabelloneForm::DisegnaPreno() {
    // Emptied first, so after a closed database or a failed read PrenoData gives no rows from an
    // earlier window.
    righe_.clear();
    if (!db_.isOpen()) return;
    try {
        righe_ = PeriodiFinestra(db_, DataDal, DataAl, impostazioneVera(impostazione::PeriodiFatturati));
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), "", ui::Icon::Critical);
        return;
    }
    for (const RigaTabellone& r : righe_) {
        // The row stays in righe_ and PrenoData still returns it; it only gets no bar.
        if (r.Chiuso) continue;
        // A mark by any station changes the colour: SelBy is compared with 0, not with
        // NumeroPostazione.
        Bar(IndiceSala(avvio_, r.Sala), r.Da, r.A, r.Denominazione, r.SelBy == 0 ? 0xFFFFFF : 0x0000FF);
    }
}

void TabelloneForm::Bar(int sala, text::Date da, text::Date a, std::string_view testo, std::int32_t colore, int) {
    // Set before the height of "m" is measured, since RettangoloBarra places the text by it.
    canvas_.setFont(fontSans_);
    const Barra b = RettangoloBarra(DataDal, LarghezzaGiorno, AltezzaFascia, sala, da, a, canvas_.textHeight("m"));
    canvas_.fill(b.x1, b.alto, b.x1 + b.larghezza, b.basso, ui::colourOf(colore));
    canvas_.outline(b.x1, b.alto, b.x1 + b.larghezza, b.basso, Qt::black);
    // The name stays inside its bar, short of the outline; the whole of it is in the tooltip.
    canvas_.text(b.testoX, b.testoY, b.x1 + b.larghezza - b.testoX, testo, Qt::black);
}

// Moves the view's offset, then copies the pieces that CopieVisualizza lists for this move. The
// canvas itself is not touched, so it must already hold the finished board.
void TabelloneForm::Visualizza(int verticale, int orizzontale, int modo) {
    pic_->setOffset(QPoint(orizzontale, verticale));
    for (const Copia& c : CopieVisualizza(verticale, orizzontale, modo, pic_->size()))
        pic_->blit(canvas_, c.sorgente, c.posto);
}

// The refresh reads the bookings again, so each activation shows what changed meanwhile. The bars
// go to 0 with their signals blocked, and one full repaint replaces the two partial ones they
// would cause.
void TabelloneForm::Form_Activate() {
    RefreshBoard();
    for (QScrollBar* barra : {hScroll_, vScroll_}) {
        const QSignalBlocker blocco(barra);
        barra->setValue(0);
    }
    Visualizza(0, 0, 3);
}

bool TabelloneForm::DaTxt_Enter() {
    // Tested here first, so Enter on a text that is no date does nothing; if the other field is
    // the wrong one, RefreshBoard moves the focus there.
    if (dataValida(*daTxt_)) RefreshBoard();
    return false;
}

bool TabelloneForm::ATxt_Enter() {
    if (dataValida(*aTxt_)) RefreshBoard();
    return false;
}

bool TabelloneForm::eventFilter(QObject* watched, QEvent* e) {
    // Leaving a field stores a valid date without redrawing; the board follows at the next
    // refresh. A wrong date calls the focus back only while this window is active, so switching to
    // another window or a dialog is not fought.
    if (e->type() == QEvent::FocusOut && (watched == daTxt_ || watched == aTxt_) && !richiamo_) {
        ui::TextBox& campo = *static_cast<ui::TextBox*>(watched);
        std::optional<text::Date> d;
        if (dataValida(campo, &d)) {
            (&campo == daTxt_ ? DataDal : DataAl) = *d;
        } else if (QApplication::activeWindow() == this) {
            // Taken back once the focus has landed, so the other field's own leaving is not
            // mistaken for the clerk's.
            QTimer::singleShot(0, this, [this, &campo] {
                richiamo_ = true;
                campo.setFocus();
                richiamo_ = false;
            });
        }
    }
    // The event is passed on in every case, so the text box still handles its own loss of focus.
    return ui::Form::eventFilter(watched, e);
}

void TabelloneForm::BtAdd_Click(int indice) {
    if (indice == 0) {
        // The start stops at the end: with both on the 10th the click changes nothing.
        if (DataDal < DataAl) DataDal = DataDal.addDays(1);
    } else {
        DataAl = DataAl.addDays(1);
    }
    mostraDate();
    // Moving one end also resets the zoom to the whole window, unlike BtNext_Click and
    // BtPrev_Click, which keep it. The cap holds the count within 16 bits.
    GiorniVisibili = static_cast<std::int16_t>(std::min<long>(Mezzanotti(DataDal, DataAl) + 1, INT16_MAX));
    RefreshBoard();
}

void TabelloneForm::BtSubtr_Click(int indice) {
    if (indice == 0) {
        // The start may go back freely; the end, below, stops when it reaches the start.
        DataDal = DataDal.addDays(-1);
    } else if (DataAl > DataDal) {
        DataAl = DataAl.addDays(-1);
    }
    mostraDate();
    GiorniVisibili = static_cast<std::int16_t>(std::min<long>(Mezzanotti(DataDal, DataAl) + 1, INT16_MAX));
    RefreshBoard();
}

void TabelloneForm::BtNext_Click() {
    const long n = Mezzanotti(DataDal, DataAl);
    // The start is taken from the old end, so it must be set before the end moves. From the
    // 10th-13th, n is 3 and the window becomes the 14th-17th, the same length with no gap.
    DataDal = DataAl.addDays(1);
    DataAl = DataAl.addDays(n + 1);
    mostraDate();
    RefreshBoard();
}

void TabelloneForm::BtPrev_Click() {
    const long n = Mezzanotti(DataDal, DataAl);
    // The reverse order of BtNext_Click: the end needs the old start. From the 10th-13th it
    // becomes the 9th, and the start goes back 4 days to the 6th.
    DataAl = DataDal.addDays(-1);
    DataDal = DataDal.addDays(-n - 1);
    mostraDate();
    RefreshBoard();
}

void TabelloneForm::BtZoomIn_Click() {
    // Zooming in means fewer days across the viewport, down to a single one.
    if (GiorniVisibili > 1) --GiorniVisibili;
    RefreshBoard();
}

void TabelloneForm::BtZoomOut_Click() {
    if (GiorniVisibili < INT16_MAX) ++GiorniVisibili;
    RefreshBoard();
}

void TabelloneForm::AFMenu_Click() {
    const std::string risposta = ui::dialogs().input(kDomandaAltezza, kTitoloAltezza, "20");
    // Read before the new value is saved, because the refresh may refuse the height and the old
    // text must then go back.
    const std::string prima = leggiImpostazione(impostazione::ALTEZZA);
    std::int32_t altezza = 0;
    try {
        altezza = text::CLng(text::Val(risposta));
    } catch (const std::exception&) {
        // Beyond 32 bits: surely too tall.
        ui::dialogs().message(kTroppoGrande, "", ui::Icon::Warning);
        return;
    }
    salva(impostazione::ALTEZZA, std::to_string(altezza));
    // 0 stands for no height of one's own: the bands return to the automatic height, and the
    // stored 0 makes CaricaNomi choose it again next time.
    if (altezza != 0)
        AltezzaFascia = static_cast<float>(altezza);
    else if (NumeroSale > 0)
        AltezzaFascia = AltezzaAutomatica(NumeroSale);
    RefreshBoard();
    if (troppoGrande_) salva(impostazione::ALTEZZA, prima);  // refused: the stored height stays as it was
}

void TabelloneForm::CMenu_Click() {
    if (std::optional<QColor> c = ui::pickers().chooseColour(ui::colourOf(ColoreSfondo))) {
        ColoreSfondo = ui::colourValue(*c);
        // Stored as a decimal number, which Form_Load reads back with CLng.
        salva(impostazione::backcolor, std::to_string(ColoreSfondo));
    }
    RefreshBoard();
}

void TabelloneForm::MenuSR_Click() {
    ApriImpostazioni(avvio_, this);
    // Names, count and band height are reloaded before the board is drawn again, because
    // DisegnaRighello indexes NomiSale up to NumeroSale.
    CaricaNomi();
    activate();
}

void TabelloneForm::mnuStampante_Click() {
    StampantiForm f(this);
    showModal(f);
}

int TabelloneForm::ApriMenuSelezione(const QPoint& globalPos) {
    SceltaMenu = 0;
    ui::pickers().popUp(*mnuProperty_, globalPos);
    return SceltaMenu;
}

std::string TabelloneForm::SalaDellaBanda(int banda) const {
    if (banda <= 0 || banda >= static_cast<int>(avvio_.NomiSale.size())) return "";
    return avvio_.NomiSale[static_cast<size_t>(banda)];
}

text::Date TabelloneForm::IstanteA(double canvasX) const {
    // No board has been sized yet, so there is no scale to divide by.
    if (LarghezzaGiorno <= 0) return DataDal;
    // With a day 240 wide, a point 300 right of the margin is 1.25 days, or 108000 seconds: 06:00
    // on the second day. A point inside the margin gives a time before DataDal.
    return DataDal.addSeconds((canvasX - MargineSale) / LarghezzaGiorno * 86400.0);
}

QPointF TabelloneForm::PuntoCanvas(QPointF p) const {
    // Undoes the offset set by Visualizza: with the bars at 240 and 0, viewport point (100, 50) is
    // canvas point (340, 50).
    return p + QPointF(hScroll_->value(), vScroll_->value());
}

} // namespace hallplanner
