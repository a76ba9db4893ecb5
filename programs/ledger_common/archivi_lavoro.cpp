/*
 * Copies a period's invoices, receipts and credits from the archives into two work databases for
 * an export. CopiaDocumenti converts the typed dates, reads every needed table into memory, then
 * rebuilds the invoice file and after it the credit file, each inside one transaction. Invoices
 * are copied row by row, while receipts of the same hotel, date, kind and series are merged into
 * one document. The functions that write take a RunLock, which also tells them the folder.
 * CopiaPerNome offers the copy by field name to other code.
 */
#include "programs/ledger_common/archivi_lavoro.h"

#include "programs/ledger_common/tabella.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/currency.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace ledger {

namespace {

namespace A = archives;
namespace fs = std::filesystem;
using text::Currency;

// Writes rows into a work table by field name: each work field takes the archive field of the
// same name; a field the work table lacks is left out, one the archive lacks stays Null.
class Scrittore {
public:
    // Matches the fields once and keeps their places in the source, in the same order as the
    // columns of the INSERT. `sorgente` is read only here, so it may go away afterwards; the
    // database must outlive the writer.
    Scrittore(db::Database& d, const db::TableDef& def, const Tabella& sorgente) : d_(d) {
        std::string campi, posti;
        for (const db::FieldDef& f : def.fields) {
            const int i = sorgente.posto(f.name);
            if (i < 0) continue;
            dalla_.push_back(i);
            campi += (campi.empty() ? "[" : ", [") + f.name + "]";
            posti += posti.empty() ? "?" : ", ?";
        }
        sql_ = "INSERT INTO [" + def.name + "] (" + campi + ") VALUES (" + posti + ")";
    }
    // The row must have the column order of the table given to the constructor: values are taken
    // by place, not by name.
    void copia(const std::vector<db::Value>& riga) {
        valori_.clear();
        for (int i : dalla_) valori_.push_back(riga[i]);
        d_.execute(sql_, valori_);
    }

private:
    db::Database& d_;
    std::vector<int> dalla_;
    std::string sql_;
    // Kept between calls only to reuse its memory; copia clears it first.
    std::vector<db::Value> valori_;
};

// Writes whole rows given in the work table's own field order.
class Inseritore {
public:
    Inseritore(db::Database& d, const db::TableDef& def) : d_(d) {
        std::string campi, posti;
        for (const db::FieldDef& f : def.fields) {
            campi += (campi.empty() ? "[" : ", [") + f.name + "]";
            posti += posti.empty() ? "?" : ", ?";
        }
        sql_ = "INSERT INTO [" + def.name + "] (" + campi + ") VALUES (" + posti + ")";
    }
    // Needs one value for each field of the definition, in its order; a new field in the
    // definition means a new value in every hand-built row.
    void scrivi(const std::vector<db::Value>& valori) { d_.execute(sql_, valori); }

private:
    db::Database& d_;
    std::string sql_;
};

// The place of each field of a work table, by name.
int campo(const db::TableDef& def, std::string_view nome) {
    // The match is exact, capitals included. A miss is a mistake in the program and not in the
    // data, hence logic_error.
    for (size_t i = 0; i < def.fields.size(); ++i)
        if (def.fields[i].name == nome) return static_cast<int>(i);
    throw std::logic_error("campo di lavoro " + std::string(nome));
}

struct Archivi {
    Tabella dati, dettaglio, incassi, scorporo, sospesi, pagamenti;
};

// Loads everything before any work file is touched, so an archive that can't be read stops the run
// with the old work files still in place. The dates are yyyymmdd.
Archivi leggiArchivi(const fs::path& folder, const std::string& dal, const std::string& al) {
    Archivi a;
    framework::readArchive(folder, A::file::Fatture, [&](db::Database& d) {
        a.dati = leggi(d, A::file::Fatture, A::DatiFattura::kTable, A::DatiFattura::DataEmissione, dal, al);
        a.dettaglio = leggi(d, A::file::Fatture, A::DettaglioFattura::kTable, A::DettaglioFattura::DataEmissione, dal, al);
        a.incassi = leggi(d, A::file::Fatture, A::Incassi::kTable, A::Incassi::DataEmissione, dal, al);
        a.scorporo = leggi(d, A::file::Fatture, A::ScorporoFattura::kTable, A::ScorporoFattura::DataEmissione, dal, al);
    });
    framework::readArchive(folder, A::file::Sospesi, [&](db::Database& d) {
        // Credits issued up to the period's end: one issued earlier travels with its payments.
        a.sospesi = leggi(d, A::file::Sospesi, A::Sospesi::kTable, A::Sospesi::DataEmissione, dal, al, true);
        a.pagamenti = leggi(d, A::file::Sospesi, A::Pagamenti::kTable, A::Pagamenti::DataPagamento, dal, al);
    });
    return a;
}

// A merged receipt document, its lines by VAT code and its takings by payment form.
struct Vari {
    // One value for each field of the work DatiFattura; the three totals enter it only when it is
    // written.
    std::vector<db::Value> testata;
    Currency pagato, nonPagato, totale;
    struct Riga {
        std::string iva;  // the code as text, for the match
        db::Value codice, voce, descrizione;
        Currency importo;
    };
    // Lines and takings stay in the order in which their code or form was first met, which is also
    // the order they are written in.
    std::vector<Riga> righe;
    std::vector<std::pair<std::string, Currency>> incassi;
};

// A document of the work DatiFattura in the order found: an invoice (its archive row) or a
// merged receipt document.
struct Uscita {
    // `indice` points into the archive's rows for an invoice and into the merged documents
    // otherwise; the flag says which.
    bool fattura = false;
    size_t indice = 0;
};

// Works in two passes. The first decides the order of the documents and adds up the receipts, the
// second writes. They can't be joined, because a merged document has its totals only after the
// last receipt has been seen.
void copiaFatture(db::Database& w, const Archivi& a) {
    static constexpr char F[] = "Fatture.mdb";
    const PostiChiave kd(a.dati, F, A::DatiFattura::kTable), kr(a.dettaglio, F, A::DettaglioFattura::kTable),
        ki(a.incassi, F, A::Incassi::kTable), ks(a.scorporo, F, A::ScorporoFattura::kTable);
    // The key places are hotel, date, kind, number and series; the number, place 3, is skipped
    // here because merging ignores it.
    const int hotel = kd.posti[0], data = kd.posti[1], tipo = kd.posti[2], contatore = kd.posti[4];
    const int pagato = a.dati.necessario(A::DatiFattura::CorrPagato, F, A::DatiFattura::kTable);
    const int nonPagato = a.dati.necessario(A::DatiFattura::CorrNonPagato, F, A::DatiFattura::kTable);
    const int totale = a.dati.necessario(A::DatiFattura::Totale, F, A::DatiFattura::kTable);
    const int annullato = a.dati.necessario(A::DatiFattura::Annullato, F, A::DatiFattura::kTable);
    const int rIva = a.dettaglio.necessario(A::DettaglioFattura::Iva, F, A::DettaglioFattura::kTable);
    const int rImporto = a.dettaglio.necessario(A::DettaglioFattura::Importo, F, A::DettaglioFattura::kTable);
    // These two columns may be missing: a negative place then leaves Null in the merged line,
    // while the columns asked for with `necessario` are required.
    const int rVoce = a.dettaglio.posto(A::DettaglioFattura::CodiceVoce);
    const int rDescrizione = a.dettaglio.posto(A::DettaglioFattura::Descrizione);
    const int iSigla = a.incassi.necessario(A::Incassi::Sigla, F, A::Incassi::kTable);
    const int iImporto = a.incassi.necessario(A::Incassi::Importo, F, A::Incassi::kTable);

    // Rows are grouped by their full document key, so each document finds its own without a scan
    // of the whole table.
    const auto righe = perChiave(a.dettaglio, kr), incassi = perChiave(a.incassi, ki),
               scorpori = perChiave(a.scorporo, ks);

    const db::TableDef& td = datiFatturaLavoro();
    std::vector<Vari> vari;
    std::map<std::string, size_t> variPerChiave;
    std::vector<Uscita> uscite;
    for (size_t n = 0; n < a.dati.righe.size(); ++n) {
        const std::vector<db::Value>& d = a.dati.righe[n];
        // Documents without a hotel number, or with zero or less, reach neither the invoices nor
        // the merged receipts.
        if (d[hotel].isNull() || d[hotel].toLong() <= 0) continue;
        if (fattura(testo(d[tipo]))) {
            uscite.push_back({true, n});
            continue;
        }
        // Receipts with nothing paid and cancelled ones drop out before a merged document is
        // opened, so a day with only such receipts leaves no "Vari" document.
        if (importo(d[pagato]) == Currency() || testo(d[annullato]) == A::DatiFattura::kAnnullato) continue;
        // The document number is left out on purpose: that is what makes receipts 7 and 8 of one
        // day meet. The \x01 between the parts keeps "1","12" apart from "11","2".
        const std::string k = testo(d[hotel]) + '\x01' + testo(d[data]) + '\x01' + testo(d[tipo]) + '\x01' +
                              testo(d[contatore]);
        // The size before the insertion is the index the new document will get. Indexes are stored
        // and not pointers, because `vari` moves its elements as it grows.
        auto [it, nuovo] = variPerChiave.try_emplace(k, vari.size());
        if (nuovo) {
            Vari& v = vari.emplace_back();
            // Every field starts as one blank, so those not set below are written as " " and not
            // as Null.
            v.testata.assign(td.fields.size(), db::Value(" "));
            auto metti = [&](const char* nome, db::Value valore) { v.testata[campo(td, nome)] = std::move(valore); };
            auto dalla = [&](const char* nome) {
                const int p = a.dati.posto(nome);
                metti(nome, p < 0 ? db::Value() : d[p]);
            };
            for (const char* c : {A::DatiFattura::NumeroHotel, A::DatiFattura::DataEmissione,
                                  A::DatiFattura::TipoDocumento, A::DatiFattura::Contatore, A::DatiFattura::RiepAcc,
                                  A::DatiFattura::FormaPagamento, A::DatiFattura::Annullato, A::DatiFattura::NConto})
                dalla(c);
            // The merged document is numbered 1, whatever the numbers of its receipts, and the key
            // of its lines below repeats it.
            metti(A::DatiFattura::NDocumento, 1);
            metti(A::DatiFattura::NomeCliente, "Vari");
            metti(A::DatiFattura::CodiceCliente, 1);
            metti(A::DatiFattura::NPersone, 1);
            for (const char* c : {A::DatiFattura::CodiceDitta, A::DatiFattura::CodiceAbituale,
                                  A::DatiFattura::CodiceAgenzia, A::DatiFattura::CodiceAgente,
                                  A::DatiFattura::NumeroPrenotazione})
                metti(c, 0);
            metti(A::DatiFattura::Tariffa, Currency());
            // The merged document takes the position of its first counted receipt among the
            // invoices.
            uscite.push_back({false, it->second});
        }
        // Taken after the possible insertion above, which could have made an earlier reference
        // invalid.
        Vari& v = vari[it->second];
        v.pagato += importo(d[pagato]);
        v.nonPagato += importo(d[nonPagato]);
        v.totale += importo(d[totale]);
        // This key includes the receipt's own number, unlike `k`, so it finds the lines of this
        // receipt only.
        const std::string chiave = kd.di(d);
        for (size_t r : di(righe, chiave)) {
            const std::vector<db::Value>& l = a.dettaglio.righe[r];
            const std::string iva = testo(l[rIva]);
            // Lines are joined by VAT code alone. Two lines of 10.00 and 5.00 with the same code
            // become one of 15.00, which keeps the item and description of the first.
            auto riga = std::find_if(v.righe.begin(), v.righe.end(), [&](const Vari::Riga& x) { return x.iva == iva; });
            if (riga == v.righe.end())
                riga = v.righe.insert(v.righe.end(), {iva, l[rIva], rVoce < 0 ? db::Value() : l[rVoce],
                                                      rDescrizione < 0 ? db::Value() : l[rDescrizione], Currency()});
            riga->importo += importo(l[rImporto]);
        }
        for (size_t r : di(incassi, chiave)) {
            const std::vector<db::Value>& l = a.incassi.righe[r];
            const std::string sigla = testo(l[iSigla]);
            // Takings are added up in the same way, by payment form.
            auto inc = std::find_if(v.incassi.begin(), v.incassi.end(), [&](const auto& x) { return x.first == sigla; });
            if (inc == v.incassi.end()) inc = v.incassi.insert(v.incassi.end(), {sigla, Currency()});
            inc->second += importo(l[iImporto]);
        }
    }

    // Two kinds of writer are needed: archive rows are matched by field name, whereas merged rows
    // are built here in the work table's order.
    Scrittore dati(w, td, a.dati), dettaglio(w, A::DettaglioFattura::def(), a.dettaglio),
        incasso(w, A::Incassi::def(), a.incassi), scorporo(w, A::ScorporoFattura::def(), a.scorporo);
    Inseritore testate(w, td), righeVari(w, A::DettaglioFattura::def()), incassiVari(w, A::Incassi::def());
    for (const Uscita& u : uscite) {
        if (u.fattura) {
            const std::vector<db::Value>& d = a.dati.righe[u.indice];
            dati.copia(d);
            const std::string chiave = kd.di(d);
            // An invoice takes along its lines, takings and VAT breakdown; a merged document gets
            // no breakdown rows.
            for (size_t r : di(righe, chiave)) dettaglio.copia(a.dettaglio.righe[r]);
            for (size_t r : di(incassi, chiave)) incasso.copia(a.incassi.righe[r]);
            for (size_t r : di(scorpori, chiave)) scorporo.copia(a.scorporo.righe[r]);
            continue;
        }
        Vari& v = vari[u.indice];
        // The totals replace the blanks put there when the document was opened.
        v.testata[campo(td, A::DatiFattura::CorrPagato)] = v.pagato;
        v.testata[campo(td, A::DatiFattura::CorrNonPagato)] = v.nonPagato;
        v.testata[campo(td, A::DatiFattura::Totale)] = v.totale;
        testate.scrivi(v.testata);
        // The key of the merged document: its hotel, date, kind, number 1 and series.
        const std::array<db::Value, 5> chiave = {
            v.testata[campo(td, A::DatiFattura::NumeroHotel)], v.testata[campo(td, A::DatiFattura::DataEmissione)],
            v.testata[campo(td, A::DatiFattura::TipoDocumento)], v.testata[campo(td, A::DatiFattura::NDocumento)],
            v.testata[campo(td, A::DatiFattura::Contatore)]};
        for (const Vari::Riga& r : v.righe) {
            // Five key values and seven more must follow the field order of DettaglioFattura: the
            // quantity is 1, and the VAT code comes last with its original value, not the text
            // used for matching.
            std::vector<db::Value> riga(chiave.begin(), chiave.end());
            riga.insert(riga.end(), {db::Value(" "), db::Value(" "), r.voce, r.descrizione, 1, r.importo, r.codice});
            righeVari.scrivi(riga);
        }
        for (const auto& [sigla, somma] : v.incassi) {
            // Same rule for Incassi: the five key values, then form, sum and two blanks.
            std::vector<db::Value> riga(chiave.begin(), chiave.end());
            riga.insert(riga.end(), {db::Value(sigla), somma, db::Value(" "), db::Value(" ")});
            incassiVari.scrivi(riga);
        }
    }
}

// Walks through the credits and takes the payments from there, so a payment whose credit was not
// read, or is not of an invoice, is not copied.
void copiaSospesi(db::Database& w, const Archivi& a, const std::string& dal) {
    static constexpr char S[] = "Sospesi.mdb";
    const PostiChiave ks(a.sospesi, S, A::Sospesi::kTable), kp(a.pagamenti, S, A::Pagamenti::kTable);
    const int data = ks.posti[1], tipo = ks.posti[2];
    const auto pagamenti = perChiave(a.pagamenti, kp);
    Scrittore sospeso(w, A::Sospesi::def(), a.sospesi), pagamento(w, A::Pagamenti::def(), a.pagamenti);
    for (const std::vector<db::Value>& s : a.sospesi.righe) {
        if (!fattura(testo(s[tipo]))) continue;
        // The payments read are those of the period only, so a find here means "paid in the
        // period". With `dal` 20240301, a credit of 20240215 is kept if a payment was found and
        // skipped if not; one of 20240305 is kept either way.
        const auto it = pagamenti.find(ks.di(s));
        // A credit issued before the period is carried when it was paid in the period, so that
        // the payment reaches the export as it does when the export reads the archives.
        if (testo(s[data]) < dal && it == pagamenti.end()) continue;
        sospeso.copia(s);
        if (it != pagamenti.end())
            for (size_t p : it->second) pagamento.copia(a.pagamenti.righe[p]);
    }
}

} // namespace

