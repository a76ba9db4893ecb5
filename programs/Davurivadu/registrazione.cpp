/*
 * Stores, replaces or cancels a whole allotment so that its header, lines, nightly rows, release
 * terms and availability change together or not at all. The entry points hand their work to
 * esegui, which turns an Interruzione or a standard exception into an outcome for the clerk.
 * Inside it the allotments' lock is taken first, then a Lavoro opens one session over the archives
 * involved, and nothing is kept until conferma. StatoDavurivadu carries the allotment's number and
 * its contents as loaded; those are compared with the archive before a change and replaced after
 * the commit.
 */
#include "programs/Davurivadu/registrazione.h"

#include "archives/allotments.h"
#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/registry.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/named_lock.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "programs/Davurivadu/camere_libere.h"
#include "programs/availability_common/aggiornamenti.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace davurivadu {

namespace {

namespace F = archives::file;
namespace fs = std::filesystem;
using db::Value;

constexpr const char kTitoloRegistra[] = "Registra";
constexpr const char kTitoloCancella[] = "Cancella";
// The name passed to the chart when a room is cleared, in place of the holder's name used when it
// is painted.
constexpr const char kEtichettaTolta[] = "Davurivadu";
constexpr const char kDomanda[] = "Confermi la Cancellazione dell'Davurivadu?\r\n"
                                  "(Questa operazione scollegherà le eventuali\r\n"
                                  "prenotazioni precedentemente inserite)";

// A step that cannot be done: the transaction is rolled back and the clerk told why.
struct Interruzione {
    // Not derived from std::exception, so esegui catches it on its own and shows both texts as
    // they were written.
    std::string titolo, messaggio;
};

// Builds a refusal: the outcome's first member, ok, is false.
EsitoAllotment rifiuto(std::string titolo, std::string messaggio) { return {false, std::move(titolo), std::move(messaggio)}; }

// The company or agency the allotment is made for, as the header copies it.
struct Intestazione {
    std::string RagioneSociale, Indirizzo, CAP, Localita, Provincia, Telefono;
};

std::optional<Intestazione> leggiIntestazione(Intestatario chi, int hotel, int32_t codice, const fs::path& dir) {
    const bool ditta = chi == Intestatario::Ditta;
    // Companies and agencies live in separate archives with the same field names, so only the file
    // and the table change. This database is opened apart from the session and closed on return.
    db::Database d = db::Database::open(ditta ? F::DitteAbituali : F::AgenzieAbituali, dir, true);
    db::Recordset rs = d.openRecordset(std::string("SELECT * FROM ") +
                                           (ditta ? archives::DitteAbituali::kTable : archives::AgenzieAbituali::kTable) +
                                           " WHERE NumeroHotel = ? AND Codice = ?",
                                       db::RecordsetType::Snapshot, {Value(hotel), Value(codice)});
    // RegistraAllotment treats an unknown code like no choice at all and asks the clerk to pick a
    // holder.
    if (rs.eof()) return std::nullopt;
    auto t = [&](const char* campo) {
        const Value& v = rs.value(campo);
        // A null field becomes one blank, the same filler the header's empty text fields get.
        return v.isNull() ? std::string(" ") : v.toText();
    };
    // The values fill the struct by position, so this order must follow its declaration; the phone
    // comes from Telefono1.
    return Intestazione{t("RagioneSociale"), t("Indirizzo"), t("CAP"), t("Localita"), t("Provincia"), t("Telefono1")};
}

// The holder's texts as the header's fields take them, cut by the archives' rule; the fields
// cut, with their sizes, for the clerk.
std::string tagliaIntestazione(Intestazione& i, Intestatario chi) {
    const db::TableDef& def = archives::Scheda_Prenotazione::def();
    // These names are looked up in the header's table and also shown to the clerk. The holder's
    // name goes to Ditta or Agenzia according to its kind.
    const std::pair<const char*, std::string*> campi[] = {
        {chi == Intestatario::Ditta ? "Ditta" : "Agenzia", &i.RagioneSociale},
        {"Indirizzo", &i.Indirizzo}, {"CAP", &i.CAP}, {"Località", &i.Localita},
        {"Provincia", &i.Provincia}, {"Telefono", &i.Telefono}};
    std::string tagliati;
    for (const auto& [campo, valore] : campi) {
        // The result is used without a test, so each name above must exist in the table's
        // definition.
        const db::FieldDef& f = *archives::fieldOf(def, campo);
        // The text is shortened in place through the pointer. If CAP holds 5 characters and was
        // cut, the clerk reads "CAP (5 caratteri)", with a comma before each further field.
        if (archives::cutToField(*valore, f))
            tagliati += (tagliati.empty() ? "" : ", ") + std::string(campo) + " (" +
                        std::to_string(archives::textCapacity(f)) + " caratteri)";
    }
    return tagliati;
}

// dd/mm/yyyy of a line as yyyymmdd; nothing when it is not a real day.
std::optional<std::string> giorno(const std::string& data) {
    // Blanks around the date are tolerated; an impossible day such as 31/02/2024 gives no value.
    const auto d = text::parseDdmmyyyy(text::Trim(data));
    if (!d) return std::nullopt;
    return text::toYyyymmdd(*d);
}

// The nights from `dal` up to the day before `al` (yyyymmdd).
std::vector<std::string> notti(const std::string& dal, const std::string& al) {
    std::vector<std::string> out;
    // From 20240510 to 20240512 this gives 20240510 and 20240511, the day of departure left out.
    // It gives nothing when dal is not before al. Both must already be valid, as they are after
    // giorno.
    for (text::Date d = *text::parseYyyymmdd(dal); text::toYyyymmdd(d) < al; d = d.addDays(1))
        out.push_back(text::toYyyymmdd(d));
    return out;
}

struct Periodo {
    // Dates are yyyymmdd here, already checked. The members are filled by position in
    // RegistraAllotment, so their order matters.
    std::string dal, al, tipo, camera;
    int quantita = 0;
};
struct Rilascio {
    std::string dal, al;
    // The release term that is stored once for the line and repeated on each of its nights.
    int giorni = 0;
};

// The desk's lines as the archive takes them; the first line with a date that is not valid
// refuses the whole registration.
template <class Riga, class Fatto>
std::vector<Fatto> righeValide(const std::vector<Riga>& righe, const char* elenco, std::vector<Fatto> out,
                               auto&& fai) {
    // The vector arrives empty and is there to tell the compiler which type to build; fai turns a
    // line and its two converted dates into that type.
    for (size_t i = 0; i < righe.size(); ++i) {
        const auto dal = giorno(righe[i].Dal), al = giorno(righe[i].Al);
        // Rows are numbered from 1 in the message, and the dates are quoted as the clerk typed
        // them.
        if (!dal || !al)
            throw Interruzione{kTitoloRegistra, std::string("Date non valide nella riga ") + std::to_string(i + 1) +
                                                    " " + elenco + ": " + righe[i].Dal + " - " + righe[i].Al +
                                                    ".\r\nL'allotment non è stato registrato."};
        out.push_back(fai(righe[i], *dal, *al));
    }
    return out;
}

// What a registration holds anew is a named room on a night the stored allotment `numero` did
// not hold it (what it held stays as it was). The first such room and night that is not free:
// held by another line of the lists, or by anything but the allotment itself.
std::optional<std::pair<std::string, std::string>> primaCameraOccupata(db::Database& d, const std::vector<Periodo>& righe,
                                                                       const AllotmentCaricato& memorizzato, int hotel,
                                                                       int32_t numero) {
    // Multisets, because a room may appear more than once on the same night. gia counts the room
    // and night pairs of the stored allotment, tenute those of the new lines met so far.
    std::multiset<std::pair<std::string, std::string>> gia, tenute;
    for (const RigaPeriodo& r : memorizzato.periodi)
        if (const auto dal = giorno(r.Dal), al = giorno(r.Al); dal && al)
            for (const std::string& n : notti(*dal, *al)) gia.insert({r.NumeroCamera, n});
    for (const Periodo& p : righe) {
        // A line without a named room claims only a quantity of a type, so there is no room to
        // test.
        if (archives::isBlank(p.camera)) continue;
        std::set<std::string> nuove;
        std::optional<std::string> doppia;
        for (const std::string& n : notti(p.dal, p.al)) {
            const std::pair<std::string, std::string> chiave{p.camera, n};
            tenute.insert(chiave);
            // With room 12 stored once for 20240510, its first appearance in the new lines counts
            // 1 against 1 and passes. A second one counts 2 against 1 and is new. If it was
            // already stored twice, both pass, so an old overlap does not block a save.
            if (tenute.count(chiave) <= gia.count(chiave)) continue;
            // A new pair already claimed by the new lines is a clash whatever the archives say.
            // Nights come in ascending order, so the first one found is the earliest and the loop
            // can stop.
            if (tenute.count(chiave) > 1) {
                doppia = n;
                break;
            }
            nuove.insert(n);
        }
        std::optional<std::string> notte;
        // The archives are searched only if something new is asked for, and only new nights are
        // reported. The allotment's own number is left out, or its stored lines would make its
        // rooms look taken.
        if (!nuove.empty())
            notte = primaNotteOccupata(d, p.camera, p.dal, p.al, hotel, numero,
                                       [&](const std::string& n) { return nuove.count(n) > 0; });
        // Of the two kinds of clash the earlier night is named; yyyymmdd texts compare in date
        // order.
        if (doppia && (!notte || *doppia < *notte)) notte = doppia;
        if (notte) return std::pair{p.camera, *notte};
    }
    return std::nullopt;
}

// Date and time of the registration.
struct Ora {
    std::string data, ora;  // yyyymmdd, hhmm
    static Ora adesso() {
        // The clock is read once, so date and time belong to the same moment even around midnight.
        // In this format nn stands for minutes, as mm would mean the month: five past nine gives
        // 0905.
        const text::Date d = text::Date::now();
        return {text::Format(d, "yyyymmdd"), text::Format(d, "hhnn")};
    }
};

// The folder's lock over the allotments: another desk's registration takes a moment, so it is
// waited for; one that still holds it is told.
void prendiBlocco(files::NamedLock& blocco, const char* titolo, const Ambiente& a) {
    // Waits no longer than attesaAllotment. Both callers get here before opening the session, so a
    // refusal has nothing to undo.
    if (!framework::takeShortLock(blocco, a.attesaAllotment))
        throw Interruzione{titolo, "Un'altra postazione sta registrando o cancellando un allotment.\r\n"
                                   "Riprovare fra qualche istante: nulla è stato modificato."};
}

// One registration or cancellation: the availability session with every archive attached.
class Lavoro {
public:
    // `altri`: the archives the work reads besides those it writes.
    Lavoro(StatoDavurivadu& stato, const Ambiente& a, const char* titolo, const std::vector<std::string>& altri = {})
        : titolo_(titolo), hotel_(stato.NumeroHotel), sessione_(a.cartella, a.attesa, allegati(altri)) {
        // The availability functions take the folder, hotel and workstation from this context and
        // not from the desk's state.
        contesto_.cartella = a.cartella;
        contesto_.NumeroHotel = stato.NumeroHotel;
        contesto_.CodiceAssistenza = stato.CodiceAssistenza;
        contesto_.postazione = a.postazione;
        contesto_.attesa = a.attesa;
        // All three sources are the session's own database, so that availability is worked out
        // from the rows this transaction has written or deleted.
        fonti_.prenotazioni = fonti_.camere = fonti_.allotments = sessione_.db();
    }
    db::Database& db() { return sessione_.db(); }
    int hotel() const { return hotel_; }

