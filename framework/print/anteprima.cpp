/*
 * Shows a report file one block of lines at a time in a text box, and can write the block back
 * into the whole file. The constructor finds and opens the file; the first block is read only when
 * the window is activated. From then on one reader moves forward through the file, while before_,
 * blockLines_ and read_ record where the block on screen lies in it. Salva relies on these counts
 * to replace just that block, so whatever moves the reader must keep them in step.
 */
#include "framework/print/anteprima.h"

#include "framework/print/email.h"
#include "framework/print/printing.h"
#include "platform/files/line_file.h"
#include "platform/text/box_codes.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace framework::print {

namespace {

const int kButtonWidth = 1215, kButtonHeight = 375, kGap = 60, kLeft = 100, kTop = 60;  // twips
const int kDesignedWidth = 9516;

std::string withCrLf(const std::string& lf) {
    std::string out;
    out.reserve(lf.size() + lf.size() / 40);
    for (char c : lf) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

} // namespace

Anteprima::Anteprima(const AnteprimaForm& form, Conversione conversion, const std::filesystem::path& folder,
                     QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose),
      form_(form),
      conversion_(conversion),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setCaption("Anteprima di Stampa");
    Text1 = new QPlainTextEdit(this);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(form_.look == AnteprimaForm::Look::Designed ? 7.8 : 10.2);
    Text1->setFont(font);
    QPalette pal = Text1->palette();
    QColor back = form_.look == AnteprimaForm::Look::LaidOut    ? QColor(255, 255, 192)
                  : form_.look == AnteprimaForm::Look::Designed ? QColor(224, 224, 224)
                                                                : QColor(255, 255, 255);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(pal);

    struct B { int index; const char* caption; bool shown; };
    const B buttons[] = {{1, "&Riduci", true},       {2, "E&spandi", true},        {3, "&Avanti", true},
                         {4, "&Inizio", true},       {5, "E-&mail", form_.email}, {6, "Sa&lva", form_.save},
                         {0, "&Esci", true}};
    for (const B& b : buttons) {
        // A button the form does not want is never created, so layOut leaves no gap for it.
        if (!b.shown) continue;
        addButton(*this, Tasto, b.index, b.caption);
    }
    Tasto.on(&QPushButton::clicked, [this](int i) {
        switch (i) {
        case 0: done(0); break;
        case 1: Riduci(); break;
        case 2: Espandi(); break;
        case 3: Avanti(); break;
        case 4: Inizio(); break;
        case 5: InviaEMail(); break;
        case 6: Salva(); break;
        }
    });

    switch (form_.look) {
    case AnteprimaForm::Look::LaidOut:
    case AnteprimaForm::Look::Plain:
        // A maximised window is laid out from the size it is given: else its text and buttons
        // keep their designed place in a corner of the screen.
        setMaximised(kDesignedWidth, form_.designedHeight, [this](int width, int height) { layOut(width, height); });
        break;
    case AnteprimaForm::Look::Designed:
        setFixedTwips(kDesignedWidth, form_.designedHeight);
        break;
    }
    layOut(twips(kDesignedWidth), twips(form_.designedHeight));

    try {
        path_ = reportFilePath(form_.naming, folder_);
    } catch (const files::Error&) {
        path_.clear();  // no workstation number: nothing to show
    }
    // Failing here leaves reader_ empty; the window is then closed by onActivate, not by the
    // constructor.
    if (!path_.empty() && files::exists(path_) && !files::isFolder(path_)) reopen();
    setOnActivate([this] { onActivate(); });
}

Anteprima::~Anteprima() = default;

bool Anteprima::reopen() {
    reader_.reset();
    // All three counts are measured from the start of the file, so they go back to zero together
    // with the reader.
    before_ = blockLines_ = read_ = 0;
    try {
        reader_ = std::make_unique<files::LineReader>(path_);
        return true;
    } catch (const files::Error& e) {
        tellFailure("Impossibile leggere la stampa", e);
        return false;
    }
}

void Anteprima::layOut(int width, int height) {
    const int bw = twips(kButtonWidth), bh = twips(kButtonHeight);
    const int textHeight = height - (bh + twips(150)) - twips(kTop);
    Text1->setGeometry(twips(kLeft), twips(kTop), std::max(1, width - twips(200)), std::max(1, textHeight));
    const int top = height - (bh + twips(10)) - twips(40);
    int x = twips(kLeft);
    Tasto.each([&](int index, QPushButton& b) {
        // Skipped here because it takes the width left over by the others. With all six in place x
        // ends at 100 + 6 * 1275 = 7750 twips, and at the designed width 9516 - 150 - 7750 = 1616
        // remain for it.
        if (index == 0) return;
        b.setGeometry(x, top, bw, bh);
        x += bw + twips(kGap);
    });
    // "&Esci" reaches to 150 twips from the right edge.
    Tasto(0).setGeometry(x, top, std::max(bw, width - twips(150) - x), bh);
}

