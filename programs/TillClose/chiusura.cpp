/*
 * Computes and prints the closing of a cash day that runs from one afternoon to the next.
 * StampaChiusura turns the reference date into a GiornataCassa, Lettura loads cards, charges,
 * documents, payments and payment forms into memory, and componi joins them by card number and
 * document key into a Chiusura. righeChiusura then renders that result as text without touching
 * the archives. Rows and totals come from the same pass over the cards, but the totals also take
 * in cards that have no row.
 */
#include "programs/TillClose/chiusura.h"

#include "programs/till_common/celle.h"
#include "programs/till_common/documenti.h"
#include "programs/till_common/forme_pagamento.h"
#include "programs/till_common/importi.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace tillclose {

namespace {

namespace A = archives;
namespace box = framework::print::box;
using framework::print::figure;
using framework::print::row;
using framework::print::rule;
using text::Currency;
using till::cellaImporto;
using till::cellaImportoNonNullo;

// The cash day's first day ends and the next day's closing begins after this time.
constexpr const char kCambioCassa[] = "1500";
constexpr int kHotel = 1;
constexpr size_t kImporto = 8;

// Widths without the frame: 68 plus 8 vertical lines makes the report's 76 columns.
// kBilancioChiuso reaches the same 76 with its indent: 6 + 64 + 6.
const std::vector<int> kColonne = {5, 8, 8, 8, 8, 11, 20};
const std::vector<int> kBilancio = {20, 8, 20, 8};
const std::vector<int> kBilancioChiuso = {20, 8, 20, 8, 8};
const std::string kRientro(6, ' ');

std::string blanks(size_t n) { return std::string(n, ' '); }

// An amount of the archives; an empty one adds nothing.
Currency importo(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }
// Null reads as 0, which elencata and componi take as having no head.
std::int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

// A note or a holder: its first 20 characters, trimmed, in a cell of 20.
std::string cella20(std::string_view s) { return till::cellaTesto(s, 20); }

// A guest card. Without a family head, component 1 of a group and a card outside a group get a
// row; component 2 with CodiceCapoGruppo 40 does not, and its figures go to a head's row if there
// is one.
struct Scheda {
    std::int32_t NumeroProgressivo = 0;
    std::string NumeroCamera, NumeroSchedina;
    std::int32_t CodiceCapoFamiglia = 0, CodiceCapoGruppo = 0;
    int NumeroComponente = 0;

    // A family member and a later group member have no row of their own.
    bool elencata() const { return CodiceCapoFamiglia <= 0 && !(NumeroComponente > 1 && CodiceCapoGruppo > 0); }
};

struct Documento {
    till::ChiaveDocumento chiave;
    std::string Orario, NomeDitta;
    Currency CorrNonPagato;
};

struct Pagamento {
    std::string Sigla;
    Currency Importo;
};

// What one card paid and left open in the cash day.
struct Figure {
    Currency aperti, albergo, conto, pos;
    Currency nonPagati;  // CorrNonPagato of every invoice or receipt without any payment
    // This and the two fields below describe the last document read, each document overwriting the
    // one before.
    bool ultimoNonPagato = false;
    Currency importoUltimo;
    std::string dittaUltimo;
};

// Loads the archives into lists and maps, then joins them. Use an object for one leggi: the lists
// and sums grow with each call, so a second one would count everything twice. It keeps references
// to the folder and the cash day, which must outlive it.
class Lettura {
public:
    Lettura(const std::filesystem::path& folder, const GiornataCassa& g) : folder_(folder), g_(g) {}

    // The loads do not depend on one another, but componi needs them all, including the payment
    // forms that tell card payments from the rest.
    Chiusura leggi() {
        leggiSchede();
        leggiAddebiti();
        leggiFatture();
        forme_ = till::FormePagamento::leggi(folder_);
        return componi();
    }

private:
    db::Database apri(const char* file) const { return db::Database::open(file, folder_, true); }

    // Runs `f` on each row of a selection, the values bound.
    template <class F>
    static void ogniRiga(db::Database& d, std::string_view sql, const std::vector<db::Value>& params, F f) {
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
        for (; !rs.eof(); rs.moveNext()) f(rs);
    }

