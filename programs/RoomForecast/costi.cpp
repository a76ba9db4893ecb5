/*
 * Keeps the cost of each room in ColonneGAC and runs the form that edits it. A typed room and a
 * click on either list go through invioCamera, which looks the cost up and stores in caricato_ the
 * rows as read. A save passes that snapshot to registraCosto, which checks it in the same
 * transaction that writes the row; the form then drops it and reloads the cost list. Archive
 * errors end in a message box, so the form stays open. aggiunteProgramma hands the form and the
 * per-arrangement table to the desk as callbacks.
 */
#include "programs/RoomForecast/costi.h"

#include "programs/RoomForecast/previsione.h"

#include "archives/definitions.h"
#include "framework/filtered/stampa_form.h"
#include "framework/lists.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/errors.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"
#include "platform/ui/command_buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace roomforecast {

namespace {

namespace fs = std::filesystem;

constexpr char kCaption[] = "Archivio costi per camera";
constexpr int kRighe = 9999;

// Turns a failed open into a RunError that names the archive, so the form's message tells the
// operator which one it was.
db::Database apriCosti(const fs::path& folder) {
    try {
        return db::Database::open(kColonneGAC, folder);
    } catch (const db::Error& e) {
        throw framework::RunError("Impossibile aprire l'archivio " + std::string(kColonneGAC) + ": " + e.what());
    }
}

// The hotel's cost rows, positioned on the one of `sigla` (compared as given) or at the end.
db::Recordset trova(db::Database& d, int16_t hotel, const std::string& sigla) {
    // Only the hotel is filtered in SQL; the room is compared in the loop, where std::string
    // equality counts case and spaces: "12a" passes over a row "12A".
    db::Recordset rs = d.openRecordset("SELECT * FROM ColonneGAC WHERE NumeroHotel = ?", db::RecordsetType::Dynaset,
                                       {db::Value(hotel)});
    while (!rs.eof() && rs.value("Sigla").toText() != sigla) rs.moveNext();
    // Without a match the recordset stands at eof, so callers must test that before they read,
    // edit or remove.
    return rs;
}

// A room's cost rows, as the form loads them and its save reads them again.
framework::RecordQuery queryCosto(int16_t hotel, const std::string& sigla) {
    return {"SELECT Sigla, Prezzo FROM ColonneGAC WHERE NumeroHotel = ? AND Sigla = ?",
            {db::Value(hotel), db::Value(sigla)}};
}

} // namespace

std::optional<text::Currency> costoCamera(const fs::path& folder, int16_t hotel, const std::string& sigla,
                                          framework::LoadedRecord* caricato) {
    std::optional<text::Currency> costo;
    framework::readArchive(folder, kColonneGAC, [&](db::Database& d) {
        // Taken also when the room has no row, so the snapshot then belongs to this room and no
        // longer to the one looked up before.
        if (caricato) *caricato = framework::LoadedRecord(d, queryCosto(hotel, sigla));
        db::Recordset rs = trova(d, hotel, sigla);
        if (!rs.eof()) costo = rs.value("Prezzo").toCurrency();
    });
    return costo;
}

void registraCosto(const fs::path& folder, int16_t hotel, const std::string& sigla, text::Currency costo,
                   const framework::LoadedRecord& caricato) {
    db::Database d = apriCosti(folder);
    try {
        // Opened before the check and the search, so that the choice to edit or add belongs to the
        // same transaction as the write.
        d.beginTrans();
        // The snapshot is checked only when it was read with this hotel and room. Loaded for room
        // 12, it says nothing about a room 14 typed over it, and must not block that save.
        if (caricato.isFor(queryCosto(hotel, sigla))) caricato.require(d, "il costo della camera " + sigla);
        db::Recordset rs = trova(d, hotel, sigla);
        if (rs.eof()) {
            rs.addNew();
            rs["NumeroHotel"] = db::Value::integer(hotel);
            rs["Sigla"] = db::Value(sigla);
        } else {
            rs.edit();
        }
        rs["Prezzo"] = db::Value::currency(costo);
        rs.update();
        d.commitTrans();
    } catch (const db::Error& e) {
        // beginTrans itself can be what failed; the depth tells whether there is a transaction to
        // undo.
        if (d.transactionDepth() > 0) d.rollback();
        throw framework::RunError("Costo non registrato in " + std::string(kColonneGAC) + ": " + e.what());
    }
}

bool cancellaCosto(const fs::path& folder, int16_t hotel, const std::string& sigla) {
    db::Database d = apriCosti(folder);
    try {
        db::Recordset rs = trova(d, hotel, sigla);
        if (rs.eof()) return false;
        rs.remove();
        return true;
    } catch (const db::Error& e) {
        throw framework::RunError("Costo non cancellato in " + std::string(kColonneGAC) + ": " + e.what());
    }
}

