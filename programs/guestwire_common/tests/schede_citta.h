/*
 * Gives tests of the plain-line offices a folder filled with small archives and a way to run
 * PreparaFile on it. SetUp writes the settings file and the archives from the options given to the
 * constructor; a test then calls prepara with two typed dates and compares police.txt with a
 * stored golden file, or splits the text with righe. The rows are chosen so that rooms, hotels,
 * dates and table order each make a visible difference.
 */
#pragma once
// One archives folder for the police offices' plain lines: heads, a family member, foreigners,
// a re-send mark, an odd date, departed guests, and each office's code database.
#include "archives/definitions.h"
#include "programs/guestwire_common/citta.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guestwire_test {

namespace F = archives::file;

// The card fields the police files read, in the fixtures' order.
inline const std::vector<std::string> kColonneScheda = {
    "NumeroProgressivo", "NumeroHotel", "NumeroCamera", "NumeroSchedina", "NumeroComponente", "CapoFamiglia",
    "CodiceCapoFamiglia", "CapoGruppo", "CodiceCapoGruppo", "NomeCliente", "Sesso", "DataArrivo",
    "DataPartenza", "DataNascita", "LuogoNascita", "Nazione", "Stato", "Residenza", "Provincia", "Indirizzo",
    "TipoDocumento", "NumeroDocumento", "AutoritaRilascioDocumento", "Commento"};

