#pragma once
// ISIDeskTop, the room-system link's window: the monitor, "Check-&In" and "Check-&Out" that
// raise a signal file for a typed room, and "&Impostazioni" / "&Percorso" for the working folder.
#include "programs/RoomSysLink/isi.h"
#include "programs/links_common/monitor.h"

#include "platform/ui/control_array.h"
#include "platform/ui/menus.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace roomsyslink {

inline constexpr char kCaption[] = "Interfaccia OV <--> ISI srl";
inline constexpr char kDomandaCamera[] = "Inserire il n. di camera";
inline constexpr char kCameraInesistente[] = "Camera inesistente!";
inline constexpr char kDomandaPercorso[] = "Inserire la cartella di lavoro\r\n(es. C:\\ISI\\)";
inline constexpr char kTitoloPercorso[] = "Percorso";

class ISIDeskTop : public links::LinkForm {
public:
    // `archivi` empty: the archives folder. Reads the working folder.
    explicit ISIDeskTop(const std::filesystem::path& archivi = {}, links::Orologio orologio = {});

    QFrame* SSFrame1;
    QLabel* Label1;
    ui::ControlArray<QPushButton> T;  // 2 "Check-&In", 3 "Check-&Out"
    ui::MenuArray menu;               // 1 "&Impostazioni"
    ui::MenuArray menu1;              // 1 "&Percorso"

    // The button of index 2 or 3: the room asked and its signal file written.
    void Segnale(int indice);
    void Percorso();

    Isi& isi() { return isi_; }

private:
    Isi isi_;
};

} // namespace roomsyslink
