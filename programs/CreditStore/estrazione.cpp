/*
 * Copies a period's pending credits and their payments into DBS.mdb, and gives each credit and its
 * payments one shared key of 20 characters. The archives are read into memory first, and
 * companies, invoices and payments are then indexed for lookup. Inside one rebuild and one
 * transaction each credit gets its address, from its company or else from its invoice, and is
 * written just before its payments. Two kinds of key are at work: PostiChiave matches rows between
 * the archives, while chiave builds the one that is stored. A run lock must be held by whoever
 * calls the writing functions.
 */
#include "programs/CreditStore/estrazione.h"

#include "programs/ledger_common/archivi_lavoro.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/files/files.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace creditstore {

namespace {

namespace A = archives;
namespace fs = std::filesystem;
using db::FieldType;

constexpr char kSospesiMdb[] = "Sospesi.mdb", kDitteMdb[] = "DitteAbituali.mdb", kFattureMdb[] = "Fatture.mdb";
// The order matters: CopiaSospesi takes hotel, date, kind, number and counter from these positions
// 0 to 4.
constexpr std::array<const char*, 5> kChiaveDocumento = {"NumeroHotel", "DataEmissione", "TipoDocumento",
                                                         "NDocumento", "Contatore"};
// The order matters here too. Position 2 is the town, whose column is spelled with an accent among
// the invoices, and positions 4 and 5 have no counterpart there.
constexpr std::array<const char*, 6> kIndirizzo = {"Indirizzo", "CAP", "Localita", "Provincia", "Telefono1", "Fax"};

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

std::vector<std::string> nomi(const db::TableDef& def) {
    std::vector<std::string> n;
    for (const db::FieldDef& f : def.fields) n.push_back(f.name);
    return n;
}

// Names a credit in error messages, for example "Fattura n. 5 del 20260310".
std::string credito(const db::Value& tipo, const db::Value& numero, const db::Value& data) {
    return testo(tipo) + " " + testo(numero) + " del " + testo(data);
}

// Right-aligns a number in five places, so that each part of the key keeps its position: 10
// becomes three blanks and "10". Null counts as 0. A longer number stops the run, because cutting
// it could give two credits the same key; a minus sign takes one of the five places.
std::string aDestra(const db::Value& v, std::string_view cosa, const std::string& di) {
    const std::string t = std::to_string(v.isNull() ? 0 : v.toLong());
    if (t.size() > 5)
        throw framework::RunError("Il sospeso " + di + " non entra nella chiave di DBS.mdb: " + std::string(cosa) +
                                  " " + t + " ha pi\xf9 di cinque cifre");
    return std::string(5 - t.size(), ' ') + t;
}

// The places of the five key fields in a table read, and the key as one text.
struct PostiChiave {
    std::array<int, 5> posti{};
    PostiChiave(const ledger::Righe& t, std::string_view archivio, std::string_view tabella) {
        for (size_t i = 0; i < posti.size(); ++i) posti[i] = t.necessario(kChiaveDocumento[i], archivio, tabella);
    }
    // The separator keeps neighbouring fields apart: without it, number 1 with counter 23 and
    // number 12 with counter 3 would give the same text. Null and empty text give the same key.
    std::string di(const std::vector<db::Value>& r) const {
        std::string k;
        for (int p : posti) k += testo(r[p]) + '\x01';
        return k;
    }
};

struct Letti {
    ledger::Righe sospesi, pagamenti, ditte, fatture;
};

// Expects both dates in the stored "YYYYMMDD" form, so that comparing them as text follows the
// calendar.
Letti leggiArchivi(const fs::path& folder, const std::string& dal, const std::string& al) {
    Letti l;
    framework::readArchive(folder, kSospesiMdb, [&](db::Database& d) {
        l.sospesi = ledger::leggiRighe(d, kSospesiMdb, "Sospesi",
                                       "SELECT * FROM Sospesi WHERE DataEmissione >= ? AND DataEmissione <= ? "
                                       "ORDER BY DataEmissione",
                                       {dal, al});
        // Chosen by document number alone, so payments of other documents with the same number can
        // come along. The key of five fields sorts them out in CopiaSospesi.
        l.pagamenti = ledger::leggiRighe(d, kSospesiMdb, "Pagamenti",
                                         "SELECT * FROM Pagamenti WHERE NDocumento IN (SELECT NDocumento FROM Sospesi "
                                         "WHERE DataEmissione >= ? AND DataEmissione <= ?)",
                                         {dal, al});
    });
    framework::readArchive(folder, kDitteMdb, [&](db::Database& d) {
        // Read without a condition on the hotel, because the lookup goes by hotel and code
        // together.
        l.ditte = ledger::leggiRighe(d, kDitteMdb, "DitteAbituali",
                                     "SELECT NumeroHotel, Codice, Indirizzo, CAP, Localita, Provincia, Telefono1, Fax "
                                     "FROM DitteAbituali",
                                     {});
    });
    framework::readArchive(folder, kFattureMdb, [&](db::Database& d) {
        // The town's column has an accented name, hence the brackets and the byte \xe0. No
        // telephone or fax is read from the invoices.
        l.fatture = ledger::leggiRighe(d, kFattureMdb, "DatiFattura",
                                       "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, Indirizzo, CAP, "
                                       "[Localit\xe0], Provincia FROM DatiFattura WHERE DataEmissione >= ? AND "
                                       "DataEmissione <= ?",
                                       {dal, al});
    });
    return l;
}

} // namespace

