/*
 * Builds a hotel's forecast for a window of days and turns it into a printed report and a
 * semicolon-separated work file. CaricaPresenze sizes a Previsione, then has one Conteggio add
 * three sources to it in turn: guests in house, reservations and past guests. The walks over the
 * stays find a day by its yyyymmdd text and skip days outside the window. Days and paying
 * categories are two vectors sharing one index, so they must keep the same length. The table
 * functions read the finished Previsione without changing it, and ScriviStampa writes both outputs
 * under one lock.
 */
#include "programs/StayOutlook/presenze.h"

#include "programs/occupancy_common/soggiorni.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <map>
#include <unordered_set>
#include <utility>

namespace stayoutlook {

namespace {

namespace fs = std::filesystem;
namespace F = archives::file;
namespace box = framework::print::box;
using text::Currency;

// Null reads as 0, which the callers' "> 0" tests then treat as no code.
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
// Names, codes and rooms match as the archives compare text: trimmed, without case.
std::string chiave(std::string_view s) { return text::upper(text::Trim(std::string(s))); }

// The filter must already have gone through chiave, because here just the client type is
// normalised. An empty filter accepts everybody; otherwise a part is enough, so "TOUR" accepts "
// tour estero".
bool contieneTipo(std::string_view tipoCliente, const std::string& filtro) {
    return filtro.empty() || chiave(tipoCliente).find(filtro) != std::string::npos;
}

// "20240301" gives "20240229"; text that is not a date gives an empty string.
std::string giornoPrima(const std::string& yyyymmdd) {
    const std::optional<text::Date> d = text::parseYyyymmdd(yyyymmdd);
    return d ? text::toYyyymmdd(d->addDays(-1)) : std::string();
}

// The paying categories of the rooms, by reservation and room and by client and room.
class CategoriePaganti {
public:
    void carica(const fs::path& folder, std::string_view file, int hotel) {
        framework::readArchive(folder, file, [&](db::Database& d) {
            for (db::Recordset rs = d.openRecordset("SELECT NumeroPrenotazione, CodiceCliente, NumeroCamera, Adulti, "
                                                    "Ragazzi, Bambini, Gratis FROM ARGB_Prenotazione WHERE NumeroHotel = ?",
                                                    db::RecordsetType::Snapshot, {db::Value(hotel)});
                 !rs.eof(); rs.moveNext()) {
                Paganti p;
                // The four categories start at field 3 of the SELECT, so the order of its columns
                // fixes the order in Paganti: adults, teenagers, children, free.
                for (size_t i = 0; i < p.size(); ++i) p[i] = numero(rs.field(3 + static_cast<int>(i)).value());
                const std::string camera = chiave(testo(rs.field(2).value()));
                // A row with both a reservation number and a client code goes into both maps.
                // try_emplace keeps the first row of a repeated key, so a later duplicate neither
                // replaces nor adds to it.
                if (const int32_t n = numero(rs.field(0).value()); n > 0) perPrenotazione_.try_emplace({n, camera}, p);
                if (const int32_t c = numero(rs.field(1).value()); c > 0) perCliente_.try_emplace({c, camera}, p);
            }
        });
    }
    const Paganti* prenotazione(int32_t n, std::string_view camera) const { return trova(perPrenotazione_, n, camera); }
    const Paganti* cliente(int32_t c, std::string_view camera) const { return trova(perCliente_, c, camera); }

private:
    using Mappa = std::map<std::pair<int32_t, std::string>, Paganti>;
    // Null means that no row has this code and room. The pointer leads into the map, so it is good
    // for as long as this object lives.
    static const Paganti* trova(const Mappa& m, int32_t k, std::string_view camera) {
        auto it = m.find({k, chiave(camera)});
        return it == m.end() ? nullptr : &it->second;
    }
    Mappa perPrenotazione_, perCliente_;
};

// Calls back at most once per hundredth of a source, and at its end.
class Progresso {
public:
    // Reports 0 at once, so a source with no rows still gives one call, with a total of 0.
    Progresso(const Avanzamento& a, Fonte f, size_t totale) : a_(a), f_(f), totale_(totale) { avvisa(); }
    void passo() {
        ++fatte_;
        // With 250 rows the first two steps stay at 0 per cent and give no call; the third reaches
        // 1 and does. The inner test keeps a total of 0 from being a divisor.
        if (fatte_ == totale_ || fatte_ * 100 / (totale_ ? totale_ : 1) != ultimo_) avvisa();
    }
    // The source read to its end, also when some of its rows gave no day.
    void fine() {
        // When the last step has already reported the full total, a second identical call is
        // avoided.
        if (fatte_ == totale_) return;
        fatte_ = totale_;
        avvisa();
    }

private:
    void avvisa() {
        ultimo_ = fatte_ * 100 / (totale_ ? totale_ : 1);
        if (a_) a_(f_, fatte_, totale_);
    }
    const Avanzamento& a_;
    Fonte f_;
    size_t totale_, fatte_ = 0, ultimo_ = 0;
};

// Adds the sources to one Previsione it does not own. It keeps references to the forecast, the
// folder, the filters and the callback, so these must outlive it. The window must be set before
// construction, and both day vectors sized before the first count.
class Conteggio {
public:
    Conteggio(Previsione& p, const fs::path& folder, int hotel, const Filtri& filtri, const Avanzamento& avanzamento)
        : p_(p), folder_(folder), hotel_(hotel), filtri_(filtri), avanzamento_(avanzamento),
          dal_(text::toYyyymmdd(p.finestra.inizio)), al_(text::toYyyymmdd(p.finestra.giorno(p.finestra.giorni))),
          tipoCliente_(chiave(filtri.tipoCliente)), piani_(occupancy::PianiArrangiamento::carica(folder, hotel, true)) {
        // Window days are numbered from 1 and vector places from 0: giorno(1) goes to place 0, and
        // the last day to giorni - 1.
        for (int i = 1; i <= p.finestra.giorni; ++i) indici_.emplace(text::toYyyymmdd(p.finestra.giorno(i)), i - 1);
    }