    // Takes the allotment out of the chart and the counters (0) or puts it in (1).
    void disponibilita(int32_t numero, int modo) {
        // The two calls take number and mode in opposite order. Either one failing stops the work
        // through verifica, and with it the whole transaction.
        verifica(disponibilita::AggiornaMonitor(sessione_, contesto_, numero, modo, fonti_));
        verifica(disponibilita::AggiornaTipi(sessione_, contesto_, modo, numero, fonti_));
    }
    void colora(const std::string& camera, const std::string& dal, const std::string& al, const std::string& nome,
                int modo, int32_t codice) {
        // The dates are yyyymmdd. Mode 0 clears and 1 paints, as in disponibilita.
        verifica(disponibilita::ColoraAllotment(sessione_, contesto_, camera, dal, al, nome, modo, codice, fonti_));
    }
    // Clears the rooms held by name from the chart and deletes their rows.
    void togliCamereRiservate(int32_t numero) {
        db::Recordset rs = db().openRecordset("SELECT * FROM Camere_Riserva WHERE NumeroHotel = ? AND CodiceAllotments = ?",
                                              db::RecordsetType::Dynaset, {Value(hotel_), Value(numero)});
        // The row supplies the room, period and code to be cleared, so it is read before it is
        // removed.
        for (; !rs.eof(); rs.moveNext()) {
            colora(rs.value("NumeroCamera").toText(), rs.value("DataInizio").toText(), rs.value("DataFine").toText(),
                   kEtichettaTolta, 0, rs.value("CodiceDitta").toLong());
            rs.remove();
        }
    }
    void cancella(const char* tabella, int32_t numero) {
        // The table name is joined into the statement, as a placeholder cannot stand for one; pass
        // only fixed names here. The table must have the NumeroHotel and NumeroPrenotazione
        // columns.
        db().execute(std::string("DELETE FROM ") + tabella + " WHERE NumeroHotel = ? AND NumeroPrenotazione = ?",
                     {Value(hotel_), Value(numero)});
    }
    // Must be the last step on the archives: an operation that ends without it leaves them as they
    // were.
    void conferma() { sessione_.conferma(); }

