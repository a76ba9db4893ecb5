/*
 * Searches the saved contracts from four boxes and writes the chosen number into a variable of the
 * caller. The search button leads to ricerca, which turns the boxes into a criterion, reads the
 * archive and fills the list. Beside the list the form keeps the contract numbers in the same
 * order, and confirming takes the number at the selected line. The functions that build the
 * criterion and read the archive use no widgets, so they can run without the form.
 */
#include "programs/ZARUZODOR/trova_cont.h"

#include "programs/ZARUZODOR/contr_dt.h"
#include "programs/ZARUZODOR/protetto.h"
#include "programs/ZARUZODOR/pulsanti.h"
#include "programs/zaruzodor_common/contratti.h"

#include "framework/date_helpers.h"
#include "framework/input_normaliser.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"
#include "platform/ui/text.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace zaruzodor {
namespace fs = std::filesystem;

namespace {

constexpr const char kTitolo[] = "Ricerca Zaruzodor";

QFont courier() {
    QFont f(QStringLiteral("Courier New"));
    // If Courier New is not installed, the hint makes Qt look for another typewriter face; the
    // columns line up with their headings only in a fixed-width font.
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(8.25);
    return f;
}

} // namespace

long long numeroRicerca(std::string_view box) {
    // The cap also keeps the conversion below exact: a whole number of 15 digits fits a double
    // without rounding and lies well inside long long. A result of 0 means no usable number, and
    // criterioRicerca then goes by the other boxes.
    const std::string cifre = framework::Sistema(box, 1, kSistema);
    // More digits than any contract number has: no contract.
    if (cifre.size() > 15) return 0;
    return static_cast<long long>(std::trunc(text::Val(cifre)));
}

std::string criterioRicerca(const CaselleRicerca& caselle) {
    db::jet::Criteria c;
    // The hotel condition is always there, so four blank boxes still give a valid criterion that
    // matches each contract of the hotel, up to the list's limit.
    c.equals("NumeroHotel", kHotel);
    const long long numero = numeroRicerca(caselle[0]);
    // With "12" in the number box and "ROSSI" in the name box, the search is for contract 12 and
    // the name is ignored.
    if (numero > 0) return c.equals("NumeroProgressivo", numero).text();
    if (!text::Trim(caselle[1]).empty()) c.startsWith("NomeCliente", caselle[1]);
    if (!text::Trim(caselle[2]).empty()) c.startsWith("RagioneSociale", caselle[2]);
    if (!text::Trim(caselle[3]).empty()) c.equals("DataArrivo", std::string_view(dataArchivio(caselle[3])));
    return c.text();
}

// The second item of each entry is a field of the table and must match its name there. The widths
// add up to 57 characters, within the 62 for which the form sizes its list.
void colonneRicerca(framework::Colonne& Colonne) {
    framework::impostaColonne(Colonne, {{"Contr", "NumeroProgressivo", 6, "S", "R"},
                                        {"Arrivo", "DataArrivo", 11, "S", "L"},
                                        {"Cliente", "NomeCliente", 20, "S", "L"},
                                        {"Ditta", "RagioneSociale", 20, "S", "L"}});
}

Trovati cercaContratti(std::string_view criterio, const framework::Colonne& Colonne, std::string_view CodiceAssistenza,
                       const fs::path& folder) {
    Trovati t;
    framework::readArchive(folder, kArchivio, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(kTabella);
        const bool doppie = CodiceAssistenza.find('L') != std::string_view::npos;
        t.lista = framework::costruisciLista(rs, criterio, Colonne, kRigheRicerca, doppie);
        // A bookmark belongs to the recordset it came from, so the numbers are read here, while rs
        // is still open. Keeping the order of lista.rows makes numeri[i] the contract on line i.
        for (const db::Bookmark& b : t.lista.rows) {
            rs.setBookmark(b);
            t.numeri.push_back(rs.value("NumeroProgressivo").toLong());
        }
    });
    return t;
}

