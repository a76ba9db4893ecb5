/*
 * Keeps the guest list in step with the room cards. Both public functions open the list and the
 * cards and leave the choice of name and the writing of the row to aggiorna: one does it for a
 * single room after a signal, the other for every counted room in one transaction. ClientiCasa.mdb
 * must already exist, which the window's start-up sees to.
 */
#include "programs/DiningLink/clienti_casa.h"

#include "programs/DiningLink/archivi.h"
#include "programs/dining_common/camere.h"

#include "archives/definitions.h"
#include "archives/room_cards.h"
#include "platform/db/recordset.h"

#include <optional>

namespace dininglink {

namespace {

void aggiorna(db::Database& casa, db::Database& schede, std::string_view Camera, std::string_view Modo) {
    const std::optional<archives::RoomCard> g = archives::firstGuestOfRoom(schede, Camera);
    std::string nome;
    if (Modo == "1")
        nome = g ? g->NomeCliente : kInCasa;
    else if (Modo == "0" || (Modo == "2" && !g))
        nome = archives::kVuoto;
    else
        return;
    db::Recordset rs = casa.openRecordset("SELECT * FROM ClientiCasa WHERE NumeroCamera = ?", db::RecordsetType::Dynaset,
                                          {db::Value(Camera)});
    // One row per room depends on this choice: adding without looking first would give the room a
    // second row at each signal.
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    rs["NumeroHotel"] = db::Value::integer(1);
    rs["NumeroCamera"] = db::Value(Camera);
    rs["NomeCliente"] = db::Value(nome);
    rs.update();
}

} // namespace

void AggiornaCamera(std::string_view Camera, std::string_view Modo, const fs::path& folder) {
    db::Database casa = db::Database::open(kClientiCasa, folder);
    db::Database schede = db::Database::open(archives::file::SchedaCliente, folder, true);
    aggiorna(casa, schede, Camera, Modo);
}

void AggiornaClientiCasa(const fs::path& folder) {
    db::Database casa = db::Database::open(kClientiCasa, folder);
    db::Database schede = db::Database::open(archives::file::SchedaCliente, folder, true);
    // Guests and rooms are read before the transaction starts, so a failure here has nothing to
    // undo.
    const std::set<std::string> occupate = dining::camereConOspite(schede);
    const std::vector<std::string> camere = dining::camereContate(folder);
    // All rooms or none: after an error the list returns to its state before the rebuild, and the
    // caller gets the exception.
    casa.beginTrans();
    try {
        for (const std::string& c : camere) aggiorna(casa, schede, c, occupate.count(c) ? "1" : "2");
        casa.commitTrans();
    } catch (...) {
        casa.rollback();
        throw;
    }
}

} // namespace dininglink
