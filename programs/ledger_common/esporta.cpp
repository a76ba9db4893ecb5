/*
 * Turns one period's documents, takings and credit payments of hotel 1 into three sets of
 * fixed-width records and writes them as files that replace the old ones together. EsportaDati
 * settles the destination folder, componiEsportazione reads the source tables, joins them by
 * document key and feeds a Compositore, and scriviInsieme stores the result. The Compositore
 * remembers the number of the registration in progress, so registra has to run before the rows
 * that belong to it. A value too wide for its field ends as a RunError naming the document, before
 * any output file is opened.
 */
#include "programs/ledger_common/esporta.h"

#include "programs/ledger_common/archivi_lavoro.h"
#include "programs/ledger_common/riferimenti.h"
#include "programs/ledger_common/tabella.h"

#include "archives/codici_iva.h"
#include "archives/definitions.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "platform/text/vb.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace ledger {

namespace {

namespace A = archives;
namespace fs = std::filesystem;
using text::Currency;
using text::Trim;

// Rows of other hotels are skipped by the loops of componiEsportazione; the company query and the
// VAT codes are asked for this hotel directly.
constexpr int kHotel = 1;
// Limits per document, checked in Compositore::documento before a group is added: the tenth
// distinct VAT code still fits, the eleventh stops the run.
constexpr size_t kSlotIva = 10, kSlotRicavi = 100;

// A value that does not fit its field: the run stops, as a shifted record would be booked wrong.
struct FuoriCampo {
    // What did not fit, as a phrase; componiEsportazione catches it per document or payment and
    // puts the document's name in front.
    std::string cosa;
};

// Right-aligned in n characters: "12" in 5 gives three blanks and 12, and an empty value gives n
// blanks. The length test must stay ahead of the padding, because n - v.size() is unsigned and
// would wrap to a huge count.
std::string destra(std::string_view valore, size_t n, const char* cosa) {
    std::string v = Trim(valore);
    if (v.size() > n) throw FuoriCampo{std::string(cosa) + " " + v + " supera " + std::to_string(n) + " caratteri"};
    return std::string(n - v.size(), ' ') + v;
}

// Left-aligned counterpart of destra. Trailing blanks are trimmed first and then padded back, so a
// description that already ends in blanks keeps its width.
std::string sinistra(std::string_view valore, size_t n, const char* cosa) {
    std::string v = Trim(valore);
    if (v.size() > n) throw FuoriCampo{std::string(cosa) + " " + v + " supera " + std::to_string(n) + " caratteri"};
    return v + std::string(n - v.size(), ' ');
}

std::string cifra(Currency c) { return c.toPlainString(); }
std::string importo19(Currency c) { return destra(cifra(c), 19, "L'importo"); }

// The whole units of gross x 100 / (100 + rate), cut toward zero.
Currency scorporo(Currency lordo, int64_t aliquota) {
    // Both sides carry the currency scale, so the quotient comes out in whole units: 100 gross at
    // 22% is 10000 / 122 = 81, and the other 19 is VAT. The 128-bit type keeps the product with
    // 100 from overflowing, and the test on the divisor stops a rate of -100 or less before the
    // division.
    const text::Int128 den = static_cast<text::Int128>(100 + aliquota) * Currency::kScale;
    if (den <= 0) throw FuoriCampo{"L'aliquota " + std::to_string(aliquota) + " non è valida"};
    return Currency::fromUnits(static_cast<int64_t>(static_cast<text::Int128>(lordo.raw()) * 100 / den));
}

// The codes of the mapping table, by kind and trimmed hotel code: the trimmed package code.
class Mappa {
public:
    // Reads all kinds once, up front. When two rows share a trimmed hotel code, try_emplace keeps
    // the first one read.
    explicit Mappa(const fs::path& folder) {
        for (int tipo = kCausali; tipo <= kFormePagamento; ++tipo)
            for (const RigaRiferimento& r : riferimentiDi(folder, tipo)) per_[tipo].try_emplace(Trim(r.Originale), Trim(r.Riferimento));
    }
    // The package's code, or `altrimenti` without a row of that code.
    std::string di(int tipo, std::string_view codice, std::string_view altrimenti) const {
        // The fallback applies only when the code has no row; a row with a blank package code
        // returns that blank.
        const auto it = per_[tipo].find(Trim(codice));
        return it == per_[tipo].end() ? std::string(altrimenti) : it->second;
    }

private:
    // Indexed directly by kind, hence one slot more than the highest kind; a new kind above
    // kFormePagamento needs both this size and the constructor's loop extended.
    std::array<std::map<std::string, std::string>, kFormePagamento + 1> per_;
};

// The document kind's letters in the mapping of causals: both spellings of the credit notes.
std::optional<std::string> letteraCausale(std::string_view tipo) {
    switch (genereDocumento(tipo)) {
    case Genere::Fattura: return "F";
    case Genere::Ricevuta: return "R";
    case Genere::NotaFattura: return "FA";
    case Genere::NotaRicevuta: return "RA";
    case Genere::Altro: break;
    }
    return std::nullopt;
}

// Sales documents: the first three letters, upper-cased, are "FAT".
bool vendita(std::string_view tipo) { return text::UCase(text::Left(tipo, 3)) == "FAT"; }

// The first three tables come from the invoice database, the last two from the credits database.
// The key indexes built in componiEsportazione hold row positions, so the rows must keep their
// order once indexed.
struct Sorgenti {
    Tabella dati, dettaglio, incassi, sospesi, pagamenti;
};

Sorgenti leggiSorgenti(const fs::path& folder, Sorgente sorgente, const std::string& dal, const std::string& al) {
    const char* fatture = sorgente == Sorgente::Archivi ? A::file::Fatture : file::FattureDazuza;
    const char* sospesi = sorgente == Sorgente::Archivi ? A::file::Sospesi : file::SospesiDazuza;
    // Only the fields the export writes: the archives' tables are wide.
    auto con = [](std::vector<std::string> altri) {
        // The five key fields go first for each table under the names of DatiFattura, so the other
        // four tables have to call them the same.
        std::vector<std::string> c = {A::DatiFattura::NumeroHotel, A::DatiFattura::DataEmissione,
                                      A::DatiFattura::TipoDocumento, A::DatiFattura::NDocumento,
                                      A::DatiFattura::Contatore};
        c.insert(c.end(), altri.begin(), altri.end());
        return c;
    };
    namespace DF = A::DatiFattura;
    Sorgenti s;
    framework::readArchive(folder, fatture, [&](db::Database& d) {
        s.dati = leggi(d, fatture, DF::kTable, DF::DataEmissione, dal, al, false,
                       con({DF::Annullato, DF::CorrPagato, DF::Totale, DF::CodiceDitta, DF::RiepAcc, DF::NomeDitta}));
        s.dettaglio = leggi(d, fatture, A::DettaglioFattura::kTable, A::DettaglioFattura::DataEmissione, dal, al, false,
                            con({A::DettaglioFattura::CodiceVoce, A::DettaglioFattura::Iva, A::DettaglioFattura::Importo}));
        s.incassi = leggi(d, fatture, A::Incassi::kTable, A::Incassi::DataEmissione, dal, al, false,
                          con({A::Incassi::Sigla, A::Incassi::Importo}));
    });
    framework::readArchive(folder, sospesi, [&](db::Database& d) {
        // A payment's credit is issued at the latest on the payment's day.
        s.sospesi = leggi(d, sospesi, A::Sospesi::kTable, A::Sospesi::DataEmissione, dal, al, true,
                          con({A::Sospesi::CodiceDitta}));
        s.pagamenti = leggi(d, sospesi, A::Pagamenti::kTable, A::Pagamenti::DataPagamento, dal, al, false,
                            con({A::Pagamenti::FormaPagamento, A::Pagamenti::ImportoPagamento}));
    });
    return s;
}

// The ledger codes of the companies of hotel 1, by company code.
std::map<int32_t, std::string> leggiDitte(const fs::path& folder) {
    std::map<int32_t, std::string> ditte;
    framework::readArchive(folder, A::file::DitteAbituali, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT Codice, CodiceCOGE FROM DitteAbituali WHERE NumeroHotel = ?",
                                           db::RecordsetType::Snapshot, {kHotel});
        // Rows without a code are passed over, and of two rows with the same code the first one
        // counts.
        for (; !rs.eof(); rs.moveNext())
            if (!rs.field(0).value().isNull()) ditte.try_emplace(rs.field(0).value().toLong(), testo(rs.field(1).value()));
    });
    return ditte;
}

