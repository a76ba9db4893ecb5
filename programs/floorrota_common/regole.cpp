/*
 * Works out what a given day means for each room: who arrives, leaves or stays, whether the room
 * is ready, out of service or unused, and which services fall due. Constructing a RegoleGiorno
 * checks the day, opens the archives its options need and loads the reservation data of that day
 * into memory. camera() is then called room by room and combines those rows with queries on the
 * guest cards, adding its findings to a list of facts in a fixed order. Days are held as yyyymmdd
 * text, so plain string comparison follows the calendar. The counters belong to the object and
 * grow with each call, so a room passed twice is counted twice.
 */
#include "programs/floorrota_common/regole.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <cmath>
#include <exception>
#include <functional>

namespace floorrota {

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// The numeric value of a text, as Val reads it; 0 when it does not begin with a number.
long numero(const std::string& s) {
    // The limit is tested before the cast because long has 32 bits on some platforms, and
    // converting a larger double would be undefined. Trailing text is ignored and fractions are
    // cut: "2 adulti" gives 2 and "2.7" gives 2.
    const double v = text::Val(s);
    return std::isfinite(v) && std::fabs(v) < 2147483647.0 ? static_cast<long>(v) : 0;
}

bool uguale(std::string_view a, std::string_view b) { return text::equalsNoCase(a, b); }

// Reservation kinds the floor lists take: confirmed, option, drawn on an allotment.
bool tipoValido(const std::string& t) {
    namespace P = archives::Scheda_Prenotazione;
    return uguale(t, P::kConfermata) || uguale(t, P::kOpzione) || uguale(t, P::kSuAllotment);
}

fs::path cartella(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

db::Database apri(const fs::path& folder, std::string_view file) {
    try {
        return db::Database::open(file, folder, true);
    } catch (const std::exception& e) {
        throw framework::RunError("Impossibile leggere l'archivio " + std::string(file) + ": " + e.what());
    }
}

// A read of an open archive; a failure names it for the clerk.
template <class Read>
auto leggi(std::string_view file, Read read) {
    try {
        return read();
    } catch (const framework::RunError&) {
        // An inner read has already named its archive, so its error passes unchanged; the handler
        // below would wrap the message a second time. This handler has to stay ahead of the one
        // for std::exception.
        throw;
    } catch (const std::exception& e) {
        throw framework::RunError("Impossibile leggere l'archivio " + std::string(file) + ": " + e.what());
    }
}

// The rows of `sql` in `file` whose two parameters are the day, each handed to `riga`.
void leggiFinestra(const fs::path& folder, const char* file, const char* sql, const std::string& d,
                   const std::function<void(db::Recordset&)>& riga) {
    db::Database db = apri(folder, file);
    leggi(file, [&] {
        db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot, {db::Value(d), db::Value(d)});
        for (; !rs.eof(); rs.moveNext()) riga(rs);
        return 0;
    });
}

// Null reads as 0, so a missing number and a stored zero look the same to the callers.
long lungo(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

std::optional<text::Date> giornoDi(std::string_view yyyymmdd) { return text::parseYyyymmdd(yyyymmdd); }

} // namespace

// Keeps the text up to the first control character, so a tab ends it as well as a line break:
// "Bagno rotto\r\nchiamare" gives "Bagno rotto".
std::string PrimaRiga(std::string_view testo) {
    std::string out;
    for (char c : testo) {
        // Without the cast, accented letters would be negative where char is signed and would end
        // the line early.
        if (static_cast<unsigned char>(c) <= 31) break;
        out += c;
    }
    return out;
}

// Turns dd/mm/yyyy into the archives' form by position, counting from 1: "05/03/2024" gives
// "2024", "03" and "05", joined as "20240305". Nothing is checked here; the RegoleGiorno
// constructor refuses a result that is not a date.
std::string dataArchivio(std::string_view dataRif) {
    return text::Mid(dataRif, 7, 4) + text::Mid(dataRif, 4, 2) + text::Mid(dataRif, 1, 2);
}

// Looks for a room change on day d, seen from one of its two rooms. For a move from 101 to 205,
// room 101 with "P" gives " CAMBIO CAMERA --> 205", and room 205 with another direction gives "
// CAMBIO CAMERA <-- 101". Without a row the result is empty; with several, the first one returned
// decides.
std::string CambioCamera(std::string_view camera, std::string_view d, std::string_view direzione,
                         const fs::path& folder) {
    // Only the exact text "P" means the room being left; any other direction is read as the room
    // being entered.
    const bool lascia = direzione == "P";
    std::string risultato;
    framework::readArchive(cartella(folder), F::CambioPrenotazione, [&](db::Database& db) {
        db::Recordset rs = db.openRecordset(
            lascia ? "SELECT NumeroCameraP, NumeroCameraD FROM Cambio_Prenotazione WHERE DataCambio = ? AND NumeroCameraP = ?"
                   : "SELECT NumeroCameraP, NumeroCameraD FROM Cambio_Prenotazione WHERE DataCambio = ? AND NumeroCameraD = ?",
            db::RecordsetType::Snapshot, {db::Value(d), db::Value(camera)});
        if (rs.eof()) return;
        risultato = lascia ? " CAMBIO CAMERA --> " + testo(rs.value("NumeroCameraD"))
                           : " CAMBIO CAMERA <-- " + testo(rs.value("NumeroCameraP"));
    });
    return risultato;
}

// These three tests sort a fact by its source. Prontezza, FuoriServizio and Vuota satisfy none of
// them, so code that branches on the three needs a case for the rest.
bool daPrenotazione(Genere g) { return g == Genere::PrenArrivo || g == Genere::PrenPartenza || g == Genere::PrenFermata; }
bool daSottoconto(Genere g) { return g == Genere::SottoArrivo || g == Genere::SottoPartenza || g == Genere::SottoFermata; }
bool daSchede(Genere g) { return g == Genere::SchedePartenza || g == Genere::SchedeArrivo || g == Genere::SchedeFermata; }

// Both ends of the range are included. The type of a room is not judged here: rooms that the floor
// does not serve come back as well, and camera() marks them as excluded.
std::vector<Camera> camereDelTableau(const ParametriGiro& giro, const fs::path& folder) {
    std::vector<Camera> out;
    framework::readArchive(cartella(folder), F::NumeriCamere, [&](db::Database& db) {
        // Sorted ascending, "up to the first room above the last" is "every room not above it".
        db::Recordset rs = db.openRecordset(
            "SELECT NumeroCamera, TipoCamera, Agibile FROM NumeriCamere WHERE NumeroHotel = ? AND NumeroTableau = ? "
            "AND NumeroCamera >= ? AND NumeroCamera <= ? ORDER BY NumeroCamera",
            db::RecordsetType::Snapshot,
            {db::Value(giro.hotel), db::Value(giro.tableau), db::Value(giro.dallaCamera), db::Value(giro.allaCamera)});
        for (; !rs.eof(); rs.moveNext())
            out.push_back({testo(rs.value("NumeroCamera")), testo(rs.value("TipoCamera")), testo(rs.value("Agibile"))});
    });
    return out;
}

// A service is due when two conditions hold together: the weekday is marked and the days since
// DataInizio are a multiple of Ogni. With "SNNNNNN", 14 and a start on Monday 20240304 it is due
// on the 18th but not on Monday the 11th, because 7 % 14 is not 0. The start day itself counts
// when its weekday is marked.
bool servizioDovuto(std::string_view GiorniSettimana, long Ogni, std::string_view DataInizio, text::Date giorno) {
    // Monday = 1 .. Sunday = 7; Weekday counts from Sunday = 1.
    const int w = (giorno.weekday() + 5) % 7 + 1;
    // The length is tested first, so a text shorter than seven characters simply leaves the
    // missing days without service instead of being read past its end.
    if (static_cast<long>(GiorniSettimana.size()) < w || GiorniSettimana[static_cast<size_t>(w - 1)] != 'S') return false;
    // Besides having no meaning as an interval, zero would be a division by zero in the remainder
    // below.
    if (Ogni <= 0) return false;
    const auto inizio = giornoDi(DataInizio);
    if (!inizio) return false;
    return text::daysBetween(*inizio, giorno) % Ogni == 0;
}

// Linen is changed every N days counted from the arrival: an arrival on 20240301 with N = 3 gives
// the 4th, the 7th, the 10th and so on. The arrival day gives true as well, with a distance of 0,
// so a caller who does not want it must leave it out, as schede does by asking for staying guests
// only.
bool giornoBiancheria(std::string_view DataArrivo, int N, text::Date giorno) {
    if (N < 1) return false;
    const auto arrivo = giornoDi(DataArrivo);
    if (!arrivo) return false;
    return text::daysBetween(*arrivo, giorno) % N == 0;
}

// d_ is computed from giro_, because the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so giro_ has to be declared before d_.
RegoleGiorno::RegoleGiorno(ParametriGiro giro, OpzioniRegole opzioni, const fs::path& folder)
    : giro_(std::move(giro)), opzioni_(opzioni), folder_(cartella(folder)), d_(dataArchivio(giro_.dataRif)) {
    const auto g = giornoDi(d_);
    // A wrong day stops the run before any archive is opened; everything below relies on d_ and
    // giorno_ being the same real date.
    if (!g) throw framework::RunError("Data di riferimento non valida: " + giro_.dataRif);
    giorno_ = *g;
    // A '%' among the hotel's letters switches off the facts from reservations and sub-accounts.
    // The room lines below are loaded all the same, since notaSchede takes the notes of the guest
    // cards from them.
    prenotazioni_ = giro_.CodiceAssistenza.find('%') == std::string::npos;

    // These archives stay open for the life of the object because camera() queries them for each
    // room. The optional ones are opened only with their option, and the methods that use them are
    // guarded by the same option.
    tipi_ = apri(folder_, F::TipiCamere);
    schede_ = apri(folder_, F::SchedaCliente);
    if (opzioni_.fuoriServizio) generico_ = apri(folder_, F::Generico);
    if (opzioni_.servizi) servizi_ = apri(folder_, "ServiziCamere.mdb");
    if (opzioni_.cambiCamera) apri(folder_, F::CambioPrenotazione).close();  // told now, not halfway

    // The day window: lines that hold the day, of every hotel, in table order.
    leggiFinestra(folder_, F::CamerePrenotazione,
                  "SELECT NumeroHotel, NumeroPrenotazione, NumeroCamera, DataArrivo, DataPartenza, TipoPrenotazione, "
                  "NumeroPersone, Note FROM Camere_Prenotazione WHERE DataArrivo <= ? AND DataPartenza >= ?",
                  d_, [this](db::Recordset& rs) {
                      Riga r;
                      // Fields are read by position, so the column list of the SELECT and these
                      // numbers have to change together.
                      r.hotel = lungo(rs.field(0).value());
                      r.prenotazione = lungo(rs.field(1).value());
                      r.camera = testo(rs.field(2).value());
                      r.arrivo = testo(rs.field(3).value());
                      r.partenza = testo(rs.field(4).value());
                      r.tipo = testo(rs.field(5).value());
                      r.persone = testo(rs.field(6).value());
                      // The text is kept as it was entered for the fact, and the number beside it
                      // serves the test for staying guests and the totals.
                      r.numeroPersone = numero(r.persone);
                      r.note = testo(rs.field(7).value());
                      righe_.push_back(std::move(r));
                  });
    // The subquery limits the headers to reservations that have a line in the day window, and its
    // two parameters are again the day. prenotazione() later joins the two lists in memory by
    // reservation number.
    if (prenotazioni_)
        leggiFinestra(folder_, F::SchedaPrenotazione,
                      "SELECT NumeroPrenotazione, TipoPrenotazione, NomeCliente FROM Scheda_Prenotazione "
                      "WHERE NumeroPrenotazione In (SELECT NumeroPrenotazione FROM Camere_Prenotazione "
                      "In 'Camere_Prenotazione.mdb' WHERE DataArrivo <= ? AND DataPartenza >= ?)",
                      d_, [this](db::Recordset& rs) {
                          testate_.push_back(
                              {lungo(rs.field(0).value()), testo(rs.field(1).value()), testo(rs.field(2).value())});
                      });
    // The sub-account archive may be missing: then the flag stays false and camera() leaves these
    // facts out without an error.
    conSottoconti_ = prenotazioni_ && opzioni_.sottoconti &&
                     files::exists(files::resolve(folder_, F::SottocontoPrenotazione));
    if (conSottoconti_)
        leggiFinestra(folder_, F::SottocontoPrenotazione,
                      "SELECT NumeroCamera, DataArrivo, DataPartenza, NumeroPersone, NomeCliente, Note "
                      "FROM Sottoconto_Prenotazione WHERE DataArrivo <= ? AND DataPartenza >= ?",
                      d_, [this](db::Recordset& rs) {
                          Linea l{testo(rs.field(0).value()), testo(rs.field(1).value()), testo(rs.field(2).value()),
                                  testo(rs.field(3).value()), testo(rs.field(4).value()), testo(rs.field(5).value())};
                          l.numeroPersone = numero(l.persone);
                          sottoconti_.push_back(std::move(l));
                      });
}

std::string RegoleGiorno::cambio(const Camera& c, const char* direzione) const {
    return opzioni_.cambiCamera ? CambioCamera(c.NumeroCamera, d_, direzione, folder_) : std::string();
}

// Gathers the facts for one room. Readiness comes first, then for arrival, departure and stay the
// reservation followed by the sub-account, and last the guest cards, departures before arrivals.
// The order of g.fatti is the order of these calls, so moving one changes what the caller receives
// first.
GiornoCamera RegoleGiorno::camera(const Camera& c) {
    GiornoCamera g;
    // Rule 2: the first type row of that code, whatever its hotel.
    const bool fuoriPiani = leggi(F::TipiCamere, [&] {
        db::Recordset rs = tipi_.openRecordset("SELECT Tipologia FROM TipiCamere WHERE Sigla = ?",
                                               db::RecordsetType::Snapshot, {db::Value(c.TipoCamera)});
        return !rs.eof() && uguale(testo(rs.value("Tipologia")), archives::TipiCamere::kFuoriPiani);
    });
    // An excluded room returns before any other rule, so it has no facts and adds nothing to the
    // counters.
    if (fuoriPiani) {
        g.esclusa = true;
        return g;
    }
    prontezza(c, g);
    for (Tipo t : {Tipo::Arrivo, Tipo::Partenza, Tipo::Fermata}) {
        if (!prenotazioni_) break;
        prenotazione(t, c, g);
        if (conSottoconti_) sottoconto(t, c, g);
    }
    for (Tipo t : {Tipo::Partenza, Tipo::Arrivo, Tipo::Fermata}) schede(t, c, g);
    // This has to be settled before inutilizzata adds its own fact: an unused room carries a fact
    // but keeps haRiga false. A room that is not ready already has its readiness fact and so never
    // counts as unused, even without guests.
    g.haRiga = !g.fatti.empty();
    if (!g.haRiga && giro_.inutilizzate) inutilizzata(c, g);
    // Services do not make a row by themselves. They are looked up only for a room that has one,
    // or when unused rooms are wanted too.
    if (opzioni_.servizi && (g.haRiga || giro_.inutilizzate)) servizi(c, g);
    return g;
}

// A ready room gets no fact. Of the other values just kInagibile has a state of its own, and
// whatever else is stored falls under kDaRiassettare; the stored value travels along in Agibile.
void RegoleGiorno::prontezza(const Camera& c, GiornoCamera& g) {
    namespace N = archives::NumeriCamere;
    if (c.Agibile == N::kAgibile) return;
    Fatto f;
    f.genere = Genere::Prontezza;
    f.stato = c.Agibile == N::kInagibile ? kInagibile : kDaRiassettare;
    f.Agibile = c.Agibile;
    g.fatti.push_back(std::move(f));
}

// Staying is strict at both ends. A line from 20240301 to 20240305 is an arrival on the 1st, a
// stay from the 2nd to the 4th and a departure on the 5th. A line that begins and ends on the same
// day answers to both arrival and departure.
bool RegoleGiorno::delGiorno(Tipo t, const Linea& l) const {
    return t == Tipo::Arrivo ? l.arrivo == d_ : t == Tipo::Partenza ? l.partenza == d_ : l.arrivo < d_ && l.partenza > d_;
}

// Adds at most one fact of kind t for the room, taken from the first line in table order that
// fits. A line gives a stay only if its number of persons is above 0; arrivals and departures are
// taken without that test.
void RegoleGiorno::prenotazione(Tipo t, const Camera& c, GiornoCamera& g) {
    if ((t == Tipo::Arrivo && !opzioni_.prenotazioniArrivo) || (t == Tipo::Partenza && !opzioni_.prenotazioniPartenza) ||
        (t == Tipo::Fermata && !opzioni_.prenotazioniFermata))
        return;
    const std::string camera = text::Trim(c.NumeroCamera);
    const Riga* trovata = nullptr;
    for (const Riga& r : righe_)
        if (uguale(r.camera, camera) && tipoValido(r.tipo) && delGiorno(t, r) &&
            (t != Tipo::Fermata || r.numeroPersone > 0)) {
            trovata = &r;
            break;
        }
    if (!trovata) return;
    // Only the first line of the kind is tried: without a valid header there is no fact.
    for (const Testata& h : testate_)
        if (h.prenotazione == trovata->prenotazione && !h.tipo.empty() &&
            !uguale(h.tipo, archives::Scheda_Prenotazione::kAnnullata)) {
            // The guest's name comes from the header, while persons, dates and note come from the
            // room line.
            aggiungi(t, false, *trovata, h.nome, c, g);
            return;
        }
}

// Sub-accounts have no header and no kind of their own to check, so the first line that fits the
// room and the day is enough, and the name is taken from the line itself.
void RegoleGiorno::sottoconto(Tipo t, const Camera& c, GiornoCamera& g) {
    const std::string camera = text::Trim(c.NumeroCamera);
    for (const Linea& s : sottoconti_)
        if (uguale(s.camera, camera) && delGiorno(t, s)) {
            aggiungi(t, true, s, s.nome, c, g);
            return;
        }
}

void RegoleGiorno::aggiungi(Tipo t, bool sotto, const Linea& l, const std::string& nome, const Camera& c,
                            GiornoCamera& g) {
    Fatto f;
    f.genere = t == Tipo::Arrivo     ? (sotto ? Genere::SottoArrivo : Genere::PrenArrivo)
               : t == Tipo::Partenza ? (sotto ? Genere::SottoPartenza : Genere::PrenPartenza)
                                     : (sotto ? Genere::SottoFermata : Genere::PrenFermata);
    f.persone = l.persone;
    f.numeroPersone = l.numeroPersone;
    f.NomeCliente = nome;
    f.DataArrivo = l.arrivo;
    f.DataPartenza = l.partenza;
    f.nota = l.note;
    f.stato = t == Tipo::Arrivo ? kArrivoPrenotazione : kPrenotazione;
    // A departure looks for the room the guest moves to; an arrival or a stay looks for the room
    // the guest came from.
    f.cambio = cambio(c, t == Tipo::Partenza ? "P" : "D");
    if (opzioni_.contatori) {
        // Every reservation and sub-account fact, whatever its kind, adds to the arrivals.
        ++contatori_.arriviCamere;
        contatori_.arriviPersone += f.numeroPersone;
    }
    g.fatti.push_back(std::move(f));
}

// All the cards of one kind in the room become a single fact. Their number is the number of
// persons and the other details are those of the last card: three staying cards give persone "3"
// with the name on the third. Without cards there is no fact.
void RegoleGiorno::schede(Tipo t, const Camera& c, GiornoCamera& g) {
    // Departures and stays leave out cards already marked as gone, but arrivals do not: a guest
    // who came and left on the same day still counts as arrived.
    const char* condizione = t == Tipo::Partenza ? "DataPartenza = ? AND Partito <> 'S'"
                             : t == Tipo::Arrivo ? "DataArrivo = ?"
                                                 : "DataArrivo < ? AND DataPartenza > ? AND Partito <> 'S'";
    std::vector<db::Value> valori{db::Value(giro_.hotel), db::Value(text::Trim(c.NumeroCamera)), db::Value(d_)};
    // The values follow the question marks in order, and the condition for staying guests is the
    // only one that names the day twice.
    if (t == Tipo::Fermata) valori.emplace_back(d_);
    long conta = 0;
    Fatto f;
    int hotel = 0;
    long prenotazione = 0;
    std::string cameraScheda;
    leggi(F::SchedaCliente, [&] {
        // The last card counted is the last in NumeroProgressivo order.
        db::Recordset rs = schede_.openRecordset(
            std::string("SELECT NumeroHotel, NumeroCamera, DataArrivo, DataPartenza, NomeCliente, Commento, "
                        "NumeroPrenotazione FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroCamera = ? AND ") +
                condizione + " ORDER BY NumeroProgressivo",
            db::RecordsetType::Snapshot, valori);
        for (; !rs.eof(); rs.moveNext()) {
            // Each pass overwrites the details of the one before, which is how the ORDER BY
            // decides whose name, dates and comment remain.
            ++conta;
            hotel = lungo(rs.field(0).value());
            cameraScheda = testo(rs.field(1).value());
            f.DataArrivo = testo(rs.field(2).value());
            f.DataPartenza = testo(rs.field(3).value());
            f.NomeCliente = testo(rs.field(4).value());
            f.Commento = testo(rs.field(5).value());
            prenotazione = lungo(rs.field(6).value());
        }
        return 0;
    });
    // The references pick the pair of totals for this kind. Each card is one person, and the room
    // adds one however many cards it has. The arrival totals are the same ones that aggiungi
    // increases for reservations and sub-accounts.
    if (opzioni_.contatori) {
        long& persone = t == Tipo::Partenza ? contatori_.partenzePersone
                        : t == Tipo::Arrivo ? contatori_.arriviPersone
                                            : contatori_.fermatePersone;
        long& camere = t == Tipo::Partenza ? contatori_.partenzeCamere
                       : t == Tipo::Arrivo ? contatori_.arriviCamere
                                           : contatori_.fermateCamere;
        persone += conta;
        if (conta > 0) ++camere;
    }
    if (conta == 0) return;
    f.genere = t == Tipo::Partenza ? Genere::SchedePartenza : t == Tipo::Arrivo ? Genere::SchedeArrivo : Genere::SchedeFermata;
    f.persone = std::to_string(conta);
    f.numeroPersone = conta;
    f.stato = t == Tipo::Partenza ? kInPartenza : t == Tipo::Arrivo ? kArrivata : kInFermata;

    // Rule 7, then rule 8 for staying cards.
    enum class Marca { Nessuna, Hotel, Residence } marca = Marca::Nessuna;
    if (opzioni_.marcatori) {
        // HTL is looked for first, so it wins when a comment holds both marks. InStr gives a
        // position counted from 1, and 0 when the text is absent.
        if (text::InStr(f.Commento, "HTL") > 0) {
            marca = Marca::Hotel;
        } else if (text::InStr(f.Commento, "RSD") > 0) {
            marca = Marca::Residence;
        }
    }
    // A mark takes the place of the note; the reservation's note is looked up only for a card
    // without one.
    if (marca != Marca::Nessuna) {
        f.nota = marca == Marca::Hotel ? kHotel : kResidence;
        f.marcatore = true;
    } else if (opzioni_.noteSchede) {
        f.nota = notaSchede(hotel, prenotazione, cameraScheda, f.DataArrivo);
    }
    // This comes after the note on purpose of precedence: on a linen day the note chosen above is
    // replaced, and the mark survives only through the combined texts. An arrival on 20240301 seen
    // on 20240307 with an interval of 3 gives 6 % 3 = 0, so the linen is due.
    if (t == Tipo::Fermata && opzioni_.biancheria && giornoBiancheria(f.DataArrivo, giro_.cambioOgni, giorno_)) {
        f.cambioBiancheria = true;
        f.marcatore = true;
        f.nota = marca == Marca::Hotel       ? kHotelBiancheria
                 : marca == Marca::Residence ? kResidenceBiancheria
                                             : kBiancheria;
    }
    if (t == Tipo::Partenza) f.cambio = cambio(c, "P");
    g.fatti.push_back(std::move(f));
}

// Finds the room line behind a card by hotel, reservation, room and arrival day together, and
// returns the note of the first match even if it is empty. The text is cut before it is trimmed,
// so leading blanks use up width: with a width of 5, "  abcdef" gives "abc".
std::string RegoleGiorno::notaSchede(int hotel, long prenotazione, const std::string& camera,
                                     const std::string& arrivo) const {
    for (const Riga& r : righe_)
        if (r.hotel == hotel && r.prenotazione == prenotazione && uguale(r.camera, camera) && r.arrivo == arrivo)
            return text::Trim(text::Left(r.note, opzioni_.larghezzaNote));
    return {};
}

// The fact starts as Vuota and turns into FuoriServizio when a closed period includes the day,
// first and last day counted. The period's dates then fill the arrival and departure fields of the
// fact.
void RegoleGiorno::inutilizzata(const Camera& c, GiornoCamera& g) {
    Fatto f;
    f.genere = Genere::Vuota;
    if (opzioni_.fuoriServizio) {
        leggi(F::Generico, [&] {
            db::Recordset rs = generico_.openRecordset(
                "SELECT DataInizio, DataFine, Note FROM Camere_Inagibili WHERE NumeroHotel = ? AND NumeroCamera = ? "
                "AND DataInizio <= ? AND DataFine >= ?",
                db::RecordsetType::Snapshot,
                {db::Value(giro_.hotel), db::Value(text::Trim(c.NumeroCamera)), db::Value(d_), db::Value(d_)});
            if (rs.eof()) return 0;
            f.genere = Genere::FuoriServizio;
            f.DataArrivo = testo(rs.value("DataInizio"));
            f.DataPartenza = testo(rs.value("DataFine"));
            f.stato = kFuoriServizio;
            // Here the trim comes before the cut, so leading blanks do not use up the width, and
            // only the first line of the note is kept.
            f.nota = text::Left(text::Trim(PrimaRiga(testo(rs.value("Note")))), opzioni_.larghezzaNote);
            return 0;
        });
    }
    g.fatti.push_back(std::move(f));
}

// The query keeps the services whose period includes the day; servizioDovuto then decides on
// weekday and interval. The descriptions go into g.servizi and not among the facts, so haRiga is
// not affected.
void RegoleGiorno::servizi(const Camera& c, GiornoCamera& g) {
    leggi("ServiziCamere.mdb", [&] {
        db::Recordset rs = servizi_.openRecordset(
            "SELECT GiorniSettimana, Ogni, DataInizio, Descrizione FROM ServiziCamere WHERE NumeroHotel = ? "
            "AND NumeroCamera = ? AND DataInizio <= ? AND DataFine >= ?",
            db::RecordsetType::Snapshot, {db::Value(giro_.hotel), db::Value(c.NumeroCamera), db::Value(d_), db::Value(d_)});
        for (; !rs.eof(); rs.moveNext()) {
            const long ogni = lungo(rs.value("Ogni"));
            if (servizioDovuto(testo(rs.value("GiorniSettimana")), ogni, testo(rs.value("DataInizio")), giorno_))
                g.servizi.push_back(testo(rs.value("Descrizione")));
            // With this option the loop ends after the first row, whether it was due or not, so a
            // later service is not tried in its place.
            if (opzioni_.unServizio) break;
        }
        return 0;
    });
}

// Counts the cards whose real departure was on this day, whatever departure had been planned. It
// stands apart from camera(): no fact is added and the counters do not change.
long RegoleGiorno::schedePartite(const Camera& c) {
    return leggi(F::SchedaCliente, [&] {
        db::Recordset rs = schede_.openRecordset(
            "SELECT NumeroProgressivo FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroCamera = ? "
            "AND DataPartenzaReale = ?",
            db::RecordsetType::Snapshot, {db::Value(giro_.hotel), db::Value(text::Trim(c.NumeroCamera)), db::Value(d_)});
        long n = 0;
        for (; !rs.eof(); rs.moveNext()) ++n;
        return n;
    });
}

} // namespace floorrota
