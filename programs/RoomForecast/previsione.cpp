/*
 * Builds two day-by-day tables of a period's rooms, one with a column per room type and with
 * costs, one with a column per group of arrangements. Both use Giorni to turn a stay into a range
 * of day indexes, and gather the archive data per day before any row is formatted. The per-type
 * table counts guests' cards and reservation lines, the other reservation lines alone. The two
 * Stampa functions share one signature, so the desk can call either, and send the finished rows to
 * the report. A period without days still gives the heading and zero totals.
 */
#include "programs/RoomForecast/previsione.h"

#include "framework/column_settings/column_settings.h"

#include "archives/definitions.h"
#include "framework/period.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace roomforecast {

namespace {

namespace fs = std::filesystem;
namespace F = archives::file;
namespace box = framework::print::box;
using text::Currency;

constexpr int kHotel = 1;
constexpr size_t kCella = 7;
constexpr size_t kTotale = kTipi;  // slot of the totals

// Room numbers, type codes and cost rows match as the archives compare text: without case.
std::string chiave(const std::string& s) { return text::upper(text::Trim(s)); }

db::Recordset leggi(db::Database& d, const std::string& sql, const std::vector<db::Value>& params = {}) {
    return d.openRecordset(sql, db::RecordsetType::Snapshot, params);
}

// The counted room types and what each room and room type belongs to.
struct Tipi {
    std::vector<std::string> sigle;                  // slots 0 to 14, as the archive holds them
    std::unordered_map<std::string, size_t> slot;    // type code -> slot
    std::unordered_map<std::string, size_t> camera;  // room of a counted type with a slot -> slot
    std::unordered_map<std::string, Currency> costo; // room -> its cost

