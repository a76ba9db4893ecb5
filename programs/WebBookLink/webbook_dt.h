#pragma once
// The link's windows: WebBookDT (the monitor, the settings menus, "&AggiornaWeb" and the
// 10-second import), AggiornaW (the period of the free rooms sent) and WebBookRich (the
// hotel's codes of one group of the web's kinds).
#include "programs/WebBookLink/impostazioni.h"
#include "programs/links_common/monitor.h"

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace webbooklink {

inline constexpr int kIntervalloImport = 10000;  // ms
inline constexpr char kCaption[] = "Aggiornamento dati da WEB";
inline constexpr char kDataNonValida[] = "Data non valida!";
inline constexpr char kPeriodoNonValido[] = "La data finale precede quella iniziale!";

enum class Gruppo { Richieste, Camere, Preferenze };

class WebBookRich : public ui::Form {
public:
    WebBookRich(Gruppo gruppo, Impostazioni& imp, std::filesystem::path archivi, QWidget* parent = nullptr);

    QGroupBox* Frame1;
    ui::ControlArray<QLabel> Label1;
    ui::ControlArray<ui::TextBox> Text1;
    QPushButton* Registra;
    QPushButton* Esci;

    // "&Registra": the group's lines of WebBookLink.txt replaced by the typed codes.
    void registra();

private:
    Gruppo gruppo_;
    Impostazioni& imp_;
    std::filesystem::path archivi_;
    int primaRiga_ = 0;
    int righe_ = 0;
};

class AggiornaW : public ui::Form {
public:
    using Invio = std::function<void(text::Date dal, text::Date al)>;
    explicit AggiornaW(Invio invio, QWidget* parent = nullptr);

    QGroupBox* Frame1;
    ui::ControlArray<ui::TextBox> Text1;
    QPushButton* Invia;
    QPushButton* Esci;

    // "&Invia": the typed period checked, then sent; false when it was refused.
    bool invia();

private:
    Invio invio_;
};

class WebBookDT : public links::LinkForm {
public:
    // `archivi` empty: the archives folder. Creates WebBookLink.txt when it is missing.
    explicit WebBookDT(const std::filesystem::path& archivi = {}, links::Orologio orologio = {});

    QGroupBox* Frame1;
    QPushButton* T;  // "&Esci"

    void Directory();
    void NomeFile();
    void Tipi(Gruppo gruppo);  // WebBookRich for one group, shown modally
    void AggiornaWeb();        // AggiornaW, shown modally

    // One import, as the timer runs it.
    void importa();
    // The export of a period as "&Invia" runs it; a failure is shown to the clerk.
    void esporta(text::Date dal, text::Date al);
    // A failure of the exclusive work, shown once it has ended.
    void mostraDopo(const std::exception& e);

    const Impostazioni& impostazioni() const { return imp_; }
    const links::Contesto& contesto() const { return contesto_; }

private:
    // Line `riga` of WebBookLink.txt rewritten; a failure is shown and the settings stay.
    void cambiaRiga(int riga, const std::string& valore);

    links::Contesto contesto_;
    Impostazioni imp_;
};

} // namespace webbooklink
