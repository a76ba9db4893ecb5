#pragma once
// The editable preview `Anteprima1`: the whole report as a list of lines that the clerk can
// change and extend, then print on a destination of hotel 1 or send by e-mail.
#include "framework/print/forms.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <vector>

namespace framework {
class ProgramState;
}

namespace framework::print {

class Anteprima1 : public ui::Form {
public:
    static constexpr int kListHeight = 5808;  // twips at the designed size, set again after every font change

    Anteprima1(ProgramState& state, const Anteprima1Form& form, Conversione conversion,
               const std::filesystem::path& folder = {}, QWidget* parent = nullptr);

    ui::ListBox* List1;
    ui::TextBox* Text1;
    ui::ControlArray<QPushButton> Tasto;
    ui::ControlArray<QLabel> Label1;
    QCheckBox* Chk;   // compressed
    QCheckBox* Chk2;  // landscape; hidden in the forms without it
    QCheckBox* Chk1;  // e-mail; hidden in the forms without it
    QComboBox* Combo1;

    std::vector<std::string> lines() const;
    const std::string& optionLetters() const { return letters_; }
    double fontSize() const;

    void Riduci();
    void Espandi();
    void AggiungiRiga();
    void Stampa();
    void InviaEMail();

private:
    void layOut(int width, int height);
    void onActivate();
    bool enterInText1();

    ProgramState& state_;
    Anteprima1Form form_;
    Conversione conversion_;
    std::filesystem::path folder_;
    std::string letters_;
    int listHeight_ = 0;  // pixels, as laid out
};

} // namespace framework::print
