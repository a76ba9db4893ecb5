#include "archives/outside_handover.h"

#include "archives/definitions.h"
#include "archives/room_cards.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "platform/files/named_lock.h"
#include "platform/shell/shell.h"
#include "platform/text/vb.h"

#include <cmath>
#include <limits>

namespace archives {
namespace fs = std::filesystem;

namespace {

constexpr const char kLock[] = "esterni";
constexpr const char kCrLf[] = "\r\n";

fs::path cartella(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

fs::path contatore(const fs::path& dir) {
    fs::path p = files::resolve(dir, file::Esterni);
    if (!files::exists(p))
        throw HandOverError("Manca il file esterni.txt (il contatore dei clienti esterni): nessun conto aperto.");
    return p;
}

// Where the line beginning at `from` ends, and where the next one begins (CR LF, LF or a lone CR).
std::pair<size_t, size_t> fineRiga(std::string_view s, size_t from) {
    size_t e = s.find_first_of("\r\n", from);
    if (e == std::string_view::npos) return {s.size(), s.size()};
    if (s[e] == '\r' && e + 1 < s.size() && s[e + 1] == '\n') return {e, e + 2};
    return {e, e + 1};
}

struct Contatore {
    std::string prima;   // line 1 with its end, as read
    std::string numero;  // line 2 without its end
    std::string resto;   // every byte after line 2
};

Contatore dividi(std::string_view s) {
    Contatore c;
    auto [e1, n1] = fineRiga(s, 0);
    c.prima = std::string(s.substr(0, n1));
    if (n1 == e1) c.prima += kCrLf;  // line 1 had no end: line 2 needs one
    if (n1 < s.size()) {
        auto [e2, n2] = fineRiga(s, n1);
        c.numero = std::string(s.substr(n1, e2 - n1));
        c.resto = std::string(s.substr(n2));
    }
    return c;
}

long valore(const std::string& riga) {
    const double v = std::trunc(text::Val(riga));
    if (!(v >= 0 && v < std::numeric_limits<std::int32_t>::max()))
        throw HandOverError("La riga 2 di esterni.txt (\"" + riga +
                            "\") non è un numero di cliente esterno valido: nessun conto aperto.");
    return static_cast<long>(v);
}

void avvia(const fs::path& dir) {
    shell::launcher().start(shell::Command{kProgrammaEsterni, {}, files::fromPath(dir), shell::WindowStyle::Normal});
}

db::Value testo(const std::string& s) { return db::Value(s.empty() ? std::string(kVuoto) : s); }

void scrivi(db::Database& d, const OutsideHandOver& h, const std::string& stanza, long n, int hotel) {
    const db::Value albergo = db::Value::integer(static_cast<std::int16_t>(hotel));
    const db::Value numero = db::Value::longValue(static_cast<std::int32_t>(n));
    d.execute("INSERT INTO Scheda_Cliente (NumeroHotel, NumeroProgressivo, NumeroCamera, NomeCliente, Partito, "
              "DataArrivo, DataPartenza, CameraHotel) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {albergo, numero, db::Value(stanza), testo(h.NomeCliente), db::Value(kNo), testo(h.DataArrivo),
               db::Value(kVuoto), db::Value(kVuoto)});
    for (const OutsideCharge& c : h.charges)
        d.execute(std::string("INSERT INTO Conto_Cliente IN '") + file::ContoEsterni +
                      "' (NumeroHotel, CodiceCliente, NumeroCamera, DataAddebito, NumeroConto, VoceFattura, "
                      "VoceAddebito, Descrizione, Importo, Unitario, Quantità, Fatturato, DataFattura) "
                      "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {albergo, numero, db::Value(stanza), testo(c.DataAddebito), db::Value::integer(c.Voce),
                   db::Value::integer(c.Voce), testo(c.Descrizione), db::Value(c.Importo), db::Value(c.Unitario),
                   db::Value::integer(c.Quantità), db::Value(kNo), db::Value(kVuoto)});
    if (h.note)
        d.execute(std::string("INSERT INTO NoteEsterni IN '") + file::NoteEsterni +
                      "' (NumeroHotel, NumeroProgressivo, NumeroCamera, Nota, NumeroConto) VALUES (?, ?, ?, ?, 1)",
                  {albergo, numero, db::Value(stanza), testo(*h.note)});
}

} // namespace

std::string outsideRoom(std::string_view room) { return "-" + text::Trim(room); }

long lastOutsideNumber(const fs::path& folder) {
    return valore(dividi(files::readFile(contatore(cartella(folder)))).numero);
}

HandOverResult handOverToOutsideAccounts(const std::optional<OutsideHandOver>& h, const fs::path& folder, int hotel) {
    const fs::path dir = cartella(folder);
    const fs::path percorso = contatore(dir);
    files::NamedLock turno(dir, kLock);
    turno.lock();

    db::Database d;
    std::string stanza;
    if (h) {
        stanza = outsideRoom(h->room);
        const db::TableDef& carta = Scheda_Cliente::def();
        for (const db::FieldDef& f : carta.fields)
            if (f.name == Scheda_Cliente::NumeroCamera && static_cast<int>(stanza.size()) > f.size)
                throw HandOverError("Il numero \"" + stanza + "\" supera i " + std::to_string(f.size) +
                                    " caratteri della camera dei clienti esterni: nessun conto aperto.");
        d = db::Database::open(file::ClientiEsterni, dir);
        if (!openOutsideCustomersOfBox(d, stanza, hotel).empty()) {
            turno.unlock();
            avvia(dir);
            return {HandOverResult::Kind::AlreadyOpen, 0};
        }
        // Both must be there before a number is spent.
        d.attach(file::ContoEsterni);
        if (h->note) d.attach(file::NoteEsterni);
    }

    const Contatore c = dividi(files::readFile(percorso));
    const long n = valore(c.numero) + 1;
    files::writeFile(percorso, c.prima + text::PrintText(static_cast<double>(n)) + kCrLf + c.resto);

    if (h) {
        try {
            d.beginTrans();
            scrivi(d, *h, stanza, n, hotel);
            d.commitTrans();
        } catch (const std::exception& e) {
            if (d.transactionDepth() > 0) d.rollback();
            throw HandOverError("Il conto esterno n. " + std::to_string(n) + " non è stato scritto (" + e.what() +
                                "): il numero resta usato e non sarà dato di nuovo.");
        }
    }
    turno.unlock();
    avvia(dir);
    return {h ? HandOverResult::Kind::Opened : HandOverResult::Kind::NumberOnly, n};
}

} // namespace archives
