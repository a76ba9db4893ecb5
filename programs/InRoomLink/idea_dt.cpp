/*
 * Builds the link's window, runs the cycle from a timer and turns the clerk's entries into wake-up
 * records or changed folders. The timer and the monitor list come from the base form, while idea_
 * takes the event numbers and writes the files. Wake-up entries are checked here and then handed
 * to scriviUscita, so they draw on the same counter as the cycle's events. The cycle, the two
 * buttons and the folder's write go through esclusivo; the folder box is shown outside it.
 * IdeaSetup.txt is the state shared with the cycle, so a folder change reads it afresh.
 */
#include "programs/InRoomLink/idea_dt.h"

#include "programs/InRoomLink/tracciati.h"

#include "archives/definitions.h"
#include "programs/links_common/cartella.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace inroomlink {

namespace {

// The bound is tested before the character, so a text shorter than da + n answers false instead of
// being read past its end.
bool cifre(const std::string& s, size_t da, size_t n) {
    for (size_t i = da; i < da + n; ++i)
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
    return true;
}

// Shape and digits come first, so std::stoi gets plain digits and cannot throw. fromParts then
// refuses days the calendar lacks: "31/02/2003" has the right shape but gives no date, while
// "4/3/2003" already stops at the length.
bool dataValida(const std::string& d) {
    if (d.size() != 10 || d[2] != '/' || d[5] != '/' || !cifre(d, 0, 2) || !cifre(d, 3, 2) || !cifre(d, 6, 4)) return false;
    return text::Date::fromParts(std::stoi(d.substr(6)), std::stoi(d.substr(3, 2)), std::stoi(d.substr(0, 2))).has_value();
}

// The && chain keeps std::stoi behind the digit checks. "7.30" fails on its length; "25:00" has
// the shape but fails on 25 < 24.
bool oraValida(const std::string& h) {
    return h.size() == 5 && h[2] == ':' && cifre(h, 0, 2) && cifre(h, 3, 2) && std::stoi(h.substr(0, 2)) < 24 &&
           std::stoi(h.substr(3, 2)) < 60;
}

// Takes the first row found for the room. An empty result stands for no row, a null or a blank
// extension alike, and Sveglia refuses the call on it.
std::string interno(const std::filesystem::path& archivi, const std::string& camera) {
    db::Database d = db::Database::open(archives::file::InterniTelefono, archivi, true);
    db::Recordset r = d.openRecordset("SELECT Interno FROM Interni WHERE Camera = ?", db::RecordsetType::Snapshot,
                                      {db::Value(camera)});
    if (r.eof() || r.value("Interno").isNull()) return {};
    return text::Trim(r.value("Interno").toText());
}

} // namespace

