/*
 * Shows the export's settings in a grid of numbered boxes, loads them and saves them. A box's
 * index is also its place in Parametri::Text1, so loading and saving are plain loops over all the
 * boxes, and the caselle functions tie each grid row to its indexes. The constructor builds every
 * box before it calls carica, which fills in the archives' codes and then lays the saved settings
 * over them. registra goes the other way, through parametri, the check and the file.
 */
#include "programs/LedgerFeedE/lfe_parametri.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/text/vb.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>

namespace esa {

namespace {

constexpr const char kCaption[] = "Parametri / Impostazioni";

// The non-empty codes of a table in code order, at most the rows of the form.
std::vector<std::string> codici(const std::filesystem::path& folder, const char* archivio, const std::string& sql,
                                const std::vector<db::Value>& valori) {
    std::vector<std::string> c;
    framework::readArchive(folder, archivio, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, valori);
        // Stops at kRighe codes because the form has one row for each; further codes in the
        // archive are not shown. Null and blank codes are passed over without using up a row.
        for (; !rs.eof() && static_cast<int>(c.size()) < kRighe; rs.moveNext()) {
            const db::Value v = rs.field(0).value();
            const std::string s = v.isNull() ? std::string() : text::Trim(v.toText());
            if (!s.empty()) c.push_back(s);
        }
    });
    return c;
}

} // namespace

LFEParametri::LFEParametri(std::filesystem::path folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedDialog), folder_(std::move(folder)) {
    setObjectName("LFEParametri");
    setCaption(kCaption);
    frame_ = new QGroupBox(this);
    frame_->setObjectName("SSFrame1");
    ui::setText(*frame_, " Parametri");
    auto* grid = new QGridLayout(frame_);
    auto etichetta = [&](const char* s, int riga, int colonna, int span = 1) {
        auto* l = new QLabel(frame_);
        ui::setText(*l, s);
        grid->addWidget(l, riga, colonna, 1, span);
    };
    // Creates box i and puts it in the grid. A limit of 0 from massimo means none, and the box
    // then keeps its natural width; otherwise it is two wide letters broader than its limit.
    auto casella = [&](int i, int riga, int colonna, int span = 1) {
        ui::TextBox& t = text1_.add(i, new ui::TextBox(frame_));
        t.setObjectName(QString("Text1_%1").arg(i));
        if (const int n = massimo(i)) {
            t.setMaxChars(n);
            t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(n + 2, 'W')));
        }
        grid->addWidget(&t, riga, colonna, 1, span, Qt::AlignLeft);
    };
    // Columns: 0 label, 1 code, 2 arrow, 3 account | 4 gap | 5 code, 6 arrow, 7 first, 8 arrow, 9 second.
    const char* const nomi[] = {"Percorso creazione file", "Nome file testata", "Nome file righe contabili",
                                "Nome file righe iva"};
    for (int i = 0; i < 4; ++i) {
        etichetta(nomi[i], i, 0);
        casella(i, i, 1, 9);
        text1_(i).setMinimumWidth(Form::twips(6000));
    }
    etichetta("Causali Fatt/Ric/N.Acc.", 4, 0);
    auto* causali = new QHBoxLayout;
    // These three share one cell of the grid, so they are made here and not through casella, which
    // gives each box a cell of its own.
    for (int i = 4; i <= 6; ++i) {
        ui::TextBox& t = text1_.add(i, new ui::TextBox(frame_));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setMaxChars(8);
        t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(10, 'W')));
        causali->addWidget(&t);
    }
    causali->addStretch();
    grid->addLayout(causali, 4, 1, 1, 9);
    etichetta("Codice generico", 5, 0);
    casella(7, 5, 1, 3);
    etichetta("N. registro iva", 6, 0);
    casella(8, 6, 1, 3);
    etichetta("Codici Conto Vendite", 7, 1, 3);
    etichetta("Codici Pagamenti", 7, 5, 5);
    // Boxes 0 to 8 are placed above and each row here adds five, so eight rows make up the 49.
    // Every index below kCaselle needs its box, as carica and parametri go through them all.
    for (int r = 0; r < kRighe; ++r) {
        const int riga = 8 + r;
        casella(casellaReparto(r), riga, 1);
        etichetta("------->", riga, 2);
        casella(casellaConto(r), riga, 3);
        casella(casellaPagamento(r), riga, 5);
        etichetta("------->", riga, 6);
        casella(casellaPrimo(r), riga, 7);
        etichetta("------->", riga, 8);
        casella(casellaSecondo(r), riga, 9);
    }
    grid->setColumnMinimumWidth(4, Form::twips(600));

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    const char* const didascalie[] = {"&Registra", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("T(%1)").arg(i));
        ui::setText(*b, didascalie[i]);
        b->setFixedSize(Form::twips(1215), Form::twips(375));
        t_.add(i, b);
        bottoni->addWidget(b);
    }
    // Registering leaves the form open; the other button closes it without saving or asking.
    t_.on(&QPushButton::clicked, [this](int i) {
        if (i == 0) registra();
        else done(0);
    });
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(frame_);
    colonna->addLayout(bottoni);
    // Must come last, since it sets values in boxes that have to exist by then.
    carica();
}

void LFEParametri::carica() {
    namespace A = archives;
    // Kept apart from the reading of the settings below, so an archive that cannot be read gives a
    // warning and the saved values still load. If Reparti fails, the payment forms are not read
    // either.
    try {
        const std::vector<std::string> reparti = codici(
            folder_, A::file::Reparti, "SELECT Sigla FROM Reparti WHERE Sigla IS NOT NULL ORDER BY Sigla", {});
        for (size_t r = 0; r < reparti.size(); ++r) text1_(casellaReparto(static_cast<int>(r))).setValue(reparti[r]);
        const std::vector<std::string> forme =
            codici(folder_, A::file::CodiciVari,
                   "SELECT Sigla FROM CodiciVari WHERE Tipo = ? AND Sigla IS NOT NULL ORDER BY Sigla",
                   {db::Value::integer(static_cast<int16_t>(A::CodiciVari::kFormePagamento))});
        for (size_t r = 0; r < forme.size(); ++r) text1_(casellaPagamento(static_cast<int>(r))).setValue(forme[r]);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kCaption, ui::Icon::Warning);
    }
    try {
        // With no saved file the archives' codes stay in the boxes. With one, every box is
        // overwritten, the codes too, so the saved codes win over those just read.
        if (const std::optional<Parametri> p = leggiParametri(folder_))
            for (int i = 0; i < kCaselle; ++i) text1_(i).setValue(p->Text1[static_cast<size_t>(i)]);
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Impossibile leggere ") + kFileParametri + ": " + e.what(), kCaption,
                              ui::Icon::Warning);
    }
}

Parametri LFEParametri::parametri() const {
    Parametri p;
    for (int i = 0; i < kCaselle; ++i) p.Text1[static_cast<size_t>(i)] = text1_(i).value();
    return p;
}

void LFEParametri::registra() {
    const Parametri p = parametri();
    try {
        // Checked before writing, with the same check EsportaEsa makes, so settings the export
        // would refuse do not replace the saved ones. After a failure the boxes keep what was
        // typed, ready to be corrected.
        controllaParametri(p, folder_);
        scriviParametri(folder_, p);
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Parametri non registrati:\r\n") + e.what(), kCaption, ui::Icon::Critical);
    }
}

} // namespace esa
