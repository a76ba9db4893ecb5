/*
 * Copies the guest cards of a range of arrival dates from the Scheda_Cliente archive into a newly
 * built Clienti table. RiempiClienti takes the run lock, then works inside the callback it hands
 * to rebuildWorkDatabase: it reads the cards and the nation table, shapes all the rows in memory
 * and only then inserts them. The small helpers turn one stored field into one value of a row.
 * CreaDatabaseClienti and the rebuild share the definition in clientiDef, so both make the same
 * table.
 */
#include "programs/GuestWireBase/clienti.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "framework/month_table.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <vector>

namespace guestwirebase {

namespace {

using db::FieldType;

// A null field reads as an empty text, so callers can search or compare it without a check of
// their own.
std::string testo(db::Recordset& rs, const char* f) {
    const db::Value& v = rs.value(f);
    return v.isNull() ? std::string() : v.toText();
}

struct Nazione {
    long NumeroHotel = 0;
    std::string Sigla, Descrizione;
};

std::vector<Nazione> nazioni(const fs::path& folder) {
    // Read once per run into a vector, so the lookup for each card costs no query. Only rows with
    // Tipo 0 are nations; other kinds may use the same Sigla.
    db::Database d = db::Database::open(archives::file::Comuni, folder, true);
    db::Recordset rs = d.openRecordset("Select * From CodiciVari Where Tipo = 0", db::RecordsetType::Snapshot);
    std::vector<Nazione> out;
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value& h = rs.value("NumeroHotel");
        out.push_back({h.isNull() ? 0 : h.toLong(), testo(rs, "Sigla"), testo(rs, "Descrizione")});
    }
    return out;
}

// The code must match within the card's own hotel, and the first match wins: "gb" of hotel 1 finds
// its "GB", but "F" of hotel 1 gives " --- " when only hotel 2 has that code.
std::string nomeNazione(const std::vector<Nazione>& tabella, long hotel, std::string_view sigla) {
    for (const Nazione& n : tabella)
        if (n.NumeroHotel == hotel && text::equalsNoCase(n.Sigla, sigla)) return n.Descrizione;
    return " --- ";
}

// The stored yyyymmdd rebuilt by place; a date the check refuses, or none, is 01/01/1000.
db::Value data(const std::string& yyyymmdd, framework::MonthTable& GiorniMese) {
    // "20240230" becomes "30/02/2024", which the check refuses, so the row gets 01/01/1000. Mid
    // counts from 1: the year starts at 7, the month at 4, the day at 1.
    std::string d = text::yyyymmddToDdmmyyyy(yyyymmdd);
    if (framework::ControllaData(d, GiorniMese) == 1) {
        if (auto valida = text::Date::fromParts(static_cast<int>(text::Val(text::Mid(d, 7, 4))),
                                                static_cast<int>(text::Val(text::Mid(d, 4, 2))),
                                                static_cast<int>(text::Val(text::Mid(d, 1, 2)))))
            return db::Value::date(valida->serial());
    }
    return db::Value::date(text::Date::fromParts(1000, 1, 1)->serial());
}

// A card's text cut to its field in Clienti: the document reads the field's size only.
db::Value campo(db::Recordset& rs, const char* f, int size) {
    // Null stays null here, unlike in testo, so a missing field is not stored as an empty text.
    const db::Value& v = rs.value(f);
    if (v.isNull()) return db::Value::null();
    return db::Value(text::Left(v.toText(), size));
}

} // namespace

const db::TableDef& clientiDef() {
    // The text sizes are repeated in the campo calls of RiempiClienti: change a size in both
    // places.
    static const db::TableDef def{"Clienti",
                                  {{"NumeroHotel", FieldType::Integer},
                                   {"DataArrivo", FieldType::Date},
                                   {"Nome", FieldType::Text, 40},
                                   {"LuogoNascita", FieldType::Text, 30},
                                   {"DataNascita", FieldType::Date},
                                   {"TipoDoc", FieldType::Text, 6},
                                   {"NDoc", FieldType::Text, 20},
                                   {"DataDoc", FieldType::Date},
                                   {"LuogoDoc", FieldType::Text, 30},
                                   {"Indirizzo", FieldType::Text, 40},
                                   {"Provincia", FieldType::Text, 2},
                                   {"Residenza", FieldType::Text, 30},
                                   {"Nazione", FieldType::Text, 30}}};
    return def;
}

