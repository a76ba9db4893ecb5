/*
 * Counts guest cards and stored presences into two tables in memory, writes them as work databases
 * and tab-separated text, and offers them for printing. Crea takes the folder's turn before
 * reading, fills the tables, writes them and returns the lock, which StampaTabelle then needs. The
 * counting functions turn each archive row into origin keys and feed them to one Conteggio, which
 * merges rows of the same day and origin. A card that overlaps the month is counted on both its
 * days, so the movement must be trimmed to the month before it is written.
 */
#include "programs/ZUR/tabelle.h"

#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "framework/tipora/handoff.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace zur {

namespace fs = std::filesystem;
namespace F = archives::file;
namespace S = archives::Statistiche;

namespace {

constexpr int kHotel = 1;
// Also the length the keys are cut to in origini, so that each fits the column.
constexpr int kOrigine = 4;          // the width of Origine
constexpr int kMassimo = 32767;      // a 16-bit count

db::TableDef movimenti() {
    using T = db::FieldType;
    return {"Movimenti",
            {{"Giorno", T::Text, 10},
             {"Origine", T::Text, kOrigine},
             {"Arrivati", T::Integer},
             {"Partenze", T::Integer},
             {"UnGiorno", T::Integer}}};
}

db::TableDef situazione() {
    using T = db::FieldType;
    return {"Situazione", {{"Giorno", T::Text, 10}, {"Origine", T::Text, kOrigine}, {"Presenti", T::Integer}}};
}

// A null field reads as empty text, so a null province counts as no province.
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

bool vuoto(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The origin keys a card or store row counts under: its nation unless Italian, its province
// when it has one; both for a foreign guest with a province.
std::vector<std::string> origini(const std::string& nazione, const std::string& provincia) {
    // "I" with "CO" gives only "ICO"; a foreign nation with "CO" gives the nation's key and "ICO".
    // "I" with a blank province gives no key, so such a guest is counted nowhere.
    std::vector<std::string> out;
    if (text::Trim(nazione) != "I")
        out.push_back(framework::Sistema(std::string_view(text::Left(text::Trim(nazione), kOrigine)), 0,
                                         framework::SistemaForm::oldest()));
    // "I" and a province of four characters would not fit Origine: the key keeps its first four.
    if (!vuoto(provincia)) out.push_back(text::Left("I" + text::Left(text::Trim(provincia), kOrigine), kOrigine));
    return out;
}

// The rows of both tables, found by day and origin as the engine finds them (without case).
class Conteggio {
public:
    // The map holds each row's position in the vector, which only grows, so positions stay valid.
    // A new row takes the three counts as passed; an existing one gains 1 in a single count,
    // chosen with `unGiorno` first. For a stay of one day, contaSchede's first two calls leave 1,
    // 1, 0 and the third makes it 1, 1, 1.
    void movimento(const std::string& giorno, const std::string& origine, int arrivati, int partenze, int unGiorno) {
        const auto [it, nuovo] = movimenti_.try_emplace(chiave(giorno, origine), t_.Movimenti.size());
        if (nuovo) {
            t_.Movimenti.push_back({giorno, origine, arrivati, partenze, unGiorno});
            return;
        }
        Movimento& m = t_.Movimenti[it->second];
        // An existing row of a one-day stay already holds its arrival and departure.
        if (unGiorno) m.UnGiorno = somma(m.UnGiorno, 1);
        else if (arrivati) m.Arrivati = somma(m.Arrivati, 1);
        else m.Partenze = somma(m.Partenze, 1);
    }
    void presenza(const std::string& giorno, const std::string& origine, long valore) {
        const auto [it, nuovo] = presenze_.try_emplace(chiave(giorno, origine), t_.Situazione.size());
        // The first value goes through somma as well, so a single store value that is too large is
        // also refused.
        if (nuovo) t_.Situazione.push_back({giorno, origine, somma(0, valore)});
        else t_.Situazione[it->second].Presenti = somma(t_.Situazione[it->second].Presenti, valore);
    }
    // Moves the rows out, leaving the position maps pointing at nothing: call it last.
    Tabelle prendi() { return std::move(t_); }

private:
    // Upper case is for the lookup only. "ICo" and "ICO" share one row, which keeps the spelling
    // counted first.
    static std::pair<std::string, std::string> chiave(const std::string& giorno, const std::string& origine) {
        return {text::upper(giorno), text::upper(origine)};
    }
    // Adds in `long` and checks before narrowing. Counts from -32768 to 32767 pass, so the int16_t
    // casts in CreaTabelle lose nothing of what was counted here; 32767 + 1 stops the whole build
    // with a RunError.
    static int somma(long a, long b) {
        const long s = a + b;
        if (s > kMassimo || s < -kMassimo - 1)
            throw framework::RunError("Conteggio oltre " + std::to_string(kMassimo) +
                                      ": le tabelle ZUR non possono contenerlo.");
        return static_cast<int>(s);
    }
    Tabelle t_;
    std::map<std::pair<std::string, std::string>, size_t> movimenti_, presenze_;
};

// A card's day as dd/mm/yyyy; none for a date that is no date.
std::optional<std::string> giorno(const std::string& yyyymmdd) {
    // The caller leaves out only the movement this date belongs to: a card whose departure is no
    // date can still count its arrival.
    const auto d = text::parseYyyymmdd(yyyymmdd);
    if (!d) return std::nullopt;
    return text::toDdmmyyyy(*d);
}

// The cards of hotel 1 in `file` that arrive by the month's end and leave (by `partenza`)
// from its first day on.
void contaSchede(const fs::path& folder, const char* file, const char* partenza, const std::string& mese,
                 Conteggio& c, const Avanzamento& avanzamento) {
    framework::readArchive(folder, file, [&](db::Database& d) {
        // `partenza` is a column name, which cannot be a ? parameter, so it is joined into the
        // statement; the callers pass fixed names.
        const std::string sql = std::string("SELECT * FROM Scheda_Cliente WHERE NumeroHotel = ? AND DataArrivo <= ? "
                                            "AND ") +
                                partenza + " >= ? ORDER BY NumeroHotel, DataArrivo, NumeroProgressivo";
        // `mese` is yyyymm here, and the days are compared as text. "31" therefore closes any
        // month: "20080231" is no date, yet it sorts after every day of February 2008 and before
        // March.
        db::Recordset rs = d.openRecordset(
            sql, db::RecordsetType::Snapshot,
            {db::Value::integer(kHotel), db::Value::textValue(mese + "31"), db::Value::textValue(mese + "01")});
        for (; !rs.eof(); rs.moveNext()) {
            const std::string arrivo = testo(rs.value("DataArrivo")), nazione = testo(rs.value("Nazione"));
            if (avanzamento) avanzamento(arrivo + " " + nazione + " " + testo(rs.value("NomeCliente")));
            const std::vector<std::string> chiavi = origini(nazione, testo(rs.value("Provincia")));
            const auto arrivato = giorno(arrivo);
            const auto partito = giorno(testo(rs.value(partenza)));
            if (arrivato)
                for (const std::string& o : chiavi) c.movimento(*arrivato, o, 1, 0, 0);
            if (partito)
                for (const std::string& o : chiavi) c.movimento(*partito, o, 0, 1, 0);
            // Runs after the arrival was counted under the same keys, so the row exists and only
            // UnGiorno grows. The test reads the real departure for both archives, whichever
            // column dated the departure above.
            if (arrivato && testo(rs.value("DataPartenzaReale")) == arrivo)
                for (const std::string& o : chiavi) c.movimento(*arrivato, o, 1, 1, 1);
        }
    });
}

void contaPresenze(const fs::path& folder, const std::string& giornoSit, Conteggio& c,
                   const Avanzamento& avanzamento) {
    framework::readArchive(folder, F::Dettaglio, [&](db::Database& d) {
        // The store keeps its day as yyyymmdd, while the table's rows carry dd/mm/yyyy; hence the
        // conversion for the query alone.
        db::Recordset rs = d.openRecordset(
            "SELECT * FROM Dettaglio WHERE NumeroHotel = ? AND DataInserimento = ?", db::RecordsetType::Snapshot,
            {db::Value::integer(kHotel), db::Value::textValue(text::ddmmyyyyToYyyymmdd(giornoSit))});
        for (; !rs.eof(); rs.moveNext()) {
            const std::string tipo = testo(rs.value("Tipo")), dettaglio = testo(rs.value("Dettaglio"));
            if (avanzamento) avanzamento(giornoSit + " " + dettaglio);
            // Stays empty for other kinds of store row, which are then not counted. A nation row
            // for "I" gives no key either, so Italians enter through the province rows, where "CO"
            // becomes "ICO".
            std::vector<std::string> chiavi;
            if (tipo == S::kPresenzeNaz) chiavi = origini(dettaglio, {});
            else if (tipo == S::kPresenzePro) chiavi = origini("I", dettaglio);
            // A null value still creates the row, with 0 present.
            const db::Value valore = rs.value("Valore");
            for (const std::string& o : chiavi) c.presenza(giornoSit, o, valore.isNull() ? 0 : valore.toLong());
        }
    });
}

std::string giornoTesto(int g, int m, int a) {
    // Three ints of at most 11 characters, two slashes and the terminator need 36.
    char out[40];
    std::snprintf(out, sizeof out, "%02d/%02d/%04d", g, m, a);
    return out;
}

std::string numero(int n) { return std::to_string(n); }

// Rows of one day in the order they were first counted.
template <class Riga>
std::vector<const Riga*> perGiorno(const std::vector<Riga>& righe) {
    // The days are compared as dd/mm/yyyy text, which is date order only within one month, as the
    // trimmed movement and the single day of presences are. The result points into `righe`, which
    // must stay alive and unchanged while it is used.
    std::vector<const Riga*> out;
    for (const Riga& r : righe) out.push_back(&r);
    std::stable_sort(out.begin(), out.end(),
                     [](const Riga* a, const Riga* b) { return text::upper(a->Giorno) < text::upper(b->Giorno); });
    return out;
}

} // namespace

// Built on the first call and kept to the program's end, so the address given to
// rebuildWorkDatabase stays valid.
const db::TableDef& movimentiDef() {
    static const db::TableDef def = movimenti();
    return def;
}

const db::TableDef& situazioneDef() {
    static const db::TableDef def = situazione();
    return def;
}

// May 2008 gives 30/04/2008 and January 2008 gives 31/12/2007. A month of 0, which Val returns for
// text without a number, takes the January branch.
std::string giornoSituazione(int mese, int anno) {
    // The month's real last day: 29 February in a leap year.
    if (mese <= 1) return giornoTesto(31, 12, anno - 1);
    return giornoTesto(text::daysInMonth(anno, mese - 1), mese - 1, anno);
}

Tabelle RiempiTabelle(const fs::path& folder, const std::string& mese, const std::string& anno,
                      const Avanzamento& avanzamento) {
    Conteggio c;
    const std::string annoMese = anno + mese;
    // A guest still in house can have a blank real departure, so these cards are chosen and dated
    // by the planned one; the history uses the real one. The order of the calls also sets the
    // order of rows within a day.
    contaSchede(folder, F::SchedaCliente, "DataPartenza", annoMese, c, avanzamento);
    contaSchede(folder, F::SchedaStoricoClienti, "DataPartenzaReale", annoMese, c, avanzamento);
    contaPresenze(folder, giornoSituazione(static_cast<int>(text::Val(mese)), static_cast<int>(text::Val(anno))), c,
                  avanzamento);
    return c.prendi();
}

// A card from 28/04/2008 to 03/05/2008 overlaps May, but its arrival row becomes "20080428", below
// "20080501", and is dropped; its departure stays. Rows with a blank origin are kept whatever
// their day: they reach the database, while testoMovimenti passes over them.
void TagliaMese(Tabelle& t, const std::string& mese, const std::string& anno) {
    const std::string primo = anno + mese + "01", ultimo = anno + mese + "31";
    std::erase_if(t.Movimenti, [&](const Movimento& m) {
        if (vuoto(m.Origine)) return false;
        const std::string g = text::ddmmyyyyToYyyymmdd(m.Giorno);
        return g < primo || g > ultimo;
    });
}

std::string testoMovimenti(const Tabelle& t) {
    std::string out;
    for (const Movimento* m : perGiorno(t.Movimenti)) {
        if (vuoto(m->Origine)) continue;
        // The fields follow the column order of movimenti(), for example 05/05/2008, ICO, 1, 0, 0.
        out += m->Giorno + '\t' + m->Origine + '\t' + numero(m->Arrivati) + '\t' + numero(m->Partenze) + '\t' +
               numero(m->UnGiorno) + "\r\n";
    }
    return out;
}

std::string testoSituazione(const Tabelle& t) {
    std::string out;
    for (const Presenza* p : perGiorno(t.Situazione)) {
        if (vuoto(p->Giorno)) continue;
        out += p->Giorno + '\t' + p->Origine + '\t' + numero(p->Presenti) + "\r\n";
    }
    return out;
}

void CreaTabelle(const framework::RunLock& turn, const Tabelle& t) {
    // Both files are written aside first and put in place after the databases, so a failure
    // on the way leaves the previous files beside the previous databases.
    std::vector<std::unique_ptr<files::AtomicFile>> testi;
    const std::pair<const char*, std::string> contenuti[] = {{kMovimentTxt, testoMovimenti(t)},
                                                              {kSituazioTxt, testoSituazione(t)}};
    for (const auto& [nome, contenuto] : contenuti) {
        try {
            testi.push_back(std::make_unique<files::AtomicFile>(files::resolve(turn.folder(), nome)));
            testi.back()->write(contenuto);
        } catch (const files::Error& e) {
            throw framework::RunError(std::string("Impossibile scrivere il file ") + nome + ": " + e.what());
        }
    }
    framework::rebuildWorkDatabase(turn, kMoviment, {&movimentiDef()}, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("Movimenti");
        for (const Movimento& m : t.Movimenti) {
            rs.addNew();
            // Fields are set by position, so a change to the columns in movimenti() must be
            // matched here. Rows go in as first counted, not sorted by day as in the text file.
            rs[0] = db::Value::textValue(m.Giorno);
            rs[1] = db::Value::textValue(m.Origine);
            rs[2] = db::Value::integer(static_cast<int16_t>(m.Arrivati));
            rs[3] = db::Value::integer(static_cast<int16_t>(m.Partenze));
            rs[4] = db::Value::integer(static_cast<int16_t>(m.UnGiorno));
            rs.update();
        }
    });
    framework::rebuildWorkDatabase(turn, kSituazio, {&situazioneDef()}, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("Situazione");
        for (const Presenza& p : t.Situazione) {
            rs.addNew();
            rs[0] = db::Value::textValue(p.Giorno);
            rs[1] = db::Value::textValue(p.Origine);
            rs[2] = db::Value::integer(static_cast<int16_t>(p.Presenti));
            rs.update();
        }
    });
    // `testi` was filled in the order of `contenuti`, so the same index names the file in the
    // error.
    for (size_t i = 0; i < testi.size(); ++i) {
        try {
            testi[i]->commit();
        } catch (const files::Error& e) {
            throw framework::RunError(std::string("Impossibile scrivere il file ") + contenuti[i].first + ": " +
                                      e.what());
        }
    }
}

