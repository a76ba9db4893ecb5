#pragma once
// CameraForm: the choice among the cards of one room (or box) that each hold an account.
// Hidden, not unloaded, between uses; its lines are read back by position.
#include "archives/room_cards.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPushButton>

#include <optional>
#include <string>
#include <vector>

namespace barcharges {

class CameraForm : public ui::Form {
public:
    explicit CameraForm(QWidget* parent = nullptr);

    // The cards to offer under `caption` ("CAMERA 101", "BOX    E01"); the choice is cleared.
    void prepara(const std::string& caption, std::vector<archives::RoomCard> schede);
    // The card confirmed by the last use, none when the clerk left.
    const std::optional<archives::RoomCard>& scelta() const { return scelta_; }

    // A list line: the number right-aligned in 6, a blank, the name in 30, a blank, the account.
    static std::string riga(const archives::RoomCard& scheda);

    QLabel* Label1 = nullptr;
    ui::ListBox* List1 = nullptr;
    QPushButton* ConfermaBt = nullptr;
    QPushButton* Esci = nullptr;

    void conferma();

private:
    void elenca();
    std::vector<archives::RoomCard> schede_;
    std::optional<archives::RoomCard> scelta_;
};

} // namespace barcharges
