/*
 * Runs the form on which single rooms are assigned to the current allotment or taken back. A room
 * and its period reach the three text boxes by typing or by a click on either list, and
 * controllaCamera then checks the room against its type and its availability. Registering and
 * cancelling both go through modifica, which builds the request from the boxes, runs it, empties
 * the room and reloads the assigned rooms. A clerk's consent to an occupied room is kept between
 * the check and the request, tied to the exact room and dates.
 */
#include "programs/Davurivadu/camere_assegnate.h"

#include "framework/date_helpers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "platform/text/vb.h"
#include "programs/Davurivadu/fonts.h"

namespace davurivadu {

namespace {

constexpr const char kTitoloForm[] = "Lista Camere Assegnate";
constexpr const char kTitoloCamere[] = "Camere Davurivadu";
constexpr const char kTitoloInserimento[] = "Inserimento Allotment";
constexpr const char kIntestazione[] = "Elenco Camere dell'Allotment";

// Both lists start with the same heading; attiva replaces the one of List2 once the room list has
// been read.
ui::ListBox* lista(QWidget* dove, const char* nome, int y, int h) {
    ui::ListBox* l = listaFissa(dove, nome, 10, y, 420, h);
    l->header().setIndent(3);  // in line with the list's text, read by the same positions
    l->setHeader(kIntestazione);
    return l;
}

} // namespace

CamereAssegnate::CamereAssegnate(StatoDavurivadu& stato, Intestatario chi, const std::filesystem::path& folder,
                                 QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), stato_(stato), chi_(chi), folder_(folder) {
    setObjectName("CamereAssegnate");
    setCaption(kTitoloForm);
    setFixedSize(440, 450);

    List2 = lista(this, "List2", 10, 150);
    Label1.add(5, &List2->header());

    struct Campo {
        int indice;
        const char* etichetta;
        int x, y;
    };
    // The indices matter beyond the layout: invio moves the focus to index + 1, and the other
    // methods read 0 as arrival, 1 as departure and 2 as room.
    const Campo campi[] = {{0, "Dalla data :", 10, 168}, {1, "Alla data :", 200, 168}, {2, "N.Camera :", 10, 196}};
    for (const Campo& c : campi) {
        QLabel& l = Label1.add(c.indice, new QLabel(this));
        ui::setText(l, c.etichetta);
        l.setFont(fontCampo());
        l.setGeometry(c.x, c.y + 3, 70, 18);
        ui::TextBox& t = Text1.add(c.indice, new ui::TextBox(this));
        t.setObjectName(QString("Text1_%1").arg(c.indice));
        t.setFont(fontCampo());
        t.setGeometry(c.x + 72, c.y, 84, 22);
        t.setMaxChars(10);
        const int indice = c.indice;
        t.setOnEnter([this, indice](ui::TextBox&) { return invio(indice); });
    }
    QLabel& tipo = Label1.add(3, new QLabel(this));
    tipo.setObjectName("Label1_3");
    tipo.setFont(fontCampo());
    tipo.setGeometry(200, 199, 150, 18);

    List1 = lista(this, "List1", 226, 160);
    Label1.add(4, &List1->header());

    const char* didascalie[] = {"&Registra", "&Cancella", "&Esci"};
    for (int i = 0; i < 3; ++i) {
        QPushButton& b = T.add(i, new QPushButton(this));
        b.setObjectName(QString("T_%1").arg(i));
        ui::setText(b, didascalie[i]);
        b.setFont(fontTasto(i == 2));
        // In a Qt dialog, Enter can press an auto-default button. With this off, Enter in a text
        // box is left to invio.
        b.setAutoDefault(false);
        b.setGeometry(25 + 140 * i, 400, 110, 36);
    }
    T.on(&QPushButton::clicked, [this](int i) {
        if (i == 0) registra(false);
        else if (i == 1) cancella();
        else accept();
    });
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* it) { List1Click(List1->lines().row(it)); });
    QObject::connect(&List2->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* it) { List2Click(List2->lines().row(it)); });

    setOnActivate([this] { attiva(); });
}

