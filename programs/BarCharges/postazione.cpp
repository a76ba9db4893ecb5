/*
 * Provides what the charge station works with: its folders, its two local databases, the lock that
 * admits one running copy, its settings and its printer. The table layouts build on each other:
 * Addebiti is the client account's layout under another name, and the holding table adds one field
 * to it. Settings are read key by key with defaults, and saved only through a comparison with the
 * values first loaded.
 */
#include "programs/BarCharges/postazione.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "framework/loaded_record.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "platform/files/windows_path.h"
#include "platform/print/printer.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/settings.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace barcharges {

Luoghi Luoghi::diQuestaPostazione() {
    Luoghi l;
    l.corrente = files::archivesFolder();
    l.programma = shell::programFolder(kSezione);
    l.reparto = files::filePath(kFileReparto);
    l.sconto = files::filePath(kFileSconto);
    l.intestazione = files::filePath(kFileIntestazione);
    return l;
}

// The copy is built once and then shared, so the reference stays valid for the whole run. A field
// added to the client account's layout reaches this table too.
const db::TableDef& addebitiDef() {
    static const db::TableDef def = [] {
        db::TableDef d = archives::Conto_Cliente::def();
        d.name = kAddebiti;
        return d;
    }();
    return def;
}

// Gives the names in brackets, as in "[A], [B]". The list comes from addebitiDef, so it leaves out
// the field that only the holding table has.
std::string campiConto() {
    std::string s;
    for (const db::FieldDef& f : addebitiDef().fields) s += (s.empty() ? "[" : ", [") + f.name + "]";
    return s;
}

const db::TableDef& appoggioDef() {
    static const db::TableDef def = [] {
        db::TableDef d = addebitiDef();
        // Must stay the last field: aggiungiIntest takes it from the end of the list.
        d.fields.push_back(db::FieldDef{kCampoIntest, db::FieldType::Integer});
        return d;
    }();
    return def;
}

namespace {

// A holding table made before it kept the kind of account gets the field.
void aggiungiIntest(const fs::path& corrente) {
    db::Database db = db::Database::open(kAppoggio, corrente);
    const db::TableDef t = db.tableDef(kAddebiti);
    // Names are compared without regard to case. Once the field is there, further runs change
    // nothing.
    if (std::none_of(t.fields.begin(), t.fields.end(),
                     [](const db::FieldDef& f) { return text::equalsNoCase(f.name, kCampoIntest); }))
        db.addField(kAddebiti, appoggioDef().fields.back());
}

} // namespace

void Crea(const fs::path& corrente) {
    const std::pair<const char*, const db::TableDef*> archivi[] = {{kContoBar, &addebitiDef()},
                                                                   {kAppoggio, &appoggioDef()}};
    for (const auto& [file, def] : archivi) {
        // The try stands inside the loop, so trouble with one file does not keep the other from
        // being made.
        try {
            if (!files::exists(files::resolve(corrente, file))) archives::createWhole(file, {def}, corrente);
            else if (def == &appoggioDef()) aggiungiIntest(corrente);
        } catch (const std::exception&) {
            // Another file in its way, a folder that refuses it: the next use says so.
        }
    }
}

// Deletes the lines of whatever account is in the table and leaves the table itself in place.
void Azzera(const fs::path& corrente) {
    db::Database db = db::Database::open(kContoBar, corrente);
    db.execute("DELETE * from Addebiti");
}

// Null means that tryLock did not succeed; exceptions pass through to the caller. The lock belongs
// to the caller, who must keep the pointer for as long as the station is in use.
std::unique_ptr<files::NamedLock> bloccaPostazione(const fs::path& corrente) {
    auto lock = std::make_unique<files::NamedLock>(corrente, kProgramma);
    if (!lock->tryLock()) return nullptr;
    return lock;
}

