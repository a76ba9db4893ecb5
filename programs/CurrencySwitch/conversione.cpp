/*
 * Converts the money fields of the hotel archives from lire to euro, at most once per archive.
 * ConvertiEuro checks the rounding step and the folder first, then handles the chosen groups one
 * archive at a time. For each, the amounts and a row in the ConversioneEuro register go through
 * one transaction, and that row stops a later run from dividing the same amounts again. The
 * arithmetic stays in integers, on the 1/10000 units of Currency, widened to 128 bits. What
 * happened to each archive is collected in an Esito, which words the closing message.
 */
#include "programs/CurrencySwitch/conversione.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/errors.h"
#include "platform/text/vb.h"

#include <stdexcept>

#include <unistd.h>

namespace currencyswitch {

namespace {

using text::Currency;
using text::Int128;

// 1936,27 lire make one euro: a lira amount's 1/10000 units times 100 over this give the
// euro's 1/10000 units, exactly.
constexpr Int128 kLireCentesimi = 193627;

// Division in C++ truncates toward zero, so a negative inexact quotient needs one less: -7 / 2
// gives -3, and this returns -4. The rounding below relies on it for negative amounts.
Int128 floorDiv(Int128 n, Int128 d) {  // d > 0
    Int128 q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// The way back from 128 bits: a result outside the 64-bit range raises an error instead of
// wrapping into a wrong amount.
Currency fromRaw(Int128 raw) {
    if (raw > INT64_MAX || raw < INT64_MIN) throw text::OverflowError();
    return Currency::fromRaw(static_cast<int64_t>(raw));
}

bool digit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Checks the whole shape of the text before CCur sees it: an optional sign, digits, then an
// optional comma and decimals. "1.000,50" and ",05" pass; "0.05" does not, because a point only
// separates thousands and must be followed by three digits. A sign or a comma alone has no digit
// and is refused.
std::optional<Currency> leggiPasso(std::string_view Text1) {
    const std::string t = text::Trim(Text1);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // Before the comma: digits, or groups of three after a point.
    size_t run = 0, digits = 0;
    bool grouped = false;
    for (; i < t.size() && (digit(t[i]) || t[i] == '.'); ++i) {
        if (t[i] == '.') {
            // The first group may have one to three digits and each later one exactly three:
            // "1.000.000" passes, "1000.000" fails at its first point. The last group is checked
            // after the loop, as no point follows it.
            if (run == 0 || (grouped && run != 3) || (!grouped && run > 3)) return std::nullopt;
            grouped = true;
            run = 0;
        } else {
            ++run;
            ++digits;
        }
    }
    if (grouped && run != 3) return std::nullopt;
    if (i < t.size() && t[i] == ',')
        for (++i; i < t.size() && digit(t[i]); ++i) ++digits;
    if (digits == 0 || i != t.size()) return std::nullopt;
    try {
        // Text of the right shape may still be too large for a Currency; the caller gets the same
        // empty answer as for a malformed step.
        return text::CCur(t);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The exact euro value is kept as the fraction n / d and rounded once, to a multiple of the step.
// For 10000 lire it is 5,16457 euro; with a step of 0,05 that is 103,29 steps, so Sup gives 5,20
// while Inf and Medio give 5,15. Nessuna rounds to the fourth decimal only, giving 5,1646.
Currency EuroConv(Currency V, Currency passo, Opzione opzione) {
    if (V.raw() == 0) return {};
    const Int128 n = Int128(V.raw()) * 100;  // x = n / kLireCentesimi, in 1/10000 of a euro
    const Int128& d = kLireCentesimi;
    if (opzione == Opzione::Nessuna) return fromRaw(text::divRoundHalfEven(n, d));
    // A step of zero or below means whole euros, which also keeps the divisor d * s above zero as
    // floorDiv requires.
    const Int128 s = passo.raw() > 0 ? passo.raw() : Currency::kScale;
    Int128 k = 0;
    switch (opzione) {
    // A ceiling written as a negated floor. Sup moves toward the larger value and Inf toward the
    // smaller, so with a step of 0,05 an amount of -5,1646 becomes -5,15 under Sup and -5,20 under
    // Inf.
    case Opzione::Sup: k = -floorDiv(-n, d * s); break;
    case Opzione::Inf: k = floorDiv(n, d * s); break;
    // Adds half a step and takes the floor, with both sides doubled to stay in integers; an exact
    // half goes up, also for negative amounts.
    case Opzione::Medio: k = floorDiv(2 * n + d * s, 2 * d * s); break;
    case Opzione::Nessuna: break;
    }
    return fromRaw(k * s);
}

Currency EuroConv(Currency V, std::string_view passo, Opzione opzione) {
    // Blank text stands for a zero step, hence whole euros. Under Nessuna the text is not even
    // read, so a malformed step raises no error there.
    if (text::Trim(passo).empty() || opzione == Opzione::Nessuna) return EuroConv(V, Currency{}, opzione);
    std::optional<Currency> s = leggiPasso(passo);
    if (!s) throw std::invalid_argument("arrotondamento decimale non valido: '" + std::string(passo) + "'");
    return EuroConv(V, *s, opzione);
}

Currency EuroCentesimi(Currency V) {
    // Cents are V.raw() / kLireCentesimi; that quotient is never exactly half a cent.
    const Int128 n = V.raw() < 0 ? -Int128(V.raw()) : Int128(V.raw());
    // Nearest cent by adding a half: 10000 lire are 516,46 cents, hence 516, and the factor 100
    // below turns that into 5,16 euro. The divisor is odd, so twice the amount can never equal an
    // odd multiple of it, which rules out ties.
    const Int128 cents = floorDiv(2 * n + kLireCentesimi, 2 * kLireCentesimi);
    return fromRaw((V.raw() < 0 ? -cents : cents) * 100);
}

// The position of a group here is its index in Scelte::Chk, so reordering groups changes what a
// tick selects. S archives follow the rounding option and step chosen for the run; C archives are
// rounded to the cent whatever was chosen. The extra true marks the statistics stores, where only
// some row types hold money.
const std::array<Gruppo, 3>& gruppi() {
    constexpr Regola S = Regola::Scelta, C = Regola::Centesimi;
    static const std::array<Gruppo, 3> table{{
        {"Archivi di base",
         {{"REPARTI_PRODUZIONE.MDB", S}, {"TARIFFARI.MDB", S}, {"VOCIFATTURA.MDB", S}, {"PREVENTIVI.MDB", S},
          {"PREZZI_VENDITA.MDB", S}, {"ZARUZODOR.MDB", S}}},
        {"Situazione attuale",
         {{"REGISTRO_ACCONTI.MDB", C}, {"SCHEDA_PRENOTAZIONE.MDB", S}, {"ARRANGIAMENTO.MDB", S},
          {"ARRANGIAMENTOPERSONALE.MDB", S}, {"ARRANPRENO.MDB", S}, {"CAMERE_PRENOTAZIONE.MDB", S},
          {"CAPARRE_PRENOTAZIONE.MDB", S}, {"CONTO_CLIENTE.MDB", S}, {"CONTOESTERNI.MDB", S}}},
        {"Storici, Statistiche e Contabilità",
         {{"CARTE_CREDITO.MDB", C}, {"DETTAGLIO.MDB", C, true}, {"ARRANGIAMENTOSTORICOCLIENTI.MDB", C},
          {"FATTURE.MDB", C}, {"RIEPILOGHI.MDB", C, true}, {"STORICOTELEFONATE.MDB", C}, {"SOSPESI.MDB", C},
          {"CONTOSTORICOCLIENTI.MDB", C}, {"CONTOESTERNISTORICO.MDB", C}}},
    }};
    return table;
}

// One row per converted archive: its name as written in the table above and the day of conversion
// as yyyymmdd, which fills the eight characters.
const db::TableDef& conversioneEuroDef() {
    static const db::TableDef def{"ConversioneEuro",
                                  {{"Archivio", db::FieldType::Text, 50}, {"DataConversione", db::FieldType::Text, 8}}};
    return def;
}

std::vector<Conversione> archiviConvertiti(const fs::path& folder) {
    std::vector<Conversione> out;
    // Without a register nothing has been converted yet; asking does not create one.
    if (!files::exists(files::resolve(folder, kConversioneEuro))) return out;
    db::Database d = db::Database::open(kConversioneEuro, folder, true);
    for (db::Recordset rs = d.openRecordset(conversioneEuroDef().name, db::RecordsetType::Snapshot); !rs.eof();
         rs.moveNext())
        out.push_back({rs["Archivio"].value().toText(), rs["DataConversione"].value().toText()});
    return out;
}

namespace {

// The IN clause names the register file, so a connection opened on another archive can query it.
const std::string kSceltaConRegistro = "SELECT * FROM ConversioneEuro IN '" + std::string(kConversioneEuro) + "'";

// The money rows of the statistics stores; the other families hold counts.
std::string righeStatistiche() {
    namespace S = archives::Statistiche;
    std::string list;
    for (const char* tipo : {S::kProduzione, S::kCassa, S::kFatturato, S::kSospesi})
        list += std::string(list.empty() ? "'" : ", '") + tipo + "'";
    return " And Tipo In (" + list + ")";
}

void creaRegistro(const fs::path& folder) {
    if (files::exists(files::resolve(folder, kConversioneEuro))) return;
    try {
        archives::createWhole(kConversioneEuro, {&conversioneEuroDef()}, folder);
    } catch (const db::Error& e) {
        if (e.number() != db::err::kDatabaseExists) throw;  // another workstation made it meanwhile
    }
}

// A table that needs conversion, gathered before the transaction starts.
struct Tabella {
    std::string nome;
    std::vector<std::string> campi;  // the currency fields, in field order
};

bool haCampo(const db::TableDef& def, std::string_view campo) {
    for (const db::FieldDef& f : def.fields)
        if (text::equalsNoCase(f.name, campo)) return true;
    return false;
}

// Converts one archive, or says why it is left as it was.
EsitoArchivio converti(const fs::path& folder, const Archivio& a, const Scelte& scelte, Currency passo,
                       const Progresso& progresso) {
    // Starts as converted; every early return below replaces the state and gives its reason.
    EsitoArchivio e{a.nome, Stato::Convertito, {}};
    if (!files::exists(files::resolve(folder, a.nome))) {
        e.stato = Stato::Mancante;
        e.motivo = "archivio mancante";
        return e;
    }
    db::Database d = db::Database::open(a.nome, folder);
    if (progresso) progresso(a.nome, "");
    // All tables are examined before any is changed, because one unsuitable table holds back the
    // whole archive. Tables without currency fields are passed over.
    std::vector<Tabella> tabelle;
    for (const std::string& t : d.tableNames()) {
        const db::TableDef def = d.tableDef(t);
        Tabella tab{def.name, {}};
        for (const db::FieldDef& f : def.fields)
            if (f.type == db::FieldType::Currency) tab.campi.push_back(f.name);
        if (tab.campi.empty()) continue;
        if (!haCampo(def, "NumeroHotel")) {
            if (d.openRecordset(def.name, db::RecordsetType::Snapshot).eof()) continue;  // nothing to convert
            // Its rows cannot be told apart by hotel: the archive waits whole, in lire.
            e.stato = Stato::NonConvertibile;
            e.motivo = "la tabella " + def.name + " non ha il campo NumeroHotel";
            return e;
        }
        tabelle.push_back(std::move(tab));
    }
    // Rows with hotel number 0 or below are not touched and keep their amounts.
    const std::string criteri = std::string("NumeroHotel > 0") + (a.statistiche ? righeStatistiche() : "");
    const db::Database::FieldMap euro = [&](size_t, const db::Value& v) -> db::Value {
        // A null amount counts as zero lire and so yields zero euro.
        const Currency lire = v.isNull() ? Currency{} : v.toCurrency();
        return a.regola == Regola::Centesimi ? EuroCentesimi(lire) : EuroConv(lire, passo, scelte.Opt);
    };
    // The register joins this connection before the transaction begins, so its row and the
    // converted amounts share one commit.
    d.attach(kConversioneEuro);
    d.beginTrans();
    try {
        db::Recordset fatto = d.openRecordset(kSceltaConRegistro + " WHERE Archivio = ?", db::RecordsetType::Snapshot,
                                              {db::Value(a.nome)});
        // An earlier run left its mark: the archive already holds euros, and a second pass would
        // turn 5,16 into 0,00.
        if (!fatto.eof()) {
            e.stato = Stato::GiaConvertito;
            e.motivo = "già convertito il " + text::yyyymmddToDdmmyyyy(fatto["DataConversione"].value().toText());
            fatto.close();
            d.rollback();
            return e;
        }
        fatto.close();
        // Marked before the amounts change, yet the mark lasts only if every table succeeds, since
        // the handler below rolls both back.
        d.execute("INSERT INTO ConversioneEuro IN '" + std::string(kConversioneEuro) +
                      "' (Archivio, DataConversione) VALUES (?, ?)",
                  {db::Value(a.nome), db::Value(text::toYyyymmdd(text::Date::now()))});
        for (const Tabella& t : tabelle) {
            // All the fields of a table are announced first, because a single updateFields call
            // then converts them together.
            if (progresso)
                for (const std::string& c : t.campi) progresso(a.nome, c);
            d.updateFields(t.nome, t.campi, criteri, euro);
        }
        d.commitTrans();
    } catch (...) {
        // A failed commit may already have ended the transaction, so the depth is checked first.
        // The error goes on to ConvertiEuro, which records it for this archive.
        if (d.transactionDepth() > 0) d.rollback();
        throw;
    }
    return e;
}

} // namespace

Esito ConvertiEuro(const fs::path& folder, const Scelte& scelte, const Progresso& progresso) {
    Esito esito;
    const auto& g = gruppi();
    // The step matters only if a ticked group has an archive that follows the chosen rounding. The
    // third group has none, so ticked alone it runs whatever the step text says.
    bool sceltaUsata = false;
    for (size_t i = 0; i < g.size(); ++i)
        if (scelte.Chk[i])
            for (const Archivio& a : g[i].archivi) sceltaUsata = sceltaUsata || a.regola == Regola::Scelta;
    // Stricter than EuroConv: blank text is no step here, and whole euros must be asked for with
    // 0.
    std::optional<Currency> passo = leggiPasso(scelte.Text1);
    if (sceltaUsata && scelte.Opt != Opzione::Nessuna && !passo) {
        esito.rifiuto = "Arrotondamento decimale: scrivere il passo in euro con la virgola, per esempio 0,05 "
                        "(0 per gli euro interi). Nessun archivio è stato convertito.";
        return esito;
    }
    // If none of the chosen archives exists, the folder is not tested and no register is made; the
    // loop at the end simply reports each one as missing.
    bool daConvertire = false;
    for (size_t i = 0; i < g.size(); ++i)
        if (scelte.Chk[i])
            for (const Archivio& a : g[i].archivi) daConvertire = daConvertire || files::exists(files::resolve(folder, a.nome));
    if (daConvertire) {
        // Every archive's journal and the register are made in the folder: one that takes no new
        // file is said once, before anything starts.
        if (::access(folder.c_str(), W_OK) != 0) {
            esito.rifiuto = "Conversione non eseguita: nella cartella degli archivi '" + files::fromPath(folder) +
                            "' non si può scrivere (sola lettura o senza permesso). Nessun archivio è stato convertito.";
            esito.rifiutoCartella = true;
            return esito;
        }
        try {
            creaRegistro(folder);
        } catch (const std::exception& ex) {
            const auto* d = dynamic_cast<const db::Error*>(&ex);
            esito.rifiuto = "Conversione non eseguita: " + (d ? d->description() : std::string(ex.what())) +
                            ". Nessun archivio è stato convertito.";
            esito.rifiutoCartella = true;
            return esito;
        }
    }
    for (size_t i = 0; i < g.size(); ++i) {
        if (!scelte.Chk[i]) continue;
        for (const Archivio& a : g[i].archivi) {
            try {
                // An empty step gets this far only when no chosen archive uses it, so the zero put
                // in its place affects no amount.
                esito.archivi.push_back(converti(folder, a, scelte, passo.value_or(Currency{}), progresso));
            } catch (const db::Error& ex) {
                // An error stays with its own archive: it is recorded and the loop goes on, while
                // archives committed earlier stay converted.
                esito.archivi.push_back({a.nome, Stato::Errore, ex.description()});
            } catch (const std::exception& ex) {
                esito.archivi.push_back({a.nome, Stato::Errore, ex.what()});
            }
        }
    }
    return esito;
}

// A refusal is the whole message, as no archive was tried. Otherwise a heading is followed by one
// paragraph per state that occurred, such as "Mancanti: TARIFFARI.MDB, PREVENTIVI.MDB."
std::string Esito::messaggio() const {
    if (!rifiuto.empty()) return rifiuto;
    if (archivi.empty()) return "Nessun gruppo di archivi scelto: nessun archivio è stato convertito.";
    struct Voce {
        Stato stato;
        const char* titolo;
    };
    // The order here is the order of the paragraphs; a state without an entry would drop its
    // archives from the message.
    const Voce voci[] = {
        {Stato::Convertito, "Convertiti in euro"},
        {Stato::GiaConvertito, "Già convertiti, lasciati come sono"},
        {Stato::Mancante, "Mancanti"},
        {Stato::NonConvertibile, "Non convertiti, lasciati in lire"},
        {Stato::Errore, "Non convertiti per un errore, lasciati in lire"},
    };
    bool errori = false;
    // Only real errors change the heading; archives that are missing or not convertible still
    // count as a finished run.
    for (const EsitoArchivio& a : archivi) errori = errori || a.stato == Stato::Errore;
    std::string out = errori ? "Conversione non completata: alcuni archivi sono rimasti in lire per un errore."
                             : "Conversione terminata.";
    for (const Voce& v : voci) {
        std::string list;
        // The reason follows the name in brackets, except for missing archives, whose title
        // already says it.
        for (const EsitoArchivio& a : archivi)
            if (a.stato == v.stato)
                list += std::string(list.empty() ? "" : ", ") + a.nome +
                        (a.motivo.empty() || a.stato == Stato::Mancante ? "" : " (" + a.motivo + ")");
        if (!list.empty()) out += "\r\n\r\n" + std::string(v.titolo) + ": " + list + ".";
    }
    return out;
}

} // namespace currencyswitch
