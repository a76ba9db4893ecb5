#pragma once
// FloorRota's own housekeeping tables, in three work databases of the archives folder that no
// other program opens: the headings of the faults-and-checks columns, the recurring room
// services, and the chambermaids with their rooms and tidy-up minutes. The tables carry no
// index and no key; the editors keep a row unique by looking it up first.
#include "platform/db/field_type.h"

#include <filesystem>
#include <vector>

namespace floorrota {

inline constexpr const char kColonneGC[] = "ColonneGC.mdb";
inline constexpr const char kServiziCamere[] = "ServiziCamere.mdb";
inline constexpr const char kCameriere[] = "Cameriere.mdb";

// The tables, field by field in their order.
const db::TableDef& tabellaColonneGC();        // NumeroHotel, NumeroColonna, Intestazione(10)
const db::TableDef& tabellaServiziCamere();    // NumeroHotel, DataInizio, DataFine, GiorniSettimana, Ogni, Descrizione, NumeroCamera
const db::TableDef& tabellaCameriere();        // NumeroHotel, Sigla, Descrizione, NotePersonali
const db::TableDef& tabellaCamereAssegnate();  // NumeroHotel, CodiceOp, NumeroCamera(40)
const db::TableDef& tabellaTempiRiassetto();   // NumeroHotel, TipoCamera, MinutiF, MinutiP

// The tables of one work database, in the order they are created.
std::vector<const db::TableDef*> tabelleDi(const char* database);

// Creates, empty, whichever of the three databases has no file of its name in `folder`
// (empty: the archives folder), in the order ColonneGC, ServiziCamere, Cameriere. An existing
// file is neither opened nor completed. A database that cannot be made is told to the clerk
// (naming it) and the start goes on.
void CreaArchiviLavoro(const std::filesystem::path& folder = {});

} // namespace floorrota
