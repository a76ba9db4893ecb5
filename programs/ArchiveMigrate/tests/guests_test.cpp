// The imports of the guests and their money on records built field by field: what each old
// record becomes, what is left out, and the archives whole when a run fails.
#include "programs/ArchiveMigrate/imports.h"
#include "programs/ArchiveMigrate/tests/guasto.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

using namespace archivemigrate;
namespace F = archives::file;

namespace {

using Tabella_ = std::vector<std::vector<std::string>>;

// An old record: blanks, with texts placed at 1-based positions.
struct Rec {
    std::string s;
    explicit Rec(size_t n = 0) : s(n, ' ') {}
    Rec& at(size_t p, std::string_view t) {
        // Only the missing tail is added, as blanks, and the text then overwrites what is there,
        // so fields can be placed in any order without moving one another. The position must be at
        // least 1, because p - 1 is unsigned.
        if (s.size() < p - 1 + t.size()) s.resize(p - 1 + t.size(), ' ');
        s.replace(p - 1, t.size(), t);
        return *this;
    }
    // A number right-aligned in w characters, with leading zeros.
    Rec& num(size_t p, size_t w, long v) {
        std::string t = std::to_string(v);
        // num(1, 7, 2) writes "0000002". A number wider than w is not cut: it runs on into the
        // columns after the field, so callers must keep values within the width.
        return at(p, std::string(w > t.size() ? w - t.size() : 0, '0') + t);
    }
};

// Fixture for these tests: scrivi() puts an old file in the test's folder, run() converts it
// there, and leggi() or conta() reads the new archives back. SetUp() provides the two archives
// that the imports look things up in. The expected values depend on how little they hold: items 1
// and 2 have a description and 501 is the one regular company, so items 7 and 9 and company 777
// are the "not found" cases.
class Guests : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add(F::VociFattura, "VociFattura", {"Codice", "Descrizione"}, {{1, "PERNOTTAMENTO"}, {2, "COLAZIONE"}});
        archives.add(F::DitteAbituali, "DitteAbituali",
                     {"Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "PartitaIva",
                      "CodiceFiscale"},
                     {{501, "ALFA VIAGGI SRL", "VIA DANTE 5", "00100", "ROMA", "RM", "01234567890", "RSSMRA"}});
    }
    // Lines are written at the length their Rec has, without padding, which is how a test can
    // produce a line that ends too early.
    void scrivi(const char* nome, const std::vector<Rec>& righe) {
        std::vector<std::string> l;
        for (const Rec& r : righe) l.push_back(r.s);
        files::writeLines(folder.path() / nome, l);
    }
    // The optional progress display is the way in for a simulated failure: GuastoAllaRiga throws
    // from inside the run when its line is reached.
    Esito run(int indice, Avanzamento* a = nullptr) { return esegui(*importazione(indice), folder.path(), s, a); }
    // Returns every field as text, in the order the query gives the rows. There is no sorting
    // here, so tests that expect several rows also depend on that order.
    Tabella_ leggi(const char* archivio, const std::string& sql) {
        db::Database d = archives.open(archivio);
        db::Recordset rs = d.openRecordset(sql);
        Tabella_ out;
        for (; !rs.eof(); rs.moveNext()) {
            std::vector<std::string> r;
            // Null gets a marker of its own, because the archives hold " " for an empty text and a
            // Null must not pass for one. The golden test searches for this marker.
            for (int i = 0; i < rs.fieldCount(); ++i)
                r.push_back(rs.field(i).value().isNull() ? "<Null>" : rs.field(i).value().toText());
            out.push_back(r);
        }
        return out;
    }
    long conta(const char* archivio, const char* tabella) {
        // Count(*) without grouping gives one row even on an empty table, so [0][0] is there to
        // read.
        return std::stol(leggi(archivio, std::string("SELECT Count(*) FROM ") + tabella)[0][0]);
    }
    bool esiste(const char* archivio) { return files::exists(files::resolve(folder.path(), archivio)); }
    // Left at its defaults, under which years below 10 are 20yy and the others 19yy; the expected
    // dates rest on this.
    Impostazioni s;
};