void CamereAssegnate::avvisa(const std::string& testo, const char* titolo) {
    ui::dialogs().message(testo, titolo, ui::Icon::Warning);
}

// When leggiListaCamere returns nothing, List2 keeps its present lines and heading. A failure
// while reading is reported, and the assigned rooms are still loaded because that call stands
// outside the try block.
void CamereAssegnate::attiva() {
    // The front office replaces its list when it likes: it is read again at every showing.
    try {
        if (const auto l = leggiListaCamere(folder_)) {
            List2->clear();
            // The words stand over their columns: Camera at character 1, Arrivo at 8, Partenza at
            // 19, the same positions List2Click has the line cut at.
            List2->setHeader("Camera Arrivo     Partenza");
            for (const std::string& riga : l->righe) AggiungiSeAssente(*List2, riga);
            if (l->scartate > 0)
                avvisa("Nel file " + fileListaCamere() + " " +
                           (l->scartate == 1 ? std::string("una riga non valida è stata saltata.")
                                             : std::to_string(l->scartate) + " righe non valide sono state saltate."),
                       kTitoloForm);
        }
    } catch (const std::exception& e) {
        avvisa("Impossibile leggere il file " + fileListaCamere() + ": " + e.what(), kTitoloForm);
    }
    caricaAssegnate();
}

// The rows are all fetched before the first is added, so a failed read leaves the list empty
// rather than showing old or partial rows.
void CamereAssegnate::caricaAssegnate() {
    List1->clear();
    try {
        for (const std::string& riga : righeAssegnate(stato_.NumeroHotel, stato_.NumeroAllotment, folder_))
            List1->addItem(riga);
    } catch (const std::exception& e) {
        avvisa(e.what(), kTitoloForm);
    }
}

// A date is first rewritten by SistemaData and put back in its box, then checked. The departure is
// also checked against the arrival. A valid date moves the focus on, 0 to 1 and 1 to 2, while a
// refused one is emptied. Index 2 returns earlier, so index + 1 stays within the boxes.
bool CamereAssegnate::invio(int index) {
    ui::TextBox& t = Text1(index);
    if (index == 2) {
        controllaCamera();
        return false;
    }
    std::string d = t.value();
    framework::SistemaData(d);
    t.setValue(d);
    bool valida = stato_.ControllaData(d) == 1;
    if (valida && index == 1) {
        std::string dal = Text1(0).value(), al = d;
        valida = framework::ControllaDate(dal, al) == 1;
    }
    if (valida) Text1(index + 1).setFocus();
    else t.setValue("");
    return false;
}

// An unknown room is emptied from its box. A known one shows its type, and if it is free, or the
// clerk accepts it although occupied, the focus goes to the register button. Answering no empties
// the box. The period is read from the boxes, so both dates must be in place before this runs.
void CamereAssegnate::controllaCamera() {
    const std::string camera = text::Trim(Text1(2).value());
    if (camera.empty()) return;
    try {
        const auto tipo = tipoDellaCamera(stato_.NumeroHotel, camera, folder_);
        if (!tipo) {
            avvisa("Camera Non Valida!", kTitoloInserimento);
            Text1(2).setValue("");
            return;
        }
        ui::setText(Label1(3), *tipo);
        if (CameraLibera(camera, Text1(0).value(), Text1(1).value(), stato_.NumeroHotel, folder_) == 1) {
            T(0).setFocus();
        } else if (ui::dialogs().askYesNoDefaultNo("Camera Non Disponibile!\r\nContinuo?", "Inserimento Davurivadu")) {
            // Keeps the consent as text, for example "101|01/07/2024|05/07/2024". If the departure
            // is then changed to 06/07/2024 the texts differ, and assegnazione no longer passes
            // the consent on.
            presaOccupata_ = sceltaCorrente();
            T(0).setFocus();
        } else {
            Text1(2).setValue("");
        }
    } catch (const std::exception& e) {
        avvisa(e.what(), kTitoloInserimento);
    }
}

