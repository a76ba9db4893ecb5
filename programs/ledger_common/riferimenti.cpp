/*
 * Keeps the table that pairs a hotel code with the accounting package's code, one set of rows for
 * each kind of code. Reads and writes of the table go through nellaTabella, which opens the
 * database for one action and turns a database error into a RunError. CaricaRiferimenti fills a
 * kind from fixed codes or from the hotel's own archives; after that rows are looked up, changed
 * or deleted by kind and trimmed code. CreaRiferimenti has to run first, because the other
 * functions open an existing file. No state is held between calls.
 */
#include "programs/ledger_common/riferimenti.h"

#include "programs/ledger_common/archivi_lavoro.h"

#include "archives/codici_iva.h"
#include "archives/create.h"
#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"

#include <functional>

namespace ledger {

namespace {

namespace A = archives;
namespace fs = std::filesystem;
namespace R = riferimenti;

// Every query here is bound to this hotel number, so rows under another number in the same tables
// stay out of sight.
constexpr int kHotel = 1;
// Equal to the width of Descrizione in riferimentiDef; change the two together.
constexpr size_t kDescrizione = 30;

// Riferimenti.mdb opened for `f`, closed when it ends.
void nellaTabella(const fs::path& folder, bool lettura, const std::function<void(db::Database&)>& f) {
    // The database lives inside the try block, so it is already closed when the error text is
    // built. Exceptions other than db::Error raised by `f` pass through unchanged.
    try {
        db::Database d = db::Database::open(file::Riferimenti, folder, lettura);
        f(d);
    } catch (const db::Error& e) {
        throw framework::RunError("Impossibile " + std::string(lettura ? "leggere" : "aggiornare") + " l'archivio " +
                                  file::Riferimenti + ": " + e.what());
    }
}

// Starts with a blank because it is appended straight to a statement. Its two markers take kHotel
// and the kind, in that order, after the values of any SET list and before the code.
const char kDelTipo[] = " WHERE NumeroHotel = ? AND TipoCodice = ?";

// A seed row's description: normalised, and cut to the table's 30 characters.
std::string descrizioneSeme(std::string_view d) { return Sistema(d.substr(0, std::min(d.size(), kDescrizione)), 0); }

// What is stored for a text: normalised, one blank when empty.
std::string memorizzato(std::string_view t) {
    // Trim serves just for the test: a text with something in it is stored with its outer blanks,
    // so a caller that needs a trimmed key must trim it first, as registraRiferimento does.
    const std::string s = Sistema(t, 0);
    return text::Trim(s).empty() ? " " : s;
}

} // namespace

// Built on the first call and kept for the life of the program, so CreaRiferimenti can pass its
// address on. Both code columns hold 10 characters.
const db::TableDef& riferimentiDef() {
    static const db::TableDef def{R::kTable,
                                  {{R::NumeroHotel, db::FieldType::Integer},
                                   {R::TipoCodice, db::FieldType::Integer},
                                   {R::Originale, db::FieldType::Text, 10},
                                   {R::Descrizione, db::FieldType::Text, 30},
                                   {R::Riferimento, db::FieldType::Text, 10}}};
    return def;
}

framework::SistemaForm sistemaLedger() {
    return framework::SistemaForm::wholeNumber(false, framework::SistemaForm::Amount::WholeNumber,
                                               framework::SistemaForm::Apostrophe::Drop);
}

std::string Sistema(std::string_view testo, int modo) { return framework::Sistema(testo, modo, sistemaLedger()); }

// Options not named here keep the engine's defaults.
framework::filtered::EngineOptions motoreStampa() {
    framework::filtered::EngineOptions o;
    o.sortedWalk = o.currencyAsStored = o.plainByLeadingNumber = true;
    o.euroDivided = o.plainTotals = o.noTopMargin = true;
    return o;
}

// The closing blank is part of each caption.
std::string didascalia(int tipo) {
    switch (tipo) {
    case kCausali: return "Scheda Causali Contabili ";
    case kContropartite: return "Scheda ControPartite ";
    case kCodiciIva: return "Scheda Codici IVA ";
    case kFormePagamento: return "Scheda Forme di Pagamento ";
    default: return {};
    }
}

void CreaRiferimenti(const fs::path& folder) {
    try {
        // An existing file is left untouched, so this can run at each start. The catch takes any
        // std::exception, wider than in nellaTabella, so that file system failures also reach the
        // clerk as a RunError.
        if (!files::exists(files::resolve(folder.empty() ? files::archivesFolder() : folder, file::Riferimenti)))
            A::createWhole(file::Riferimenti, {&riferimentiDef()}, folder).close();
    } catch (const std::exception& e) {
        throw framework::RunError("Impossibile creare l'archivio " + std::string(file::Riferimenti) + ": " + e.what());
    }
}

// Each row is copied into plain strings while the database is open, so the result outlives it. A
// NULL field becomes an empty text through testo.
std::vector<RigaRiferimento> riferimentiDi(const fs::path& folder, int tipo) {
    std::vector<RigaRiferimento> r;
    nellaTabella(folder, true, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(std::string("SELECT * FROM Riferimenti") + kDelTipo,
                                           db::RecordsetType::Snapshot, {kHotel, tipo});
        for (; !rs.eof(); rs.moveNext())
            r.push_back({testo(rs.value(R::Originale)), testo(rs.value(R::Descrizione)), testo(rs.value(R::Riferimento))});
    });
    return r;
}