// An advance of 54 characters: the holder's type and number come first, the skip mark is in column
// 26, the amount used in 27-34 and the amount paid in 47-54.
Rec acconto(char tipo, long numero, char salta, long usato, long pagato) {
    Rec r(54);
    r.at(1, std::string(1, tipo)).num(2, 6, numero).at(11, "F").num(12, 7, 123).at(20, "030115");
    r.at(26, std::string(1, salta)).num(27, 8, usato).num(47, 8, pagato);
    return r;
}

// A charge of 42 characters. The room and the amount are passed as text, not as numbers, so that a
// test can give blanks or letters in them.
Rec addebito(long carta, char conto, char segno, long voce, const char* camera, const char* importo) {
    Rec r(42);
    r.num(1, 7, carta).at(8, "030301").at(14, std::string(1, conto)).at(15, std::string(1, segno));
    r.num(16, 4, 1).num(20, 4, voce).at(24, camera).at(29, importo).num(38, 4, 2).at(42, "S");
    return r;
}

// A guest of card `carta` in group `gruppo`, with board items (code, amount).
Rec ospite(long carta, long gruppo, const std::string& nome, std::vector<std::pair<long, long>> voci) {
    // 663 is the end of the seventh board item: amounts start at 584 + 12 * i and take eight
    // characters, so i = 6 ends at 663. More than seven items would lengthen the record.
    Rec r(663);
    r.num(1, 7, carta).at(8, "00101").at(13, nome).num(43, 7, gruppo).at(50, "VIA ROMA 1");
    r.at(80, "BETA SPA").at(112, "VIA PO 3").at(142, "TORINO").at(172, "10100").at(180, "MILANO");
    r.at(337, "BASE").at(342, "MP").at(355, "N").at(369, "M").at(425, "N").at(436, "07").at(443, "14");
    // Dates come in two orders here: "120540" is day first and becomes 19400512, while "030510" is
    // year first and becomes 20030510. The last date is blank on purpose, for a guest who has not
    // left.
    r.at(446, "010199").at(452, "120540").at(458, "030510").at(464, "030515").at(470, "      ");
    r.at(529, "09876543210").num(566, 7, 501);
    for (size_t i = 0; i < voci.size(); ++i) {
        // The quantity is the item's place in the list, counted from 1, so an expected quantity of
        // 2 shows that the second slot was read together with its own code and amount.
        r.num(370 + 2 * i, 2, 1 + static_cast<long>(i));
        r.num(580 + 12 * i, 4, voci[i].first).num(584 + 12 * i, 8, voci[i].second);
    }
    return r;
}

Rec prenotazione(long numero, const char* lettera, std::vector<std::pair<const char*, long>> camere) {
    // Room requests take six characters each from column 252, three for the type and three for the
    // quantity, so the 305 characters have space for nine.
    Rec r(305);
    r.num(1, 7, numero).at(8, "VERDI LUIGI").at(38, "01").at(40, "030510").at(46, "VISTA MARE");
    r.at(126, "MP").at(139, "BASE").at(144, "ALFA").at(189, "02 1234").at(204, lettera);
    // The departure at 218 is day first, "150503" for 20030515, unlike the arrival at 40, where
    // "030510" is 20030510.
    r.num(207, 9, 90).at(216, "09").at(218, "150503").at(224, "18").at(226, "20").num(228, 3, 2);
    r.at(231, "030401").at(237, "030420");
    for (size_t i = 0; i < camere.size(); ++i) r.at(252 + 6 * i, camere[i].first).num(255 + 6 * i, 3, camere[i].second);
    return r;
}