    // Counts the guest cards of one archive, in house or past; the caller passes the matching
    // archives and the name of the departure field. Cards are filtered before the walk, so the
    // progress total holds the cards that passed.
    void schede(Fonte fonte, const char* file, const char* arrangiamenti, const char* ditte, const char* partenza,
                const CategoriePaganti& paganti) {
        std::vector<occupancy::Scheda> carte = occupancy::leggiSchede(folder_, file, hotel_, partenza, dal_, al_);
        std::unordered_set<int32_t> codici;
        for (const occupancy::Scheda& s : carte) {
            // Both the card's own code and its holder's are gathered, since arrangements are
            // looked up by holder below and the company may be recorded under either.
            codici.insert(s.progressivo);
            codici.insert(occupancy::titolare(s));
        }
        const occupancy::Arrangiamenti righe = occupancy::Arrangiamenti::carica(folder_, arrangiamenti, hotel_, codici);
        std::unordered_set<int32_t> intestati;
        if (filtri_.ditta) intestati = clientiDellaDitta(ditte, codici);
        std::erase_if(carte, [&](const occupancy::Scheda& s) {
            if (!contieneTipo(s.tipoCliente, tipoCliente_)) return true;
            return filtri_.ditta && !intestati.count(s.progressivo) && !intestati.count(occupancy::titolare(s));
        });
        Progresso progresso(avanzamento_, fonte, carte.size());
        const occupancy::Scheda* ultima = nullptr;
        occupancy::percorriSchede(carte, righe, [&](const occupancy::PassoScheda& p) {
            // The walk calls back per day, not per card, so a new address marks the card before it
            // as done. This needs the days of a card to come together and carte to stay unchanged
            // during the walk. It precedes the window test so that cards outside the window
            // advance the progress too.
            if (&p.scheda != ultima) {
                if (ultima) progresso.passo();
                ultima = &p.scheda;
            }
            occupancy::GiornoPrevisione* g = giorno(p.passo.giorno);
            if (!g) return;
            // The day's place in giorni is also its place in paganti.
            const size_t k = static_cast<size_t>(g - p_.giorni.data());
            const int32_t chi = occupancy::titolare(p.scheda);
            if (p.passo.notte()) {
                conta(g->presenze, p.arrangiamento ? p.arrangiamento->arrangiamento : std::string(), 1);
                g->produzione += p.produzione;
                // Categories are found by the card's own code, not its holder's, and are added
                // again on each night in the window.
                if (const Paganti* c = paganti.cliente(p.scheda.progressivo, p.scheda.camera)) aggiungi(k, *c);
            }
            if (p.passo.arrivo) {
                const occupancy::RigaArrangiamento* r = righe.valida(chi, p.passo.giorno);
                conta(g->arrivi, r ? r->arrangiamento : std::string(), 1);
            }
            if (p.passo.partenza) {
                // The last night is the one before the departure, so its arrangement is the one
                // wanted: a departure on 20240312 looks up 20240311.
                const occupancy::RigaArrangiamento* r = righe.valida(chi, giornoPrima(p.passo.giorno));
                conta(g->partenze, r ? r->arrangiamento : std::string(), 1);
            }
        });
        // The last card has no successor to mark it as done.
        if (ultima) progresso.passo();
        progresso.fine();
    }

