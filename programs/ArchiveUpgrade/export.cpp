/*
 * Exports the tables of a database as text files of quoted, semicolon-separated items, one file a
 * table. The file name selects a Tracciato, which builds for each table a Colonne: the headings
 * and a function that appends one row's items. Rows then stream through that function and
 * rigaEsportata into the output file. Some layouts add fields from other databases through
 * Ricerca, which loads a table on first use and keeps it for the rest of the export. The functions
 * point back into their Tracciato, so it must outlive them.
 */
#include "programs/ArchiveUpgrade/export.h"

#include "platform/db/error.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace archiveupgrade {

namespace {

using Testi = std::vector<std::string>;

std::string testo(const db::Value& v) { return v.toText(); }

// The key of a looked-up record: numbers by value, texts without regard to case, as Jet's
// criteria compare them; an empty value matches nothing.
std::optional<std::string> chiave(const std::vector<db::Value>& valori) {
    // Each value is written as a type letter, its text and a closing 0x1f. The letter keeps the
    // text "1" apart from the number 1, and the closing mark keeps "AB","C" apart from "A","BC".
    // The values 1, "rf" and 25 give N1, TRF and N25, each with its mark.
    std::string k;
    for (const db::Value& v : valori) {
        if (v.isNull()) return std::nullopt;
        if (v.isText()) {
            k += "T" + text::upper(v.textRef());
        } else {
            char buf[40];
            // Going through double makes an Integer 5 and a Double 5.0 the same key. to_chars
            // writes the shortest exact form, which fits well within 40 chars, and adds no closing
            // zero, hence r.ptr as the end.
            auto r = std::to_chars(buf, buf + sizeof buf, v.toDouble());
            k += "N" + std::string(buf, r.ptr);
        }
        k += '\x1f';
    }
    return k;
}

// Throws on a missing field, so an index obtained here is never negative and may be cast to
// size_t.
int campo(const db::TableDef& def, std::string_view nome, const std::string& file) {
    int i = fieldIndex(def, nome);
    if (i < 0) throw Errore(file + ", tabella " + def.name + ": manca il campo " + std::string(nome));
    return i;
}

// A table of another database, loaded when first needed: the first record of each key.
class Ricerca {
public:
    // Keeps the names alone; the database is opened by the first def() or trova(). A lookup that
    // no table asks for costs nothing and needs no file.
    Ricerca(const fs::path& cartella, const std::string& file, const std::string& tabella,
            const std::vector<std::string>& campiChiave)
        : cartella_(cartella), file_(file), tabella_(tabella), campiChiave_(campiChiave) {}
    const db::TableDef& def() const {
        carica();
        return def_;
    }
    // The record belongs to this Ricerca. The map isn't changed after loading, so the pointer
    // stays good as long as the object does. An empty value in the key gives nullptr, just like a
    // key that isn't there.
    const Riga* trova(const std::vector<db::Value>& valori) const {
        carica();
        std::optional<std::string> c = chiave(valori);
        if (!c) return nullptr;
        auto it = righe_.find(*c);
        return it == righe_.end() ? nullptr : &it->second;
    }
    // The value of `nome` in a found record.
    std::string valore(const Riga& r, std::string_view nome) const {
        // Reads def_ without loading: a record to pass in comes from trova(), which has already
        // loaded the table.
        return testo(r[static_cast<size_t>(campo(def_, nome, file_))]);
    }

private:
    // Const because def() and trova() are; the members it fills are mutable for that reason.
    void carica() const {
        if (caricata_) return;
        std::unique_ptr<Source> s = openSource(cartella_, file_);
        def_ = s->tableDef(tabella_);
        std::vector<int> k;
        for (const std::string& c : campiChiave_) k.push_back(campo(def_, c, file_));
        std::vector<db::Value> valori(k.size());
        s->forEachRow(def_.name, [&](const Riga& r) {
            for (size_t i = 0; i < k.size(); ++i) valori[i] = r[static_cast<size_t>(k[i])];
            // try_emplace keeps the first record of a key and ignores later ones. A record with an
            // empty key value is left out, as no search could reach it.
            if (std::optional<std::string> c = chiave(valori)) righe_.try_emplace(*c, r);
        });
        // Set last, so that a load broken off by an exception is not taken for a complete one and
        // the next call tries again.
        caricata_ = true;
    }
    fs::path cartella_;
    std::string file_, tabella_;
    std::vector<std::string> campiChiave_;
    mutable bool caricata_ = false;
    mutable db::TableDef def_;
    mutable std::unordered_map<std::string, Riga> righe_;
};

// The columns of one table's export: their names, and a row's items.
struct Colonne {
    // nomi and what valori appends must agree in number and order. Nothing checks this, and one
    // item too few would shift the rest of the row under the wrong headings.
    Testi nomi;
    std::function<void(const Riga&, Testi&)> valori;
};

Colonne proprie(const db::TableDef& def) {
    Colonne c;
    for (const db::FieldDef& f : def.fields) c.nomi.push_back(f.name);
    c.valori = [](const Riga& r, Testi& out) {
        for (const db::Value& v : r) out.push_back(testo(v));
    };
    return c;
}

// Wraps the present function in one that runs it first and then the new one, so columns come out
// in the order of the calls. The earlier function is moved into the new one, leaving no tie to the
// old Colonne.
void aggiungi(Colonne& c, Testi nomi, std::function<void(const Riga&, Testi&)> valori) {
    for (std::string& n : nomi) c.nomi.push_back(std::move(n));
    auto prima = std::move(c.valori);
    c.valori = [prima, valori](const Riga& r, Testi& out) {
        prima(r, out);
        valori(r, out);
    };
}

// A row's values of the named fields, for a key.
std::function<std::vector<db::Value>(const Riga&)> valoriDi(const db::TableDef& def, const std::vector<std::string>& nomi,
                                                          const std::string& file) {
    // Names are turned into indexes once for the table, which spares the search at each row and
    // reports a missing field before any row is read. The returned function holds its own copy of
    // the indexes.
    std::vector<int> idx;
    for (const std::string& n : nomi) idx.push_back(campo(def, n, file));
    return [idx](const Riga& r) {
        std::vector<db::Value> v;
        for (int i : idx) v.push_back(r[static_cast<size_t>(i)]);
        return v;
    };
}

// "CodiceVP": the first letter of the document's type, its number in six digits, its day of
// issue and its counter, run together.
std::function<void(const Riga&, Testi&)> codiceVP(const db::TableDef& def, const std::string& file) {
    // Type "Fattura", number 123 and counter 1 give "F000123", then the date's text, then "1".
    // With no separators, the six fixed digits are what keeps the number's place in the code.
    const int tipo = campo(def, "TipoDocumento", file), numero = campo(def, "NDocumento", file),
              data = campo(def, "DataEmissione", file), contatore = campo(def, "Contatore", file);
    // Capturing by value also copies def and file, which the error message needs; the function is
    // called after codiceVP has returned.
    return [=](const Riga& r, Testi& out) {
        const db::Value& n = r[static_cast<size_t>(numero)];
        std::string cifre;
        // A missing number adds no digits at all, so the code is then six characters shorter.
        if (!n.isNull()) {
            const double d = n.toDouble();
            // 999999 still fits; 1000000 stops the export with error number 6 rather than
            // lengthening the code.
            if (d > 999999 || d < -99999)
                throw Errore(file + ", tabella " + def.name + ": il numero di documento " + n.toText() +
                                 " ha più di sei cifre e non entra nel codice del documento",
                             6);
            cifre = text::Format(d, "000000");
        }
        out.push_back(text::Left(testo(r[static_cast<size_t>(tipo)]), 1) + cifre + testo(r[static_cast<size_t>(data)]) +
                      testo(r[static_cast<size_t>(contatore)]));
    };
}

// Trim(<a> & <b>) of a row.
std::string unite(const std::string& a, const std::string& b) { return text::Trim(a + b); }

// The looked-up record's fields after a column of its own ("DittaLocalita", "ClienteData"); a
// blank or "0" each when there is none.
void recordIntero(Colonne& c, const std::string& titolo, const Ricerca& ricerca,
                  std::function<std::vector<db::Value>(const Riga&)> chiaveRiga, std::string primo, std::string secondo) {
    // Asking for def() loads the other table here, so its database must open even if no row finds
    // a match. The headings are the joined column's title followed by the fields of that table.
    Testi nomi{titolo};
    for (const db::FieldDef& f : ricerca.def().fields) nomi.push_back(f.name);
    // ricerca is captured by reference: it has to be a member of the layout, not a local. The
    // other arguments are copied.
    aggiungi(c, nomi, [&ricerca, chiaveRiga, primo, secondo](const Riga& r, Testi& out) {
        const Riga* trovato = ricerca.trova(chiaveRiga(r));
        if (!trovato) {
            out.push_back(" ");
            for (const db::FieldDef& f : ricerca.def().fields)
                out.push_back(f.type == db::FieldType::Text || f.type == db::FieldType::Memo ? " " : "0");
            return;
        }
        // The two parts are joined with nothing between them: "Alfa" and "Roma" give "AlfaRoma".
        out.push_back(unite(ricerca.valore(*trovato, primo), ricerca.valore(*trovato, secondo)));
        for (const db::Value& v : *trovato) out.push_back(testo(v));
    });
}

// Used on both sides of a lookup, to index DatiFattura and to read the key from the exported row.
// Keys compare by position, so one shared list keeps the two in step.
const std::vector<std::string> kChiaveDocumento = {"NumeroHotel", "TipoDocumento", "NDocumento", "Contatore"};

// Each layout gives a table's columns; the lookups it needs live as long as it does.
class Tracciato {
public:
    virtual ~Tracciato() = default;
    // Decides what an empty table means: with true ConvertiAscii throws ArchivioVuoto, with false
    // it writes a file holding the headings alone.
    virtual bool speciale() const { return true; }
    virtual Colonne colonne(const db::TableDef& def) = 0;
};

// The layout for a database without one of its own: the table's fields as they stand, no lookups.
class Semplice : public Tracciato {
public:
    bool speciale() const override { return false; }
    Colonne colonne(const db::TableDef& def) override { return proprie(def); }
};

// Adds one column joining name and date of birth. The two fields are looked for in whichever table
// is exported, and a table without them stops the export with an Errore.
class SchedaCliente : public Tracciato {
public:
    explicit SchedaCliente(std::string file) : file_(std::move(file)) {}
    Colonne colonne(const db::TableDef& def) override {
        Colonne c = proprie(def);
        const int nome = campo(def, "NomeCliente", file_), nascita = campo(def, "DataNascita", file_);
        aggiungi(c, {"ClienteData"}, [=](const Riga& r, Testi& out) {
            out.push_back(unite(testo(r[static_cast<size_t>(nome)]), testo(r[static_cast<size_t>(nascita)])));
        });
        return c;
    }

private:
    std::string file_;
};

// Completes payments and open accounts with data of the invoice they belong to, found in
// Fatture.mdb by the four document fields. A table of another name gets just the closing CodiceVP,
// but the key and CodiceVP fields must be present in it too.
class Sospesi : public Tracciato {
public:
    Sospesi(const fs::path& cartella, std::string file)
        : file_(std::move(file)), documenti_(cartella, "Fatture.mdb", "DatiFattura", kChiaveDocumento) {}
    Colonne colonne(const db::TableDef& def) override {
        Colonne c = proprie(def);
        auto documento = valoriDi(def, kChiaveDocumento, file_);
        if (text::equalsNoCase(def.name, "Pagamenti")) {
            aggiungi(c, {"CodiceAbituale", "CodiceDitta", "NomeDitta", "LocalitaDitta", "NomeCliente"},
                     [this, documento](const Riga& r, Testi& out) {
                         const Riga* d = documenti_.trova(documento(r));
                         if (!d) {
                             for (const char* v : {"0", "0", " ", " ", " "}) out.push_back(v);
                             return;
                         }
                         for (const char* n : {"CodiceAbituale", "CodiceDitta", "NomeDitta", "Località", "NomeCliente"})
                             out.push_back(documenti_.valore(*d, n));
                     });
        } else if (text::equalsNoCase(def.name, "Sospesi")) {
            aggiungi(c, {"LocalitaDitta"}, [this, documento](const Riga& r, Testi& out) {
                const Riga* d = documenti_.trova(documento(r));
                // The heading has no accent, the field read from DatiFattura has one.
                out.push_back(d ? documenti_.valore(*d, "Località") : " ");
            });
        }
        aggiungi(c, {"CodiceVP"}, codiceVP(def, file_));
        return c;
    }

private:
    std::string file_;
    Ricerca documenti_;
};

// Most of the work is for DettaglioFattura, whose rows are completed from DatiFattura. That lookup
// opens its own Source on Fatture.mdb, beside the one the export is reading. Other tables get
// their own fields and CodiceVP.
class Fatture : public Tracciato {
public:
    Fatture(const fs::path& cartella, std::string file)
        : file_(std::move(file)), documenti_(cartella, "Fatture.mdb", "DatiFattura", kChiaveDocumento) {}
    Colonne colonne(const db::TableDef& def) override {
        if (!text::equalsNoCase(def.name, "DettaglioFattura")) {
            Colonne c = proprie(def);
            aggiungi(c, {"CodiceVP"}, codiceVP(def, file_));
            return c;
        }
        static const std::vector<std::string> riga = {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore",
                                                      "NumeroCamera",  "DataAddebito",  "CodiceVoce", "Descrizione",
                                                      "Quantità",      "Importo",       "Iva"};
        // Starts from a fixed list instead of proprie(): these eleven columns in this order,
        // whatever else the table holds. Seven from the invoice and CodiceVP follow, 19 in all.
        Colonne c;
        c.nomi = riga;
        auto propri = valoriDi(def, riga, file_);
        c.valori = [propri](const Riga& r, Testi& out) {
            for (const db::Value& v : propri(r)) out.push_back(testo(v));
        };
        auto documento = valoriDi(def, kChiaveDocumento, file_);
        aggiungi(c, {"CodiceAbituale", "CodiceDitta", "RiepAcc", "Annullato", "NomeDitta", "LocalitaDitta", "NomeCliente"},
                 [this, documento](const Riga& r, Testi& out) {
                     const Riga* d = documenti_.trova(documento(r));
                     if (!d) {
                         for (const char* v : {"0", "0", " ", "N", " ", " ", " "}) out.push_back(v);
                         return;
                     }
                     for (const char* n :
                          {"CodiceAbituale", "CodiceDitta", "RiepAcc", "Annullato", "NomeDitta", "Località", "NomeCliente"})
                         out.push_back(documenti_.valore(*d, n));
                 });
        aggiungi(c, {"CodiceVP"}, codiceVP(def, file_));
        return c;
    }

private:
    std::string file_;
    Ricerca documenti_;
};

// Widens each account row with four lookups in four other databases: arrangement, charge item,
// company and client card. The column order is that of the calls in colonne().
class ContoClienti : public Tracciato {
public:
    ContoClienti(const fs::path& cartella, std::string file)
        : file_(std::move(file)),
          arrangiamenti_(cartella, "ArrangiamentoStoricoClienti.mdb", "Arrangiamento",
                         {"NumeroHotel", "CodiceCliente", "NumeroConto", "VoceAddebito"}),
          voci_(cartella, "VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice"}),
          ditte_(cartella, "DittaStoricoClienti.mdb", "Ditta_Intestataria", {"NumeroHotel", "CodiceCliente", "NumeroConto"}),
          schede_(cartella, "SchedaStoricoClienti.mdb", "Scheda_Cliente", {"NumeroHotel", "NumeroProgressivo"}) {}
    Colonne colonne(const db::TableDef& def) override {
        Colonne c = proprie(def);
        auto riga = valoriDi(def, {"NumeroHotel", "CodiceCliente", "NumeroConto", "VoceAddebito"}, file_);
        // The three names serve both as headings and as the fields read from the arrangement;
        // without a match each is a blank.
        aggiungi(c, {"Calendario", "Tariffario", "Arrangiamento"}, [this, riga](const Riga& r, Testi& out) {
            const Riga* a = arrangiamenti_.trova(riga(r));
            for (const char* n : {"Calendario", "Tariffario", "Arrangiamento"})
                out.push_back(a ? arrangiamenti_.valore(*a, n) : " ");
        });
        // The row's VoceAddebito is compared with Codice in VociFattura, since keys match by
        // position and not by name. The field Reparto fills the column headed "Tipo".
        auto voce = valoriDi(def, {"NumeroHotel", "VoceAddebito"}, file_);
        aggiungi(c, {"Tipo"}, [this, voce](const Riga& r, Testi& out) {
            const Riga* v = voci_.trova(voce(r));
            out.push_back(v ? voci_.valore(*v, "Reparto") : " ");
        });
        recordIntero(c, "DittaLocalita", ditte_, valoriDi(def, {"NumeroHotel", "CodiceCliente", "NumeroConto"}, file_),
                     "RagioneSociale", "Località");
        // Here CodiceCliente is compared with NumeroProgressivo of the client card, again by
        // position.
        recordIntero(c, "ClienteData", schede_, valoriDi(def, {"NumeroHotel", "CodiceCliente"}, file_), "NomeCliente",
                     "DataNascita");
        return c;
    }

private:
    std::string file_;
    Ricerca arrangiamenti_, voci_, ditte_, schede_;
};