// The fields of one registration's document that every record repeats.
struct Testata {
    std::string data;       // yyyymmdd
    std::string dataOra;    // "dd/mm/yyyy 00:00:00"
    std::string ddmmyyyy;
    std::string mese;
    int32_t numero = 0;
    std::string zeri6;      // the number as 000123
    std::string protocollo; // "03123   "
    std::string descrizioneA, descrizioneB;
};

// Checks the date and number of a document and prepares the texts its records share, so that
// registra and riga only have to join them.
Testata testata(const std::string& data, int32_t numero) {
    Testata t;
    const std::string d = Trim(data);
    // The substr calls below rely on exactly eight characters: 20030215 becomes 15/02/2003 with
    // month 02.
    if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string::npos)
        throw FuoriCampo{"La data di emissione " + d + " non è valida"};
    t.data = d;
    t.ddmmyyyy = d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4);
    t.dataOra = t.ddmmyyyy + " 00:00:00";
    t.mese = d.substr(4, 2);
    t.numero = numero;
    // Must come before the zero padding, whose 6 - n.size() would wrap for a longer text; it also
    // keeps a minus sign out of the number.
    if (numero < 0 || numero > 999999) throw FuoriCampo{"Il numero " + std::to_string(numero) + " supera 6 cifre"};
    const std::string n = std::to_string(numero);
    t.zeri6 = std::string(6 - n.size(), '0') + n;
    // Two digits of the year and the number padded to six, eight characters in all.
    t.protocollo = d.substr(2, 2) + sinistra(n, 6, "Il numero");
    // Both descriptions are exactly 30 characters, the width riga allows: 5 + 6 + 5 + 10 and four
    // blanks. They differ in how the number is filled: 000123 here, 123 and three blanks in the
    // other.
    t.descrizioneA = "Num. " + t.zeri6 + " del " + t.ddmmyyyy + "    ";
    t.descrizioneB = "Num. " + sinistra(n, 6, "Il numero") + " del " + t.ddmmyyyy + "    ";
    return t;
}

