/*
 * Builds two productivity lists per operator as vectors of text lines, one grouped by rate list
 * and one with a line per room or stay. Both turn the dates into yyyymmdd text, read the archives
 * once into memory, and then go through the operators, picking out each one's stays and adding up
 * row, operator and grand totals. Walk-ins belong to the operator on their card, other guests to
 * the operators of their reservation. Cards, board lines and charges are joined in memory by the
 * card's progressive number. Operator ids have to pass through utente on both sides, since they
 * are compared as plain strings afterwards.
 */
#include "programs/ClerkYield/resa.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/section_frame.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

namespace clerkyield {

namespace {

namespace F = archives::file;
namespace P = framework::print;
using text::Currency;

// Caps two separate vectors, the rate-list rows in accredita and the slots in casella; names
// already held go on adding up when the vector is full.
constexpr size_t kRighe = 100;  // rate lists, and boards, printed per operator

// These three read a null as empty text or zero. Where a null must differ from a real zero, as
// with reservation numbers and charge items, the caller tests isNull itself.
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
Currency soldi(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }
// Operator ids compare as the archives' text comparisons do: case-blind.
std::string utente(const db::Value& v) { return text::upper(testo(v)); }

// `s` cut or padded to `w`.
std::string cella(std::string_view s, size_t w) {
    std::string out(s.substr(0, std::min(s.size(), w)));
    out.resize(w, ' ');
    return out;
}
// The count goes through double, which is exact up to 2^53.
std::string conteggio(int64_t n, size_t w) { return P::figure(text::Format(static_cast<double>(n), "#,##0"), w); }
std::string importo(Currency c, size_t w) { return P::figure(text::Format(c, "#,##0.00"), w); }

// Takes yyyymmdd texts: 20240305 to 20240308 is 3 nights. A date that doesn't parse, a blank one
// included, gives 0 instead of failing the list.
int32_t notti(const std::string& arrivo, const std::string& partenza) {
    const auto a = text::parseYyyymmdd(arrivo), p = text::parseYyyymmdd(partenza);
    return a && p ? static_cast<int32_t>(text::daysBetween(*a, *p)) : 0;
}

struct Operatore {
    std::string sigla;  // upper
    std::string descrizione;
};

// The hotel is tested here and not in the query, and a null hotel reads as 0, so that row is left
// out. Without perSigla the operators come as the table gives them, and the blocks of the list
// follow that order.
std::vector<Operatore> operatori(const std::filesystem::path& folder, bool perSigla) {
    std::vector<Operatore> out;
    framework::readArchive(folder, F::CodiciVari, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(std::string("SELECT Sigla, Descrizione, NumeroHotel FROM CodiciVari "
                                                       "WHERE Tipo = 7") + (perSigla ? " ORDER BY Sigla" : ""),
                                           db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext())
            if (numero(rs.field(2).value()) == 1)
                out.push_back({utente(rs.field(0).value()), testo(rs.field(1).value())});
    });
    return out;
}

struct Prenotazione {
    int32_t numero = 0;
    std::string utente;
    bool confermataHotel1 = false;  // kind C, hotel 1: group A of the list
};

// Every reservation header, in the table's order, and the operators of each number.
struct Prenotazioni {
    std::vector<Prenotazione> righe;
    // A number found on several headers keeps the operators of each, so a guest of that
    // reservation is listed under all of them.
    std::unordered_map<int32_t, std::set<std::string>> utenti;

    // False for a number with no header or whose headers have no user.
    bool di(int32_t numero, const std::string& sigla) const {
        auto it = utenti.find(numero);
        return it != utenti.end() && it->second.count(sigla) != 0;
    }
};

Prenotazioni prenotazioni(const std::filesystem::path& folder) {
    Prenotazioni p;
    framework::readArchive(folder, F::SchedaPrenotazione, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroPrenotazione, IdUser, TipoPrenotazione, NumeroHotel FROM Scheda_Prenotazione",
            db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            Prenotazione r{numero(rs.field(0).value()), utente(rs.field(1).value()),
                           testo(rs.field(2).value()) == "C" && numero(rs.field(3).value()) == 1};
            // A null user stays out of the set, because utente would turn it into an empty id that
            // could match an operator with a blank Sigla.
            if (!rs.field(1).value().isNull()) p.utenti[r.numero].insert(r.utente);
            p.righe.push_back(std::move(r));
        }
    });
    return p;
}