ImpCosti::ImpCosti(framework::ProgramState& state, const fs::path& folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), state_(state), folder_(folder.empty() ? files::archivesFolder() : folder) {
    setObjectName("ImpCosti");
    setCaption(kCaption);

    SSFrame1 = new QGroupBox(this);
    ui::setText(*SSFrame1, "Impostazione costi per tipologia ");
    auto* grid = new QGridLayout(SSFrame1);
    const char* etichette[] = {"N.Camera", "Costo"};
    for (int i = 0; i < 2; ++i) {
        QLabel& l = Label2.add(i, new QLabel(SSFrame1));
        l.setObjectName(QString("Label2(%1)").arg(i));
        ui::setText(l, etichette[i]);
        ui::TextBox& t = Text1.add(i, new ui::TextBox(SSFrame1));
        t.setObjectName(QString("Text1(%1)").arg(i));
        t.setMaxChars(6);
        t.setFixedWidth(twips(1000));
        // Label i goes in column 2i and its box in 2i + 1. The lists below span two columns each,
        // so each stands under its own pair.
        grid->addWidget(&l, 0, 2 * i);
        grid->addWidget(&t, 0, 2 * i + 1, Qt::AlignLeft);
    }
    Text1(0).setOnEnter([this](ui::TextBox&) { return invioCamera(); });
    Text1(1).setOnEnter([this](ui::TextBox&) { return invioCosto(); });

    const QFont fisso = ui::fixedPitchFont();
    auto lista = [&](const char* nome, QLabel*& testata, ui::ListBox*& l, int colonna) {
        testata = new QLabel(SSFrame1);
        testata->setFont(fisso);
        l = new ui::ListBox(SSFrame1, ui::ListBox::Selection::Single, true);
        l->setObjectName(nome);
        l->setMinimumSize(twips(3300), twips(3600));
        auto* pila = new QVBoxLayout;
        pila->addWidget(testata);
        pila->addWidget(l);
        grid->addLayout(pila, 1, colonna, 1, 2);
    };
    lista("List2", Label4, List2, 0);
    lista("List1", Label1, List1, 2);
    Label4->setObjectName("Label4");
    Label1->setObjectName("Label1");
    Label5 = new QLabel(SSFrame1);
    Label5->setObjectName("Label5");
    Label5->setFont(fisso);
    grid->addWidget(Label5, 2, 0, 1, 2);
    QObject::connect(&List2->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { clickCamera(List2->lines().row(item)); });
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { clickCosto(List1->lines().row(item)); });

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    // The position of a caption is the index Tasto_Click receives: 0 saves, 1 deletes, 2 prints, 3
    // closes. Reordering them means changing the switch too.
    ui::addCommandButtons(Tasto, "Tasto", {"&Registra", "&Cancella", "&Stampa", "&Esci"}, *this, *bottoni,
                          QSize(twips(1215), twips(495)));
    Tasto.on(&QPushButton::clicked, [this](int i) { Tasto_Click(i); });
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(SSFrame1);
    outer->addLayout(bottoni);
    setFixedSize(sizeHint());
    setOnActivate([this] { riempiListe(); });
}

void ImpCosti::errore(const std::exception& e) { ui::dialogs().message(e.what(), kCaption, ui::Icon::Critical); }

// The two lists load under separate try blocks: when the room archive cannot be read, the message
// is shown and the cost list is still loaded.
void ImpCosti::riempiListe() {
    try {
        framework::Colonne colonne;
        framework::impostaColonne(colonne, {{"Camera", "NumeroCamera", 7},
                                            {"Tipo", "TipoCamera", 7},
                                            {"Letti", "PostiLetto", 5, "N", "R"}});
        framework::readArchive(folder_, archives::file::NumeriCamere, [&](db::Database& d) {
            db::Recordset rs = d.openRecordset("NumeriCamere");
            ui::setText(*Label5, framework::RiempiLista(rs, "NumeroHotel = " + std::to_string(state_.NumeroHotel),
                                                        *List2, *Label4, colonne, kRighe, state_.CodiceAssistenza));
        });
    } catch (const std::exception& e) {
        errore(e);
    }
    riempiCosti();
}

// Separate from riempiListe because a save or a deletion touches only ColonneGAC, and the room
// list need not be read again.
void ImpCosti::riempiCosti() {
    try {
        framework::Colonne colonne;
        framework::impostaColonne(colonne, {{"Camera", "Sigla", 7}, {"Costo", "Prezzo", 5, "N", "R"}});
        framework::readArchive(folder_, kColonneGAC, [&](db::Database& d) {
            db::Recordset rs = d.openRecordset("ColonneGAC");
            framework::RiempiLista(rs, "NumeroHotel = " + std::to_string(state_.NumeroHotel), *List1, *Label1, colonne,
                                   kRighe, state_.CodiceAssistenza);
        });
    } catch (const std::exception& e) {
        errore(e);
    }
}