// An account is always seven characters, the letter and six right-aligned; the constant "VARIE  "
// used as a counterpart has the same width.
std::string conto(char lettera, std::string_view codice) { return lettera + destra(codice, 6, "Il conto"); }

// Builds the records in memory in `out`. It keeps references to the settings, the mapping, the
// companies and the VAT codes, so all four must outlive it.
class Compositore {
public:
    Compositore(const Impostazioni& s, const Mappa& mappa, const std::map<int32_t, std::string>& ditte,
                const A::CodiciIvaHotel& iva)
        : s_(s), mappa_(mappa), ditte_(ditte), iva_(iva) {}

    Esportazione out;

    // Company 0, which is also what a Null company becomes, goes to the common customer account of
    // the settings. A company without a row in the ledger codes uses its own number: 12 gives C,
    // four blanks and 12.
    std::string contoCliente(int32_t ditta) const {
        if (ditta == 0) return conto('C', std::to_string(s_.ClientiCorrispettivi));
        const auto it = ditte_.find(ditta);
        return conto('C', it == ditte_.end() ? std::to_string(ditta) : it->second);
    }
    // A payment form without a mapping row serves as its own account, so a code longer than six
    // characters then stops the run.
    std::string contoForma(std::string_view sigla) const {
        return conto('G', mappa_.di(kFormePagamento, sigla, Trim(sigla)));
    }
    std::string causaleIncasso(std::string_view tipo) const {
        return std::to_string(vendita(tipo) ? s_.CausaleIncassoVendite : s_.CausaleIncassoCorrispettivi);
    }