Rec storico(long numero, const char* arrivo, long ditta, const char* arrangiamento, long importo) {
    // Column 1 stays blank and the number starts at column 2. The departure, "030105" at column 8,
    // is the same in every record, while the arrival at 207 varies because its year goes into the
    // new number.
    Rec r(229);
    r.num(2, 6, numero).at(8, "030105").num(14, 7, ditta).at(21, "NERI PAOLO").at(53, "BASE").at(58, arrangiamento);
    r.at(128, "MIL").at(170, "00102").at(207, arrivo).num(222, 8, importo);
    return r;
}

} // namespace

TEST_F(Guests, AdvancesAndTheirCodes) {
    // Makes sure that the register is not there beforehand, so that reading it after the run shows
    // the import created it.
    ASSERT_FALSE(esiste(F::RegistroAcconti));
    scrivi("vfhacc01.dat", {acconto('2', 45, ' ', 15, 20), acconto('2', 46, 'S', 1, 1), acconto('1', 123456, ' ', 1, 1)});
    const Esito e = run(tasto::Acconti);
    ASSERT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
    // The missing register is created; the record marked "S" is read and counted, not stored.
    EXPECT_EQ(e.righeLette, 3);
    // The code is the holder's type followed by the number in five digits: '2' and 45 give
    // "200045". Amounts are stored times ten, so 15 used and 20 paid become 150 and 200, and the
    // remainder is 200 - 150 = 50.
    EXPECT_EQ(leggi(F::RegistroAcconti, "SELECT Codice, TipoDocumento, NDocumento, DataEmissione, Contatore, Totale, "
                                        "Importo, Restante, DataDoc, TDoc, NDoc, NumeroHotel FROM Registro_Acconti"),
              (Tabella_{{"200045", "F", "123", "20030115", "1", "150", "200", "50", " ", " ", "0", "1"}}));
    // A holder of six digits has no code: left out and named.
    EXPECT_EQ(e.scartate.at("segnate \"S\" in colonna 26, da non convertire").prime, std::vector<long>{2});
    EXPECT_EQ(e.scartate.at("titolare che non sta nel codice di sei caratteri").prime, std::vector<long>{3});
}

TEST_F(Guests, ChargeLinesKeepTheirCard) {
    // The first line is a 'D' charge, whose 30 must come out as -300; the second has a blank sign
    // and gives 50 from 5. 'N' and 'S' in column 14 lead to account 1 and account 2.
    const std::vector<Rec> righe{addebito(40000, 'N', 'D', 2, "00101", "00000030"),
                                 addebito(12, 'S', ' ', 9, "  205", "00000005")};
    scrivi("vfhadd01.dat", righe);
    scrivi("vfhadb01.dat", righe);
    // Both imports get the same lines under different file names, so one set of expected rows
    // serves for the two archives, whose table has the same name.
    for (int t : {tasto::AddHotel, tasto::AddEsterni}) {
        const Esito e = run(t);
        ASSERT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
        // Item 9 has no description in VociFattura and is stored with " "; the run must still
        // count as clean, so that gap is not reported.
        EXPECT_TRUE(e.pulita()) << messaggio(e);
    }
    for (const char* a : {F::ContoCliente, F::ContoEsterni})
        EXPECT_EQ(leggi(a, "SELECT CodiceCliente, NumeroCamera, DataAddebito, NumeroConto, VoceFattura, VoceAddebito, "
                           "Descrizione, Importo, Unitario, Quantità, Fatturato, DataFattura FROM Conto_Cliente"),
                  (Tabella_{{"40000", "101", "20030301", "1", "1", "2", "COLAZIONE", "-300", "0", "2", "S", " "},
                            {"12", "205", "20030301", "2", "1", "9", " ", "50", "0", "2", "S", " "}}))
            << a;
}

