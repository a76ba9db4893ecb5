/*
 * Reads the cards of hotel 1 for one arrival day and turns each into two text rows, one for the
 * tab-separated file with the sender in front and one for the ";"-separated file. All rows are
 * gathered in memory and the database is closed before either output is opened. riga() joins the
 * values and passes each through valore(), which adds quotes where the separator in use calls for
 * them. Nothing is caught here, so database and file errors reach the caller.
 */
#include "programs/GuestWireSheet/file_ps.h"

#include "archives/definitions.h"
#include "framework/desk/date_box.h"
#include "framework/name_parts.h"
#include "framework/registry.h"
#include "programs/guestwire_common/polizia.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"

#include <vector>

namespace guestwiresheet {

namespace {

// Fourteen titles: three for the sender, then the eleven guest values in the order of `ospite` in
// PreparaFilePS. A column added or moved there must be changed here and in kTitoliCsv too, since
// nothing ties titles to values.
constexpr const char* kTitoliTxt[] = {"ID",
                                      "mittente",
                                      "data invia schedina a questura",
                                      "nr schedina alloggiato",
                                      "nr camera assegnata",
                                      "data arrivo",
                                      "cognome",
                                      "nome",
                                      "data di nascita",
                                      "comune o stato estero di nascita",
                                      "comune o stato estero di residenza",
                                      "tipo documento",
                                      "nr documento personale",
                                      "ente rilascio tessera riconoscimento"};
constexpr const char kTitoliCsv[] =
    "nr schedina;nr camera;data arrivo;cognome;nome;data di nascita;comune o stato estero di nascita;"
    "comune o stato estero di residenza;tipo documento;nr documento;ente rilascio tessera di riconoscimento";

std::string testo(db::Recordset& rs, const char* f) {
    const db::Value& v = rs.value(f);
    return v.isNull() ? std::string() : v.toText();
}

// The separator goes before each value but the first, so empty values keep their place: "7", "",
// "X" with ';' gives 7;;X.
std::string riga(const std::vector<std::string>& valori, char separatore) {
    std::string r;
    for (size_t i = 0; i < valori.size(); ++i) {
        if (i) r += separatore;
        r += valore(valori[i], separatore);
    }
    return r;
}

} // namespace

std::string valore(std::string_view v, char separatore) {
    // The separator is part of the search, so the same text may be quoted in one file and bare in
    // the other: VIA A; B gets quotes for ';' and none for a tab. Inner double quotes are doubled:
    // A "B" becomes "A ""B""".
    if (v.find_first_of(std::string{separatore, '"', '\r', '\n'}) == std::string_view::npos) return std::string(v);
    std::string q = "\"";
    for (char c : v) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

long PreparaFilePS(const fs::path& folder, const std::string& Data, text::Date oggi) {
    const std::optional<framework::Hotel> hotel = framework::findHotel(1, framework::HotelKey::NumeroHotel, folder);
    // Without a row for hotel 1 the files are still written, with this mark as the sender.
    const std::string mittente = hotel ? hotel->RagioneSociale : "???";
    const std::string inviata = framework::desk::dateText(oggi);
    const guestwire::Codici codici(folder);

    db::Database schede = db::Database::open(archives::file::SchedaCliente, folder, true);
    // Arrival days are stored as yyyymmdd text, so 15/03/2024 is looked up as 20240315. The order
    // by card number fixes the row order of both files.
    db::Recordset rs = schede.openRecordset(
        "SELECT * FROM Scheda_Cliente WHERE DataArrivo = ? And NumeroHotel = 1 ORDER BY NumeroSchedina",
        db::RecordsetType::Snapshot, {db::Value(text::ddmmyyyyToYyyymmdd(Data))});
    std::vector<std::string> txt, csv;
    txt.push_back(riga(std::vector<std::string>(std::begin(kTitoliTxt), std::end(kTitoliTxt)), '\t'));
    csv.push_back(kTitoliCsv);
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value& n = rs.value("NumeroSchedina");
        const std::string numero = n.isNull() ? std::string() : std::to_string(n.toLong());
        const std::string nome = testo(rs, "NomeCliente"), stato = testo(rs, "Stato");
        // An exact comparison: just the code "I" takes the guest's own Residenza, while any other
        // text, an empty one included, goes through the nation lookup.
        const bool italia = stato == "I";
        const std::vector<std::string> ospite = {
            numero,
            testo(rs, "NumeroCamera"),
            text::yyyymmddToDdmmyyyy(testo(rs, "DataArrivo")),
            framework::ParteNome(nome, 1),
            framework::ParteNome(nome, 0),
            text::yyyymmddToDdmmyyyy(testo(rs, "DataNascita")),
            testo(rs, "LuogoNascita"),
            italia ? testo(rs, "Residenza") : codici.DescrizioneNazione(stato),
            testo(rs, "TipoDocumento"),
            testo(rs, "NumeroDocumento"),
            testo(rs, "AutoritaRilascioDocumento")};
        csv.push_back(riga(ospite, ';'));
        // These three values push the guest's own along by three, so the residence moves from
        // index 7 of `ospite` to index 10 here. The .csv row is already built by now and keeps the
        // state's description.
        std::vector<std::string> conMittente = {" ", mittente, inviata};
        conMittente.insert(conMittente.end(), ospite.begin(), ospite.end());
        // The residence column names the foreign state by its code.
        if (!italia) conMittente[10] = stato;
        // Each guest row ends with an extra tab, which the title row does not have: fourteen tabs
        // against thirteen.
        txt.push_back(riga(conMittente, '\t') + '\t');
    }
    schede.close();

    // Checked before either is put in place, so that one is not replaced without the other.
    const fs::path txtPath = files::driveFolder('c') / kFileTxt, csvPath = files::driveFolder('c') / kFileCsv;
    for (const char* nome : {kFileTxt, kFileCsv})
        if (files::isFolder(files::driveFolder('c') / nome))
            throw guestwire::Errore(std::string("c:\\") + nome + " \xE8 una cartella.");
    files::AtomicFile fileTxt(txtPath);
    files::AtomicFile fileCsv(csvPath);
    // Every row of both files is written before the first commit, so an error while writing either
    // one replaces neither.
    for (const std::string& r : txt) fileTxt.writeLine(r);
    for (const std::string& r : csv) fileCsv.writeLine(r);
    fileTxt.commit();
    fileCsv.commit();
    // The title row is not a card: a day without arrivals gives 1 - 1 = 0.
    return static_cast<long>(csv.size()) - 1;
}

} // namespace guestwiresheet
