/*
 * Reads the archives of a run into memory and answers questions about single days from there. Each
 * load turns rows into plain structs and files them by guest, day or document key, so the database
 * is not needed afterwards. RunArchives ties the loaders to one hotel and one period and runs each
 * the first time its data is asked for; archiviDi keeps that object in the DayContext, so that
 * those who share the context share the data. Days are yyyymmdd text and are compared as text.
 */
#include "programs/daytally_common/day_archives.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"

#include <algorithm>

namespace daytally {

namespace {

const std::vector<size_t> kNone;

// Reads fields by position: looked up by name once per recordset.
class Reader {
public:
    // at() reads whatever row is current, so one Reader serves a whole loop; it must not outlive
    // its recordset.
    explicit Reader(db::Recordset& rs) : rs_(rs) {}
    int col(const char* name) { return rs_.field(name).ordinal(); }
    db::Value at(int i) { return rs_.field(i).value(); }
    // The plain readers replace Null with a default, here kVuoto and below 0, and the difference
    // is then lost. Where Null has a meaning of its own, as in the document keys, the opt readers
    // keep it.
    std::string text(int i) {
        db::Value v = at(i);
        return v.isNull() ? std::string(archives::kVuoto) : v.toText();
    }
    std::optional<std::string> optText(int i) {
        db::Value v = at(i);
        if (v.isNull()) return std::nullopt;
        return v.toText();
    }
    long number(int i) {
        db::Value v = at(i);
        return v.isNull() ? 0 : v.toLong();
    }
    std::optional<int32_t> optNumber(int i) {
        db::Value v = at(i);
        if (v.isNull()) return std::nullopt;
        return v.toLong();
    }
    text::Currency money(int i) {
        db::Value v = at(i);
        return v.isNull() ? text::Currency() : v.toCurrency();
    }
    std::optional<text::Currency> optMoney(int i) {
        db::Value v = at(i);
        if (v.isNull()) return std::nullopt;
        return v.toCurrency();
    }

private:
    db::Recordset& rs_;
};

db::Recordset select(db::Database& d, const std::string& sql, std::vector<db::Value> params) {
    return d.openRecordset(sql, db::RecordsetType::Snapshot, params);
}

// Guest 101 on 15 June 2025 gives "101|20250615"; the bar keeps the number from running into the
// day.
std::string clientDay(int32_t cliente, std::string_view day) { return std::to_string(cliente) + "|" + std::string(day); }

std::optional<std::string> keyOf(const ChiaveDocumento& k) {
    // A document with a Null in any part of its key gets no key, so two incomplete documents never
    // match each other. The separator keeps numbers 1 and 23 apart from 12 and 3, and upper-casing
    // makes the type match whatever its case.
    if (!k.TipoDocumento || !k.NDocumento || !k.Contatore) return std::nullopt;
    return text::upper(*k.TipoDocumento) + '\x01' + std::to_string(*k.NDocumento) + '\x01' + std::to_string(*k.Contatore);
}

// The document key fields of a table that begins with them.
struct KeyCols {
    int tipo, numero, contatore;
    explicit KeyCols(Reader& r) : tipo(r.col("TipoDocumento")), numero(r.col("NDocumento")), contatore(r.col("Contatore")) {}
    ChiaveDocumento read(Reader& r) const { return {r.optText(tipo), r.optNumber(numero), r.optNumber(contatore)}; }
};

std::string shifted(std::string_view day, long days) {
    std::optional<text::Date> d = text::parseYyyymmdd(day);
    // A day that does not parse comes back unchanged, so the text comparisons that follow still
    // have a value to work with.
    return d ? text::toYyyymmdd(d->addDays(days)) : std::string(day);
}

} // namespace

// ------------------------------------------------------------------ cards
Schede Schede::load(const fs::path& file, int hotel, std::string_view first, std::string_view last, bool storico) {
    Schede out;
    out.storico_ = storico;
    db::Database d = db::Database::open(files::fromPath(file.filename()), file.parent_path(), true);
    // Departed guests are judged by the day they really left, the others by the planned day.
    // delGiorno makes the same choice through storico_, and the two must agree.
    const char* until = storico ? "DataPartenzaReale" : "DataPartenza";
    // Stays that touch the period are taken, the departure day included: for a period starting on
    // 20250615 a departure on 20250615 still qualifies. The room order set here is the order
    // delGiorno returns.
    db::Recordset rs = select(d,
                              std::string("SELECT * FROM Scheda_Cliente WHERE NumeroHotel = ? AND DataArrivo <= ? AND ") +
                                  until + " >= ? ORDER BY NumeroCamera",
                              {db::Value(hotel), db::Value(std::string(last)), db::Value(std::string(first))});
    Reader r(rs);
    int np = r.col("NumeroProgressivo"), cam = r.col("NumeroCamera"), arr = r.col("DataArrivo"),
        par = r.col("DataPartenza"), pr = r.col("DataPartenzaReale"), pt = r.col("Partito"), li = r.col("Lingua"),
        ad = r.col("AddebitoPeriodico");
    for (; !rs.eof(); rs.moveNext()) {
        Carta c;
        c.NumeroProgressivo = static_cast<int32_t>(r.number(np));
        c.NumeroCamera = r.text(cam);
        c.DataArrivo = r.text(arr);
        c.DataPartenza = r.text(par);
        c.DataPartenzaReale = r.text(pr);
        c.Partito = r.text(pt);
        c.Lingua = r.text(li);
        c.AddebitoPeriodico = static_cast<int>(r.number(ad));
        out.carte_.push_back(std::move(c));
    }
    return out;
}

std::vector<const Carta*> Schede::delGiorno(std::string_view D8) const {
    // The load covers the whole period, so each day needs its own test. A card from 20250612 to
    // 20250616 is returned for the 16th as well as the 12th. The pointers lead into carte_ and
    // hold only while this object is alive and its cards are unchanged.
    std::vector<const Carta*> out;
    for (const Carta& c : carte_) {
        const std::string& until = storico_ ? c.DataPartenzaReale : c.DataPartenza;
        if (c.DataArrivo <= D8 && until >= D8) out.push_back(&c);
    }
    return out;
}

// ------------------------------------------------------------------ charge lines
Conti Conti::load(const fs::path& file, int hotel, std::string_view from, std::string_view to, bool senzaAzzerate) {
    Conti out;
    db::Database d = db::Database::open(files::fromPath(file.filename()), file.parent_path(), true);
    std::string sql = "SELECT * FROM Conto_Cliente WHERE NumeroHotel = ? AND DataAddebito >= ? AND DataAddebito <= ?";
    if (senzaAzzerate) sql += " AND Fatturato <> 'A'";
    db::Recordset rs = select(d, sql, {db::Value(hotel), db::Value(std::string(from)), db::Value(std::string(to))});
    Reader r(rs);
    int cc = r.col("CodiceCliente"), da = r.col("DataAddebito"), va = r.col("VoceAddebito"), im = r.col("Importo"),
        qt = r.col("Quantità");
    const int fields = rs.fieldCount();
    for (; !rs.eof(); rs.moveNext()) {
        RigaConto l;
        l.CodiceCliente = static_cast<int32_t>(r.number(cc));
        l.DataAddebito = r.text(da);
        l.VoceAddebito = static_cast<int>(r.number(va));
        l.Importo = r.money(im);
        l.Quantita = static_cast<int>(r.number(qt));
        // Strings every column of the row together, so that two rows compare equal when all their
        // columns do. The \x01 after each value keeps neighbours from running together, and Null
        // is written as \x02 to differ from an empty text. Other loads leave identita empty.
        if (senzaAzzerate) {
            for (int i = 0; i < fields; ++i) {
                db::Value v = r.at(i);
                l.identita += v.isNull() ? std::string("\x02") : v.toText();
                l.identita += '\x01';
            }
        }
        // The row's position is taken before it is added, and both indexes are filled before the
        // move empties the day text they use as key. Positions are stored instead of pointers
        // because righe_ moves its rows as it grows.
        size_t n = out.righe_.size();
        out.perCliente_[clientDay(l.CodiceCliente, l.DataAddebito)].push_back(n);
        out.perGiorno_[l.DataAddebito].push_back(n);
        out.righe_.push_back(std::move(l));
    }
    return out;
}

const std::vector<size_t>& Conti::delCliente(int32_t cliente, std::string_view day) const {
    auto it = perCliente_.find(clientDay(cliente, day));
    return it == perCliente_.end() ? kNone : it->second;
}

const std::vector<size_t>& Conti::delGiorno(std::string_view day) const {
    auto it = perGiorno_.find(std::string(day));
    return it == perGiorno_.end() ? kNone : it->second;
}

// ------------------------------------------------------------------ board lines
static int64_t boardKey(int32_t cliente, int voce) { return (int64_t(cliente) << 20) ^ int64_t(voce & 0xFFFFF); }

Arrangiamenti Arrangiamenti::load(const fs::path& file, int hotel) {
    Arrangiamenti out;
    db::Database d = db::Database::open(files::fromPath(file.filename()), file.parent_path(), true);
    db::Recordset rs = select(d, "SELECT * FROM Arrangiamento WHERE NumeroHotel = ?", {db::Value(hotel)});
    Reader r(rs);
    int cc = r.col("CodiceCliente"), va = r.col("VoceAddebito"), pa = r.col("Pacchetto");
    for (; !rs.eof(); rs.moveNext()) {
        // Without this test a Null guest or item would read as 0 and pass for a real key.
        if (r.at(cc).isNull() || r.at(va).isNull()) continue;
        // The first row read for a guest and item stands. boardKey puts the guest above the low 20
        // bits and the item in them: guest 101 with item 7 gives 101 * 1048576 + 7 = 105906183.
        // Items have to stay between 0 and 1048575 to be told apart.
        out.first_.try_emplace(boardKey(static_cast<int32_t>(r.number(cc)), static_cast<int>(r.number(va))),
                               static_cast<int>(r.number(pa)));
    }
    return out;
}

std::optional<int> Arrangiamenti::pacchetto(int32_t cliente, int voce) const {
    auto it = first_.find(boardKey(cliente, voce));
    // No board line and a line with Pacchetto 0 are different answers; a Null Pacchetto was loaded
    // as 0.
    if (it == first_.end()) return std::nullopt;
    return it->second;
}

// ------------------------------------------------------------------ documents
const Documento* GiornoDocumenti::trova(const ChiaveDocumento& k) const {
    std::optional<std::string> key = keyOf(k);
    if (!key) return nullptr;
    auto it = indice.find(*key);
    return it == indice.end() ? nullptr : &documenti[it->second];
}

Documenti Documenti::load(const fs::path& folder, int hotel, std::string_view first, std::string_view last) {
    Documenti out;
    // One parameter list serves the five queries, so each must ask for hotel, first day and last
    // day in this order.
    std::vector<db::Value> params{db::Value(hotel), db::Value(std::string(first)), db::Value(std::string(last))};
    {
        db::Database f = db::Database::open(archives::file::Fatture, folder, true);
        {
            db::Recordset rs = select(f, "SELECT * FROM DatiFattura WHERE NumeroHotel = ? AND DataEmissione >= ? AND "
                                         "DataEmissione <= ?", params);
            Reader r(rs);
            KeyCols k(r);
            int de = r.col("DataEmissione"), ra = r.col("RiepAcc"), an = r.col("Annullato"), nv = r.col("NVoucher");
            for (; !rs.eof(); rs.moveNext()) {
                GiornoDocumenti& g = out.giorni_[r.text(de)];
                ChiaveDocumento key = k.read(r);
                // size() is the position the document is about to take. When a key comes twice on
                // one day, trova gives the first, though the second is still listed. A document
                // without a full key is listed but cannot be found.
                if (std::optional<std::string> s = keyOf(key)) g.indice.try_emplace(*s, g.documenti.size());
                g.documenti.push_back({r.optText(ra), r.optText(an), r.optText(nv)});
                // chiavi runs parallel to documenti, so both must grow together. The key is moved
                // only after keyOf has used it.
                g.chiavi.push_back(std::move(key));
            }
        }
        {
            db::Recordset rs = select(f, "SELECT * FROM DettaglioFattura WHERE NumeroHotel = ? AND DataEmissione >= ? "
                                         "AND DataEmissione <= ?", params);
            Reader r(rs);
            KeyCols k(r);
            int de = r.col("DataEmissione"), cv = r.col("CodiceVoce"), im = r.col("Importo"), qt = r.col("Quantità");
            for (; !rs.eof(); rs.moveNext()) {
                std::optional<int32_t> voce = r.optNumber(cv);
                out.giorni_[r.text(de)].righe.push_back(
                    {k.read(r), voce ? std::optional<int>(*voce) : std::nullopt, r.optMoney(im), static_cast<int>(r.number(qt))});
            }
        }
        {
            db::Recordset rs = select(f, "SELECT * FROM Incassi WHERE NumeroHotel = ? AND DataEmissione >= ? AND "
                                         "DataEmissione <= ?", params);
            Reader r(rs);
            KeyCols k(r);
            int de = r.col("DataEmissione"), si = r.col("Sigla"), im = r.col("Importo"), no = r.col("Nota");
            for (; !rs.eof(); rs.moveNext()) {
                Incasso i{k.read(r), r.optText(si), r.optMoney(im), r.optText(no).value_or(""), false};
                // The check that a type exists comes first, as a Null one must not be
                // dereferenced; esterno is then false.
                i.esterno = i.chiave.TipoDocumento && text::equalsNoCase(*i.chiave.TipoDocumento, "Esterni");
                out.giorni_[r.text(de)].incassi.push_back(std::move(i));
            }
        }
    }
    db::Database s = db::Database::open(archives::file::Sospesi, folder, true);
    {
        db::Recordset rs = select(s, "SELECT * FROM Sospesi WHERE NumeroHotel = ? AND DataEmissione >= ? AND "
                                     "DataEmissione <= ?", params);
        Reader r(rs);
        KeyCols k(r);
        int de = r.col("DataEmissione"), dp = r.col("ImportoDaPagare");
        for (; !rs.eof(); rs.moveNext()) out.giorni_[r.text(de)].sospesi.push_back({k.read(r), r.optMoney(dp)});
    }
    {
        // Payments are filed under the day they were paid, while the rows of Sospesi above go by
        // DataEmissione.
        db::Recordset rs = select(s, "SELECT * FROM Pagamenti WHERE NumeroHotel = ? AND DataPagamento >= ? AND "
                                     "DataPagamento <= ?", params);
        Reader r(rs);
        int dp = r.col("DataPagamento"), fp = r.col("FormaPagamento"), ip = r.col("ImportoPagamento");
        for (; !rs.eof(); rs.moveNext()) out.giorni_[r.text(dp)].pagamenti.push_back({r.optText(fp), r.optMoney(ip)});
    }
    return out;
}

const GiornoDocumenti& Documenti::giorno(std::string_view D8) const {
    // Days without rows share one empty object, so callers get a usable reference and need no
    // test.
    static const GiornoDocumenti empty;
    auto it = giorni_.find(D8);
    return it == giorni_.end() ? empty : it->second;
}

// ------------------------------------------------------------------ items
Voci loadVoci(const fs::path& folder, int hotel) {
    Voci out;
    db::Database d = db::Database::open(archives::file::VociFattura, folder, true);
    db::Recordset rs = select(d, "SELECT * FROM VociFattura WHERE NumeroHotel = ?", {db::Value(hotel)});
    Reader r(rs);
    int co = r.col("Codice"), gs = r.col("GruppoStatistico");
    for (; !rs.eof(); rs.moveNext()) {
        // A row without a code would otherwise be filed under item 0. When a code repeats, the
        // first row read stands.
        if (r.at(co).isNull()) continue;
        db::Value g = r.at(gs);
        // The group in digits, blanks trimmed; a Null group is an empty detail.
        out.try_emplace(static_cast<int>(r.number(co)), g.isNull() ? std::string() : std::to_string(g.toLong()));
    }
    return out;
}

// ------------------------------------------------------------------ the run's archives
RunArchives::RunArchives(const DayContext& c)
    : folder_(c.cartelle.archivi),
      dirov_(c.settings.conDirov()),
      hotel_(c.settings.NumeroHotel),
      first_(c.primo),
      last_(c.ultimo) {}

fs::path RunArchives::storico(std::string_view file) const {
    return dirov_ ? archives::archiveLocation(file, true) : files::resolve(folder_, file);
}

std::string RunArchives::earliestCharge(const Schede& s) const {
    std::string from = first_;
    for (const Carta& c : s.tutte()) {
        // AddebitoPeriodico sets how far before first_ a card's charges are read: 0 gives 31 days,
        // 7 gives 6, and 1 or a negative number none. With first_ 20250615 and 7 the start is
        // 20250609, but a guest who arrived on 20250612 needs nothing before that day.
        long back = c.AddebitoPeriodico == 0 ? 31 : c.AddebitoPeriodico >= 2 ? c.AddebitoPeriodico - 1 : 0;
        std::string since = std::max(c.DataArrivo, shifted(first_, -back));
        // The result can only move back: a guest who arrives after first_ gives a later day, which
        // min discards.
        from = std::min(from, since);
    }
    return from;
}

namespace {
// Each archive is read the first time a day procedure asks for it.
template <class T, class Make>
const T& once(std::optional<T>& slot, Make make) {
    // If make throws, the slot stays empty and the next request tries again. A filled slot is not
    // read afresh, so later changes to the archive go unseen.
    if (!slot) slot.emplace(make());
    return *slot;
}
} // namespace

namespace F = archives::file;

const Voci& RunArchives::voci() { return once(voci_, [&] { return loadVoci(folder_, hotel_); }); }
const RepartiProduzione& RunArchives::reparti() {
    return once(reparti_, [&] { return RepartiProduzione::load(folder_, hotel_); });
}
const Documenti& RunArchives::documenti() {
    return once(documenti_, [&] { return Documenti::load(folder_, hotel_, first_, last_); });
}
const Schede& RunArchives::schede() {
    return once(schede_, [&] { return Schede::load(files::resolve(folder_, F::SchedaCliente), hotel_, first_, last_, false); });
}
const Conti& RunArchives::conti() {
    // The cards are loaded first, through schede(), because they decide how far before first_ the
    // charges must reach. contiStorico does the same with the departed cards.
    return once(conti_, [&] {
        return Conti::load(files::resolve(folder_, F::ContoCliente), hotel_, earliestCharge(schede()), last_, false);
    });
}
const Arrangiamenti& RunArchives::arrangiamenti() {
    return once(arrangiamenti_, [&] { return Arrangiamenti::load(files::resolve(folder_, F::Arrangiamento), hotel_); });
}
const Schede& RunArchives::schedeStorico() {
    return once(schedeStorico_, [&] { return Schede::load(storico(F::SchedaStoricoClienti), hotel_, first_, last_, true); });
}
const Conti& RunArchives::contiStorico() {
    return once(contiStorico_, [&] {
        return Conti::load(storico(F::ContoStoricoClienti), hotel_, earliestCharge(schedeStorico()), last_, false);
    });
}
const Arrangiamenti& RunArchives::arrangiamentiStorico() {
    return once(arrangiamentiStorico_, [&] { return Arrangiamenti::load(storico(F::ArrangiamentoStoricoClienti), hotel_); });
}
const Conti& RunArchives::esterni() {
    // No card is consulted here, so reading starts at first_ itself. The last argument leaves out
    // the rows marked 'A' and has identita filled.
    return once(esterni_, [&] { return Conti::load(files::resolve(folder_, F::ContoEsterni), hotel_, first_, last_, true); });
}
const Conti& RunArchives::esterniStorico() {
    return once(esterniStorico_, [&] { return Conti::load(storico(F::ContoEsterniStorico), hotel_, first_, last_, true); });
}

RunArchives& archiviDi(DayContext& c) {
    // The first call ties the object to the context's hotel, folder and period, so those must be
    // set before it. Later calls get the same object with everything it has already read.
    if (!c.archivi) c.archivi = std::make_shared<RunArchives>(c);
    return *c.archivi;
}

} // namespace daytally