// Every run that writes the work files must hold the lock of this one name; the lock is then
// passed on to the functions below.
framework::RunLock prendiTurno(const fs::path& folder) {
    return framework::RunLock(kTurno, "Un'altra postazione sta esportando i dati: riprovare fra poco.", folder);
}

// The archive's definition cut after NumeroPrenotazione, built once and shared by reference. That
// field must stay in the archive's definition, since the cut is placed by its name, and each field
// that copiaFatture sets must come no later, or `campo` throws.
const db::TableDef& datiFatturaLavoro() {
    static const db::TableDef def = [] {
        db::TableDef d = A::DatiFattura::def();
        const auto fine = std::find_if(d.fields.begin(), d.fields.end(), [](const db::FieldDef& f) {
            return f.name == A::DatiFattura::NumeroPrenotazione;
        });
        d.fields.erase(fine + 1, d.fields.end());
        return d;
    }();
    return def;
}

// Creation and rebuilding both take their tables from this list, so the two give the same layout.
// The pointers refer to definitions that are not copied.
std::vector<const db::TableDef*> tabelleFattureLavoro() {
    return {&datiFatturaLavoro(), &A::DettaglioFattura::def(), &A::ScorporoFattura::def(), &A::Incassi::def()};
}

std::vector<const db::TableDef*> tabelleSospesiLavoro() { return {&A::Sospesi::def(), &A::Pagamenti::def()}; }