    // Opens a new registration: the counter goes up first, and the riga calls that follow carry
    // this number. Numbers start at 1 for each Compositore and run on through documents, takings
    // and payments. `documento` tells a document's own entry from the entry of money received.
    int registra(const Testata& t, bool documento, const std::string& causale, Currency importo) {
        ++numero_;
        const std::string imp = importo19(importo);
        out.tescon.push_back(destra(std::to_string(numero_), 10, "La registrazione") + t.dataOra + t.dataOra + t.zeri6 +
                             (documento ? "    1" : "    0") + destra(causale, 5, "La causale") +
                             destra(t.mese, 5, "Il mese") + destra(t.mese, 5, "Il mese") + std::string(50, ' ') +
                             "{b: Pos=0000000000 Lun=0000000000}" + "    0" + imp + imp +
                             destra(std::to_string(s_.NumeroGiornale), 5, "Il numero giornale"));
        return numero_;
    }

    // Adds one accounting line to the registration opened last. The counterpart is expected as a
    // finished seven-character account, since unlike the description it is neither padded nor
    // measured here.
    void riga(const Testata& t, int riga, const std::string& contoRiga, Currency importo, char lato,
              std::string_view descrizione, const std::string& contropartita) {
        const std::string imp = importo19(importo), n = destra(std::to_string(riga), 5, "La riga");
        out.rigcon.push_back(destra(std::to_string(numero_), 10, "La registrazione") + n + t.dataOra + t.dataOra +
                             t.zeri6 + t.protocollo + contoRiga + imp + lato +
                             sinistra(descrizione, 30, "La descrizione") + std::string(19, ' ') + contropartita + imp +
                             n + std::string(18, ' ') + "1");
    }

    // Gross total of the lines that share one VAT code; the rate is kept beside it for the split.
    struct SlotIva {
        int32_t codice = 0;
        int64_t aliquota = 0;
        Currency lordo;
    };
    // Gross total of one revenue group. When grouping by rate, `voce` is the item of the first
    // line that opened the group, and it decides the account of the whole group.
    struct SlotRicavo {
        int32_t voce = 0;
        int64_t aliquota = 0;
        Currency lordo;
    };