    // Takes the cards whose stay touches either calendar day. For 01/03/2024 that means arrival by
    // 20240302 and departure from 20240301 on, so a guest leaving on the 1st is still read. The
    // order by room becomes the order of the printed rows.
    void leggiSchede() {
        db::Database d = apri(A::file::SchedaCliente);
        ogniRiga(d,
                 "SELECT NumeroHotel, NumeroProgressivo, NumeroCamera, NumeroComponente, CodiceCapoFamiglia, "
                 "CodiceCapoGruppo, NumeroSchedina FROM Scheda_Cliente WHERE DataArrivo <= ? AND DataPartenza >= ? "
                 "ORDER BY NumeroCamera, NumeroProgressivo",
                 {db::Value(g_.N8), db::Value(g_.D8)}, [&](db::Recordset& rs) {
            if (numero(rs.value("NumeroHotel")) != kHotel) return;
            Scheda s;
            s.NumeroProgressivo = numero(rs.value("NumeroProgressivo"));
            s.NumeroCamera = rs.value("NumeroCamera").toText();
            s.NumeroSchedina = rs.value("NumeroSchedina").toText();
            s.CodiceCapoFamiglia = numero(rs.value("CodiceCapoFamiglia"));
            s.CodiceCapoGruppo = numero(rs.value("CodiceCapoGruppo"));
            s.NumeroComponente = static_cast<int>(numero(rs.value("NumeroComponente")));
            schede_.push_back(std::move(s));
        });
    }

    // The open charges of the same cards, up to the day after D with no lower bound.
    void leggiAddebiti() {
        db::Database d = apri(A::file::ContoCliente);
        // The values fill the question marks by position: the hotel for the charges, the hotel
        // again for the cards, then the two dates. The inner selection repeats the bounds of
        // leggiSchede; keep them equal, or cards in the report could lack their charges.
        ogniRiga(d,
                 "SELECT CodiceCliente, Fatturato, DataAddebito, Importo FROM Conto_Cliente WHERE NumeroHotel = ? AND "
                 "CodiceCliente In (Select NumeroProgressivo From Scheda_Cliente In 'Scheda_Cliente.mdb' Where "
                 "NumeroHotel = ? And DataArrivo <= ? And DataPartenza >= ?) ORDER BY CodiceCliente, DataAddebito",
                 {db::Value(kHotel), db::Value(kHotel), db::Value(g_.N8), db::Value(g_.D8)}, [&](db::Recordset& rs) {
            if (text::equalsNoCase(rs.value("Fatturato").toText(), A::Conto_Cliente::kFatturato)) return;
            if (rs.value("DataAddebito").toText() > g_.N8) return;
            aperti_[numero(rs.value("CodiceCliente"))] += importo(rs.value("Importo"));
        });
    }

    // The documents of the cash day by card; their payments, and the cash movements of the cash
    // day by their kind.
    void leggiFatture() {
        db::Database d = apri(A::file::Fatture);
        // Both bounds included.
        const std::vector<db::Value> bounds{db::Value(kHotel), db::Value(g_.D8), db::Value(g_.N8)};
        ogniRiga(d,
                 "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, Orario, CodiceCliente, "
                 "CorrNonPagato, NomeDitta FROM DatiFattura WHERE NumeroHotel = ? AND DataEmissione >= ? AND "
                 "DataEmissione <= ?",
                 bounds, [&](db::Recordset& rs) {
            Documento doc{till::ChiaveDocumento::di(rs), rs.value("Orario").toText(), rs.value("NomeDitta").toText(),
                          importo(rs.value("CorrNonPagato"))};
            // The query takes two whole days and the hour decides here. For 01/03/2024 a document
            // of that day at 1000 is dropped and one of the next day at 1000 is kept. Documents
            // are appended as read, and figureDi takes the last one as the card's last.
            if (g_.contiene(doc.chiave.DataEmissione, doc.Orario))
                documenti_[numero(rs.value("CodiceCliente"))].push_back(std::move(doc));
        });
        ogniRiga(d,
                 "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, Orario, Sigla, Importo, "
                 "Nota FROM Incassi WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ?",
                 bounds, [&](db::Recordset& rs) {
            till::ChiaveDocumento k = till::ChiaveDocumento::di(rs);
            const Currency euro = importo(rs.value("Importo"));
            // The payment goes under its document's key whatever its own time. Were the time test
            // put first, a document of the cash day whose payment bears a time outside it would
            // look unpaid.
            pagamenti_[k].push_back({rs.value("Sigla").toText(), euro});
            if (!g_.contiene(k.DataEmissione, rs.value("Orario").toText())) return;
            Movimento m{euro, cella20(rs.value("Nota").toText())};
            // For a cash movement TipoDocumento holds its kind. A payment whose type matches none
            // of the four is kept in pagamenti_ alone.
            auto is = [&](const char* tipo) { return text::equalsNoCase(k.TipoDocumento, tipo); };
            if (is(A::Incassi::kEsterni)) esterni_.push_back(m);
            else if (is(A::Incassi::kEntrate)) entrate_.push_back(m);
            else if (is(A::Incassi::kUscite)) uscite_.push_back(m);
            else if (is(A::Incassi::kFondoCassa)) fondi_.push_back(m);
        });
    }

