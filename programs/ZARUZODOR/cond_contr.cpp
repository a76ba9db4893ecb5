/*
 * Shows and saves the money terms kept on a contract's row. Form_Activate loads them into the
 * boxes and keeps the record as read in caricate_; registra turns the boxes back into values and
 * passes both to registraCondizioni, which compares before it writes. The functions outside the
 * form do the reading, writing and parsing and need no window. Box 2 holds the item code in force:
 * the list beside it is only a way to fill it.
 */
#include "programs/ZARUZODOR/cond_contr.h"

#include "programs/ZARUZODOR/contr_dt.h"
#include "programs/ZARUZODOR/protetto.h"
#include "programs/zaruzodor_common/contratti.h"

#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cctype>

namespace zaruzodor {
namespace fs = std::filesystem;

namespace {

constexpr const char kTitolo[] = "Condizioni del Contratto";

// An empty folder stands for the archives folder.
fs::path cartella(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

std::string criterioNumero(long numero) { return "NumeroProgressivo = " + std::to_string(numero); }

// The terms of a contract's rows, as the form loads them and its save reads them again.
framework::RecordQuery queryCondizioni(long numero) {
    // Load and save must share this one query, because the save recognises the loaded record by
    // it.
    return {"SELECT ImportoMensile, Cauzione, CodiceVoce FROM Zaruzodor WHERE NumeroProgressivo = ?",
            {db::Value::longValue(static_cast<int32_t>(numero))}};
}

text::Currency importo(const db::Value& v) { return v.isNull() ? text::Currency{} : v.toCurrency(); }

} // namespace

std::optional<Condizioni> leggiCondizioni(long numero, const fs::path& folder, framework::LoadedRecord* caricate) {
    db::Database d = db::Database::open(kArchivio, cartella(folder), true);
    framework::LoadedRecord lette(d, queryCondizioni(numero));
    // Without a row, `caricate` is left as it was.
    if (lette.rows().empty()) return std::nullopt;
    const db::Value voce = lette.value("CodiceVoce");
    const Condizioni c{importo(lette.value("ImportoMensile")), importo(lette.value("Cauzione")),
                       voce.isNull() ? 0 : static_cast<long>(voce.toLong())};
    // Moved only now, since the values above are taken out of `lette`.
    if (caricate) *caricate = std::move(lette);
    return c;
}

bool registraCondizioni(long numero, const Condizioni& c, const fs::path& folder,
                        const framework::LoadedRecord& caricate) {
    db::Database d = db::Database::open(kArchivio, cartella(folder));
    // The comparison is made only when `caricate` was loaded by this same query for this number.
    // If `require` throws, the write below is not reached.
    return db::inTransaction(d, [&] {
        // Read again under the write's lock: another desk may have set other terms meanwhile.
        if (caricate.isFor(queryCondizioni(numero)))
            caricate.require(d, "le condizioni del contratto n. " + std::to_string(numero));
        db::Recordset rs = d.openRecordset(kTabella);
        rs.findFirst(criterioNumero(numero));
        // Returns before any edit, so nothing has changed when the row is not there.
        if (rs.noMatch()) return false;
        rs.edit();
        rs["ImportoMensile"] = db::Value::currency(c.ImportoMensile);
        rs["Cauzione"] = db::Value::currency(c.Cauzione);
        rs["CodiceVoce"] = db::Value::longValue(static_cast<int32_t>(c.CodiceVoce));
        rs.update();
        return true;
    });
}

std::vector<std::string> vociOfferte(const fs::path& folder) {
    std::vector<std::string> voci;
    framework::readArchive(folder, archives::file::VociFattura, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("Select Codice,Descrizione From VociFattura Where Reparto = 'ARR' Order by Codice;",
                                           db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            // A Null code counts as 0 and is skipped with the zeros and negatives.
            const long codice = rs.value("Codice").isNull() ? 0 : rs.value("Codice").toLong();
            if (codice <= 0) continue;
            const std::string n = std::to_string(codice);
            // Code 12 becomes three blanks and "12", then a blank and the description.
            // Combo1_Click cuts the code out of the first five characters again, so the two widths
            // must agree. The minimum keeps the number of blanks from going below zero for a
            // longer code.
            voci.push_back(text::Space(5 - std::min<long>(5, text::Len(n))) + n + " " + rs.value("Descrizione").toText());
        }
    });
    return voci;
}

bool voceEsiste(long codice, const fs::path& folder) {
    bool trovata = false;
    framework::readArchive(folder, archives::file::VociFattura, [&](db::Database& d) {
        // There is no filter on the department, so a typed code may be one that the list does not
        // offer.
        db::Recordset rs = d.openRecordset("SELECT Codice FROM VociFattura WHERE Codice = ?", db::RecordsetType::Snapshot,
                                           {db::Value::longValue(static_cast<int32_t>(codice))});
        trovata = !rs.eof();
    });
    return trovata;
}

// Accepts digits, points, at most one comma and a minus in first place, with at least one digit:
// "1.234,50" passes, while "1,2,3", "12-" and a lone "-" give none.
std::optional<text::Currency> importoCasella(std::string_view box) {
    const std::string s = text::Trim(box);
    if (s.empty()) return text::Currency{};
    bool cifra = false;
    int virgole = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isdigit(c)) cifra = true;
        else if (c == ',') ++virgole;
        else if (!(c == '.' || (c == '-' && i == 0))) return std::nullopt;
    }
    if (!cifra || virgole > 1) return std::nullopt;
    // A text that passes the checks but cannot be converted also gives none, so callers have a
    // single kind of failure to handle.
    try {
        // Read as the box shows it after Enter, so a point before two decimals is the comma.
        return text::CCur(framework::Sistema(std::string_view(s), 2, kSistema));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<long> codiceCasella(std::string_view box) {
    const std::string s = text::Trim(box);
    if (s.empty()) return 0L;
    // Nine digits at most: 999999999 still fits the int32_t to which the code is cast for the
    // archive.
    if (s.size() > 9) return std::nullopt;
    for (unsigned char c : s)
        if (!std::isdigit(c)) return std::nullopt;
    return std::stol(s);
}

CondContr::CondContr(long ContrattoCorrente, fs::path folder, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), contratto_(ContrattoCorrente), folder_(std::move(folder)) {
    setCaption(kTitolo);
    setObjectName("CondContr");
    auto* column = new QVBoxLayout(this);
    frame_ = new QGroupBox(ui::qs("Importi "), this);
    auto* grid = new QGridLayout(frame_);
    struct Casella {
        const char* etichetta;
        int massimo;
    };
    constexpr Casella kCaselle[] = {
        {"Importo Mensile .......:", 10}, {"Cauzione Infruttifera :", 10}, {"Codice Voce Add. ..:", 4}};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(ui::qs(kCaselle[i].etichetta), frame_);
        auto* t = new ui::TextBox(frame_);
        t->setMaxChars(kCaselle[i].massimo);
        t->setFixedWidth(kCaselle[i].massimo * 9 + 16);
        t->setAlignment(Qt::AlignRight);
        t->setOnEnter([this, i](ui::TextBox&) {
            // The handler runs inside `protetto`, as do the loading and the save, because it reads
            // an archive.
            protetto([&] { enterIn(i); }, kTitolo);
            return false;
        });
        Label1.add(i, l);
        Text1.add(i, t);
        grid->addWidget(l, i, 0);
        grid->addWidget(t, i, 1, Qt::AlignLeft);
    }
    combo_ = new QComboBox(frame_);
    combo_->setMinimumWidth(300);
    grid->addWidget(combo_, 2, 2);
    grid->setColumnStretch(2, 1);
    // `activated` comes only from a choice made by the user, so filling or resetting the list in
    // code does not overwrite box 2.
    QObject::connect(combo_, &QComboBox::activated, this, [this](int index) { Combo1_Click(index); });
    column->addWidget(frame_);

    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (auto [i, caption] : {std::pair{0, "&Registra"}, std::pair{1, "&Esci"}}) {
        auto* b = new QPushButton(ui::qs(caption), this);
        // In a dialog, Enter could otherwise press a button while the clerk is still in a box.
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        T.add(i, b);
        fila->addWidget(b);
    }
    QFont bold = T(1).font();
    bold.setBold(true);
    T(1).setFont(bold);
    T.on(&QPushButton::clicked, [this](int i) { T_Click(i); });
    column->addLayout(fila);
    setTabOrder(&Text1(0), &Text1(1));
    setTabOrder(&Text1(1), &Text1(2));
    setTabOrder(&Text1(2), combo_);
    setTabOrder(combo_, &T(0));
    setTabOrder(&T(0), &T(1));
    setOnActivate([this] { Form_Activate(); });
}

