/*
 * Builds the main window for room allotments and carries the user's input between its fields, its
 * lists and the archives. The constructor creates and connects the controls, and the first
 * activation fills the hotel and company lists. Clicking a company loads its allotment into the
 * period and release lists; the fields then add lines to them, and Registra hands both lists over
 * to be stored. The shared state object carries the hotel, the company code and the allotment
 * number between these steps, so a hotel and a company have to be chosen before storing, deleting
 * or printing. Archive exceptions raised while searching and loading are caught and shown as
 * messages, so the window stays open.
 */
#include "programs/Davurivadu/adesktop.h"

#include "archives/allotments.h"
#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "framework/filtered/stampa_form.h"
#include "framework/lists.h"
#include "framework/registry.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "programs/Davurivadu/camere_assegnate.h"
#include "programs/Davurivadu/camere_libere.h"
#include "programs/Davurivadu/fonts.h"
#include "programs/Davurivadu/registrazione.h"
#include "programs/Davurivadu/vendite.h"

#include <QEvent>

namespace davurivadu {

namespace {

constexpr const char kTitolo[] = "Gestione Davurivadu";
constexpr int kMaxDitte = 100;

// The label takes the same y as its field and is set 3 pixels lower, which centres its 18 pixels
// against the field's 22. The parent widget owns it.
QLabel* etichetta(QWidget* dove, const char* testo, int x, int y, int w) {
    auto* l = new QLabel(dove);
    ui::setText(*l, testo);
    l->setFont(fontCampo());
    l->setGeometry(x, y + 3, w, 18);
    return l;
}

// The cast drops any fraction. Callers treat a result of 0 or less as no quantity given.
int numero(std::string_view s) { return static_cast<int>(text::Val(s)); }

} // namespace

// The order matters: the controls are created first, then connected, and the state is prepared
// last. The lists themselves are filled in attiva, not here.
ADeskTop::ADeskTop(StatoDavurivadu& stato, const std::filesystem::path& folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), stato_(stato), folder_(folder) {
    setObjectName("ADeskTop");
    setCaption(kTitolo);
    setFixedSize(800, 560);

    // Top line: the name, the two options, "&Trova" and the hotel list.
    etichetta(this, "Ditta :", 10, 10, 45);
    // Creates one text box and routes its Enter key to invio with its index. A massimo of 0 sets
    // no length limit.
    auto campo = [this](int indice, QWidget* dove, int x, int y, int w, int massimo) {
        ui::TextBox& t = Text1.add(indice, new ui::TextBox(dove));
        t.setObjectName(QString("Text1_%1").arg(indice));
        t.setFont(fontCampo());
        t.setGeometry(x, y, w, 22);
        if (massimo > 0) t.setMaxChars(massimo);
        t.setOnEnter([this, indice](ui::TextBox&) { return invio(indice); });
    };
    campo(0, this, 60, 10, 190, 0);
    // Tidies the name when the box is left, since invio returns at once for index 0 without doing
    // so.
    Text1.onLostFocus(0, [this](int i) {
        std::string t = Text1(i).value();
        Text1(i).setValue(stato_.Sistema(t, 0));
    });
    const char* opzioni[] = {"Ditta", "Agenzia"};
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(this));
        o.setObjectName(QString("Opt_%1").arg(i));
        ui::setText(o, opzioni[i]);
        o.setFont(fontCampo());
        o.setGeometry(262 + 62 * i, 10, 62, 22);
    }
    // This local type hides the member of the same name, which is why the constructor has to write
    // this->Tasto for the buttons.
    struct Tasto {
        int indice;
        const char* didascalia;
    };
    const Tasto tasti[] = {{0, "&Trova"},    {1, "Registra"}, {2, "Registra"},  {3, "&Registra"},
                           {4, "&Stampa"},   {5, "&Cancella"}, {6, "&Vendite"}, {7, "&Esci"},
                           {8, "Sc&adenze"}, {9, "Camere Assegnate"}};
    SSFrame1 = new QGroupBox(this);
    ui::setText(*SSFrame1, "Inserimento / Modifica Davurivadu ");
    SSFrame1->setGeometry(5, 200, 790, 305);
    SSFrame2.add(0, new QGroupBox(SSFrame1));
    ui::setText(SSFrame2(0), "Riserva Camere ");
    SSFrame2(0).setGeometry(8, 18, 470, 280);
    SSFrame2.add(1, new QGroupBox(SSFrame1));
    ui::setText(SSFrame2(1), "Rilascio Camere ");
    SSFrame2(1).setGeometry(486, 18, 296, 280);
    // Indexed by button number: 1 sits in the period frame, 2 and 9 in the release frame, the
    // others on the form. A new button number needs an entry here too.
    QWidget* dove[] = {this,           &SSFrame2(0), &SSFrame2(1), this, this, this, this, this, this,
                       &SSFrame2(1)};
    for (const Tasto& d : tasti) {
        QPushButton& b = this->Tasto.add(d.indice, new QPushButton(dove[d.indice]));
        b.setObjectName(QString("Tasto_%1").arg(d.indice));
        ui::setText(b, d.didascalia);
        b.setFont(fontTasto(d.indice == 7));
        // In a dialog Qt would otherwise let Enter in a text box press a button, while here Enter
        // moves from field to field.
        b.setAutoDefault(false);
    }
    this->Tasto(0).setGeometry(390, 8, 80, 26);
    etichetta(this, "Hotel :", 482, 10, 45);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setFont(fontCampo());
    Combo1->setEditable(false);
    Combo1->setGeometry(530, 10, 260, 22);

    // The company/agency list across the form.
    List1.add(0, listaFissa(this, "List1_0", 5, 40, 790, 155));
    List1(0).setHeader("Ditta :");
    // Label1 registers the list's own header label, numbered one above its list: Label1(1) heads
    // List1(0).
    Label1.add(1, &List1(0).header());

    // The fields of the two frames, each after its label.
    struct Campo {
        int indice, riquadro;
        const char* etichetta;
        int x, y, etichettaL, campoL, massimo;  // the label at x, the field after it
    };
    const Campo campi[] = {
        {1, 0, "Dal ..:", 8, 20, 44, 84, 10},   {2, 0, "Al ....:", 146, 20, 44, 84, 10},
        {6, 0, "Tipo :", 284, 20, 40, 60, 6},   {7, 0, "Qnt. :", 8, 48, 44, 40, 3},
        {8, 0, "Num. :", 146, 48, 44, 60, 6},   {3, 1, "Dal :", 8, 20, 32, 84, 10},
        {4, 1, "Al :", 134, 20, 28, 84, 10},    {5, 1, "N.GG. :", 8, 48, 44, 30, 2},
    };
    for (const Campo& c : campi) {
        // The label is made 2 pixels narrower than its column to leave a gap. For "Dal ..:" it
        // covers 8 to 50 and the field starts at 8 + 44 = 52.
        etichetta(&SSFrame2(c.riquadro), c.etichetta, c.x, c.y, c.etichettaL - 2);
        campo(c.indice, &SSFrame2(c.riquadro), c.x + c.etichettaL, c.y, c.campoL, c.massimo);
    }

    // Room periods.
    QWidget* riserva = &SSFrame2(0);
    this->Tasto(1).setGeometry(324, 46, 100, 26);
    const char* giorni[] = {"Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom"};
    for (int i = 0; i < 7; ++i) {
        QCheckBox& c = Chk.add(i, new QCheckBox(riserva));
        c.setObjectName(QString("Chk_%1").arg(i));
        ui::setText(c, giorni[i]);
        c.setFont(fontCampo());
        c.setGeometry(8 + 56 * i, 76, 54, 20);
    }
    List1.add(1, listaFissa(riserva, "List1_1", 8, 100, 454, 172));
    List1(1).setHeader("Data Iniz. Data Fine  Tipo   Quantità");
    Label1.add(2, &List1(1).header());

    // Release periods.
    QWidget* rilascio = &SSFrame2(1);
    this->Tasto(2).setGeometry(162, 46, 100, 26);
    this->Tasto(9).setGeometry(100, 74, 162, 24);
    List1.add(2, listaFissa(rilascio, "List1_2", 8, 100, 280, 172));
    List1(2).setHeader("Data Iniz. Data Fine  GG.Scadenza");
    Label1.add(3, &List1(2).header());

    // The bottom row; "Sc&adenze" stays hidden.
    int x = 45;
    // Five buttons at steps of 145 start at 45, 190, 335, 480 and 625, so the last ends at 745
    // within the 800 pixels.
    for (int i : {3, 4, 5, 6, 7}) {
        this->Tasto(i).setGeometry(x, 515, 120, 34);
        x += 145;
    }
    this->Tasto(8).hide();

    // These keep the record behind each line, so a clicked line gives back its values without its
    // text being parsed. They need the two lists to exist already.
    periodi_ = std::make_unique<RigheLista<RigaPeriodo>>(List1(1));
    rilasci_ = std::make_unique<RigheLista<RigaRilascio>>(List1(2));

    // The companies are listed first.
    Opt.setValue(0, true);
    Opt.onClick([this](int) { cercaNome(); });
    // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so attiva
    // calls Combo1Click itself.
    QObject::connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1Click(); });
    this->Tasto.on(&QPushButton::clicked, [this](int i) {
        switch (i) {
        case 0: cercaNome(); break;
        case 1: AggiungiPeriodi(); break;
        case 2: AggiungiRilascio(); break;
        case 6: {
            // The child window lives only for this case block; it shares the state object, so what
            // it changes there is visible here afterwards.
            Vendite v(stato_, folder_, this);
            showModal(v);
            break;
        }
        case 7: accept(); break;
        case 9: {
            CamereAssegnate c(stato_, intestatario(), folder_, this);
            showModal(c);
            break;
        }
        case 3: registra(); break;
        case 4: stampa(); break;
        case 5: cancella(); break;
        default: break;
        }
    });
    for (int i = 0; i < 3; ++i) {
        QListWidget& l = List1(i).lines();
        QObject::connect(&l, &QListWidget::itemClicked, this,
                         [this, i, &l](QListWidgetItem* it) { List1Click(i, l.row(it)); });
        // Qt reports the first click of a double click as itemClicked, so List1Click has already
        // copied the line into the fields when List1DblClick removes it. A double click thus takes
        // a line out for editing.
        QObject::connect(&l, &QListWidget::itemDoubleClicked, this,
                         [this, i, &l](QListWidgetItem* it) { List1DblClick(i, l.row(it)); });
    }

    // Load.
    try {
        archives::CreaAllotments(folder_);
    } catch (const std::exception& e) {
        avvisa(std::string("Impossibile creare l'archivio ") + archives::file::Davurivadu + ": " + e.what());
    }
    // The month lengths are passed on when periods are split and rooms assigned, so they must be
    // filled before any button is used.
    stato_.GiorniMese.fill();
    stato_.PrimaAttivazione = true;
    setOnActivate([this] { attiva(); });
}