// The base class supplies the folder and the archive builder that SetUp fills.
class SchedeCitta : public testing_support::InArchivesFolder {
protected:
    // The parameter hides the member of the same name: the braces build the member from the
    // parameter, and later code sees the member. A derived fixture passes its office's options
    // here, before SetUp needs them.
    explicit SchedeCitta(guestwire::OpzioniCitta opzioni = {}) : opzioni(std::move(opzioni)) {}
    // Uses the options as they are at the call, so a test may change them after SetUp, except for
    // the setup name, whose file is already written.
    guestwire::Esito prepara(const std::string& dal, const std::string& al) {
        return guestwire::PreparaFile(folder.path(), dal, al, opzioni);
    }
    void SetUp() override {
        if (!opzioni.setup.empty()) folder.write(opzioni.setup, "police.txt\r\nnon letta\r\n");
        // Room 900 belongs to tableau 2, so schedeTableau1 leaves out any card in it.
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "NumeroTableau"},
                     {{"101", 1}, {"102", 1}, {"103", 1}, {"900", 2}});
        // The three offices get the same municipalities, so a difference between their lines comes
        // from the options or from Stati.
        for (const char* city : {F::GuestWireB, F::GuestWireC, F::GuestWireD})
            archives.add(city, "Comuni", {"Descrizione", "Codice"},
                         {{"COMO", "403013075"}, {"CANTU'", "403013041"}, {"MONACO", "100000999"}});
        for (const char* city : {F::GuestWireB, F::GuestWireC})
            archives.add(city, "Stati", {"Descrizione", "Codice"},
                         {{"ITALIA", "100000100"}, {"GERMANIA", "100000216"}, {"SVIZZERA", "100000241"}});
        // The office of D lists its states under the cards' siglas.
        archives.add(F::GuestWireD, "Stati", {"Descrizione", "Codice"},
                     {{"I", "100000100"}, {"D", "100000216"}, {"CH", "100000241"}, {"GERMANIA", "100000216"}});
        // A province row shares its sigla with a nation row after it.
        archives.add(F::Comuni, "CodiciVari", {"Tipo", "Sigla", "Descrizione"},
                     {{0, "I", "ITALIA"}, {2, "CH", "CHIETI"}, {0, "CH", "SVIZZERA"}, {0, "D", "GERMANIA"}});
        // This town is the one that the desk's caption shows in brackets.
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "Localita"}, {{1, 1, "COMO"}});
        // Cards 40 and 41 both arrive on 20240310, so a period with that day tests two filters
        // apart: card 40 falls to the room query, card 41 to the hotel test of nelPeriodo. Card 11
        // carries a leading "^" and a document number with punctuation, to show what a line does
        // with such characters.
        const std::vector<std::string>& cols = kColonneScheda;
        // The table holds the member before its head, so table order is not NumeroProgressivo order.
        archives.add(F::SchedaCliente, "Scheda_Cliente", cols,
                     {
                         {12, 1, "101", 500, 2, "N", 11, "N", 0, "ROSSI ANNA", "F", "20240310", "20240315", "19720202",
                          "COMO CO I", "I", "I", "COMO", "CO", "VIA ROMA 1", " ", " ", " ", " "},
                         {11, 1, "101", 500, 1, "S", 0, "N", 0, "^ROSSI MARIO", "M", "20240310", "20240315", "19700101",
                          "CANTU' CO I", "I", "I", "CANTU'", "CO", "via Roma 1", "CI", "AB-12 3/4", "COMO", " "},
                         {20, 1, "102", 600, 1, "N", 0, "N", 0, "MEIER HANS", "M", "20240311", "20240312", "19800303",
                          "ZURIGO ZH CH", "CH", "CH", "ZURIGO", "ZH", "BAHNHOFSTRASSE 1", "PA", "X1234567",
                          "SVIZZERA", " "},
                         // A date that is not 8 characters leaves blanks.
                         {15, 1, "103", 650, 1, "N", 0, "N", 0, "BIANCHI LUCA", "M", "20240312", "2024031", "1990",
                          "COMO CO I", "I", "I", "COMO", "CO", "VIA PO 2", "PA", "YA1234567", "COMO", " "},
                         // Marked for re-sending but arrived before the dates: not sent.
                         {30, 1, "103", 700, 1, "N", 0, "N", 0, "NERI ADA", "F", "20240301", "20240320", "19600606",
                          "COMO CO I", "I", "I", "COMO", "CO", "VIA LAGO 3", "CI", "CA00001", "COMO", "VIP\xA7"},
                         {40, 1, "900", 800, 1, "N", 0, "N", 0, "FUORI TABLEAU", "M", "20240310", "20240311", "19600606",
                          "COMO CO I", "I", "I", "COMO", "CO", "X", "CI", "1", "COMO", " "},
                         {41, 2, "101", 801, 1, "N", 0, "N", 0, "ALTRO HOTEL", "M", "20240310", "20240311", "19600606",
                          "COMO CO I", "I", "I", "COMO", "CO", "X", "CI", "1", "COMO", " "},
                     });
        // The archive of departed guests uses the same table name, Scheda_Cliente, so the same
        // query reads both files. Member 51 again stands before its head 50, and card 52 arrived
        // on 20240301, before the others. The byte DC is Ü in Windows-1252.
        archives.add(F::SchedaStoricoClienti, "Scheda_Cliente", cols,
                     {
                         {51, 1, "103", 900, 2, "N", 50, "N", 0, "M\xDCLLER ERIKA", "F", "20240312", "20240313",
                          "19820808", "MONACO BY D", "D", "D", "MONACO", "BY", "LEOPOLDSTR. 5", " ", " ", " ", " "},
                         {50, 1, "103", 900, 1, "S", 0, "N", 0, "M\xDCLLER HANS", "M", "20240312", "20240313",
                          "19800707", "MONACO BY D", "D", "D", "MONACO", "BY", "LEOPOLDSTR. 5", "PA", "C01X00T47",
                          "GERMANIA", " "},
                         {52, 1, "103", 901, 1, "N", 0, "N", 0, "PRIMA ELSA", "F", "20240301", "20240302", "19500101",
                          "COMO CO I", "I", "I", "COMO", "CO", "X", "CI", "1", "COMO", " "},
                     });
    }
    // The run must already have written police.txt. With SUITE_WRITE_GOLDEN set, the stored file
    // is first replaced by this run's output, so the comparison then passes by construction: the
    // new file has to be read by eye.
    std::string golden(const char* program, const char* name) {
        const auto p = testing_support::sourceDir() / "programs" / program / "tests/golden" / name;
        if (std::getenv("SUITE_WRITE_GOLDEN")) files::writeFile(p, folder.read("police.txt"));
        return files::readFile(p);
    }
    // The lines of a file, without their CR LF; the last line must end with one.
    static std::vector<std::string> righe(const std::string& file) {
        std::vector<std::string> out;
        size_t from = 0;
        // Each turn moves past one CR LF, so `from` reaches the end of the text only if the last
        // line is closed. "A\r\nB" gives one line and stops at 3 of 4, which fails the check
        // below; an empty file gives no lines and passes.
        for (size_t at; (at = file.find("\r\n", from)) != std::string::npos; from = at + 2)
            out.push_back(file.substr(from, at - from));
        EXPECT_EQ(from, file.size()) << "a line without CR LF";
        return out;
    }
    // SetUp reads the setup name from here and prepara reads the rest.
    guestwire::OpzioniCitta opzioni;
    testing_ui::ScriptedDialogs dialogs;
};

} // namespace guestwire_test
