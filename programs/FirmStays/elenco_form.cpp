/*
 * Edits the list of particular companies kept in ElencoDitte.txt, using two lists side by side.
 * attiva() fills the left one from the file and the right one with regular companies, and cerca()
 * refills the right one by the beginning of a name. A click on the right copies a line to the
 * left, a click on the left removes it. Lines travel between lists and file as whole texts in the
 * layout of rigaElenco(), and the file changes only when registra() writes the left list back.
 */
#include "programs/FirmStays/elenco_form.h"

#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "framework/name_search.h"
#include "programs/FirmStays/presenze.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace firmstays {

namespace {
// Limits the companies shown by one search, not the length of the list being edited.
constexpr size_t kMassimoDitte = 50;
constexpr char kTitolo[] = "Elenco Ditte Particolari";
} // namespace

CreaElenco::CreaElenco(const std::filesystem::path& folder, std::optional<int> hotel, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedDialog), folder_(folder), hotel_(hotel) {
    setObjectName("CreaElenco");
    setCaption(kTitolo);
    auto* colonna = new QVBoxLayout(this);
    auto* cornice = new QGroupBox(this);
    auto* g = new QGridLayout(cornice);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(cornice);
        Label1[i]->setObjectName(QString("Label1(%1)").arg(i));
        Label1[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        List1[i] = new QListWidget(cornice);
        List1[i]->setObjectName(QString("List1(%1)").arg(i));
        List1[i]->setMinimumSize(320, 260);
        // The codes stand right-aligned in their six columns.
        List1[i]->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        g->addWidget(Label1[i], 0, i);
        g->addWidget(List1[i], 1, i);
    }
    colonna->addWidget(cornice);
    auto* sotto = new QHBoxLayout;
    const char* titoli[] = {"&Registra", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        Tasto[i] = new QPushButton(this);
        Tasto[i]->setObjectName(QString("Tasto(%1)").arg(i));
        Tasto[i]->setAutoDefault(false);
        ui::setText(*Tasto[i], titoli[i]);
    }
    auto* etichetta = new QLabel(this);
    etichetta->setObjectName("Label2");
    ui::setText(*etichetta, "Nominativo Ditta per ricerca");
    Text1 = new ui::TextBox(this);
    Text1->setObjectName("Text1");
    Text1->setMaxChars(40);
    Text1->setOnEnter([this](ui::TextBox&) {
        cerca();
        return false;
    });
    sotto->addWidget(Tasto[0]);
    sotto->addStretch();
    sotto->addWidget(etichetta);
    sotto->addWidget(Text1);
    sotto->addStretch();
    sotto->addWidget(Tasto[1]);
    colonna->addLayout(sotto);

    connect(List1[1], &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { clicDestra(List1[1]->row(it)); });
    connect(List1[0], &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { clicSinistra(List1[0]->row(it)); });
    connect(Tasto[0], &QPushButton::clicked, this, [this] { registra(); });
    connect(Tasto[1], &QPushButton::clicked, this, [this] { reject(); });
    // attiva() reads the file again, so changes not yet registered are dropped whenever it runs.
    setOnActivate([this] { attiva(); });
    attiva();
}

void CreaElenco::attiva() {
    List1[0]->clear();
    for (const std::string& r : leggiElenco(folder_)) List1[0]->addItem(ui::qs(r));
    riempiDestra("");
}

void CreaElenco::riempiDestra(const std::string& inizio) {
    // Emptied before the search, so a failed read does not leave the previous results on show. An
    // empty `inizio` sets no beginning to match.
    List1[1]->clear();
    framework::NameSearch s{archives::file::DitteAbituali, "DitteAbituali", "RagioneSociale",
                            framework::NamePrefix::Range255, framework::NameOrder::Table};
    s.hotel = hotel_;
    try {
        size_t n = 0;
        for (const framework::Candidate& c : framework::nameCandidates(s, inizio, folder_)) {
            const db::Value& codice = c.value("Codice");
            const int32_t numero = codice.isNull() ? 0 : codice.toLong();
            // Without a hotel, codes of 0 or below are left out, and a null code counts as 0. The
            // skip comes before the counter, so these rows use up none of the 50 places.
            if (!hotel_ && numero <= 0) continue;
            List1[1]->addItem(ui::qs(rigaElenco(numero, c.text("RagioneSociale"))));
            if (++n == kMassimoDitte) break;
        }
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Ditte abituali non disponibili:\r\n") + e.what(), kTitolo,
                              ui::Icon::Warning);
    }
}

void CreaElenco::cerca() {
    const std::string testo = text::Trim(framework::Sistema(Text1->value(), 0));
    // The normalised text goes back into the field to show what was really searched; selecting it
    // afterwards lets the next typing replace it.
    Text1->setValue(testo);
    riempiDestra(testo);
    Text1->selectAll();
}

// Copies code and name as one line. A row that does not exist or is blank does nothing; a company
// clicked twice is entered twice, as duplicates are not checked.
void CreaElenco::clicDestra(int row) {
    QListWidgetItem* it = List1[1]->item(row);
    if (!it || text::Trim(ui::cp(it->text())).empty()) return;
    List1[0]->addItem(it->text());
}

void CreaElenco::clicSinistra(int row) {
    QListWidgetItem* it = List1[0]->item(row);
    if (!it || text::Trim(ui::cp(it->text())).empty()) return;
    // takeItem() hands over ownership, so without the delete the item would leak; `it` is invalid
    // from here on.
    delete List1[0]->takeItem(row);
}

// Keeps the order on screen, which matters because nomiElenco() uses only the first kNomiElenco
// lines.
std::vector<std::string> CreaElenco::elenco() const {
    std::vector<std::string> out;
    for (int i = 0; i < List1[0]->count(); ++i) out.push_back(ui::cp(List1[0]->item(i)->text()));
    return out;
}

// The form closes only after a successful write; on an error it stays open with the edited list
// intact, ready for another try.
void CreaElenco::registra() {
    try {
        scriviElenco(folder_, elenco());
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Elenco non registrato:\r\n") + e.what(), kTitolo, ui::Icon::Warning);
        return;
    }
    accept();
}

} // namespace firmstays