    // No slot means the room's type has no column; the caller then leaves the room out, totals
    // included.
    std::optional<size_t> slotDiCamera(const std::string& numero) const {
        auto it = camera.find(chiave(numero));
        return it == camera.end() ? std::nullopt : std::optional<size_t>(it->second);
    }
    std::optional<size_t> slotDiTipo(const std::string& tipo) const {
        auto it = slot.find(chiave(tipo));
        return it == slot.end() ? std::nullopt : std::optional<size_t>(it->second);
    }
    // A room without a cost row costs zero, so it is still counted as sold.
    Currency costoDi(const std::string& numero) const {
        auto it = costo.find(chiave(numero));
        return it == costo.end() ? Currency() : it->second;
    }
};

// Loads in this order because a room gets its slot from its type: slot must be filled before
// NumeriCamere is read.
Tipi caricaTipi(const fs::path& folder) {
    Tipi t;
    framework::readArchive(folder, F::TipiCamere, [&](db::Database& d) {
        // Stops once kTipi types have a slot; types that sort after them get no column and their
        // rooms are not counted.
        for (db::Recordset rs = leggi(d, "SELECT Sigla FROM TipiCamere WHERE NumeroHotel = ? AND Tipologia = 'C' "
                                         "ORDER BY Sigla",
                                      {db::Value(kHotel)});
             !rs.eof() && t.sigle.size() < static_cast<size_t>(kTipi); rs.moveNext()) {
            const std::string sigla = rs.value("Sigla").toText();
            // The size before the push is the next free slot. With codes DBL, dbl, SGL, DBL takes
            // 0, dbl has the same key and is refused, and SGL takes 1, so sigle and slot stay in
            // step.
            if (t.slot.try_emplace(chiave(sigla), t.sigle.size()).second) t.sigle.push_back(sigla);
        }
    });
    framework::readArchive(folder, F::NumeriCamere, [&](db::Database& d) {
        for (db::Recordset rs = leggi(d, "SELECT NumeroCamera, TipoCamera FROM NumeriCamere WHERE NumeroHotel = ?",
                                      {db::Value(kHotel)});
             !rs.eof(); rs.moveNext())
            if (std::optional<size_t> s = t.slotDiTipo(rs.value("TipoCamera").toText()))
                t.camera.try_emplace(chiave(rs.value("NumeroCamera").toText()), *s);
    });
    framework::readArchive(folder, kColonneGAC, [&](db::Database& d) {
        // Of several rows whose keys differ only in case or outer spaces, try_emplace keeps the
        // first one read.
        for (db::Recordset rs = leggi(d, "SELECT Sigla, Prezzo FROM ColonneGAC WHERE NumeroHotel = ?",
                                      {db::Value(kHotel)});
             !rs.eof(); rs.moveNext())
            t.costo.try_emplace(chiave(rs.value("Sigla").toText()), rs.value("Prezzo").toCurrency());
    });
    return t;
}

// The days of the period a stay from `arrivo` to `partenza` stands on: [first, last) indexes.
struct Giorni {
    // Held by reference, so the vector must outlive this object. It must be in ascending order
    // too, since di searches it by bisection.
    const std::vector<std::string>& chiavi;
    bool partenzeIncluse;
    // Dates are compared as text keys. For days 10 to 14, indexes 0 to 4, a stay from 12 to 14
    // gives [2, 4), the nights of 12 and 13; with departures included it gives [2, 5). One from 8
    // to 11 starts before the period and gives [0, 1).
    std::pair<size_t, size_t> di(const std::string& arrivo, const std::string& partenza) const {
        const auto da = std::lower_bound(chiavi.begin(), chiavi.end(), arrivo);
        const auto a = partenzeIncluse ? std::upper_bound(chiavi.begin(), chiavi.end(), partenza)
                                       : std::lower_bound(chiavi.begin(), chiavi.end(), partenza);
        // Covers a stay outside the period and, without departures, one that arrives and leaves on
        // the same day. Callers test whether the two indexes are equal.
        if (a <= da) return {0, 0};
        return {static_cast<size_t>(da - chiavi.begin()), static_cast<size_t>(a - chiavi.begin())};
    }
};

struct Carta {
    std::string camera, nome, arrivo;
};

// The first guests' cards of `file` standing on some day of the period, by room and guest,
// each listed on the days it stands on.
std::vector<Carta> caricaCarte(const fs::path& folder, const char* file, const char* partenza, const Giorni& giorni,
                               std::vector<std::vector<size_t>>& perGiorno) {
    std::vector<Carta> carte;
    framework::readArchive(folder, file, [&](db::Database& d) {
        // partenza is a column name, which a query parameter cannot stand for, so it is joined
        // into the text; the calls pass fixed literals. The order by room matters: the daily count
        // spots a second card of a room by comparing it with the one before.
        const std::string sql = std::string("SELECT NumeroCamera, NomeCliente, DataArrivo, ") + partenza +
                                " FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroComponente = 1"
                                " AND DataArrivo <= ? AND " + partenza + " >= ? ORDER BY NumeroCamera, NumeroProgressivo";
        // The period must have at least one day here, as the bounds come from chiavi.back() and
        // chiavi.front().
        for (db::Recordset rs = leggi(d, sql, {db::Value(kHotel), db::Value(giorni.chiavi.back()),
                                               db::Value(giorni.chiavi.front())});
             !rs.eof(); rs.moveNext()) {
            const auto [da, a] = giorni.di(rs.value("DataArrivo").toText(), rs.value(partenza).toText());
            // The query also lets through a departure on the first day, which stands on no day
            // when departures are not included.
            if (da == a) continue;
            // carte.size() is the index the card will have once pushed below, so this loop must
            // stay ahead of the push_back.
            for (size_t g = da; g < a; ++g) perGiorno[g].push_back(carte.size());
            carte.push_back({rs.value("NumeroCamera").toText(), rs.value("NomeCliente").toText(),
                             rs.value("DataArrivo").toText()});
        }
    });
    return carte;
}

struct Riga {
    size_t slot;
    Currency costo;  // of one room
    long camere;
    std::string arrivo;
};

// The reservation lines of the chosen type letters standing on some day of the period, in the
// order the archive gives them, each listed on the days it stands on.
std::vector<Riga> caricaRighe(const fs::path& folder, const std::vector<std::string>& lettere, const Tipi& tipi,
                              const Giorni& giorni, std::vector<std::vector<size_t>>& perGiorno) {
    std::vector<Riga> righe;
    framework::readArchive(folder, F::CamerePrenotazione, [&](db::Database& d) {
        for (db::Recordset rs = leggi(d, "SELECT TipoPrenotazione, DataArrivo, DataPartenza, TipoCamera, NumeroCamera, "
                                         "[QuantitàCamere] FROM Camere_Prenotazione WHERE NumeroHotel = ? AND "
                                         "DataArrivo <= ? AND DataPartenza >= ?",
                                      {db::Value(kHotel), db::Value(giorni.chiavi.back()),
                                       db::Value(giorni.chiavi.front())});
             !rs.eof(); rs.moveNext()) {
            // Trimmed and upper-cased first, so that a lower-case or padded letter still matches
            // the chosen ones.
            const std::string lettera = chiave(rs.value("TipoPrenotazione").toText());
            if (std::find(lettere.begin(), lettere.end(), lettera) == lettere.end()) continue;
            const std::optional<size_t> slot = tipi.slotDiTipo(rs.value("TipoCamera").toText());
            if (!slot) continue;
            const auto [da, a] = giorni.di(rs.value("DataArrivo").toText(), rs.value("DataPartenza").toText());
            if (da == a) continue;
            for (size_t g = da; g < a; ++g) perGiorno[g].push_back(righe.size());
            // A line of several rooms counts each of them; one without a number counts one.
            const long camere = std::max<long>(1, rs.value("QuantitàCamere").toLong());
            // The cost is looked up by room number, so a line whose room has no cost row adds
            // rooms but no cost.
            righe.push_back({*slot, tipi.costoDi(rs.value("NumeroCamera").toText()), camere,
                             rs.value("DataArrivo").toText()});
        }
    });
    return righe;
}

// Rooms and costs per slot, the last slot the totals.
struct Conti {
    // camere keeps its total in the last slot as it goes; costi leaves that slot at zero, and
    // rigaConti adds the costs up when it prints.
    std::array<long, kTipi + 1> camere{};
    std::array<Currency, kTipi + 1> costi{};