    // Sums one card's charges and documents. The document's type comes first: account documents go
    // to conto whatever the payment form, the others are split into pos and albergo.
    Figure figureDi(const Scheda& s) const {
        Figure f;
        if (auto it = aperti_.find(s.NumeroProgressivo); it != aperti_.end()) f.aperti = it->second;
        auto docs = documenti_.find(s.NumeroProgressivo);
        if (docs == documenti_.end()) return f;
        static const std::vector<Pagamento> kNessuno;
        for (const Documento& doc : docs->second) {
            auto p = pagamenti_.find(doc.chiave);
            const std::vector<Pagamento>& pagati = p == pagamenti_.end() ? kNessuno : p->second;
            f.importoUltimo = doc.CorrNonPagato;
            f.dittaUltimo = doc.NomeDitta;
            if (till::documentoConto(doc.chiave.TipoDocumento)) {
                // An account document is never left unpaid, paid or not.
                for (const Pagamento& x : pagati) f.conto += x.Importo;
                f.ultimoNonPagato = false;
                continue;
            }
            for (const Pagamento& x : pagati) {
                // A code that is no payment form counts as the hotel's.
                if (forme_.diClasse(x.Sigla, A::CodiciVari::kCarta)) f.pos += x.Importo;
                else f.albergo += x.Importo;
            }
            f.ultimoNonPagato = pagati.empty();
            // One payment, however small, makes the document paid here. With CorrNonPagato 80 and
            // no payment it adds 80; with a single payment of 10 it adds nothing, and the 10 goes
            // to albergo or pos.
            if (pagati.empty()) f.nonPagati += doc.CorrNonPagato;
        }
        return f;
    }

    // Makes all the rows first and adds the figures in a second pass, because a member may come
    // before its head in room order. No row is added after the first loop, so the pointers from
    // rigaDi stay valid.
    Chiusura componi() const {
        Chiusura c;
        // Where each card's row is: its own, its head's (family first, then group), or none.
        std::unordered_map<std::int32_t, size_t> righe;
        for (const Scheda& s : schede_) {
            if (!s.elencata()) continue;
            righe.emplace(s.NumeroProgressivo, c.camere.size());
            // The braces follow the field order of RigaCamera; a field inserted there shifts these
            // values.
            c.camere.push_back({s.NumeroCamera, s.NumeroSchedina, {}, {}, {}, {}, false, {}, {}});
        }
        // A listed card was given a row above, so at() finds it. Another card goes to its family
        // head if that has a row, else to its group head; null means that neither has one.
        auto rigaDi = [&](const Scheda& s) -> RigaCamera* {
            if (s.elencata()) return &c.camere[righe.at(s.NumeroProgressivo)];
            for (std::int32_t capo : {s.CodiceCapoFamiglia, s.CodiceCapoGruppo})
                if (auto it = righe.find(capo); capo > 0 && it != righe.end()) return &c.camere[it->second];
            return nullptr;
        };
        for (const Scheda& s : schede_) {
            const Figure f = figureDi(s);
            // The totals grow before the row is looked up, so a card without a row still counts.
            // Unpaid documents enter this total but not the row's sospesi: with 20 of open charges
            // and 80 unpaid, the total grows by 100 and the row by 20.
            c.totaleSospesi += f.aperti + f.nonPagati;
            c.totaleAlbergo += f.albergo;
            c.totaleConto += f.conto;
            c.totalePos += f.pos;
            RigaCamera* r = rigaDi(s);
            if (!r) continue;
            r->sospesi += f.aperti;
            r->albergo += f.albergo;
            r->conto += f.conto;
            r->pos += f.pos;
            // Marks the card's own row alone; a member's unpaid document enters the total without
            // marking its head's row.
            if (s.elencata() && f.ultimoNonPagato) {
                r->nonPagato = true;
                r->importoNonPagato = f.importoUltimo;
                r->ditta = f.dittaUltimo;
            }
        }
        c.entrate = esterni_;
        c.entrate.insert(c.entrate.end(), entrate_.begin(), entrate_.end());
        c.uscite = uscite_;
        c.fondi = fondi_;
        return c;
    }

