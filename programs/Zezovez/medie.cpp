/*
 * Turns the board charges of departed guests into one row per day and company, keeps the rows in a
 * work database and prints them with totals, means and shares. conta gathers the charges, asking
 * titolari for the company and Lettere for the plan; scrivi stores the rows and leggi reads them
 * back sorted. righeStampa depends on that sorting, since it closes a day whenever the date
 * changes. EseguiMedie does the filling and the printing under one run lock, while StampaMedie
 * alone prints what the work database holds and takes no lock.
 */
#include "programs/Zezovez/medie.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace zezovez {

namespace {

namespace F = archives::file;
namespace box = framework::print::box;
using text::Currency;

constexpr int kHotel = 1;

// A null becomes zero here and in importo, and empty text in testo, so a record with unfilled
// fields still passes through the lookups and sums.
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
Currency importo(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }

// yyyymmdd text sorts in calendar order, which lets the query in conta compare dates as text:
// 01/03/2026 becomes 20260301. conta calls this before it opens an archive, so a bad date stops
// the run first.
std::string chiave(const std::string& data) {
    const std::optional<text::Date> d = text::parseDdmmyyyy(data);
    if (!d) throw framework::RunError("La data " + data + " non \xE8 valida: deve essere nel formato gg/mm/aaaa");
    return text::toYyyymmdd(*d);
}

// The folder of the departed guests' archives: DIROV's with the option letter '&'.
std::filesystem::path cartellaStorico(const std::filesystem::path& folder) {
    if (framework::optionLettersOfHotel1(folder).find('&') == std::string::npos) return folder;
    try {
        return archives::dirovFolder();
    } catch (const archives::FolderError& e) {
        throw framework::RunError(e.what());
    }
}

// The board letter of each item: Tipo of the first arrangement name, in table order, whose
// arrangement holds the item; "C" when none does.
class Lettere {
public:
    // Loads both tables whole, so that di works from memory. The names are put in capitals on both
    // sides, which makes the match in di case-blind; Tipo is kept as stored.
    explicit Lettere(const std::filesystem::path& folder) {
        framework::readArchive(folder, F::Arrangiamenti, [&](db::Database& d) {
            for (db::Recordset rs = d.openRecordset("Arrangiamenti", db::RecordsetType::Snapshot); !rs.eof();
                 rs.moveNext())
                sigle_[numero(rs.value("CodiceVoce"))].push_back(text::upper(testo(rs.value("Sigla"))));
            // Rows without a Sigla are skipped: testo turns a null into empty text, and an empty
            // name would match arrangement rows whose Sigla is empty too.
            for (db::Recordset rs = d.openRecordset("NomiArrangiamenti", db::RecordsetType::Snapshot); !rs.eof();
                 rs.moveNext())
                if (!rs.value("Sigla").isNull() && !testo(rs.value("Sigla")).empty())
                    nomi_.emplace_back(text::upper(testo(rs.value("Sigla"))), testo(rs.value("Tipo")));
        });
    }

