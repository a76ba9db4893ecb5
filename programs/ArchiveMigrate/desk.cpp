/*
 * Shows the conversion window and runs one import for each click on a button. The constructor lays
 * out the buttons from the catalogue table, and one click handler finds the import, reads the
 * settings and runs it. While it runs, the import reports each record back to the window, which
 * repaints only now and then. A message follows only if the result is not clean.
 */
#include "programs/ArchiveMigrate/desk.h"

#include "programs/ArchiveMigrate/imports.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

namespace archivemigrate {

namespace {

constexpr const char kTitolo[] = "Conversione Archivi (Ascii - Access)";
constexpr int kLarghezzaTasto = 1455, kAltezzaTasto = 375;
constexpr int kColonne[] = {120, 1680, 3240, 4800};
constexpr int kRighe[] = {120, 600, 1080, 1560, 2040, 2520};
// The window shows every record; painting it more often than this only slows the run.
constexpr int kIntervalloMs = 100;

QRect inTwips(int left, int top, int width, int height) {
    return {ui::Form::twips(left), ui::Form::twips(top), ui::Form::twips(width), ui::Form::twips(height)};
}

} // namespace

DeskTop::DeskTop(fs::path cartella) : ui::Form(nullptr, ui::Form::Frame::FixedNoClose), cartella_(std::move(cartella)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("DeskTop");
    setCaption(kTitolo);
    setFixedTwips(6372, 4140);
    setCentred(false);
    move(twips(1572), twips(1536));

    QFont piccolo = font();  // the captions fit the old buttons in the form's 8-point type
    piccolo.setPointSize(8);
    for (const Pulsante& p : pulsanti()) {
        QPushButton& b = Tasto.add(p.indice, new QPushButton(this));
        b.setFont(piccolo);
        b.setObjectName(QString("Tasto_%1").arg(p.indice));
        ui::setText(b, p.caption);
        // Column 4 and row 6, for example, give left 4800 and top 2520.
        b.setGeometry(inTwips(kColonne[p.colonna - 1], kRighe[p.riga - 1], kLarghezzaTasto, kAltezzaTasto));
        // Otherwise Qt could let the Enter key in a dialog press a button and start an import.
        b.setAutoDefault(false);
    }
    QPushButton& esci = Tasto.add(kEsci, new QPushButton(this));
    esci.setObjectName("Tasto_24");
    ui::setText(esci, "&Esci");
    QFont grassetto = esci.font();
    grassetto.setBold(true);
    grassetto.setPointSize(12);
    esci.setFont(grassetto);
    esci.setGeometry(inTwips(4800, 3360, kLarghezzaTasto, 735));
    esci.setAutoDefault(false);
    Tasto.on(&QPushButton::clicked, [this](int i) { clickTasto(i); });

    Text1 = new ui::TextBox(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(inTwips(120, 3000, 6135, 315));
    Text1->setReadOnly(true);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setAlignment(Qt::AlignCenter);
    QFont conteggio = Label1->font();
    conteggio.setPointSizeF(13.8);
    Label1->setFont(conteggio);
    Label1->setGeometry(inTwips(2640, 3480, 1215, 495));
}

void DeskTop::clickTasto(int indice) {
    if (indice == kEsci) {
        accept();
        return;
    }
    auto p = std::find_if(pulsanti().begin(), pulsanti().end(), [&](const Pulsante& q) { return q.indice == indice; });
    if (p == pulsanti().end() || p->senzaFile) return;  // the old system kept no file for it
    const Importazione* imp = importazione(indice);
    if (!imp) {
        ui::dialogs().message(std::string(p->caption) + ": conversione non disponibile in questa versione.", kTitolo);
        return;
    }
    Impostazioni s;
    try {
        // The settings are read again on each click, so a corrected value takes effect without a
        // restart. A refused one ends here, before any record is read.
        s = leggiImpostazioni();
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitolo, ui::Icon::Warning);
        return;
    }
    {
        ui::Hourglass attesa;
        ultimoRecord_.clear();
        mostra(0, "");
        // The timer has to be running before the import starts, because `riga` measures the time
        // since the last repaint with it.
        ridisegno_.start();
        ultimo_ = esegui(*imp, cartella_, s, this);
        // The last records may have arrived within the repaint interval and gone unpainted, so the
        // final count and text are shown once more.
        mostra(ultimo_->righeLette, ultimoRecord_);
    }
    if (!ultimo_->pulita())
        ui::dialogs().message(messaggio(*ultimo_), kTitolo,
                              ultimo_->stato == Esito::Stato::Completata ? ui::Icon::Information : ui::Icon::Warning);
}

void DeskTop::riga(long lette, const std::string& testo) {
    // The text is stored before the early return, so the final display has the last record even
    // when its own repaint was skipped.
    ultimoRecord_ = testo;
    if (ridisegno_.elapsed() < kIntervalloMs) return;
    ridisegno_.restart();
    mostra(lette, testo);
}

void DeskTop::mostra(long lette, const std::string& testo) {
    Text1->setValue(testo);
    ui::setText(*Label1, std::to_string(lette));
    // The import runs inside the click handler, so ordinary paint events would wait until it ends;
    // these calls show the progress at once.
    ui::repaintNow(*Text1);
    ui::repaintNow(*Label1);
}

} // namespace archivemigrate