TEST_F(Guests, AMissingItemsArchiveIsSaidBeforeAnythingIsWritten) {
    // Takes away what SetUp() put there, leaving the charge file as the only input of this import.
    std::filesystem::remove(folder.path() / F::VociFattura);
    scrivi("vfhadd01.dat", {addebito(1, 'N', ' ', 1, "00101", "00000001")});
    const Esito e = run(tasto::AddHotel);
    EXPECT_EQ(e.stato, Esito::Stato::Mancante);
    EXPECT_EQ(messaggio(e), "Add. Hotel: manca l'archivio VociFattura.mdb nella cartella degli archivi: nulla è stato "
                            "convertito.");
    // The check for the items must come before the creation of the target: a run that stops here
    // may not leave a new, empty archive behind.
    EXPECT_FALSE(esiste(F::ContoCliente));
}

TEST_F(Guests, InHouseGuestsGroupsHoldersAndBoardLines) {
    // The three guests cover the group cases: 100 belongs to its own group and is its head, with
    // head code 0; 101 belongs to group 100 and points to it; 102 has group 0 and is neither head
    // nor member.
    scrivi("vfhall01.dat", {ospite(100, 100, "ROSSI MARIO", {}), ospite(101, 100, "ROSSI ANNA", {{1, 80}, {2, 12}}),
                            ospite(102, 0, "BIANCHI LUCA", {{0, 5}, {7, 3}})});
    const Esito e = run(tasto::ClientiHotel);
    ASSERT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
    EXPECT_EQ(leggi(F::SchedaCliente, "SELECT NumeroProgressivo, CapoGruppo, CodiceCapoGruppo, NumeroCamera, NomeCliente, "
                                      "ContoAutomatico, AddebitoPeriodico, OraArrivo, DataNascita, DataArrivo, "
                                      "DataPartenzaReale, CodiceDittaAbituale, CapoFamiglia, ConsensoPrivacy, "
                                      "ContoExtra, Partito FROM Scheda_Cliente"),
              (Tabella_{{"100", "S", "0", "101", "ROSSI MARIO", "1", "7", "14", "19400512", "20030510", " ", "501", "N", "S", "1", "N"},
                        {"101", "N", "100", "101", "ROSSI ANNA", "1", "7", "14", "19400512", "20030510", " ", "501", "N", "S", "1", "N"},
                        {"102", "N", "0", "101", "BIANCHI LUCA", "1", "7", "14", "19400512", "20030510", " ", "501", "N", "S", "1", "N"}}));
    // A holder for every guest, blank company or not.
    EXPECT_EQ(leggi(F::DittaIntestataria, "SELECT CodiceCliente, CodiceDittaAbituale, RagioneSociale, Località, CAP, "
                                          "PartitaIva, Provincia, NumeroConto FROM Ditta_Intestataria WHERE CodiceCliente = 101"),
              (Tabella_{{"101", "501", "BETA SPA", "TORINO", "10100", "09876543210", " ", "1"}}));
    // Guest 100 has no board items and still needs a holder, so the count follows the guests and
    // not the board lines.
    EXPECT_EQ(conta(F::DittaIntestataria, "Ditta_Intestataria"), 3);
    // Item codes of 0 give no board line; the calendar is not read from the company name.
    EXPECT_EQ(leggi(F::Arrangiamento, "SELECT CodiceCliente, Calendario, Tariffario, Arrangiamento, VoceAddebito, "
                                      "Descrizione, Quantità, ImportoTotale, NumeroConto FROM Arrangiamento"),
              (Tabella_{{"101", " ", "BASE", "MP", "1", "PERNOTTAMENTO", "1", "80", "1"},
                        {"101", " ", "BASE", "MP", "2", "COLAZIONE", "2", "12", "1"},
                        {"102", " ", "BASE", "MP", "7", " ", "2", "3", "1"}}));
}