// progressivo is the CodiceCliente of the board lines and charges. The dates stay yyyymmdd texts,
// whose string order is their date order, so they are sorted and compared without parsing.
struct Scheda {
    int32_t progressivo = 0;
    std::string camera, utente, arrivo, partenza, partenzaReale;
    int32_t prenotazione = 0;
    bool walkIn = false;
};

// Where the cards of the in-house and of the departed guests, their board lines and their
// charges are.
struct Archivio {
    const char* schede;
    const char* arrangiamenti;
    const char* conti;
};
// Both archives use the same table and column names, so one query text serves for either and only
// the file changes.
constexpr Archivio kInCasa{F::SchedaCliente, F::Arrangiamento, F::ContoCliente};
constexpr Archivio kPartiti{F::SchedaStoricoClienti, F::ArrangiamentoStoricoClienti, F::ContoStoricoClienti};

// Goes right after the caller's condition, so a condition with an OR needs its own parentheses;
// without them AND would bind first and the hotel and guest filters would no longer cover both
// halves. It keeps cards with number 0 and those whose reservation still has a header. A null
// number meets neither test.
const std::string kOperatoreDi =
    std::string(" AND (NumeroPrenotazione = 0 OR NumeroPrenotazione IN (SELECT NumeroPrenotazione FROM "
                "Scheda_Prenotazione IN '") + F::SchedaPrenotazione + "'))";

// The first guests of hotel 1 of `a` that `condizione` selects (its ? bound to `valori`),
// walk-ins and guests of reservations, in the table's order.
std::vector<Scheda> schede(const std::filesystem::path& folder, const Archivio& a, const std::string& condizione,
                           const std::vector<db::Value>& valori) {
    std::vector<Scheda> out;
    framework::readArchive(folder, a.schede, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroProgressivo, NumeroCamera, IdUser, DataArrivo, DataPartenza, DataPartenzaReale, "
            "NumeroPrenotazione FROM Scheda_Cliente WHERE NumeroHotel = 1 AND NumeroComponente = 1 AND " +
                condizione + kOperatoreDi,
            db::RecordsetType::Snapshot, valori);
        for (; !rs.eof(); rs.moveNext()) {
            Scheda s{numero(rs.field(0).value()), testo(rs.field(1).value()), utente(rs.field(2).value()),
                     testo(rs.field(3).value()), testo(rs.field(4).value()), testo(rs.field(5).value()),
                     numero(rs.field(6).value()), false};
            // numero reads a null as 0, so null is tested apart: a walk-in is a card with a stored
            // 0.
            s.walkIn = !rs.field(6).value().isNull() && s.prenotazione == 0;
            out.push_back(std::move(s));
        }
    });
    return out;
}

struct RigaArrangiamento {
    std::string tariffario, arrangiamento;
    int32_t quantita = 0;
    Currency importoTotale;
    // Empty when the line has no charge item, which is not the same as item 0.
    std::optional<int32_t> voce;
};

// The rows of `file`'s `tabella` whose CodiceCliente is a card that `condizione` selects in
// `a`'s cards, given to `riga` in the table's order.
void perCliente(const std::filesystem::path& folder, const Archivio& a, const char* file, const std::string& campi,
                const char* tabella, const std::string& condizione, const std::vector<db::Value>& valori,
                const std::function<void(db::Recordset&)>& riga) {
    framework::readArchive(folder, file, [&](db::Database& d) {
        // CodiceCliente comes first, so the columns named in campi start at field 1 for riga. The
        // subquery doesn't repeat the reservation test of schede; rows of cards left out there are
        // harmless, because the lists look rows up by the cards they hold. valori has to match the
        // ? marks of condizione in number and order.
        db::Recordset rs = d.openRecordset("SELECT CodiceCliente, " + campi + " FROM " + tabella +
                                               " WHERE CodiceCliente IN (SELECT NumeroProgressivo FROM Scheda_Cliente "
                                               "IN '" + a.schede + "' WHERE NumeroHotel = 1 AND "
                                               "NumeroComponente = 1 AND " + condizione + ")",
                                           db::RecordsetType::Snapshot, valori);
        for (; !rs.eof(); rs.moveNext()) riga(rs);
    });
}

