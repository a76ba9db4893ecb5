#pragma once
// The form TestoEstratto: the ten lines of the letter-text file, edited and registered. It
// is shown beside the desk, not modal, and reads the file again each time it becomes the
// active window, so edits not registered give way to the file's lines.
#include "programs/BookingSheet/testi.h"

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <initializer_list>

namespace bookingsheet {

// The command buttons of the program's forms, at the right of `riga`: the array `nome` from
// index 0 on, one caption each.
void aggiungiPulsanti(ui::Form& form, ui::ControlArray<QPushButton>& pulsanti, const char* nome, QBoxLayout& riga,
                      std::initializer_list<const char*> captions);

class TestoEstratto : public ui::Form {
public:
    // `folder` empty: the archives folder.
    explicit TestoEstratto(QWidget* parent = nullptr, const std::filesystem::path& folder = {});

    QGroupBox* SSFrame1;
    ui::ControlArray<ui::TextBox> Text1;  // 0-9, the file's lines
    ui::ControlArray<QLabel> Label1;      // 0-9
    ui::ControlArray<QPushButton> Command1;  // 0 "&Registra", 1 "&Esci"

    // Activate: the boxes from the file, the focus to the first box.
    void carica();
    void registra();

protected:
    bool event(QEvent* e) override;

private:
    std::filesystem::path folder_;
    // A failed registration keeps the boxes over the activation its message box gives back.
    bool tieniAllaRiattivazione_ = false;
};

} // namespace bookingsheet