    // The allotment as the desk loaded it is still the stored one; throws when another
    // workstation changed it. False when it is no longer stored.
    bool ancoraCaricato(const StatoDavurivadu& stato, int32_t numero, const std::string& esito) {
        // The type is part of the search, so a reservation of another kind under the same number
        // counts as no allotment.
        db::Recordset h = db().openRecordset(
            "SELECT NumeroPrenotazione FROM Scheda_Prenotazione WHERE NumeroHotel = ? AND NumeroPrenotazione = ? AND "
            "TipoPrenotazione = ?",
            db::RecordsetType::Snapshot, {Value(hotel_), Value(numero), Value(archives::Scheda_Prenotazione::kAllotment)});
        if (h.eof()) return false;
        // The stored contents are read through the session and compared whole with what the desk
        // loaded, so the comparison and the writing that follows see the same archives.
        if (caricaAllotment(db(), hotel_, numero) != stato.Caricato)
            throw Interruzione{titolo_, "L'allotment n. " + std::to_string(numero) +
                                            " è già stato cambiato da un'altra postazione: " + esito +
                                            ".\r\nRichiamarlo dall'elenco per vederlo com'è ora."};
        return true;
    }

private:
    // Static because it runs while the members are still being built, to give the session its list
    // of archives.
    static std::vector<std::string> allegati(const std::vector<std::string>& altri) {
        // The archives both operations write; a registration adds those it needs for the room test
        // and the counter.
        std::vector<std::string> out{F::SchedaPrenotazione, F::CamerePrenotazione, F::Davurivadu, F::Generico1};
        out.insert(out.end(), altri.begin(), altri.end());
        return out;
    }
    void verifica(const disponibilita::Esito& e) {
        // The availability step's own title is preferred; without one the operation's title is
        // used.
        if (!e.ok())
            throw Interruzione{e.titolo.empty() ? titolo_ : e.titolo,
                               e.messaggio + "\r\nNessun archivio è stato modificato."};
    }