void ADeskTop::avvisa(const std::string& testo) { ui::dialogs().message(testo, kTitolo, ui::Icon::Warning); }

// Any state other than the first option counts as agency.
Intestatario ADeskTop::intestatario() const {
    return Opt.value(0) ? Intestatario::Ditta : Intestatario::Agenzia;
}

void ADeskTop::attiva() {
    if (!stato_.PrimaAttivazione) return;
    // Cleared before the work starts: closing one of the message boxes below can activate the
    // window again, which would otherwise run the loading twice.
    stato_.PrimaAttivazione = false;
    try {
        archives::CreaAllotments(folder_);
    } catch (const std::exception& e) {
        avvisa(std::string("Impossibile creare l'archivio ") + archives::file::Davurivadu + ": " + e.what());
    }
    Combo1->clear();
    try {
        // The number is padded to four characters because Combo1Click reads it back from the first
        // four: hotel 1 becomes three blanks and a 1, then a blank and the name.
        for (const framework::Hotel& h : framework::hotelsToPick(framework::HotelKey::Numero, folder_))
            Combo1->addItem(ui::qs(text::padLeft(std::to_string(h.Numero), 4) + " " + h.RagioneSociale));
    } catch (const std::exception& e) {
        avvisa(std::string("Elenco degli hotel non disponibile: ") + e.what());
    }
    // Hotel 1 stands if the list is empty or could not be read; otherwise Combo1Click replaces it
    // at once.
    stato_.NumeroHotel = 1;
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        Combo1Click();
    }
    try {
        // Combo1Click has already searched if there was a hotel to select. This call fills the
        // list in the case of an empty hotel list as well.
        const framework::ListaRiempita l = cercaDitte(Intestatario::Ditta, stato_.NumeroHotel, "", folder_);
        framework::mostraLista(l, List1(0), Label1(1));
    } catch (const std::exception& e) {
        avvisa(std::string("Elenco delle ditte non disponibile: ") + e.what());
    }
    Text1(0).setFocus();
}