// Reads everything afresh: text in the boxes that was not saved is replaced, and caricate_ is
// renewed with the values shown, so the save compares against what the clerk saw. Without a row
// the boxes stay empty.
void CondContr::Form_Activate() {
    protetto([&] {
        for (int i = 0; i < 3; ++i) Text1(i).setValue("");
        if (std::optional<Condizioni> c = leggiCondizioni(contratto_, folder_, &caricate_)) {
            Text1(0).setValue(framework::Sistema(db::Value::currency(c->ImportoMensile).toText(), 2, kSistema));
            Text1(1).setValue(framework::Sistema(db::Value::currency(c->Cauzione).toText(), 2, kSistema));
            Text1(2).setValue(framework::Sistema(std::to_string(c->CodiceVoce), 1, kSistema));
        }
        combo_->clear();
        for (const std::string& voce : vociOfferte(folder_)) combo_->addItem(ui::qs(voce));
        // No entry is selected, since the contract's own code stands in box 2 and may not be in
        // the list.
        combo_->setCurrentIndex(-1);
    }, kTitolo);
}

void CondContr::Combo1_Click(int index) {
    if (index < 0 || index >= combo_->count()) return;
    const std::string voce = ui::cp(combo_->itemText(index));
    // From "   12 Descrizione" the first five characters are "   12", which give 12.
    Text1(2).setValue(std::to_string(static_cast<long>(text::Val(text::Left(voce, 5)))));
    T(0).setFocus();
}

