// The export of the period, both builds (from the work databases and from the archives),
// against a hand-written formatter over the same SQLite rows, compared record by record.
#include "bench/ledger_bench/ledger_bench.h"

#include "programs/ledger_common/archivi_lavoro.h"
#include "programs/ledger_common/esporta.h"
#include "programs/ledger_common/riferimenti.h"

#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "platform/files/line_file.h"
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using text::Currency;

namespace ledger_bench {

namespace {

// Strips spaces only, not tabs or line ends; a string of nothing but spaces gives an empty one.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
// Right-aligns in n characters: dx("42", 6) is "    42". A longer value is not cut, so it would
// push every later field of the record to the right.
std::string dx(const std::string& v, size_t n) {
    const std::string t = trim(v);
    return std::string(n > t.size() ? n - t.size() : 0, ' ') + t;
}
// The left-aligned counterpart, with the same rule: short values are padded, long ones keep their
// length.
std::string sx(const std::string& v, size_t n) {
    const std::string t = trim(v);
    return t + std::string(n > t.size() ? n - t.size() : 0, ' ');
}
std::string num(Currency c) { return c.toPlainString(); }

// One detail line of a document: voce leads to the revenue row and iva, a code and not a
// percentage, to the VAT row.
struct Riga {
    int voce, iva;
    Currency importo;
};
struct Incasso {
    std::string sigla;
    Currency importo;
};

// The three files written by hand from the rows of `fatture` and `sospesi` in `folder`.
ledger::Esportazione aMano(const fs::path& folder, const char* fatture, const char* sospesi, const std::string& dal,
                           const std::string& al, const ledger::Impostazioni& s) {
    // Loads the lookup tables and the period's detail rows into memory first, then goes through
    // the documents and last through the payments, appending finished records to e.
    bench::Archive a(folder, fatture,
                     {{sospesi, "s"}, {"Riferimenti.mdb", "r"}, {"DitteAbituali.mdb", "d"}, {"CodiciIva.mdb", "c"}});
    sqlite3* db = a.db();
    // Indexed by TipoCodice: 1 for the causal of a document's letter, 2 for revenue items, 3 for
    // VAT codes, 4 for forms of payment. Entry 0 stays empty, and try_emplace keeps the first row
    // of a repeated code.
    std::array<std::map<std::string, std::string>, 5> mappa;
    for (bench::Query q(db, "SELECT TipoCodice, Originale, Riferimento FROM r.Riferimenti WHERE NumeroHotel = 1", "", "");
         q.next();)
        if (q.number(0) >= 1 && q.number(0) <= 4) mappa[q.number(0)].try_emplace(trim(q.text(1)), trim(q.text(2)));
    // A code without a mapping stands for itself, trimmed.
    auto mappato = [&](int tipo, const std::string& c) {
        const auto it = mappa[tipo].find(trim(c));
        return it == mappa[tipo].end() ? trim(c) : it->second;
    };
    std::map<int, std::string> ditte;
    for (bench::Query q(db, "SELECT Codice, CodiceCOGE FROM d.DitteAbituali WHERE NumeroHotel = 1", "", ""); q.next();)
        ditte.try_emplace(q.number(0), trim(q.text(1)));
    std::map<int, int> aliquote;
    for (bench::Query q(db, "SELECT Codice, Valore FROM c.CodiciIva WHERE NumeroHotel = 1", "", ""); q.next();)
        if (!q.isNull(0)) aliquote.try_emplace(q.number(0), q.number(1));
    // The separator keeps neighbouring numbers from running together: without it 1 and 12 would
    // read the same as 11 and 2. The columns are unqualified so that the same expression works on
    // each table that carries the document key.
    const std::string chiave = "NumeroHotel || '|' || DataEmissione || '|' || TipoDocumento || '|' || NDocumento || '|' || Contatore";
    // Grouping the lines by document takes one pass over the table instead of one query per
    // document. Their order within a document matters, since it decides the order and numbering of
    // the rows written below.
    std::unordered_map<std::string, std::vector<Riga>> righe;
    for (bench::Query q(db, "SELECT " + chiave + ", CodiceVoce, Iva, Importo FROM DettaglioFattura WHERE "
                            "DataEmissione >= ?1 AND DataEmissione <= ?2", dal, al);
         q.next();)
        righe[q.text(0)].push_back({q.number(1), q.number(2), q.amount(3)});
    std::unordered_map<std::string, std::vector<Incasso>> incassi;
    for (bench::Query q(db, "SELECT " + chiave + ", Sigla, Importo FROM Incassi WHERE DataEmissione >= ?1 AND "
                            "DataEmissione <= ?2", dal, al);
         q.next();)
        incassi[q.text(0)].push_back({q.text(1), q.amount(2)});
    std::unordered_map<std::string, int> crediti;
    // There is no lower date limit because a payment made in the period may belong to a much older
    // credit. ?1 = ?1 filters nothing; it only puts both bound dates in the statement.
    for (bench::Query q(db, "SELECT " + chiave + ", CodiceDitta FROM s.Sospesi WHERE DataEmissione <= ?2 AND ?1 = ?1",
                        dal, al);
         q.next();)
        crediti.try_emplace(q.text(0), q.number(1));

    ledger::Esportazione e;
    // The current registration number. tescon advances it and rigcon and the VAT records read it,
    // so the header must be written before its rows.
    int reg = 0;
    // Gives a 7-character account, "C" and six right-aligned characters. Company 0 goes to the
    // account for ClientiCorrispettivi; a company missing from ditte uses its own code, so 15
    // gives "C    15".
    auto cliente = [&](int ditta) {
        if (ditta == 0) return "C" + dx(std::to_string(s.ClientiCorrispettivi), 6);
        const auto it = ditte.find(ditta);
        return "C" + dx(it == ditte.end() ? std::to_string(ditta) : it->second, 6);
    };
    // The pieces of text that the records of one document repeat, prepared once by testata.
    struct T {
        std::string dataOra, mese, zeri, prot, descA, descB;
        int numero;
    };
    // For "20240315" and 42: dataOra is "15/03/2024 00:00:00", mese "03", zeri "000042", prot
    // "2442    ". descA has the number as 000042 and descB has it left-aligned in six characters.
    // The substr positions require an eight-digit date.
    auto testata = [](const std::string& d, int n) {
        char z[8];
        std::snprintf(z, sizeof z, "%06d", n);
        const std::string dmy = d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4);
        return T{dmy + " 00:00:00", d.substr(4, 2), z, d.substr(2, 2) + sx(std::to_string(n), 6),
                 "Num. " + std::string(z) + " del " + dmy + "    ", "Num. " + sx(std::to_string(n), 6) + " del " + dmy + "    ",
                 n};
    };
    // Opens a new registration. doc tells a document's header from a payment's, written as 1 or 0
    // in the field after the number. The registration number must stay in the first ten
    // characters, where senzaNumero removes it.
    auto tescon = [&](const T& t, bool doc, const std::string& causale, Currency imp) {
        ++reg;
        e.tescon.push_back(dx(std::to_string(reg), 10) + t.dataOra + t.dataOra + t.zeri + (doc ? "    1" : "    0") +
                           dx(causale, 5) + dx(t.mese, 5) + dx(t.mese, 5) + std::string(50, ' ') +
                           "{b: Pos=0000000000 Lun=0000000000}    0" + dx(num(imp), 19) + dx(num(imp), 19) +
                           dx(std::to_string(s.NumeroGiornale), 5));
    };
    // Writes one row under the registration last opened by tescon. lato is the side of the entry:
    // a document puts the customer on '0' and tax and revenue on '1', while a payment puts the
    // customer on '1'. conto and contro go in unpadded, so callers must pass them already seven
    // characters wide.
    auto rigcon = [&](const T& t, int n, const std::string& conto, Currency imp, char lato, const std::string& desc,
                      const std::string& contro) {
        e.rigcon.push_back(dx(std::to_string(reg), 10) + dx(std::to_string(n), 5) + t.dataOra + t.dataOra + t.zeri +
                           t.prot + conto + dx(num(imp), 19) + lato + sx(desc, 30) + std::string(19, ' ') + contro +
                           dx(num(imp), 19) + dx(std::to_string(n), 5) + std::string(18, ' ') + "1");
    };
    // Tells invoices from other documents by the first three letters in any case. The unsigned
    // char cast matters because toupper is undefined for the negative values accented letters can
    // have.
    auto vendita = [](const std::string& tipo) {
        std::string t = tipo.substr(0, 3);
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t == "FAT";
    };
    const std::map<std::string, std::string> lettere = {{"Fattura n.", "F"},   {"Ricevuta n.", "R"},
                                                        {"Fatt.Accr.n.", "FA"}, {"Fat. Accr. n.", "FA"},
                                                        {"Ric.Accr.n.", "RA"},  {"Ric. Accr. n.", "RA"}};
    // Takes the VAT out of a gross amount. The integer division drops the fraction: a raw 500000
    // at 10 gives 50000000 / 1100000 = 45. The 128-bit type keeps the product by 100 from
    // overflowing.
    auto scorporo = [](Currency lordo, int aliquota) {
        return Currency::fromUnits(static_cast<int64_t>(static_cast<text::Int128>(lordo.raw()) * 100 /
                                                        (static_cast<text::Int128>(100 + aliquota) * 10000)));
    };