void ADeskTop::Combo1Click() {
    const std::string voce = ui::cp(Combo1->currentText());
    // If the hotel is not found or the lookup fails, the number still changes and the search below
    // still runs for it.
    stato_.NumeroHotel = static_cast<int16_t>(text::Val(text::Left(voce, 4)));
    try {
        if (const auto h = framework::findHotel(stato_.NumeroHotel, framework::HotelKey::Numero, folder_))
            stato_.CodiceAssistenza = h->CodiceAssistenza;
    } catch (const std::exception& e) {
        avvisa(std::string("Anagrafica hotel non disponibile: ") + e.what());
    }
    cercaNome();
}

void ADeskTop::cercaNome() {
    try {
        const auto l = cercaDitte(intestatario(), stato_.NumeroHotel, Text1(0).value(), folder_);
        framework::mostraLista(l, List1(0), Label1(1));
    } catch (const std::exception& e) {
        // Empties the list so that no rows of an earlier search, perhaps for another hotel, are
        // left to be clicked.
        List1(0).clear();
        avvisa(std::string("Ricerca non riuscita: ") + e.what());
    }
}

// Checks the field that Enter was pressed in, then moves the focus on; a rejected value is cleared
// and the focus stays. It returns false on every path.
bool ADeskTop::invio(int index) {
    ui::TextBox& t = Text1(index);
    if (index == 0) return false;
    std::string valore = t.value();
    t.setValue(stato_.Sistema(valore, index == 5 ? 1 : 0));
    // Writes the adjusted date back before testing it, so the field shows exactly the text that
    // was judged.
    auto data = [&]() {
        std::string d = t.value();
        framework::SistemaData(d);
        t.setValue(d);
        return stato_.ControllaData(d) == 1;
    };
    auto nonDopo = [&](int primo) {
        std::string a = Text1(primo).value(), b = t.value();
        return framework::ControllaDate(a, b) == 1;
    };
    switch (index) {
    case 1:
        if (data()) {
            // An accepted period start is also proposed as the release start, and case 2 does the
            // same for the end dates. Nothing is copied the other way.
            Text1(3).setValue(t.value());
            Text1(2).setFocus();
        } else {
            t.setValue("");
        }
        break;
    case 2:
        // The order of the two tests matters: data() first rewrites the field, and nonDopo then
        // compares that rewritten date with the start.
        if (data() && nonDopo(1)) {
            Text1(4).setValue(t.value());
            Text1(6).setFocus();
        } else {
            t.setValue("");
        }
        break;
    case 3:
        if (data()) Text1(4).setFocus();
        else t.setValue("");
        break;
    case 4:
        if (data() && nonDopo(3)) Text1(5).setFocus();
        else t.setValue("");
        break;
    case 5: Tasto(2).setFocus(); break;
    case 6: {
        bool trovato = false;
        try {
            trovato = tipoCameraEsiste(stato_.NumeroHotel, t.value(), folder_);
        } catch (const std::exception& e) {
            avvisa(std::string("Tipi camere non disponibili: ") + e.what());
        }
        // If the archive cannot be read, trovato is still false and the type is cleared like an
        // unknown one.
        if (trovato) Text1(7).setFocus();
        else t.setValue("");
        break;
    }
    case 7:
        // An empty, zero or negative quantity becomes 1.
        if (numero(t.value()) <= 0) t.setValue("1");
        Text1(8).setFocus();
        break;
    case 8: return invioCamera();
    default: break;
    }
    return false;
}