    // The first call for an item stores "C" and then searches; later calls return the stored
    // letter. If an item is in two arrangements, the one nearer the front of nomi_ wins. The
    // returned reference stays valid, as an unordered_map does not move its elements when it
    // grows.
    const std::string& di(int32_t voce) {
        auto [it, nuova] = lettere_.try_emplace(voce, "C");
        if (nuova) {
            auto s = sigle_.find(voce);
            if (s != sigle_.end())
                for (const auto& [sigla, tipo] : nomi_)
                    if (std::find(s->second.begin(), s->second.end(), sigla) != s->second.end()) {
                        // An empty Tipo replaces the "C" as well; pianoDaLettera then answers -1
                        // and the charge enters no plan.
                        it->second = tipo;
                        break;
                    }
        }
        return it->second;
    }

private:
    std::unordered_map<int32_t, std::vector<std::string>> sigle_;
    std::vector<std::pair<std::string, std::string>> nomi_;
    std::unordered_map<int32_t, std::string> lettere_;
};

struct Titolare {
    int32_t codice = 0;
    std::string nome;
};

// Whom each guest's lines belong to: the first invoice holder of the guest ("Da Ditta "), or the
// agency of the guest's first card ("Da Agenzia"). A guest without one is individual.
std::unordered_map<int32_t, Titolare> titolari(const std::filesystem::path& storico, const std::filesystem::path& folder,
                                               bool daAgenzia) {
    std::unordered_map<int32_t, Titolare> t;
    if (!daAgenzia) {
        framework::readArchive(storico, F::DittaStoricoClienti, [&](db::Database& d) {
            db::Recordset rs = d.openRecordset(
                "SELECT CodiceCliente, CodiceDittaAbituale, RagioneSociale FROM Ditta_Intestataria WHERE NumeroHotel = ?",
                db::RecordsetType::Snapshot, {db::Value::integer(kHotel)});
            for (; !rs.eof(); rs.moveNext())
                t.try_emplace(numero(rs.field(0).value()),
                              Titolare{numero(rs.field(1).value()), testo(rs.field(2).value())});
        });
        return t;
    }
    std::unordered_map<int32_t, std::string> agenzie;
    framework::readArchive(folder, F::AgenzieAbituali, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT Codice, RagioneSociale FROM AgenzieAbituali WHERE NumeroHotel = ?",
                                           db::RecordsetType::Snapshot, {db::Value::integer(kHotel)});
        for (; !rs.eof(); rs.moveNext()) agenzie.try_emplace(numero(rs.field(0).value()), testo(rs.field(1).value()));
    });
    // Guests whose first card has been read, with or without an agency. A guest whose first card
    // has no agency and whose second names agency 12 must stay individual, which looking in t
    // alone would not tell.
    std::unordered_map<int32_t, bool> viste;
    framework::readArchive(storico, F::SchedaStoricoClienti, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroProgressivo, CodiceAgenzia FROM Scheda_Cliente WHERE NumeroHotel = ?",
            db::RecordsetType::Snapshot, {db::Value::integer(kHotel)});
        for (; !rs.eof(); rs.moveNext()) {
            const int32_t cliente = numero(rs.field(0).value());
            if (!viste.try_emplace(cliente, true).second) continue;
            // An agency code that names no regular agency ties the guest to none.
            auto a = agenzie.find(numero(rs.field(1).value()));
            // Code 0 is the key conta gives to individual guests, so an agency stored under 0 must
            // not become a holder.
            if (a != agenzie.end() && a->first != 0) t.emplace(cliente, Titolare{a->first, a->second});
        }
    });
    return t;
}

// The VociFattura.mdb of the archives folder as the history archive's query names it.
std::string vociDa(const std::filesystem::path& storico, const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path base = folder.empty() ? files::archivesFolder() : folder;
    // With an error code in place of an exception, a folder that cannot be compared counts as
    // different and the full path is used. In the same folder the bare file name is enough.
    if (std::filesystem::equivalent(storico.empty() ? files::archivesFolder() : storico, base, ec))
        return F::VociFattura;
    std::string p = files::fromPath(files::resolve(base, F::VociFattura)), quotato;
    // The path ends up inside a quoted SQL literal, where a quote must be doubled: L'Albergo
    // becomes L''Albergo.
    for (char c : p) quotato += c == '\'' ? std::string("''") : std::string(1, c);
    return quotato;
}

std::vector<RigaMedie> conta(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                             const OpzioniMedie& opzioni, const Avanzamento& avanzamento) {
    const std::string primo = chiave(dal), ultimo = chiave(al);
    const std::filesystem::path storico = cartellaStorico(folder);
    std::unordered_map<int32_t, Titolare> chi = titolari(storico, folder, opzioni.daAgenzia);
    Lettere lettere(folder);

    std::vector<RigaMedie> righe;
    // Day and company code to the row's position in righe. Positions stay right when righe grows,
    // where pointers to its elements would not.
    std::map<std::pair<std::string, int32_t>, size_t> dove;
    framework::readArchive(storico, F::ContoStoricoClienti, [&](db::Database& d) {
        const std::string sql =
            "SELECT DataAddebito, CodiceCliente, VoceAddebito, Quantit\xE0, Importo FROM Conto_Cliente WHERE "
            "NumeroHotel = ? and DataAddebito >= ? and DataAddebito <= ? and VoceAddebito In (Select Codice From "
            "VociFattura In '" + vociDa(storico, folder) + "' Where Reparto = 'ARR') Order by DataAddebito,NumeroCamera";
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot,
                                           {db::Value::integer(kHotel), db::Value(primo), db::Value(ultimo)});
        const long totale = rs.recordCount();
        long fatte = 0;
        int mostrato = -1;
        for (; !rs.eof(); rs.moveNext()) {
            const std::string giorno = testo(rs.field(0).value());
            auto t = chi.find(numero(rs.field(1).value()));
            const int32_t codice = t == chi.end() ? 0 : t->second.codice;
            // righe.size() is the position the new row is about to take, so the push_back must
            // follow before another row is added.
            auto [it, nuova] = dove.try_emplace({giorno, codice}, righe.size());
            if (nuova) {
                RigaMedie r;
                r.NumeroHotel = kHotel;
                r.CodiceDitta = codice;
                r.NomeDitta = t == chi.end() ? kIndividuale : t->second.nome;
                r.DataRif = giorno;
                righe.push_back(std::move(r));
            }
            // The row already exists at this point, so a day and company whose charges all have
            // unknown letters still yields a row, with zeros in its plans.
            const int piano = pianoDaLettera(lettere.di(numero(rs.field(2).value())));
            if (piano >= 0) {
                Piano& p = righe[it->second].piani[static_cast<size_t>(piano)];
                // Each charge line counts as one room, whatever its quantity: a line with quantity
                // 2 and amount 90.00 adds 1 to Room, 2 to Pax and 90.00 to Prod.
                p.Room += 1;
                p.Pax += numero(rs.field(3).value());
                p.Prod += importo(rs.field(4).value());
            }
            ++fatte;
            // The division truncates: with a total of three lines the calls are 33, 66 and 100.
            // Starting from -1 lets a first value of 0 through, and repeated values are not sent.
            // Without charge lines there is no call.
            const int n = static_cast<int>(fatte * 100 / std::max(totale, 1L));
            if (avanzamento && n != mostrato) avanzamento(mostrato = n);
        }
    });
    return righe;
}