std::unordered_map<int32_t, std::vector<RigaArrangiamento>> arrangiamenti(const std::filesystem::path& folder,
                                                                          const Archivio& a,
                                                                          const std::string& condizione,
                                                                          const std::vector<db::Value>& valori) {
    // A guest gets an entry when its first line is pushed, so a vector found here has at least one
    // line; the line-by-line list relies on that when it calls back().
    std::unordered_map<int32_t, std::vector<RigaArrangiamento>> out;
    perCliente(folder, a, a.arrangiamenti, "Tariffario, Arrangiamento, Quantità, ImportoTotale, VoceAddebito",
               "Arrangiamento", condizione, valori, [&](db::Recordset& rs) {
                   // The rate list is trimmed because accredita groups by exact text; codes that
                   // differ in outer blanks alone would otherwise open separate rows.
                   RigaArrangiamento r{text::Trim(testo(rs.field(1).value())), testo(rs.field(2).value()),
                                       numero(rs.field(3).value()), soldi(rs.field(4).value()), std::nullopt};
                   if (!rs.field(5).value().isNull()) r.voce = rs.field(5).value().toLong();
                   out[numero(rs.field(0).value())].push_back(std::move(r));
               });
    return out;
}

// The charges of each guest by item, whatever their day and account.
std::map<std::pair<int32_t, int32_t>, Currency> addebiti(const std::filesystem::path& folder, const Archivio& a,
                                                         const std::string& condizione,
                                                         const std::vector<db::Value>& valori) {
    // Keyed by guest, then item. Charges of 10,00 and 15,00 on item 5 of guest 7 become one entry
    // {7, 5} of 25,00.
    std::map<std::pair<int32_t, int32_t>, Currency> out;
    perCliente(folder, a, a.conti, "VoceAddebito, Importo", "Conto_Cliente", condizione, valori,
               [&](db::Recordset& rs) {
                   // A charge with no item can't be matched to a board line, so it is dropped
                   // before numero could make it item 0.
                   if (rs.field(1).value().isNull()) return;
                   out[{numero(rs.field(0).value()), rs.field(1).value().toLong()}] += soldi(rs.field(2).value());
               });
    return out;
}

// The title lines of both lists, then the table's top, headings and rule.
std::vector<std::string> intestazione(const P::SectionFrame& f, const std::string& dal, const std::string& al,
                                      const P::Clock& clock) {
    // Read once, so that the date and the time printed belong to the same moment. An empty clock
    // means the system's.
    const text::Date adesso = clock ? clock() : text::Date::now();
    return {"",
            text::Format(adesso, "dd/mm/yyyy") + "  " + text::Format(adesso, "hh:mm") +
                "  LISTA PRODUTTIVITA' PER OPERATORI DAL " + dal + " AL " + al,
            "", f.columnTop(), f.headings(), f.separator()};
}

// ------------------------------------------------------------------ by rate list

const P::SectionFrame& tabellaTariffari() {
    // Built at the first call and shared afterwards. The cell widths in rigaTariffario repeat
    // these figures and have to change with them.
    static const P::SectionFrame f({{30, " OPERATORE                    "},
                                    {10, " TARIFFA  "},
                                    {10, " PERSONE  "},
                                    {10, " CAMERE   "},
                                    {15, " IMPORTO       "},
                                    {15, " TOTALE        "}});
    return f;
}

// persone and camere count guests and rooms, importo adds the board lines' amounts, totale the
// charges booked on their items. accredita fills the members by position, so their order matters.
struct RigaTariffario {
    std::string codice;
    int64_t persone = 0, camere = 0;
    Currency importo, totale;

    // Leaves codice alone, so a total row prints with a blank rate list.
    RigaTariffario& operator+=(const RigaTariffario& o) {
        persone += o.persone;
        camere += o.camere;
        importo += o.importo;
        totale += o.totale;
        return *this;
    }
};