    // Three rooms at 20.00 add 3 to the slot and to the total of rooms, and 60.00 to the slot's
    // cost.
    void conta(size_t slot, Currency costo, long n = 1) {
        camere[slot] += n;
        camere[kTotale] += n;
        costi[slot] += costo * static_cast<int64_t>(n);
    }
    Conti& operator+=(const Conti& o) {
        for (size_t i = 0; i <= kTotale; ++i) {
            camere[i] += o.camere[i];
            costi[i] += o.costi[i];
        }
        return *this;
    }
};

std::string regola(char sinistra, char giunto, char destra) {
    std::vector<int> larghezze{10};
    larghezze.insert(larghezze.end(), kTipi + 1, static_cast<int>(kCella));
    return framework::print::rule(sinistra, larghezze, giunto, destra);
}

// Writes the rooms or, with costi true, the costs. testa fills the first column of the rules, so
// callers give it 10 characters.
std::string rigaConti(const std::string& testa, const Conti& c, bool costi) {
    std::vector<std::string> celle{testa};
    Currency totale;
    for (size_t i = 0; i < kTotale; ++i) {
        totale += c.costi[i];
        celle.push_back(costi ? framework::print::figure(text::Format(c.costi[i], "0.00"), kCella)
                              : framework::print::figure(text::Format(static_cast<double>(c.camere[i]), "######"), kCella));
    }
    celle.push_back(costi ? framework::print::figure(text::Format(totale, "0.00"), kCella)
                          : framework::print::figure(text::Format(static_cast<double>(c.camere[kTotale]), "######"), kCella));
    return framework::print::row(celle);
}

} // namespace

// Makes the column databases the forecasts read, so it must run before them; the desk calls it at
// start-up. Sigla holds 6 characters, the same limit as the room box of ImpCosti.
void CreaArchiviColonne(const fs::path& folder) {
    framework::column_settings::creaDatabaseColonne(folder, framework::column_settings::ImpCGA());
    using T = db::FieldType;
    const db::TableDef costi{"ColonneGAC", {{"NumeroHotel", T::Integer}, {"Sigla", T::Text, 6}, {"Prezzo", T::Currency}}};
    framework::column_settings::creaSeManca(folder, kColonneGAC, {&costi});
}