TEST_F(Guests, OutsideGuestsTakeTheirCardAndHolder) {
    // The same record layout as for the guests in the hotel, so the differences in the rows below
    // come from the import and not from the input.
    scrivi("vfhalb01.dat", {ospite(7, 0, "CENA AZIENDALE", {{1, 80}})});
    const Esito e = run(tasto::ClientiEsterni);
    ASSERT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
    // The record carries arrival 030510 and company 501, yet the expected row has a blank arrival
    // and company 0: for outside guests these two are not taken over.
    EXPECT_EQ(leggi(F::ClientiEsterni, "SELECT NumeroHotel, NumeroProgressivo, NumeroCamera, NomeCliente, Partito, "
                                       "CameraHotel, DataArrivo, CodiceDittaAbituale FROM Scheda_Cliente"),
              (Tabella_{{"1", "7", "101", "CENA AZIENDALE", "N", " ", " ", "0"}}));
    // The company code is 0 here as well, while the name, the address and the tax number do come
    // from the record.
    EXPECT_EQ(leggi(F::DittaEsterni, "SELECT CodiceCliente, NumeroCamera, CodiceDittaAbituale, RagioneSociale, "
                                     "Indirizzo, PartitaIva FROM Ditta_Intestataria"),
              (Tabella_{{"7", "101", "0", "BETA SPA", "VIA PO 3", "09876543210"}}));
}

TEST_F(Guests, ReservationsByTheirStatusLetter) {
    // One reservation for each outcome: A, l, S and N are stored as R, W, C and O, '*' is
    // cancelled and X is unknown. The 'l' is lower case, and number 4 has no room requests but
    // must still get its main row.
    scrivi("vfhcup01.dat", {prenotazione(1, "A", {{"DBL", 1}, {"SGL", 0}, {"SUI", 2}}), prenotazione(2, "l", {{"DBL", 1}}),
                            prenotazione(3, "*", {{"DBL", 1}}), prenotazione(4, "S", {}), prenotazione(5, "X", {{"DBL", 1}}),
                            prenotazione(6, "N", {{"DBL", 1}})});
    const Esito e = run(tasto::Prenotazioni);
    ASSERT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
    EXPECT_EQ(leggi(F::SchedaPrenotazione, "SELECT NumeroPrenotazione, TipoPrenotazione, OraRegistrazione, Operatore, "
                                           "Trattamento, NumeroHotel, Prezzo, DataRegistrazione, DataScadenza, "
                                           "OraArrivo, TimeLimit, NumeroPersone FROM Scheda_Prenotazione"),
              (Tabella_{{"1", "R", "9", " ", "MP", "1", "90", "20030401", "20030420", "18", "20", "2"},
                        {"2", "W", "9", " ", "MP", "1", "90", "20030401", "20030420", "18", "20", "2"},
                        {"4", "C", "9", " ", "MP", "1", "90", "20030401", "20030420", "18", "20", "2"},
                        {"6", "O", "9", " ", "MP", "1", "90", "20030401", "20030420", "18", "20", "2"}}));
    // Arrival year first, departure day first; requests of quantity 0 skipped.
    EXPECT_EQ(leggi(F::CamerePrenotazione, "SELECT NumeroPrenotazione, TipoCamera, QuantitàCamere, DataArrivo, "
                                           "DataPartenza, TipoPrenotazione, OraRegistrazione, NumeroPersone, "
                                           "NumeroCamera FROM Camere_Prenotazione WHERE NumeroPrenotazione = 1"),
              (Tabella_{{"1", "DBL", "1", "20030510", "20030515", "R", "9", "2", " "},
                        {"1", "SUI", "2", "20030510", "20030515", "R", "9", "2", " "}}));
    EXPECT_EQ(e.scartate.at("prenotazioni annullate").prime, std::vector<long>{3});
    EXPECT_EQ(e.scartate.at("lettera di stato sconosciuta").prime, std::vector<long>{5});
}