// Decides what Enter in the room field means. A room number is checked for availability. Without
// one, a type with a quantity starts automatic assignment, while a missing quantity or type sends
// the focus back to that field. The last branch is reached only with no room, a type and a
// quantity above 0.
bool ADeskTop::invioCamera() {
    const std::string camera = text::Trim(Text1(8).value());
    const std::string tipo = text::Trim(Text1(6).value());
    const int quantita = numero(Text1(7).value());
    if (camera.empty() && !tipo.empty() && quantita <= 0) Text1(7).setFocus();
    else if (camera.empty() && tipo.empty()) Text1(6).setFocus();
    else if (!camera.empty()) provaCamera(camera);
    else assegnaAutomatico(tipo, quantita);
    return false;
}

void ADeskTop::provaCamera(const std::string& camera) {
    try {
        if (CameraLibera(camera, Text1(1).value(), Text1(2).value(), stato_.NumeroHotel, folder_) == 1) {
            Tasto(1).setFocus();
            // Leaves before the line at the end that clears the room; an occupied room and a
            // failed check both reach that line.
            return;
        }
        ui::dialogs().message("Camera Non Disponibile!", "Inserimento Allotment", ui::Icon::Warning);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), "Inserimento Allotment", ui::Icon::Warning);
    }
    Text1(8).setValue("");
}