// Works in three steps: types, rooms and costs are loaded; cards and reservation lines are listed
// under the days they stand on; then the days are counted and printed from those lists, so no
// archive is read inside the day loop.
Previsione PrevisionePerTipologia(const fs::path& folder, const std::string& dal, const std::string& al,
                                  const OpzioniPrevisione& opzioni, const Orologio& orologio) {
    const std::vector<framework::PeriodDay> periodo = framework::periodDays(dal, al);
    std::vector<std::string> lettere;
    if (opzioni.confermate) lettere.push_back("C");
    if (opzioni.opzionate) lettere.push_back("O");

    const Tipi tipi = caricaTipi(folder);
    std::vector<std::string> chiavi;
    for (const framework::PeriodDay& g : periodo) chiavi.push_back(g.key);
    const Giorni giorni{chiavi, opzioni.partenzeIncluse};
    std::vector<std::vector<size_t>> correnti(chiavi.size()), storiche(chiavi.size()), prenotate(chiavi.size());
    std::vector<Carta> carteCorrenti, carteStoriche;
    std::vector<Riga> righe;
    // Without days chiavi is empty, and the loaders would call front() and back() on it. The table
    // then has its heading and totals of zero.
    if (!chiavi.empty()) {
        if (opzioni.alloggiati) {
            carteCorrenti = caricaCarte(folder, F::SchedaCliente, "DataPartenza", giorni, correnti);
            carteStoriche = caricaCarte(folder, F::SchedaStoricoClienti, "DataPartenzaReale", giorni, storiche);
        }
        if (!lettere.empty()) righe = caricaRighe(folder, lettere, tipi, giorni, prenotate);
    }

    Previsione p;
    const framework::filtered::Clock ora = orologio();
    p.righe.push_back(ora.date + std::string(15, ' ') + "PREVISIONE CAMERE PER TIPOLOGIA" + std::string(20, ' ') +
                      ora.time);
    p.righe.push_back(std::string(25, ' ') + "DAL " + dal + " AL " + al + std::string(27, ' '));
    p.righe.push_back(regola(box::TopLeft, box::Down, box::TopRight));
    std::vector<std::string> testa{"   DATA   "};
    // Slots with no type get a blank heading, so the heading row has as many cells as the rows of
    // figures.
    for (size_t i = 0; i < kTotale; ++i)
        testa.push_back(text::padRight(i < tipi.sigle.size() ? text::Left(tipi.sigle[i], kCella) : "", kCella));
    testa.push_back("TOTALE ");
    p.righe.push_back(framework::print::row(testa));
    const std::string separatore = regola(box::Right, box::Cross, box::Left);
    p.righe.push_back(separatore);

    Conti totali;
    for (size_t g = 0; g < chiavi.size(); ++g) {
        Conti giorno;
        // The first card of each room counts; the next ones of that room on that day do not.
        auto carte = [&](const std::vector<Carta>& elenco, const std::vector<size_t>& indici, const char* traccia) {
            // Starts empty for each day and archive, so a repeat is noticed only among cards of
            // the same list. Rooms 101, 101, 102 count as two.
            std::optional<std::string> precedente;
            for (size_t i : indici) {
                const Carta& c = elenco[i];
                const std::string camera = chiave(c.camera);
                if (precedente == camera) continue;
                // Set before the arrival test, so of two cards in a row for one room only the
                // first one's arrival date is looked at.
                precedente = camera;
                const std::optional<size_t> slot = tipi.slotDiCamera(c.camera);
                if (!slot) continue;
                // Counting arrivals, a card counts only on its day of arrival, and one that began
                // before the period not at all. Counting presences, it counts on the days of the
                // period it stands on and leaves a line in the trace for each.
                if (opzioni.perArrivi) {
                    if (c.arrivo == chiavi[g]) giorno.conta(*slot, tipi.costoDi(c.camera));
                } else {
                    giorno.conta(*slot, tipi.costoDi(c.camera));
                    p.traccia.push_back(traccia + c.camera + " " + c.nome);
                }
            }
        };
        carte(carteCorrenti, correnti[g], "all ");
        carte(carteStoriche, storiche[g], "sto ");
        for (size_t i : prenotate[g]) {
            const Riga& r = righe[i];
            if (!opzioni.perArrivi || r.arrivo == chiavi[g]) giorno.conta(r.slot, r.costo, r.camere);
        }
        p.righe.push_back(rigaConti(text::toDdmmyyyy(periodo[g].day), giorno, false));
        p.righe.push_back(rigaConti(" Costo    ", giorno, true));
        p.righe.push_back(separatore);
        totali += giorno;
        if (opzioni.progresso) opzioni.progresso(text::toDdmmyyyy(periodo[g].day), giorno.camere[kTotale]);
    }
    p.righe.push_back(separatore);
    p.righe.push_back(separatore);
    p.righe.push_back(rigaConti(std::string(10, ' '), totali, false));
    p.righe.push_back(rigaConti(std::string(10, ' '), totali, true));
    p.righe.push_back(regola(box::BottomLeft, box::Up, box::BottomRight));
    return p;
}

