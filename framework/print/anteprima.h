#pragma once
// The read-only preview `Anteprima`: the report file in blocks of text that the clerk pages
// through, with larger or smaller text, e-mail and saving.
#include "framework/print/forms.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <memory>
#include <string>

namespace files {
class LineReader;
}

namespace framework::print {

class Anteprima : public ui::Form {
public:
    // The block shown at opening, and every block after it, ends with the line that takes the
    // count of characters past these.
    static constexpr long kFirstBlock = 19999;
    static constexpr long kNextBlock = 25999;

    Anteprima(const AnteprimaForm& form, Conversione conversion, const std::filesystem::path& folder = {},
              QWidget* parent = nullptr);
    ~Anteprima() override;

    QPlainTextEdit* Text1;
    ui::ControlArray<QPushButton> Tasto;

    // The text shown, in Windows-1252 with CR LF line ends, as the clerk may have changed it.
    std::string shownText() const;
    bool more() const { return more_; }
    double fontSize() const;

    void Riduci();
    void Espandi();
    void Avanti();
    void Inizio();
    void InviaEMail();
    void Salva();

private:
    void onActivate();
    void layOut(int width, int height);
    bool reopen();
    void showBlock(long limit);
    void setFontSize(double points);

    AnteprimaForm form_;
    Conversione conversion_;
    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::unique_ptr<files::LineReader> reader_;
    long count_ = 0;
    bool more_ = false;
    size_t before_ = 0;      // report lines before the block shown
    size_t blockLines_ = 0;  // report lines in it
    size_t read_ = 0;        // report lines read since the file was opened
    std::string shown_;      // the block as shown, before any change of the clerk's
};

} // namespace framework::print