// Chiave must stay the first field, because the copy writes the key at position 0, and its 20
// characters are the exact length that chiave produces.
const db::TableDef& dbsSospesi() {
    static const db::TableDef def{"Sospesi",
                                  {{"Chiave", FieldType::Text, 20},       {"NumeroHotel", FieldType::Integer},
                                   {"DataEmissione", FieldType::Text, 8}, {"TipoDocumento", FieldType::Text, 15},
                                   {"NDocumento", FieldType::Long},       {"Contatore", FieldType::Integer},
                                   {"CodiceDitta", FieldType::Long},      {"NomeDitta", FieldType::Text, 100},
                                   {"Indirizzo", FieldType::Text, 100},   {"CAP", FieldType::Text, 10},
                                   {"Localita", FieldType::Text, 100},    {"Provincia", FieldType::Text, 2},
                                   {"Telefono1", FieldType::Text, 20},    {"Fax", FieldType::Text, 20},
                                   {"CodiceCliente", FieldType::Long},    {"NomeCliente", FieldType::Text, 40},
                                   {"ImportoPagato", FieldType::Currency}, {"ImportoDaPagare", FieldType::Currency}}};
    return def;
}

// Starts with the same Chiave as the credits' table, which ties a payment to its credit.
const db::TableDef& dbsPagamenti() {
    static const db::TableDef def{"Pagamenti",
                                  {{"Chiave", FieldType::Text, 20},        {"NumeroHotel", FieldType::Integer},
                                   {"DataEmissione", FieldType::Text, 8},  {"TipoDocumento", FieldType::Text, 15},
                                   {"NDocumento", FieldType::Long},        {"Contatore", FieldType::Integer},
                                   {"DataPagamento", FieldType::Text, 8},  {"OrarioPagamento", FieldType::Text, 4},
                                   {"FormaPagamento", FieldType::Text, 6}, {"ImportoPagamento", FieldType::Currency}}};
    return def;
}

framework::RunLock prendiTurno(const fs::path& folder, std::chrono::milliseconds wait) {
    return framework::RunLock("CreditStore", "Un'altra postazione sta creando il database dei sospesi: riprovare fra poco.",
                              folder, wait);
}

void PreparaDBS(const framework::RunLock& turno) {
    try {
        // An existing database is left as it is; a new one is made with both tables empty and
        // closed at once.
        if (!files::exists(files::resolve(turno.folder(), kDBS)))
            A::createWhole(kDBS, {&dbsSospesi(), &dbsPagamenti()}, turno.folder()).close();
    } catch (const std::exception& e) {
        // Whatever fails comes out as a RunError naming the database, with the cause at the end.
        throw framework::RunError(std::string("Impossibile creare il database ") + kDBS + ": " + e.what());
    }
}

