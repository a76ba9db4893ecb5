// LedgerFeedE's export of the demonstration year against hand-written SQLite and a plain
// formatter writing the same three files, compared record by record.
#include "bench/ledger_bench/ledger_bench.h"

#include "programs/LedgerFeedE/esporta_esa.h"
#include "programs/MakeDemoArchives/demo_ledgerfeede.h"

#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace ledger_bench {

namespace {

std::string trim(const std::string& s) { return text::Trim(s); }

int64_t cents(text::Currency c) { return text::divRoundHalfEven(c.raw(), 100); }
// The sign is written apart from the digits because integer division drops it for amounts under
// one euro: -5 / 100 is 0, yet -5 cents must read "-0,05".
std::string euro(int64_t c) {
    char b[32];
    std::snprintf(b, sizeof b, "%s%lld,%02lld", c < 0 ? "-" : "", static_cast<long long>((c < 0 ? -c : c) / 100),
                  static_cast<long long>((c < 0 ? -c : c) % 100));
    return b;
}

// Loads the lookups first, then details and receipts grouped by document key, and last walks the
// documents once in order. Record order counts, since esportaEsa compares the lists element by
// element.
esa::FileEsa aMano(const fs::path& folder, const std::string& dal, const std::string& al, const esa::Parametri& p) {
    bench::Archive a(folder, "Fatture.mdb", {{"VociFattura.mdb", "v"}, {"CodiciIva.mdb", "c"}});
    sqlite3* db = a.db();
    std::map<std::string, std::string> conto, primo, secondo;
    // try_emplace leaves an existing key alone, so when two rows of the settings carry the same
    // payment code the first row decides its accounts.
    for (int r = 0; r < esa::kRighe; ++r) {
        conto.try_emplace(trim(p.Text1[esa::casellaReparto(r)]), trim(p.Text1[esa::casellaConto(r)]));
        primo.try_emplace(trim(p.Text1[esa::casellaPagamento(r)]), trim(p.Text1[esa::casellaPrimo(r)]));
        secondo.try_emplace(trim(p.Text1[esa::casellaPagamento(r)]), trim(p.Text1[esa::casellaSecondo(r)]));
    }
    auto riga = [&](const std::string& reparto) {
        for (int r = 0; r < esa::kRighe; ++r)
            if (trim(p.Text1[esa::casellaReparto(r)]) == reparto) return r;
        return -1;
    };
    // The department is resolved to its settings row once for each item, so a detail row needs
    // just a hash lookup instead of another search through the grid.
    std::unordered_map<int, int> rigaVoce;
    for (bench::Query q(db, "SELECT Codice, Reparto FROM v.VociFattura WHERE NumeroHotel = 1", "", ""); q.next();)
        rigaVoce.try_emplace(q.number(0), riga(trim(q.text(1))));
    std::unordered_map<int, int> aliquote;
    for (bench::Query q(db, "SELECT Codice, Valore FROM c.CodiciIva WHERE NumeroHotel = 1", "", ""); q.next();)
        aliquote.try_emplace(q.number(0), q.number(1));
    // All three queries build the key with this one expression, so the strings match exactly, as
    // in "1|20250131|Fattura n.|12|1". Changing it in one query alone would leave documents
    // without their rows.
    const std::string chiave =
        "NumeroHotel || '|' || DataEmissione || '|' || TipoDocumento || '|' || NDocumento || '|' || Contatore";
    struct Riga {
        int voce, iva;
        text::Currency importo;
    };
    std::unordered_map<std::string, std::vector<Riga>> righe;
    for (bench::Query q(db, "SELECT " + chiave + ", CodiceVoce, Iva, Importo FROM DettaglioFattura WHERE "
                            "DataEmissione >= ?1 AND DataEmissione <= ?2", dal, al);
         q.next();)
        righe[q.text(0)].push_back({q.number(1), q.number(2), q.amount(3)});
    std::unordered_map<std::string, std::vector<std::pair<std::string, text::Currency>>> incassi;
    for (bench::Query q(db, "SELECT " + chiave + ", Sigla, Importo FROM Incassi WHERE DataEmissione >= ?1 AND "
                            "DataEmissione <= ?2", dal, al);
         q.next();)
        incassi[q.text(0)].push_back({trim(q.text(1)), q.amount(2)});

    esa::FileEsa e;
    const std::string generico = trim(p.codiceGenerico()), registro = trim(p.registroIva());
    // A NULL in Annullato or RiepAcc makes its test NULL, which drops the row just as a failed
    // test does.
    for (bench::Query q(db, "SELECT " + chiave + ", DataEmissione, TipoDocumento, NDocumento, Totale FROM DatiFattura "
                            "WHERE DataEmissione >= ?1 AND DataEmissione <= ?2 AND Annullato <> 'S' AND RiepAcc <> 'A' "
                            "AND NOT (TipoDocumento = 'Ricevuta n.' AND CorrPagato = 0) AND TipoDocumento IN "
                            "('Fattura n.', 'Ricevuta n.', 'Fatt.Accr.n.', 'Fat. Accr. n.', 'Ric.Accr.n.', "
                            "'Ric. Accr. n.') ORDER BY DataEmissione, TipoDocumento, NDocumento, Contatore, NumeroHotel",
                        dal, al);
         q.next();) {
        const std::string tipo = q.text(2), d = q.text(1), n = std::to_string(q.number(3));
        // The query's IN list leaves four other spellings besides invoice and receipt, and those
        // all take the last causale.
        const std::string causale = tipo == "Fattura n."    ? trim(p.causaleFattura())
                                    : tipo == "Ricevuta n." ? trim(p.causaleRicevuta())
                                                            : trim(p.causaleNota());
        const std::string data = d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4);
        const std::string inizio = causale + "|" + data + "|" + n + "|";
        const std::string totale = euro(cents(q.amount(4)));
        e.testata.push_back(causale + "|" + data + "|" + data + "|" + data + "|" + n + "|C| |" + totale + "|");
        // A document without receipts gets an empty list here and writes no payment record. A
        // Sigla absent from the settings makes at() throw.
        for (const auto& [sigla, imp] : incassi[q.text(0)])
            e.righe.push_back(inizio + "A|N|" + primo.at(sigla) + "|" + secondo.at(sigla) + "|0|0|" + euro(cents(imp)) + "|");
        // Ordered maps make the account records come out by settings row and the VAT records by
        // code; hash maps would leave that order unspecified.
        std::map<int, text::Currency> perConto;
        std::map<int, text::Currency> perIva;
        for (const Riga& r : righe[q.text(0)]) {
            perConto[rigaVoce.at(r.voce)] += r.importo;
            perIva[r.iva] += r.importo;
        }
        e.righe.push_back(inizio + "D|D|" + generico + "|" + totale + "|");
        // Amounts are summed before rounding: two raw amounts of 40 make 80, which is one cent,
        // though each alone would round to nothing. Sums that round to zero write no record.
        for (const auto& [r, s] : perConto)
            if (cents(s) != 0) e.righe.push_back(inizio + "A|V|" + trim(p.Text1[esa::casellaConto(r)]) + "|" + euro(cents(s)) + "|");
        for (const auto& [codice, s] : perIva) {
            const int64_t lordo = cents(s);
            if (lordo == 0) continue;
            const auto it = aliquote.find(codice);
            // A code without a row in CodiciIva is itself taken as the percentage.
            const int aliquota = it == aliquote.end() ? codice : it->second;
            // Takes the net out of a gross amount: 1000 cents at 10% is 100000 / 110, so 909 net.
            // The tax is the remainder, 91, so the two always add up to the gross. The product is
            // widened before multiplying to keep it from overflowing.
            const int64_t imponibile = text::divRoundHalfEven(static_cast<text::Int128>(lordo) * 100, 100 + aliquota);
            e.iva.push_back(inizio + registro + "|" + std::to_string(codice) + "|" + std::to_string(aliquota) + "|" +
                            euro(imponibile) + "|" + euro(lordo - imponibile) + "|");
        }
    }
    return e;
}

} // namespace

