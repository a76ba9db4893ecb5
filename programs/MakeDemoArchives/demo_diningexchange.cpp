/*
 * Writes the settings and the charge file of an outside restaurant program, in fixed-width lines.
 * The rooms to charge are read from the guest cards first, so the cards have to exist by then;
 * linea then lays out each charge by column position.
 */
#include "programs/MakeDemoArchives/demo_diningexchange.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"

#include <cstdio>
#include <string>
#include <vector>

namespace demo {

namespace {

// A line of the outside program: its ticket number, the day, the table, the room, the
// waiter, the description, the quantity and the price.
std::string linea(int scontrino, const std::string& giorno, const std::string& camera, const std::string& descrizione,
                  int quantita, long prezzo) {
    // Seven digits, eight of the day and six more make 21 characters, so the ending null fits.
    char testa[23];
    std::snprintf(testa, sizeof testa, "%07d%s%06d", scontrino, giorno.c_str(), 12);
    // Padding and cutting to four keeps the later columns in place whatever the length of the room
    // number.
    std::string l = testa + (camera + "    ").substr(0, 4);
    l += "CAMERIERE 01";
    // The head fills 37 characters by now; the blanks bring the description to offset 75, the
    // quantity to 100 and the price to 105.
    l.resize(75, ' ');
    l += (descrizione + std::string(25, ' ')).substr(0, 25);
    char fattori[16];
    std::snprintf(fattori, sizeof fattori, "%5d%10ld", quantita, prezzo);
    return l + fattori;
}

} // namespace

void addDiningExchange(const std::filesystem::path& folder, const Options& options) {
    files::writeLines(folder / "DiningExchange.txt", {".\\Hotel-Out.dat", ".\\Hotel-In.dat", "11"});
    std::vector<std::string> camere;
    {
        // The newest cards come first, one per party through NumeroComponente = 1. With fewer than
        // two found, 999 fills the gap, so the indexes below are valid even in an empty hotel.
        db::Database d = db::Database::open(archives::file::SchedaCliente, folder, true);
        for (db::Recordset rs = d.openRecordset("SELECT NumeroCamera FROM Scheda_Cliente WHERE Partito <> 'S' AND "
                                                "NumeroComponente = 1 ORDER BY NumeroProgressivo DESC",
                                                db::RecordsetType::Snapshot);
             !rs.eof() && camere.size() < 2; rs.moveNext())
            camere.push_back(rs.value("NumeroCamera").toText());
    }
    while (camere.size() < 2) camere.push_back("999");
    const std::string& g = options.lastDay;
    files::writeLines(folder / "Hotel-Out.dat", {linea(501, g, camere[0], "SPAGHETTI ALLO SCOGLIO", 2, 14),
                                                 linea(502, g, camere[0], "VINO DELLA CASA", 1, 9),
                                                 linea(503, g, camere[1], "MENU DEGUSTAZIONE", 1, 45),
                                                 linea(504, g, "E41", "CENA CIRCOLO VELICO", 6, 30),
                                                 linea(505, g, "999", "PIZZA MARGHERITA", 1, 8)});
}

} // namespace demo
