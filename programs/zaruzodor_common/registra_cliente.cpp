/*
 * Carries out a check-in from the contract on the desk. RegistraCliente checks the stay's dates,
 * then has decidi settle what becomes of the client and the company as regulars, asking the clerk
 * where needed, and only then opens a session on the archives. Inside it a Lavoro travels through
 * the write steps: client, card, company, invoice holder, then availability and the contract's own
 * mark. The client and company steps may draw a new code into their Passo, and the step after each
 * one reads it from there, so their order matters. The desk's contract takes the new codes only
 * once the session is confirmed.
 */
#include "programs/zaruzodor_common/registra_cliente.h"

#include "programs/availability_common/aggiornamenti.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/date_helpers.h"
#include "framework/input_normaliser.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"

#include <cstdio>
#include <exception>
#include <vector>

namespace zaruzodor {
namespace fs = std::filesystem;

namespace {

namespace F = archives::file;
using Tipo = EsitoCheckIn::Tipo;

constexpr const char kTitolo[] = "Check-In";
constexpr const char kTitoloAbituale[] = "Aggiorna Scheda Anagrafica";
constexpr const char kGiaEffettuato[] = "Check-In gia' effettuato!";
// Goes at the end of failure messages from the questions onward. It holds only for exits taken
// before s.conferma() has returned, so a new exit placed after that call must not use it.
constexpr const char kNessunCambio[] = "\r\nNessun archivio è stato cambiato.";

// N(box): trimmed, upper-cased, the apostrophe an acute accent, one blank when empty.
std::string N(const std::string& s) { return framework::Sistema(std::string_view(s), 0, kSistema); }

// The IN clause lets one open database read a table kept in another archive file. Callers append
// their own WHERE, which is why it has to start with a blank.
std::string sorgente(const char* tabella, const char* file) {
    return std::string("SELECT * FROM ") + tabella + " IN " + db::jet::quote(file);
}

// The cast narrows to the 32 bits of a Long field; where the platform's long is wider, a number
// above 2147483647 would not survive it.
db::Value lungo(long n) { return db::Value::longValue(static_cast<int32_t>(n)); }

// A row being written: a text keeps what its field holds.
class Riga {
public:
    // Holds a reference, not a copy: the recordset must outlive the Riga and already be in addNew
    // or edit when a field is set. The caller still has to call update.
    explicit Riga(db::Recordset& rs) : rs_(rs) {}
    // The text comes by value because cutToField shortens it in place, to the size of the field
    // read from the recordset itself. The caller's box keeps its full length.
    void testo(const char* campo, std::string v) {
        const db::Field f = rs_.field(campo);
        archives::cutToField(v, {f.name(), f.type(), f.size()});
        rs_[campo] = db::Value(v);
    }
    void numero(const char* campo, long n) { rs_[campo] = lungo(n); }
    void testi(std::initializer_list<const char*> campi, const std::string& v) {
        for (const char* c : campi) testo(c, v);
    }
    void numeri(std::initializer_list<const char*> campi, long n) {
        for (const char* c : campi) numero(c, n);
    }

private:
    db::Recordset& rs_;
};

// What a step does with a regular client or company.
enum class Azione { Niente, Nuovo, Aggiorna };
// Niente with code 0 means no regular at all; Niente with a code keeps the link to a record that
// was not found. Nuovo holds 0 until apriAbituale draws the code, and Aggiorna carries the code of
// the record to refresh.
struct Passo {
    Azione azione = Azione::Niente;
    long codice = 0;  // the code the card or the invoice holder carries (a new one is drawn later)
};

// The stored name of regular `codice` of the hotel; none when there is no such record.
std::optional<std::string> nomeRegistrato(const fs::path& dir, const char* file, const char* tabella,
                                          const char* campoNome, long codice) {
    // Database and recordset are locals, closed on return, so they are no longer open when decidi
    // puts its question. A missing record gives none, which decidi treats differently from a
    // record with another name.
    db::Database d = db::Database::open(file, dir, true);
    db::Recordset rs = d.openRecordset(std::string("SELECT ") + campoNome + " FROM " + tabella +
                                           " WHERE NumeroHotel = ? AND Codice = ?",
                                       db::RecordsetType::Snapshot, {db::Value::integer(kHotel), lungo(codice)});
    if (rs.eof()) return std::nullopt;
    return rs.value(campoNome).toText();
}

// Steps 3 and 5 up to their writes: a linked regular whose stored name is the desk's is
// refreshed, one missing from its archive stays linked and untouched, one of another name is
// dropped and the question is asked as for none.
Passo decidi(long codice, const std::string& nome, bool chiedere, const Domanda& domanda, const Chiedi& chiedi,
             const std::function<std::optional<std::string>(long)>& nomeDi) {
    // Runs at most twice. With code 57 stored as BIANCHI and ROSSI on the desk, the first pass
    // sets the code to 0 and the second asks the question; a yes gives Nuovo, a no gives Niente
    // with code 0, so the old link is gone either way.
    for (;;) {
        if (codice < 1) {
            // The short circuit matters: when chiedere is false the clerk is not asked at all, as
            // for a company box left blank.
            if (!chiedere || !chiedi(domanda)) return {Azione::Niente, 0};
            return {Azione::Nuovo, 0};
        }
        const std::optional<std::string> registrato = nomeDi(codice);
        if (!registrato) return {Azione::Niente, codice};
        // An exact comparison, so the caller must pass the normalised name: a box typed in lower
        // case would otherwise look like another person.
        if (*registrato != nome) {
            codice = 0;
            continue;
        }
        return {Azione::Aggiorna, codice};
    }
}

bool esiste(db::Database& d, const char* tabella, const char* file, const char* chiave, long n) {
    db::Recordset rs = d.openRecordset(sorgente(tabella, file) + " WHERE NumeroHotel = ? AND " + chiave + " = ?",
                                       db::RecordsetType::Snapshot, {db::Value::integer(kHotel), lungo(n)});
    return !rs.eof();
}

// The next number of `contatore` that no row of the table holds yet: one taken is passed over.
long numeroLibero(db::Database& d, const char* contatore, const char* tabella, const char* file, const char* chiave) {
    // If the counter gives 41 and a row 41 is already there, it draws again. Draw and lookup use
    // the same database, so the lookup also sees what this session has to work with.
    for (;;) {
        const long n = framework::nextCounter(d, contatore, kHotel, F::Contatori);
        if (!esiste(d, tabella, file, chiave, n)) return n;
    }
}

// Keeps the contract by reference, so it must not outlive it. n holds the boxes as they are
// stored, while box() gives the raw text for the date routines, which do their own conversion.
struct Lavoro {
    const Contratto& c;
    std::array<std::string, kCaselle> n;  // the boxes normalised
    std::string oggi;                     // yyyymmdd
    std::string ora;                      // hh
    Passo cliente, ditta;
    long dittaPrima = 0;                  // the company code as held before step 5