bool esportaEsa(const fs::path& folder, const std::string& dal, const std::string& al) {
    const fs::path fuori = fs::temp_directory_path() / ("ledger_bench_esa_" + std::to_string(::getpid()));
    fs::create_directories(fuori);
    // The demonstration's settings, written when the hotel was made without them.
    if (!esa::leggiParametri(folder)) demo::addLedgerFeedE(folder, demo::Options{});
    esa::Parametri p = *esa::leggiParametri(folder);
    // Sends the suite's files to the temporary folder, where they are read back below.
    p.Text1[0] = fuori.string();
    // The suite takes dates as dd/mm/yyyy, while the SQL compares them as yyyymmdd text.
    const std::string da = text::yyyymmddToDdmmyyyy(dal), a = text::yyyymmddToDdmmyyyy(al);
    const double suite = bench::best([&] { esa::EsportaEsa(folder, da, a, esa::TipoScelta::Tutti, p); });
    esa::FileEsa base;
    // Writing the three files is part of the timed work, so both figures include the disk. Each
    // run assigns base anew, so records do not pile up.
    const double baseline = bench::best([&] {
        base = aMano(folder, dal, al, p);
        files::writeLines(fuori / "base_testata.txt", base.testata);
        files::writeLines(fuori / "base_righe.txt", base.righe);
        files::writeLines(fuori / "base_iva.txt", base.iva);
    });
    const esa::FileEsa nostra{files::readLines(fuori / p.nomeTestata()), files::readLines(fuori / p.nomeRighe()),
                              files::readLines(fuori / p.nomeIva())};
    const bool pari = nostra.testata == base.testata && nostra.righe == base.righe && nostra.iva == base.iva;
    std::printf("esporta esa %s - %s: suite %.3f s, a mano %.3f s, rapporto %.2f; "
                "%zu testate, %zu righe, %zu righe IVA%s\n",
                dal.c_str(), al.c_str(), suite, baseline, suite / baseline, nostra.testata.size(), nostra.righe.size(),
                nostra.iva.size(), pari ? "" : " - DIVERSE");
    bench::figure("ledger_bench esporta esa", suite, baseline, 1.5, 10);
    fs::remove_all(fuori);
    return pari;
}

} // namespace ledger_bench