    const std::filesystem::path& folder_;
    const GiornataCassa& g_;
    std::vector<Scheda> schede_;
    std::unordered_map<std::int32_t, Currency> aperti_;
    std::unordered_map<std::int32_t, std::vector<Documento>> documenti_;
    std::unordered_map<till::ChiaveDocumento, std::vector<Pagamento>, till::HashChiaveDocumento> pagamenti_;
    std::vector<Movimento> esterni_, entrate_, uscite_, fondi_;
    till::FormePagamento forme_;
};

// A framed table of the seven columns.
struct Tabella {
    // Appends to the caller's list. row gets no widths, so callers pass cells already as wide as
    // kColonne says.
    std::vector<std::string>& out;
    void cima() { out.push_back(rule(box::TopLeft, kColonne, box::Down, box::TopRight)); }
    void separa() { out.push_back(rule(box::Right, kColonne, box::Cross, box::Left)); }
    void chiudi() { out.push_back(rule(box::BottomLeft, kColonne, box::Up, box::BottomRight)); }
    void riga(const std::vector<std::string>& cells) { out.push_back(row(cells)); }
};

std::string cellaCamera(const RigaCamera& r) { return " " + figure(text::Trim(r.NumeroCamera), 3) + " "; }

void tabellaCamere(std::vector<std::string>& out, const Chiusura& c) {
    Tabella t{out};
    t.cima();
    t.riga({" Cam ", "Sospesi ", "Albergo ", "Albergo*", "  POS   ", "  N. P.S.  ", " Schedina Manuale   "});
    t.separa();
    for (const RigaCamera& r : c.camere) {
        const std::string schedina = figure(text::Trim(r.NumeroSchedina), 10) + " ";
        // An unpaid last document takes over the whole row: its amount stands in the first amount
        // column and the row's own sums are not printed. The printed column therefore need not add
        // up to the total below it.
        if (r.nonPagato) {
            t.riga({cellaCamera(r), cellaImporto(r.importoNonPagato, kImporto), blanks(8), blanks(8), blanks(8),
                    schedina, text::fitLeft(r.ditta, 20)});
        } else {
            t.riga({cellaCamera(r), cellaImportoNonNullo(r.sospesi, kImporto), cellaImportoNonNullo(r.albergo, kImporto),
                    cellaImportoNonNullo(r.conto, kImporto), cellaImportoNonNullo(r.pos, kImporto), schedina,
                    blanks(20)});
        }
    }
    t.separa();
    t.riga({blanks(5), cellaImporto(c.totaleSospesi, kImporto), cellaImporto(c.totaleAlbergo, kImporto),
            cellaImporto(c.totaleConto, kImporto), cellaImporto(c.totalePos, kImporto), blanks(11), blanks(20)});
    t.chiudi();
}

void tabellaMovimenti(std::vector<std::string>& out, const Chiusura& c) {
    Tabella t{out};
    t.cima();
    t.riga({"Cassa", "Entrate ", "Uscite  ", blanks(8), blanks(8), blanks(11), " Descrizione        "});
    t.separa();
    Currency entrate, uscite;
    for (const Movimento& m : c.entrate) {
        t.riga({blanks(5), cellaImporto(m.importo, kImporto), blanks(8), blanks(8), blanks(8), blanks(11), m.nota});
        entrate += m.importo;
    }
    for (const Movimento& m : c.uscite) {
        // Money paid out is stored negative and printed positive: -50 shows as 50 and adds 50 to
        // uscite.
        t.riga({blanks(5), blanks(8), cellaImporto(-m.importo, kImporto), blanks(8), blanks(8), blanks(11), m.nota});
        uscite += -m.importo;
    }
    t.separa();
    t.riga({blanks(5), cellaImporto(entrate, kImporto), cellaImporto(uscite, kImporto), blanks(8), blanks(8),
            blanks(11), blanks(20)});
    t.chiudi();
}

// Sets money out on the left against money in on the right. With float 100, cards 50, albergo 200,
// conto 30, other receipts 20, payments out 15 and a withdrawal of 235, both sides come to 400 and
// the difference is 0; a larger withdrawal makes it negative. Card payments stand on both sides
// and cancel out.
void tabellaBilancio(std::vector<std::string>& out, const Chiusura& c, Currency prelievo) {
    Currency uscite, entrate;
    auto riga = [&](const std::string& sinistra, const std::string& importoSinistra, const std::string& destra,
                    const std::string& importoDestra) {
        out.push_back(kRientro + row({sinistra, importoSinistra, destra, importoDestra}));
    };
    out.push_back(kRientro + rule(box::TopLeft, kBilancio, box::Down, box::TopRight));
    riga(" Descrizione        ", " Uscite ", " Descrizione        ", "Entrate ");
    out.push_back(kRientro + rule(box::Right, kBilancio, box::Cross, box::Left));
    // The float stands on both sides, so it leaves the difference as it is.
    for (const Movimento& m : c.fondi) {
        riga("FONDO CASSA         ", cellaImporto(m.importo, kImporto), "FONDO CASSA         ",
             cellaImporto(m.importo, kImporto));
        uscite += m.importo;
        entrate += m.importo;
    }
    riga("BANCA               ", cellaImporto(c.totalePos, kImporto), "POS                 ",
         cellaImporto(c.totalePos, kImporto));
    uscite += c.totalePos;
    entrate += c.totalePos;
    riga(blanks(20), blanks(8), "ALBERGO             ", cellaImporto(c.totaleAlbergo, kImporto));
    entrate += c.totaleAlbergo;
    riga(blanks(20), blanks(8), "ALBERGO *           ", cellaImporto(c.totaleConto, kImporto));
    entrate += c.totaleConto;
    for (const Movimento& m : c.entrate) {
        riga(blanks(20), blanks(8), m.nota, cellaImporto(m.importo, kImporto));
        entrate += m.importo;
    }
    for (const Movimento& m : c.uscite) {
        riga(m.nota, cellaImporto(-m.importo, kImporto), blanks(20), blanks(8));
        uscite += -m.importo;
    }
    riga("PRELIEVO FINALE     ", cellaImporto(prelievo, kImporto), blanks(20), blanks(8));
    uscite += prelievo;
    // The difference opens a fifth column below the last row.
    out.push_back(kRientro + rule(box::Right, kBilancioChiuso, box::Cross, box::TopRight));
    out.push_back(kRientro + row({blanks(20), cellaImporto(uscite, kImporto), blanks(20), cellaImporto(entrate, kImporto),
                                  cellaImporto(entrate - uscite, kImporto)}));
    out.push_back(kRientro + rule(box::BottomLeft, kBilancioChiuso, box::Up, box::BottomRight));
}

// Nine lines of the breakdown: eight counted pieces, then the coins; every amount ends in the
// same column.
void righeScomposizione(std::vector<std::string>& out, const Scomposizione& s) {
    // The labels follow kTagli by index, with the cheques in slot 7; a change of the face values
    // has to be made in both places.
    static const char* const kEtichette[] = {
        " N.PEZZI DA : € 500,00 : ", "            : € 200,00 : ", "            : € 100,00 : ",
        "            : €  50,00 : ", "            : €  20,00 : ", "            : €  10,00 : ",
        "            : €   5,00 : ", "            : assegni  : "};
    auto pezzi = [&](const char* etichetta, long n, Currency euro) {
        // The first character is the sign, which leaves room for two digits: 12 fits in three
        // characters, while 100 needs four and becomes asterisks. This cap also keeps the
        // subtraction below from wrapping.
        std::string conta = (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n);
        if (conta.size() > 3) conta = "***";
        out.push_back(blanks(3 - conta.size()) + etichetta + conta + " per € " + cellaImporto(euro, kImporto));
    };
    for (size_t i = 0; i < kTagli.size(); ++i) pezzi(kEtichette[i], s.pezzi[i], s.banconote[i]);
    pezzi(kEtichette[7], s.assegni, s.importoAssegni);
    // A label of 25, 8 blanks and 2 for the euro sign and its blank make 35, the same as 25 + 3 +
    // 7 in the lines above, so the amounts line up.
    out.push_back(std::string("            : Monete   : ") + blanks(8) + "€ " + cellaImporto(s.monete, kImporto));
}

} // namespace