    // Steps of one document: header, the split of its lines, its accounting and VAT lines.
    void documento(const Testata& t, std::string_view tipo, const std::string& cliente, Currency totale,
                   std::string_view riepAcc, const std::vector<std::pair<int32_t, std::pair<int32_t, Currency>>>& righe) {
        const std::optional<std::string> lettera = letteraCausale(tipo);
        // An unknown kind, or one without its mapping, has a blank causal.
        registra(t, true, lettera ? mappa_.di(kCausali, *lettera, "") : std::string(), totale);

        std::vector<SlotIva> ivaSlot;
        std::vector<SlotRicavo> ricavi;
        // Each line is added to two independent groupings, one by revenue and one by VAT code.
        // Both therefore add up to the same gross, which the balancing below depends on.
        for (const auto& [voce, ivaImporto] : righe) {
            const auto& [codiceIva, lordo] = ivaImporto;
            const int64_t aliquota = iva_.aliquota(codiceIva);
            auto r = std::find_if(ricavi.begin(), ricavi.end(), [&](const SlotRicavo& x) {
                // With Riepilogato at 1 the lines are summed up by VAT rate, otherwise by item;
                // two items at 22% make one revenue line in the first case and two in the second.
                return s_.Riepilogato == 1 ? x.aliquota == aliquota : x.voce == voce;
            });
            if (r == ricavi.end()) {
                if (ricavi.size() == kSlotRicavi) throw FuoriCampo{"Il documento ha più di 100 gruppi di ricavo"};
                // The iterator is taken anew from insert, because growing the vector may move its
                // elements.
                r = ricavi.insert(ricavi.end(), {voce, aliquota, Currency()});
            }
            r->lordo += lordo;
            auto v = std::find_if(ivaSlot.begin(), ivaSlot.end(), [&](const SlotIva& x) { return x.codice == codiceIva; });
            if (v == ivaSlot.end()) {
                if (ivaSlot.size() == kSlotIva) throw FuoriCampo{"Il documento ha più di 10 codici IVA"};
                v = ivaSlot.insert(ivaSlot.end(), {codiceIva, aliquota, Currency()});
            }
            v->lordo += lordo;
        }
        Currency imposta, scarto;
        std::vector<std::pair<Currency, Currency>> imponibili;  // taxable and VAT per VAT slot
        // The tax is split on the total of each code, not line by line, so cutting to whole units
        // happens once per code. VAT is the gross less the taxable part, so the two always rebuild
        // the gross.
        for (const SlotIva& v : ivaSlot) {
            const Currency imponibile = scorporo(v.lordo, v.aliquota);
            imponibili.emplace_back(imponibile, v.lordo - imponibile);
            imposta += v.lordo - imponibile;
        }
        std::vector<Currency> netti;
        // Revenue is cut per group and can lose more than the VAT split did. Two items of 50 at
        // 22% give 40 each, leaving 20, while the VAT on 100 is 19; the first line takes the
        // missing 1, and 41 + 40 + 19 is 100 again. Without lines there is no first revenue line
        // to correct, hence the test for empty.
        for (const SlotRicavo& r : ricavi) {
            netti.push_back(scorporo(r.lordo, r.aliquota));
            scarto += r.lordo - netti.back();
        }
        // The rounding difference goes on the first revenue line, so the entry balances.
        if (!netti.empty()) netti[0] += scarto - imposta;

        // The customer stands on side '0' for the document's total, with VAT and revenue opposite
        // on side '1' and the customer as their counterpart.
        riga(t, 1, cliente, totale, '0', t.descrizioneA, "VARIE  ");
        riga(t, 2, conto('G', std::to_string(s_.ContoIva)), imposta, '1', t.descrizioneA, cliente);
        // Rows 1 and 2 are taken by the customer and the VAT, so revenue starts at 3. An item
        // without a mapping row is used as its own account.
        for (size_t i = 0; i < ricavi.size(); ++i) {
            const std::string voce = std::to_string(ricavi[i].voce);
            riga(t, static_cast<int>(i) + 3, conto('G', mappa_.di(kContropartite, voce, voce)), netti[i], '1',
                 t.descrizioneA, cliente);
        }
        const std::string registro = destra(std::to_string(vendita(tipo) ? s_.RegistroVendite : s_.RegistroCorrispettivi),
                                            5, "Il registro IVA");
        // Only "N", after trimming, gives -1; a blank or other value gives 0.
        const std::string accredito = Trim(riepAcc) == "N" ? "   -1" : "    0";
        // One VAT record per code, in the order the codes first appear in the lines. `imponibili`
        // was filled in that same order, so the shared index pairs each code with its amounts.
        for (size_t i = 0; i < ivaSlot.size(); ++i) {
            const std::string codice = std::to_string(ivaSlot[i].codice);
            const A::CodiciIvaHotel::Codice* c = iva_.trova(ivaSlot[i].codice);
            out.rigiva.push_back(registro + destra(std::to_string(numero_), 10, "La registrazione") +
                                 destra(std::to_string(i + 1), 5, "La riga IVA") + t.dataOra +
                                 sinistra(std::to_string(t.numero), 7, "Il numero") +
                                 destra(mappa_.di(kCodiciIva, codice, codice), 5, "Il codice IVA") +
                                 destra(c ? std::to_string(c->Valore) : codice, 19, "L'aliquota") +
                                 importo19(imponibili[i].first) + importo19(imponibili[i].second) + cliente +
                                 t.dataOra + accredito + "   " + t.mese);
        }
    }

private:
    const Impostazioni& s_;
    const Mappa& mappa_;
    const std::map<int32_t, std::string>& ditte_;
    const A::CodiciIvaHotel& iva_;
    int numero_ = 0;
};

// Null counts as 0, so a row without a hotel is never taken for hotel 1 and a document without a
// company goes to the common customer.
int32_t intero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

} // namespace

