/*
 * Takes the open receipts of the point of sale and charges them to the rooms they name.
 * TrasferisciRicevute reads each receipt, cleans its date, splits off the rounding and calls
 * AddebitaRicevuta, which divides the amounts among the rooms and writes charges and hand-over
 * rows. Charges and the record in RicevutePrese are committed together, and only then is the
 * receipt marked in the other database. If a run stops between the two, the next finds the record
 * and marks the receipt without charging it again.
 */
#include "programs/DiningLink/ricevute.h"

#include "programs/DiningLink/archivi.h"
#include "programs/dining_common/addebito.h"
#include "programs/dining_common/errori.h"

#include "archives/definitions.h"
#include "archives/room_cards.h"
#include "framework/date_helpers.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <optional>

namespace dininglink {

namespace A = archives;
using text::Currency;

std::string criterioDi(dining::Pasto pasto) { return kCriterio + dining::condizionePasto(pasto); }

std::string tipoDocumento(std::string_view tipo) {
    if (tipo == "F") return A::DatiFattura::kFattura;
    if (tipo == "R") return A::DatiFattura::kRicevuta;
    // Any other type, an empty one included, is still taken, under this general name.
    return "Addebito";
}

std::string dataRicevuta(std::string_view data) {
    const std::string d(data);
    // Digits are picked by position and the separators skipped: "03/05/98" gives "030598",
    // "03/05/1998" gives "03051998". The length of 8 decides between a year of two digits and one
    // of four.
    std::string t = text::Mid(d, 1, 2) + text::Mid(d, 4, 2) + (d.size() == 8 ? text::Mid(d, 7, 2) : text::Mid(d, 7, 4));
    // Catches dates without leading zeros: "3/5/98" yields "3/" as its day and is refused here,
    // before the date helpers see it.
    for (char c : t)
        if (c < '0' || c > '9') return "";
    framework::SistemaData(t);
    // The empty string is the sign for an unreadable date, on which TrasferisciRicevute reports an
    // error and charges nothing.
    if (framework::ControllaData(t) != 1) return "";
    return t;
}

void arrotonda(Currency totale, Currency& arrotondato, Currency& resto) {
    arrotondato = text::CCur(text::Format(totale, "##0.00"));
    // Taken as a difference, so the two parts always add up to the total. It can be negative:
    // 10.126 gives 10.13 and -0.004.
    resto = totale - arrotondato;
}

// Every room but the last gets a whole number of units and the last takes what is left, so nothing
// is lost: 10000 over 3 rooms is 3333, 3333 and 3334. `camere` must be at least 1.
Quote quote(Currency importo, int camere) {
    const std::int64_t unita = Currency::kScale * camere;
    std::int64_t q = importo.raw() / unita;
    // C++ division cuts toward zero. For -0.004 over 2 rooms it gives 0, which becomes -1 here;
    // the last share is then 0.996 and the sum still -0.004.
    if (importo.raw() % unita != 0 && importo.raw() < 0) --q;  // Int is the floor
    const Currency ciascuna = Currency::fromUnits(q);
    return {ciascuna, importo - ciascuna * (camere - 1)};
}

std::vector<std::string> camereDi(std::string_view camera) {
    const std::string t = text::Trim(camera);
    // Starts with one empty name, so the result is never empty and quote() never divides by zero.
    // "101 102" gives two names.
    std::vector<std::string> out(1);
    for (char c : t) {
        if (c == ' ')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

namespace {

// An archive read for the receipt, not open when its file is missing (no rows).
db::Database leggi(std::string_view file, const fs::path& folder) {
    const fs::path dir = folder.empty() ? files::archivesFolder() : folder;
    // A missing file is allowed for the outside customers and the boards; the callers test
    // isOpen() and treat it as no match.
    if (!files::exists(files::resolve(dir, file))) return {};
    return db::Database::open(file, folder, true);
}

using Voce = dining::VoceAddebito;

// The board rule: true when the meal is part of the guest's board, so the extras item is charged.
bool pastoInPensione(db::Database& arrangiamento, db::Database& nomi, std::int32_t cliente, dining::Pasto pasto) {
    // Each missing piece (file, guest's board, board's type) answers false, so the charge falls
    // back on the meal's own item.
    if (!arrangiamento.isOpen() || !nomi.isOpen()) return false;
    db::Recordset a = arrangiamento.openRecordset(
        "SELECT Arrangiamento FROM Arrangiamento WHERE NumeroHotel = 1 AND CodiceCliente = ?", db::RecordsetType::Snapshot,
        {db::Value::longValue(cliente)});
    if (a.eof()) return false;
    db::Recordset n = nomi.openRecordset("SELECT Tipo FROM NomiArrangiamenti WHERE NumeroHotel = 1 AND Sigla = ?",
                                         db::RecordsetType::Snapshot, {a.value("Arrangiamento")});
    if (n.eof()) return false;
    const std::string tipo = n.value("Tipo").toText();
    // Full board covers whatever meal is chosen. The first kind of half board covers dinner only,
    // the second lunch only, so with any other choice the meal's item is charged.
    return tipo == A::NomiArrangiamenti::kPensioneCompleta ||
           (tipo == A::NomiArrangiamenti::kMezzaPensione && pasto == dining::Pasto::Cena) ||
           (tipo == A::NomiArrangiamenti::kMezzaPensione1 && pasto == dining::Pasto::Pranzo);
}

// The date is passed apart from the receipt because r.Data is empty when it could not be read; the
// message then shows the text of the point of sale. Example: "Addebito 12 del 03/05/1998 L. 4500".
std::string inizioErrore(const Ricevuta& r, std::string_view data) {
    return r.TipoDocumento + " " + std::to_string(r.NDocumento) + " del " + std::string(data) + " L. " +
           text::CStr(r.Totale);
}

// The hand-over row of one share; `giorno` is the receipt's date as yyyymmdd.
void consegna(db::Database& scrittura, std::int32_t cliente, const std::string& giorno, const Ricevuta& r, Currency quota) {
    scrittura.execute("INSERT INTO PassaRicevute (NumeroHotel, CodiceCliente, DataAddebito, TipoDocumento, NDocumento, "
                      "Importo, Annullato) VALUES (1, ?, ?, ?, ?, ?, 'N')",
                      {db::Value::longValue(cliente), db::Value(giorno), db::Value(r.TipoDocumento),
                       db::Value::longValue(r.NDocumento), db::Value(quota)});
}

} // namespace

// Must run inside the caller's transaction, with the charge files attached to `scrittura` and
// r.Data readable. An empty result means every room was charged; a receipt can also be charged in
// part, with one error line for each room not found.
std::vector<std::string> AddebitaRicevuta(db::Database& scrittura, const fs::path& folder, const Codici& codici,
                                          dining::Pasto pasto, const Ricevuta& r) {
    const std::vector<std::string> camere = camereDi(r.Camera);
    const int e = static_cast<int>(camere.size());
    // The total, its rounded part and the remainder are divided separately: the total feeds the
    // hand-over rows and outside customers, the other two the guest's two accounts.
    const Quote s = quote(r.Totale, e), b = quote(r.Arrotondato, e), f = quote(r.Resto, e);
    // Turns the date from dd/mm/yyyy to yyyymmdd: "03/05/1998" becomes "19980503".
    const std::string giorno = text::Right(r.Data, 4) + text::Mid(r.Data, 4, 2) + text::Left(r.Data, 2);

    db::Database voci = db::Database::open(A::file::VociFattura, folder, true);
    // An item set on the receipt itself wins over the code of the meal.
    const std::int16_t codice =
        r.VoceAddebito != 0 ? r.VoceAddebito : dining::codiceDelPasto(pasto, codici.pranzo, codici.cena, codici.generico);
    const std::optional<Voce> delPasto = dining::voceAddebito(voci, codice);
    // Leaves before any write. The caller still records and marks the receipt, so the error is not
    // raised anew at every cycle.
    if (!delPasto)
        return {inizioErrore(r, r.Data) + " non addebitato: manca la voce di addebito " + std::to_string(codice) +
                " in VociFattura"};
    // Unlike the meal's item, a missing extras item does not stop the receipt; an empty Voce takes
    // its place.
    const Voce extra = dining::voceAddebito(voci, codici.bevande).value_or(Voce{});

    db::Database schede = db::Database::open(A::file::SchedaCliente, folder, true);
    db::Database esterni = leggi(A::file::ClientiEsterni, folder);
    db::Database arrangiamento = leggi(A::file::Arrangiamento, folder);
    db::Database nomi = leggi(A::file::Arrangiamenti, folder);

    std::vector<std::string> errori;
    for (int i = 0; i < e; ++i) {
        const bool ultima = i == e - 1;
        const std::string& camera = camere[static_cast<size_t>(i)];
        const Currency share = ultima ? s.ultima : s.ciascuna;
        // Guests in house come first; outside customers are searched only when no guest has the
        // room.
        if (std::optional<A::RoomCard> g = A::firstGuestOfRoom(schede, camera)) {
            const Voce& v = pastoInPensione(arrangiamento, nomi, g->NumeroProgressivo, pasto) ? extra : *delPasto;
            auto addebita = [&](std::int16_t conto, Currency importo) {
                // An account number of 0 or less means no charge. The amount is tested on the last
                // room only, the one that takes the uneven rest.
                if (conto <= 0 || (ultima && importo <= Currency())) return;
                dining::addebitaRigaAperta(scrittura, A::file::ContoCliente,
                                           {g->NumeroProgressivo, g->NumeroCamera, giorno, conto, v.GruppoFatturazione,
                                            v.Codice, v.Descrizione, importo},
                                           {});
            };
            // The amount rounded to two decimals goes to the Beverage account, the small remainder
            // to Food.
            addebita(g->Beverage, ultima ? b.ultima : b.ciascuna);
            addebita(g->Food, ultima ? f.ultima : f.ciascuna);
            // Written with the full share, once per room, even if one of the two charges above was
            // skipped.
            consegna(scrittura, g->NumeroProgressivo, giorno, r, share);
            continue;
        }
        std::vector<A::RoomCard> c;
        if (esterni.isOpen()) c = A::openOutsideCustomersOfBox(esterni, camera);
        if (!c.empty()) {
            // Outside customers have no board, so the meal's item always applies, with the
            // undivided share on account 1.
            dining::addebitaRigaAperta(scrittura, A::file::ContoEsterni,
                                       {c.front().NumeroProgressivo, c.front().NumeroCamera, giorno, 1,
                                        delPasto->GruppoFatturazione, delPasto->Codice, delPasto->Descrizione, share},
                                       {.perConto = false});
            consegna(scrittura, c.front().NumeroProgressivo, giorno, r, share);
            continue;
        }
        // The loop goes on: one unknown room does not keep the others from being charged.
        errori.push_back(inizioErrore(r, r.Data) + " non addebitato su camera " + camera);
    }
    return errori;
}

namespace {

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// A number of the point of sale; 0 when it holds none (the receipt is still taken).
std::int32_t numero(const db::Value& v) {
    // Text that is no number makes toLong throw; turning that into 0 keeps one odd field from
    // stopping the whole transfer.
    try {
        return v.isNull() ? 0 : v.toLong();
    } catch (const db::Error&) {
        return 0;
    }
}

// The record of a receipt taken, by what the point of sale shows of it.
struct Chiave {
    // Holds the raw texts, not the converted values: two receipts with unreadable numbers both
    // have NDocumento 0 but remain distinct here.
    std::string Tipo, Numero, Data, Camera;
    Currency Totale;
    // The order must match the question marks in giaPresa and the columns of the INSERT into
    // RicevutePrese.
    std::vector<db::Value> valori() const { return {Tipo, Numero, Data, Camera, db::Value(Totale)}; }
};

// nullopt means never taken; a vector, even an empty one, means already charged, and holds the
// error lines of that time so they can be reported again.
std::optional<std::vector<std::string>> giaPresa(db::Database& scrittura, const Chiave& k) {
    db::Recordset rs = scrittura.openRecordset("SELECT Errori FROM RicevutePrese WHERE Tipo = ? AND Numero = ? AND "
                                               "Data = ? AND Camera = ? AND Totale = ?",
                                               db::RecordsetType::Snapshot, k.valori());
    if (rs.eof()) return std::nullopt;
    return files::splitLines(testo(rs.value("Errori")));
}

// Joins the lines in the form that splitLines takes apart in giaPresa.
std::string unite(const std::vector<std::string>& righe) {
    std::string s;
    for (const std::string& r : righe) s += r + "\r\n";
    return s;
}

fs::path percorsoOrigine(const fs::path& folder, const std::string& fileOrigine) {
    return files::windowsPath(fileOrigine, folder.empty() ? files::archivesFolder() : folder).file();
}

} // namespace

// Works through the receipts one at a time, each with its own transaction, so a failure leaves the
// earlier ones finished. The callback `errori` may be empty.
Esito TrasferisciRicevute(const fs::path& folder, const std::string& fileOrigine, const Codici& codici,
                          dining::Pasto pasto, const std::function<void()>& errori) {
    Esito esito;
    const fs::path origine = percorsoOrigine(folder, fileOrigine);
    db::Database pos = db::Database::open(files::fromPath(origine.filename()), origine.parent_path());
    db::Recordset rs = pos.openRecordset("Select * From Fatture Where " + criterioDi(pasto));

    db::Database scrittura = db::Database::open(kPassaRicevute, folder);
    // Attached so that charges, hand-over rows and the record go through one connection and one
    // transaction; separate ones could leave a charge without its record.
    scrittura.attach(A::file::ContoCliente);
    const fs::path dir = folder.empty() ? files::archivesFolder() : folder;
    if (files::exists(files::resolve(dir, A::file::ContoEsterni))) scrittura.attach(A::file::ContoEsterni);

    for (; !rs.eof(); rs.moveNext()) {
        // Receipts of zero or less are passed over altogether: not charged, not counted and not
        // marked.
        if (!(rs.value("Totale").toCurrency() > Currency())) continue;
        Ricevuta r;
        const std::string tipo = testo(rs.value("Tipo"));
        r.TipoDocumento = tipoDocumento(tipo);
        r.NDocumento = numero(rs.value("Numero"));
        r.Totale = rs.value("Totale").toCurrency();
        r.Camera = testo(rs.value("Camera"));
        r.VoceAddebito = static_cast<std::int16_t>(numero(rs.value("VoceAddebito")));
        arrotonda(r.Totale, r.Arrotondato, r.Resto);
        const std::string data = testo(rs.value("Data"));
        r.Data = dataRicevuta(data);
        const Chiave k{tipo, testo(rs.value("Numero")), data, r.Camera, r.Totale};

        std::vector<std::string> righe;
        // These two cases write no record, as nothing was charged; they only report and go on to
        // be marked, so they do not return at the next cycle.
        if (r.Data.empty()) {
            righe.push_back(inizioErrore(r, data) + " non addebitato: data della ricevuta non leggibile");
        } else if (text::Trim(r.Camera).empty()) {
            righe.push_back(inizioErrore(r, r.Data) + " non addebitato: camera della ricevuta non leggibile");
        } else {
            // Looked up under the write lock: another workstation may have charged it a moment ago.
            scrittura.beginTrans();
            try {
                if (std::optional<std::vector<std::string>> prese = giaPresa(scrittura, k)) {
                    righe = std::move(*prese);  // charged by an earlier run, or a colleague's, not yet marked
                } else {
                    righe = AddebitaRicevuta(scrittura, folder, codici, pasto, r);
                    std::vector<db::Value> v = k.valori();
                    // The error lines are stored with the charges, so a run that finds the record
                    // can still report them.
                    v.emplace_back(db::Value::memo(unite(righe)));
                    scrittura.execute("INSERT INTO RicevutePrese (Tipo, Numero, Data, Camera, Totale, Errori) VALUES "
                                      "(?, ?, ?, ?, ?, ?)",
                                      v);
                }
                scrittura.commitTrans();
            } catch (...) {
                // Undoes the charges of this receipt only. It stays unmarked, and the rethrow ends
                // the run, so a later one tries it again.
                scrittura.rollback();
                throw;
            }
        }
        // Before the marking on purpose: if writing the errors fails, the receipt is still open
        // and the next run brings the lines back from the record.
        dining::scriviErrori(righe, folder);
        rs.edit();
        // Takes the receipt out of the open ones. This is another database, outside the
        // transaction above, hence the need for RicevutePrese.
        rs["Annullata"] = db::Value::integer(1);
        rs.update();
        // Counts every receipt marked, including those with errors and those charged by an earlier
        // run.
        ++esito.prese;
        if (!righe.empty()) {
            ++esito.conErrori;
            // Called after the receipt is marked, so a question that waits for the clerk does not
            // hold a receipt half done.
            if (errori) errori();
        }
    }
    return esito;
}

} // namespace dininglink