    std::string box(int i) const { return c.Text1[static_cast<size_t>(i)]; }
};

// The regular record a step writes, ready in `rs`: a new one under a code drawn free of
// records, or the linked one for its refresh. False when there is nothing to write (also when
// the linked record was removed by another workstation since it was read).
bool apriAbituale(db::Database& d, Passo& p, db::Recordset& rs, const char* contatore, const char* tabella,
                  const char* file) {
    if (p.azione == Azione::Niente) return false;
    const bool nuovo = p.azione == Azione::Nuovo;
    // The code goes back into the Passo, not just into the row: scriviScheda, scriviIntestataria
    // and finally the desk read it from there.
    if (nuovo) p.codice = numeroLibero(d, contatore, tabella, file, "Codice");
    rs = d.openRecordset(sorgente(tabella, file) + " WHERE NumeroHotel = ? AND Codice = ?", db::RecordsetType::Dynaset,
                         {db::Value::integer(kHotel), lungo(p.codice)});
    if (nuovo) {
        rs.addNew();
        return true;
    }
    // The Passo keeps its code here, so the card or invoice holder still carries the link although
    // no regular record is written.
    if (rs.eof()) return false;
    rs.edit();
    return true;
}

// Has to run before scriviScheda, which copies the client code that a new regular receives only
// here.
void scriviCliente(db::Database& d, Lavoro& l) {
    namespace CA = archives::ClientiAbituali;
    db::Recordset rs;
    if (!apriAbituale(d, l.cliente, rs, "Clienti", CA::kTable, F::ClientiAbituali)) return;
    const bool nuovo = l.cliente.azione == Azione::Nuovo;
    Riga r(rs);
    const auto& n = l.n;
    r.testo(CA::CognomeNome, n[0]);
    r.testo(CA::Indirizzo, n[6]);
    r.testo(CA::Localita, n[3]);
    r.testo(CA::Provincia, n[4]);
    r.testo(CA::Nazione, n[26]);
    r.testo(CA::Stato, n[5]);
    r.testo(CA::DataNascita, dataAbituale(l.box(2)));
    r.testo(CA::LuogoNascita, n[1]);
    r.testo(CA::TipoDocumento, n[8]);
    r.testo(CA::NumeroDocumento, n[9]);
    r.testo(CA::AutoritaRilascioDocumento, n[11]);
    r.testo(CA::DataUltimoArrivo, dataAbituale(l.box(19)));
    // The code held at the start is used because scriviDitta runs later: a company about to be
    // added has no code yet at this point.
    r.numero(CA::DittaAbituale, l.dittaPrima);
    // These fields are filled only for a new record. A refresh leaves the discount, the price, the
    // comment and the others as the archive has them.
    if (nuovo) {
        r.numero(CA::NumeroHotel, kHotel);
        r.numero(CA::Codice, l.cliente.codice);
        r.testo(CA::CAP, n[24]);
        r.testo(CA::DataRilascioDocumento, dataAbituale(l.box(10)));
        r.testi({CA::Lingua, CA::TipoCliente, CA::Sesso, CA::Telefono1, CA::Telefono2, CA::Fax, CA::Camera,
                 CA::Accompagnatore, CA::Commento, CA::TipoFatturazione, CA::TipoPagamento, CA::TipoSaldo,
                 CA::Tariffario, CA::Arrangiamento},
                archives::kVuoto);
        r.testo(CA::Etichetta, "Sig.");
        r.numeri({CA::Sconto, CA::Prezzo}, 0);
        r.testo(CA::DataInserimento, l.oggi);
        r.testo(CA::CapoFamiglia, archives::kSi);
        r.testo(CA::ConsensoPrivacy, archives::kSi);
    } else {
        // The issue date is rearranged only when it has the whole form dd/mm/yyyy.
        const std::string& rilascio = n[10];
        // 05/03/2024 has ten characters and becomes 20240305. An empty box, one blank after
        // normalising, is stored as that blank.
        r.testo(CA::DataRilascioDocumento, rilascio.size() == 10 ? dataArchivio(rilascio) : rilascio);
        // A label already in the record is kept; only a blank one gets the default.
        if (text::Trim(rs.value(CA::Etichetta).toText()).empty()) r.testo(CA::Etichetta, "Sig.");
    }
    rs.update();
}

// Expects a number from numeroLibero and a client step already done. A guest who is not a regular
// gets client code 0.
void scriviScheda(db::Database& d, const Lavoro& l, long numero) {
    namespace SC = archives::Scheda_Cliente;
    db::Recordset rs = d.openRecordset(sorgente(SC::kTable, F::SchedaCliente) + " WHERE NumeroHotel = ? AND NumeroProgressivo = ?",
                                       db::RecordsetType::Dynaset, {db::Value::integer(kHotel), lungo(numero)});
    // The number was drawn free of cards, so the card is always a new one.
    rs.addNew();
    Riga r(rs);
    const auto& n = l.n;
    r.numero(SC::NumeroHotel, kHotel);
    r.numero(SC::NumeroProgressivo, numero);
    r.numero(SC::NumeroSchedina, 0);
    r.numero(SC::NumeroComponente, SC::kPrimoComponente);
    r.numero(SC::CodiceClienteAbituale, l.cliente.codice);
    r.testo(SC::NumeroCamera, n[18]);
    r.testo(SC::DataArrivo, dataScheda(l.box(19)));
    r.testo(SC::DataPartenza, dataScheda(l.box(20)));
    r.testo(SC::NomeCliente, n[0]);
    r.testo(SC::LuogoNascita, n[1]);
    r.testo(SC::DataNascita, dataScheda(l.box(2)));
    r.testo(SC::TipoDocumento, n[8]);
    r.testo(SC::NumeroDocumento, n[9]);
    r.testo(SC::AutoritaRilascioDocumento, n[11]);
    r.testo(SC::DataRilascioDocumento, dataScheda(l.box(10)));
    r.testo(SC::Residenza, n[3]);
    r.testo(SC::Indirizzo, n[6]);
    r.testo(SC::Provincia, n[4]);
    r.testo(SC::Nazione, n[26]);
    r.testo(SC::CAP, n[24]);
    r.testo(SC::Stato, n[5]);
    r.testi({SC::Sesso, SC::Lingua, SC::TipoCliente, SC::DataPartenzaReale, SC::Commento, SC::NVoucher, SC::OffertaS},
            archives::kVuoto);
    r.numeri({SC::CodiceAgenzia, SC::CodiceAgente, SC::OraPartenza, SC::CodiceCapoCamera, SC::CodiceCapoGruppo,
              SC::CodiceCapoFamiglia, SC::ChkOut},
             0);
    r.testo(SC::OraArrivo, l.ora);
    r.testo(SC::Partito, SC::kInCasa);
    r.numeri({SC::ContoAutomatico, SC::ContoExtra, SC::AddebitoPeriodico}, 1);
    r.testi({SC::CapoGruppo, SC::CapoFamiglia}, archives::kNo);
    r.testo(SC::ConsensoPrivacy, archives::kSi);
    // The card's link back to the contract it came from.
    r.numero(SC::NumeroPrenotazione, l.c.ContrattoCorrente);
    rs.update();
}

// Has to run before scriviIntestataria, which copies the company code. Unlike the client's, the
// last arrival here is today's date, not the arrival box.
void scriviDitta(db::Database& d, Lavoro& l) {
    namespace DA = archives::DitteAbituali;
    db::Recordset rs;
    if (!apriAbituale(d, l.ditta, rs, "Ditte", DA::kTable, F::DitteAbituali)) return;
    const bool nuova = l.ditta.azione == Azione::Nuovo;
    Riga r(rs);
    const auto& n = l.n;
    r.testo(DA::RagioneSociale, n[12]);
    r.testo(DA::Localita, n[13]);
    r.testo(DA::PartitaIva, n[17].substr(0, 11));
    r.testo(DA::DataUltimoArrivo, l.oggi);
    // An empty box is one blank after normalising, so a plain empty() on n[25] would not find it;
    // hence the Trim.
    const bool cap = !text::Trim(n[25]).empty();
    if (nuova) {
        r.numero(DA::NumeroHotel, kHotel);
        r.numero(DA::Codice, l.ditta.codice);
        r.testo(DA::Indirizzo, n[16].substr(0, 30));
        r.testo(DA::CAP, n[25]);
        r.testo(DA::Provincia, n[14]);
        r.testo(DA::Nazione, n[15]);
        r.testi({DA::Telefono1, DA::Telefono2, DA::Telefono3, DA::Fax, DA::Tariffario, DA::Arrangiamento, DA::Lingua,
                 DA::TipoDitta, DA::Interlocutore, DA::CodiceFiscale, DA::Commento, DA::TipoFatturazione,
                 DA::TipoPagamento, DA::TipoSaldo, DA::Imp_Lordo, DA::CodiceCOGE},
                archives::kVuoto);
        r.testo(DA::Etichetta, "Spett.le");
        r.numeri({DA::Sconto, DA::Commissione, DA::PercIva}, 0);
        r.testo(DA::DataInserimento, l.oggi);
        r.testo(DA::Selezionato, archives::kNo);
    } else {
        r.testo(DA::Indirizzo, n[16]);
        // The stored postcode and tax code stay unless the desk holds a postcode.
        if (cap) r.testo(DA::CAP, n[25]);
    }
    rs.update();
}

// Runs for each check-in, with or without a company: without one the row carries company code 0
// and the boxes as normalised.
void scriviIntestataria(db::Database& d, const Lavoro& l, long numero) {
    namespace DI = archives::Ditta_Intestataria;
    db::Recordset rs = d.openRecordset(
        sorgente(DI::kTable, F::DittaIntestataria) + " WHERE NumeroHotel = ? AND CodiceCliente = ? AND NumeroConto = ?",
        db::RecordsetType::Dynaset, {db::Value::integer(kHotel), lungo(numero), db::Value::integer(DI::kContoPrincipale)});
    // A row already stored under this card number and main account is overwritten instead of
    // doubled.
    if (rs.eof()) rs.addNew(); else rs.edit();
    Riga r(rs);
    const auto& n = l.n;
    r.numero(DI::NumeroHotel, kHotel);
    r.numero(DI::CodiceCliente, numero);
    r.testo(DI::NumeroCamera, n[18]);
    r.numero(DI::CodiceDittaAbituale, l.ditta.codice);
    r.testo(DI::RagioneSociale, n[12]);
    r.testo(DI::Indirizzo, n[16]);
    r.testo(DI::CAP, n[25]);
    r.testo(DI::Località, n[13]);
    r.testo(DI::Provincia, n[14]);
    r.testo(DI::PartitaIva, n[17]);
    r.testo(DI::CodiceFiscale, archives::kVuoto);
    r.numero(DI::NumeroConto, DI::kContoPrincipale);
    rs.update();
}

EsitoCheckIn fallito(const std::string& titolo, const std::string& messaggio) {
    return {Tipo::Fallito, 0, titolo, messaggio};
}

// The stay's dates as the desk holds them, before any question: none when they can be used.
std::optional<EsitoCheckIn> dateNonValide(const Contratto& c) {
    // Copies, so that the checks work on their own text and the contract's boxes stay as typed.
    std::string arrivo = c.Text1[19], partenza = c.Text1[20];
    if (!framework::ControllaData(arrivo))
        return fallito("Data Arrivo", "La Data di Arrivo non è valida: Check-In non eseguito.");
    if (!framework::ControllaData(partenza))
        return fallito("Data Partenza", "La Data di Partenza non è valida: Check-In non eseguito.");
    // Comes last because comparing the two dates makes sense only once each has passed its own
    // check.
    if (!framework::ControllaDate(arrivo, partenza))
        return fallito("Data Partenza", "La Data di Partenza precede quella di Arrivo: Check-In non eseguito.");
    return std::nullopt;
}

std::string dueCifre(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

} // namespace

// 05/03/2024 becomes 20240305. The comparison with one blank catches an empty date, while a text
// starting with a digit sorts above it and passes.
std::string dataScheda(const std::string& casella) {
    const std::string d = dataArchivio(casella);
    return d.empty() || d <= " " ? std::string(archives::kVuoto) : d;
}

// Cuts by position after normalising: from 05/03/2024 it takes 2024, 03 and 05 and gives 20240305.
// The length is not checked, so the pieces of a shorter text are joined as they come.
std::string dataAbituale(const std::string& casella) {
    const std::string n = N(casella);
    return text::Right(n, 4) + text::Mid(n, 4, 2) + text::Left(n, 2);
}

// Changes only the two regular codes of the contract, and only on success; the boxes are read, not
// rewritten.
EsitoCheckIn RegistraCliente(Contratto& c, const Chiedi& chiedi, const AmbienteCheckIn& ambiente) {
    if (auto e = dateNonValide(c)) return *e;
    // The clock is read once, so the arrival check, the stored date and the hour on the card all
    // come from the same moment.
    const text::Date adesso = ambiente.adesso.value_or(text::Date::now());
    const fs::path dir = ambiente.cartella.empty() ? files::archivesFolder() : ambiente.cartella;
    // Becomes the third value of both questions about regulars; the question on the arrival date
    // passes true regardless.
    const bool noPredefinito = ambiente.CodiceAssistenza.find('H') != std::string::npos;

    // Step 1: a stay that does not start today is confirmed first.
    const std::optional<text::Date> arrivo = text::parseDdmmyyyy(text::Trim(c.Text1[19]));
    // The test for a missing date comes first because it guards the dereference. Day numbers are
    // compared, so the time of day plays no part. A no ends the check-in without a message.
    if ((!arrivo || arrivo->dayNumber() != adesso.dayNumber()) &&
        !chiedi({"La Data di Arrivo non corrisponde a quella odierna!\r\nConfermi?", "Data Arrivo", true}))
        return {Tipo::Rinuncia, 0, {}, {}};

    Lavoro l{c, {}, text::toYyyymmdd(adesso), dueCifre(adesso.hour()), {}, {}, c.DittaAbitualeCorrente};
    for (int i = 0; i < kCaselle; ++i) l.n[static_cast<size_t>(i)] = N(c.Text1[static_cast<size_t>(i)]);

    // Every question before any write.
    try {
        // The session does not exist yet while the clerk is answering. What is read here can
        // therefore change before the writes, which is why apriAbituale looks the record up again.
        l.cliente = decidi(c.ClienteAbitualeCorrente, l.n[0], true,
                           {"Registro il Cliente come abituale?", kTitoloAbituale, noPredefinito}, chiedi, [&](long k) {
                               return nomeRegistrato(dir, F::ClientiAbituali, "ClientiAbituali", "CognomeNome", k);
                           });
        l.ditta = decidi(c.DittaAbitualeCorrente, l.n[12], !text::Trim(c.Text1[12]).empty(),
                         {"Registro la Ditta come abituale?", kTitoloAbituale, noPredefinito}, chiedi, [&](long k) {
                             return nomeRegistrato(dir, F::DitteAbituali, "DitteAbituali", "RagioneSociale", k);
                         });
    } catch (const std::exception& e) {
        return fallito(kTitolo, std::string("Check-In non eseguito: ") + e.what() + kNessunCambio);
    }

    try {
        std::vector<std::string> allegati{kArchivio, F::Contatori, F::SchedaCliente, F::DittaIntestataria};
        // A regular archive is listed only if its step will write to it; with Niente, apriAbituale
        // returns before any query on that table.
        if (l.cliente.azione != Azione::Niente) allegati.emplace_back(F::ClientiAbituali);
        if (l.ditta.azione != Azione::Niente) allegati.emplace_back(F::DitteAbituali);
        disponibilita::Contesto contesto;
        contesto.cartella = dir;
        contesto.NumeroHotel = kHotel;
        contesto.CodiceAssistenza = ambiente.CodiceAssistenza;
        contesto.attesa = ambiente.attesa;
        disponibilita::Sessione s(dir, ambiente.attesa, allegati);
        db::Database& d = s.db();
        const std::vector<db::Value> contratto{db::Value::integer(kHotel), lungo(c.ContrattoCorrente)};
        {
            // The mark is read inside the session, after the questions, so a check-in completed
            // meanwhile elsewhere is noticed. The braces end this snapshot before the UPDATE of
            // the same row.
            db::Recordset rs = d.openRecordset(
                std::string("SELECT Registrato FROM ") + kTabella + " WHERE NumeroHotel = ? AND NumeroProgressivo = ?",
                db::RecordsetType::Snapshot, contratto);
            if (rs.eof())
                return fallito(kTitolo, "Il contratto n. " + std::to_string(c.ContrattoCorrente) +
                                            " non è più in archivio: Check-In non eseguito." + kNessunCambio);
            const db::Value& segno = rs.value("Registrato");
            // A null mark counts as not yet checked in, like 0.
            if (!segno.isNull() && segno.toInt() != 0) return {Tipo::GiaEffettuato, 0, kTitolo, kGiaEffettuato};
        }

        namespace SC = archives::Scheda_Cliente;
        // Drawn before the writes because the card, the invoice holder and the availability update
        // all share this number.
        const long scheda = numeroLibero(d, "ClientiCasa", SC::kTable, F::SchedaCliente, SC::NumeroProgressivo);
        scriviCliente(d, l);
        scriviScheda(d, l, scheda);
        scriviDitta(d, l);
        scriviIntestataria(d, l, scheda);
        // Follows the card's writing, since it is handed the card's number to work from. A refusal
        // returns before s.conferma(), like every other failure in this block.
        const disponibilita::Esito e = disponibilita::AggiornaDisponibilita(s, contesto, scheda);
        if (!e.ok()) return fallito(e.titolo, "Check-In non eseguito: " + e.messaggio + kNessunCambio);
        d.execute(std::string("UPDATE ") + kTabella + " SET Registrato = 1 WHERE NumeroHotel = ? AND NumeroProgressivo = ?",
                  contratto);
        s.conferma();
        // Set after the confirmation, so a failed attempt leaves the desk's links as they were. A
        // link dropped for a different name becomes 0 here, or the new code if the clerk said yes.
        c.ClienteAbitualeCorrente = l.cliente.codice;
        c.DittaAbitualeCorrente = l.ditta.codice;
        return {Tipo::Registrato, scheda, {}, {}};
    } catch (const db::Error& e) {
        // A lock held elsewhere is the one database error where the clerk is told to try again
        // later.
        if (e.number() == db::err::kLocked)
            return fallito(kTitolo, "Check-In non eseguito: " + e.description() + " Riprovare più tardi." + kNessunCambio);
        return fallito(kTitolo, "Check-In non eseguito: " + e.description() + kNessunCambio);
    } catch (const std::exception& e) {
        return fallito(kTitolo, std::string("Check-In non eseguito: ") + e.what() + kNessunCambio);
    }
}

} // namespace zaruzodor