// A new Esportazione value needs a case here as well as a name in esportazioneDi; without the case
// it falls to the plain layout.
std::unique_ptr<Tracciato> tracciato(Esportazione e, const fs::path& cartella, const std::string& file) {
    switch (e) {
    case Esportazione::ContoClienti: return std::make_unique<ContoClienti>(cartella, file);
    case Esportazione::Fatture: return std::make_unique<Fatture>(cartella, file);
    case Esportazione::Sospesi: return std::make_unique<Sospesi>(cartella, file);
    case Esportazione::SchedaCliente: return std::make_unique<SchedaCliente>(file);
    case Esportazione::Semplice: break;
    }
    return std::make_unique<Semplice>();
}

} // namespace

// The whole name must match, in any case: "fatture.mdb" has its layout, while a name with a folder
// before it gets the plain one.
Esportazione esportazioneDi(std::string_view file) {
    const std::string n = text::upper(file);
    if (n == "CONTOSTORICOCLIENTI.MDB") return Esportazione::ContoClienti;
    if (n == "FATTURE.MDB") return Esportazione::Fatture;
    if (n == "SOSPESI.MDB") return Esportazione::Sospesi;
    if (n == "SCHEDASTORICOCLIENTI.MDB") return Esportazione::SchedaCliente;
    return Esportazione::Semplice;
}