    for (bench::Query q(db, "SELECT " + chiave + ", DataEmissione, TipoDocumento, NDocumento, Annullato, CorrPagato, "
                            "Totale, CodiceDitta, RiepAcc, NomeDitta, NumeroHotel FROM DatiFattura WHERE "
                            "DataEmissione >= ?1 AND DataEmissione <= ?2", dal, al);
         q.next();) {
        const std::string tipo = q.text(2), data = q.text(1);
        // Documents are skipped before tescon is called, so they use up no registration number.
        // The next test drops a "Ricevuta n." with nothing paid; other kinds pass even when
        // unpaid.
        if (q.number(10) != 1 || trim(q.text(4)) == "S") continue;
        if (trim(tipo) == "Ricevuta n." && q.amount(5) == Currency()) continue;
        const T t = testata(data, q.number(3));
        const std::string cli = cliente(q.number(7));
        const auto lettera = lettere.find(trim(tipo));
        // A causal without its mapping is blank.
        const auto mappata = lettera == lettere.end() ? mappa[1].end() : mappa[1].find(lettera->second);
        tescon(t, true, mappata == mappa[1].end() ? "" : mappata->second, q.amount(6));
        struct Slot {
            int codice, aliquota;
            Currency lordo;
        };
        // The same lines are added up twice, by VAT code in iva and by item or rate in ricavi.
        // Vectors searched in order keep the groups as first met, and that order numbers the rows.
        std::vector<Slot> iva, ricavi;
        for (const Riga& r : righe[q.text(0)]) {
            const auto al_ = aliquote.find(r.iva);
            // A VAT code missing from the table is used as the percentage itself, so code 10
            // counts as 10%.
            const int aliq = al_ == aliquote.end() ? r.iva : al_->second;
            // With Riepilogato at 1, lines of the same rate share one revenue row, which goes to
            // the account of the first item met; otherwise there is one row per item.
            auto ri = std::find_if(ricavi.begin(), ricavi.end(), [&](const Slot& x) {
                return s.Riepilogato == 1 ? x.aliquota == aliq : x.codice == r.voce;
            });
            if (ri == ricavi.end()) ri = ricavi.insert(ricavi.end(), {r.voce, aliq, Currency()});
            ri->lordo += r.importo;
            auto vi = std::find_if(iva.begin(), iva.end(), [&](const Slot& x) { return x.codice == r.iva; });
            if (vi == iva.end()) vi = iva.insert(iva.end(), {r.iva, aliq, Currency()});
            vi->lordo += r.importo;
        }
        Currency imposta, scarto;
        std::vector<Currency> imponibili, netti;
        for (const Slot& v : iva) {
            imponibili.push_back(scorporo(v.lordo, v.aliquota));
            imposta += v.lordo - imponibili.back();
        }
        for (const Slot& r : ricavi) {
            netti.push_back(scorporo(r.lordo, r.aliquota));
            scarto += r.lordo - netti.back();
        }
        // Each group loses its own fraction, so the tax taken out of the revenue groups can differ
        // from that of the VAT groups; the first revenue row absorbs the difference. Two items of
        // 15 at 10% give 13 each, a scarto of 4, while the VAT group of 30 gives 27 and a tax of
        // 3. The first net becomes 14, and 14 + 13 + 3 is 30 again. A document without lines has
        // no row to correct.
        if (!netti.empty()) netti[0] += scarto - imposta;
        rigcon(t, 1, cli, q.amount(6), '0', t.descA, "VARIE  ");
        rigcon(t, 2, "G" + dx(std::to_string(s.ContoIva), 6), imposta, '1', t.descA, cli);
        // Rows 1 and 2 are the customer and the tax, so revenue starts at 3.
        for (size_t i = 0; i < ricavi.size(); ++i)
            rigcon(t, static_cast<int>(i) + 3, "G" + dx(mappato(2, std::to_string(ricavi[i].codice)), 6), netti[i], '1',
                   t.descA, cli);
        const std::string registro = dx(std::to_string(vendita(tipo) ? s.RegistroVendite : s.RegistroCorrispettivi), 5);
        for (size_t i = 0; i < iva.size(); ++i) {
            const std::string codice = std::to_string(iva[i].codice);
            const auto al_ = aliquote.find(iva[i].codice);
            // The registration number comes after the five characters of the register here, which
            // is why uguali removes it at position 5 for this file.
            e.rigiva.push_back(registro + dx(std::to_string(reg), 10) + dx(std::to_string(i + 1), 5) + t.dataOra +
                               sx(std::to_string(t.numero), 7) + dx(mappato(3, codice), 5) +
                               dx(al_ == aliquote.end() ? codice : std::to_string(al_->second), 19) +
                               dx(num(imponibili[i]), 19) + dx(num(iva[i].lordo - imponibili[i]), 19) + cli + t.dataOra +
                               (trim(q.text(8)) == "N" ? "   -1" : "    0") + "   " + t.mese);
        }
        Currency somma;
        const std::vector<Incasso>& inc = incassi[q.text(0)];
        for (const Incasso& i : inc) somma += i.importo;
        // Without a positive total collected, the document gets no payment registration.
        if (somma <= Currency()) continue;
        const std::string causale = std::to_string(vendita(tipo) ? s.CausaleIncassoVendite : s.CausaleIncassoCorrispettivi);
        tescon(t, false, causale, somma);
        // SQLite holds the archives' texts in UTF-8; the files are in Windows-1252.
        const std::string nome = text::utf8ToCp1252(q.text(9));
        // The cut comes after the conversion because Windows-1252 has one byte per character;
        // cutting the UTF-8 text at 30 bytes could split an accented letter.
        const std::string ditta = nome.substr(0, std::min<size_t>(30, nome.size()));
        // All forms of payment share the one registration opened above, each with a pair of rows
        // numbered 1 and 2 and the same amount on opposite sides.
        for (const Incasso& i : inc) {
            const std::string forma = "G" + dx(mappato(4, i.sigla), 6);
            rigcon(t, 1, cli, i.importo, '1', t.descB, forma);
            rigcon(t, 2, forma, i.importo, '0', ditta, cli);
        }
    }
    // Payments are chosen by the day they were paid, but testata gets the date and number of the
    // document they settle.
    for (bench::Query q(db, "SELECT " + chiave + ", DataEmissione, TipoDocumento, NDocumento, FormaPagamento, "
                            "ImportoPagamento, NumeroHotel FROM s.Pagamenti WHERE DataPagamento >= ?1 AND "
                            "DataPagamento <= ?2", dal, al);
         q.next();) {
        if (q.number(6) != 1) continue;
        const T t = testata(q.text(1), q.number(3));
        // The customer is known only through the credit. at() throws std::out_of_range when a
        // payment has no credit issued by the end of the period, so the pair of tables must be
        // consistent.
        const std::string cli = cliente(crediti.at(q.text(0)));
        const std::string forma = "G" + dx(mappato(4, q.text(4)), 6);
        tescon(t, false, std::to_string(vendita(q.text(2)) ? s.CausaleIncassoVendite : s.CausaleIncassoCorrispettivi),
               q.amount(5));
        rigcon(t, 1, cli, q.amount(5), '1', t.descA, forma);
        rigcon(t, 2, forma, q.amount(5), '0', t.descB, cli);
    }
    return e;
}

// The records of a file in order of their content, the registration number left out: the
// two sides may read a table in another order.
std::vector<std::string> senzaNumero(std::vector<std::string> righe, size_t da) {
    // Works on its own copy of the records. Each must hold the ten-character number at da, or
    // erase would remove other data. Sorting then makes equal sets of records compare equal
    // whatever their order.
    for (std::string& r : righe) r.erase(da, 10);
    std::sort(righe.begin(), righe.end());
    return righe;
}

bool uguali(const ledger::Esportazione& a, const ledger::Esportazione& b) {
    return senzaNumero(a.tescon, 0) == senzaNumero(b.tescon, 0) && senzaNumero(a.rigcon, 0) == senzaNumero(b.rigcon, 0) &&
           senzaNumero(a.rigiva, 5) == senzaNumero(b.rigiva, 5);
}

} // namespace