// Composes everything in memory and writes no output. Documents come first, each followed by its
// takings, then the payments of credits; the first failure abandons the whole export.
Esportazione componiEsportazione(const framework::RunLock& turno, Sorgente sorgente, std::string_view dal,
                                 std::string_view al, const Impostazioni& s, const Avanzamento& avanzamento) {
    const fs::path& folder = turno.folder();
    const std::string da = dataArchivio(dal), a = dataArchivio(al);
    const Sorgenti src = leggiSorgenti(folder, sorgente, da, a);
    const Mappa mappa(folder);
    const std::map<int32_t, std::string> ditte = leggiDitte(folder);
    A::CodiciIvaHotel iva;
    // The VAT codes report a database error of their own kind; it is turned into a RunError here
    // with the archive's name.
    try {
        iva = A::CodiciIvaHotel::leggi(folder, kHotel);
    } catch (const db::Error& e) {
        throw framework::RunError(std::string("Impossibile leggere l'archivio ") + A::file::CodiciIva + ": " + e.what());
    }

    const char* fatture = sorgente == Sorgente::Archivi ? A::file::Fatture : file::FattureDazuza;
    const char* sospesi = sorgente == Sorgente::Archivi ? A::file::Sospesi : file::SospesiDazuza;
    namespace DF = A::DatiFattura;
    const Tabella& dt = src.dati;
    // Key positions are worked out per table, because the same field may stand elsewhere in
    // another one. The loops read posti as hotel, date, kind and number.
    const PostiChiave kd(dt, fatture, DF::kTable), kr(src.dettaglio, fatture, A::DettaglioFattura::kTable),
        ki(src.incassi, fatture, A::Incassi::kTable), ks(src.sospesi, sospesi, A::Sospesi::kTable),
        kp(src.pagamenti, sospesi, A::Pagamenti::kTable);
    // Field positions are looked up by name once, before the loops, which then index the rows
    // directly.
    auto campo = [](const Tabella& t, const char* nome, const char* archivio, const char* tabella) {
        return t.necessario(nome, archivio, tabella);
    };
    const int annullato = campo(dt, DF::Annullato, fatture, DF::kTable), pagato = campo(dt, DF::CorrPagato, fatture, DF::kTable),
              totale = campo(dt, DF::Totale, fatture, DF::kTable), ditta = campo(dt, DF::CodiceDitta, fatture, DF::kTable),
              riepAcc = campo(dt, DF::RiepAcc, fatture, DF::kTable), nomeDitta = campo(dt, DF::NomeDitta, fatture, DF::kTable);
    const int rVoce = campo(src.dettaglio, A::DettaglioFattura::CodiceVoce, fatture, A::DettaglioFattura::kTable),
              rIva = campo(src.dettaglio, A::DettaglioFattura::Iva, fatture, A::DettaglioFattura::kTable),
              rImporto = campo(src.dettaglio, A::DettaglioFattura::Importo, fatture, A::DettaglioFattura::kTable);
    const int iSigla = campo(src.incassi, A::Incassi::Sigla, fatture, A::Incassi::kTable),
              iImporto = campo(src.incassi, A::Incassi::Importo, fatture, A::Incassi::kTable);
    const int sDitta = campo(src.sospesi, A::Sospesi::CodiceDitta, sospesi, A::Sospesi::kTable);
    const int pForma = campo(src.pagamenti, A::Pagamenti::FormaPagamento, sospesi, A::Pagamenti::kTable),
              pImporto = campo(src.pagamenti, A::Pagamenti::ImportoPagamento, sospesi, A::Pagamenti::kTable);

    // Lines and takings by the whole document key: merged receipts of two series on one day
    // share date, kind and number 1.
    const PerChiave righe = perChiave(src.dettaglio, kr), incassi = perChiave(src.incassi, ki),
                    crediti = perChiave(src.sospesi, ks);

    Compositore c(s, mappa, ditte, iva);
    // Names a document in error messages. A date that is not eight characters long is shown as it
    // is, since a bad date may be the very reason for the message.
    auto nome = [](const std::string& tipo, int32_t numero, const std::string& data) {
        return Trim(tipo) + " " + std::to_string(numero) + " del " +
               (data.size() == 8 ? data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4) : data);
    };
    for (const std::vector<db::Value>& d : dt.righe) {
        if (intero(d[kd.posti[0]]) != kHotel || Trim(testo(d[annullato])) == A::DatiFattura::kAnnullato) continue;
        const std::string tipo = testo(d[kd.posti[2]]), data = testo(d[kd.posti[1]]);
        // An ordinary receipt with nothing paid is left out together with its takings; invoices
        // and credit notes go through even with a paid amount of zero.
        if (Trim(tipo) == "Ricevuta n." && importo(d[pagato]) == Currency()) continue;
        const int32_t numero = intero(d[kd.posti[3]]);
        // The try covers one document, so the message can say which one did not fit. The records
        // already gathered are dropped with the Compositore.
        try {
            const Testata t = testata(data, numero);
            if (avanzamento) avanzamento(t.descrizioneB);
            const std::string cliente = c.contoCliente(intero(d[ditta]));
            const std::string chiave = kd.di(d);
            // Item code, then VAT code and gross amount, in the shape Compositore::documento
            // unpacks.
            std::vector<std::pair<int32_t, std::pair<int32_t, Currency>>> linee;
            for (size_t r : di(righe, chiave)) {
                const std::vector<db::Value>& l = src.dettaglio.righe[r];
                linee.push_back({intero(l[rVoce]), {intero(l[rIva]), importo(l[rImporto])}});
            }
            c.documento(t, tipo, cliente, importo(d[totale]), testo(d[riepAcc]), linee);
            Currency somma;
            for (size_t r : di(incassi, chiave)) somma += importo(src.incassi.righe[r][iImporto]);
            // Without takings, or with takings that cancel out or go below zero, no second
            // registration is opened, and no number is used up.
            if (somma <= Currency()) continue;
            c.registra(t, false, c.causaleIncasso(tipo), somma);
            const std::string ditta30 = text::Left(testo(d[nomeDitta]), 30);
            // Each taking becomes a pair of lines that name each other as counterpart. The
            // customer is now on side '1', opposite to the document's entry, and the payment
            // form's account on side '0'.
            for (size_t r : di(incassi, chiave)) {
                const std::vector<db::Value>& l = src.incassi.righe[r];
                const std::string forma = c.contoForma(testo(l[iSigla]));
                c.riga(t, 1, cliente, importo(l[iImporto]), '1', t.descrizioneB, forma);
                c.riga(t, 2, forma, importo(l[iImporto]), '0', ditta30, cliente);
            }
        } catch (const FuoriCampo& e) {
            throw framework::RunError("Documento " + nome(tipo, numero, data) + ": " + e.cosa +
                                      ". Esportazione non eseguita.");
        }
    }
    for (const std::vector<db::Value>& p : src.pagamenti.righe) {
        if (intero(p[kp.posti[0]]) != kHotel) continue;
        const std::string tipo = testo(p[kp.posti[2]]), data = testo(p[kp.posti[1]]);
        const int32_t numero = intero(p[kp.posti[3]]);
        // The payment does not carry the company, so it is looked up through the credit with the
        // same document key. A payment without one stops the run, as its customer account would be
        // unknown.
        const std::vector<size_t>& credito = di(crediti, kp.di(p));
        if (credito.empty())
            throw framework::RunError("Il pagamento del documento " + nome(tipo, numero, data) +
                                      " non trova il suo sospeso. Esportazione non eseguita.");
        try {
            const Testata t = testata(data, numero);
            if (avanzamento) avanzamento(t.descrizioneB);
            // Should several credits share the key, the first one read supplies the company.
            const std::string cliente = c.contoCliente(intero(src.sospesi.righe[credito.front()][sDitta]));
            const std::string forma = c.contoForma(testo(p[pForma]));
            const Currency somma = importo(p[pImporto]);
            c.registra(t, false, c.causaleIncasso(tipo), somma);
            c.riga(t, 1, cliente, somma, '1', t.descrizioneA, forma);
            c.riga(t, 2, forma, somma, '0', t.descrizioneB, cliente);
        } catch (const FuoriCampo& e) {
            throw framework::RunError("Pagamento del documento " + nome(tipo, numero, data) + ": " + e.cosa +
                                      ". Esportazione non eseguita.");
        }
    }
    // `out` is a member, not a local variable, so it would be copied without the explicit move.
    return std::move(c.out);
}