// Normalises the room, looks up its cost and moves on to the cost box, after a failed read too.
// Both list clicks end here, so they renew caricato_ just as a typed room does.
bool ImpCosti::invioCamera() {
    std::string camera = Text1(0).value();
    camera = state_.Sistema(camera, 0);
    Text1(0).setValue(camera);
    try {
        // A room without a cost row keeps the cost box as it was.
        if (const std::optional<text::Currency> costo =
                costoCamera(folder_, state_.NumeroHotel, text::Trim(camera), &caricato_)) {
            // The box takes the trimmed key that matched, because cancellaCosto compares the box's
            // text exactly and a stray space would miss the row.
            Text1(0).setValue(text::Trim(camera));
            Text1(1).setValue(text::Format(*costo, "0.00"));
        }
    } catch (const std::exception& e) {
        errore(e);
    }
    Text1(1).setFocus();
    return false;
}

// Only tidies the amount; whether it is one at all is decided in Tasto_Click when it is saved.
bool ImpCosti::invioCosto() {
    std::string costo = Text1(1).value();
    Text1(1).setValue(state_.Sistema(costo, 2));
    Tasto(0).setFocus();
    return false;
}

void ImpCosti::clickCamera(int riga) {
    // QListWidget::row gives -1 for an item it does not hold, and a blank line carries no room;
    // such clicks are ignored.
    if (riga < 0 || riga >= List2->count() || text::Trim(List2->item(riga)).empty()) return;
    Text1(0).setValue(text::Left(List2->item(riga), 6));
    invioCamera();
}

void ImpCosti::clickCosto(int riga) {
    if (riga < 0 || riga >= List1->count() || text::Trim(List1->item(riga)).empty()) return;
    Text1(0).setValue(text::Trim(text::Left(List1->item(riga), 6)));
    invioCamera();
}

void ImpCosti::Tasto_Click(int index) {
    switch (index) {
    case 0: {
        if (text::Trim(Text1(0).value()).empty()) return;
        std::string camera = Text1(0).value(), costo = Text1(1).value();
        // Kept from before normalising, since the digit test must see what was typed: "abc" is
        // refused, while "0" has a digit and is stored as a cost of zero.
        const std::string digitato = costo;
        camera = state_.Sistema(camera, 0);
        costo = state_.Sistema(costo, 2);
        Text1(0).setValue(camera);
        Text1(1).setValue(costo);
        // The normaliser makes any text an amount: one without a digit would silently store 0.
        std::optional<text::Currency> valore;
        if (digitato.find_first_of("0123456789") != std::string::npos) try {
                valore = text::CCur(costo);
            } catch (const std::exception&) {
            }
        if (!valore) {
            ui::dialogs().message("Costo non valido: scrivere un importo, per esempio 12,50.", kCaption,
                                  ui::Icon::Warning);
            Text1(1).setFocus();
            return;
        }
        try {
            registraCosto(folder_, state_.NumeroHotel, camera, *valore, caricato_);
            // The snapshot now describes the old price, and keeping it would make the next save of
            // this room look like a change from another workstation. After a failure it is kept,
            // so a refused save stays refused until the room is loaded again.
            caricato_ = {};
        } catch (const std::exception& e) {
            errore(e);
        }
        riempiCosti();
        Text1(0).setFocus();
        return;
    }
    case 1:
        if (ui::dialogs().ask("Sei sicuro?", "Cancella Costi", ui::Buttons::YesNo, ui::Icon::Question, 2) !=
            ui::Answer::Yes)
            return;
        try {
            // Compared as typed, without normalising.
            cancellaCosto(folder_, state_.NumeroHotel, Text1(0).value());
            // The snapshot describes a row that is gone; with it, saving the same room right after
            // would be refused.
            caricato_ = {};
        } catch (const std::exception& e) {
            errore(e);
        }
        riempiCosti();
        Text1(0).setFocus();
        return;
    case 2: {
        // Set before the print form is built, because that form is handed only the shared state
        // and not the name.
        state_.NomeStampa = kNomeStampaCosti;
        framework::filtered::Stampa form(state_, folder_, this);
        showModal(form);
        return;
    }
    default:
        accept();
    }
}

// The desk knows this form only through these callbacks, so desk.cpp need not include costi.h.
RFDeskTop::Aggiunte aggiunteProgramma() {
    RFDeskTop::Aggiunte a;
    a.perArrangiamento = [](RFDeskTop& desk) { desk.PrevisionePerArrangiamento(); };
    a.costi = [](RFDeskTop& desk) {
        ImpCosti costi(desk.state(), desk.folder(), &desk);
        desk.showModal(costi);
    };
    return a;
}

} // namespace roomforecast