// When several rows share the code, the first one the query returns is taken.
std::optional<RigaRiferimento> trovaRiferimento(const fs::path& folder, int tipo, std::string_view codice) {
    std::optional<RigaRiferimento> r;
    const std::string chiave = text::Trim(codice);
    nellaTabella(folder, true, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(std::string("SELECT * FROM Riferimenti") + kDelTipo + " AND Originale = ?",
                                           db::RecordsetType::Snapshot, {kHotel, tipo, chiave});
        if (!rs.eof())
            r = RigaRiferimento{testo(rs.value(R::Originale)), testo(rs.value(R::Descrizione)),
                            testo(rs.value(R::Riferimento))};
    });
    return r;
}

// The lambda runs one query and keeps the first row's description. A row found with a NULL
// description gives an empty text, which differs from the nullopt of a code not found. Kind 1
// falls to the default case and opens no archive.
std::optional<std::string> descrizioneOrigine(const fs::path& folder, int tipo, std::string_view codice) {
    std::optional<std::string> trovata;
    auto cerca = [&](const char* archivio, const std::string& sql, const std::vector<db::Value>& params) {
        framework::readArchive(folder, archivio, [&](db::Database& d) {
            db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
            if (!rs.eof()) trovata = testo(rs.value("Descrizione"));
        });
    };
    // Item and VAT codes are numbers in their tables, so the typed text is compared by value:
    // "007" finds code 7.
    const int numero = static_cast<int>(text::Val(codice));
    switch (tipo) {
    case kContropartite:
        cerca(A::file::VociFattura, "SELECT Descrizione FROM VociFattura WHERE NumeroHotel = ? AND Codice = ?",
              {kHotel, numero});
        break;
    case kCodiciIva:
        cerca(A::file::CodiciIva, "SELECT Descrizione FROM CodiciIva WHERE NumeroHotel = ? AND Codice = ?",
              {kHotel, numero});
        break;
    case kFormePagamento:
        // Trimmed on both sides, so a Sigla stored with padding blanks still matches the code.
        cerca(A::file::CodiciVari,
              "SELECT Descrizione FROM CodiciVari WHERE NumeroHotel = ? AND Tipo = ? AND Trim(Sigla) = ?",
              {kHotel, A::CodiciVari::kFormePagamento, text::Trim(codice)});
        break;
    default: break;
    }
    return trovata;
}