    // Only the pointer is kept, so the text must outlive this object; callers pass the constants
    // declared above.
    const char* titolo_;
    int hotel_;
    disponibilita::Sessione sessione_;
    disponibilita::Contesto contesto_;
    disponibilita::Fonti fonti_;
};

// Runs `lavoro`; any failure becomes the outcome, everything written rolled back.
template <class Fai>
EsitoAllotment esegui(const char* titolo, Fai&& lavoro) {
    try {
        // Whatever the work creates, lock and session included, is destroyed before a catch block
        // below builds the outcome.
        lavoro();
        return {};
    } catch (const Interruzione& i) {
        return rifiuto(i.titolo, i.messaggio);
    } catch (const std::exception& e) {
        // Covers failures nobody foresaw, such as a database error. Exceptions of other types go
        // on to the caller.
        return rifiuto(titolo, std::string("Operazione non eseguita: ") + e.what() +
                                   "\r\nNessun archivio è stato modificato.");
    }
}

} // namespace

const AllotmentCaricato& richiamaAllotment(StatoDavurivadu& stato, Intestatario chi, const fs::path& cartella) {
    // The state is emptied first and the number set last, so if a read throws the desk is left
    // with no allotment and not with the previous holder's. The returned reference points into
    // stato and changes with the next recall or registration.
    stato.NumeroAllotment = 0;
    stato.Caricato = {};
    const int32_t numero = numeroAllotment(chi, stato.NumeroHotel, stato.CodiceDittaAllotment, cartella);
    // A number of 0 means the holder has no allotment; the contents stay empty and the next
    // registration will create one.
    if (numero > 0) stato.Caricato = caricaAllotment(stato.NumeroHotel, numero, cartella);
    stato.NumeroAllotment = numero;
    return stato.Caricato;
}

