/*
 * Rebuilds two Access databases on drive C from two text exports. creaDatabase makes both
 * databases empty first, then imports the address file, then joins the broken contact records,
 * writes them back to disk and imports them. Lines go through campi to become fields, through
 * normale to be cleaned, and through scrivi to be cut to size and stored. Each import runs in its
 * own transaction, and an Esito gathers the counts and messages that messaggioFinale turns into
 * the closing text.
 */
#include "programs/Morvek/contatti.h"

#include "archives/create.h"
#include "archives/rules.h"
#include "framework/input_normaliser.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"

#include <algorithm>

namespace morvek {

namespace {

using db::FieldType;
namespace fs = std::filesystem;

const char kAnagraficaTxt[] = "c:\\anagrafica.txt";
const char kContTxt[] = "c:\\cont.txt";
const char kCont1Txt[] = "c:\\cont1.txt";
const char kAnagraficaMdb[] = "C:\\Anagrafica.mdb";
const char kContattiMdb[] = "C:\\Contatti.mdb";

// The imports rely on an empty value coming back as a single space: that is how they recognise a
// missing name or date.
std::string normale(const std::string& s) { return framework::Sistema(std::string_view(s), 0); }

// Each value to its field's size; `cut` counts what did not fit.
void scrivi(db::Recordset& rs, const db::FieldDef& f, const std::string& value, long& cut) {
    // A copy, because cutToField shortens its argument in place and the caller's text must stay as
    // it is.
    std::string v = value;
    if (archives::cutToField(v, f)) ++cut;
    rs[f.name] = v;
}

// Removes the old database and makes the new one whole, under its Windows name on drive C.
db::Database nuovo(const char* windowsName, const db::TableDef& table) {
    const fs::path p = files::filePath(windowsName);
    files::removeIfPresent(p);
    archives::createWhole(files::fromPath(p.filename()), {&table}, p.parent_path());
    return db::Database::open(files::fromPath(p.filename()), p.parent_path());
}

// Runs `fill` as one unit. The commit is inside the try, so a failing commit is rolled back like a
// failing row, and the exception goes on to the caller.
template <class Fill>
void inUnaTransazione(db::Database& d, Fill fill) {
    d.beginTrans();
    try {
        fill();
        d.commitTrans();
    } catch (...) {
        d.rollback();
        throw;
    }
}

// The callback is optional and defaults to an empty std::function, which would throw if called.
void show(const Avanzamento& a, const std::string& x, const std::string& y, const std::string& z) {
    if (a) a(x, y, z);
}

} // namespace

// Built once, at the first call, so the reference stays valid for the whole run. The field order
// is also the column order of the text file: value k of a line goes into field k.
const db::TableDef& anagraficaDef() {
    static const db::TableDef def{"Anagrafica",
                                  {{"RagioneSociale", FieldType::Text, 100},
                                   {"Indirizzo", FieldType::Text, 100},
                                   {"CAP", FieldType::Text, 10},
                                   {"Citta", FieldType::Text, 40},
                                   {"Lingua", FieldType::Text, 6},
                                   {"Note", FieldType::Text, 100}}};
    return def;
}

// Same positional rule as the address table: moving a field here changes which column of the
// contact file fills it.
const db::TableDef& contattiDef() {
    static const db::TableDef def{"Contatti",
                                  {{"RagioneSociale", FieldType::Text, 100},
                                   {"Indirizzo", FieldType::Text, 100},
                                   {"Tipologia", FieldType::Text, 10},
                                   {"Contatto", FieldType::Text, 40},
                                   {"DataEvento", FieldType::Date},
                                   {"DescrizioneEvento", FieldType::Text, 100},
                                   {"TipoEvento", FieldType::Text, 20},
                                   {"NoteEvento", FieldType::Text, 100},
                                   {"FattoEvento", FieldType::Text, 1},
                                   {"Note", FieldType::Text, 100},
                                   {"Categoria", FieldType::Text, 20}}};
    return def;
}

// Scans left to right and closes a field at each ";;". A single ";" stays in the text: "A;B;;"
// between quotes gives the one field A;B.
std::vector<std::string> campi(std::string_view riga) {
    // The substitute loses one character at each end below and leaves ";;", which is one empty
    // field. It also keeps size() - 2 from wrapping round on a very short line.
    std::string line(riga.size() < 4 ? std::string_view(";;;;") : riga);
    line = line.substr(1, line.size() - 2);
    std::vector<std::string> out;
    std::string field;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ';' && i + 1 < line.size() && line[i + 1] == ';') {
            out.push_back(field);
            field.clear();
            // Steps over the second ";" of the pair, so that A;;;;B;; gives A, an empty field and
            // B.
            ++i;
        } else {
            field += line[i];
        }
    }
    return out;
}

// The limit of 22 is eleven contact fields with two ";" each. Lines are added whole and counted
// afterwards, so a physical line is never split between two records.
std::vector<std::string> unisciRecord(const std::vector<std::string>& righe, int* incompleti) {
    std::vector<std::string> out;
    std::string record;
    bool open = false;
    for (size_t i = 0; i < righe.size(); ++i) {
        const std::string& r = righe[i];
        // The header is no record: joined to the first one it would take it away with it.
        if (i == 0) {
            out.push_back(r);
            continue;
        }
        record += r;
        open = true;
        if (std::count(record.begin(), record.end(), ';') >= 22) {
            out.push_back(record);
            record.clear();
            open = false;
        }
    }
    if (open) {
        out.push_back(record);
        if (incompleti) ++*incompleti;
    }
    return out;
}