// Tests the first three letters, capitals included: "Fattura" is an invoice, while "fattura" and
// an empty kind are treated as receipts.
bool fattura(std::string_view tipoDocumento) { return tipoDocumento.starts_with("Fat"); }

// "05/03/2024" becomes "20240305". A text shorter than ten characters is returned unchanged, so a
// date already in yyyymmdd passes through; what follows the tenth character is ignored.
std::string dataArchivio(std::string_view digitata) {
    if (digitata.size() < 10) return std::string(digitata);
    return std::string(digitata.substr(6, 4)) + std::string(digitata.substr(3, 2)) + std::string(digitata.substr(0, 2));
}

void CreaArchiviLavoro(const framework::RunLock& turno) {
    for (const auto& [nome, tabelle] : {std::pair{file::FattureDazuza, tabelleFattureLavoro()},
                                        std::pair{file::SospesiDazuza, tabelleSospesiLavoro()}}) {
        try {
            // Only a missing file is created, with empty tables; one that exists keeps its
            // content.
            if (!files::exists(files::resolve(turno.folder(), nome))) A::createWhole(nome, tabelle, turno.folder()).close();
        } catch (const std::exception& e) {
            // The file's name is added here because the caught error need not say which of the two
            // failed.
            throw framework::RunError("Impossibile creare l'archivio di lavoro " + std::string(nome) + ": " + e.what());
        }
    }
}