// Joins parts of fixed width, 5 + 8 + 1 + 5 + 1 = 20 characters: company, date, first letter of
// the kind, number and counter. Company 10 with "Fattura n." 5 of 20260310 and counter 0 gives "
// 1020260310F    50". A part that does not fit is a RunError naming the credit.
std::string chiave(const db::Value& codiceDitta, const db::Value& dataEmissione, const db::Value& tipoDocumento,
                   const db::Value& nDocumento, const db::Value& contatore) {
    const std::string di = credito(tipoDocumento, nDocumento, dataEmissione);
    const std::string data = testo(dataEmissione);
    // A date of another length would shift all the parts that follow it.
    if (data.size() != 8)
        throw framework::RunError("Il sospeso " + di + " non entra nella chiave di DBS.mdb: la data di emissione \"" +
                                  data + "\" non ha otto caratteri");
    // A missing counter is written as 0.
    const long serie = contatore.isNull() ? 0 : contatore.toLong();
    if (serie < 0 || serie > 9)
        throw framework::RunError("Il sospeso " + di + " non entra nella chiave di DBS.mdb: il contatore " +
                                  std::to_string(serie) + " ha pi\xf9 di una cifra");
    const std::string tipo = testo(tipoDocumento);
    // An empty kind takes a blank, so the number still starts at the same place.
    return aDestra(codiceDitta, "il codice ditta", di) + data + (tipo.empty() ? ' ' : tipo[0]) +
           aDestra(nDocumento, "il numero del documento", di) + std::to_string(serie);
}

