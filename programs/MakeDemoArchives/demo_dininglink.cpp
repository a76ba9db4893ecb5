/*
 * Plays the part of a point of sale: it writes the link's settings, picks rooms from the guest
 * cards and creates a receipts database for the demonstration's last day. The cards have to be
 * written before the call. Every receipt goes in with its whole total still outstanding.
 */
#include "programs/MakeDemoArchives/demo_dininglink.h"

#include "programs/dining_common/punto_cassa.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"

#include <string>
#include <vector>

namespace demo {

void addDiningLink(const std::filesystem::path& folder, const Options& options) {
    files::writeLines(folder / "DiningLink.txt", {"Estrazione.mdb", "11", "11", "10", "11"});
    std::vector<std::string> camere;
    {
        db::Database d = db::Database::open(archives::file::SchedaCliente, folder, true);
        // Oldest cards first, up to four, one per party; 999 fills the missing places so that
        // camere[0] to camere[3] exist.
        for (db::Recordset rs = d.openRecordset("SELECT NumeroCamera FROM Scheda_Cliente WHERE Partito <> 'S' AND "
                                                "NumeroComponente = 1 ORDER BY NumeroProgressivo",
                                                db::RecordsetType::Snapshot);
             !rs.eof() && camere.size() < 4; rs.moveNext())
            camere.push_back(rs.value("NumeroCamera").toText());
    }
    while (camere.size() < 4) camere.push_back("999");
    const std::string& g = options.lastDay;
    // 20261203 becomes 03/12/26, with a two-digit year.
    const std::string data = g.substr(6, 2) + "/" + g.substr(4, 2) + "/" + g.substr(2, 2);
    struct Ricevuta {
        const char* tipo;
        // Minutes after midnight, stored below as a fraction of a day: 12:45 is 765 minutes, or
        // 765 / 1440 = 0.53125.
        int minuti;
        long centesimi;
        std::string camera;
        const char* denom;
    };
    // The group lunch names two rooms parted by a blank, and its 9001 cents cannot be halved
    // evenly. The first room has both a lunch and a dinner.
    const Ricevuta ricevute[] = {
        {"R", 12 * 60 + 45, 4200, camere[0], "PRANZO"},
        {"F", 13 * 60 + 10, 6850, camere[1], "PRANZO"},
        {"R", 13 * 60 + 30, 9001, camere[2] + " " + camere[3], "PRANZO DI GRUPPO"},
        {"R", 20 * 60, 5400, camere[0], "MENU À LA CARTE"},
        {"R", 20 * 60 + 30, 12000, "E41", "CENA CIRCOLO VELICO"},
        {"R", 21 * 60, 3800, "999", "CAMERA SCONOSCIUTA"},
    };
    db::Database pos = db::Database::create("Estrazione.mdb", {}, 0, folder);
    // The table and its six receipts, numbered 101 to 106, are committed together.
    pos.beginTrans();
    pos.createTable(dining::fattureDef());
    long numero = 101;
    for (const Ricevuta& r : ricevute) {
        // Currency counts ten-thousandths, so cents are multiplied by 100: 4200 becomes 420000,
        // which is 42.00.
        const db::Value totale(text::Currency::fromRaw(r.centesimi * 100));
        pos.execute("INSERT INTO Fatture (Tipo, Numero, Data, Ora, Totale, Sospeso, Camera, Denom, VoceAddebito, "
                    "Annullata) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0)",
                    {r.tipo, db::Value::longValue(numero++), data, db::Value::date(r.minuti / 1440.0), totale, totale,
                     r.camera, r.denom});
    }
    pos.commitTrans();
}

} // namespace demo
