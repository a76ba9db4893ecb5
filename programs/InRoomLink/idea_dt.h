#pragma once
// IdeaDT, the in-room link's window: the monitor, the wake-up fields with "Attiva" and
// "Cancella", and "&Directory" for the output and the input folder.
#include "programs/InRoomLink/idea.h"
#include "programs/links_common/monitor.h"

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace inroomlink {

inline constexpr char kCaption[] = "Interfaccia IdeaNetworks";
inline constexpr int kIntervallo = 3000;  // ms
inline constexpr char kTitoloCartella[] = "DIRECTORY";
inline constexpr char kDomandaUscita[] = "Inserire la cartella per i dati in uscita\r\n(es. c:\\idea\\write\\ )";
inline constexpr char kDomandaEntrata[] = "Inserire la cartella per i dati in entrata\r\n(es. c:\\idea\\read\\ )";
inline constexpr char kInternoNonValido[] = "Numero di interno non valido!";
inline constexpr char kDataNonValida[] = "La data deve essere inserita nel formato GG/MM/AAAA!";
inline constexpr char kOraNonValida[] = "L'ora deve essere inserita nel formato HH:MM!";

class IdeaDT : public links::LinkForm {
public:
    // `archivi` empty: the archives folder. Prepares the pay-TV settings and reads IdeaSetup.txt.
    explicit IdeaDT(const std::filesystem::path& archivi = {}, links::Orologio orologio = {});

    QGroupBox* SSFrame;
    ui::ControlArray<QLabel> Label1;     // 0 room, 1 date, 2 time, 3 header
    ui::ControlArray<ui::TextBox> Text1;  // 0 room, 1 date, 2 time
    ui::ControlArray<QPushButton> T;     // 0 "Attiva", 1 "Cancella"
    ui::MenuArray menu;                  // 1 "&Directory"
    ui::MenuArray menu1;                 // 1 "&Scrittura", 2 "&Lettura"

    // 1 the output folder, 2 the input folder.
    void Directory(int indice);
    // 0 "Attiva", 1 "Cancella": the same "05" record.
    void Sveglia(int indice);

    Idea& idea() { return idea_; }

private:
    Idea idea_;
};

} // namespace inroomlink
