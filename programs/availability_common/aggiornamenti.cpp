/*
 * Keeps the availability archive in step with reservations, allotments and stays, through two
 * kinds of month row: RigaTipi with counters for a room type and RigaMonitor with the chart cells
 * of a room. Each public update exists in two forms, one working in the caller's Sessione and one
 * opening its own through daSola. The Sessione holds the lock and the outer transaction, while
 * inTransazione nests another around each update, so a failed one can be undone alone. Nothing
 * lasts until conferma is called. Failures inside an update come back as an Esito made by esitoDi.
 */
#include "programs/availability_common/aggiornamenti.h"

#include "programs/availability_common/celle.h"
#include "programs/availability_common/righe.h"

#include "archives/allotments.h"
#include "archives/availability.h"
#include "archives/definitions.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace disponibilita {

namespace fs = std::filesystem;

namespace {

namespace F = archives::file;
namespace SP = archives::Scheda_Prenotazione;
namespace CP = archives::Camere_Prenotazione;
namespace RS = archives::Riserva;

using Tipo = Esito::Tipo;

fs::path dove(const fs::path& cartella) { return cartella.empty() ? files::archivesFolder() : cartella; }

// A room line whose dates cannot be walked, a number or counter that does not fit its cell.
class Rifiuto : public std::runtime_error {
public:
    Rifiuto() : std::runtime_error("prenotazione non aggiornabile") {}
};

// The mark file for outside readers, there while an update runs: one line with one blank.
class Attesa {
public:
    // The destructor removes the file, so the mark also goes away when the update throws. If it
    // cannot be written, the constructor throws and the update does not begin.
    Attesa(const fs::path& dir, const std::string& nome) : file_(files::resolve(dir, nome)) {
        files::writeLines(file_, {" "});
    }
    ~Attesa() { files::removeIfPresent(file_); }
    // A copy would remove the file at its own end, while the update is still running.
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

private:
    fs::path file_;
};

// Throws the exception again to sort it by type. Refusals of the data carry the caller's words, a
// lock gives Bloccato, and the rest becomes Guasto with its own description. Rifiuto has to come
// before std::exception, from which it derives, or its wording would be lost.
Esito esitoDi(std::exception_ptr e, const std::string& rifiuto) {
    try {
        std::rethrow_exception(e);
    } catch (const Rifiuto&) {
        return {Tipo::Errore, "Errore", rifiuto};
    } catch (const FuoriCella&) {
        return {Tipo::Errore, "Errore", rifiuto};
    } catch (const db::Error& err) {
        // Covers both the lock that Sessione waits for in vain and a lock met later on a table.
        if (err.number() == db::err::kLocked)
            return {Tipo::Bloccato, "Aggiornamento incompleto", "Effettuare il ripristino disponibilità!"};
        return {Tipo::Guasto, "Gestore Errori", err.description()};
    } catch (const std::exception& err) {
        return {Tipo::Guasto, "Gestore Errori", err.what()};
    }
}

// The work inside a transaction of its own, nested in the session's: a failure undoes only it.
Esito inTransazione(Sessione& s, const std::string& rifiuto, const std::function<void()>& lavoro) {
    db::Database& db = s.db();
    try {
        // Kept apart from the work below: when no transaction has begun, a rollback would hit the
        // session's own.
        db.beginTrans();
    } catch (...) {
        return esitoDi(std::current_exception(), rifiuto);
    }
    try {
        lavoro();
        // Inside the same try as the work, so a commit that fails is rolled back as well.
        db.commitTrans();
        return {};
    } catch (...) {
        // Taken before the rollback, so that a failure there cannot replace the real cause.
        // rifiuto is read only here, which lets the work change its words beforehand.
        Esito e = esitoDi(std::current_exception(), rifiuto);
        try {
            db.rollback();
        } catch (...) {
            // The connection is gone: the session's own transaction cannot stand either.
        }
        return e;
    }
}

// A session of its own for one routine, confirmed when the routine succeeded.
Esito daSola(const Contesto& c, const std::string& rifiuto, const std::function<Esito(Sessione&)>& routine,
             const std::vector<std::string>& allegati = {}) {
    // The session is built inside the try, so a lock not obtained or an archive not opened also
    // ends as an Esito.
    try {
        Sessione s(c.cartella, c.attesa, allegati);
        Esito e = routine(s);
        // Without this call the Sessione destructor rolls everything back, which is what happens
        // after a failed routine.
        if (e.ok()) s.conferma();
        return e;
    } catch (...) {
        return esitoDi(std::current_exception(), rifiuto);
    }
}

std::string messaggioPrenotazione(long numero) {
    return "Errore riscontrato nella Prenotazione n. " + std::to_string(numero);
}

// A null cell counts as 0, so a missing company, agency or allotment code reads as no code.
long numeroDi(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
std::string testoDi(const db::Value& v) { return text::Trim(v.toText()); }

// Prefers the database the caller already has open, and opens the file in dir only when there is
// none.
db::Database aperta(const db::Database& data, const char* file, const fs::path& dir) {
    return data.isOpen() ? data : db::Database::open(file, dir, true);
}

// The kind and the expiry date are stored trimmed because they are compared. The three names stay
// as read, and sceltaEtichetta trims them.
struct Testata {
    std::string tipo, DataScadenza, NomeCliente, Ditta, Agenzia;
    long CodiceDitta = 0, CodiceAgenzia = 0, CodiceAllotment = 0;
};

struct RigaCamere {
    std::string DataArrivo, DataPartenza, TipoCamera, NumeroCamera;
    long quantita = 0;
};

// Returns nothing when the number has no header; both callers take that as no work and succeed.
std::optional<Testata> testata(db::Database& schede, int16_t hotel, long numero) {
    db::Recordset rs = schede.openRecordset(
        "SELECT * FROM Scheda_Prenotazione WHERE NumeroHotel = ? AND NumeroPrenotazione = ?", db::RecordsetType::Snapshot,
        {db::Value::integer(hotel), db::Value::longValue(static_cast<int32_t>(numero))});
    if (rs.eof()) return std::nullopt;
    Testata t;
    t.tipo = testoDi(rs.value(SP::TipoPrenotazione));
    t.DataScadenza = testoDi(rs.value(SP::DataScadenza));
    t.NomeCliente = rs.value(SP::NomeCliente).toText();
    t.Ditta = rs.value(SP::Ditta).toText();
    t.Agenzia = rs.value(SP::Agenzia).toText();
    t.CodiceDitta = numeroDi(rs.value(SP::CodiceDitta));
    t.CodiceAgenzia = numeroDi(rs.value(SP::CodiceAgenzia));
    t.CodiceAllotment = numeroDi(rs.value(SP::CodiceAllotment));
    return t;
}

// The room lines with persons, in the table's order.
std::vector<RigaCamere> righeCamere(db::Database& camere, int16_t hotel, long numero) {
    db::Recordset rs = camere.openRecordset(
        "SELECT * FROM Camere_Prenotazione WHERE NumeroHotel = ? AND NumeroPrenotazione = ? AND NumeroPersone > 0",
        db::RecordsetType::Snapshot, {db::Value::integer(hotel), db::Value::longValue(static_cast<int32_t>(numero))});
    std::vector<RigaCamere> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({testoDi(rs.value(CP::DataArrivo)), testoDi(rs.value(CP::DataPartenza)),
                       rs.value(CP::TipoCamera).toText(), rs.value(CP::NumeroCamera).toText(),
                       numeroDi(rs.value(CP::QuantitàCamere))});
    return out;
}

struct NotteAllotment {
    long CamereNonUtilizzate = 0;
    std::string Scaduto;
};

// The night rows of allotment `numero`, by day and by day and type, the first of each.
struct NottiAllotment {
    std::map<std::string, NotteAllotment> perGiorno;
    std::map<std::pair<std::string, std::string>, long> perTipo;
};

NottiAllotment nottiAllotment(db::Database& store, int16_t hotel, long numero) {
    NottiAllotment out;
    db::Recordset rs = store.openRecordset("SELECT * FROM Riserva WHERE NumeroHotel = ? AND NumeroPrenotazione = ?",
                                           db::RecordsetType::Snapshot,
                                           {db::Value::integer(hotel), db::Value::longValue(static_cast<int32_t>(numero))});
    for (; !rs.eof(); rs.moveNext()) {
        const std::string giorno = testoDi(rs.value(RS::DataAllotments));
        const long libere = numeroDi(rs.value(RS::CamereNonUtilizzate));
        // emplace keeps the first row of a day. With two rows for one night, type A with 3 unsold
        // and type B with 2, perGiorno holds 3 while perTipo holds both.
        out.perGiorno.emplace(giorno, NotteAllotment{libere, testoDi(rs.value(RS::Scaduto))});
        // Types are kept in upper case here and looked up the same way, so the case used in a room
        // line does not matter.
        out.perTipo.emplace(std::pair{giorno, text::upper(testoDi(rs.value(RS::TipoCamere)))}, libere);
    }
    return out;
}

// Rooms of each type of the hotel, read when a new month row first needs them.
class Quantita {
public:
    // Takes a way to open the database, not the database, so that updates meeting only existing
    // month rows need not open it. The callers' lambdas capture by reference, so the object must
    // not outlive the routine that made it.
    Quantita(std::function<db::Database()> apri, int16_t hotel) : apri_(std::move(apri)), hotel_(hotel) {}
    long di(const std::string& tipo) {
        if (!letti_) {
            db::Database tipi = apri_();
            db::Recordset rs = tipi.openRecordset("SELECT * FROM TipiCamere WHERE NumeroHotel = ?",
                                                  db::RecordsetType::Snapshot, {db::Value::integer(hotel_)});
            for (; !rs.eof(); rs.moveNext())
                perTipo_.emplace(text::upper(testoDi(rs.value(archives::TipiCamere::Sigla))),
                                 numeroDi(rs.value(archives::TipiCamere::Quantita)));
            // Set only after the full read: a read that throws is not mistaken for a complete
            // list.
            letti_ = true;
        }
        auto it = perTipo_.find(text::upper(tipo));
        // A type the master lacks: no rooms to be free, so what is booked shows below zero.
        return it == perTipo_.end() ? 0 : it->second;
    }

private:
    std::function<db::Database()> apri_;
    int16_t hotel_;
    bool letti_ = false;
    std::map<std::string, long> perTipo_;
};

// Arrival and departure of a line as days, or the refusal.
std::pair<Giorno, Giorno> dateRiga(const std::string& primo, const std::string& partenza) {
    const std::optional<Giorno> a = giornoArchivio(primo), p = giornoArchivio(partenza);
    if (!a || !p || *p < *a) throw Rifiuto();
    return {*a, *p};
}

// Adds the reservation to the counters with direzione 1 and takes it away with any other value.
// The amounts come from the rows as they stand now, so taking away gives the right result only
// while the reservation still holds the data it was counted with.
void tipiInSessione(Sessione& s, const Contesto& c, int direzione, long numero, const Fonti& fonti) {
    const fs::path dir = s.cartella();
    db::Database schede = aperta(fonti.prenotazioni, F::SchedaPrenotazione, dir);
    const std::optional<Testata> t = testata(schede, c.NumeroHotel, numero);
    // A number without a header, and the kinds that hold no room (cancelled, waiting list),
    // count nothing.
    if (!t) return;
    const std::string& K = t->tipo;
    if (K != SP::kConfermata && K != SP::kOpzione && K != SP::kSuAllotment && K != SP::kAllotment) return;
    db::Database camere = aperta(fonti.camere, F::CamerePrenotazione, dir);
    const std::vector<RigaCamere> righe = righeCamere(camere, c.NumeroHotel, numero);
    NottiAllotment notti;
    // The night store is opened only for the two kinds that need it, and only when there are lines
    // to count.
    if (!righe.empty() && (K == SP::kAllotment || K == SP::kSuAllotment)) {
        db::Database store = fonti.allotments.isOpen() ? fonti.allotments
                                                        : archives::apriAllotments({RS::kTable}, dir, true);
        // An allotment finds its nights under its own number, a reservation made on one under the
        // number of that allotment.
        notti = nottiAllotment(store, c.NumeroHotel, K == SP::kAllotment ? numero : t->CodiceAllotment);
    }
    Quantita quantita([&] { return aperta(fonti.tipi, F::TipiCamere, dir); }, c.NumeroHotel);
    // Carried by every amount below, so adding and taking away follow the same path. A confirmed
    // line of 3 rooms gives Libere -3 and Confermate +3 when added, and the reverse when taken
    // away.
    const long segno = direzione == 1 ? 1 : -1;

    for (const RigaCamere& r : righe) {
        // Every kind's dates are checked, an allotment's too, so no walk runs over a bad date.
        auto [f, p] = dateRiga(r.DataArrivo, r.DataPartenza);
        // An allotment counts from its expiry date when that is a real day after the arrival
        // (none of its nights when that lies after the departure).
        if (K == SP::kAllotment && giornoArchivio(t->DataScadenza) && t->DataScadenza > r.DataArrivo)
            f = *giornoArchivio(t->DataScadenza);
        const std::string tipo = text::Trim(r.TipoCamera);
        // The qualified name is needed because the local variable notti hides the function. Each
        // stretch lies within one month, so it matches one row, and the departure day is not among
        // the nights.
        for (const Tratto& m : disponibilita::notti(f, p)) {
            // The room quantity is passed as a call, so it is looked up only if the row asks for
            // it.
            RigaTipi riga(s.db(), c.NumeroHotel, m.anno, m.mese, tipo, [&] { return quantita.di(tipo); });
            for (int d = m.dal; d <= m.al; ++d) {
                const std::string giorno = testoArchivio({m.anno, m.mese, d});
                // For an allotment the line's own quantity is replaced by the unsold rooms of that
                // night and type.
                long q = r.quantita;
                if (K == SP::kAllotment) {
                    // A night its store has no row for holds nothing unsold.
                    auto it = notti.perTipo.find({giorno, text::upper(tipo)});
                    q = it == notti.perTipo.end() ? 0 : it->second;
                }
                const long v = segno * q;
                // Rooms of an allotment already left Libere when it was counted, so a sale moves
                // them from Allotment to Confermate. With 2 rooms and 5 unsold: Confermate +2,
                // Allotment -2, Libere unchanged. Without a night row, or with an expired one that
                // has 0 unsold: Libere -2, Confermate +2. With a row not expired and 0 unsold,
                // only Confermate changes.
                if (K == SP::kSuAllotment) {
                    auto it = notti.perGiorno.find(giorno);
                    const bool esiste = it != notti.perGiorno.end();
                    const long invendute = esiste ? it->second.CamereNonUtilizzate : 0;
                    if (!esiste || (it->second.Scaduto == RS::kScaduto && invendute == 0))
                        riga.aggiungi(RigaTipi::Libere, d, -v);
                    riga.aggiungi(RigaTipi::Confermate, d, v);
                    if (esiste && invendute > 0) riga.aggiungi(RigaTipi::Allotment, d, -v);
                } else {
                    riga.aggiungi(RigaTipi::Libere, d, -v);
                    riga.aggiungi(K == SP::kConfermata ? RigaTipi::Confermate
                                  : K == SP::kOpzione  ? RigaTipi::Opzionate
                                                       : RigaTipi::Allotment,
                                  d, v);
                }
            }
            // Written once for each month, after all its days have been changed in memory.
            riga.scrivi();
        }
    }
}

// The chart's label: the client's name, or the name the highest option digit 1-6 prefers.
std::string sceltaEtichetta(const Testata& t, const std::string& lettere) {
    enum { Nome, Ditta, Agenzia };
    // Row 0 belongs to digit 1, row 5 to digit 6; each lists the names in the order in which they
    // are tried.
    static constexpr int kOrdini[6][3] = {{Ditta, Agenzia, Nome}, {Ditta, Nome, Agenzia}, {Agenzia, Ditta, Nome},
                                          {Agenzia, Nome, Ditta}, {Nome, Ditta, Agenzia}, {Nome, Agenzia, Ditta}};
    const std::string* nomi[3] = {&t.NomeCliente, &t.Ditta, &t.Agenzia};
    std::string scelta = t.NomeCliente;
    // The loop does not stop at a hit, so the highest digit present decides: with "25", digit 5
    // overrides digit 2 and the client's name is tried first. Blank names are passed over, except
    // that the third is taken as it is.
    for (int cifra = 1; cifra <= 6; ++cifra) {
        if (lettere.find(static_cast<char>('0' + cifra)) == std::string::npos) continue;
        const int* o = kOrdini[cifra - 1];
        scelta = !text::Trim(*nomi[o[0]]).empty() ? *nomi[o[0]]
               : !text::Trim(*nomi[o[1]]).empty() ? *nomi[o[1]]
                                                  : *nomi[o[2]];
    }
    return text::Trim(scelta) + "  ";
}

// Puts the reservation on the chart when flag is not zero, else takes it off. The header's kind
// selects the cell mark, the colour entry and its holder, and kinds without a mark leave the chart
// alone.
void monitorInSessione(Sessione& s, const Contesto& c, long numero, int flag, const Fonti& fonti) {
    // Checked before any row is touched: the chart has five characters for the number.
    const std::optional<std::string> codice = codiceDestra(numero);
    if (!codice) throw Rifiuto();
    const fs::path dir = s.cartella();
    db::Database schede = aperta(fonti.prenotazioni, F::SchedaPrenotazione, dir);
    const std::optional<Testata> t = testata(schede, c.NumeroHotel, numero);
    if (!t) return;
    char u = uso::kLibero;
    const char* tipoColore = tipo_colore::kConfermata;
    std::optional<Titolare> titolare;
    // A reservation made on an allotment is drawn just like a confirmed one.
    if (t->tipo == SP::kConfermata || t->tipo == SP::kSuAllotment) {
        u = uso::kConfermata;
        tipoColore = tipo_colore::kConfermata;
        titolare = Titolare{RS::kDitta, t->CodiceDitta};
    } else if (t->tipo == SP::kOpzione) {
        u = uso::kOpzione;
        tipoColore = tipo_colore::kOpzione;
        titolare = Titolare{RS::kDitta, t->CodiceDitta};
    } else if (t->tipo == SP::kAllotment) {
        u = uso::kAllotment;
        tipoColore = tipo_colore::kAllotment;
        // The agency comes before the company when the allotment has an agency code above 0.
        titolare = t->CodiceAgenzia > 0 ? Titolare{RS::kAgenzia, t->CodiceAgenzia} : Titolare{RS::kDitta, t->CodiceDitta};
    } else {
        return;
    }
    const bool metti = flag != 0;
    // Taking out needs no colour, so a cancellation goes through without Colori.mdb.
    Colore colore = kBianco;
    if (metti) {
        db::Database colori = fonti.colori.isOpen() ? fonti.colori : archives::apriColori(dir);
        colore = cercaColore(colori, c.NumeroHotel, tipoColore, titolare, kBianco);
    }
    db::Database camere = aperta(fonti.camere, F::CamerePrenotazione, dir);
    for (const RigaCamere& r : righeCamere(camere, c.NumeroHotel, numero)) {
        // Made anew for each room line, so the name starts from its beginning in every room.
        Etichetta etichetta(sceltaEtichetta(*t, c.CodiceAssistenza), text::Trim(t->NomeCliente) + "  ");
        const auto [a, p] = dateRiga(r.DataArrivo, r.DataPartenza);
        for (const Tratto& m : notti(a, p)) {
            RigaMonitor riga(s.db(), c.NumeroHotel, m.anno, m.mese, r.NumeroCamera);
            for (int d = m.dal; d <= m.al; ++d) {
                // The label object lives outside the month loop, so a stay that crosses into the
                // next month goes on with the name where it stopped.
                const std::string fetta = etichetta.prossima();
                if (metti) {
                    riga.metti(d, {u, *codice, fetta, colore});
                } else {
                    // Only the cells still this reservation's: one charted there since keeps its own.
                    const Cella ora = riga.cella(d);
                    // Mark and number must both match. The mark comes from the present header, so
                    // a reservation has to be taken off before its kind changes: cells drawn as an
                    // option are not recognised once the header says confirmed.
                    if (ora.Uso == u && ora.Codice == *codice) riga.metti(d, cellaTolta());
                }
            }
            riga.scrivi();
        }
    }
}

// Paints or clears one room over a span of days for an allotment's holder. The span runs from
// primo to ultimo through tratti, not through notti as for a stay, since ultimo is a day of the
// span and not a departure.
void coloraInSessione(Sessione& s, const Contesto& c, std::string_view camera, std::string_view primo,
                      std::string_view ultimo, std::string_view etichettaTitolare, int flag, long codiceDitta,
                      const Fonti& fonti) {
    const std::optional<Giorno> dal = giornoArchivio(text::Trim(primo)), al = giornoArchivio(text::Trim(ultimo));
    if (!dal || !al) throw Rifiuto();
    const bool dipingi = flag != 0;
    Colore colore = kNero;
    // The colour archive is needed for painting only; clearing works without it.
    if (dipingi) {
        db::Database colori = fonti.colori.isOpen() ? fonti.colori : archives::apriColori(s.cartella());
        colore = cercaColore(colori, c.NumeroHotel, tipo_colore::kAllotment, Titolare{RS::kDitta, codiceDitta}, kNero);
    }
    Etichetta etichetta(std::string(etichettaTitolare) + "  ");
    for (const Tratto& m : tratti(*dal, *al)) {
        RigaMonitor riga(s.db(), c.NumeroHotel, m.anno, m.mese, camera);
        // Painted cells carry the fixed code kCodiceAssegnata and no reservation number. Clearing
        // can therefore go only by the mark kAssegnata, and leaves cells with other marks as they
        // are.
        for (int d = m.dal; d <= m.al; ++d) {
            const std::string fetta = etichetta.prossima();
            if (dipingi)
                riga.metti(d, {uso::kAssegnata, kCodiceAssegnata, fetta, colore});
            else if (riga.cella(d).Uso == uso::kAssegnata)
                riga.metti(d, cellaTolta());
        }
        riga.scrivi();
    }
}

// Gives the ending of the chart's mark file name, with the context's value before the machine's
// own, so stations with different names do not share a mark.
std::string postazione(const Contesto& c) { return c.postazione.empty() ? files::workstation() : c.postazione; }

} // namespace

// The order matters: the lock comes before the database is opened, and the attachments before the
// transaction begins. A lock not obtained within attesa is thrown as kLocked, which esitoDi turns
// into Bloccato.
Sessione::Sessione(const fs::path& cartella, std::chrono::milliseconds attesa, const std::vector<std::string>& allegati)
    : cartella_(dove(cartella)), blocco_(cartella_, kBlocco) {
    if (!blocco_.lock(attesa))
        throw db::Error(db::err::kLocked, "La disponibilità è in aggiornamento su un'altra postazione.");
    db_ = archives::apriDisponibilita(cartella_);
    // An archive joins a transaction only when attached before it begins.
    for (const std::string& a : allegati) db_.attach(a);
    db_.beginTrans();
    // Set last: from here on there is a transaction that annulla has to undo.
    aperta_ = true;
}

// A session that was not confirmed is undone here. Exceptions stay inside, because one leaving a
// destructor would end the program.
Sessione::~Sessione() {
    try {
        annulla();
    } catch (...) {
        // Closing the database rolls back all the same.
    }
}

// A second call does nothing. aperta_ is cleared only after the commit, so if that throws, the
// destructor still rolls back.
void Sessione::conferma() {
    if (!aperta_) return;
    db_.commitTrans();
    aperta_ = false;
}

void Sessione::annulla() {
    if (!aperta_) return;
    // Cleared before the rollback, the opposite of conferma, so that a rollback that throws is not
    // tried again by the destructor.
    aperta_ = false;
    db_.rollback();
}

// Leaves its changes in the caller's session: an ok result still needs conferma, and a failed one
// has already been undone without touching what the session did before.
Esito AggiornaTipi(Sessione& s, const Contesto& c, int direzione, long numero, const Fonti& fonti) {
    const std::string rifiuto = messaggioPrenotazione(numero);
    try {
        // Lives until the nested transaction has been closed; the mark is gone when the caller
        // gets the result, even if the session is not confirmed yet.
        Attesa attesa(s.cartella(), kAttesaTipi);
        return inTransazione(s, rifiuto, [&] { tipiInSessione(s, c, direzione, numero, fonti); });
    } catch (...) {
        return esitoDi(std::current_exception(), rifiuto);
    }
}

Esito AggiornaTipi(const Contesto& c, int direzione, long numero) {
    return daSola(c, messaggioPrenotazione(numero), [&](Sessione& s) { return AggiornaTipi(s, c, direzione, numero); });
}

Esito AggiornaMonitor(Sessione& s, const Contesto& c, long numero, int flag, const Fonti& fonti) {
    const std::string rifiuto = messaggioPrenotazione(numero);
    try {
        // Unlike the counters' mark, this name includes the workstation.
        Attesa attesa(s.cartella(), kAttesaMonitor + postazione(c));
        return inTransazione(s, rifiuto, [&] { monitorInSessione(s, c, numero, flag, fonti); });
    } catch (...) {
        return esitoDi(std::current_exception(), rifiuto);
    }
}

Esito AggiornaMonitor(const Contesto& c, long numero, int flag) {
    return daSola(c, messaggioPrenotazione(numero), [&](Sessione& s) { return AggiornaMonitor(s, c, numero, flag); });
}

namespace {
std::string messaggioCamera(std::string_view camera, std::string_view primo, std::string_view ultimo) {
    return "Periodo non valido per la camera " + text::Trim(camera) + ": " + std::string(primo) + " - " +
           std::string(ultimo);
}
} // namespace

// Writes no mark file, so inTransazione alone is enough to turn every failure of the work into an
// Esito.
Esito ColoraAllotment(Sessione& s, const Contesto& c, std::string_view camera, std::string_view primo,
                      std::string_view ultimo, std::string_view etichetta, int flag, long codiceDitta,
                      const Fonti& fonti) {
    return inTransazione(s, messaggioCamera(camera, primo, ultimo), [&] {
        coloraInSessione(s, c, camera, primo, ultimo, etichetta, flag, codiceDitta, fonti);
    });
}

Esito ColoraAllotment(const Contesto& c, std::string_view camera, std::string_view primo, std::string_view ultimo,
                      std::string_view etichetta, int flag, long codiceDitta) {
    return daSola(c, messaggioCamera(camera, primo, ultimo), [&](Sessione& s) {
        return ColoraAllotment(s, c, camera, primo, ultimo, etichetta, flag, codiceDitta);
    });
}

// ------------------------------------------------------------------ an in-house stay
namespace {

namespace SC = archives::Scheda_Cliente;
namespace DI = archives::Ditta_Intestataria;
namespace NC = archives::NumeriCamere;

// Names the archive file inside the query, so the card and its invoice holder are read through the
// session's own connection. The names go into the text as they are and must be constants; values
// are passed as parameters.
std::string sorgente(const char* tabella, const char* file) {
    return std::string("SELECT * FROM ") + tabella + " IN '" + file + "'";
}

// The apartment's room type in the room master (trimmed), none when the room is not there.
std::optional<std::string> tipoCamera(db::Database& camere, int16_t hotel, const std::string& camera) {
    db::Recordset rs = camere.openRecordset("SELECT NumeroCamera, TipoCamera FROM NumeriCamere WHERE NumeroHotel = ?",
                                            db::RecordsetType::Snapshot, {db::Value::integer(hotel)});
    for (; !rs.eof(); rs.moveNext())
        if (testoDi(rs.value(NC::NumeroCamera)) == camera) return testoDi(rs.value(NC::TipoCamera));
    return std::nullopt;
}

// `motivo` is what the caller's refusal says: set before each refusal that has its own words.
void soggiornoInSessione(Sessione& s, const Contesto& c, long numero, const Fonti& fonti, std::string& motivo) {
    db::Database& db = s.db();
    db::Recordset scheda = db.openRecordset(
        sorgente(SC::kTable, F::SchedaCliente) + " WHERE NumeroHotel = ? AND NumeroProgressivo = ?",
        db::RecordsetType::Snapshot, {db::Value::integer(c.NumeroHotel), db::Value::longValue(static_cast<int32_t>(numero))});
    // No card means nothing to do, and the update counts as successful.
    if (scheda.eof()) return;
    // Checked before any row is touched: the chart has five characters for the number.
    const std::optional<std::string> codice = codiceSinistra(numero);
    if (!codice) {
        motivo = "La scheda n. " + std::to_string(numero) + " non entra nel monitor della disponibilità (al più 99999).";
        throw Rifiuto();
    }
    const std::string camera = testoDi(scheda.value(SC::NumeroCamera));
    const std::optional<Giorno> arrivo = giornoArchivio(testoDi(scheda.value(SC::DataArrivo)));
    const std::optional<Giorno> partenza = giornoArchivio(testoDi(scheda.value(SC::DataPartenza)));
    if (!arrivo || !partenza || *partenza < *arrivo) {
        motivo = "Date del soggiorno non valide nella scheda n. " + std::to_string(numero) + ".";
        throw Rifiuto();
    }
    Etichetta nome(text::Trim(scheda.value(SC::NomeCliente).toText()) + "---");

    const fs::path dir = s.cartella();
    db::Database camere = db::Database::open(F::NumeriCamere, dir, true);
    const std::optional<std::string> tipo = tipoCamera(camere, c.NumeroHotel, camera);
    if (!tipo) {
        motivo = "L'appartamento " + camera + " non è nell'archivio delle camere.";
        throw Rifiuto();
    }

    // The colour of the company on the card's invoice holder (any account), else the hotel's.
    std::optional<Titolare> titolare;
    db::Recordset intestataria = db.openRecordset(
        sorgente(DI::kTable, F::DittaIntestataria) + " WHERE NumeroHotel = ? AND CodiceCliente = ?",
        db::RecordsetType::Snapshot, {db::Value::integer(c.NumeroHotel), db::Value::longValue(static_cast<int32_t>(numero))});
    // Without an invoice holder titolare stays empty, and the search is left with the hotel's
    // colour for stays in house.
    if (!intestataria.eof()) titolare = Titolare{RS::kDitta, numeroDi(intestataria.value(DI::CodiceDittaAbituale))};
    db::Database colori = fonti.colori.isOpen() ? fonti.colori : archives::apriColori(dir);
    const Colore colore = cercaColore(colori, c.NumeroHotel, tipo_colore::kInCasa, titolare, kBianco);

    // A stay of no night keeps the cell of its arrival day, and counts nothing.
    const std::vector<Tratto> dipinti =
        *partenza == *arrivo ? std::vector<Tratto>{{arrivo->anno, arrivo->mese, arrivo->giorno, arrivo->giorno}}
                             : notti(*arrivo, *partenza);
    for (const Tratto& m : dipinti) {
        RigaMonitor riga(db, c.NumeroHotel, m.anno, m.mese, camera);
        // Drawn without looking at what the cell held, so the mark of a reservation on those days
        // gives way to the stay.
        for (int d = m.dal; d <= m.al; ++d) riga.metti(d, {uso::kInCasa, *codice, nome.prossima(), colore});
        riga.scrivi();
    }
    Quantita quantita([&] { return aperta(fonti.tipi, F::TipiCamere, dir); }, c.NumeroHotel);
    // A card stands for one room. From the 12th to the 15th, the nights 12, 13 and 14 each get
    // Libere -1 and Occupate +1; a stay arriving and leaving on the 12th changes no counter
    // although its cell is drawn.
    for (const Tratto& m : notti(*arrivo, *partenza)) {
        RigaTipi riga(db, c.NumeroHotel, m.anno, m.mese, *tipo, [&] { return quantita.di(*tipo); });
        for (int d = m.dal; d <= m.al; ++d) {
            riga.aggiungi(RigaTipi::Libere, d, -1);
            riga.aggiungi(RigaTipi::Occupate, d, 1);
        }
        riga.scrivi();
    }
}

// The wording used when no other reason has been set, as when a counter no longer fits its cell.
std::string messaggioScheda(long numero) {
    return "Un contatore della disponibilità andrebbe fuori misura: scheda n. " + std::to_string(numero) + ".";
}

} // namespace

// The card is read through the session's database, so a caller with its own Sessione should have
// named the kArchiviSoggiorno archives when creating it, as the form below does.
Esito AggiornaDisponibilita(Sessione& s, const Contesto& c, long NumeroProgressivo, const Fonti& fonti) {
    // Read by the refusal when the stay is refused, so the words set inside reach the clerk.
    std::string motivo = messaggioScheda(NumeroProgressivo);
    try {
        Attesa attesa(s.cartella(), kAttesaTipi);
        // motivo is handed over by reference twice, to the work that may rewrite it and to
        // inTransazione that reads it after the throw. A copy would keep the first wording.
        return inTransazione(s, motivo, [&] { soggiornoInSessione(s, c, NumeroProgressivo, fonti, motivo); });
    } catch (...) {
        return esitoDi(std::current_exception(), motivo);
    }
}

Esito AggiornaDisponibilita(const Contesto& c, long NumeroProgressivo) {
    // The message given here serves only failures outside the inner update, such as opening the
    // session; the update brings back its own words in its Esito.
    return daSola(
        c, messaggioScheda(NumeroProgressivo),
        [&](Sessione& s) { return AggiornaDisponibilita(s, c, NumeroProgressivo); },
        {std::begin(kArchiviSoggiorno), std::end(kArchiviSoggiorno)});
}

} // namespace disponibilita