TEST_F(Guests, HistoryNumbersHoldersAndStayLines) {
    // The first record has everything; the second has an unknown company and a blank board plan;
    // the third has no company and no amount.
    scrivi("vfhnw201.dat", {storico(123, "980810", 501, "MP", 500), storico(5, "030101", 777, "     ", 500),
                            storico(6, "030101", 0, "PC", 0)});
    const Esito e = run(tasto::StoricoClienti);
    ASSERT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
    // The new number is the two-digit arrival year times 1000000 plus the old number: 98 and 123
    // give 98000123, 03 and 5 give 3000005. The province keeps two letters, "MI" from "MIL".
    EXPECT_EQ(leggi(F::SchedaStoricoClienti, "SELECT NumeroProgressivo, DataArrivo, DataPartenza, DataPartenzaReale, "
                                             "Provincia, NumeroCamera, Partito, NumeroComponente, AddebitoPeriodico "
                                             "FROM Scheda_Cliente"),
              (Tabella_{{"98000123", "19980810", "20030105", "20030105", "MI", "102", "S", "1", "1"},
                        {"3000005", "20030101", "20030105", "20030105", "MI", "102", "S", "1", "1"},
                        {"3000006", "20030101", "20030105", "20030105", "MI", "102", "S", "1", "1"}}));
    // Only the first record finds its company, so it alone gets a holder, filled from
    // DitteAbituali because the old record has just the code.
    EXPECT_EQ(leggi(F::DittaStoricoClienti, "SELECT CodiceCliente, CodiceDittaAbituale, RagioneSociale, Località, "
                                            "Provincia, CodiceFiscale FROM Ditta_Intestataria"),
              (Tabella_{{"98000123", "501", "ALFA VIAGGI SRL", "ROMA", "RM", "RSSMRA"}}));
    // No board plan, or no amount: no stay line.
    EXPECT_EQ(leggi(F::ArrangiamentoStoricoClienti, "SELECT CodiceCliente, Arrangiamento, VoceAddebito, Descrizione, "
                                                    "Quantità, ImportoTotale FROM Arrangiamento"),
              (Tabella_{{"98000123", "MP", "1", "SOGGIORNO", "1", "500"}}));
    // The company 777 is not among the regular ones: the account says so.
    EXPECT_EQ(e.avvisi.begin()->second.prime, std::vector<long>{2});
    EXPECT_NE(messaggio(e).find("1 riga (ditta abituale non trovata in DitteAbituali"), std::string::npos) << messaggio(e);
}

TEST_F(Guests, BadInputGivesAClearAccountAndTheArchivesAsBefore) {
    // A failure in the middle: none of the three archives keeps a row.
    scrivi("vfhall01.dat", {ospite(1, 0, "UNO", {{1, 1}}), ospite(2, 0, "DUE", {{1, 1}}), ospite(3, 0, "TRE", {{1, 1}})});
    GuastoAllaRiga guasto(2);
    Esito e = run(tasto::ClientiHotel, &guasto);
    EXPECT_EQ(e.stato, Esito::Stato::Interrotta);
    // The frame puts the file and the line before the text of the exception, which is what lets
    // the clerk find the place.
    EXPECT_EQ(e.errore, "vfhall01.dat, riga 2: guasto simulato");
    EXPECT_EQ(conta(F::SchedaCliente, "Scheda_Cliente"), 0);
    EXPECT_EQ(conta(F::DittaIntestataria, "Ditta_Intestataria"), 0);
    EXPECT_EQ(conta(F::Arrangiamento, "Arrangiamento"), 0);

    // A short line and letters in an amount.
    scrivi("vfhadd01.dat", {addebito(1, 'N', ' ', 1, "00101", "000A0030"), Rec().num(1, 7, 2).at(8, "0303")});
    // Runs without the failing display. Neither bad line stops the import: both are stored with
    // what could be read from them.
    e = run(tasto::AddHotel);
    ASSERT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
    // The letter in "000A0030" makes the amount 0, and the line is named under the field so that
    // the loss does not go unnoticed.
    EXPECT_EQ(e.nonNumerici.at("Importo").prime, std::vector<long>{1});
    // The second line ends after 11 characters, so its room and amount are read past the end and
    // become 0, and its missing account letter gives account 2.
    EXPECT_EQ(leggi(F::ContoCliente, "SELECT CodiceCliente, Importo, NumeroCamera, NumeroConto FROM Conto_Cliente"),
              (Tabella_{{"1", "0", "101", "1"}, {"2", "0", "0", "2"}}));

}