void CopiaDocumenti(const framework::RunLock& turno, std::string_view dal, std::string_view al) {
    const std::string da = dataArchivio(dal), a = dataArchivio(al);
    // Both copies work from this one reading, so invoices and credits describe the same state of
    // the archives.
    const Archivi archivi = leggiArchivi(turno.folder(), da, a);
    // Wraps a filling function so that its rows are committed together; if it throws, the commit
    // is never reached. `f` is captured by value because the wrapper outlives this parameter.
    auto inUnaTransazione = [](const std::function<void(db::Database&)>& f) {
        return [f](db::Database& d) {
            d.beginTrans();
            f(d);
            d.commitTrans();
        };
    };
    framework::rebuildWorkDatabase(turno, file::FattureDazuza, tabelleFattureLavoro(),
                                   inUnaTransazione([&](db::Database& w) { copiaFatture(w, archivi); }));
    try {
        framework::rebuildWorkDatabase(turno, file::SospesiDazuza, tabelleSospesiLavoro(),
                                       inUnaTransazione([&](db::Database& w) { copiaSospesi(w, archivi, da); }));
    } catch (const framework::RunError&) {
        // The documents without their credits would export half a period.
        try {
            // With no filling function, the invoice file is rebuilt with its tables empty, which
            // leaves nothing to export.
            framework::rebuildWorkDatabase(turno, file::FattureDazuza, tabelleFattureLavoro(), {});
        } catch (const framework::RunError&) {
        }
        // A failure of the clearing has been swallowed above, so what goes on to the caller is the
        // first error, the one that explains the run.
        throw;
    }
}

