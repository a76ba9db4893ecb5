/*
 * Checks the invoices of a period and rebuilds the VAT split of those whose saved split does not
 * add up to the invoice total. ControllaFatture first reads invoices, splits, detail rows and item
 * rates into memory, then groups rows by invoice key. For each mismatch it totals the detail by
 * VAT code, lets scorporo work out the new rows and replaces the old ones in a transaction.
 * Invoices that cannot be rebuilt, or whose detail disagrees with the total, are collected by name
 * for messaggioFinale; a database failure ends the run with a RunError.
 */
#include "programs/InvoiceAudit/controllo.h"

#include "programs/ledger_common/archivi_lavoro.h"
#include "programs/ledger_common/tabella.h"

#include "archives/definitions.h"
#include "archives/tables.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

namespace invoiceaudit {

namespace {

namespace A = archives;
namespace fs = std::filesystem;
using ledger::importo;
using ledger::testo;

constexpr const char kFatture[] = "Fatture.mdb";
constexpr const char kVoci[] = "VociFattura.mdb";

// Takes the column's size from the table definition, so the cut in scorporo follows it; 30 serves
// only if the field is not found there.
size_t lunghezzaDescrizione() {
    for (const db::FieldDef& f : A::ScorporoFattura::def().fields)
        if (f.name == "DescrizioneIva") return static_cast<size_t>(f.size);
    return 30;
}

// "Fattura n. 12 del 05/03/2025".
std::string nome(const std::vector<db::Value>& r, const ledger::PostiChiave& k) {
    const std::string data = testo(r[k.posti[1]]);
    const std::string d = data.size() == 8 ? text::yyyymmddToDdmmyyyy(data) : data;
    return testo(r[k.posti[2]]) + " " + testo(r[k.posti[3]]) + " del " + d;
}

} // namespace

// The total includes the tax. At 22%, 10.00 is raw 100000; divided by 122 it gives 819.67, rounded
// to 820 cents, so 8.20. An exact half goes to the even cent. The rate must not be -100, which
// would divide by zero; scorporo refuses it beforehand.
text::Currency imponibile(text::Currency totale, int aliquota) {
    // Cents of T x 100 / (100 + r), with T in ten-thousandths: T / (100 + r).
    const int64_t centesimi = text::divRoundHalfEven(totale.raw(), 100 + aliquota);
    return text::Currency::fromRaw(centesimi * 100);
}

// The map makes the rows come out in ascending code order, which the comparison with the saved
// rows relies on. A code whose total is zero gives no row, and its rate is not even looked at. No
// result at all means that a rate cannot be used.
std::optional<std::vector<RigaScorporo>> scorporo(const std::map<int, text::Currency>& totali,
                                                  const archives::CodiciIvaHotel& codici) {
    static const size_t massimo = lunghezzaDescrizione();
    std::vector<RigaScorporo> righe;
    for (const auto& [codice, totale] : totali) {
        if (totale == text::Currency()) continue;
        const int aliquota = codici.aliquota(codice);
        if (aliquota <= -100) return std::nullopt;
        const archives::CodiciIvaHotel::Codice* c = codici.trova(codice);
        // A code without a record is described by its own number: code 22 gives "IVA AL 22%".
        std::string descrizione = c ? c->Descrizione : "IVA AL " + std::to_string(codice) + "%";
        if (descrizione.size() > massimo) descrizione.resize(massimo);
        const text::Currency parte = imponibile(totale, aliquota);
        // The tax is the remainder and is not rounded on its own, so the two parts add up exactly:
        // 10.00 gives 8.20 and 1.80.
        righe.push_back({codice, std::move(descrizione), parte, totale - parte});
    }
    return righe;
}

Esito ControllaFatture(const fs::path& folder, std::string_view dal, std::string_view al) {
    const std::string da = ledger::dataArchivio(dal), a = ledger::dataArchivio(al);
    const std::vector<db::Value> periodo = {da, a};
    Esito esito;
    db::Database f;
    ledger::Tabella dati, scorpori, righe;
    // The splits stay open as read, so that an invoice's rows are deleted by their bookmarks.
    db::Recordset divisi;
    // Runs parallel to scorpori.righe: segni[i] is the bookmark of row i, so neither may be sorted
    // or filtered alone.
    std::vector<db::Bookmark> segni;
    std::unordered_map<int, db::Value> aliquote;  // the first item of each code
    archives::CodiciIvaHotel codici;
    try {
        f = db::Database::open(kFatture, folder);
        dati = ledger::leggiRighe(f, kFatture, "DatiFattura",
                                  "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, Totale, "
                                  "Annullato FROM DatiFattura WHERE NumeroHotel = 1 AND DataEmissione >= ? AND "
                                  "DataEmissione <= ? ORDER BY DataEmissione, TipoDocumento, NDocumento, Contatore",
                                  periodo);
        scorpori = ledger::leggiRighe(f, kFatture, "ScorporoFattura",
                                      "SELECT * FROM ScorporoFattura WHERE NumeroHotel = 1 AND DataEmissione >= ? AND "
                                      "DataEmissione <= ?",
                                      periodo, divisi, segni);
        // The condition on CodiceVoce also drops null codes, so the loop below can convert the
        // code without a null check.
        righe = ledger::leggiRighe(f, kFatture, "DettaglioFattura",
                                   "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, CodiceVoce, "
                                   "Importo FROM DettaglioFattura WHERE NumeroHotel = 1 AND DataEmissione >= ? AND "
                                   "DataEmissione <= ? AND CodiceVoce > 0",
                                   periodo);
        db::Database v = db::Database::open(kVoci, folder, true);
        const ledger::Tabella voci = ledger::leggiRighe(
            v, kVoci, "VociFattura", "SELECT Codice, AliquotaIva FROM VociFattura WHERE NumeroHotel = 1", {});
        for (const auto& r : voci.righe)
            if (!r[0].isNull()) aliquote.try_emplace(r[0].toLong(), r[1]);
        codici = archives::CodiciIvaHotel::leggi(folder, 1);
    } catch (const framework::RunError&) {
        throw;
    } catch (const std::exception& e) {
        throw framework::RunError(e.what());
    }

    const ledger::PostiChiave kd(dati, kFatture, "DatiFattura"), ks(scorpori, kFatture, "ScorporoFattura"),
        kr(righe, kFatture, "DettaglioFattura");
    const ledger::PerChiave perScorporo = ledger::perChiave(scorpori, ks), perRiga = ledger::perChiave(righe, kr);
    const int totale = dati.necessario("Totale", kFatture, "DatiFattura");
    const int annullato = dati.necessario("Annullato", kFatture, "DatiFattura");
    // The splits are read with SELECT *, so their columns are found by name and not by a fixed
    // position.
    const int sCodice = scorpori.necessario("CodiceIva", kFatture, "ScorporoFattura");
    const int sDescrizione = scorpori.necessario("DescrizioneIva", kFatture, "ScorporoFattura");
    const int sImponibile = scorpori.necessario("Imponibile", kFatture, "ScorporoFattura");
    const int sImposta = scorpori.necessario("Imposta", kFatture, "ScorporoFattura");
    const int rVoce = righe.necessario("CodiceVoce", kFatture, "DettaglioFattura");
    const int rImporto = righe.necessario("Importo", kFatture, "DettaglioFattura");

    // Each rebuilt invoice is a transaction of its own inside a batch of at most a quarter of a
    // second's work: a failure undoes that invoice alone, one commit serves many invoices, and the
    // front office never waits long for the archive.
    using Orologio = std::chrono::steady_clock;
    constexpr auto kLotto = std::chrono::milliseconds(250);
    Orologio::time_point lotto;
    size_t scritte = 0;  // the rebuilt invoices committed
    // Commits the outer transaction, if one is open. `scritte` moves only after the commit
    // succeeds, so it never counts invoices that could still be undone.
    auto scrivi = [&] {
        if (f.transactionDepth() == 0) return;
        f.commitTrans();
        scritte = esito.ricostruite;
    };
    for (const std::vector<db::Value>& d : dati.righe) {
        if (testo(d[annullato]) == A::DatiFattura::kAnnullato || !ledger::fattura(testo(d[kd.posti[2]]))) continue;
        const std::string chiave = kd.di(d);
        std::vector<RigaScorporo> salvato;
        text::Currency somma;
        for (size_t i : ledger::di(perScorporo, chiave)) {
            const auto& s = scorpori.righe[i];
            // A null code is read as 0 so that the row still takes part in the sum and the
            // comparison.
            salvato.push_back({s[sCodice].isNull() ? 0 : s[sCodice].toLong(), testo(s[sDescrizione]),
                               importo(s[sImponibile]), importo(s[sImposta])});
            somma += salvato.back().imponibile + salvato.back().imposta;
        }
        // Only the sum decides: a split that adds up to the total is left alone, however it is
        // divided among the codes. An invoice without split rows counts as zero.
        if (somma == importo(d[totale])) continue;

        std::map<int, text::Currency> totali;
        // A null in the key rules out a rebuild: an SQL "= ?" never matches null, so the rows
        // could not be found again by key.
        bool noto = std::none_of(kd.posti.begin(), kd.posti.end(), [&](int p) { return d[p].isNull(); });
        for (size_t i : ledger::di(perRiga, chiave)) {
            const auto& r = righe.righe[i];
            const auto voce = aliquote.find(r[rVoce].toLong());
            // One item that is unknown or has no rate makes the whole rebuild impossible, since
            // its amount could not be assigned to a code.
            if (voce == aliquote.end() || voce->second.isNull()) {
                noto = false;
                break;
            }
            // The value stored for the item is used as a VAT code, so items sharing a code are
            // added together before rounding.
            totali[voce->second.toLong()] += importo(r[rImporto]);
        }
        std::optional<std::vector<RigaScorporo>> nuovo;
        if (noto) nuovo = scorporo(totali, codici);
        // The invoice is reported and its saved rows stay as they are.
        if (!nuovo) {
            esito.scoperte.push_back(nome(d, kd));
            continue;
        }
        text::Currency rifatto;
        for (const RigaScorporo& r : *nuovo) rifatto += r.imponibile + r.imposta;
        // The new rows add up to the detail, so a difference here means that detail and total
        // disagree. The invoice is listed but still goes on to be rewritten from its detail.
        if (rifatto != importo(d[totale])) esito.scoperte.push_back(nome(d, kd));
        // The saved rows were read without an ORDER BY, while the new ones are in code order;
        // unsorted, equal splits could look different and be rewritten for nothing.
        std::sort(salvato.begin(), salvato.end());
        if (salvato == *nuovo) continue;

        // The order is hotel, date, type, number, counter. The INSERT uses it as it stands,
        // whereas the DELETE below reorders it to suit its own conditions.
        const std::vector<db::Value> k = {d[kd.posti[0]], d[kd.posti[1]], d[kd.posti[2]], d[kd.posti[3]],
                                          d[kd.posti[4]]};
        try {
            // Two levels are in use: depth 1 is the batch, opened by its first invoice, and depth
            // 2 the invoice itself.
            if (f.transactionDepth() == 0) {
                f.beginTrans();
                lotto = Orologio::now();
            }
            f.beginTrans();
            // The rows read go by their bookmarks: the table has no index, and a search by the key
            // for every invoice would read the whole history each time.
            bool tolte = true;
            for (size_t i : ledger::di(perScorporo, chiave)) {
                try {
                    divisi.setBookmark(segni[i]);
                    divisi.remove();
                } catch (const db::Error& e) {
                    // Only "already deleted" is tolerated, and the loop goes on to the remaining
                    // rows; any other error undoes the invoice.
                    if (e.number() != db::err::kRecordDeleted) throw;
                    tolte = false;
                }
            }
            // A row gone since the read: another workstation rewrote this split, so every row
            // the invoice has now goes. The number first: it rules out nearly every row before
            // a text is compared.
            if (!tolte)
                f.execute("DELETE FROM ScorporoFattura WHERE NDocumento = ? AND Contatore = ? AND NumeroHotel = ? AND "
                          "DataEmissione = ? AND TipoDocumento = ?",
                          {k[3], k[4], k[0], k[1], k[2]});
            // If every code totals zero there is nothing to insert, and the invoice is left
            // without split rows.
            for (const RigaScorporo& r : *nuovo) {
                std::vector<db::Value> valori = k;
                valori.insert(valori.end(), {r.codice, r.descrizione, r.imponibile, r.imposta});
                f.execute("INSERT INTO ScorporoFattura (NumeroHotel, DataEmissione, TipoDocumento, NDocumento, "
                          "Contatore, CodiceIva, DescrizioneIva, Imponibile, Imposta) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          valori);
            }
            // This closes only the inner level; the rows are not final until scrivi commits the
            // batch, which is why `ricostruite` can run ahead of `scritte`.
            f.commitTrans();
            ++esito.ricostruite;
            // The clock is read after a whole invoice, so a batch never ends in the middle of one.
            // The next invoice to rewrite opens a new batch.
            if (Orologio::now() - lotto > kLotto) scrivi();
        } catch (const std::exception& e) {
            const std::string causa = e.what();
            // That invoice alone is undone; those before it stay rebuilt when their batch can be kept.
            try {
                // Above depth 1 the failed invoice is still open and must be undone before scrivi,
                // or its partial rows would be committed with the batch.
                if (f.transactionDepth() > 1) f.rollback();
                scrivi();
            } catch (const std::exception&) {
                // If the batch cannot be kept either, it is dropped whole, and `scritte` still
                // holds the count of the last successful commit, which the message reports.
                if (f.transactionDepth() > 0) f.rollback();
            }
            throw framework::RunError("Controllo interrotto: lo scorporo di " + nome(d, kd) +
                                      " non \xe8 stato riscritto (" + causa + "). Fatture ricostruite prima: " +
                                      std::to_string(scritte));
        }
    }
    try {
        // The last batch is usually still open when the loop ends; without this commit its
        // invoices would not be kept.
        scrivi();
    } catch (const std::exception& e) {
        if (f.transactionDepth() > 0) f.rollback();
        throw framework::RunError(std::string("Controllo interrotto: ") + e.what() + ". Fatture ricostruite: " +
                                  std::to_string(scritte));
    }
    return esito;
}

// Names at most 15 invoices and counts the rest: with 20, the last line reads "... e altre 5".
std::string messaggioFinale(const Esito& e) {
    std::string m = "Lavoro terminato!\r\nFatture con lo scorporo IVA ricostruito: " + std::to_string(e.ricostruite);
    if (e.scoperte.empty()) return m;
    m += "\r\n\r\nFatture il cui dettaglio non corrisponde al totale:";
    constexpr size_t kElencate = 15;
    for (size_t i = 0; i < e.scoperte.size() && i < kElencate; ++i) m += "\r\n" + e.scoperte[i];
    if (e.scoperte.size() > kElencate) m += "\r\n... e altre " + std::to_string(e.scoperte.size() - kElencate);
    return m;
}

} // namespace invoiceaudit
