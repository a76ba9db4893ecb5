/*
 * Opens the archives read-only and copies what a statement needs into plain structs, sums and
 * maps, so callers never handle a recordset. The queries go through select as snapshots with their
 * values bound, and the number and money helpers turn nulls into zero. The card from leggiScheda
 * comes first: its head flags and code drive componenti, and its NVoucher has the form
 * caparraVoucher parses. Deposits, translations and departments accept a closed archive and return
 * an empty result; the other readers query the database they are given at once.
 */
#include "programs/billsheet_common/statement_data.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/errors.h"
#include "platform/text/vb.h"

namespace billsheet {

namespace {

using text::Currency;

db::Value hotelValue(int16_t hotel) { return db::Value::integer(hotel); }
db::Value codeValue(int32_t code) { return db::Value::longValue(code); }

int32_t number(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
// Sum over no matching rows still gives one row, holding null; this is where it becomes a zero
// amount.
Currency money(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }

db::Recordset select(db::Database& d, const std::string& sql, const std::vector<db::Value>& params) {
    return d.openRecordset(sql, db::RecordsetType::Snapshot, params);
}

} // namespace

db::Database apriArchivio(std::string_view file, const std::filesystem::path& folder) {
    const std::filesystem::path dir = folder.empty() ? files::archivesFolder() : folder;
    // Tested before opening, so a missing archive reaches the clerk as a message naming the file
    // rather than as a database error.
    if (!files::exists(files::resolve(dir, file)))
        throw StatementError("Archivio " + std::string(file) + " non trovato: l'estratto conto non è stato stampato.");
    return db::Database::open(file, dir, true);
}

db::Database apriStorico(std::string_view file, std::string_view letters, const std::filesystem::path& folder) {
    // Without "&" the history file is looked up like a current one. With it, `folder` is ignored
    // and the location comes from archiveLocation.
    if (letters.find('&') == std::string_view::npos) return apriArchivio(file, folder);
    std::filesystem::path p;
    // A folder failure is rethrown as StatementError with its own text kept in front, so callers
    // have one exception type to catch for an archive that cannot be found.
    try {
        p = archives::archiveLocation(file, true);
    } catch (const archives::FolderError& e) {
        throw StatementError(std::string(e.what()) + " L'estratto conto non è stato stampato.");
    }
    if (!files::exists(p))
        throw StatementError("Archivio storico " + std::string(file) + " non trovato nella cartella indicata da DIROV (" +
                             files::fromPath(p.parent_path()) + "): l'estratto conto non è stato stampato.");
    return db::Database::open(files::fromPath(p.filename()), p.parent_path(), true);
}

Recapito Scheda::recapito() const { return {NomeCliente, Indirizzo, CAP, Residenza, Provincia}; }

std::optional<Scheda> leggiScheda(db::Database& schede, int16_t hotel, int32_t codice) {
    // Pairs each text column with its member and serves both the SELECT list and the copying
    // below, so the two cannot drift apart. A further text field needs one entry here and its
    // member in Scheda.
    static const std::pair<const char*, std::string Scheda::*> testi[] = {
        {"NumeroCamera", &Scheda::NumeroCamera}, {"NomeCliente", &Scheda::NomeCliente},
        {"Indirizzo", &Scheda::Indirizzo},       {"CAP", &Scheda::CAP},
        {"Residenza", &Scheda::Residenza},       {"Provincia", &Scheda::Provincia},
        {"Commento", &Scheda::Commento},         {"DataArrivo", &Scheda::DataArrivo},
        {"DataPartenza", &Scheda::DataPartenza}, {"Lingua", &Scheda::Lingua},
        {"NVoucher", &Scheda::NVoucher},         {"CapoFamiglia", &Scheda::CapoFamiglia},
        {"CapoGruppo", &Scheda::CapoGruppo}};
    // The column names joined into the SQL come from the constant table; the hotel and the code
    // stay bound parameters.
    std::string campi = "NumeroProgressivo";
    for (const auto& [campo, membro] : testi) campi += std::string(", ") + campo;
    db::Recordset rs = select(schede,
                              "SELECT " + campi + " FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroProgressivo = ?",
                              {hotelValue(hotel), codeValue(codice)});
    if (rs.eof()) return std::nullopt;
    Scheda s;
    s.NumeroProgressivo = number(rs.value("NumeroProgressivo"));
    for (const auto& [campo, membro] : testi) s.*membro = rs.value(campo).toText();
    return s;
}

std::vector<int32_t> componenti(db::Database& schede, const Scheda& s, int16_t hotel) {
    // The family flag is tested first, so a card marked as both family head and group leader lists
    // only its family. The column name is one of two literals, which is why it can be joined into
    // the SQL.
    const char* campo = s.CapoFamiglia == archives::kSi ? "CodiceCapoFamiglia"
                        : s.CapoGruppo == archives::kSi ? "CodiceCapoGruppo"
                                                        : nullptr;
    std::vector<int32_t> out;
    // A card that heads nothing costs no query.
    if (!campo) return out;
    db::Recordset rs = select(schede,
                              "SELECT NumeroProgressivo FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroComponente = 1 "
                              "AND " + std::string(campo) + " = ?",
                              {hotelValue(hotel), codeValue(s.NumeroProgressivo)});
    for (; !rs.eof(); rs.moveNext()) {
        const int32_t code = number(rs.value("NumeroProgressivo"));
        // A head recorded as the head of its own family is not a member of it.
        if (code != s.NumeroProgressivo) out.push_back(code);
    }
    return out;
}

long ospitiCamera(db::Database& schede, int16_t hotel, std::string_view camera) {
    db::Recordset rs = select(schede,
                              "SELECT Count(*) AS Ris FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroCamera = ? "
                              "AND Partito <> 'S'",
                              {hotelValue(hotel), db::Value(camera)});
    const long n = rs.eof() ? 0 : number(rs.value("Ris"));
    // A room whose guests have all left counts 0 and still gives 1.
    return n > 0 ? n : 1;
}

// The query has neither an account condition nor an ORDER BY, so with several holders the first
// row the database returns is the one used.
std::optional<Recapito> leggiIntestatario(db::Database& ditte, int16_t hotel, int32_t codice) {
    db::Recordset rs = select(ditte,
                              "SELECT RagioneSociale, Indirizzo, CAP, Località, Provincia FROM Ditta_Intestataria "
                              "WHERE NumeroHotel = ? AND CodiceCliente = ?",
                              {hotelValue(hotel), codeValue(codice)});
    if (rs.eof()) return std::nullopt;
    return Recapito{rs.value("RagioneSociale").toText(), rs.value("Indirizzo").toText(), rs.value("CAP").toText(),
                     rs.value("Località").toText(), rs.value("Provincia").toText()};
}

// The same `oggi` is compared with both ends of the period, so it must be written in the form the
// archive stores. The first and the last day both belong to the period.
std::optional<Pensione> pensioneInCorso(db::Database& arr, int16_t hotel, int32_t codice, std::string_view oggi) {
    db::Recordset rs = select(arr,
                              "SELECT NumeroCamera, Arrangiamento, ImportoTotale FROM Arrangiamento "
                              "WHERE NumeroHotel = ? AND CodiceCliente = ? AND NumeroConto = 1 AND DataInizio <= ? "
                              "AND DataFine >= ?",
                              {hotelValue(hotel), codeValue(codice), db::Value(oggi), db::Value(oggi)});
    std::optional<Pensione> p;
    for (; !rs.eof(); rs.moveNext()) {
        // Skipped before `p` is created, so a code that matches only reservation rows gives
        // nothing rather than a board with a zero total.
        if (rs.value("NumeroCamera").toText().starts_with(archives::Arrangiamento::kRigaPrenotazione)) continue;
        // The name is taken once, from the first row kept, while every kept row adds its amount:
        // rows of 50,00 and 20,00 give the first row's name and 70,00.
        if (!p) p = Pensione{rs.value("Arrangiamento").toText(), {}};
        p->totale += money(rs.value("ImportoTotale"));
    }
    return p;
}

std::vector<Acconto> acconti(db::Database& registro, int16_t hotel, int32_t codice) {
    std::vector<Acconto> out;
    // The register is keyed by the code guestAdvanceCode builds, not by the bare guest number.
    // When it cannot build one, no advance can match and the query is left out.
    const auto code = archives::guestAdvanceCode(codice);
    if (!code) return out;
    db::Recordset rs = select(registro,
                              "SELECT TipoDocumento, NDocumento, DataEmissione, Restante FROM Registro_Acconti "
                              "WHERE NumeroHotel = ? AND Codice = ?",
                              {hotelValue(hotel), db::Value(*code)});
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs.value("TipoDocumento").toText(), number(rs.value("NDocumento")),
                       rs.value("DataEmissione").toText(), money(rs.value("Restante"))});
    return out;
}

