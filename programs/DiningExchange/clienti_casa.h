#pragma once
// The in-house list for the outside restaurant program: one 72-character line per counted
// room that has a first guest in house, in room order.
#include "platform/db/database.h"
#include "platform/files/line_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace diningexchange {

namespace fs = std::filesystem;

// The digit the outside program knows a guest card's Lingua by.
char cifraLingua(std::string_view Lingua);

struct Cliente {
    std::string NumeroCamera;
    std::int32_t NumeroProgressivo = 0;
    std::string NomeCliente;
    std::int32_t NumeroPrenotazione = 0;
    std::string DataArrivo, DataPartenza, Lingua;
};
// The 72 characters of a guest's line, without its CR LF.
std::string rigaCliente(const Cliente& c);

// The line of the room's first guest in house of hotel 1 into `out`, when there is one.
void ScriviCliente(db::Database& schede, std::string_view Camera, files::AtomicFile& out);

// Writes the list into the output file unless that file exists (the outside program has not
// taken the last one yet). The list is written beside its name and renamed into place, so it
// is never read half-written. False when the file was there.
bool EsportaClientiCasa(const std::string& fileOutput, const fs::path& folder = {});

} // namespace diningexchange