// Prefixes of the field names, in plan order; with Room, Pax or Prod appended they must match the
// fields in tabellaZezovez.
const char* const kCampi[kPiani] = {"BB", "HB", "FB"};

void scrivi(const framework::RunLock& run, const std::vector<RigaMedie>& righe) {
    framework::rebuildWorkDatabase(run, kZezovez, {&tabellaZezovez()}, [&](db::Database& d) {
        d.beginTrans();
        db::Recordset rs = d.openRecordset("Zezovez");
        for (const RigaMedie& r : righe) {
            rs.addNew();
            rs["NumeroHotel"] = db::Value::integer(r.NumeroHotel);
            rs["CodiceDitta"] = db::Value::longValue(r.CodiceDitta);
            rs["NomeDitta"] = db::Value(r.NomeDitta);
            rs["DataRif"] = db::Value(r.DataRif);
            for (size_t p = 0; p < kPiani; ++p) {
                const std::string c = kCampi[p];
                rs[c + "Room"] = db::Value::longValue(r.piani[p].Room);
                rs[c + "Pax"] = db::Value::longValue(r.piani[p].Pax);
                rs[c + "Prod"] = db::Value::currency(r.piani[p].Prod);
            }
            rs.update();
        }
        d.commitTrans();
    });
}

std::vector<RigaMedie> leggi(const std::filesystem::path& folder) {
    std::vector<RigaMedie> out;
    framework::readArchive(folder, kZezovez, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT * FROM Zezovez WHERE NumeroHotel = ? ORDER BY DataRif, NomeDitta",
                                           db::RecordsetType::Snapshot, {db::Value::integer(kHotel)});
        for (; !rs.eof(); rs.moveNext()) {
            RigaMedie r;
            r.NumeroHotel = static_cast<int16_t>(numero(rs.value("NumeroHotel")));
            r.CodiceDitta = numero(rs.value("CodiceDitta"));
            r.NomeDitta = testo(rs.value("NomeDitta"));
            r.DataRif = testo(rs.value("DataRif"));
            for (size_t p = 0; p < kPiani; ++p) {
                const std::string c = kCampi[p];
                r.piani[p] = {numero(rs.value(c + "Room")), numero(rs.value(c + "Pax")), importo(rs.value(c + "Prod"))};
            }
            out.push_back(std::move(r));
        }
    });
    return out;
}

// ------------------------------------------------------------------ the report

// The nine sums of a day or of the range.
using Somme = std::array<Piano, kPiani>;

void somma(Somme& s, const Somme& r) {
    for (size_t p = 0; p < kPiani; ++p) {
        s[p].Room += r[p].Room;
        s[p].Pax += r[p].Pax;
        s[p].Prod += r[p].Prod;
    }
}

// A zero divisor gives zero, so a plan without guests prints 0.00 for its means.
Currency quoziente(Currency a, long b) { return b == 0 ? Currency() : a / Currency::fromUnits(b); }