    void prenotazioni(const CategoriePaganti& paganti) {
        const std::vector<occupancy::RigaCamere> righe = occupancy::leggiRigheCamere(
            folder_, hotel_, dal_, al_, filtri_.tipi, [this](const occupancy::TestataPrenotazione& t) {
                return contieneTipo(t.tipoCliente, tipoCliente_) && dellaDitta(t);
            });
        Progresso progresso(avanzamento_, Fonte::Prenotazioni, righe.size());
        for (const occupancy::RigaCamere& r : righe) {
            // Lines without persons count nothing, price included, but still advance the progress.
            if (r.persone > 0) riga(r, paganti);
            progresso.passo();
        }
    }

private:
    // Null for a day outside the window. The pointer leads into p_.giorni, which must not be
    // resized while counting.
    occupancy::GiornoPrevisione* giorno(const std::string& d) {
        auto it = indici_.find(d);
        return it == indici_.end() ? nullptr : &p_.giorni[static_cast<size_t>(it->second)];
    }
    // Place 0 is the total and plan n goes to place n + 1. Three persons on plan 1 add 3 to places
    // 0 and 2. An arrangement with no plan, or with one beyond the array, goes into the total
    // alone, so the total can exceed the sum of the plans.
    template <size_t N>
    void conta(std::array<Currency, N>& cifre, std::string_view arrangiamento, int64_t persone) {
        const Currency n = Currency::fromUnits(persone);
        cifre[0] += n;
        if (const std::optional<size_t> piano = piani_.di(arrangiamento); piano && *piano + 1 < N) cifre[*piano + 1] += n;
    }
    void aggiungi(size_t k, const Paganti& c) {
        for (size_t i = 0; i < c.size(); ++i) p_.paganti[k][i] += c[i];
    }

    // A room line counts its persons on the nights before its departure, its price on the
    // nights it is charged (every GiorniTariffa nights from the arrival) or, distributed,
    // the price over its tariff's nights on every night.
    void riga(const occupancy::RigaCamere& r, const CategoriePaganti& paganti) {
        // A tariff of 0 or 1 nights becomes 1, which also keeps the divisors below from being 0.
        // Ten nights at 210 for 7 nights give 210 on nights 0 and 7, or, distributed, 30 on ten
        // nights.
        const int32_t g = r.giorniTariffa > 1 ? r.giorniTariffa : 1;
        const Paganti* categorie = paganti.prenotazione(r.prenotazione, r.numeroCamera);
        int notte = 0;
        occupancy::percorriGiorni(r.arrivo, r.partenza, [&](const occupancy::Passo& p) {
            // Nights are numbered from the arrival, before the window test, to keep the charging
            // rhythm of a stay begun earlier. With a 3-night tariff and two nights before the
            // window, the first night inside is number 2 and is not charged; the next, number 3,
            // is.
            const int questa = notte;
            if (p.notte()) ++notte;
            occupancy::GiornoPrevisione* d = giorno(p.giorno);
            if (!d) return;
            if (p.notte()) {
                conta(d->presenze, r.trattamento, r.persone);
                if (filtri_.distribuita) d->produzione += r.prezzo / g;
                else if (questa % g == 0) d->produzione += r.prezzo;
                if (categorie) aggiungi(static_cast<size_t>(d - p_.giorni.data()), *categorie);
            }
            if (p.arrivo) conta(d->arrivi, r.trattamento, r.persone);
            if (p.partenza) conta(d->partenze, r.trattamento, r.persone);
        });
    }