void StampaPerTipologia(const fs::path& folder, const std::string& dal, const std::string& al,
                        const OpzioniPrevisione& opzioni, const Orologio& orologio) {
    // Computed before the lock is taken, so the lock is held only while the trace is written.
    const Previsione p = PrevisionePerTipologia(folder, dal, al, opzioni, orologio);
    {
        // One fixed name for every workstation: two runs never mix their lines.
        const framework::RunLock run(kTraccia, "Un'altra postazione sta scrivendo " + std::string(kTraccia) +
                                                   ": riprovare fra poco.", folder);
        framework::writeWorkFile(run, kTraccia, p.traccia);
    }
    framework::print::writeReport(p.righe, folder);
}

} // namespace roomforecast

namespace roomforecast {

namespace {

constexpr size_t kCellaColonna = 6;

std::string regolaColonne(char sinistra, char giunto, char destra) {
    std::vector<int> larghezze{10};
    larghezze.insert(larghezze.end(), kColonne + 1, static_cast<int>(kCellaColonna));
    return framework::print::rule(sinistra, larghezze, giunto, destra);
}

std::string rigaColonne(const std::string& testa, const std::array<long, kColonne + 1>& conti) {
    std::vector<std::string> celle{testa};
    for (long n : conti)
        celle.push_back(framework::print::figure(text::Format(static_cast<double>(n), "######"), kCellaColonna));
    return framework::print::row(celle);
}

// The headings of the columns numbered without a gap from 1, and the column of each of their
// arrangements. Counting stops at the first empty heading.
struct Colonne {
    std::vector<std::string> intestazioni;
    std::unordered_map<std::string, size_t> colonna;  // arrangement -> slot 0..8
};

// Several rows may share a column number, one for each arrangement; the first of them gives the
// heading.
Colonne caricaColonne(const fs::path& folder) {
    struct Voce {
        long numero;
        std::string intestazione, sigla;
    };
    std::vector<Voce> voci;
    framework::readArchive(folder, kColonneGA, [&](db::Database& d) {
        for (db::Recordset rs = leggi(d, "SELECT NumeroColonna, Intestazione, Sigla FROM ColonneGA WHERE NumeroHotel = ? "
                                         "ORDER BY NumeroColonna",
                                      {db::Value(kHotel)});
             !rs.eof(); rs.moveNext())
            voci.push_back({rs.value("NumeroColonna").toLong(), rs.value("Intestazione").toText(),
                            rs.value("Sigla").toText()});
    });
    Colonne c;
    auto voce = voci.begin();
    for (long j = 1; j <= kColonne; ++j) {
        // The search goes on from the last hit, which works because voci is sorted by number. Rows
        // numbered 1, 1, 2, 4 give the headings of 1 and 2; the search for 3 runs to the end and
        // the loop stops, so 4 is left out.
        voce = std::find_if(voce, voci.end(), [j](const Voce& v) { return v.numero == j; });
        if (voce == voci.end()) break;
        c.intestazioni.push_back(voce->intestazione);
    }
    // Headings after an empty one stay in intestazioni and are printed, but their arrangements are
    // not mapped. With BB, an empty one and HB, contate is 1, and only the arrangements of column
    // 1 are counted.
    size_t contate = 0;
    while (contate < c.intestazioni.size() && !c.intestazioni[contate].empty()) ++contate;
    // Column numbers start at 1 and slots at 0. An arrangement listed under two columns belongs to
    // the first, as try_emplace keeps it.
    for (const Voce& v : voci)
        if (v.numero >= 1 && v.numero <= static_cast<long>(contate))
            c.colonna.try_emplace(chiave(v.sigla), static_cast<size_t>(v.numero - 1));
    return c;
}

} // namespace

// Adds to the day counters while reading and keeps no list of lines, since this table has no costs
// or trace to draw from them later.
std::vector<std::string> PrevisionePerArrangiamento(const fs::path& folder, const std::string& dal,
                                                    const std::string& al, const OpzioniPrevisione& opzioni,
                                                    const Orologio& orologio) {
    const std::vector<framework::PeriodDay> periodo = framework::periodDays(dal, al);
    const Colonne colonne = caricaColonne(folder);
    std::vector<std::string> chiavi;
    for (const framework::PeriodDay& g : periodo) chiavi.push_back(g.key);
    const Giorni giorni{chiavi, opzioni.partenzeIncluse};

    using Conti = std::array<long, kColonne + 1>;
    std::vector<Conti> perGiorno(chiavi.size(), Conti{});
    // Besides saving a needless read, this protects what follows: the bounds need at least one
    // day, and the choice of tipi takes it that one of the two kinds is wanted.
    if (!chiavi.empty() && !colonne.colonna.empty() && (opzioni.confermate || opzioni.opzionate))
        framework::readArchive(folder, F::CamerePrenotazione, [&](db::Database& d) {
            // Most lines are of kinds never counted here: the archive leaves them out (the kind
            // is one letter, compared without case).
            const std::string tipi = opzioni.confermate && opzioni.opzionate ? "'C', 'D', 'O'"
                                     : opzioni.confermate                    ? "'C', 'D'"
                                                                             : "'O'";
            // Fields are read below by position, 0 to 4 in the order of this SELECT, so the list
            // and the rs indexes must change together.
            for (db::Recordset rs = leggi(d, "SELECT TipoPrenotazione, DataArrivo, DataPartenza, Trattamento, "
                                             "[QuantitàCamere] FROM Camere_Prenotazione WHERE NumeroHotel = ? AND "
                                             "DataArrivo <= ? AND DataPartenza >= ? AND TipoPrenotazione IN (" + tipi + ")",
                                          {db::Value(kHotel), db::Value(chiavi.back()), db::Value(chiavi.front())});
                 !rs.eof(); rs.moveNext()) {
                const std::string lettera = chiave(rs[0].value().toText());
                // Letter D counts as confirmed here, along with C.
                const bool presa = ((lettera == "C" || lettera == "D") && opzioni.confermate) ||
                                   (lettera == "O" && opzioni.opzionate);
                if (!presa) continue;
                const auto colonna = colonne.colonna.find(chiave(rs[3].value().toText()));
                if (colonna == colonne.colonna.end()) continue;
                const std::string arrivo = rs[1].value().toText();
                auto [da, a] = giorni.di(arrivo, rs[2].value().toText());
                if (opzioni.perArrivi) {
                    // A stay begun before the period has da at 0, but the first key is not its
                    // arrival, so it is dropped.
                    if (da == a || chiavi[da] != arrivo) continue;
                    // Leaves the arrival day alone: with days 10 to 14, a stay from 12 to 14 goes
                    // from [2, 4) to [2, 3).
                    a = da + 1;
                }
                const long camere = rs[4].value().toLong();
                for (size_t g = da; g < a; ++g) {
                    perGiorno[g][colonna->second] += camere;
                    perGiorno[g][kColonne] += camere;
                }
            }
        });

    std::vector<std::string> righe;
    const framework::filtered::Clock ora = orologio();
    righe.push_back(ora.date + std::string(15, ' ') + "PREVISIONE CAMERE PER ARRANGIAMENTO" + std::string(16, ' ') +
                    ora.time);
    righe.push_back(std::string(25, ' ') + "DAL " + dal + " AL " + al + std::string(27, ' '));
    righe.push_back(regolaColonne(box::TopLeft, box::Down, box::TopRight));
    std::vector<std::string> testa{"   DATA   "};
    for (size_t i = 0; i < static_cast<size_t>(kColonne); ++i)
        testa.push_back(text::padRight(i < colonne.intestazioni.size() ? text::Left(colonne.intestazioni[i], kCellaColonna)
                                                                       : "",
                                       kCellaColonna));
    testa.push_back("TOTALE");
    righe.push_back(framework::print::row(testa));
    const std::string separatore = regolaColonne(box::Right, box::Cross, box::Left);
    righe.push_back(separatore);
    Conti totali{};
    for (size_t g = 0; g < chiavi.size(); ++g) {
        righe.push_back(rigaColonne(text::toDdmmyyyy(periodo[g].day), perGiorno[g]));
        // Includes the last element, so the grand total needs no separate sum.
        for (size_t i = 0; i < totali.size(); ++i) totali[i] += perGiorno[g][i];
        if (opzioni.progresso) opzioni.progresso(text::toDdmmyyyy(periodo[g].day), perGiorno[g][kColonne]);
    }
    righe.push_back(separatore);
    righe.push_back(rigaColonne(std::string(10, ' '), totali));
    righe.push_back(regolaColonne(box::BottomLeft, box::Up, box::BottomRight));
    return righe;
}

void StampaPerArrangiamento(const fs::path& folder, const std::string& dal, const std::string& al,
                            const OpzioniPrevisione& opzioni, const Orologio& orologio) {
    // The whole table is built first, so an archive that cannot be read throws before writeReport
    // is called.
    framework::print::writeReport(PrevisionePerArrangiamento(folder, dal, al, opzioni, orologio), folder);
}

} // namespace roomforecast