// A figures line: seven cells a plan, each followed by a vertical. `giorni` 0: a company's or
// a day's line (widths 3), otherwise the range line over that many days (widths 4 in the first
// two plans, the shares of D times the capacity).
std::string cifre(const Somme& s, Capacita c, long giorni) {
    std::string out;
    auto cella = [&](const std::string& t, size_t w) { out += text::padLeft(t, w) + box::V; };
    // The range line measures against the capacity of all its days: 20 beds over 31 days are 620,
    // so 310 guests make 50.0 per cent.
    const long letti = (giorni ? giorni : 1) * c.B, camere = (giorni ? giorni : 1) * c.R;
    for (size_t p = 0; p < kPiani; ++p) {
        // At width 3 the cells of a plan take 36 characters, which with the seven verticals fill
        // the 43 of a slot in titoli.
        const size_t w = giorni && p < 2 ? 4 : 3;
        const Piano& x = s[p];
        cella(std::to_string(x.Pax), w);
        cella(std::to_string(x.Room), w);
        cella(text::Format(x.Prod, "0.00"), 10);
        cella(text::Format(quoziente(x.Prod, x.Pax), "0.00"), 6);
        cella(text::Format(quoziente(x.Prod, x.Room), "0.00"), 6);
        // Multiplying by 100 before dividing keeps the decimals of the share: 5 guests on 8 beds
        // give 500 / 8 = 62.5.
        cella(text::Format(quoziente(Currency::fromUnits(100L * x.Pax), letti), "0.0"), 4);
        cella(text::Format(quoziente(Currency::fromUnits(100L * x.Room), camere), "0.0"), 4);
    }
    return out;
}

std::string dataDi(const std::string& k) {
    return k.substr(6, 2) + "/" + k.substr(4, 2) + "/" + k.substr(0, 4);
}

// Case-blind, as the work table sorts; the last bound also takes the names it begins.
bool inIntervallo(const std::string& nome, const OpzioniMedie& o) {
    // With an upper bound of GA, GAMMA is cut to GA and passes, while GB SRL fails. The lower
    // bound is compared with the whole name. Rows named INDIVIDUALE obey the bounds like the
    // companies.
    const std::string n = text::upper(text::Trim(nome));
    if (!text::Trim(o.dallaDitta).empty() && n < text::upper(text::Trim(o.dallaDitta))) return false;
    const std::string ultima = text::upper(text::Trim(o.allaDitta));
    return ultima.empty() || n.substr(0, ultima.size()) <= ultima;
}

// The plan titles, each in a slot of 43 ended by ".", the last of 42.
std::string titoli() {
    return text::padRight(" Camera e Colazione", 42) + "." + text::padRight(" Mezza Pensione", 42) + "." +
           text::padRight(" Pensione Completa", 42);
}

std::string intestazioni() {
    // 42 characters, with the points where the verticals of the three-wide cells in cifre fall;
    // change the widths there and this text together.
    const std::string piano = "pax.cam.produzione.m pax .m cam . %p . %c ";
    return piano + "." + piano + "." + piano;
}

} // namespace

// The comparison is exact, so a lower-case letter gives -1. The result indexes kCampi and the
// piani of a row, and callers must test for -1 first.
int pianoDaLettera(const std::string& lettera) {
    if (lettera == "C") return 0;
    if (lettera == "M" || lettera == "1") return 1;
    if (lettera == "P") return 2;
    return -1;
}

const db::TableDef& tabellaZezovez() {
    static const db::TableDef t{"Zezovez",
                                {{"NumeroHotel", db::FieldType::Integer, 0},
                                 {"CodiceDitta", db::FieldType::Long, 0},
                                 {"NomeDitta", db::FieldType::Text, 100},
                                 {"DataRif", db::FieldType::Text, 8},
                                 {"BBRoom", db::FieldType::Integer, 0},
                                 {"BBPax", db::FieldType::Integer, 0},
                                 {"BBProd", db::FieldType::Currency, 0},
                                 {"HBRoom", db::FieldType::Integer, 0},
                                 {"HBPax", db::FieldType::Integer, 0},
                                 {"HBProd", db::FieldType::Currency, 0},
                                 {"FBRoom", db::FieldType::Integer, 0},
                                 {"FBPax", db::FieldType::Integer, 0},
                                 {"FBProd", db::FieldType::Currency, 0}}};
    return t;
}

void CaricaMedie(const framework::RunLock& run, const std::string& dal, const std::string& al,
                 const OpzioniMedie& opzioni, const Avanzamento& avanzamento) {
    // conta runs to its end before scrivi starts, so a failure while reading the archives leaves
    // the work database untouched.
    scrivi(run, conta(run.folder(), dal, al, opzioni, avanzamento));
}

