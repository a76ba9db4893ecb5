/*
 * Loads the whole report into a list when the window is activated, lets the clerk change it line
 * by line through a text box, then prints or mails what the list holds. The list is the only copy
 * of the edited text: nothing here writes it back to the report file. Choosing a line copies it
 * into Text1, and Enter there puts it back and moves on to the next. onActivate must have run
 * before Stampa, because it fills both the destinations and the letters_ that resolvePrint is
 * given.
 */
#include "framework/print/anteprima1.h"

#include "framework/print/email.h"
#include "framework/print/printing.h"
#include "framework/program_state.h"
#include "platform/files/line_file.h"
#include "platform/ui/text.h"

#include <QListWidget>
#include <QStringList>

#include <algorithm>

namespace framework::print {

namespace {

const int kWidth = 11445, kHeight = 7425, kLeft = 120, kInner = 11205;  // twips
using ui::Form;

QFont courier(double points) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(points);
    return f;
}

} // namespace

Anteprima1::Anteprima1(ProgramState& state, const Anteprima1Form& form, Conversione conversion,
                       const std::filesystem::path& folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose),
      state_(state),
      form_(form),
      conversion_(conversion),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setCaption("Anteprima di Stampa");

    List1 = new ui::ListBox(this);
    List1->lines().setFont(courier(7.8));
    QPalette pal = List1->lines().palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 192));
    pal.setColor(QPalette::Text, Qt::black);
    List1->lines().setPalette(pal);

    Text1 = new ui::TextBox(this);
    Text1->setFont(courier(7.8));
    Text1->setOnEnter([this](ui::TextBox&) { return enterInText1(); });

    Label1.add(1, new QLabel(this));
    ui::setText(Label1(1), "Stampante ......:");
    Combo1 = new QComboBox(this);
    Combo1->setEditable(false);
    Chk = new QCheckBox(this);
    ui::setText(*Chk, form_.compressCaption);
    Chk->setChecked(true);
    Chk2 = new QCheckBox(this);
    ui::setText(*Chk2, "orizz.");
    Chk2->setVisible(form_.landscapeBox);
    Chk1 = new QCheckBox(this);
    ui::setText(*Chk1, "e-mail");
    Chk1->setVisible(form_.emailBox);

    struct B { int index; const char* caption; };
    // There is no index 4. The click switch below and the button loop in layOut name the same five
    // indexes, so a new button has to be added in all three places.
    const B bs[] = {{1, "&Riduci"}, {2, "E&spandi"}, {3, "&Aggiungi Riga"}, {5, "&Stampa"}, {0, "&Esci"}};
    for (const B& b : bs) addButton(*this, Tasto, b.index, b.caption);

    if (form_.maximised) {
        // Laid out from the size the window manager gives, not the designed one.
        setMaximised(kWidth, kHeight, [this](int width, int height) { layOut(width, height); });
        setMinimumSize(size());
    } else {
        setFixedTwips(kWidth, kHeight);
    }
    layOut(twips(kWidth), twips(kHeight));

    Tasto.on(&QPushButton::clicked, [this](int i) {
        switch (i) {
        case 0: done(0); break;
        case 1: Riduci(); break;
        case 2: Espandi(); break;
        case 3: AggiungiRiga(); break;
        case 5: Stampa(); break;
        }
    });

    // A line chosen in the list, by a click or by Enter in Text1, is copied for editing.
    // The list's focus alone makes a line current without choosing it: that copies nothing.
    auto copyChosen = [this] {
        const int row = List1->listIndex();
        if (row < 0 || !List1->selected(row)) return;
        Text1->setValue(List1->item(row));
        Text1->setFocus();
    };
    QObject::connect(&List1->lines(), &QListWidget::itemSelectionChanged, this, copyChosen);
    // Clicking the line already chosen changes no selection, so this second signal is what copies
    // it again, for instance to drop an edit begun in Text1.
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this, copyChosen);
    setOnActivate([this] { onActivate(); });
}

void Anteprima1::onActivate() {
    // Every failure in this method closes the window, so the preview stays open only with a
    // destination list and a report that could be read.
    if (!listDestinations(*Combo1, letters_, folder_)) {
        done(0);
        return;
    }
    std::filesystem::path path;
    try {
        path = reportFilePath(form_.naming, folder_);
    } catch (const files::Error&) {
        done(0);
        return;
    }
    if (!files::exists(path) || files::isFolder(path)) {
        done(0);
        return;
    }
    std::vector<std::string> report;
    try {
        report = files::readLines(path);
    } catch (const files::Error& e) {
        tellFailure("Impossibile leggere la stampa", e);
        done(0);
        return;
    }
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(report.size()));
    for (size_t i = 0; i < report.size(); ++i) {
        // Must come before converti, which recognises a frame by its drawn pieces; the index is
        // the line's number in the file.
        restoreFrames(path, i, report[i]);
        shown.append(ui::qs(converti(report[i], conversion_)));
    }
    // addItems appends, so without the clear another activation would list the report twice.
    List1->clear();
    List1->lines().addItems(shown);
}

