/*
 * Extracts the arrivals and departures of one month into a text file of fixed-width lines.
 * EsportaMese checks the month, takes the lock and settles the output path before it reads any
 * card. It then gathers movements from the current and the history cards in memory, rebuilds
 * ISClienti from them, and reads that table back by date to write the lines. Cut provinces and
 * unknown nations do not stop the run but go to an error list written beside it. The settings that
 * make up the output name are read and written here too.
 */
#include "programs/IslandStats/esporta.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "platform/shell/shell.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <map>
#include <optional>

namespace islandstats {

namespace {

using framework::RunError;

// One line to be written, either an arrival or a departure. DataRif is the date it is sorted by;
// of the other two dates one repeats it and the other is a single blank. Dates are yyyymmdd texts.
struct Movimento {
    std::string DataRif, DataArrivo, DataPartenza, Provincia, Stato;
};

// Exactly `n` characters: cut, or padded with blanks.
std::string campo(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

// `v` with leading zeros to `n` digits.
std::string cifre(int v, size_t n) {
    std::string s = std::to_string(v);
    // A number that already has more than `n` digits is returned whole, not cut.
    return s.size() < n ? std::string(n - s.size(), '0') + s : s;
}

// Both ends are included. Comparing texts works because yyyymmdd sorts as the dates do; an empty
// date sorts before `primo` and so is outside the month.
bool nelMese(const std::string& data, const std::string& primo, const std::string& ultimo) {
    return data >= primo && data <= ultimo;
}

// The nation rows of Comuni.mdb, read once for the run: Sigla (without regard to case) to CAP.
class Nazioni {
public:
    explicit Nazioni(fs::path folder) : folder_(std::move(folder)) {}

    // The office code of `sigla`, or "***" and an error line when no nation row has it.
    std::string CodiceUfficio(const std::string& sigla, std::vector<std::string>& errori) {
        // The archive is opened at the first lookup, so a month with Italian guests alone does not
        // read it.
        if (!codici_) carica();
        auto at = codici_->find(text::upper(sigla));
        if (at == codici_->end()) {
            // One line for each lookup that fails: three movements of the same unknown nation give
            // three lines.
            errori.push_back("Codice non trovato : " + sigla);
            return "***";
        }
        return at->second;
    }

private:
    void carica() {
        codici_.emplace();
        framework::readArchive(folder_, archives::file::Comuni, [&](db::Database& d) {
            db::Recordset rs = d.openRecordset("Select * From CodiciVari Where Tipo = 0");
            // emplace keeps the row read first when two Sigla are equal apart from case.
            for (; !rs.eof(); rs.moveNext())
                codici_->emplace(text::upper(rs.value("Sigla").toText()), rs.value("CAP").toText());
        });
    }

    fs::path folder_;
    std::optional<std::map<std::string, std::string>> codici_;
};

fs::path cartellaStorico(const fs::path& folder) {
    // The variable alone decides where the history lies.
    if (files::env("DirOV").empty()) return folder;
    // Once the variable is set, a failure to find its folder ends the run. Falling back to
    // `folder` would silently read the wrong history.
    try {
        return archives::dirovFolder();
    } catch (const std::exception& e) {
        throw RunError(e.what());
    }
}

// The cards of `file` in `cartella` that touch the month, in the order the office expects.
void leggiSchede(const fs::path& cartella, const char* file, const char* partenza, const std::string& primo,
                 const std::string& ultimo, const std::function<void(db::Recordset&)>& scheda) {
    framework::readArchive(cartella, file, [&](db::Database& d) {
        // A stay touches the month when it begins by the last day and ends on or after the first:
        // for March 2025, arrival 20250228 and departure 20250302 is taken. The values are bound
        // in the order of the question marks, `ultimo` before `primo`. `partenza` becomes part of
        // the SQL text, so it must be a column name fixed in the code.
        db::Recordset rs = d.openRecordset(std::string("Select * From Scheda_Cliente Where DataArrivo <= ? and ") +
                                               partenza + " >= ? Order by DataArrivo,NumeroProgressivo;",
                                           db::RecordsetType::Dynaset, {db::Value(ultimo), db::Value(primo)});
        // Cards without a hotel number are skipped, as are those of other hotels.
        for (; !rs.eof(); rs.moveNext())
            if (!rs.value("NumeroHotel").isNull() && rs.value("NumeroHotel").toLong() == 1) scheda(rs);
    });
}

} // namespace

Impostazioni LeggiImpostazioni(const fs::path& folder) {
    Impostazioni i;
    const fs::path p = files::resolve(folder, kSetup);
    // No settings file is not an error: the three parts stay empty.
    if (!files::exists(p)) return i;
    std::vector<std::string> righe;
    try {
        righe = files::readLines(p);
    } catch (const std::exception& e) {
        throw RunError(std::string("Impossibile leggere ") + kSetup + ": " + e.what());
    }
    // The order of the lines in the file, which must match the list in ScriviImpostazioni. A
    // shorter file leaves the remaining parts empty, and further lines are ignored.
    std::string* campi[] = {&i.percorso, &i.zona, &i.hotel};
    for (size_t n = 0; n < 3 && n < righe.size(); ++n) *campi[n] = righe[n];
    return i;
}

void ScriviImpostazioni(const fs::path& folder, const Impostazioni& i) {
    files::writeLines(files::resolve(folder, kSetup), {i.percorso, i.zona, i.hotel});
}

const db::TableDef& tabellaClienti() {
    // Built at the first call and kept until the program ends, so the reference and pointers to it
    // stay valid.
    static const db::TableDef def{"ISClienti",
                                  {{"NumeroHotel", db::FieldType::Integer},
                                   {"DataRif", db::FieldType::Text, 8},
                                   {"DataArrivo", db::FieldType::Text, 8},
                                   {"DataPartenza", db::FieldType::Text, 8},
                                   {"Provincia", db::FieldType::Text, 3},
                                   {"Stato", db::FieldType::Text, 6}}};
    return def;
}

// Blanks around the numbers are accepted, so " 3 " and "03" both mean March. A year such as "24"
// is refused rather than completed.
Mese LeggiMese(const std::string& anno, const std::string& mese) {
    auto numero = [](const std::string& t) -> std::optional<int> {
        const std::string s = text::Trim(t);
        // Four digits at most also keep the value well within an int.
        if (s.empty() || s.size() > 4) return std::nullopt;
        // Digits alone get through, so "-3" and "3.5" are refused before Val sees them.
        for (char c : s)
            if (c < '0' || c > '9') return std::nullopt;
        return static_cast<int>(text::Val(s));
    };
    const std::optional<int> a = numero(anno), m = numero(mese);
    if (!a || *a < 1000)
        throw RunError("L'anno \"" + text::Trim(anno) + "\" non \xE8 valido: scriverlo con quattro cifre (ad esempio 2024).");
    if (!m || *m < 1 || *m > 12)
        throw RunError("Il mese \"" + text::Trim(mese) + "\" non \xE8 valido: scrivere un numero da 1 a 12.");
    return {*a, *m};
}

Esito EsportaMese(const fs::path& folder, const std::string& anno, const std::string& mese, const Opzioni& opzioni) {
    // Checked before the lock, so a mistyped month does not hold up another workstation.
    const Mese m = LeggiMese(anno, mese);
    // ISClienti.mdb and ISErrori.txt have fixed names in the folder: one extraction at a time.
    const framework::RunLock turno(
        kProgramma, "Un'altra postazione sta estraendo i movimenti del mese: riprovare quando avr\xE0 finito.", folder);
    // From here on the lock's folder is used, not the parameter, so the files written are in the
    // folder that is locked.
    const fs::path cartella = turno.folder();

    // March 2025 gives mm "03", base "202503" and the bounds "20250301" and "20250331".
    const std::string mm = cifre(m.mese, 2);
    const std::string base = cifre(m.anno, 4) + mm;
    // Dates compare as texts, so "31" closes every month.
    const std::string primo = base + "01", ultimo = base + "31";

    // The output's place is checked first, so a wrong setting leaves even ISClienti.mdb as it was.
    const Impostazioni imp = LeggiImpostazioni(cartella);
    // The parts are joined as they stand, so percorso must bring its own closing backslash. The
    // year is not in the name: March of two different years goes to the same file.
    const std::string nome = imp.percorso + imp.zona + imp.hotel + mm + ".txt";
    fs::path uscita;
    try {
        const files::WindowsPath dove = files::windowsPath(nome, cartella);
        // This error is caught just below and comes out as the reason inside the full message with
        // the file name.
        if (dove.kind != files::PathKind::File) throw RunError("non \xE8 il nome di un file");
        uscita = dove.path;
    } catch (const std::exception& e) {
        throw RunError("Il file \"" + nome + "\" non pu\xF2 essere creato: " + e.what() + ".");
    }
    if (!files::isFolder(uscita.parent_path()))
        throw RunError("La cartella \"" + imp.percorso + "\" non esiste: il file " + nome +
                       " non \xE8 stato creato. Indicare una cartella esistente in Impostazioni.");

    std::vector<Movimento> movimenti;
    // The heading is always there, so the list has three lines even when nothing went wrong.
    std::vector<std::string> errori = {"ERRORI RISCONTRATI", std::string(37, '-'), ""};
    // Adds one movement from the card `rs` stands on. The unused date is a blank, and the writing
    // loop later trims it to tell departures from arrivals.
    auto aggiungi = [&](db::Recordset& rs, const std::string& data, bool arrivo) {
        Movimento mv;
        mv.DataRif = data;
        mv.DataArrivo = arrivo ? data : " ";
        mv.DataPartenza = arrivo ? " " : data;
        mv.Provincia = rs.value("Provincia").toText();
        mv.Stato = rs.value("Stato").toText();
        // A longer province would shift the last column: cut and tell.
        if (mv.Stato == "I" && mv.Provincia.size() > 2) {
            errori.push_back("Provincia troppo lunga : " + mv.Provincia + " nella scheda " +
                             rs.value("NumeroProgressivo").toText() + " (" + text::Trim(rs.value("NomeCliente").toText()) +
                             "), scritta " + mv.Provincia.substr(0, 2));
            mv.Provincia.resize(2);
        }
        movimenti.push_back(std::move(mv));
    };
    // A current card can give two lines, its arrival and its departure. Without "S" in Partito it
    // gives the arrival at most, whatever its planned departure.
    leggiSchede(cartella, archives::file::SchedaCliente, "DataPartenza", primo, ultimo, [&](db::Recordset& rs) {
        const std::string arrivo = rs.value("DataArrivo").toText();
        if (nelMese(arrivo, primo, ultimo)) aggiungi(rs, arrivo, true);
        if (rs.value("Partito").toText() == "S") {
            const std::string reale = rs.value("DataPartenzaReale").toText();
            // The planned departure dates the line when the real one lies outside the month.
            aggiungi(rs, nelMese(reale, primo, ultimo) ? reale : rs.value("DataPartenza").toText(), false);
        }
    });
    // Here both dates must lie in the month. A stay from 20250220 to 20250410 is selected for
    // March but gives no line.
    leggiSchede(cartellaStorico(cartella), archives::file::SchedaStoricoClienti, "DataPartenzaReale", primo, ultimo,
                [&](db::Recordset& rs) {
                    const std::string arrivo = rs.value("DataArrivo").toText();
                    const std::string reale = rs.value("DataPartenzaReale").toText();
                    if (nelMese(arrivo, primo, ultimo)) aggiungi(rs, arrivo, true);
                    if (nelMese(reale, primo, ultimo)) aggiungi(rs, reale, false);
                });

    framework::rebuildWorkDatabase(turno, kClienti, {&tabellaClienti()}, [&](db::Database& d) {
        for (const Movimento& mv : movimenti)
            d.execute("INSERT INTO ISClienti (NumeroHotel, DataRif, DataArrivo, DataPartenza, Provincia, Stato) "
                      "VALUES (1, ?, ?, ?, ?, ?)",
                      {db::Value(mv.DataRif), db::Value(mv.DataArrivo), db::Value(mv.DataPartenza),
                       db::Value(mv.Provincia), db::Value(mv.Stato)});
    });

    Nazioni nazioni(cartella);
    Esito esito;
    esito.file = uscita;
    try {
        files::AtomicFile file(uscita), lista(files::resolve(cartella, kErrori));
        framework::readArchive(cartella, kClienti, [&](db::Database& d) {
            // The table exists for this sort: current and history cards come out mixed in date
            // order. Lines of the same date have no fixed order among themselves.
            db::Recordset rs = d.openRecordset("Select * From ISClienti Order by DataRif;");
            for (; !rs.eof(); rs.moveNext()) {
                if (rs.value("NumeroHotel").toLong() != 1) continue;
                const std::string dataRif = rs.value("DataRif").toText();
                if (opzioni.avanzamento) opzioni.avanzamento(text::yyyymmddToDdmmyyyy(dataRif));
                const std::string dataArrivo = rs.value("DataArrivo").toText();
                const bool arrivo = text::Trim(dataArrivo) != "";
                const std::string stato = rs.value("Stato").toText();
                // Every line has 14 characters: 8 for the date, 5 for the origin, 1 for "A" or
                // "P". An Italian from RM arriving on 5 March 2025 is "20250305ITARMA"; a foreign
                // guest has the three-character office code and two blanks in place of "ITARM".
                std::string riga = campo(arrivo ? dataArrivo : rs.value("DataPartenza").toText(), 8);
                if (stato == "I")
                    riga += "ITA" + campo(rs.value("Provincia").toText(), 2);
                else
                    riga += campo(nazioni.CodiceUfficio(stato, errori), 3) + "  ";
                riga += arrivo ? "A" : "P";
                file.writeLine(riga);
                ++esito.righe;
            }
        });
        // Written after the loop because CodiceUfficio still adds errors while the lines are being
        // made.
        for (const std::string& e : errori) lista.writeLine(e);
        // Both commits come after the last line of both files, so an error while reading or
        // writing skips them both.
        file.commit();
        lista.commit();
    } catch (const RunError&) {
        // A RunError already carries its own message; other exceptions are given the file name
        // first.
        throw;
    } catch (const std::exception& e) {
        throw RunError("Il file " + nome + " non \xE8 stato scritto: " + e.what());
    }
    // The export is finished by now, so a failure to open the list becomes a notice in the result,
    // not an error.
    if (opzioni.apriErrori) {
        try {
            shell::startCommandLine(std::string("notepad ") + kErrori);
        } catch (const std::exception& e) {
            esito.avviso = std::string("Impossibile aprire l'elenco degli errori: ") + e.what();
        }
    }
    return esito;
}

} // namespace islandstats