void CopiaDocumenti(const fs::path& folder, std::string_view dal, std::string_view al) {
    // The lock lives until the copy has ended, including when it ends with an exception.
    const framework::RunLock turno = prendiTurno(folder);
    CopiaDocumenti(turno, dal, al);
}

} // namespace ledger

namespace ledger {



// The order of the members matters: `sorgente` must be built before `scrittore`, whose constructor
// looks up the field places in it. It has column names and no rows, since the rows come from the
// caller.
struct CopiaPerNome::Dentro {
    Tabella sorgente;
    Scrittore scrittore;
    Dentro(db::Database& d, const db::TableDef& def, const std::vector<std::string>& campi)
        : sorgente{campi, {}}, scrittore(d, def, sorgente) {}
};

CopiaPerNome::CopiaPerNome(db::Database& d, const db::TableDef& def, const std::vector<std::string>& campi)
    : dentro_(std::make_unique<Dentro>(d, def, campi)) {}

// Defined here, where Dentro is complete, because unique_ptr needs the full type to delete it.
CopiaPerNome::~CopiaPerNome() = default;

// The row follows the order of the `campi` given to the constructor.
void CopiaPerNome::copia(const std::vector<db::Value>& riga) { dentro_->scrittore.copia(riga); }

} // namespace ledger