IdeaDT::IdeaDT(const std::filesystem::path& archivi, links::Orologio orologio)
    : idea_(links::contestoDi(archivi, links::kCartellaIniziale, 0, std::move(orologio)), monitorFn()) {
    // A tool window: no taskbar entry, and no control box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setCaption(kCaption);
    auto* layout = new QVBoxLayout(this);
    QMenuBar& bar = ui::addMenuBar(*this);
    QMenu& dir = ui::addMenu(bar, "&Directory");
    menu.add(1, dir.menuAction());
    // Index 0 is a filler, so that an entry's index is the 1 or 2 that Directory expects.
    const char* voci[] = {"", "&Scrittura", "&Lettura"};
    for (int i : {1, 2})
        menu1.add(i, &ui::addEntry(dir, voci[i], [this, i] {
            // An exception must not escape into Qt's event loop. This catch also covers the
            // settings read that Directory does ahead of its own try.
            try {
                Directory(i);
            } catch (const std::exception& e) {
                framework::mostraErrore(e);
            }
        }));

    SSFrame = new QGroupBox(ui::qs("Monitor "), this);
    auto* frame = new QVBoxLayout(SSFrame);
    List1->setParent(SSFrame);
    List1->lines().setFont(QFont("Courier New", 9));
    frame->addWidget(List1);
    layout->addWidget(SSFrame, 1);

    auto* grid = new QGridLayout;
    Label1.add(3, new QLabel(ui::qs("Gestione sveglie"), this));
    Label1(3).setFont(QFont("Courier New", 9));
    Label1(3).setAutoFillBackground(true);
    Label1(3).setStyleSheet("background-color: #808080; color: yellow;");
    grid->addWidget(&Label1(3), 0, 0, 1, 7);
    const char* etichette[] = {"N.Camera :", "Data :", "Ora :"};
    // 10 and 5 are the exact lengths that dataValida and oraValida require.
    const int massimi[] = {6, 10, 5};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(&Label1.add(i, new QLabel(ui::qs(etichette[i]), this)), 1, i * 2);
        Text1.add(i, new ui::TextBox(this)).setMaxChars(massimi[i]);
        grid->addWidget(&Text1(i), 1, i * 2 + 1);
    }
    T.add(0, new QPushButton(ui::qs("Attiva"), this));
    T.add(1, new QPushButton(ui::qs("Cancella"), this));
    grid->addWidget(&T(0), 2, 3);
    grid->addWidget(&T(1), 2, 5);
    layout->addLayout(grid);
    for (int i : {0, 1})
        QObject::connect(&T(i), &QPushButton::clicked, this, [this, i] { esclusivo([this, i] { Sveglia(i); }); });

    links::passo(monitorFn(), kImpostazioni, [this] {
        preparaArchivi(idea_.contesto.archivi);
        (void)leggiImpostazioni(idea_.contesto.archivi);
    });
    // The resident base sets its own interval back after each cycle: this link polls every 3 s.
    Timer1.setHandler([this] {
        esclusivo([this] { idea_.Ciclo(); });
        Timer1.setInterval(kIntervallo);
    });
    Timer1.setInterval(kIntervallo);
    setFixedTwips(6744, 4200);
}

// The box is answered before the settings change: the cycles go on under it.
void IdeaDT::Directory(int indice) {
    const auto& a = idea_.contesto.archivi;
    // The folder shown is kept as the value cambiaCartella compares with the file at the save.
    const std::string cartella = indice == 1 ? leggiImpostazioni(a).uscita : leggiImpostazioni(a).entrata;
    std::string risposta = ui::dialogs().input(indice == 1 ? kDomandaUscita : kDomandaEntrata, kTitoloCartella, cartella);
    // An empty answer puts the folder back to ".\" and asks again.
    while (text::Trim(risposta).empty())
        risposta = ui::dialogs().input(indice == 1 ? kDomandaUscita : kDomandaEntrata, kTitoloCartella,
                                       links::kCartellaIniziale);
    esclusivo([&] {
        try {
            // The link's own cycle raises the number meanwhile: only the folder shown is written back.
            cambiaCartella(a, indice, cartella, risposta);
        } catch (const std::exception& e) {
            framework::mostraErrore(e);
        }
    });
}

// The checks run room, date, time and stop at the first failure, ahead of scriviUscita, so a
// refused entry uses up no event number. `indice` changes nothing but the monitor line.
void IdeaDT::Sveglia(int indice) {
    try {
        const std::string camera = text::Trim(Text1(0).value());
        const std::string data = text::Trim(Text1(1).value()), ora = text::Trim(Text1(2).value());
        // An empty room skips the database and ends in the same refusal as a room without an
        // extension.
        const std::string n = camera.empty() ? std::string() : interno(idea_.contesto.archivi, camera);
        // Told once the work has ended, so that the box holds no cycle.
        auto avvisa = [this](const char* testo, const char* titolo) {
            // The inner lambda runs later and holds the pointers, not the text: avvisa must be
            // given literals or constants, since a local string's c_str() would be gone by then.
            dopo([testo, titolo] { ui::dialogs().message(testo, titolo, ui::Icon::Warning); });
        };
        if (n.empty()) return avvisa(kInternoNonValido, "Numero interno per sveglia");
        if (!dataValida(data)) return avvisa(kDataNonValida, "Data sveglia");
        if (!oraValida(ora)) return avvisa(kOraNonValida, "Ora sveglia");
        const long file = idea_.scriviUscita({recordSveglia(n, data, ora)});
        monitor(std::string(indice == 0 ? "ATTIVA SVEGLIA " : "CANCELLA SVEGLIA ") + camera + " " + data + " " + ora +
                " (file " + std::to_string(file) + ")");
    } catch (const std::exception& e) {
        framework::mostraErrore(e);
    }
}

} // namespace inroomlink