Copiati CopiaSospesi(const framework::RunLock& turno, std::string_view dal, std::string_view al,
                     const Avanzamento& avanzamento) {
    // All the archives are read before the rebuild begins, so a failure in reading leaves DBS.mdb
    // untouched. The indexes below hold positions in these rows, which must therefore stay
    // unchanged until the end.
    const Letti l = leggiArchivi(turno.folder(), ledger::dataArchivio(dal), ledger::dataArchivio(al));
    const ledger::Righe& s = l.sospesi;
    const PostiChiave ks(s, kSospesiMdb, "Sospesi"), kp(l.pagamenti, kSospesiMdb, "Pagamenti"),
        kf(l.fatture, kFattureMdb, "DatiFattura");
    const int hotel = ks.posti[0], data = ks.posti[1], tipo = ks.posti[2], numero = ks.posti[3], serie = ks.posti[4];
    const int ditta = s.necessario("CodiceDitta", kSospesiMdb, "Sospesi");

    // The first company of each hotel and code, the first invoice of each key, the payments of each key.
    const int dHotel = l.ditte.necessario("NumeroHotel", kDitteMdb, "DitteAbituali");
    const int dCodice = l.ditte.necessario("Codice", kDitteMdb, "DitteAbituali");
    // An ordered map, because the standard library has no hash for std::pair.
    std::map<std::pair<long, long>, size_t> ditte;
    for (size_t i = 0; i < l.ditte.righe.size(); ++i) {
        const auto& r = l.ditte.righe[i];
        // Rows without a hotel or a code cannot be matched and are left out. For a repeated pair
        // the first row read stays.
        if (!r[dHotel].isNull() && !r[dCodice].isNull()) ditte.try_emplace({r[dHotel].toLong(), r[dCodice].toLong()}, i);
    }
    std::unordered_map<std::string, size_t> fatture;
    for (size_t i = 0; i < l.fatture.righe.size(); ++i) fatture.try_emplace(kf.di(l.fatture.righe[i]), i);
    std::unordered_map<std::string, std::vector<size_t>> pagamenti;
    // Positions are added in reading order, so the payments of a credit are written in the order
    // in which they were read.
    for (size_t i = 0; i < l.pagamenti.righe.size(); ++i) pagamenti[kp.di(l.pagamenti.righe[i])].push_back(i);

    std::array<int, kIndirizzo.size()> daDitta{}, daFattura{};
    for (size_t i = 0; i < kIndirizzo.size(); ++i) {
        daDitta[i] = l.ditte.necessario(kIndirizzo[i], kDitteMdb, "DitteAbituali");
        // Position 2 is looked up under its accented spelling, the one the invoices' query
        // selects.
        const std::string campo = i == 2 ? "Localit\xe0" : kIndirizzo[i];
        // -1 marks the telephone and the fax, which an invoice cannot supply.
        daFattura[i] = i >= 4 ? -1 : l.fatture.necessario(campo, kFattureMdb, "DatiFattura");
    }

    const db::TableDef &ts = dbsSospesi(), &tp = dbsPagamenti();
    const std::vector<std::string> campiS = nomi(ts), campiP = nomi(tp);
    // Each field of DBS.mdb from the source field of the same name (-1: none), set for a row.
    auto dalla = [](const std::vector<std::string>& campi, const ledger::Righe& sorgente) {
        std::vector<int> d;
        for (const std::string& c : campi) d.push_back(sorgente.posto(c));
        return d;
    };
    const std::vector<int> dallaS = dalla(campiS, s), dallaP = dalla(campiP, l.pagamenti);
    // A name missing from the list would give its size, past the last field, so the names in
    // kIndirizzo must also be fields of the credits' table.
    auto posto = [](const std::vector<std::string>& campi, std::string_view nome) {
        return static_cast<size_t>(std::find(campi.begin(), campi.end(), nome) - campi.begin());
    };
    std::array<size_t, kIndirizzo.size()> postiIndirizzo{};
    for (size_t i = 0; i < kIndirizzo.size(); ++i) postiIndirizzo[i] = posto(campiS, kIndirizzo[i]);

    Copiati c;
    // Both tables are rebuilt and filled together, so credits and payments come from the same run.
    framework::rebuildWorkDatabase(turno, kDBS, {&ts, &tp}, [&](db::Database& w) {
        w.beginTrans();
        ledger::CopiaPerNome scriviS(w, ts, campiS), scriviP(w, tp, campiP);
        std::vector<db::Value> rs(campiS.size()), rp(campiP.size());
        // The total for the payments' gauge counts all the payments read, including those whose
        // full key matches no credit.
        const size_t selezionati = l.pagamenti.righe.size();
        for (size_t n = 0; n < s.righe.size(); ++n) {
            const std::vector<db::Value>& r = s.righe[n];
            // Rows with no hotel, or a hotel of zero or less, are left out together with their
            // payments and do not enter the count returned.
            if (r[hotel].isNull() || r[hotel].toLong() <= 0) continue;
            // Counts the rows read, skipped ones included, against the same total: the third of
            // four rows reports 3 of 4 even if the second was skipped.
            if (avanzamento.sospesi) avanzamento.sospesi(n + 1, s.righe.size());
            // A credit that does not fit the key throws here, before the commit, and so stops the
            // whole run.
            const std::string k = chiave(r[ditta], r[data], r[tipo], r[numero], r[serie]);
            for (size_t i = 0; i < campiS.size(); ++i) rs[i] = dallaS[i] < 0 ? db::Value() : r[dallaS[i]];
            rs[0] = k;
            const auto d = r[ditta].isNull() ? ditte.end() : ditte.find({r[hotel].toLong(), r[ditta].toLong()});
            // The invoice is looked up only when the company was not found. A company found
            // supplies all six fields, even where its own are blank; the two sources are not
            // mixed.
            const auto f = d != ditte.end() ? fatture.end() : fatture.find(ks.di(r));
            for (size_t i = 0; i < kIndirizzo.size(); ++i) {
                // The blank stays when neither source has the field, as for the telephone of a
                // credit that has just an invoice.
                db::Value v(" ");
                if (d != ditte.end()) v = l.ditte.righe[d->second][daDitta[i]];
                else if (f != fatture.end() && daFattura[i] >= 0) v = l.fatture.righe[f->second][daFattura[i]];
                rs[postiIndirizzo[i]] = v;
            }
            scriviS.copia(rs);
            ++c.sospesi;
            // Looks for the five fields of the credit itself, not for the stored key, which keeps
            // just the first letter of the kind.
            const auto pp = pagamenti.find(ks.di(r));
            if (pp == pagamenti.end()) continue;
            for (size_t i : pp->second) {
                const std::vector<db::Value>& p = l.pagamenti.righe[i];
                ++c.pagamenti;
                // If two credits have the same five fields, their payments are written for both
                // and the count can pass the total. The test keeps the gauge from being sent
                // beyond it.
                if (c.pagamenti <= selezionati && avanzamento.pagamenti) avanzamento.pagamenti(c.pagamenti, selezionati);
                for (size_t j = 0; j < campiP.size(); ++j) rp[j] = dallaP[j] < 0 ? db::Value() : p[dallaP[j]];
                // The payment takes the key of its credit, since the company code in that key
                // comes from the credit's row.
                rp[0] = k;
                scriviP.copia(rp);
            }
        }
        w.commitTrans();
    });
    return c;
}

Copiati CopiaSospesi(const fs::path& folder, std::string_view dal, std::string_view al, const Avanzamento& avanzamento) {
    // Held until the copy has returned.
    const framework::RunLock turno = prendiTurno(folder);
    return CopiaSospesi(turno, dal, al, avanzamento);
}

std::string esito(const Copiati& c) {
    // The credits must be tested first: with none copied there are no payments either, and the
    // second message would speak of credits that are not there.
    if (c.sospesi == 0) return "Nessun sospeso nel periodo: il database DBS.mdb \xe8 stato creato vuoto.";
    if (c.pagamenti == 0) return "Nessun pagamento per i sospesi del periodo: il database DBS.mdb contiene i soli sospesi.";
    return {};
}

} // namespace creditstore