    // Reservations match by code or by name, for agencies as well as companies. A code of 0 means
    // none, hence the "> 0": two missing codes are no match.
    bool dellaDitta(const occupancy::TestataPrenotazione& t) const {
        if (!filtri_.ditta) return true;
        const DittaScelta& s = *filtri_.ditta;
        if (s.agenzia) return (s.codice > 0 && t.codiceAgenzia == s.codice) || chiave(t.agenzia) == chiave(s.nome);
        return (s.codice > 0 && t.codiceDitta == s.codice) || chiave(t.ditta) == chiave(s.nome);
    }

    // The clients among `codici` whose invoice holder is the chosen company (by name or code)
    // or agency (by code).
    std::unordered_set<int32_t> clientiDellaDitta(const char* file, const std::unordered_set<int32_t>& codici) const {
        // The chosen company is read without a test, so call this with filtri_.ditta set, as
        // schede does.
        std::unordered_set<int32_t> out;
        const DittaScelta& s = *filtri_.ditta;
        framework::readArchive(folder_, file, [&](db::Database& d) {
            for (db::Recordset rs = d.openRecordset("SELECT CodiceCliente, RagioneSociale, CodiceDittaAbituale, "
                                                    "CodiceAgenzia FROM Ditta_Intestataria WHERE NumeroHotel = ?",
                                                    db::RecordsetType::Snapshot, {db::Value(hotel_)});
                 !rs.eof(); rs.moveNext()) {
                const int32_t c = numero(rs.field(0).value());
                if (!codici.count(c)) continue;
                const bool va = s.agenzia ? s.codice > 0 && numero(rs.field(3).value()) == s.codice
                                          : (s.codice > 0 && numero(rs.field(2).value()) == s.codice) ||
                                                chiave(testo(rs.field(1).value())) == chiave(s.nome);
                if (va) out.insert(c);
            }
        });
        return out;
    }