// Adds amounts, not counts, so pezzi and assegni have no effect on it.
Currency Scomposizione::totale() const {
    Currency t = monete + importoAssegni;
    for (Currency c : banconote) t += c;
    return t;
}

// addDays carries over the end of a month: 29/02/2024 gives D8 20240229 and N8 20240301.
GiornataCassa GiornataCassa::di(std::string_view DataRif) {
    const std::optional<text::Date> d = text::parseDdmmyyyy(DataRif);
    if (!d) throw std::invalid_argument("La data di riferimento \"" + std::string(DataRif) + "\" non è una data gg/mm/aaaa.");
    return {text::toYyyymmdd(*d), text::toYyyymmdd(d->addDays(1))};
}

// Times compare as text, which works for four digits with leading zeros: "0900" sorts before
// "1500". On N8 "1500" is in and "1501" is out; on D8 it is the reverse. An empty Orario sorts
// first, so it counts on N8 and not on D8.
bool GiornataCassa::contiene(std::string_view DataEmissione, std::string_view Orario) const {
    return (DataEmissione == D8 && Orario > kCambioCassa) || (DataEmissione == N8 && Orario <= kCambioCassa);
}

Chiusura leggiChiusura(const std::filesystem::path& folder, const GiornataCassa& giornata) {
    return Lettura(folder, giornata).leggi();
}

