/*
 * Builds the in-house list by walking the counted rooms and writing a fixed-width line for the
 * first guest of the occupied ones. EsportaClientiCasa opens the cards and the output,
 * ScriviCliente looks up the guest and rigaCliente lays out the fields. The list gets its name
 * only at the commit after the last room, so an exception on the way leaves none there.
 */
#include "programs/DiningExchange/clienti_casa.h"

#include "programs/DiningExchange/archivi.h"
#include "programs/dining_common/camere.h"

#include "archives/definitions.h"
#include "archives/room_cards.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <optional>

namespace diningexchange {

namespace {

// `s` cut to `n` characters, trimmed, padded with blanks to `n`.
std::string campo(std::string_view s, size_t n) {
    // The cut comes before the trim, so leading blanks use up part of the n characters; the rest
    // is never longer than n and resize only pads.
    std::string t = text::Trim(text::Left(s, static_cast<long>(n)));
    t.resize(n, ' ');
    return t;
}

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
std::int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

} // namespace

// The match is exact and case-sensitive: GB and it both give 3.
char cifraLingua(std::string_view Lingua) {
    if (Lingua.empty() || Lingua == " " || Lingua == "I") return '1';
    if (Lingua == "D" || Lingua == "DE") return '2';
    if (Lingua == "F" || Lingua == "FR") return '4';
    if (Lingua == "E" || Lingua == "ES") return '5';
    return '3';
}

std::string rigaCliente(const Cliente& c) {
    // The widths 4 + 9 + 34 + 8 + 8 + 8 + 1 make the 72 characters.
    return campo(c.NumeroCamera, 4) + text::Format(static_cast<double>(c.NumeroProgressivo), "000000000") +
           campo(c.NomeCliente, 34) + text::Format(static_cast<double>(c.NumeroPrenotazione), "00000000") +
           campo(c.DataArrivo, 8) + campo(c.DataPartenza, 8) + cifraLingua(c.Lingua);
}

void ScriviCliente(db::Database& schede, std::string_view Camera, files::AtomicFile& out) {
    const std::optional<archives::RoomCard> g = archives::firstGuestOfRoom(schede, Camera);
    if (!g) return;
    // The room lookup supplies room, number and name; the rest comes from the full card, where a
    // null number prints as zeros and a null date as blanks.
    db::Recordset rs = schede.openRecordset(
        "SELECT * FROM Scheda_Cliente WHERE NumeroHotel = 1 AND NumeroProgressivo = ?", db::RecordsetType::Snapshot,
        {db::Value::longValue(g->NumeroProgressivo)});
    if (rs.eof()) return;
    out.writeLine(rigaCliente({g->NumeroCamera, g->NumeroProgressivo, g->NomeCliente, numero(rs.value("NumeroPrenotazione")),
                               testo(rs.value("DataArrivo")), testo(rs.value("DataPartenza")), testo(rs.value("Lingua"))}));
}

bool EsportaClientiCasa(const std::string& fileOutput, const fs::path& folder) {
    const fs::path p = percorso(fileOutput, folder);
    if (files::exists(p)) return false;
    db::Database schede = db::Database::open(archives::file::SchedaCliente, folder, true);
    const std::set<std::string> occupate = dining::camereConOspite(schede);
    files::AtomicFile out(p);
    // The order is that of camereContate; the set only filters.
    for (const std::string& c : dining::camereContate(folder))
        if (occupate.count(c)) ScriviCliente(schede, c, out);
    out.commit();
    return true;
}

} // namespace diningexchange