// Trims the caller's own tables, which stay trimmed afterwards.
void ScriviTabelle(const framework::RunLock& turn, Tabelle& t, const std::string& mese, const std::string& anno) {
    TagliaMese(t, mese, anno);
    CreaTabelle(turn, t);
}

framework::RunLock Crea(const fs::path& folder, const std::string& mese, const std::string& anno,
                        const Avanzamento& avanzamento, std::chrono::milliseconds attesa) {
    framework::RunLock turno = framework::tipora::takeTurn(folder, attesa);
    // Reads from the folder the lock was taken for, since `folder` itself may be empty.
    Tabelle t = RiempiTabelle(turno.folder(), mese, anno, avanzamento);
    ScriviTabelle(turno, t, mese, anno);
    return turno;
}

// Call it with the lock from Crea still held and the files in place. An error from the first
// handover leaves the loop, so the second question is not asked.
void StampaTabelle(const framework::RunLock& turn) {
    constexpr const char kTitolo[] = "Stampa Report";
    const std::pair<const char*, const char*> stampe[] = {
        {"Stampo il risultato 'Arrivi/Partenze'?", kModelloMovimenti},
        {"Stampo il risultato 'Presenze'?", kModelloSituazione}};
    for (const auto& [domanda, modello] : stampe) {
        if (ui::dialogs().ask(domanda, kTitolo, ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes) return;
        framework::tipora::handOff(turn, modello, {}, shell::WindowStyle::Normal);
    }
}

} // namespace zur