namespace {

std::string impostazione(std::string_view key, std::string_view predefinita) {
    return shell::getSetting(shell::kApplication, kSezione, key, predefinita);
}

// "0" false and "1" true; other numbers as CBool takes them, True/False in any case.
bool vero(std::string_view key) {
    const std::string v = text::Trim(impostazione(key, "0"));
    if (shell::settingIsTrue(v, false)) return true;
    // At most one leading sign is dropped: "-1" leaves "1" and is true, "+0" leaves "0" and is
    // false. A lone sign, or text such as "1.5", is false.
    const std::string digits = v.empty() || (v[0] != '-' && v[0] != '+') ? v : v.substr(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    // Looking for a nonzero digit avoids a conversion, so a number of any length cannot overflow.
    return digits.find_first_not_of('0') != std::string::npos;
}

} // namespace

Impostazioni leggiImpostazioni() {
    Impostazioni i;
    i.Tariffario = impostazione("TARIFFARIO", "");
    i.NCopie = impostazione("NCOPIE", "1");
    i.FileTemp = vero("FILETEMP");
    i.Stampante = impostazione("STAMPANTE", "Generica");
    i.Tessere = vero("TESSERE");
    return i;
}

// When nothing has been saved, the archives folder is the program folder, which is why the
// station's paths are needed.
std::string leggiArchivi(const Luoghi& luoghi) {
    return impostazione("ARCHIVI", files::fromPath(luoghi.programma));
}

void registraImpostazioni(const Luoghi& luoghi, const Impostazioni& lette, const std::string& dirArcLetta,
                          const Impostazioni& nuove, const std::string& dirArc) {
    // Builds both sides of the comparison, so they have the same values in the same order. A new
    // setting has to be added here as well as to the reading and the saving, or a change to it
    // would go unnoticed.
    auto valori = [](const Impostazioni& i, const std::string& archivi) {
        return framework::Rows{{db::Value(i.Tariffario), db::Value(i.NCopie), db::Value::boolean(i.FileTemp),
                                db::Value(i.Stampante), db::Value::boolean(i.Tessere), db::Value(archivi)}};
    };
    // The lock lies beside the settings file, so stations sharing that file use the same lock.
    files::NamedLock lock(shell::settingsFile().parent_path(), kSezione);
    framework::writeIfUnchanged(
        lock, framework::LoadedRecord(valori(lette, dirArcLetta)),
        [&] { return valori(leggiImpostazioni(), leggiArchivi(luoghi)); },
        std::string("le impostazioni della postazione addebiti"), [&] {
            auto salva = [](const char* key, const std::string& value) {
                shell::saveSetting(shell::kApplication, kSezione, key, value);
            };
            salva("TARIFFARIO", nuove.Tariffario);
            salva("STAMPANTE", nuove.Stampante);
            salva("TESSERE", nuove.Tessere ? "1" : "0");
            salva("FILETEMP", nuove.FileTemp ? "1" : "0");
            salva("ARCHIVI", dirArc);
            salva("NCOPIE", nuove.NCopie);
        });
}

// Blank text, a path of another kind, a path that is not an existing folder and a failed check all
// give false; no exception derived from std::exception leaves it.
bool percorsoValido(std::string_view dirArc) {
    try {
        if (text::Trim(dirArc).empty()) return false;
        const files::WindowsPath p = files::windowsPath(dirArc);
        return p.kind == files::PathKind::File && files::isFolder(p.path);
    } catch (const std::exception&) {
        return false;
    }
}

// The case does not matter, but the whole name must match: "Disco" counts, "DISCO 2" does not.
bool ricevuteSuFile(std::string_view stampante) { return text::upper(stampante) == "DISCO"; }

// The name must match exactly, case included. On false the current printer has not been changed.
bool scegliStampante(const std::string& stampante) {
    print::Printers& installed = print::printers();
    for (const std::string& name : installed.names())
        if (name == stampante) {
            installed.makeCurrent(name);
            return true;
        }
    return false;
}

std::string stampanteNonTrovata(std::string_view stampante) {
    return "Non riesco a trovare la stampante '" + std::string(stampante) + "'.\r" +
           "Impostare la stampante predefinita dal menu Impostazioni.";
}

} // namespace barcharges