// Every item is quoted, numbers and empty ones included, and a quote inside an item is doubled:
// the items a and b"c give "a";"b""c". The line end is left to the caller.
std::string rigaEsportata(const std::vector<std::string>& voci) {
    std::string out;
    for (size_t i = 0; i < voci.size(); ++i) {
        if (i) out += ';';
        out += '"';
        for (char c : voci[i]) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

// Returns the names of the files written, in table order. Each file is committed on its own, so a
// failure at a later table leaves the earlier files in place and returns no list. An empty uscita
// puts them beside the archives.
std::vector<std::string> ConvertiAscii(const fs::path& cartella, std::string_view file, Progress& progress,
                                       const fs::path& uscita) {
    std::vector<std::string> scritti;
    try {
        std::unique_ptr<Source> src = openSource(cartella, file);
        const std::string nome = src->fileName();
        // Made once for all the tables, so a lookup table is loaded a single time. It is declared
        // outside the loop because the functions in c hold pointers to it.
        std::unique_ptr<Tracciato> t = tracciato(esportazioneDi(file), cartella, nome);
        for (const std::string& tabella : src->tableNames()) {
            const db::TableDef def = src->tableDef(tabella);
            progress.tabella(tabella);
            progress.avanzamento(0);
            const long righe = src->rowCount(tabella);
            // Checked before the output file is opened, so an empty table starts no file.
            if (righe == 0 && t->speciale()) throw ArchivioVuoto(tabella);
            const std::string nomeFile = files::checkedName(tabella + ".txt");
            // Missing fields and lookup databases needed for the headings show up here, also ahead
            // of the output file.
            Colonne c = t->colonne(def);
            const int albergo = fieldIndex(def, "NumeroHotel");
            files::AtomicFile out(files::resolve(uscita.empty() ? cartella : uscita, nomeFile));
            out.writeLine(rigaEsportata(c.nomi));
            Avanzamento a(progress, righe);
            Testi voci;
            std::string blocco;
            src->forEachRow(tabella, [&](const Riga& r) {
                // Without a NumeroHotel field albergo is negative and no row is skipped. The test
                // has to come first, as the index would otherwise be out of range.
                if (albergo >= 0 && !albergoValido(r[static_cast<size_t>(albergo)])) return;
                // valori appends to the list, so without clearing it each row would repeat the
                // ones before it. Reusing the vector saves an allocation a row.
                voci.clear();
                c.valori(r, voci);
                blocco += rigaEsportata(voci);
                blocco += "\r\n";
                // Lines are gathered and written once they pass 65536 bytes, which keeps writes
                // few and memory small; the write after the loop takes the remainder.
                if (blocco.size() > (1 << 16)) {
                    out.write(blocco);
                    blocco.clear();
                }
                a.riga();
            });
            out.write(blocco);
            out.commit();
            scritti.push_back(nomeFile);
        }
    } catch (const files::Error& e) {
        // File and database errors leave as Errore with their number kept, which is what lets the
        // window show it.
        throw Errore(e.what(), e.number());
    } catch (const db::Error& e) {
        throw Errore(e.description(), e.number());
    }
    return scritti;
}

} // namespace archiveupgrade