void ADeskTop::assegnaAutomatico(const std::string& tipo, int quantita) {
    if (!ui::dialogs().askYesNoDefaultNo("Assegnazione Camere Automatico?", "Davurivadu")) {
        // Declining still lets the user add the period as typed, without a room number.
        Tasto(1).setFocus();
        return;
    }
    // Without a period no room can be placed: none is counted as placed.
    if (!dateValide(1, 2)) {
        avvisa("Date del periodo non valide!");
        Text1(1).setFocus();
        return;
    }
    // Starts at the full quantity, so if the assignment throws, the field still shows every room
    // as unplaced.
    int restanti = quantita;
    try {
        // Ends with the try block, also when an exception leaves it, so the wait cursor is gone
        // before the message appears.
        ui::Hourglass attesa;
        restanti = AssegnaCamere(quantita, tipo, text::Trim(Text1(1).value()), text::Trim(Text1(2).value()),
                                 *periodi_, giorniSpuntati(), stato_.NumeroHotel, stato_.GiorniMese, folder_);
    } catch (const std::exception& e) {
        avvisa(e.what());
    }
    // The field now holds what is left to place: with 5 asked for and 3 placed it shows 2, and the
    // focus goes to the button that adds the rest by hand.
    Text1(7).setValue(std::to_string(restanti));
    if (restanti != 0) Tasto(1).setFocus();
}

// Index 0 is Monday and 6 is Sunday, in the order of the check boxes.
std::array<bool, 7> ADeskTop::giorniSpuntati() const {
    std::array<bool, 7> g{};
    for (int i = 0; i < 7; ++i) g[static_cast<size_t>(i)] = Chk(i).isChecked();
    return g;
}

// True only if both dates pass on their own and then as a pair. It works on copies, so the fields
// stay as they are.
bool ADeskTop::dateValide(int dal, int al) {
    std::string a = Text1(dal).value(), b = Text1(al).value();
    if (stato_.ControllaData(a) != 1 || stato_.ControllaData(b) != 1) return false;
    return framework::ControllaDate(a, b) == 1;
}

void ADeskTop::AggiungiPeriodi() {
    // Only dates Enter has accepted make lines: a line is never stored with dates it lacks.
    if (!dateValide(1, 2)) {
        avvisa("Date del periodo non valide!");
        Text1(1).setFocus();
        return;
    }
    const std::string dal = text::Trim(Text1(1).value()), al = text::Trim(Text1(2).value());
    // One entry can give several lines, depending on the ticked weekdays, and each becomes a line
    // of its own.
    for (const RigaPeriodo& r : periodiSettimanali(dal, al, giorniSpuntati(), Text1(6).value(),
                                                   numero(Text1(7).value()), Text1(8).value(), stato_.GiorniMese))
        periodi_->aggiungi(r, lineaPeriodo(r));
    // Fields 3 and 4 are kept on purpose: Enter on the period dates has filled them, and the focus
    // now moves there for the release.
    for (int i : {1, 2, 6, 7, 8}) Text1(i).setValue("");
    Text1(3).setFocus();
}

void ADeskTop::AggiungiRilascio() {
    if (!dateValide(3, 4)) {
        avvisa("Date del rilascio non valide!");
        Text1(3).setFocus();
        return;
    }
    // An empty days field is stored as 0.
    const RigaRilascio r{text::Trim(Text1(3).value()), text::Trim(Text1(4).value()),
                         numero(text::Trim(Text1(5).value()))};
    rilasci_->aggiungi(r, lineaRilascio(r));
    for (int i : {3, 4, 5}) Text1(i).setValue("");
    Text1(1).setFocus();
}

