/*
 * Turns one period's pending credits into the rows of a work database that is built anew on each
 * run. The overload that takes a folder gets the run lock and hands it to the one that does the
 * work. There the archives are read into memory, the companies are indexed by code and the column
 * positions are found by name. After that the rows are written inside one transaction of the
 * rebuild. The filtering by hotel, date, open amount and company name is left to the SQL, so the
 * loop over the credits writes a row for each one read.
 */
#include "programs/CreditMove/conversione.h"

#include "programs/ledger_common/archivi_lavoro.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <unordered_map>

namespace creditmove {

namespace {

namespace A = archives;
namespace fs = std::filesystem;
using db::FieldType;

// The fields taken from the company, fields 8 to 22.
constexpr std::array<const char*, 15> kDatiDitta = {
    "Indirizzo", "CAP", "Localita", "Provincia", "Nazione", "Lingua", "Etichetta", "Telefono1",
    "Telefono2", "Telefono3", "Fax", "TipoDitta", "PartitaIva", "CodiceFiscale", "Interlocutore"};

// Null gives an empty text, so messages and progress lines can be joined without testing each
// value.
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// The stored "YYYYMMDD" as a date; a text that is no date stops the run naming the credit.
db::Value dataVera(const std::string& emissione, const std::string& credito) {
    // Stays empty unless the text has the right shape and also names a day of the calendar:
    // "20260332" passes the digit test, but day 32 gives no date.
    std::optional<text::Date> d;
    // The digits are tested before std::stoi runs, because stoi throws its own exception on
    // letters and accepts a leading blank or sign.
    if (emissione.size() == 8 && std::all_of(emissione.begin(), emissione.end(), [](char c) { return c >= '0' && c <= '9'; }))
        d = text::Date::fromParts(std::stoi(emissione.substr(0, 4)), std::stoi(emissione.substr(4, 2)),
                                  std::stoi(emissione.substr(6, 2)));
    if (!d) throw framework::RunError("Il sospeso " + credito + " ha una data di emissione errata: \"" + emissione + "\"");
    return db::Value::date(d->serial());
}

// A company's text cut to the room its field has here: NuoviSospesi keeps shorter fields
// than the companies' archive for some of them, and the engine refuses a longer text.
db::Value adatta(const db::Value& v, const db::FieldDef& f) {
    // Null and values that are not text pass through as they are; the cut concerns text going into
    // a text field.
    if (f.type != FieldType::Text || !v.isText()) return v;
    const std::string t = v.toText();
    // A text that fits keeps its trailing blanks. A longer one loses them first and is then cut: a
    // PartitaIva of 16 characters, "0123456789012345", becomes "01234567890" in its field of 11.
    if (static_cast<int>(t.size()) <= f.size) return v;
    return text::Left(text::RTrim(t), f.size);
}

// The rows outlive the reading of the archives, so the rest of the run works from memory.
struct Letti {
    ledger::Righe ditte, sospesi;
};

// Expects the dates already in the stored "YYYYMMDD" form, where the order of the texts is the
// order of the days.
Letti leggiArchivi(const fs::path& folder, const std::string& dal, const std::string& al, std::string_view daDitta,
                   std::string_view aDitta) {
    Letti l;
    framework::readArchive(folder, A::file::DitteAbituali, [&](db::Database& d) {
        // The names are bound as parameters, so a quote in "D'ANGELO" stays part of the value. The
        // order by name decides which company is kept when two share a code.
        l.ditte = ledger::leggiRighe(d, A::file::DitteAbituali, A::DitteAbituali::kTable,
                                     "SELECT Codice, Indirizzo, CAP, Localita, Provincia, Nazione, Lingua, Etichetta, "
                                     "Telefono1, Telefono2, Telefono3, Fax, TipoDitta, PartitaIva, CodiceFiscale, "
                                     "Interlocutore FROM DitteAbituali WHERE RagioneSociale >= ? AND RagioneSociale <= ? "
                                     "ORDER BY RagioneSociale",
                                     {std::string(daDitta), std::string(aDitta)});
    });
    framework::readArchive(folder, A::file::Sospesi, [&](db::Database& d) {
        // Besides the credits paid in full, the comparisons leave out rows whose amount to pay or
        // issue date is null.
        l.sospesi = ledger::leggiRighe(d, A::file::Sospesi, A::Sospesi::kTable,
                                       "SELECT DataEmissione, TipoDocumento, NDocumento, Contatore, CodiceDitta, NomeDitta, "
                                       "CodiceCliente, NomeCliente, ImportoPagato, ImportoDaPagare FROM Sospesi WHERE "
                                       "NumeroHotel = 1 AND ImportoDaPagare > 0 AND "
                                       "DataEmissione >= ? AND DataEmissione <= ? ORDER BY DataEmissione",
                                       {dal, al});
    });
    return l;
}

} // namespace

// The definition is built on the first call and lives until the program ends, so its address can
// be handed to the rebuild. The order of its fields is also the order of the values in a row
// written by ConvertiSospesi.
const db::TableDef& nuoviSospesi() {
    static const db::TableDef def{
        "NuoviSospesi",
        {{"NumeroHotel", FieldType::Integer},   {"DataEmissione", FieldType::Date},
         {"TipoDocumento", FieldType::Text, 15}, {"NDocumento", FieldType::Long},
         {"Contatore", FieldType::Integer},      {"CodiceDitta", FieldType::Long},
         {"NomeDitta", FieldType::Text, 40},     {"Indirizzo", FieldType::Text, 30},
         {"CAP", FieldType::Text, 10},           {"Localita", FieldType::Text, 30},
         {"Provincia", FieldType::Text, 2},      {"Nazione", FieldType::Text, 6},
         {"Lingua", FieldType::Text, 3},         {"Etichetta", FieldType::Text, 20},
         {"Telefono1", FieldType::Text, 20},     {"Telefono2", FieldType::Text, 20},
         {"Telefono3", FieldType::Text, 20},     {"Fax", FieldType::Text, 20},
         {"TipoDitta", FieldType::Text, 10},     {"PartitaIva", FieldType::Text, 11},
         {"CodiceFiscale", FieldType::Text, 16}, {"Interlocutore", FieldType::Text, 30},
         {"CodiceCliente", FieldType::Long},     {"NomeCliente", FieldType::Text, 40},
         {"ImportoPagato", FieldType::Currency}, {"ImportoDaPagare", FieldType::Currency},
         {"Totale", FieldType::Currency}}};
    return def;
}

framework::RunLock prendiTurno(const fs::path& folder, std::chrono::milliseconds wait) {
    return framework::RunLock("CreditMove", "Un'altra postazione sta convertendo i crediti sospesi: riprovare fra poco.",
                              folder, wait);
}

void CreaNuoviSospesi(const framework::RunLock& turno) {
    // With no function to fill it, the table is left without rows. The caller's lock is taken by
    // reference and so is held for the whole rebuild.
    framework::rebuildWorkDatabase(turno, kNuoviSospesi, {&nuoviSospesi()}, {});
}

size_t ConvertiSospesi(const framework::RunLock& turno, std::string_view dal, std::string_view al,
                       std::string_view daDitta, std::string_view aDitta, const Avanzamento& avanzamento) {
    static constexpr char S[] = "Sospesi.mdb", D[] = "DitteAbituali.mdb";
    // This copy of the rows must live to the end of the method: `s` and the lookups below refer
    // into it by position.
    const Letti l = leggiArchivi(turno.folder(), ledger::dataArchivio(dal), ledger::dataArchivio(al), daDitta, aDitta);
    const ledger::Righe& s = l.sospesi;
    // The columns the loop reads directly are looked up here, before the rebuild starts, so the
    // old copy is still untouched at this point.
    const int data = s.necessario("DataEmissione", S, "Sospesi"), tipo = s.necessario("TipoDocumento", S, "Sospesi"),
              numero = s.necessario("NDocumento", S, "Sospesi"), ditta = s.necessario("CodiceDitta", S, "Sospesi"),
              nomeDitta = s.necessario("NomeDitta", S, "Sospesi"), pagato = s.necessario("ImportoPagato", S, "Sospesi"),
              daPagare = s.necessario("ImportoDaPagare", S, "Sospesi");
    const int codice = l.ditte.necessario("Codice", D, "DitteAbituali");
    // Runs parallel to kDatiDitta, as postiDitta does below: the same index gives the source
    // column here and the target field there.
    std::array<int, kDatiDitta.size()> datiDitta{};
    for (size_t i = 0; i < kDatiDitta.size(); ++i) datiDitta[i] = l.ditte.necessario(kDatiDitta[i], D, "DitteAbituali");
    // The first company of the range, in name order, with each code.
    std::unordered_map<int32_t, size_t> perCodice;
    for (size_t i = 0; i < l.ditte.righe.size(); ++i) {
        const db::Value& c = l.ditte.righe[i][codice];
        // try_emplace leaves an existing entry alone, so a later company with the same code
        // changes nothing. Null codes are left out, since toLong needs a value.
        if (!c.isNull()) perCodice.try_emplace(c.toLong(), i);
    }

    const db::TableDef& def = nuoviSospesi();
    std::vector<std::string> campi;
    for (const db::FieldDef& f : def.fields) campi.push_back(f.name);
    // A name that is not in the table would give campi.size(), one past the last field. The names
    // asked for here, those of kDatiDitta included, must therefore be spelled as in
    // nuoviSospesi().
    auto posto = [&](std::string_view nome) {
        return static_cast<size_t>(std::find(campi.begin(), campi.end(), nome) - campi.begin());
    };
    // Where each written field stands, found once for every row.
    const size_t postoHotel = posto("NumeroHotel"), postoEmissione = posto("DataEmissione"), postoTotale = posto("Totale");
    std::array<size_t, kDatiDitta.size()> postiDitta{};
    // "Indirizzo" gives 7 and "Interlocutore" 21, counting from zero.
    for (size_t i = 0; i < kDatiDitta.size(); ++i) postiDitta[i] = posto(kDatiDitta[i]);
    framework::rebuildWorkDatabase(turno, kNuoviSospesi, {&def}, [&](db::Database& w) {
        w.beginTrans();
        ledger::CopiaPerNome scrivi(w, def, campi);
        std::vector<int> dalla;
        // A negative place marks a field the credits' query does not supply, such as "Totale" or
        // the address; the loop starts it as null.
        for (const std::string& c : campi) dalla.push_back(s.posto(c));
        std::vector<db::Value> riga(def.fields.size());
        for (const std::vector<db::Value>& r : s.righe) {
            // The same row buffer serves all the credits. Each place is set again here, so no
            // value of the previous credit is carried over, and the special fields are then
            // written over this plain copy.
            for (size_t i = 0; i < campi.size(); ++i) riga[i] = dalla[i] < 0 ? db::Value() : r[dalla[i]];
            const std::string emissione = testo(r[data]);
            const std::string credito = testo(r[tipo]) + " " + testo(r[numero]);
            riga[postoHotel] = db::Value::integer(1);
            // Replaces the stored text that the copy by name has just put here, so it must come
            // after it.
            riga[postoEmissione] = dataVera(emissione, credito + " del " + emissione);
            const text::Currency p = r[pagato].isNull() ? text::Currency() : r[pagato].toCurrency();
            const text::Currency dp = r[daPagare].isNull() ? text::Currency() : r[daPagare].toCurrency();
            // A null amount counts as zero: 60 still to pay and 40 paid give 100.
            riga[postoTotale] = dp + p;
            // A credit without a company code and one whose company lies outside the chosen names
            // both end at perCodice.end().
            const auto trovata = r[ditta].isNull() ? perCodice.end() : perCodice.find(r[ditta].toLong());
            for (size_t i = 0; i < kDatiDitta.size(); ++i) {
                const size_t k = postiDitta[i];
                // Without a company the fifteen fields get a single blank, not null. With one, a
                // null in the company's row stays null.
                riga[k] = trovata == perCodice.end() ? db::Value(" ")
                                                     : adatta(l.ditte.righe[trovata->second][datiDitta[i]], def.fields[k]);
            }
            scrivi.copia(riga);
            // The callback is optional, and calling an empty std::function would throw. It runs
            // before the commit, so an exception from it also abandons the rows.
            if (avanzamento)
                avanzamento({emissione, testo(r[tipo]) + testo(r[numero]), testo(r[nomeDitta]), testo(r[daPagare])});
        }
        w.commitTrans();
    });
    // Equals the number of rows written, because the loop skips none and a failure leaves by
    // exception.
    return s.righe.size();
}

size_t ConvertiSospesi(const fs::path& folder, std::string_view dal, std::string_view al, std::string_view daDitta,
                       std::string_view aDitta, const Avanzamento& avanzamento) {
    // The lock is a local object, held until the conversion has returned.
    const framework::RunLock turno = prendiTurno(folder);
    return ConvertiSospesi(turno, dal, al, daDitta, aDitta, avanzamento);
}

} // namespace creditmove