EsitoAllotment RegistraAllotment(StatoDavurivadu& stato, Intestatario chi, const std::vector<RigaPeriodo>& periodi,
                                 const std::vector<RigaRilascio>& rilasci, const Ambiente& a) {
    // Declared outside the work because the list of shortened fields is needed after it has ended.
    std::string tagliati;
    EsitoAllotment esito = esegui(kTitoloRegistra, [&] {
        const int hotel = stato.NumeroHotel;
        const int32_t codice = stato.CodiceDittaAllotment;
        // A code of 0 or less means no holder was picked, so no archive is opened for it.
        const std::optional<Intestazione> chiE =
            codice > 0 ? leggiIntestazione(chi, hotel, codice, a.cartella) : std::nullopt;
        if (!chiE)
            throw Interruzione{kTitoloRegistra, std::string("Scegliere prima ") +
                                                    (chi == Intestatario::Ditta ? "la ditta" : "l'agenzia") +
                                                    " dall'elenco.\r\nL'allotment non è stato registrato."};
        // Only this copy is cut to the header's sizes; chiE keeps the full name for Camere_Riserva
        // and the chart.
        Intestazione testata = *chiE;
        tagliati = tagliaIntestazione(testata, chi);
        // Both lists are checked before the lock is taken, so a mistyped date does not hold up
        // other desks.
        const auto righe = righeValide(periodi, "delle camere", std::vector<Periodo>{},
                                       [&](const RigaPeriodo& r, const std::string& dal, const std::string& al) {
                                           return Periodo{dal, al, stato.Sistema(text::Trim(r.TipoCamera), 0),
                                                          stato.Sistema(text::Trim(r.NumeroCamera), 0), r.Quantita};
                                       });
        const auto scadenze = righeValide(rilasci, "dei rilasci", std::vector<Rilascio>{},
                                          [](const RigaRilascio& r, const std::string& dal, const std::string& al) {
                                              return Rilascio{dal, al, r.Giorni};
                                          });
        // Declared before the session object, so it is released only after that is gone: another
        // desk cannot enter while this transaction is still open.
        files::NamedLock blocco(a.cartella.empty() ? files::archivesFolder() : a.cartella, kBloccoAllotment);
        prendiBlocco(blocco, kTitoloRegistra, a);
        // Done under the lock and before the session attaches its archives.
        archives::CreaAllotments(a.cartella);

        // The desk's number decides between creating and replacing; 0 is what richiamaAllotment
        // leaves when it finds none.
        const bool nuovo = stato.NumeroAllotment == 0;
        // Uses the same blank test as primaCameraOccupata. The two must agree, because that
        // function searches the archives attached just below as soon as one line names a room.
        const bool conCamere = std::any_of(righe.begin(), righe.end(),
                                           [](const Periodo& p) { return !archives::isBlank(p.camera); });
        std::vector<std::string> altri;
        if (conCamere) altri.insert(altri.end(), std::begin(kArchiviCameraLibera), std::end(kArchiviCameraLibera));
        if (nuovo) altri.push_back(F::Contatori);
        Lavoro l(stato, a, kTitoloRegistra, altri);
        db::Database& d = l.db();
        const bool ditta = chi == Intestatario::Ditta;
        if (nuovo) {
            // The desk found no allotment for the holder when it was picked; another desk may
            // have registered one since.
            db::Recordset gia = d.openRecordset(
                std::string("SELECT NumeroPrenotazione FROM Scheda_Prenotazione WHERE NumeroHotel = ? AND "
                            "TipoPrenotazione = ? AND ") + (ditta ? "CodiceDitta" : "CodiceAgenzia") + " = ?",
                db::RecordsetType::Snapshot, {Value(hotel), Value(archives::Scheda_Prenotazione::kAllotment), Value(codice)});
            // One allotment is kept for each holder and hotel, so finding one here stops the
            // creation and tells the clerk its number.
            if (!gia.eof())
                throw Interruzione{kTitoloRegistra, std::string("Un'altra postazione ha già registrato l'allotment ") +
                                                        (ditta ? "di questa ditta" : "di questa agenzia") + " (n. " +
                                                        gia.value("NumeroPrenotazione").toText() +
                                                        ").\r\nRichiamarlo dall'elenco per modificarlo: nulla è "
                                                        "stato modificato."};
        } else if (!l.ancoraCaricato(stato, stato.NumeroAllotment, "nulla è stato salvato")) {
            // Storing it again would bring back what another desk cancelled.
            throw Interruzione{kTitoloRegistra, "L'allotment n. " + std::to_string(stato.NumeroAllotment) +
                                                    " è già stato cancellato da un'altra postazione: nulla è stato "
                                                    "salvato.\r\nRichiamare " + (ditta ? "la ditta" : "l'agenzia") +
                                                    " dall'elenco per registrarne uno nuovo."};
        }
        // A new allotment is compared with empty contents, which makes every named night one to
        // test; its number, still 0, leaves out no reservation.
        if (const auto occupata = primaCameraOccupata(d, righe, nuovo ? AllotmentCaricato{} : stato.Caricato, hotel,
                                                      stato.NumeroAllotment))
            throw Interruzione{"Inserimento Allotment", cameraNonDisponibile(occupata->first, occupata->second) +
                                                            "\r\nL'allotment non è stato registrato."};
        // Numbered only now that nothing can refuse it, in the same transaction as its rows.
        const int32_t numero =
            nuovo ? framework::nextCounter(d, "PrenotazioniHotel", hotel, F::Contatori) : stato.NumeroAllotment;
        const std::string tipoDitta = ditta ? "D" : "A";
        // Rooms held by name carry a company code only; for an agency it is 0. Clearing reads the
        // code back from the row, so it matches the one used to paint.
        const int32_t codiceRiserva = ditta ? codice : 0;
        const Ora ora = Ora::adesso();
        const std::vector<Value> chiave{Value(hotel), Value(numero)};
        // Rooms assigned by name before the allotment existed were stored under number 0. They
        // take the real number now, so that the loop over CamereAssegnate further down finds them.
        if (nuovo)
            d.execute("UPDATE CamereAssegnate SET NumeroPrenotazione = ? WHERE NumeroHotel = ? AND NumeroPrenotazione = 0",
                      {Value(numero), Value(hotel)});

        // The header; a stored allotment leaves availability while its old rows still stand.
        db::Recordset h = d.openRecordset("SELECT * FROM Scheda_Prenotazione WHERE NumeroHotel = ? AND NumeroPrenotazione = ?",
                                          db::RecordsetType::Dynaset, chiave);
        // A missing header means the number was just drawn, and there is no earlier availability
        // to take back.
        if (h.eof()) {
            h.addNew();
        } else {
            l.disponibilita(numero, 0);
            h.edit();
        }
        // Works on the row that addNew or edit has opened, so either must have been called before.
        auto set = [&](const char* campo, Value v) { h[campo] = std::move(v); };
        set("NumeroHotel", Value::integer(static_cast<int16_t>(hotel)));
        set("NumeroPrenotazione", Value::longValue(numero));
        set("DataRegistrazione", Value(ora.data));
        set("DataModifica", Value(ora.data));
        set("OraRegistrazione", Value(ora.ora));
        set("Operatore", Value(" "));
        set("NomeCliente", Value("Allotment"));
        set("CodiceCliente", Value::longValue(0));
        set("Ditta", Value(ditta ? testata.RagioneSociale : " "));
        set("CodiceDitta", Value::longValue(ditta ? codice : 0));
        set("Agenzia", Value(ditta ? " " : testata.RagioneSociale));
        set("CodiceAgenzia", Value::longValue(ditta ? 0 : codice));
        set("Indirizzo", Value(testata.Indirizzo));
        set("CAP", Value(testata.CAP));
        set("Località", Value(testata.Localita));
        set("Provincia", Value(testata.Provincia));
        set("Telefono", Value(testata.Telefono));
        // These fields are blanked at every save, not just the first, and those in the next loop
        // are set to 0.
        for (const char* campo : {"Calendario", "Listino", "Trattamento", "DataScadenza", "Agente", "Commento",
                                  "NVoucher", "Stato", "Nazione", "OffertaS"})
            set(campo, Value(" "));
        for (const char* campo : {"Prezzo", "OraArrivo", "TimeLimit", "CodiceAgente", "CodiceAllotment", "Preventivo"})
            set(campo, Value(0));
        set("NumeroPersone", Value(1));
        set("TipoPrenotazione", Value(archives::Scheda_Prenotazione::kAllotment));
        h.update();
        h.close();

        // The rooms held by name: the old ones cleared, the assigned ones painted.
        l.togliCamereRiservate(numero);
        // Lines and nightly rows are deleted and written afresh, so lines dropped at the desk
        // disappear and kept ones are not doubled.
        l.cancella("Camere_Prenotazione", numero);
        l.cancella("Riserva", numero);
        {
            // CamereAssegnate is not emptied here: it is the source from which the Camere_Riserva
            // rows and the chart are rebuilt at each save.
            db::Recordset ca = d.openRecordset(
                "SELECT * FROM CamereAssegnate WHERE NumeroHotel = ? AND NumeroPrenotazione = ?",
                db::RecordsetType::Snapshot, chiave);
            for (; !ca.eof(); ca.moveNext()) {
                const std::string camera = ca.value("NumeroCamera").toText(), dal = ca.value("DataArrivo").toText(),
                                  al = ca.value("DataPartenza").toText();
                // The note takes the holder's full name, the same text painted on the chart.
                d.execute("INSERT INTO Camere_Riserva (NumeroHotel, NumeroCamera, DataInizio, DataFine, Note, "
                          "CodiceDitta, CodiceAllotments) VALUES (?, ?, ?, ?, ?, ?, ?)",
                          {Value(hotel), Value(camera), Value(dal), Value(al), Value(chiE->RagioneSociale),
                           Value(codiceRiserva), Value(numero)});
                l.colora(camera, dal, al, chiE->RagioneSociale, 1, codiceRiserva);
            }
        }

        // A line becomes one Camere_Prenotazione row and one Riserva row per night. For 4 rooms
        // from 20240510 to 20240512 there are two Riserva rows, each with a total of 4, 0 used and
        // 4 unused.
        for (const Periodo& p : righe) {
            // One person is stored although nobody is booked: the free-room test counts only lines
            // with NumeroPersone above 0, so with 0 a named room would still look free to others.
            d.execute("INSERT INTO Camere_Prenotazione (NumeroHotel, NumeroPrenotazione, DataArrivo, DataPartenza, "
                      "TipoCamera, QuantitàCamere, NumeroCamera, DataRegistrazione, DataModifica, OraRegistrazione, "
                      "TipoPrenotazione, Trattamento, Note, OffertaS, NumeroPersone, Prezzo, Totale, GiorniTariffa, "
                      "CodiceAllotment, Food, Beverage) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ' ', ' ', ' ', 1, 0, 0, "
                      "0, 0, 1, 1)",
                      {Value(hotel), Value(numero), Value(p.dal), Value(p.al), Value(p.tipo), Value(p.quantita),
                       Value(p.camera), Value(ora.data), Value(ora.data), Value(ora.ora),
                       Value(archives::Scheda_Prenotazione::kAllotment)});
            for (const std::string& notte : notti(p.dal, p.al))
                d.execute("INSERT INTO Riserva (NumeroHotel, TipoDitta, CodiceDitta, NumeroPrenotazione, DataAllotments, "
                          "TipoCamere, TotaleCamere, CamereUtilizzate, CamereNonUtilizzate, Scaduto, NumeroCamera) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, 'N', ?)",
                          {Value(hotel), Value(tipoDitta), Value(codice), Value(numero), Value(notte), Value(p.tipo),
                           Value(p.quantita), Value(p.quantita), Value(p.camera)});
        }

        l.cancella("DatiScadenza", numero);
        l.cancella("Scadenze", numero);
        // Same pattern for the release terms: one DatiScadenza row keeps the line as typed, and
        // Scadenze repeats its days for every night. A term of 7 over two nights gives two rows of
        // 7.
        for (const Rilascio& r : scadenze) {
            d.execute("INSERT INTO DatiScadenza (NumeroHotel, NumeroPrenotazione, DataArrivo, DataPartenza, CodiceDitta, "
                      "TipoDitta, Giorni) VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {Value(hotel), Value(numero), Value(r.dal), Value(r.al), Value(codice), Value(tipoDitta),
                       Value(r.giorni)});
            for (const std::string& notte : notti(r.dal, r.al))
                d.execute("INSERT INTO Scadenze (NumeroHotel, TipoDitta, CodiceDitta, NumeroPrenotazione, "
                          "DataAllotments, GiorniScadenza) VALUES (?, ?, ?, ?, ?, ?)",
                          {Value(hotel), Value(tipoDitta), Value(codice), Value(numero), Value(notte),
                           Value(r.giorni)});
        }

        // Put back only now that all the new rows are written, since availability is worked out
        // from them.
        l.disponibilita(numero, 1);
        // Read back inside the transaction, so the desk holds exactly what a later ancoraCaricato
        // will compare. If this read fails, nothing has been committed yet.
        AllotmentCaricato scritto = caricaAllotment(d, hotel, numero);
        l.conferma();
        // The desk's state changes only after the commit; a failed registration leaves it as it
        // was and can be tried again.
        stato.NumeroAllotment = numero;
        stato.Caricato = std::move(scritto);
    });
    // Still a success, but with a text telling the clerk which header fields were shortened. A
    // refusal keeps its own message.
    if (esito.ok && !tagliati.empty())
        esito = {true, kTitoloRegistra,
                 "Allotment registrato.\r\n" + std::string(archives::kTestiTagliati) + tagliati + "."};
    return esito;
}