std::string rigaTariffario(const std::string& descrizione, const RigaTariffario& r) {
    return tabellaTariffari().row({cella(descrizione, 30), cella(r.codice, 10), conteggio(r.persone, 10),
                                   conteggio(r.camere, 10), importo(r.importo, 15), importo(r.totale, 15)});
}

// One pass's cards with their board lines and charges, read once for all operators.
struct Passata {
    std::vector<Scheda> schede;  // by room, the table's order between equals
    std::unordered_map<int32_t, std::vector<RigaArrangiamento>> righe;
    std::map<std::pair<int32_t, int32_t>, Currency> addebiti;
};

// The first guest `s` on the operator's rate-list rows. An item's charges count once, on the
// first of the guest's lines with that item. A line with no rate list has its row as any other
// (printed under a blank rate list); a line whose rate list finds the hundred rows taken by
// others is not counted.
void accredita(std::vector<RigaTariffario>& righe, const Scheda& s, const Passata& p) {
    auto linee = p.righe.find(s.progressivo);
    if (linee == p.righe.end()) return;
    bool primaInAttesa = true;
    std::set<int32_t> vociContate;
    for (const RigaArrangiamento& l : linee->second) {
        Currency addebitato;
        // insert reports true the first time an item is seen. With 80,00 charged on item 5 and two
        // lines of item 5, the first line carries 80,00 and the second 0,00; without the set the
        // guest would show 160,00.
        if (l.voce && vociContate.insert(*l.voce).second) {
            auto a = p.addebiti.find({s.progressivo, *l.voce});
            if (a != p.addebiti.end()) addebitato = a->second;
        }
        // Matches the trimmed code exactly. Rows stay in the order they were opened, which is also
        // the order they are printed in.
        auto r = std::find_if(righe.begin(), righe.end(),
                              [&](const RigaTariffario& x) { return x.codice == l.tariffario; });
        if (r == righe.end()) {
            if (righe.size() < kRighe) righe.push_back({l.tariffario, l.quantita, 1, l.importoTotale, addebitato});
        } else {
            if (primaInAttesa) {
                r->persone += l.quantita;
                r->camere += 1;
            }
            r->importo += l.importoTotale;
            r->totale += addebitato;
        }
        primaInAttesa = false;
    }
}

} // namespace

std::vector<std::string> StampaPerTariffario(const std::filesystem::path& folder, const std::string& dal,
                                             const std::string& al, const P::Clock& clock) {
    const std::string da = text::ddmmyyyyToYyyymmdd(dal), a = text::ddmmyyyyToYyyymmdd(al);
    const auto& f = tabellaTariffari();
    std::vector<std::string> out = intestazione(f, dal, al, clock);

    const std::vector<Operatore> chi = operatori(folder, false);
    const Prenotazioni pren = prenotazioni(folder);
    // Passes 1 and 3 on the in-house cards, 2 and 4 on the departed ones: walk-ins first.
    std::vector<db::Value> valori{db::Value(a), db::Value(da), db::Value(da)};
    // Keeps stays that touch the period. For 20240301 to 20240331, one arriving on 20240331 is in,
    // while one that leaves on 20240301 by both departure dates is out. Either departure is enough
    // here; the loop below settles which of the two counts. The parentheses are needed because
    // schede and perCliente join this text to others with AND.
    const std::string periodo = "DataArrivo <= ? AND (DataPartenza > ? OR DataPartenzaReale > ?)";
    std::array<Passata, 2> lette;
    for (size_t i = 0; i < 2; ++i) {
        const Archivio& arch = i == 0 ? kInCasa : kPartiti;
        lette[i].schede = schede(folder, arch, periodo, valori);
        // The order of the cards decides the order in which rows open, and which rate lists get in
        // before the cap. Rooms compare as text, so "101" comes before "21".
        std::stable_sort(lette[i].schede.begin(), lette[i].schede.end(),
                         [](const Scheda& x, const Scheda& y) { return x.camera < y.camera; });
        lette[i].righe = arrangiamenti(folder, arch, periodo, valori);
        lette[i].addebiti = addebiti(folder, arch, periodo, valori);
    }

    RigaTariffario totale;
    for (const Operatore& o : chi) {
        std::vector<RigaTariffario> righe;
        for (int passata = 1; passata <= 4; ++passata) {
            // Odd passes take the in-house archive, even ones the departed.
            const Passata& p = lette[passata % 2 == 1 ? 0 : 1];
            for (const Scheda& s : p.schede) {
                const bool walkIn = passata <= 2;
                // A departed walk-in on its actual departure, a departed guest of a reservation
                // on the planned one.
                const std::string& partenza = passata == 2 ? s.partenzaReale : s.partenza;
                // The query let the card in on either departure, so the one that counts is tested
                // again. With the period starting on 20240301, a departed guest planned to leave
                // on 20240305 who left on 20240228 is dropped as a walk-in in pass 2 but kept as a
                // reservation guest in pass 4. A blank date fails the test.
                if (!(partenza > da)) continue;
                // The user on a reservation guest's card is not looked at here; the headers
                // decide.
                if (walkIn ? !(s.walkIn && s.utente == o.sigla) : !pren.di(s.prenotazione, o.sigla)) continue;
                accredita(righe, s, p);
            }
        }
        // The totals are the printed rows'.
        RigaTariffario operatore;
        for (const RigaTariffario& r : righe) {
            operatore += r;
            out.push_back(rigaTariffario(o.descrizione, r));
        }
        // An operator with no stays still gets a row of zeros under its name, followed by its
        // total.
        if (righe.empty()) out.push_back(rigaTariffario(o.descrizione, {}));
        out.push_back(rigaTariffario("", operatore));
        out.push_back(f.separator());
        totale += operatore;
    }
    out.push_back(rigaTariffario("", totale));
    out.push_back(f.bottom());
    return out;
}

