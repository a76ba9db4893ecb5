#pragma once
// The print menu `MenuStampa` (and the reduced `MenuStampa1`): where the clerk prints the
// finished report on a destination of hotel 1, previews it or opens its Word copy.
#include "framework/print/forms.h"
#include "framework/print/word_copy.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <string>

namespace framework {
class ProgramState;
}

namespace framework::print {

class MenuStampa : public ui::Form {
public:
    // `folder` empty: the archives folder. `clock` stamps the Word copy.
    MenuStampa(ProgramState& state, const MenuForm& form = MenuForm::current(),
               const std::filesystem::path& folder = {}, const Clock& clock = systemClock(), QWidget* parent = nullptr);

    QLabel* Label1_1;
    QComboBox* Combo1;
    QCheckBox* Chk;   // "Stampa Compressa"
    QCheckBox* Chk2;  // "Stampa orizzontale"; hidden in the forms without it
    ui::ControlArray<QPushButton> Tasto;

    const WordCopy& wordCopy() const { return copy_; }
    const std::string& optionLetters() const { return letters_; }

    void Stampa();
    void AnteprimaSenzaModifica();
    void AnteprimaConModifica();
    void AnteprimaWord();

private:
    void onActivate();

    ProgramState& state_;
    MenuForm form_;
    std::filesystem::path folder_;
    std::string letters_;
    WordCopy copy_;
};

// Shows the menu modally and returns when the clerk leaves it.
void showMenuStampa(ProgramState& state, const MenuForm& form = MenuForm::current(), QWidget* parent = nullptr);

} // namespace framework::print