// The form keeps a reference to the caller's variable, which must outlive it, and writes to it
// only on confirming or leaving.
TrovaCont::TrovaCont(long& ContrattoDaCaricare, std::string CodiceAssistenza, fs::path folder, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose),
      ContrattoDaCaricare_(ContrattoDaCaricare),
      CodiceAssistenza_(std::move(CodiceAssistenza)),
      folder_(std::move(folder)) {
    setCaption(kTitolo);
    setObjectName("TrovaCont");
    auto* column = new QVBoxLayout(this);
    frame_ = new QGroupBox(ui::qs("Selezione dati "), this);
    auto* dentro = new QVBoxLayout(frame_);
    auto* grid = new QGridLayout;
    struct Casella {
        const char* etichetta;
        int massimo;
    };
    constexpr Casella kCaselle[] = {{"N.Contratto ..........:", 6},
                                    {"Nome Cliente .......:", 30},
                                    {"Nome Ditta ..........:", 30},
                                    {"Data di Arrivo ......:", 10}};
    // One index from 0 to 3 stands for the same box in Text1, Label1, CaselleRicerca, enterIn and
    // escapeIn, so reordering the boxes means changing all of them.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(ui::qs(kCaselle[i].etichetta), frame_);
        auto* t = new ui::TextBox(frame_);
        t->setMaxChars(kCaselle[i].massimo);
        // Eight pixels a character plus 16: the 6-character number box is 64 wide, a 30-character
        // name box 256.
        t->setFixedWidth(kCaselle[i].massimo * 8 + 16);
        t->setOnEnter([this, i](ui::TextBox&) {
            enterIn(i);
            return false;
        });
        Label1.add(i, l);
        Text1.add(i, t);
        grid->addWidget(l, i, 0);
        grid->addWidget(t, i, 1, Qt::AlignLeft);
    }
    T.add(2, new QPushButton(ui::qs("&Ricerca"), frame_));
    grid->addWidget(&T(2), 3, 2, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    dentro->addLayout(grid);

    list_ = new ui::ListBox(frame_);
    Label1.add(4, &list_->header());
    list_->lines().setFont(courier());
    list_->header().setFont(courier());
    // Grey and yellow, as the form had them: a dark grey, on which the yellow reads (7.5 : 1).
    list_->header().setStyleSheet("background-color: #505050; color: #ffff00;");
    list_->header().setAutoFillBackground(true);
    list_->header().setVisible(true);
    // The headings over the columns: the list's frame and the line's own margin before them.
    const int margine = list_->lines().frameWidth() + list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    list_->header().setContentsMargins(margine, 0, 0, 0);
    const QFontMetrics fm(courier());
    list_->setMinimumSize(fm.horizontalAdvance(QString(62, QLatin1Char('M'))) + 30, fm.height() * 14);
    QObject::connect(&list_->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { List1_Click(list_->lines().row(item)); });
    dentro->addWidget(list_);
    column->addWidget(frame_);

    filaPulsanti(this, column, T, {{0, "&Conferma"}, {1, "&Esci"}}, true);
    QFont bold = T(1).font();
    bold.setBold(true);
    T(1).setFont(bold);
    T.on(&QPushButton::clicked, [this](int i) { T_Click(i); });
    // Each pair starts where the one before ended, as Qt needs to build one chain: boxes, search,
    // list, confirm, leave.
    setTabOrder(&Text1(0), &Text1(1));
    setTabOrder(&Text1(1), &Text1(2));
    setTabOrder(&Text1(2), &Text1(3));
    setTabOrder(&Text1(3), &T(2));
    setTabOrder(&T(2), list_);
    setTabOrder(list_, &T(0));
    setTabOrder(&T(0), &T(1));
    setOnEscape([this] {
        // Going upwards matters: escapeIn moves the focus to a lower box, which the loop has
        // already passed, so one key press goes back one step. Counting down would run through to
        // the leave button. With the focus outside the boxes, Escape does nothing here.
        for (int i = 0; i < 4; ++i)
            if (Text1(i).hasFocus()) escapeIn(i);
    });

    colonneRicerca(Colonne_);
}

void TrovaCont::enterIn(int i) {
    std::string s = Text1(i).value();
    switch (i) {
    case 0:
        Text1(0).setValue(framework::Sistema(s, 1, kSistema));
        // A usable number makes the other boxes pointless, so the focus jumps straight to the
        // search button.
        if (numeroRicerca(Text1(0).value()) <= 0) Text1(1).setFocus();
        else T(2).setFocus();
        return;
    case 1:
    case 2:
        Text1(i).setValue(framework::Sistema(s, 0, kSistema));
        Text1(i + 1).setFocus();
        return;
    default: {
        framework::SistemaData(s);
        std::string data = s;
        // The check works on a copy, and that copy goes into the box once accepted. A blank date
        // passes too, since the date is optional; a refused one empties the box and keeps the
        // focus there.
        if (text::Trim(s).empty() || framework::ControllaData(data)) {
            Text1(3).setValue(text::Trim(s).empty() ? s : data);
            T(2).setFocus();
            return;
        }
        Text1(3).setValue("");
        Text1(3).setFocus();
    }
    }
}

void TrovaCont::escapeIn(int i) {
    if (i == 0) T(1).setFocus();
    else Text1(i - 1).setFocus();
}

void TrovaCont::ricerca() {
    CaselleRicerca caselle;
    for (int i = 0; i < 4; ++i) caselle[static_cast<size_t>(i)] = Text1(i).value();
    // If the read throws, neither the list nor numeri_ has changed yet, so the old lines still
    // match their numbers.
    Trovati t = cercaContratti(criterioRicerca(caselle), Colonne_, CodiceAssistenza_, folder_);
    framework::mostraLista(t.lista, *list_, list_->header());
    numeri_ = std::move(t.numeri);
    // A single match is taken at once: the form closes without a click.
    if (list_->count() == 1) {
        list_->setListIndex(0);
        conferma();
    }
}

void TrovaCont::conferma() {
    const int riga = list_->listIndex();
    // With no line selected or an index beyond the numbers the result is 0, meaning none, and the
    // form is still accepted.
    ContrattoDaCaricare_ = riga >= 0 && riga < static_cast<int>(numeri_.size()) ? numeri_[static_cast<size_t>(riga)] : 0;
    accept();
}

void TrovaCont::List1_Click(int row) {
    // Lines without text are ignored, so a click on one neither selects nor closes.
    if (row < 0 || row >= list_->count() || text::Trim(list_->item(row)).empty()) return;
    list_->setListIndex(row);
    conferma();
}

void TrovaCont::T_Click(int index) {
    switch (index) {
    case 0: conferma(); break;
    case 1:
        // Cleared before closing, so that a number left in the caller's variable from earlier does
        // not pass for a choice.
        ContrattoDaCaricare_ = 0;
        reject();
        break;
    // Only the search runs under protetto, as it is the one that reads the archive.
    case 2: protetto([&] { ricerca(); }, kTitolo); break;
    }
}

void apriRicerca(ContrDT& desk) {
    TrovaCont form(desk.ContrattoDaCaricare, desk.state().CodiceAssistenza, desk.folder(), &desk);
    form.exec();
}

} // namespace zaruzodor