// ------------------------------------------------------------------ line by line

namespace {

// The lines of the list build their cells to these widths: 6 + 6 for the room type and count, 6 +
// 10 for the board and amount.
const P::SectionFrame& tabellaLista() {
    static const P::SectionFrame f({{30, " OPERATORE                    "},
                                    {12, " TIPO CAM.  "},
                                    {10, " PERSONE  "},
                                    {16, " ARRANGIAMENTO  "},
                                    {10, " N.NOTTI  "}});
    return f;
}

// importo adds daily prices as printed, not multiplied by nights; the amounts by nights are in
// Casella. Callers fill this by position with three counts in a row, so a change of order would
// still compile and mix them up.
struct Totali {
    int64_t notti = 0, persone = 0, camere = 0;
    Currency importo;
    Totali& operator+=(const Totali& o) {
        notti += o.notti;
        persone += o.persone;
        camere += o.camere;
        importo += o.importo;
        return *this;
    }
};

std::string rigaTotali(const Totali& t) {
    return tabellaLista().row(
        {"", conteggio(t.camere, 12), conteggio(t.persone, 10), importo(t.importo, 16), conteggio(t.notti, 10)});
}

// importo is the daily price times the nights, summed, so that dividing by notti gives an average
// weighted by nights: 2 nights at 50,00 and 4 at 80,00 make 420,00 over 6, or 70,00.
struct Casella {
    std::string nome;
    int64_t notti = 0;
    Currency importo;
};

// Boards and arrangements share the slots; a stay past the hundredth name, or with no name,
// goes into none.
void casella(std::vector<Casella>& caselle, const std::string& nome, int32_t n, Currency giornaliero) {
    if (nome.empty()) return;
    const Currency quota = giornaliero * Currency::fromUnits(n);
    for (Casella& c : caselle)
        if (c.nome == nome) {
            c.notti += n;
            c.importo += quota;
            return;
        }
    // The slots keep the order in which names first turn up, and the summary under the operator
    // prints them so.
    if (caselle.size() < kRighe) caselle.push_back({nome, n, quota});
}

struct RigaCamera {
    std::string tipo, trattamento, arrivo, partenza;
    int32_t quantita = 0, persone = 0;
    Currency prezzo;
};

// Group B to E's cards of one archive, with what their lines need.
struct Ospiti {
    std::vector<Scheda> schede;  // by arrival, the table's order between equals
    std::unordered_map<int32_t, std::vector<RigaArrangiamento>> righe;
    // Filled from the cards of all the guests in a room, not just the first: three cards of hotel
    // 1 with the same room and arrival add up to 3, the persons printed on the line.
    std::map<std::pair<std::string, std::string>, int64_t> persone;  // room and arrival -> sum of NumeroHotel
};

Ospiti ospiti(const std::filesystem::path& folder, const Archivio& arch, const std::string& da, const std::string& a) {
    Ospiti o;
    const std::vector<db::Value> valori{db::Value(da), db::Value(a)};
    // The arrival has to fall inside the period, both ends included. A guest who arrived before
    // the first day is left out even if still in the house, unlike in the list by rate list.
    const std::string periodo = "DataArrivo >= ? AND DataArrivo <= ?";
    o.schede = schede(folder, arch, periodo, valori);
    std::stable_sort(o.schede.begin(), o.schede.end(),
                     [](const Scheda& x, const Scheda& y) { return x.arrivo < y.arrivo; });
    o.righe = arrangiamenti(folder, arch, periodo, valori);
    // Read apart from schede, whose query stops at the first guest of a card and so can't tell how
    // many people share the room.
    framework::readArchive(folder, arch.schede, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroCamera, DataArrivo, NumeroHotel FROM Scheda_Cliente WHERE " + periodo,
            db::RecordsetType::Snapshot, valori);
        for (; !rs.eof(); rs.moveNext())
            o.persone[{testo(rs.field(0).value()), testo(rs.field(1).value())}] += numero(rs.field(2).value());
    });
    return o;
}

} // namespace