Currency caparreRicevute(db::Database& caparre, int16_t hotel, int32_t codice, std::optional<int16_t> conto) {
    if (!caparre.isOpen()) return {};
    std::string sql = "SELECT Sum(ImportoRicevuto) AS Tot FROM Caparre_Prenotazione WHERE NumeroHotel = ? "
                      "AND CodiceCliente = ?";
    std::vector<db::Value> params{hotelValue(hotel), codeValue(codice)};
    // The condition and its parameter are added together and last, because the bound values follow
    // the order of the question marks.
    if (conto) {
        sql += " AND NumeroConto = ?";
        params.push_back(db::Value::integer(*conto));
    }
    db::Recordset rs = select(caparre, sql, params);
    return rs.eof() ? Currency() : money(rs.value("Tot"));
}

// The amount is what follows the first two characters, so the length in substr has to agree with
// the prefix "V:". With a decimal comma "V:120,50" gives 120,50. Passing through single precision
// leaves about seven significant digits.
std::optional<Currency> caparraVoucher(std::string_view nvoucher) {
    if (!nvoucher.starts_with(archives::Scheda_Cliente::kVoucherDeposito)) return std::nullopt;
    // Text that is no number, or one too large, counts as no voucher deposit, so a badly typed
    // card does not stop the statement.
    try {
        return text::CCur(static_cast<double>(text::CSng(nvoucher.substr(2))));
    } catch (const text::TypeMismatchError&) {
        return std::nullopt;
    } catch (const text::OverflowError&) {
        return std::nullopt;
    }
}