std::vector<std::string> righeChiusura(const Chiusura& c, std::string_view DataRif, Currency prelievo,
                                       const Scomposizione& s, std::string_view hotel, text::Date now) {
    std::vector<std::string> out;
    const std::string nome = text::RTrim(hotel);
    // 59 for the name, a blank and 16 for the time stamp fill the 76 columns. A longer name
    // becomes 59 asterisks instead of being cut.
    out.push_back((nome.size() > 59 ? std::string(59, '*') : text::padRight(nome, 59)) + " " +
                  text::Format(now, "dd/mm/yyyy hh:nn"));
    out.push_back(blanks(24) + "CHIUSURA CASSA DEL " + std::string(DataRif));
    out.emplace_back();
    tabellaCamere(out, c);
    out.emplace_back();
    tabellaMovimenti(out, c);
    out.emplace_back();
    tabellaBilancio(out, c, prelievo);
    out.emplace_back();
    righeScomposizione(out, s);
    return out;
}

void StampaChiusura(const std::filesystem::path& folder, const std::string& DataRif, Currency prelievo,
                    const Scomposizione& s, const framework::print::Clock& clock,
                    const framework::print::PrintMenu& menu) {
    const GiornataCassa giornata = GiornataCassa::di(DataRif);
    const Chiusura c = leggiChiusura(folder, giornata);
    const std::optional<framework::Hotel> hotel = framework::findHotel(kHotel, framework::HotelKey::Numero, folder);
    // A hotel that is not found does not stop the report, which then prints under this fixed name.
    const std::string nome = hotel ? hotel->RagioneSociale : "HOTEL";
    const text::Date now = clock ? clock() : text::Date::now();
    framework::print::writeReport(righeChiusura(c, DataRif, prelievo, s, nome, now), folder);
    // Reached after writeReport returns, so an exception while writing opens no menu.
    if (menu) menu();
}

} // namespace tillclose