bool Anteprima1::enterInText1() {
    const int i = List1->listIndex();
    if (i < 0 || !List1->selected(i)) return false;
    List1->setItem(i, Text1->value());
    // Guarantees that row i + 1 exists. Enter on row 2 of a three-line list stores the text, adds
    // row 3 holding one space and chooses it, so the clerk can go on typing new lines at the end.
    if (i == List1->count() - 1) List1->addItem(" ");
    List1->setListIndex(i + 1);
    return false;  // the focus stays in Text1
}

std::vector<std::string> Anteprima1::lines() const {
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(List1->count()));
    for (int i = 0; i < List1->count(); ++i) out.push_back(List1->item(i));
    return out;
}

double Anteprima1::fontSize() const { return List1->lines().font().pointSizeF(); }

void Anteprima1::layOut(int width, int height) {
    // What the window has beyond its designed size goes to the list, across and down; the
    // rows under it keep their distance from the bottom edge.
    const int dw = std::max(0, width - twips(kWidth)), dh = std::max(0, height - twips(kHeight));
    const int inner = twips(kInner) + dw;
    // Kept in a member because Riduci and Espandi set the height again after each font change; the
    // designed constant alone would lose the extra height of a maximised window.
    listHeight_ = twips(kListHeight) + dh;
    List1->setGeometry(twips(kLeft), twips(120), inner, listHeight_);
    Text1->setGeometry(twips(kLeft), twips(6000) + dh, inner, twips(300));
    const int row = twips(6420) + dh, buttons = twips(6870) + dh, bh = twips(375);
    Label1(1).setGeometry(twips(kLeft), row + twips(45), twips(1500), twips(285));
    Combo1->setGeometry(twips(1680), row, twips(3300), bh);
    int x = 5160;
    for (QCheckBox* c : {Chk, Chk2, Chk1}) {
        // isHidden tells whether the box itself was hidden. isVisible would be false for every box
        // during the constructor's call, before the window is shown. A hidden box takes no room:
        // with a short caption Chk2 stands at 5160 + 1100 + 60 = 6320, and without it Chk1 moves
        // there.
        if (c != Chk && c->isHidden()) continue;
        const int w = c == Chk && std::string(form_.compressCaption).size() > 8 ? 2100 : 1100;
        c->setGeometry(twips(x), row, twips(w), bh);
        x += w + 60;
    }
    // "&Esci" reaches the list's right edge.
    int left = twips(kLeft);
    // Index 0 comes last because it takes the remaining width. At the designed size the four
    // others end at 120 + 4 * 1860 = 7560 twips, leaving 120 + 11205 - 7560 = 3765.
    for (int index : {1, 2, 3, 5, 0}) {
        const int w = index == 0 ? std::max(twips(1800), twips(kLeft) + inner - left) : twips(1800);
        Tasto(index).setGeometry(left, buttons, w, bh);
        left += w + twips(60);
    }
}

void Anteprima1::Riduci() {
    if (fontSize() > 1) List1->lines().setFont(courier(std::max(1.0, fontSize() - 1)));
    List1->resize(List1->width(), listHeight_);
}

void Anteprima1::Espandi() {
    List1->lines().setFont(courier(fontSize() + 1));
    List1->resize(List1->width(), listHeight_);
}

void Anteprima1::AggiungiRiga() { List1->addItem(" "); }

void Anteprima1::InviaEMail() { sendEmailOrTell(emailFromLines(lines()), folder_); }

void Anteprima1::Stampa() {
    // A ticked e-mail box replaces printing altogether. The form's flag is tested as well, so a
    // hidden box never counts; the landscape box is treated the same way below.
    if (form_.emailBox && Chk1->isChecked()) {
        InviaEMail();
        return;
    }
    std::optional<ResolvedPrint> print;
    try {
        PrintChoice choice{ui::text(*Combo1), Chk->isChecked(), form_.landscapeBox && Chk2->isChecked()};
        print = resolvePrint(choice, state_.NumeroHotel, letters_, conversion_, folder_);
        // No destination resolved means no print, and no message from here.
        if (!print) return;
        PrintJob& j = print->job;
        j.topMargin = 0;
        j.jobPerPage = false;
        j.emptyPrintsNothing = true;
        j.orientationEachPage = false;
        // Other forms keep the orientation that resolvePrint put in the job.
        if (form_.setsOrientation) {
            j.orientation = choice.landscape ? ::print::Orientation::Landscape : ::print::Orientation::Portrait;
            j.portraitAtEnd = true;
        }
    } catch (const std::exception& e) {
        tellFailure("Stampa non eseguita", e);
        return;
    }
    const std::vector<std::string> all = lines();
    size_t next = 0;
    // Hands over one line per call and answers false after the last: three lines give three times
    // true, then false. It refers to `all` and `next` by reference, so it is valid only while this
    // method runs.
    LineSource src = [&](std::string& line) {
        if (next >= all.size()) return false;
        line = all[next++];
        return true;
    };
    printTo(*print, &src);
}

} // namespace framework::print