// Works in two steps: the seeds are gathered in memory, then written together. It does not look
// for rows already present, so call it for a kind that has none, or its codes are added a second
// time.
void CaricaRiferimenti(const fs::path& folder, int tipo) {
    std::vector<std::pair<std::string, std::string>> semi;
    switch (tipo) {
    case kCausali:
        semi = {{"F", "Fattura"}, {"R", "Ricevuta"}, {"FA", "Fattura di Accredito"}, {"RA", "Ricevuta di Accredito"}};
        break;
    case kContropartite:
        framework::readArchive(folder, A::file::VociFattura, [&](db::Database& d) {
            // The condition keeps the head of each group: an item with code 1 and group 1 is
            // seeded, an item with code 5 and group 1 is not.
            db::Recordset rs = d.openRecordset(
                "SELECT Codice, Descrizione FROM VociFattura WHERE NumeroHotel = ? AND GruppoFatturazione = Codice",
                db::RecordsetType::Snapshot, {kHotel});
            for (; !rs.eof(); rs.moveNext())
                semi.emplace_back(std::to_string(rs.value("Codice").toLong()),
                                  descrizioneSeme(testo(rs.value("Descrizione"))));
        });
        break;
    case kCodiciIva:
        // This reader may raise a db::Error, which is turned here into the RunError that callers
        // expect.
        try {
            const A::CodiciIvaHotel codici = A::CodiciIvaHotel::leggi(folder, kHotel);
            for (const A::CodiciIvaHotel::Codice& c : codici.codici())
                semi.emplace_back(std::to_string(c.Codice), descrizioneSeme(c.Descrizione));
        } catch (const db::Error& e) {
            throw framework::RunError(std::string("Impossibile leggere l'archivio ") + e.what());
        }
        break;
    case kFormePagamento:
        framework::readArchive(folder, A::file::CodiciVari, [&](db::Database& d) {
            db::Recordset rs = d.openRecordset(
                "SELECT Sigla, Descrizione FROM CodiciVari WHERE NumeroHotel = ? AND Tipo = ?",
                db::RecordsetType::Snapshot, {kHotel, A::CodiciVari::kFormePagamento});
            for (; !rs.eof(); rs.moveNext())
                semi.emplace_back(text::Trim(testo(rs.value("Sigla"))), descrizioneSeme(testo(rs.value("Descrizione"))));
        });
        break;
    // An unknown kind leaves before the table is opened for writing.
    default: return;
    }
    // Opened after the source archive has been read to its end, so a failed read adds no rows.
    nellaTabella(folder, false, [&](db::Database& d) {
        d.beginTrans();
        // The reference starts as one blank, and an empty code or description is stored the same
        // way, matching memorizzato.
        for (const auto& [originale, descrizione] : semi)
            d.execute("INSERT INTO Riferimenti (NumeroHotel, TipoCodice, Originale, Descrizione, Riferimento) "
                      "VALUES (?, ?, ?, ?, ' ')",
                      {kHotel, tipo, originale.empty() ? std::string(" ") : originale,
                       descrizione.empty() ? std::string(" ") : descrizione});
        d.commitTrans();
    });
}

void registraRiferimento(const fs::path& folder, int tipo, std::string_view codice, std::string_view descrizione,
                         std::string_view riferimento) {
    // Trimmed before it is normalised, so " 12 " is stored as "12" and is found by the lookups,
    // which trim too.
    const std::string chiave = memorizzato(text::Trim(codice));
    const std::string d = memorizzato(descrizione), r = memorizzato(riferimento);
    nellaTabella(folder, false, [&](db::Database& db) {
        db.beginTrans();
        // The update comes first and its row count decides: zero means the code is new and is
        // inserted. This keeps a second registration of a code from adding a second row. Both
        // statements share one transaction.
        const long cambiate = db.execute(std::string("UPDATE Riferimenti SET Originale = ?, Descrizione = ?, "
                                                     "Riferimento = ?") + kDelTipo + " AND Originale = ?",
                                         {chiave, d, r, kHotel, tipo, chiave});
        if (cambiate == 0)
            db.execute("INSERT INTO Riferimenti (NumeroHotel, TipoCodice, Originale, Descrizione, Riferimento) "
                       "VALUES (?, ?, ?, ?, ?)",
                       {kHotel, tipo, chiave, d, r});
        db.commitTrans();
    });
}

// Removes each row of the kind with that code, so duplicates go together; the count of deleted
// rows gives the answer.
bool cancellaRiferimento(const fs::path& folder, int tipo, std::string_view codice) {
    long tolte = 0;
    nellaTabella(folder, false, [&](db::Database& d) {
        tolte = d.execute(std::string("DELETE FROM Riferimenti") + kDelTipo + " AND Originale = ?",
                          {kHotel, tipo, text::Trim(codice)});
    });
    return tolte > 0;
}

} // namespace ledger