// Both databases exist before either text file is looked for, so a missing file leaves an empty
// database rather than last time's data. An exception leaves before `e` is returned, so counts of
// a rolled back import never reach the caller.
Esito creaDatabase(text::Date oggi, const Avanzamento& avanzamento) {
    Esito e;
    db::Database anagrafica = nuovo(kAnagraficaMdb, anagraficaDef());
    db::Database contatti = nuovo(kContattiMdb, contattiDef());

    // The address file.
    const fs::path anagraficaTxt = files::filePath(kAnagraficaTxt);
    if (!files::exists(anagraficaTxt)) {
        e.messaggi.push_back({"File inesistente", "File Anagrafica.txt non esiste!"});
    } else {
        std::vector<std::string> righe = files::readLines(anagraficaTxt);
        db::Recordset rs = anagrafica.openRecordset("Anagrafica");
        inUnaTransazione(anagrafica, [&] {
            for (size_t i = 1; i < righe.size(); ++i) {
                std::vector<std::string> f = campi(righe[i]);
                // Pads a short line with empty fields and drops surplus ones, so the fixed indexes
                // and the loop over the definition stay in range.
                f.resize(anagraficaDef().fields.size());
                for (std::string& v : f) v = normale(v);
                // A row without a name is skipped. The line "x" becomes one empty field, is padded
                // to six, and its name normalises to " ".
                if (f[0] == " ") continue;
                show(avanzamento, f[0], f[1], f[5]);
                rs.addNew();
                for (size_t k = 0; k < f.size(); ++k) scrivi(rs, anagraficaDef().fields[k], f[k], e.testiTagliati);
                rs.update();
                ++e.anagrafiche;
            }
        });
        e.anagraficaFatta = true;
        e.messaggi.push_back({"Preparazione database", "Caricamento completato!"});
    }

    // The contact file: its records joined, and the joined file in its place only once whole.
    const fs::path contTxt = files::filePath(kContTxt);
    if (!files::exists(contTxt)) {
        e.messaggi.push_back({"File inesistente", "File Cont.txt non esiste!"});
        // The address results already in `e` are kept; contattiFatti stays false, which the
        // closing message reports.
        return e;
    }
    int incompleti = 0;
    std::vector<std::string> righe = unisciRecord(files::readLines(contTxt), &incompleti);
    e.recordIncompleti = incompleti;
    for (const std::string& r : righe) show(avanzamento, r, "", "");
    // The joined copy goes to cont1.txt before cont.txt is overwritten, so the text is already on
    // disk should the second write fail. Joining an already joined file changes nothing, so the
    // build can be repeated.
    files::writeLines(files::filePath(kCont1Txt), righe);
    files::writeLines(contTxt, righe);
    db::Recordset rs = contatti.openRecordset("Contatti");
    const auto& fields = contattiDef().fields;
    // Unlike the address import, no row is skipped here: a contact without a name is stored too.
    inUnaTransazione(contatti, [&] {
        for (size_t i = 1; i < righe.size(); ++i) {
            std::vector<std::string> f = campi(righe[i]);
            f.resize(fields.size());
            for (std::string& v : f) v = normale(v);
            show(avanzamento, f[0], f[1], f[2]);
            rs.addNew();
            for (size_t k = 0; k < f.size(); ++k) {
                if (fields[k].name == "DataEvento") {
                    // Three outcomes: an empty date becomes `oggi`, a readable one is stored as
                    // its serial, and one such as 31/02/2024 is counted and stored as Null.
                    std::optional<text::Date> d = f[k] == " " ? std::optional<text::Date>(oggi) : text::parseRegional(f[k]);
                    if (!d) ++e.dateNonValide;
                    rs["DataEvento"] = d ? db::Value::date(d->serial()) : db::Value();
                    continue;
                }
                // The event's type and notes are cut to their fields as the exports expect.
                const bool cutAsKnown = fields[k].name == "TipoEvento" || fields[k].name == "NoteEvento";
                // Takes the count for the two exempt fields and is thrown away: 25 characters in
                // TipoEvento are cut to 20 without adding to testiTagliati.
                long uncounted = 0;
                scrivi(rs, fields[k], f[k], cutAsKnown ? uncounted : e.testiTagliati);
            }
            rs.update();
            ++e.contatti;
        }
    });
    e.contattiFatti = true;
    e.messaggi.push_back({"Preparazione database", "Caricamento completato!"});
    return e;
}

// The notes on incomplete records, dates and cut texts are added independently of the outcome, so
// a completed build can still carry them.
std::string messaggioFinale(const Esito& e) {
    std::string s;
    if (e.anagraficaFatta && e.contattiFatti) {
        s = "Creazione database completata!";
    } else {
        s = "Creazione database non completata:";
        if (!e.anagraficaFatta) s += "\r\nC:\\Anagrafica.mdb è vuoto (manca c:\\anagrafica.txt).";
        if (!e.contattiFatti) s += "\r\nC:\\Contatti.mdb è vuoto (manca c:\\cont.txt).";
    }
    if (e.recordIncompleti > 0)
        s += "\r\nL'ultimo contatto di c:\\cont.txt era incompleto: registrato con i campi mancanti vuoti.";
    if (e.dateNonValide > 0)
        s += "\r\nDate dell'evento non valide, lasciate vuote: " + std::to_string(e.dateNonValide) + ".";
    if (e.testiTagliati > 0)
        s += "\r\n" + std::string(archives::kTestiTagliati) + std::to_string(e.testiTagliati) + ".";
    return s;
}

} // namespace morvek