void ADeskTop::List1Click(int index, int riga) {
    // Ignores clicks that hit no row or a blank line, which have no record to read.
    if (riga < 0 || riga >= List1(index).count() || text::Trim(List1(index).item(riga)).empty()) return;
    if (index == 1) {
        const RigaPeriodo& r = *periodi_->riga(riga);
        Text1(1).setValue(r.Dal);
        Text1(2).setValue(r.Al);
        Text1(6).setValue(r.TipoCamera);
        Text1(7).setValue(std::to_string(r.Quantita));
        Text1(8).setValue(r.NumeroCamera);
        Text1(1).setFocus();
        return;
    }
    if (index == 2) {
        const RigaRilascio& r = *rilasci_->riga(riga);
        Text1(3).setValue(r.Dal);
        Text1(4).setValue(r.Al);
        Text1(5).setValue(std::to_string(r.Giorni));
        Text1(3).setFocus();
        return;
    }
    // A company or agency: its code is the number in characters 22-27.
    const Intestatario chi = intestatario();
    // This depends on the column layout that cercaDitte gives the list; if that layout moves,
    // these positions must move too.
    const int32_t codice = static_cast<int32_t>(text::Val(text::Mid(List1(0).item(riga), 22, 6)));
    try {
        if (const auto nome = ragioneSociale(chi, stato_.NumeroHotel, codice, folder_)) {
            Text1(0).setValue(*nome);
            // richiamaAllotment below is not passed the code and gets it through the state, so it
            // must be set first.
            stato_.CodiceDittaAllotment = codice;
        }
    } catch (const std::exception& e) {
        avvisa(e.what());
    }
    for (int i = 1; i <= 7; ++i) Text1(i).setValue("");
    periodi_->svuota();
    rilasci_->svuota();
    // Reset before loading, so that a failed load does not leave the previous company's number in
    // the state.
    stato_.NumeroAllotment = 0;
    try {
        // Shares the try block with the load: if this fails, nothing is loaded and both lists stay
        // empty.
        cancellaAssegnateSenzaNumero(stato_.NumeroHotel, folder_);
        const AllotmentCaricato& a = richiamaAllotment(stato_, chi, folder_);
        // Loaded lines use the archive layout, unlike lines typed in, so the headers are rewritten
        // to match their columns.
        ui::setText(Label1(2), framework::intestazione(ColonnePeriodi()));
        ui::setText(Label1(3), framework::intestazione(ColonneRilasci()));
        for (const RigaPeriodo& r : a.periodi) periodi_->aggiungi(r, lineaPeriodo(r, Disposizione::Archivio));
        for (const RigaRilascio& r : a.rilasci) rilasci_->aggiungi(r, lineaRilascio(r, Disposizione::Archivio));
    } catch (const std::exception& e) {
        avvisa(e.what());
    }
    Text1(1).setFocus();
}

void ADeskTop::registra() {
    EsitoAllotment e;
    {
        // The inner block ends the wait cursor before the result message is shown.
        ui::Hourglass attesa;
        e = RegistraAllotment(stato_, intestatario(), periodi_->righe(), rilasci_->righe(), ambiente());
    }
    if (!e.messaggio.empty()) ui::dialogs().message(e.messaggio, e.titolo, e.ok ? ui::Icon::Information : ui::Icon::Warning);
}

void ADeskTop::cancella() {
    const EsitoAllotment e = CancellaAllotment(stato_, ambiente());
    // Only a failure is reported, while registra also shows a message on success if there is one.
    if (!e.ok) ui::dialogs().message(e.messaggio, e.titolo, ui::Icon::Warning);
}

void ADeskTop::stampa() {
    // The print form receives the state object, so the parameters and the report name are set
    // before it is built.
    stato_.Param(1) = std::to_string(stato_.NumeroHotel);
    stato_.Param(2) = std::to_string(stato_.CodiceDittaAllotment);
    // A company and an agency may share a code: the night rows tell them apart by their kind.
    stato_.Param(3) = intestatario() == Intestatario::Ditta ? "D" : "A";
    stato_.NomeStampa = "Davurivadu";
    framework::filtered::Stampa form(stato_, folder_, this);
    // This program carries the oldest build of the engine.
    form.anteprima.naming = framework::print::ReportName::Text;
    form.engine = framework::filtered::EngineOptions::oldest();
    showModal(form);
}

// Only the folder is set; the other members keep their defaults.
Ambiente ADeskTop::ambiente() const {
    Ambiente a;
    a.cartella = folder_;
    return a;
}

void ADeskTop::List1DblClick(int index, int riga) {
    // The company list is excluded, since its rows are search results. Removing a line changes
    // only the list; registra later passes on the lines that are left.
    if (index == 0 || riga < 0 || riga >= List1(index).count() || text::Trim(List1(index).item(riga)).empty()) return;
    if (index == 1) periodi_->togli(riga);
    else rilasci_->togli(riga);
}

} // namespace davurivadu