// Resolves the typed folder, against `base` when one is given. An empty text, a path that cannot
// be parsed, one that is not of the file kind and a folder that does not exist all end in the same
// RunError.
fs::path cartellaDestinazione(std::string_view testo, const fs::path& base) {
    const std::string t = Trim(testo);
    std::optional<fs::path> p;
    try {
        const files::WindowsPath w = base.empty() ? files::windowsPath(t) : files::windowsPath(t, base);
        if (!t.empty() && w.kind == files::PathKind::File) p = w.path;
    } catch (const files::Error&) {
    }
    if (!p || !files::isFolder(*p)) throw framework::RunError("La cartella di destinazione " + t + " non esiste.");
    return *p;
}

void EsportaDati(const framework::RunLock& turno, Sorgente sorgente, std::string_view dal, std::string_view al,
                 const Impostazioni& s, const Avanzamento& avanzamento) {
    // Checked before the archives are read, so a wrong folder fails at once and not after the
    // whole composition.
    const fs::path cartella = cartellaDestinazione(s.CartellaDestinazione, turno.folder());
    const Esportazione e = componiEsportazione(turno, sorgente, dal, al, s, avanzamento);
    // The list holds pointers into `e`, which has to live until the call returns.
    scriviInsieme(cartella, {{kTescon, &e.tescon}, {kRigcon, &e.rigcon}, {kRigiva, &e.rigiva}}, s.CartellaDestinazione);
}