// The fixture files of testdata/ through their imports, after the items and the regular
// companies as a hotel would: every field of every archive written is what
// golden_guests.txt shows (SUITE_UPDATE_GOLDEN=1 rewrites it from a run), and none is Null.
TEST_F(Guests, GoldenCheckOfEveryArchive) {
    // The rows from SetUp() would mix with the imported ones, so both archives are made again
    // empty and filled by their own imports.
    std::filesystem::remove(folder.path() / F::VociFattura);
    std::filesystem::remove(folder.path() / F::DitteAbituali);
    archives.create(F::VociFattura);
    archives.create(F::DitteAbituali);
    const auto dati = testing_support::sourceDir() / "programs/ArchiveMigrate/testdata";
    for (const char* f : {"vfhvof01.dat", "vfhdab01.dat", "vfhacc01.dat", "vfhadd01.dat", "vfhadb01.dat", "vfhalb01.dat",
                          "vfhall01.dat", "vfhcup01.dat", "vfhnw201.dat"})
        files::copy(dati / f, folder.path() / f);
    std::string account;
    // The order matters: the first two imports fill the archives in which the later ones look up
    // descriptions and companies. Run later, they would leave blank descriptions and companies not
    // found.
    for (int t : {tasto::VociFattura, tasto::DitteAbituali, tasto::Acconti, tasto::AddHotel, tasto::AddEsterni,
                  tasto::ClientiEsterni, tasto::ClientiHotel, tasto::Prenotazioni, tasto::StoricoClienti}) {
        const Esito e = run(t);
        EXPECT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
        // The accounts are part of the golden text, so a change in the wording of a message shows
        // up as a difference just as a changed row does.
        account += messaggio(e) + "\n";
    }
    std::string actual = account;
    // Several archives use the same table name, so each block of the golden text is headed by the
    // archive and its number of rows.
    const std::pair<const char*, const char*> tabelle[] = {
        {F::RegistroAcconti, "Registro_Acconti"},       {F::ContoCliente, "Conto_Cliente"},
        {F::ContoEsterni, "Conto_Cliente"},             {F::ClientiEsterni, "Scheda_Cliente"},
        {F::DittaEsterni, "Ditta_Intestataria"},        {F::SchedaCliente, "Scheda_Cliente"},
        {F::DittaIntestataria, "Ditta_Intestataria"},   {F::Arrangiamento, "Arrangiamento"},
        {F::SchedaPrenotazione, "Scheda_Prenotazione"}, {F::CamerePrenotazione, "Camere_Prenotazione"},
        {F::SchedaStoricoClienti, "Scheda_Cliente"},    {F::DittaStoricoClienti, "Ditta_Intestataria"},
        {F::ArrangiamentoStoricoClienti, "Arrangiamento"}};
    for (const auto& [archivio, tabella] : tabelle) {
        // With SELECT * a column added, removed or moved in an archive also changes the golden
        // text, even when no import has changed.
        const Tabella_ rows = leggi(archivio, std::string("SELECT * FROM ") + tabella);
        actual += "[" + std::string(archivio) + "] " + std::to_string(rows.size()) + "\n";
        for (const auto& r : rows) {
            std::string line;
            for (size_t i = 0; i < r.size(); ++i) line += (i ? "|" : "") + r[i];
            actual += line + "\n";
        }
    }
    const auto golden = dati / "golden_guests.txt";
    // The file is written before it is read back, so with the variable set, to whatever value, the
    // comparison below matches by itself; the new file has to be read by a person before it is
    // kept.
    if (std::getenv("SUITE_UPDATE_GOLDEN")) files::writeFile(golden, actual);
    EXPECT_EQ(actual, files::readFile(golden));
    // Searches the whole text for the marker from leggi(), and so still catches a Null while the
    // golden file is being rewritten.
    EXPECT_EQ(actual.find("<Null>"), std::string::npos);
}