void Anteprima::onActivate() {
    if (!reader_ || path_.empty() || !files::exists(path_)) {
        done(0);
        return;
    }
    showBlock(kFirstBlock);
}

void Anteprima::showBlock(long limit) {
    count_ = 0;
    std::string shown, line;
    size_t n = 0;
    // The limit is tested before a line is read, so the line that passes it still belongs to the
    // block. With 80-character lines and a limit of 19999, 249 lines make 19920 and one more is
    // read: 250 lines. Line ends are not counted.
    while (count_ <= limit && reader_ && reader_->next(line)) {
        count_ += static_cast<long>(line.size());
        // Frames are looked up by line number in the file, hence read_ and not n. They must be
        // restored before converti, which turns only drawn pieces into "|" and "-".
        restoreFrames(path_, read_++, line);
        converti(line, conversion_);
        shown += line;
        shown += '\n';
        ++n;
    }
    before_ += blockLines_;
    blockLines_ = n;
    more_ = reader_ && !reader_->atEnd();
    Text1->setPlainText(ui::qs(shown));
    // Read back from the box rather than copied from `shown`, so that Salva compares two texts
    // that went through the same conversions.
    shown_ = shownText();
}

std::string Anteprima::shownText() const { return withCrLf(ui::cp(Text1->toPlainText())); }

double Anteprima::fontSize() const { return Text1->font().pointSizeF(); }

void Anteprima::setFontSize(double points) {
    QFont f = Text1->font();
    f.setPointSizeF(points);
    Text1->setFont(f);
}

void Anteprima::Riduci() {
    // The last step is cut short at one point: 1.8 becomes 1.0, not 0.8.
    if (fontSize() > 1) setFontSize(std::max(1.0, fontSize() - 1));
}

void Anteprima::Espandi() { setFontSize(fontSize() + 1); }

void Anteprima::Avanti() {
    if (more_) showBlock(kNextBlock);
    Text1->setFocus();
}

void Anteprima::Inizio() {
    // The block shown again from the start uses the longer limit: 325 lines of 80 characters where
    // the opening showed 250.
    if (reopen()) showBlock(kNextBlock);
    Text1->setFocus();
}

// Only the block on screen is sent, with the clerk's changes, not the whole report.
void Anteprima::InviaEMail() { sendEmailOrTell(emailFromText(shownText()), folder_); }

// The whole report is saved: the lines before and after the block stay as they were, and
// the block takes the text on screen when the clerk changed it.
void Anteprima::Salva() {
    try {
        std::vector<std::string> all = files::exists(path_) ? files::readLines(path_) : std::vector<std::string>{};
        for (size_t i = 0; i < all.size(); ++i) restoreFrames(path_, i, all[i]);
        // Both bounds are held within the file as it is now, since it may have become shorter
        // after the block was read. For a block of 325 lines after the first 250, a file now of
        // 400 lines gives 250 and 400.
        const size_t from = std::min(before_, all.size());
        const size_t to = std::min(before_ + blockLines_, all.size());
        std::vector<std::string> out(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(from));
        std::vector<std::string> block;
        // An unchanged block is taken from the file, because the screen holds converted text and
        // would lose the frame pieces.
        if (shownText() != shown_) {
            block = files::splitLines(shownText());
        } else {
            block.assign(all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to));
        }
        out.insert(out.end(), block.begin(), block.end());
        out.insert(out.end(), all.begin() + static_cast<std::ptrdiff_t>(to), all.end());
        // The lines kept keep their frames; the block on screen is text as shown.
        std::vector<std::string> filed;
        filed.reserve(out.size());
        for (const auto& l : out) filed.push_back(text::fileForm(l));
        files::writeLines(path_, filed);
        // keepFrames receives the lines with their pieces, in the same order as the lines filed,
        // so that line numbers agree when restoreFrames is called later.
        keepFrames(path_, out);

        // Go on reading after the block, as it now stands in the file.
        if (!reopen()) return;
        std::string skip;
        // A block of 325 lines edited into 327 after the first 250 skips 577 lines, so Avanti goes
        // on with the line after the edited block. read_ must count the skipped lines too, or the
        // frames of the next block would be looked up at the wrong numbers.
        for (size_t i = 0; i < from + block.size() && reader_->next(skip); ++i) ++read_;
        before_ = from;
        blockLines_ = block.size();
        shown_ = shownText();
    } catch (const std::exception& e) {
        tellFailure("Stampa non salvata", e);
    }
}

} // namespace framework::print