Genere genereDocumento(std::string_view tipo) {
    // Kinds are matched exactly after trimming, upper and lower case included. This is stricter
    // than vendita, so a kind spelled in capitals can count as a sale and still be Altro here,
    // with a blank causal.
    static const std::map<std::string, Genere, std::less<>> generi = {
        {A::DatiFattura::kFattura, Genere::Fattura},
        {A::DatiFattura::kRicevuta, Genere::Ricevuta},
        {A::DatiFattura::kFatturaAccredito, Genere::NotaFattura},
        {"Fat. Accr. n.", Genere::NotaFattura},
        {A::DatiFattura::kRicevutaAccredito, Genere::NotaRicevuta},
        {"Ric. Accr. n.", Genere::NotaRicevuta}};
    const auto it = generi.find(Trim(tipo));
    return it == generi.end() ? Genere::Altro : it->second;
}

// Replaces the files as a group in two phases: first all new contents are written aside, then they
// are put in place one after the other. A failure in the first phase leaves the existing files as
// they were.
void scriviInsieme(const fs::path& cartella, const std::vector<FileUscita>& uscite, std::string_view descrizione) {
    std::vector<std::unique_ptr<files::AtomicFile>> file;
    // Name of the file being worked on, kept outside the try blocks so that the handlers can
    // report it.
    std::string inCorso;
    try {
        for (const FileUscita& u : uscite) {
            inCorso = u.nome;
            file.push_back(std::make_unique<files::AtomicFile>(files::resolve(cartella, u.nome)));
            for (const std::string& r : *u.righe) file.back()->writeLine(r);
        }
    } catch (const files::Error& err) {
        throw framework::RunError("Impossibile scrivere il file " + inCorso + " in " + std::string(descrizione) + ": " +
                                  err.what());
    }
    // All are whole aside: only now do they replace the old ones. Should one of them fail
    // to, those already put in place get their old content back.
    std::vector<std::optional<std::string>> vecchi;
    // The old contents are all read before the first commit, while the files still hold them. An
    // empty optional records that there was no file under that name.
    try {
        for (const FileUscita& u : uscite) {
            inCorso = u.nome;
            const fs::path p = files::resolve(cartella, u.nome);
            vecchi.push_back(files::exists(p) && !files::isFolder(p) ? std::optional(files::readFile(p)) : std::nullopt);
        }
        // `file`, `uscite` and `vecchi` run in parallel, so one index means the same output in all
        // three.
        for (size_t i = 0; i < file.size(); ++i) {
            inCorso = uscite[i].nome;
            try {
                file[i]->commit();
            } catch (const files::Error&) {
                // Only the files before i were replaced. If the third commit fails, the first two
                // get their old text back, or are removed if they did not exist before.
                for (size_t j = 0; j < i; ++j) {
                    const fs::path p = files::resolve(cartella, uscite[j].nome);
                    try {
                        if (vecchi[j]) files::writeFile(p, *vecchi[j]);
                        else files::removeIfPresent(p);
                    } catch (const files::Error&) {
                    }
                }
                // Passes on the commit's error, not one from the restoring, whose own errors end
                // in the inner handler. `inCorso` still names the file that failed, so the message
                // below is about that one.
                throw;
            }
        }
    } catch (const files::Error& err) {
        throw framework::RunError("Impossibile scrivere il file " + inCorso + " in " + std::string(descrizione) + ": " +
                                  err.what());
    }
}

} // namespace ledger