void CondContr::enterIn(int i) {
    std::string s = Text1(i).value();
    if (i < 2) {
        // A blank amount becomes 0 before it is normalised. The amounts are not checked here: a
        // wrong one is reported by the save.
        if (text::Trim(s).empty()) s = "0";
        Text1(i).setValue(framework::Sistema(s, 2, kSistema));
        Text1(i + 1).setFocus();
        return;
    }
    Text1(2).setValue(framework::Sistema(s, 1, kSistema));
    std::optional<long> codice = codiceCasella(Text1(2).value());
    // An unreadable or unknown code is replaced by 0 and selected, so the next digit typed
    // overwrites it.
    if (!codice || !voceEsiste(*codice, folder_)) {
        Text1(2).setValue("0");
        Text1(2).setFocus();
        Text1(2).selectAll();
        return;
    }
    T(0).setFocus();
}

// V is given by the caller and R is deduced from the parser, which must return an optional V. The
// example in the message follows the box: a whole number for the code, a decimal one for the
// amounts.
template <class V, class R>
std::optional<V> CondContr::casella(int i, R leggi, const char* errore) {
    std::optional<V> v = leggi(Text1(i).value());
    if (!v) {
        ui::dialogs().message(std::string(errore) + ": scrivere un numero (per esempio " +
                                  (i == 2 ? "12" : "1.234,50") + ").",
                              kTitolo, ui::Icon::Warning);
        Text1(i).setFocus();
    }
    return v;
}

// Reads the boxes in screen order and stops at the first wrong one, so the clerk gets one message
// at a time and nothing is written until all three are good.
void CondContr::registra() {
    std::optional<text::Currency> mensile = casella<text::Currency>(0, importoCasella, "Importo Mensile non valido");
    if (!mensile) return;
    std::optional<text::Currency> cauzione = casella<text::Currency>(1, importoCasella, "Cauzione Infruttifera non valida");
    if (!cauzione) return;
    std::optional<long> codice = casella<long>(2, codiceCasella, "Codice Voce non valido");
    if (!codice) return;
    // A positive amount needs an item to be charged under; with an amount of 0 the code may be 0
    // too.
    if (*mensile > text::Currency{} && *codice == 0) {
        ui::dialogs().message("Codice Voce Errata!", "Controllo Codice", ui::Icon::Warning);
        Text1(2).setFocus();
        return;
    }
    registraCondizioni(contratto_, {*mensile, *cauzione, *codice}, folder_, caricate_);
    // Reached only if the write did not throw, so after an error the form stays open with the
    // clerk's text.
    accept();
}

void CondContr::T_Click(int index) {
    if (index == 0) protetto([&] { registra(); }, kTitolo);
    else if (index == 1) reject();
}

void apriCondizioni(ContrDT& desk) {
    CondContr form(desk.contratto().ContrattoCorrente, desk.folder(), &desk);
    // Blocks until the form closes, so the local object outlives its use.
    form.exec();
}

} // namespace zaruzodor