bool esportaDati(const fs::path& folder, const std::string& dal, const std::string& al) {
    const fs::path fuori = fs::temp_directory_path() / ("ledger_bench_esporta_" + std::to_string(::getpid()));
    fs::create_directories(fuori);
    // Everything but the destination keeps its default, and the same object goes to the suite and
    // to aMano, so both use the same accounts and causals.
    ledger::Impostazioni s;
    s.CartellaDestinazione = fuori.string();
    const std::string da = text::yyyymmddToDdmmyyyy(dal), a = text::yyyymmddToDdmmyyyy(al);
    ledger::CreaRiferimenti(folder);
    bool ok = true;
    {
        // The work databases are filled once, outside the timed part. The braces end this turn
        // before the loop asks for its own.
        const framework::RunLock turno = ledger::prendiTurno(folder);
        ledger::CreaArchiviLavoro(turno);
        ledger::CopiaDocumenti(turno, da, a);
    }
    // Each build is paired with the two databases it reads, and aMano gets the same pair, so both
    // sides start from the same rows.
    for (const auto& [nome, sorgente, fatture, sospesi] :
         {std::tuple{"LedgerFeed", ledger::Sorgente::ArchiviLavoro, ledger::file::FattureDazuza, ledger::file::SospesiDazuza},
          std::tuple{"DAZUZA", ledger::Sorgente::Archivi, "Fatture.mdb", "Sospesi.mdb"}}) {
        // The init-captures are there because a lambda cannot capture a structured binding by name
        // before C++20.
        const double suite = bench::best([&, sorgente = sorgente] {
            const framework::RunLock turno = ledger::prendiTurno(folder);
            ledger::EsportaDati(turno, sorgente, da, a, s);
        });
        ledger::Esportazione base;
        // Writing the files belongs to the timed part, since the suite's export writes its own.
        // base keeps the records of the last run for the comparison.
        const double baseline = bench::best([&, fatture = fatture, sospesi = sospesi] {
            base = aMano(folder, fatture, sospesi, dal, al, s);
            files::writeLines(fuori / "base_tescon.dat", base.tescon);
            files::writeLines(fuori / "base_rigcon.dat", base.rigcon);
            files::writeLines(fuori / "base_rigiva.dat", base.rigiva);
        });
        // The suite's records are read back from disk, so the comparison covers what was really
        // written. This has to happen within the loop, because both builds export to the same
        // folder.
        ledger::Esportazione nostra{files::readLines(fuori / ledger::kTescon), files::readLines(fuori / ledger::kRigcon),
                                    files::readLines(fuori / ledger::kRigiva)};
        const bool pari = uguali(nostra, base);
        // The comparison is made before this line, so the second build is still run and reported
        // after a difference in the first.
        ok = ok && pari;
        std::printf("esporta dati %s %s - %s: suite %.3f s, a mano %.3f s, rapporto %.2f; "
                    "%zu testate, %zu righe, %zu righe IVA%s\n",
                    nome, dal.c_str(), al.c_str(), suite, baseline, suite / baseline, nostra.tescon.size(),
                    nostra.rigcon.size(), nostra.rigiva.size(), pari ? "" : " - DIVERSE");
        bench::figure(std::string("ledger_bench esporta dati ") + nome, suite, baseline, 1.5, 10);
    }
    fs::remove_all(fuori);
    return ok;
}

} // namespace ledger_bench