void CaricaMedie(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                 const OpzioniMedie& opzioni, const Avanzamento& avanzamento) {
    // Held until the function returns, which covers the filling but not a later reading;
    // EseguiMedie therefore takes its own lock and calls the overload above.
    const framework::RunLock run(kZezovez, kOccupato, folder);
    CaricaMedie(run, dal, al, opzioni, avanzamento);
}

Capacita CapacitaCamere(const std::filesystem::path& folder) {
    Capacita c;
    framework::readArchive(folder, F::NumeriCamere, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "Select Count(*) as NH, Sum(PostiLetto) as PL From NumeriCamere Where NumeroHotel = ? and TipoCamera In "
            "(Select Sigla From TipiCamere In 'TipiCamere.mdb' Where NumeroHotel = ? and Tipologia = 'C')",
            db::RecordsetType::Snapshot, {db::Value::integer(kHotel), db::Value::integer(kHotel)});
        // The sum over no rooms is null, so the defaults of 1 stay. With rooms but no beds
        // recorded B becomes 0, and quoziente turns the shares into 0.0.
        if (!rs.eof() && numero(rs.field(0).value()) > 0) {
            c.R = static_cast<int16_t>(numero(rs.field(0).value()));
            c.B = static_cast<int16_t>(numero(rs.field(1).value()));
        }
    });
    return c;
}

std::vector<std::string> righeStampa(const std::vector<RigaMedie>& righe, const std::string& dal,
                                     const std::string& al, const OpzioniMedie& opzioni, Capacita capacita,
                                     text::Date oggi) {
    const std::optional<text::Date> primo = text::parseDdmmyyyy(dal), ultimo = text::parseDdmmyyyy(al);
    if (!primo || !ultimo) throw framework::RunError("Le date devono essere nel formato gg/mm/aaaa");
    // Both ends count: from 01/03 to 02/03 is 2 days.
    const long giorni = text::daysBetween(*primo, *ultimo) + 1;
    std::vector<std::string> out{
        "",
        text::toDdmmyyyy(oggi) + " RIEPILOGO CAMERE VENDUTE PER AGENZIA DAL " + dal + " AL " + al,
        "",
        " Data     ",
        " Ragione Sociale                        ",
        titoli(),
        intestazioni(),
        ""};
    Somme giorno{}, periodo{};
    std::string corrente;
    auto chiudi = [&] {
        out.push_back("");
        out.push_back("TOTALI GIORNALIERI");
        out.push_back(cifre(giorno, capacita, 0));
        out.push_back(std::string(132, box::H));
        giorno = {};
    };
    for (const RigaMedie& r : righe) {
        // Filtered before the date is looked at, so a day whose companies are all out of range
        // gets neither heading nor totals.
        if (!inIntervallo(r.NomeDitta, opzioni)) continue;
        if (r.DataRif != corrente) {
            if (!corrente.empty()) chiudi();
            corrente = r.DataRif;
            out.push_back(dataDi(corrente));
        }
        out.push_back(r.NomeDitta);
        out.push_back(cifre(r.piani, capacita, 0));
        somma(giorno, r.piani);
        somma(periodo, r.piani);
    }
    // No later row closes the last day. With no rows printed corrente is empty and there is
    // nothing to close.
    if (!corrente.empty()) chiudi();
    out.push_back("");
    out.push_back("TOTALI GENERALI");
    // Printed even when no row passed, and its shares are taken over all the days of the range,
    // those without charges included.
    out.push_back(cifre(periodo, capacita, giorni));
    return out;
}

std::vector<std::string> StampaMedie(const std::filesystem::path& folder, const std::string& dal,
                                     const std::string& al, const OpzioniMedie& opzioni,
                                     const std::function<text::Date()>& clock) {
    const Capacita c = CapacitaCamere(folder);
    return righeStampa(leggi(folder), dal, al, opzioni, c, clock ? clock() : text::Date::now());
}

void EseguiMedie(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                 const OpzioniMedie& opzioni, const std::function<text::Date()>& clock,
                 const Avanzamento& avanzamento) {
    // Held from the rebuilding of Zezovez.mdb until its rows are read back.
    const framework::RunLock run(kZezovez, kOccupato, folder);
    CaricaMedie(run, dal, al, opzioni, avanzamento);
    // The lines are complete before writeReport is entered, so an error in reading the work
    // database leaves the report unwritten.
    framework::print::writeReport(StampaMedie(run.folder(), dal, al, opzioni, clock), folder);
}

} // namespace zezovez