std::map<int, std::string> descrizioniVoci(db::Database& voci, int16_t hotel) {
    std::map<int, std::string> out;
    db::Recordset rs = select(voci, "SELECT Codice, Descrizione FROM VociFattura WHERE NumeroHotel = ?", {hotelValue(hotel)});
    // emplace leaves a code already present alone, which is what makes the first row win. Null
    // codes are skipped because number() would file them under item 0.
    for (; !rs.eof(); rs.moveNext())
        if (!rs.value("Codice").isNull()) out.emplace(number(rs.value("Codice")), rs.value("Descrizione").toText());
    return out;
}

// A code with no row in the language is absent from the map, so a lookup must allow for a miss.
std::map<int, std::string> traduzioni(db::Database& d, int16_t hotel, std::string_view lingua) {
    std::map<int, std::string> out;
    if (!d.isOpen()) return out;
    db::Recordset rs = select(d, "SELECT Codice, Descrizione FROM TraduzioneVoci WHERE NumeroHotel = ? AND Lingua = ?",
                              {hotelValue(hotel), db::Value(lingua)});
    for (; !rs.eof(); rs.moveNext())
        if (!rs.value("Codice").isNull()) out.emplace(number(rs.value("Codice")), rs.value("Descrizione").toText());
    return out;
}

std::vector<Reparto> reparti(db::Database& d, db::Database& voci) {
    std::vector<Reparto> out;
    if (!d.isOpen()) return out;
    // Item codes are grouped by department in one pass, then matched in memory, sparing a query
    // per department. Both sides are upper-cased: an item with Reparto "bar" belongs to the
    // department "BAR".
    std::map<std::string, std::set<int>> perReparto;
    db::Recordset v = select(voci, "SELECT Codice, Reparto FROM VociFattura", {});
    for (; !v.eof(); v.moveNext())
        if (!v.value("Codice").isNull()) perReparto[text::upper(v.value("Reparto").toText())].insert(number(v.value("Codice")));
    db::Recordset rs = select(d, "SELECT Sigla, Descrizione FROM Reparti WHERE NumeroHotel = 1", {});
    for (; !rs.eof(); rs.moveNext()) {
        Reparto r{rs.value("Sigla").toText(), rs.value("Descrizione").toText(), {}};
        // A department no item names stays in the list with an empty set. The set is copied, not
        // moved, so two rows with the same Sigla both receive the codes.
        if (auto it = perReparto.find(text::upper(r.Sigla)); it != perReparto.end()) r.voci = it->second;
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace billsheet