EsitoAllotment CancellaAllotment(StatoDavurivadu& stato, const Ambiente& a) {
    // The default answer is no, and declining returns the same empty outcome as a finished
    // cancellation.
    if (!ui::dialogs().askYesNoDefaultNo(kDomanda, kTitoloCancella, ui::Icon::Question)) return {};
    return esegui(kTitoloCancella, [&] {
        const int32_t numero = stato.NumeroAllotment;
        // An allotment never registered has nothing stored.
        if (numero == 0) return;
        files::NamedLock blocco(a.cartella.empty() ? files::archivesFolder() : a.cartella, kBloccoAllotment);
        // From here to the end no other desk can register or cancel an allotment in this folder.
        prendiBlocco(blocco, kTitoloCancella, a);
        archives::CreaAllotments(a.cartella);
        Lavoro l(stato, a, kTitoloCancella);
        // One cancelled meanwhile leaves nothing but what is deleted below.
        l.ancoraCaricato(stato, numero, "non è stato cancellato");
        // Camere_Riserva is keyed by CodiceAllotments and its rows are needed to clear the chart,
        // so it is handled here and not in the list of tables below.
        l.togliCamereRiservate(numero);
        // Comes before the deletions, as the allotment's rows must still be there to be taken out
        // of the counters.
        l.disponibilita(numero, 0);
        for (const char* t : {"Scheda_Prenotazione", "Camere_Prenotazione", "Riserva", "DatiScadenza", "Scadenze",
                              "CamereAssegnate"})
            l.cancella(t, numero);
        // If this throws, the lines below are skipped and the desk still shows the allotment,
        // which is still stored.
        l.conferma();
        // The holder stays chosen, so registering again creates a new allotment under a new
        // number.
        stato.NumeroAllotment = 0;
        stato.Caricato = {};
    });
}

} // namespace davurivadu