std::vector<std::string> StampaListaPrenotazioni(const std::filesystem::path& folder, const std::string& dal,
                                                 const std::string& al, const P::Clock& clock) {
    const std::string da = text::ddmmyyyyToYyyymmdd(dal), a = text::ddmmyyyyToYyyymmdd(al);
    const auto& f = tabellaLista();
    std::vector<std::string> out = intestazione(f, dal, al, clock);

    const std::vector<Operatore> chi = operatori(folder, true);
    const Prenotazioni pren = prenotazioni(folder);
    std::unordered_map<int32_t, std::vector<RigaCamera>> camere;  // of confirmed reservations, by number
    // Room lines count if the booked stay touches the period, so a reservation that began earlier
    // is in. The bound values are the last day, then the first, as the ? marks ask.
    framework::readArchive(folder, F::CamerePrenotazione, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            std::string("SELECT NumeroPrenotazione, TipoCamera, QuantitàCamere, NumeroPersone, Trattamento, Prezzo, "
                        "DataArrivo, DataPartenza FROM Camere_Prenotazione WHERE DataArrivo <= ? AND DataPartenza > ? "
                        "AND NumeroPrenotazione IN (SELECT NumeroPrenotazione FROM Scheda_Prenotazione IN '") +
                F::SchedaPrenotazione + "' WHERE TipoPrenotazione = 'C')",
            db::RecordsetType::Snapshot, {db::Value(a), db::Value(da)});
        for (; !rs.eof(); rs.moveNext())
            camere[numero(rs.field(0).value())].push_back(
                {testo(rs.field(1).value()), testo(rs.field(4).value()), testo(rs.field(6).value()),
                 testo(rs.field(7).value()), numero(rs.field(2).value()), numero(rs.field(3).value()),
                 soldi(rs.field(5).value())});
    });
    std::unordered_map<std::string, std::string> tipoCamera;
    framework::readArchive(folder, F::NumeriCamere, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT NumeroCamera, TipoCamera FROM NumeriCamere",
                                           db::RecordsetType::Snapshot);
        // try_emplace keeps the first type found for a room number that appears twice.
        for (; !rs.eof(); rs.moveNext()) tipoCamera.try_emplace(testo(rs.field(0).value()), testo(rs.field(1).value()));
    });
    // Read before the loop, since the same cards are searched again for every operator.
    const Ospiti inCasa = ospiti(folder, kInCasa, da, a), partiti = ospiti(folder, kPartiti, da, a);

    Totali generale;
    for (const Operatore& o : chi) {
        Totali t;
        std::vector<Casella> caselle;
        out.push_back(f.row({cella(text::Trim(o.descrizione), 30)}));
        // Group A: the room lines of the operator's confirmed reservations that touch the period.
        for (const Prenotazione& p : pren.righe) {
            if (!p.confermataHotel1 || p.utente != o.sigla) continue;
            auto righe = camere.find(p.numero);
            // A confirmed reservation with no room line in the period has no entry and prints
            // nothing.
            if (righe == camere.end()) continue;
            for (const RigaCamera& r : righe->second) {
                const int32_t n = notti(r.arrivo, r.partenza);
                out.push_back(f.row({"", cella(r.tipo, 6) + conteggio(r.quantita, 6), conteggio(r.persone, 10),
                                     cella(r.trattamento, 6) + importo(r.prezzo, 10), conteggio(n, 10)}));
                casella(caselle, r.trattamento, n, r.prezzo);
                t += {n, r.persone, r.quantita, r.prezzo};
            }
        }
        // Prints one stay and adds it to the slots and totals of the current operator, which it
        // holds by reference; that is why it is made anew inside the loop.
        auto guest = [&](const Ospiti& g, const Scheda& s) {
            const int32_t n = notti(s.arrivo, s.partenza);
            auto tipo = tipoCamera.find(s.camera);
            auto q = g.persone.find({s.camera, s.arrivo});
            // Falls back to one person when the sum is missing or not positive.
            const int64_t persone = q != g.persone.end() && q->second > 0 ? q->second : 1;
            Currency giornaliero;
            std::string nome;  // blank for a guest without board lines
            if (auto l = g.righe.find(s.progressivo); l != g.righe.end()) {
                // The daily price is the sum of the guest's board lines, while the name is that of
                // the last one: lines of 60,00 and 15,00 give 75,00 in the last line's slot.
                for (const RigaArrangiamento& r : l->second) giornaliero += r.importoTotale;
                nome = l->second.back().arrangiamento;
            }
            casella(caselle, nome, n, giornaliero);
            // A room missing from the table shows its own number in place of the type. The fixed
            // text after it is six wide, the place of the room count in group A.
            out.push_back(f.row({"", cella(tipo == tipoCamera.end() ? s.camera : tipo->second, 6) + "     1",
                                 conteggio(persone, 10), cella(nome, 6) + importo(giornaliero, 10),
                                 conteggio(n, 10)}));
            t += {n, persone, 1, giornaliero};
        };
        // Groups B and C: the guests of the operator's reservations, of any kind.
        for (const Ospiti* g : {&inCasa, &partiti})
            for (const Scheda& s : g->schede)
                if (pren.di(s.prenotazione, o.sigla)) guest(*g, s);
        // The label fills the first column exactly: 12 characters, 15 of the name and 3 to close
        // make 30.
        out.push_back(f.row({" WALK - IN (" + cella(o.descrizione, 15) + ")  "}));
        // Groups D and E: its walk-ins.
        for (const Ospiti* g : {&inCasa, &partiti})
            for (const Scheda& s : g->schede)
                if (s.walkIn && s.utente == o.sigla) guest(*g, s);
        out.push_back(f.separator());
        out.push_back(rigaTotali(t));
        out.push_back(f.separator());
        for (const Casella& c : caselle) {
            // A board of no nights averages 0,00.
            const Currency media = c.notti == 0 ? Currency() : c.importo / Currency::fromUnits(c.notti);
            // This line has no inner column rules, so it is padded by hand: 1 + 2 + 6 + 1 + 5 + 1
            // + 12 + 55 + 1 = 84 characters. The 55 blanks have to follow a change in the table's
            // widths.
            std::string l = std::string(1, P::box::V) + "  " + cella(c.nome, 6) + " " +
                            P::figure(std::to_string(c.notti), 5) + " " +
                            P::figure(text::Format(media, "0.00"), 12) + std::string(55, ' ') + P::box::V;
            out.push_back(std::move(l));
        }
        out.push_back(std::string(1, P::box::V) + std::string(f.width() - 2, ' ') + P::box::V);
        out.push_back(f.separator());
        // Added once the operator's groups are complete, so the last row is the sum of the
        // operators' total rows.
        generale += t;
    }
    out.push_back(rigaTotali(generale));
    out.push_back(f.bottom());
    return out;
}

} // namespace clerkyield