    Previsione& p_;
    const fs::path& folder_;
    int hotel_;
    const Filtri& filtri_;
    const Avanzamento& avanzamento_;
    std::string dal_, al_;
    std::string tipoCliente_;
    occupancy::PianiArrangiamento piani_;
    std::map<std::string, int> indici_;
};

std::string cella(Currency c, const char* formato, size_t larghezza) {
    return framework::print::figure(text::Trim(text::Format(c, formato)), larghezza);
}

// Width of the columns after the date; their headings are padded to these ten characters to line
// up with the rules.
constexpr size_t kPagante = 10;
const char* const kTestePaganti[] = {"Data ", "  Adulti  ", " Ragazzi  ", " Bambini  ", "  Gratis  ", "  Totali  ",
                                     " Media P. "};

// Production over the paying guests (adults, teenagers, children); none: 0.
Currency mediaPaganti(Currency produzione, const Paganti& p) {
    // Free guests are left out: 300 with 2 adults, 1 child and 1 free guest gives 100, not 75.
    const int64_t n = p[0] + p[1] + p[2];
    return n > 0 ? produzione / n : Currency();
}

// Whole-number text for the work file; unlike the member conta of Conteggio, it counts nothing.
std::string conta(Currency c) { return text::Trim(text::Format(c, "0")); }

} // namespace

std::vector<std::string> tipiPrenotazione(bool confermate, bool opzioni) {
    namespace SP = archives::Scheda_Prenotazione;
    // Confirmed reservations bring those on allotment with them. With both choices off the list is
    // empty.
    std::vector<std::string> t;
    if (confermate) t = {SP::kConfermata, SP::kSuAllotment};
    if (opzioni) t.emplace_back(SP::kOpzione);
    return t;
}

const char* nomeFonte(Fonte f) {
    switch (f) {
    case Fonte::Alloggiati: return "Alloggiati";
    case Fonte::Prenotazioni: return "Prenotazioni";
    case Fonte::Storico: return "Storico";
    }
    return "";
}

Previsione CaricaPresenze(const fs::path& folder, int hotel, const occupancy::Finestra& finestra, const Filtri& filtri,
                          const Avanzamento& avanzamento) {
    Previsione p;
    p.finestra = finestra;
    // Sized before Conteggio is used, because it writes into these places and never adds any.
    p.giorni.resize(static_cast<size_t>(finestra.giorni));
    p.paganti.resize(static_cast<size_t>(finestra.giorni));
    p.capacita = occupancy::CapacitaLetti(folder, hotel);
    Conteggio c(p, folder, hotel, filtri, avanzamento);
    // The rooms of guests in house and of reservations share one archive of categories.
    CategoriePaganti correnti, storiche;
    correnti.carica(folder, F::ARGBPrenotazione, hotel);
    c.schede(Fonte::Alloggiati, F::SchedaCliente, F::Arrangiamento, F::DittaIntestataria, "DataPartenza", correnti);
    c.prenotazioni(correnti);
    // Past guests have their own archive of categories and are counted up to their actual
    // departure date.
    storiche.carica(folder, F::ARGBStorico, hotel);
    c.schede(Fonte::Storico, F::SchedaStoricoClienti, F::ArrangiamentoStoricoClienti, F::DittaStoricoClienti,
             "DataPartenzaReale", storiche);
    return p;
}

occupancy::ColonnePrevisione colonne() {
    occupancy::ColonnePrevisione c;
    c.colonnaAI = true;
    c.finali = {{{"Previsione", "Produzione"}, {"Occ", " % "}, {" Media", "a pers"}}};
    // The same cut that TabellaPaganti applies, so that both tables of a report shrink alike.
    c.tagliaW = kTagliaW;
    return c;
}

std::vector<std::string> TabellaPaganti(const Previsione& p, std::string_view lettere) {
    using framework::print::rule;
    std::vector<int> larghezze(7, static_cast<int>(kPagante));
    larghezze[0] = 5;
    std::vector<std::string> righe;
    righe.push_back(rule(box::TopLeft, larghezze, box::Down, box::TopRight));
    righe.push_back(framework::print::row({std::begin(kTestePaganti), std::end(kTestePaganti)}));
    const std::string separatore = rule(box::Right, larghezze, box::Cross, box::Left);
    righe.push_back(separatore);
    Paganti totali{};
    Currency produzione;
    for (size_t k = 0; k < p.paganti.size(); ++k) {
        const Paganti& c = p.paganti[k];
        std::vector<std::string> celle{text::toDdmmyyyy(p.finestra.giorno(static_cast<int>(k) + 1)).substr(0, 5)};
        int64_t tutti = 0;
        for (int64_t n : c) {
            celle.push_back(cella(Currency::fromUnits(n), "#####", kPagante));
            tutti += n;
        }
        celle.push_back(cella(Currency::fromUnits(tutti), "#####", kPagante));
        celle.push_back(cella(mediaPaganti(p.giorni[k].produzione, c), "#,##0.00", kPagante));
        righe.push_back(framework::print::row(celle));
        for (size_t i = 0; i < c.size(); ++i) totali[i] += c[i];
        // Summed apart because the total row divides total production by total paying guests and
        // does not average the daily averages. Days of 300 over 3 guests and 50 over 2 give 70,
        // not 62.50.
        produzione += p.giorni[k].produzione;
    }
    righe.push_back(separatore);
    {
        std::vector<std::string> celle{" Tot "};
        int64_t tutti = 0;
        for (int64_t n : totali) {
            celle.push_back(framework::print::figure(std::to_string(n), kPagante));
            tutti += n;
        }
        celle.push_back(framework::print::figure(std::to_string(tutti), kPagante));
        celle.push_back(cella(mediaPaganti(produzione, totali), "#,##0.00", kPagante));
        righe.push_back(framework::print::row(celle));
    }
    righe.push_back(rule(box::BottomLeft, larghezze, box::Up, box::BottomRight));
    // The letter W takes kTagliaW characters off the right of each line, and a line no longer than
    // that becomes empty. The title goes in afterwards, so it stays whole.
    if (lettere.find('W') != std::string_view::npos)
        for (std::string& r : righe) r.resize(r.size() > kTagliaW ? r.size() - kTagliaW : 0);
    righe.insert(righe.begin(), "TABELLA PRESENZE PER TIPOLOGIA PAGANTI");
    return righe;
}

std::vector<std::string> StampaPresenze(const Previsione& p, std::string_view hotel, std::string_view lettere,
                                        text::Date adesso) {
    std::vector<std::string> righe =
        occupancy::TabellaPrevisione(p.giorni, p.finestra, p.capacita, hotel, lettere, adesso, colonne());
    righe.emplace_back();
    for (std::string& r : TabellaPaganti(p, lettere)) righe.push_back(std::move(r));
    return righe;
}

std::vector<std::string> RigheXLS(const Previsione& p) {
    // Fields are joined as they are, without quoting, so none may contain a semicolon.
    auto unisci = [](const std::vector<std::string>& campi) {
        std::string r;
        for (size_t i = 0; i < campi.size(); ++i) r += (i ? ";" : "") + campi[i];
        return r;
    };
    std::vector<std::string> righe;
    righe.push_back(unisci({"Data ", "    P R E S E N Z E    ", "      A R R I V I      ", "    P A R T E N Z E    ",
                            " Previsione  ", "Occ", "  Media  "}));
    std::vector<std::string> sotto{"gg/mm"};
    for (int g = 0; g < 3; ++g)
        for (const char* t : {" Tot ", " CC  ", " MP  ", " PC  "}) sotto.emplace_back(t);
    for (const char* t : {" Produzione  ", " % ", " a pers. "}) sotto.emplace_back(t);
    righe.push_back(unisci(sotto));
    for (size_t k = 0; k < p.giorni.size(); ++k) {
        const occupancy::GiornoPrevisione& g = p.giorni[k];
        std::vector<std::string> campi{text::toDdmmyyyy(p.finestra.giorno(static_cast<int>(k) + 1)).substr(0, 5)};
        // Just the first four presence figures go out, to match Tot, CC, MP and PC in the heading.
        // Arrivals and departures are written in full and so need four figures each.
        for (size_t i = 0; i < 4; ++i) campi.push_back(conta(g.presenze[i]));
        for (const Currency& c : g.arrivi) campi.push_back(conta(c));
        for (const Currency& c : g.partenze) campi.push_back(conta(c));
        const Currency tot = g.presenze[0];
        campi.push_back(text::Format(g.produzione, "0.00"));
        // 45 presences over 60 beds give 75. A hotel with no beds gives 0 instead of a division by
        // zero.
        campi.push_back(conta(p.capacita > 0 ? tot * 100 / p.capacita : Currency()));
        // This average divides by total presences, free guests included, so it can be lower than
        // the one in TabellaPaganti.
        campi.push_back(text::Format(tot > Currency() ? g.produzione / tot : Currency(), "0.00"));
        righe.push_back(unisci(campi));
    }
    return righe;
}

void ScriviStampa(const fs::path& folder, const Previsione& p, std::string_view hotel, std::string_view lettere,
                  text::Date adesso) {
    // The lock is a named object so that it lasts until the function returns and covers both
    // writes; a temporary would be gone before the first.
    const framework::RunLock run(kPreProXLS, "Un'altra postazione sta scrivendo " + std::string(kPreProXLS) +
                                                 ": riprovare fra poco.",
                                 folder);
    framework::print::writeReport(StampaPresenze(p, hotel, lettere, adesso), folder);
    framework::writeWorkFile(run, kPreProXLS, RigheXLS(p));
}

} // namespace stayoutlook