std::string CamereAssegnate::sceltaCorrente() const {
    return text::Trim(Text1(2).value()) + "|" + text::Trim(Text1(0).value()) + "|" + text::Trim(Text1(1).value());
}

// The room is sent as Sistema returns it, but the consent is compared on the text as typed, since
// that is how controllaCamera stored it. An empty consent never counts as one.
Assegnazione CamereAssegnate::assegnazione() const {
    std::string camera = text::Trim(Text1(2).value());
    camera = text::Trim(stato_.Sistema(camera, 0));
    return {stato_.NumeroHotel,
            stato_.NumeroAllotment,
            chi_,
            stato_.CodiceDittaAllotment,
            camera,
            text::Trim(Text1(0).value()),
            text::Trim(Text1(1).value()),
            !presaOccupata_.empty() && presaOccupata_ == sceltaCorrente()};
}

// The room is tested before the dates, so a click whose room was just refused stops here without a
// second message. The dates are checked again because they can reach the boxes from a list line
// without passing through invio.
void CamereAssegnate::registra(bool dalClic) {
    // The check of a clicked line has already told the clerk why it emptied the room.
    if (text::Trim(Text1(2).value()).empty()) {
        if (!dalClic) avvisa("Indicare il numero della camera!", kTitoloCamere);
        Text1(2).setFocus();
        return;
    }
    // The fields are taken as they stand, but a row is never stored with dates it lacks.
    std::string dal = Text1(0).value(), al = Text1(1).value();
    // The order of the two dates is tested only once each is valid by itself. The checks work on
    // copies, so the boxes keep their text.
    if (stato_.ControllaData(dal) != 1 || stato_.ControllaData(al) != 1 || framework::ControllaDate(dal, al) != 1) {
        avvisa("Date del periodo non valide!", kTitoloCamere);
        Text1(0).setFocus();
        return;
    }
    modifica([this](const Assegnazione& a) { return registraAssegnazione(a, folder_); });
}

void CamereAssegnate::cancella() {
    if (!ui::dialogs().askYesNoDefaultNo("Sei sicuro?", "Cancella Camere")) return;
    modifica([this](const Assegnazione& a) { return cancellaAssegnazione(a, folder_); });
}

// The request is built before the consent is cleared, because assegnazione reads it. The steps
// after the try block run on success, refusal and exception alike, so a consent serves one attempt
// only. The dates stay in their boxes, ready for another room over the same period.
void CamereAssegnate::modifica(const std::function<EsitoAssegnazione(const Assegnazione&)>& opera) {
    try {
        const EsitoAssegnazione e = opera(assegnazione());
        if (!e.fatta) avvisa(e.testo, e.titolo.c_str());
    } catch (const std::exception& e) {
        avvisa(e.what(), kTitoloCamere);
    }
    presaOccupata_.clear();
    Text1(2).setValue("");
    Label1(3).clear();
    Text1(2).setFocus();
    caricaAssegnate();
}

// Positions count from 1: the room is in 1-6 and the arrival in 8-17. The dates are filled in
// before controllaCamera, which needs them for the availability check. True means that a line was
// taken, not that its room was accepted: a refused room leaves its box empty.
bool CamereAssegnate::caricaRiga(const ui::ListBox& lista, int riga, int partenza) {
    if (riga < 0 || riga >= lista.count()) return false;
    const std::string linea = lista.item(riga);
    if (text::Trim(linea).empty()) return false;
    Text1(0).setValue(text::Mid(linea, 8, 10));
    Text1(1).setValue(text::Mid(linea, partenza, 10));
    Text1(2).setValue(text::Trim(text::Left(linea, 6)));
    controllaCamera();
    return true;
}

// The departure starts at 20 in these lines, one character later than in List2. The click only
// fills the boxes, so the row can then be cancelled or changed.
void CamereAssegnate::List1Click(int riga) { caricaRiga(*List1, riga, 20); }

// Here a click also registers at once. If the check emptied the room, registra gets true and stops
// silently, as the clerk has already had the message.
void CamereAssegnate::List2Click(int riga) {
    if (caricaRiga(*List2, riga, 19)) registra(true);
}

} // namespace davurivadu
