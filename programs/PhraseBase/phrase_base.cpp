/*
 * Collects the captions and message texts of VB form files in a database and writes them out as
 * one phrase file. aggiorna drives the run: it makes the database if needed, has leggiFinestra
 * turn the lines of each readable form file into Testo records, and adds those the tables lack. It
 * then closes the database, and righeFileFrasi reads everything back, so the phrase file also
 * holds rows from earlier scans. The window name is carried from file to file, which makes the
 * listing order matter.
 */
#include "programs/PhraseBase/phrase_base.h"

#include "archives/create.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"

#include <algorithm>
#include <map>

namespace phrasebase {

namespace {

// In the order of the Tipo values: tabellaDef fills its list from this array and then indexes it
// by the enum value, so a kind out of place would get another kind's table.
constexpr Tipo kTipi[] = {Tipo::Titoli, Tipo::Tasti, Tipo::Etichette, Tipo::Etichette2, Tipo::TestoInputOutput};
// Both limits match the field sizes in tabellaDef and are applied to bytes; change them together.
constexpr size_t kMaxFinestra = 30, kMaxTesto = 100;

// Avanzamento defaults to an empty function, and calling an empty std::function throws, hence the
// test.
void show(const Avanzamento& a, int line, const std::string& text) {
    if (a) a(line, text);
}

// The word that starts at `from`, up to the next blank.
std::string parola(const std::string& line, size_t from) {
    // "Begin VB.Form" without a name has 13 characters, yet the name is asked for at 14. substr
    // would throw out_of_range there; this way the name comes back empty.
    if (from >= line.size()) return {};
    size_t end = line.find(' ', from);
    return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The text after the first double quote from `from`, up to the next one or the line's end;
// `after` is where reading goes on.
std::string traVirgolette(const std::string& line, size_t from, size_t& after) {
    // In MsgBox "Fatto", 0, "Muta" the quotes found are at 7 and 13: the result is Fatto and
    // `after` is 14, from where a second call finds Muta. An unclosed text runs to the line's end
    // and sets `after` to npos, which tells the caller that nothing follows.
    size_t a = line.find('"', from);
    if (a == std::string::npos) {
        after = std::string::npos;
        return {};
    }
    size_t b = line.find('"', a + 1);
    after = b == std::string::npos ? std::string::npos : b + 1;
    return line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// Menu captions share the table of the window titles. A type not named here gives nullopt, and
// leggiFinestra then drops the captions of its block.
std::optional<Tipo> tipoDiControllo(const std::string& type) {
    if (type == "VB.Form" || type == "VB.Menu") return Tipo::Titoli;
    if (type == "VB.Label") return Tipo::Etichette;
    if (type == "VB.CommandButton") return Tipo::Tasti;
    if (type == "Threed.SSCommand" || type == "Threed.SSFrame" || type == "Threed.SSOption" || type == "Threed.SSCheck")
        return Tipo::Etichette2;
    return std::nullopt;
}

// Lets indented lines be matched from their first character, and "End" be compared as a whole
// line.
std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// A string shorter than the prefix just compares unequal; compare throws only for a start beyond
// the end, which 0 never is.
bool startsWith(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

// The first apostrophe of a message text becomes an acute accent, as the front office's
// translation side expects.
std::string primoApostrofo(std::string t) {
    // One byte replaces one byte, so the length that `add` checks stays the same.
    size_t q = t.find('\'');
    if (q != std::string::npos) t[q] = '\xB4';
    return t;
}

} // namespace

const char* tabella(Tipo t) {
    switch (t) {
    case Tipo::Titoli: return "Titoli";
    case Tipo::Tasti: return "Tasti";
    case Tipo::Etichette: return "Etichette";
    case Tipo::Etichette2: return "Etichette2";
    case Tipo::TestoInputOutput: return "TestoInputOutput";
    }
    return "";
}

const db::TableDef& tabellaDef(Tipo t) {
    using db::FieldType;
    // Built once and not changed afterwards, so the references handed out, and the pointers
    // MorvekLingua collects, stay valid.
    static const std::vector<db::TableDef> defs = [] {
        std::vector<db::TableDef> v;
        for (Tipo k : kTipi)
            v.push_back({tabella(k),
                         {{"NomeFinestra", FieldType::Text, 30},
                          {"TestoOriginale", FieldType::Text, 100},
                          {"TestoTradotto", FieldType::Text, 100}}});
        return v;
    }();
    return defs[static_cast<size_t>(t)];
}

// Called when the window opens and again at the start of aggiorna, so a scan without the window
// also has its tables.
void MorvekLingua(const fs::path& folder) {
    if (files::exists(files::resolve(folder, kLinguaggio))) return;
    std::vector<const db::TableDef*> tables;
    for (Tipo t : kTipi) tables.push_back(&tabellaDef(t));
    archives::createWhole(kLinguaggio, tables, folder);
}

std::vector<Testo> leggiFinestra(const std::vector<std::string>& righe, std::string& finestra, const std::string& file,
                                 std::vector<std::string>& problemi, const Avanzamento& avanzamento) {
    std::vector<Testo> out;
    auto add = [&](Tipo t, std::string text) {
        // Cut before the record is made: aggiorna then looks up the same 100 bytes it stores, and
        // a later scan finds the row again instead of adding another.
        if (text.size() > kMaxTesto) {
            problemi.push_back(file + ": testo più lungo di 100 caratteri, tagliato: " + text.substr(0, 40) + "...");
            text.resize(kMaxTesto);
        }
        out.push_back({t, finestra, std::move(text)});
    };
    // Description part: each control's block, up to the first "Attribute" line. A caption
    // belongs to the control whose block holds it; property blocks hold none.
    size_t i = 0;
    std::vector<std::optional<Tipo>> controlli;  // the open blocks, innermost last
    int proprieta = 0;                            // open BeginProperty blocks
    // The loop stops on the "Attribute" line and `i` is shared, so the code part goes on from
    // there. Without such a line the code part has nothing left to read.
    for (; i < righe.size() && righe[i].find("Attribute") == std::string::npos; ++i) {
        const std::string line = trimmed(righe[i]);
        if (startsWith(line, "BeginProperty")) {
            ++proprieta;
        } else if (startsWith(line, "EndProperty")) {
            // A stray EndProperty must not take the count below zero, or the captions after it
            // would be ignored.
            if (proprieta > 0) --proprieta;
        } else if (startsWith(line, "Begin ")) {
            const std::string type = parola(line, 6);
            show(avanzamento, 1, type);
            if (type == "VB.Form") {
                // For "Begin VB.Form Esempio" this is 6 + 7 + 1 = 14, the first letter of the
                // name.
                std::string name = parola(line, 6 + type.size() + 1);
                if (name.size() > kMaxFinestra) {
                    problemi.push_back(file + ": nome della finestra più lungo di 30 caratteri, tagliato: " + name);
                    name.resize(kMaxFinestra);
                }
                // Set in the caller's variable: it names the texts that follow here, and those of
                // the next file if that one has no form line.
                finestra = name;
                show(avanzamento, 2, finestra);
            }
            // Types without a table are pushed too, as nullopt. Their "End" then pops their own
            // entry; otherwise it would close the enclosing block and misplace the captions after
            // it.
            controlli.push_back(tipoDiControllo(type));
        } else if (line == "End") {
            if (!controlli.empty()) controlli.pop_back();
        } else if (proprieta == 0 && !controlli.empty() && startsWith(line, "Caption") &&
                   line.find('"') != std::string::npos) {
            size_t after = 0;
            std::string text = traVirgolette(line, 0, after);
            show(avanzamento, 3, text);
            if (controlli.back()) add(*controlli.back(), text);
        }
    }
    // Blocks left open are only reported; what was read from them is still returned.
    if (proprieta != 0 || !controlli.empty())
        problemi.push_back(file + ": descrizione della finestra incompleta; letti i testi trovati.");
    // Code part: the two texts of each InputBox and MsgBox call that has both.
    for (; i < righe.size(); ++i) {
        const std::string& line = righe[i];
        for (const char* call : {"InputBox", "MsgBox"}) {
            if (line.find(call) == std::string::npos) continue;
            // Two texts take four quotes. Three pass as well, the second text then running to the
            // line's end; a call with a single text has two and is skipped.
            if (std::count(line.begin(), line.end(), '"') < 3) continue;
            size_t after = 0;
            std::string first = traVirgolette(line, 0, after);
            std::string second = after == std::string::npos ? std::string() : traVirgolette(line, after, after);
            show(avanzamento, 1, call);
            show(avanzamento, 2, first);
            show(avanzamento, 3, second);
            add(Tipo::TestoInputOutput, primoApostrofo(first));
            add(Tipo::TestoInputOutput, primoApostrofo(second));
        }
    }
    return out;
}

Esito aggiorna(const fs::path& folder, const Avanzamento& avanzamento) {
    Esito esito;
    MorvekLingua(folder);
    db::Database d = db::Database::open(kLinguaggio, folder);
    // Declared outside the loop so that the name outlives each file. A file that cannot be read
    // leaves it as it was.
    std::string finestra;
    for (const files::DirEntry& e : files::list(folder, "*.frm")) {
        show(avanzamento, 0, "Elaborazione di " + e.name + "...");
        std::vector<std::string> righe;
        try {
            righe = files::readLines(e.path);
        } catch (const std::exception& err) {
            esito.problemi.push_back(e.name + ": " + err.what());
            continue;
        }
        std::vector<Testo> testi = leggiFinestra(righe, finestra, e.name, esito.problemi, avanzamento);
        // One file, one transaction: a file is in the phrase base whole or not at all.
        d.beginTrans();
        try {
            for (const Testo& t : testi) {
                // The table name comes from the fixed list in tabella; window and text go in as
                // parameters, so an apostrophe in a caption cannot break the statement.
                std::string sql = std::string("SELECT * FROM ") + tabella(t.tipo) +
                                  " WHERE NomeFinestra = ? AND TestoOriginale = ?";
                db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Dynaset,
                                                   {db::Value(t.finestra), db::Value(t.testo)});
                // An existing row is left alone, translation included. This also stores a text
                // once when a window repeats it.
                if (!rs.eof()) continue;
                rs.addNew();
                rs["NomeFinestra"] = t.finestra;
                rs["TestoOriginale"] = t.testo;
                rs["TestoTradotto"] = std::string(" ");
                rs.update();
                ++esito.aggiunti;
            }
            d.commitTrans();
        } catch (const std::exception& err) {
            d.rollback();
            esito.problemi.push_back(e.name + ": " + err.what());
        }
    }
    // Closed before righeFileFrasi opens the same database for itself.
    d.close();
    files::writeLines(files::resolve(folder, kFileFrasi), righeFileFrasi(folder, avanzamento));
    return esito;
}

std::vector<std::string> righeFileFrasi(const fs::path& folder, const Avanzamento& avanzamento) {
    db::Database d = db::Database::open(kLinguaggio, folder, true);
    show(avanzamento, 3, "Crea file Ostrivo.cnv");
    // Each table's texts by window, in the phrase base's order within a window.
    struct PerNome {
        bool operator()(const std::string& a, const std::string& b) const {
            // Different names may collate as equal; the plain comparison then keeps them apart, or
            // the map would merge two windows under one key.
            int c = text::collate(a, b);
            return c != 0 ? c < 0 : a < b;
        }
    };
    std::map<Tipo, std::map<std::string, std::vector<std::string>, PerNome>> testi;
    for (Tipo t : kTipi) {
        db::Recordset rs = d.openRecordset(tabella(t), db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            db::Value w = rs.value("NomeFinestra"), o = rs.value("TestoOriginale");
            // Texts read before any window was named carry an empty name and get no place in the
            // phrase file.
            if (w.isNull() || w.toText().empty()) continue;
            testi[t][w.toText()].push_back(o.isNull() ? std::string() : o.toText());
        }
    }
    std::vector<std::string> out;
    // Kind marks, and the order of the kinds under a window.
    const std::pair<Tipo, const char*> ordine[] = {{Tipo::Titoli, "= ,#0,0,0,0,0"},
                                                    {Tipo::Etichette, "= ,#2,0,0,0,0"},
                                                    {Tipo::Tasti, "= ,#1,0,0,0,0"},
                                                    {Tipo::Etichette2, "= ,#3,0,0,0,0"},
                                                    {Tipo::TestoInputOutput, "= ,#4,0,0,0,0"}};
    // Titoli decides which windows get a section: one with neither a title nor a menu caption is
    // left out, along with its other texts.
    for (const auto& [finestra, titoli] : testi[Tipo::Titoli]) {
        show(avanzamento, 0, finestra);
        out.push_back("[" + finestra + "]");
        // The digit after "#" is the kind's Tipo value, while the order is its own: labels (2)
        // come before buttons (1).
        for (const auto& [tipo, marca] : ordine) {
            // testi[tipo] may insert an empty map for a kind without rows. std::map keeps existing
            // references valid on insertion, so the loop over the titles is not disturbed.
            auto it = testi[tipo].find(finestra);
            if (it == testi[tipo].end()) continue;
            for (const std::string& t : it->second) out.push_back(t + marca);
        }
    }
    return out;
}

} // namespace phrasebase
