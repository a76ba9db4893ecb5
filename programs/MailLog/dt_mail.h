#pragma once
// The desk DTMail: the fields of one mail, the result list of the searches, the mail's text
// and the buttons. It opens maximised and lays itself out from its own size.
#include "framework/program_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "programs/MailLog/archivio_mail.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <vector>

namespace maillog {

class DTMail : public ui::Form {
public:
    // `folder`: the archives folder (default: the current one).
    explicit DTMail(framework::ProgramState& state, const std::filesystem::path& folder = {},
                    QWidget* parent = nullptr);

    QGroupBox* SSFrame1 = nullptr;
    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QLabel> Label1;
    ui::ListBox* List1 = nullptr;  // List1(0)
    QPlainTextEdit* Text2 = nullptr;
    ui::ControlArray<QPushButton> T;

    // The key of the mail of each line of the list, in the list's order.
    const std::vector<ChiaveMail>& chiavi() const { return chiavi_; }

private:
    void attiva();
    void disponi(int width, int height);
    bool invio(int index);
    void cerca(Ricerca per, const std::string& valore);
    void apri(int riga);
    void registra();
    void cancella();
    void programmaMail(int riga);
    CampiMail campi() const;
    bool archiviabile();
    // Shows a value the program sets in a number field whole, beyond what may be typed.
    void mostra(int index, const std::string& valore);

    framework::ProgramState& state_;
    std::filesystem::path folder_;
    std::vector<ChiaveMail> chiavi_;
    framework::LoadedRecord caricata_;  // the mail opened, or last registered, here
    bool attivato_ = false;
};

} // namespace maillog
