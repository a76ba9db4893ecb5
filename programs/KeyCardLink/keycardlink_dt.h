#pragma once
// KeyCardLinkDeskTop, the key-card link's only window: the monitor, the room of a duplicate
// key and "&Duplica", "&Esci" (always refused) and the "Directory" menu of the transit folder.
#include "programs/KeyCardLink/perseo.h"
#include "programs/links_common/monitor.h"

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace keycardlink {

inline constexpr char kCaption[] = "Perseo <--> Ostrivo";
inline constexpr char kDomandaCartella[] = "Inserire il percorso per i files di transito";
inline constexpr char kTitoloCartella[] = "Directory";
inline constexpr char kCameraNonValida[] = "Numero Camera non valido!";

class KeyCardLinkDeskTop : public links::LinkForm {
public:
    // `archivi` empty: the archives folder.
    explicit KeyCardLinkDeskTop(const std::filesystem::path& archivi = {}, links::Orologio orologio = {});

    QGroupBox* SSFrame1;
    QLabel* Label1;
    ui::TextBox* Text1;
    ui::ControlArray<QPushButton> T;  // 0 "&Esci", 1 "&Duplica"
    ui::MenuArray menu;               // 1 "Directory"

    void Duplica();
    void Directory();
    // Each activation: the transit folder read, or asked when its file is missing.
    void Activate();

    Perseo& perseo() { return perseo_; }

private:
    Perseo perseo_;
};

} // namespace keycardlink