void CreaDatabaseClienti(const fs::path& folder) {
    const fs::path cartella = folder.empty() ? files::archivesFolder() : folder;
    if (files::exists(cartella / kFileClienti)) return;
    archives::createWhole(kFileClienti, {&clientiDef()}, cartella).close();
}

long RiempiClienti(const fs::path& folder, const std::string& DataDal, const std::string& DataAl,
                   const Avanzamento& avanzamento) {
    // Held until the function returns, so it covers the reading as well as the rebuild. The text
    // is the one meant for a station that finds the run taken.
    const framework::RunLock turno(
        "GuestWireBase", std::string("Un'altra postazione sta preparando ") + kFileClienti + ": riprovare fra poco.",
        folder);
    const fs::path cartella = turno.folder();
    // DataArrivo is stored as yyyymmdd text, where text order is calendar order: "10/03/2024" must
    // become "20240310" before it is compared. Both ends are included.
    const std::string dal = text::ddmmyyyyToYyyymmdd(DataDal), al = text::ddmmyyyyToYyyymmdd(DataAl);
    long scritte = 0;
    framework::rebuildWorkDatabase(turno, kFileClienti, {&clientiDef()}, [&](db::Database& out) {
        db::Database schede = db::Database::open(archives::file::SchedaCliente, cartella, true);
        db::Recordset rs = schede.openRecordset(
            "SELECT * FROM Scheda_Cliente WHERE DataArrivo >= ? And DataArrivo <= ? ORDER BY DataArrivo",
            db::RecordsetType::Snapshot, {db::Value(dal), db::Value(al)});
        const std::vector<Nazione> tabella = nazioni(cartella);
        // The cards of every hotel, all stored as hotel 1; those marked "*" or of no hotel stay out.
        std::vector<std::vector<db::Value>> righe;
        framework::MonthTable GiorniMese;
        for (; !rs.eof(); rs.moveNext()) {
            if (testo(rs, "Lingua").find('*') != std::string::npos) continue;
            const db::Value& hotel = rs.value("NumeroHotel");
            if (hotel.isNull() || hotel.toLong() <= 0) continue;
            // The values follow the column list of the INSERT below, one for each placeholder. The
            // hotel is written as 1, while the nation is looked up with the card's real number.
            righe.push_back({db::Value::integer(1), data(testo(rs, "DataArrivo"), GiorniMese),
                             campo(rs, "NomeCliente", 40), campo(rs, "LuogoNascita", 30),
                             data(testo(rs, "DataNascita"), GiorniMese), campo(rs, "TipoDocumento", 6),
                             campo(rs, "NumeroDocumento", 20), data(testo(rs, "DataRilascioDocumento"), GiorniMese),
                             campo(rs, "AutoritaRilascioDocumento", 30), campo(rs, "Indirizzo", 40),
                             campo(rs, "Provincia", 2), campo(rs, "Residenza", 30),
                             db::Value(text::Left(nomeNazione(tabella, hotel.isNull() ? 0 : hotel.toLong(),
                                                              testo(rs, "Nazione")),
                                                  30))});
        }
        // The rows are gathered before the first insert because the progress needs the total,
        // which is known only after the cards left out are skipped.
        const long totale = static_cast<long>(righe.size());
        // With no rows this is the one progress call of the run, as (0, 0).
        if (avanzamento) avanzamento(0, totale);
        for (const std::vector<db::Value>& r : righe) {
            out.execute("INSERT INTO Clienti (NumeroHotel, DataArrivo, Nome, LuogoNascita, DataNascita, TipoDoc, NDoc, "
                        "DataDoc, LuogoDoc, Indirizzo, Provincia, Residenza, Nazione) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        r);
            ++scritte;
            if (avanzamento) avanzamento(scritte, totale);
        }
    });
    return scritte;
}

} // namespace guestwirebase
