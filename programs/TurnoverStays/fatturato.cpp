/*
 * Works out turnover and presences per holder from the invoice archives, for a period, a name
 * range and an optional province, and turns them into reports. CalcolaFatturato reads documents
 * and lines into memory and books them into holder rows and item rows; RigheRiepilogo lays out the
 * holder rows as text. ElaboraFatturato runs both under a lock, then rebuilds the two work tables
 * and writes the report. StampaPerVoce takes item rows computed earlier, stores them and hands
 * over to the form printer. RigheDettaglio and StampaDettaglio go their own way: they sum the
 * invoice lines in SQL and touch no work table.
 */
#include "programs/TurnoverStays/fatturato.h"

#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/tipora/handoff.h"
#include "framework/input_normaliser.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace turnoverstays {

namespace {

namespace fs = std::filesystem;
namespace F = archives::file;
namespace A = archives;
namespace box = framework::print::box;
using text::Currency;

// ElaboraFatturato and StampaPerVoce take their RunLock under this one name, since both rebuild
// the Fatturato work table.
constexpr char kLock[] = "TurnoverStays";
constexpr char kOccupato[] = "Un'altra postazione sta elaborando il fatturato: riprovare tra poco.";
// Mode 1 keeps digits, commas and minus signs; mode 2 gives a whole number with grouping.
const framework::SistemaForm kSistema = framework::SistemaForm::wholeNumber(true);

// scriviDitte fills these columns by position, so a change of order here must be made there too.
db::TableDef tabellaDitte() {
    using T = db::FieldType;
    return {"TurnoverStays",
            {{"NumeroHotel", T::Integer},
             {"RagioneSociale", T::Text, 40},
             {"Provincia", T::Text, 2},
             {"Fatturato", T::Currency},
             {"Presenze", T::Long},
             {"Codice", T::Long}}};
}

// scriviVoci fills these columns by position; keep the two in step.
db::TableDef tabellaFatturato() {
    using T = db::FieldType;
    return {"Fatturato",
            {{"NumeroHotel", T::Integer},
             {"Descrizione", T::Text, 40},
             {"Codice", T::Long},
             {"Importo", T::Currency},
             {"Quantita", T::Long}}};
}

// A null becomes an empty text, so keys and comparisons need no null case of their own.
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
Currency soldi(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }
// Null and non-numeric values both read as 0, in document keys as well as in figures.
int32_t numero(const db::Value& v) { return v.isNumeric() ? v.toLong() : 0; }

// The archives compare texts without case, as a look-up by criteria does.
std::string chiave(std::string_view s) { return text::upper(s); }

// A text field as it stands, without a copy where it holds text.
const std::string& vista(const db::Value& v, std::string& scratch) {
    // The result refers either to the value itself or to scratch, so it holds only while both stay
    // unchanged. The loop over the lines therefore gives each field a scratch text of its own.
    if (v.isText()) return v.textRef();
    scratch = testo(v);
    return scratch;
}

// A document's whole key within one hotel, its type compared without case.
struct ChiaveDocumento {
    // Equality compares the four fields exactly, so the type must already be in upper case: fill a
    // key through assegna, not field by field.
    std::string tipo, data;
    int32_t numero = 0;
    int contatore = 0;
    bool operator==(const ChiaveDocumento&) const = default;

    // Overwrites the key in place, which lets the loop over the lines reuse one key and its text
    // buffers for each record.
    void assegna(std::string_view t, int32_t n, std::string_view d, int c) {
        tipo.assign(t);
        // The cast to unsigned char keeps accented bytes above 127 from reaching upperChar as
        // negative numbers.
        for (char& ch : tipo) ch = static_cast<char>(text::upperChar(static_cast<unsigned char>(ch)));
        data.assign(d);
        numero = n;
        contatore = c;
    }
};

struct HashDocumento {
    size_t operator()(const ChiaveDocumento& k) const {
        size_t h = std::hash<std::string_view>()(k.tipo);
        // Multiplication binds before ^, so each step scales the hash so far and then mixes in the
        // next field; swapping the number and the counter normally gives another hash.
        h = h * 1000003u ^ std::hash<std::string_view>()(k.data);
        // The cast to 32 unsigned bits stops a negative number from spreading its sign over the
        // upper half of the hash.
        h = h * 1000003u ^ static_cast<uint32_t>(k.numero);
        return h * 1000003u ^ static_cast<uint32_t>(k.contatore);
    }
};

ChiaveDocumento chiaveDocumento(std::string_view tipo, int32_t n, std::string_view data, int contatore) {
    ChiaveDocumento k;
    k.assegna(tipo, n, data, contatore);
    return k;
}

bool fraNomi(const std::string& nome, const Selezione& s) {
    // Both ends belong to the range. The SQL has already tested NomeDitta; this tests the name the
    // document is booked under, which may be the guest's instead.
    return text::collate(s.dallaDitta, nome) <= 0 && text::collate(nome, s.allaDitta) <= 0;
}

// The rooms of `hotel` whose type is a bedroom ("C").
std::unordered_set<std::string> camere(const fs::path& folder, int hotel) {
    // Two passes: first the type codes that count as bedrooms, then the rooms carrying one of
    // those codes. The result holds upper-case room names, so a look-up must go through chiave as
    // well.
    std::unordered_set<std::string> tipi, out;
    framework::readArchive(folder, F::TipiCamere, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT Sigla, Tipologia FROM TipiCamere WHERE NumeroHotel = ?",
                                           db::RecordsetType::Snapshot, {db::Value(hotel)});
        for (; !rs.eof(); rs.moveNext())
            if (chiave(testo(rs[1].value())) == A::TipiCamere::kCamera) tipi.insert(chiave(testo(rs[0].value())));
    });
    framework::readArchive(folder, F::NumeriCamere, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT NumeroCamera, TipoCamera FROM NumeriCamere WHERE NumeroHotel = ?",
                                           db::RecordsetType::Snapshot, {db::Value(hotel)});
        for (; !rs.eof(); rs.moveNext())
            if (tipi.count(chiave(testo(rs[1].value())))) out.insert(chiave(testo(rs[0].value())));
    });
    return out;
}

// The advance payments of `hotel`, by document key (the register's type is one letter).
std::unordered_set<ChiaveDocumento, HashDocumento> acconti(const fs::path& folder, int hotel) {
    // The keys carry the type as the register stores it, so the caller cuts a document's type to
    // its first letter before looking it up.
    std::unordered_set<ChiaveDocumento, HashDocumento> out;
    framework::readArchive(folder, F::RegistroAcconti, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "SELECT TipoDocumento, NDocumento, DataEmissione, Contatore FROM Registro_Acconti WHERE NumeroHotel = ?",
            db::RecordsetType::Snapshot, {db::Value(hotel)});
        for (; !rs.eof(); rs.moveNext())
            out.insert(chiaveDocumento(testo(rs[0].value()), numero(rs[1].value()), testo(rs[2].value()),
                                       numero(rs[3].value())));
    });
    return out;
}

// One selected DatiFattura record, with nulls already turned into empty texts or zeros. The dates
// stay in archive form, yyyymmdd.
struct Documento {
    int hotel = 0;
    std::string tipo, data, nomeDitta, nomeCliente, provincia, camera, arrivo, riepAcc, annullato, annullatoDaRiep;
    int32_t numero = 0;
    int contatore = 0, persone = 0;
    Currency totale;
};

// A document line; its description lies in the walk's texts.
struct Riga {
    // da and lunga are an offset and a length rather than a view, because the shared text moves in
    // memory while it grows. Both are 32 bits wide, which bounds the size of that text.
    int32_t codice = 0, quantita = 0;
    uint32_t da = 0, lunga = 0;
    Currency importo;
};

// An archive date yyyymmdd rewritten as dd/mm/yyyy by position.
std::string comeData(const std::string& k) {
    // substr throws when it starts beyond the end, so a short date gives empty parts instead:
    // "20240315" becomes "15/03/2024", an empty text "//".
    auto parte = [&](size_t da, size_t n) { return da < k.size() ? k.substr(da, n) : std::string(); };
    return parte(6, 2) + "/" + parte(4, 2) + "/" + parte(0, 4);
}

// The nights of a document: from arrival to issue, the issue day counting as one; none for
// a credit note, a date that is none, or an issue before the arrival.
long notti(const Documento& d) {
    if (d.riepAcc == A::DatiFattura::kNotaCredito) return 0;
    auto giorno = [](const std::string& k) -> std::optional<text::Date> {
        std::string t = comeData(k);
        // Only a text that ControllaData accepts goes on to the parser; anything else leaves the
        // day unset and the document without nights.
        if (framework::ControllaData(t) != 1) return std::nullopt;
        return text::parseDdmmyyyy(t);
    };
    const auto arrivo = giorno(d.arrivo), emissione = giorno(d.data);
    if (!arrivo || !emissione) return 0;
    const long n = text::daysBetween(*arrivo, *emissione);
    // Arrival on 10/03 and issue on 13/03 give 3 nights, arrival and issue on the same day give 1,
    // and issue on 09/03 gives 0.
    return n < 0 ? 0 : std::max(n, 1L);
}

void scriviDitte(db::Database& d, const std::vector<RigaDitta>& ditte) {
    // The rows go in as one transaction: an exception on the way leaves before the commit is
    // reached.
    d.beginTrans();
    db::Recordset rs = d.openRecordset("TurnoverStays");
    for (const RigaDitta& r : ditte) {
        rs.addNew();
        // NumeroHotel is a fixed 1 in the work table, whatever hotel the figures were computed
        // for.
        rs[0] = db::Value::integer(1);
        rs[1] = r.RagioneSociale;
        rs[2] = r.Provincia;
        rs[3] = db::Value::currency(r.Fatturato);
        rs[4] = db::Value::longValue(r.Presenze);
        rs[5] = db::Value::longValue(r.Codice);
        rs.update();
    }
    rs.close();
    d.commitTrans();
}

void scriviVoci(db::Database& d, const std::vector<RigaVoce>& voci) {
    // Same pattern as scriviDitte: one transaction, columns by position, the recordset closed
    // before the commit.
    d.beginTrans();
    db::Recordset rs = d.openRecordset("Fatturato");
    for (const RigaVoce& v : voci) {
        rs.addNew();
        rs[0] = db::Value::integer(1);
        rs[1] = v.Descrizione;
        rs[2] = db::Value::longValue(v.Codice);
        rs[3] = db::Value::currency(v.Importo);
        rs[4] = db::Value::longValue(v.Quantita);
        rs.update();
    }
    rs.close();
    d.commitTrans();
}

// Shared by the summary and the detail report; the dates appear as they stand in the selection,
// not in archive form.
std::string intestazione(const Selezione& s) { return "STAMPA FATTURATO/PRESENZE DAL " + s.dal + " AL " + s.al; }

} // namespace

const db::TableDef& turnoverStaysDef() {
    // Built on first use and kept until the program ends, so the pointer handed to
    // rebuildWorkDatabase stays valid.
    static const db::TableDef def = tabellaDitte();
    return def;
}

const db::TableDef& fatturatoDef() {
    static const db::TableDef def = tabellaFatturato();
    return def;
}

// Reads the period's documents and lines in one go, then books each document that passes the
// filters into out.ditte and its lines into out.voci. out.ditte mixes two kinds of row: Codice 0
// is a holder's total, any other code is one item of that holder.
Calcolo CalcolaFatturato(const fs::path& folder, const Selezione& s, const Avanzamento& avanzamento, int hotel) {
    // DataEmissione is compared as yyyymmdd text, where alphabetical order is also date order.
    const std::string dal = text::ddmmyyyyToYyyymmdd(s.dal), al = text::ddmmyyyyToYyyymmdd(s.al);
    const std::string provincia = text::Trim(s.provincia);
    Calcolo out;

    std::vector<Documento> documenti;
    std::vector<size_t> primo;  // each document's first document of the same whole key
    std::vector<Riga> righe;    // the lines of every first document, grouped by it in line order
    std::vector<size_t> inizio;  // a first document's lines: righe[inizio[i], inizio[i + 1])
    std::string testi;          // the lines' descriptions
    framework::readArchive(folder, F::Fatture, [&](db::Database& d) {
        std::string sql =
            "SELECT NumeroHotel, TipoDocumento, NDocumento, DataEmissione, Contatore, NomeDitta, NomeCliente, "
            "Provincia, NCamera, DataArrivo, NPersone, Totale, RiepAcc, Annullato, AnnullatoDaRiep FROM DatiFattura "
            "WHERE DataEmissione >= ? AND DataEmissione <= ? AND NomeDitta >= ? AND NomeDitta <= ?";
        // The parameters follow the order of the question marks, so the province, whose criterion
        // is appended last, must also be added last.
        std::vector<db::Value> p{dal, al, s.dallaDitta, s.allaDitta};
        if (!provincia.empty()) {
            sql += " AND Provincia = ?";
            p.emplace_back(provincia);
        }
        for (db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, p); !rs.eof(); rs.moveNext()) {
            ++out.selezionati;  // every hotel's, as the caption counts them
            // Another hotel's document has been counted but goes no further, so selezionati can be
            // above zero while documenti stays empty.
            if (numero(rs[0].value()) != hotel) continue;
            Documento x;
            x.hotel = hotel;
            x.tipo = testo(rs[1].value());
            x.numero = numero(rs[2].value());
            x.data = testo(rs[3].value());
            x.contatore = numero(rs[4].value());
            x.nomeDitta = testo(rs[5].value());
            x.nomeCliente = testo(rs[6].value());
            x.provincia = testo(rs[7].value());
            x.camera = testo(rs[8].value());
            x.arrivo = testo(rs[9].value());
            x.persone = numero(rs[10].value());
            x.totale = soldi(rs[11].value());
            x.riepAcc = testo(rs[12].value());
            x.annullato = testo(rs[13].value());
            x.annullatoDaRiep = testo(rs[14].value());
            documenti.push_back(std::move(x));
        }
        // With nothing to match, the lines are not read, and primo and inizio stay empty; the same
        // test after this block returns before either is indexed.
        if (documenti.empty()) return;
        std::unordered_map<ChiaveDocumento, size_t, HashDocumento> indice;  // a whole key: the first with it
        indice.reserve(documenti.size());
        primo.resize(documenti.size());
        for (size_t i = 0; i < documenti.size(); ++i) {
            const Documento& x = documenti[i];
            // try_emplace leaves an existing entry alone, so the index of the first document comes
            // back each time. If documents 0 and 2 share a key, primo is {0, 1, 0} and both later
            // book the lines stored under 0.
            primo[i] = indice.try_emplace(chiaveDocumento(x.tipo, x.numero, x.data, x.contatore), i).first->second;
        }
        // The period's lines of the hotel, each found by its document's whole key; only those of
        // a selected document are kept, and never an advance's line ("Acc..."), which no
        // figure takes.
        std::vector<Riga> lette;
        std::vector<uint32_t> di;  // each read line's first document
        ChiaveDocumento k;
        std::string t0, t2, t5;
        db::Recordset rs = d.openRecordset(
            "SELECT TipoDocumento, NDocumento, DataEmissione, Contatore, CodiceVoce, Descrizione, Importo, Quantità "
            "FROM DettaglioFattura WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ?",
            db::RecordsetType::Snapshot, {db::Value(hotel), dal, al});
        lette.reserve(static_cast<size_t>(rs.recordCount()));
        di.reserve(lette.capacity());
        for (; !rs.eof(); rs.moveNext()) {
            k.assegna(vista(rs[0].value(), t0), numero(rs[1].value()), vista(rs[2].value(), t2),
                      numero(rs[3].value()));
            auto it = indice.find(k);
            // The line query filters on hotel and dates only, so lines of documents outside the
            // name range or province arrive here and are dropped.
            if (it == indice.end()) continue;
            const std::string& descrizione = vista(rs[5].value(), t5);
            // The prefix is compared with case, unlike the document types; a description shorter
            // than three characters cannot match.
            if (descrizione.compare(0, 3, "Acc") == 0) continue;
            Riga r;
            r.codice = numero(rs[4].value());
            r.da = static_cast<uint32_t>(testi.size());
            r.lunga = static_cast<uint32_t>(descrizione.size());
            testi += descrizione;
            r.importo = soldi(rs[6].value());
            r.quantita = numero(rs[7].value());
            lette.push_back(r);
            di.push_back(static_cast<uint32_t>(it->second));
        }
        // Grouped by document, each document's lines kept in the order read.
        inizio.assign(documenti.size() + 1, 0);
        // Counts each document's lines one place to the right, so that the running sum turns
        // counts into starts. With two documents and di = {1, 0, 1}, inizio goes from {0, 1, 2} to
        // {0, 1, 3}: document 0 owns righe[0], document 1 owns righe[1] and righe[2].
        for (uint32_t doc : di) ++inizio[doc + 1];
        for (size_t i = 0; i < documenti.size(); ++i) inizio[i + 1] += inizio[i];
        righe.resize(lette.size());
        // A copy of the starts serves as write positions, because inizio itself must stay intact
        // for the booking loop.
        std::vector<size_t> posto(inizio.begin(), inizio.end() - 1);
        for (size_t j = 0; j < lette.size(); ++j) righe[posto[di[j]]++] = lette[j];
    });
    if (documenti.empty()) return out;
    const std::unordered_set<std::string> stanze = camere(folder, hotel);
    const std::unordered_set<ChiaveDocumento, HashDocumento> anticipi = acconti(folder, hotel);

    // The three maps hold indexes, not pointers, because the row vectors move in memory as they
    // grow.
    std::unordered_map<std::string, size_t> ditte;  // holder and province: its row
    std::unordered_map<int64_t, size_t> perVoce;     // holder row and item: the item row
    std::unordered_map<int32_t, size_t> voci;
    long contati = 0;
    for (size_t i = 0; i < documenti.size(); ++i) {
        const Documento& d = documenti[i];
        if (d.riepAcc == A::DatiFattura::kRiepilogativo) continue;
        // A cancelled document is skipped unless it is marked kEsclusoIncassi and its
        // AnnullatoDaRiep flag is set too.
        if (d.annullato == A::DatiFattura::kAnnullato &&
            !(d.riepAcc == A::DatiFattura::kEsclusoIncassi && d.annullatoDaRiep == A::DatiFattura::kAnnullato))
            continue;
        if (!stanze.count(chiave(d.camera))) continue;
        // Without a holder the document is booked under the guest's name with a blank province, so
        // guests of the same name share one row whatever province their documents carry.
        const bool guest = text::Trim(d.nomeDitta).empty();
        const std::string& nome = guest ? d.nomeCliente : d.nomeDitta;
        const std::string prov = guest ? std::string(" ") : d.provincia;
        if (!fraNomi(nome, s)) continue;

        const bool anticipo = anticipi.count(chiaveDocumento(d.tipo.substr(0, 1), d.numero, d.data, d.contatore)) > 0;
        // Counted only after the filters, so the progress may end below selezionati, which also
        // includes skipped documents and other hotels.
        ++contati;
        if (avanzamento.conta) avanzamento.conta(contati, out.selezionati);

        // The \x01 between name and province keeps pairs such as "AB" + "C" and "A" + "BC" apart.
        // The value offered is the size before the push, which is the new row's index, so the
        // push_back must follow whenever the entry is new.
        const auto [it, nuova] = ditte.try_emplace(chiave(nome) + '\x01' + chiave(prov), out.ditte.size());
        const size_t ditta = it->second;
        if (nuova) {
            // The row keeps the spelling of the first document booked; later ones differing only
            // in case add to it.
            out.ditte.push_back({nome, prov, Currency(), 0, 0});
            if (avanzamento.nuovaDitta)
                avanzamento.nuovaDitta(d.nomeCliente, d.tipo + std::to_string(d.numero) + " " + comeData(d.data) +
                                                          " " + framework::print::amountText(d.totale));
        }
        const bool nota = d.riepAcc == A::DatiFattura::kNotaCredito;
        {
            // The block ends this reference before the item rows are pushed, since push_back may
            // move out.ditte and leave it dangling.
            RigaDitta& r = out.ditte[ditta];
            if (nota) {
                // A credit note lowers the turnover but takes no presences back.
                r.Fatturato -= d.totale;
            } else {
                r.Fatturato += d.totale;
                // Presences are nights times persons: 3 nights for 2 persons add 6. An advance
                // adds its total above but no presences.
                if (!anticipo) r.Presenze += static_cast<int32_t>(notti(d) * d.persone);
            }
        }
        // An advance counts in the holder's total only; its lines reach neither the item rows nor
        // out.voci.
        if (anticipo) continue;
        // Lines are stored under the first document of a key, hence the detour through primo.
        for (size_t j = inizio[primo[i]]; j < inizio[primo[i] + 1]; ++j) {
            const Riga& l = righe[j];
            const Currency a = nota ? -l.importo : l.importo;
            const int32_t q = nota ? -l.quantita : l.quantita;
            auto [v, nuovaVoce] = voci.try_emplace(l.codice, out.voci.size());
            // The item takes the description of the first line met with its code; later
            // descriptions for that code are ignored.
            if (nuovaVoce) out.voci.push_back({testi.substr(l.da, l.lunga), l.codice, Currency(), 0});
            out.voci[v->second].Importo += a;
            out.voci[v->second].Quantita += q;
            // An item row of code 0 would be taken for the holder's own row.
            if (l.codice == 0) continue;
            // Holder row and item code share one 64-bit key: row 2 and code 5 give 2 * 2^32 + 5 =
            // 8589934597. Without the unsigned cast a negative code would overwrite the row half
            // with its sign bits.
            auto [iv, nuovaRiga] =
                perVoce.try_emplace(static_cast<int64_t>(ditta) << 32 | static_cast<uint32_t>(l.codice), out.ditte.size());
            if (nuovaRiga) out.ditte.push_back({nome, prov, Currency(), 0, l.codice});
            out.ditte[iv->second].Fatturato += a;
            // On an item row Presenze holds the summed quantity of the lines, not nights times
            // persons.
            out.ditte[iv->second].Presenze += q;
        }
    }
    return out;
}

std::vector<std::string> RigheRiepilogo(const std::vector<RigaDitta>& ditte, const Selezione& s) {
    std::string m = s.minimo;
    const std::string letto = framework::Sistema(std::string_view(m), 1, kSistema);
    Currency minimo;
    try {
        minimo = text::CCur(letto);
    } catch (const std::exception&) {
        // The conversion error is replaced by one that quotes the minimum as it was typed.
        throw framework::RunError("L'importo minimo \"" + s.minimo + "\" non è un numero.");
    }
    // Pointers into the caller's rows, which stay put during this function; only the holders' own
    // rows are taken, so no amount is printed twice.
    std::vector<const RigaDitta*> r;
    for (const RigaDitta& d : ditte)
        if (d.Codice == 0) r.push_back(&d);
    // Names run upwards, turnover and presences downwards. The stable sort leaves ties in the
    // order the rows came in.
    std::stable_sort(r.begin(), r.end(), [o = s.ordine](const RigaDitta* a, const RigaDitta* b) {
        switch (o) {
        case Ordine::RagioneSociale: return text::collate(a->RagioneSociale, b->RagioneSociale) < 0;
        case Ordine::Fatturato: return a->Fatturato > b->Fatturato;
        case Ordine::Presenze: return a->Presenze > b->Presenze;
        }
        return false;
    });
    using framework::print::figure;
    using framework::print::row;
    using framework::print::rule;
    // The cells of heading, rows and totals must come out at these widths for the vertical lines
    // to meet the rules.
    const std::vector<int> larghezze = {40, 2, 11, 6};
    const std::string separatore = rule(box::Right, larghezze, box::Cross, box::Left);
    std::vector<std::string> out{intestazione(s), rule(box::TopLeft, larghezze, box::Down, box::TopRight),
                                 row({text::padRight(" NOME DITTA", 40), "PV", "  TOTALE   ", " PRS  "}), separatore};
    Currency totale;
    int64_t presenze = 0;
    for (const RigaDitta* d : r) {
        // Strictly above the minimum: with 100, a holder at exactly 100 is left out. With 0,
        // holders whose total is zero or negative disappear. The totals below add up the printed
        // rows only.
        if (!(d->Fatturato > minimo)) continue;
        out.push_back(row({text::fitLeft(d->RagioneSociale, 40), text::padLeft(text::Trim(d->Provincia), 2),
                           figure(text::PointText(d->Fatturato), 11), figure(d->Presenze, 6)}));
        totale += d->Fatturato;
        presenze += d->Presenze;
    }
    out.push_back(separatore);
    out.push_back(row({std::string(40, ' '), "  ", figure(text::PointText(totale), 11),
                       figure(static_cast<long>(presenze), 6)}));
    out.push_back(rule(box::BottomLeft, larghezze, box::Up, box::BottomRight));
    return out;
}

// Returns nothing, and writes nothing, when no document was selected; otherwise returns the
// figures, whose item rows StampaPerVoce can take.
std::optional<Calcolo> ElaboraFatturato(const fs::path& folder, const Selezione& s, const Avanzamento& avanzamento,
                                        std::chrono::milliseconds attesa) {
    // Held until the return, so reading, both rebuilds and the report fall under one lock. From
    // here on the folder is the one the lock gives, not the parameter.
    const framework::RunLock run(kLock, kOccupato, folder, attesa);
    Calcolo c = CalcolaFatturato(run.folder(), s, avanzamento);
    // Tests the documents selected, not the rows: if the later filters drop each of them, the
    // tables are still rebuilt and a report without holders is written.
    if (c.selezionati == 0) return std::nullopt;
    const std::vector<std::string> righe = RigheRiepilogo(c.ditte, s);  // a bad minimum stops before any write
    framework::rebuildWorkDatabase(run, kDitte, {&turnoverStaysDef()},
                                   [&](db::Database& d) { scriviDitte(d, c.ditte); });
    framework::rebuildWorkDatabase(run, kFatturato, {&fatturatoDef()}, [&](db::Database& d) { scriviVoci(d, c.voci); });
    framework::print::writeReport(righe, run.folder());
    return c;
}

void StampaPerVoce(const fs::path& folder, const Selezione& s, const std::vector<RigaVoce>& voci,
                   std::chrono::milliseconds attesa) {
    // The turn is taken before the run lock and kept until the return, so it covers both the table
    // and the hand-off that relies on it.
    const framework::RunLock turno = framework::tipora::takeTurn(folder, attesa);
    {
        // The inner block gives the run lock back once the table is written, before the hand-off
        // starts.
        const framework::RunLock run(kLock, kOccupato, turno.folder(), attesa);
        framework::rebuildWorkDatabase(run, kFatturato, {&fatturatoDef()}, [&](db::Database& d) { scriviVoci(d, voci); });
    }
    framework::tipora::handOff(turno, kModello, {s.dal, s.al}, shell::WindowStyle::Normal);
}

// Sums invoice lines per description, holder and province directly in SQL, with 'N' documents
// negated. Unlike the summary it filters neither by room nor for advances, so the two reports need
// not give the same totals.
std::vector<std::string> RigheDettaglio(const fs::path& folder, const Selezione& s) {
    const std::string dal = text::ddmmyyyyToYyyymmdd(s.dal), al = text::ddmmyyyyToYyyymmdd(s.al);
    const std::string provincia = text::Trim(s.provincia);
    struct Gruppo {
        std::string descrizione, ditta, provincia;
        Currency importo;
    };
    // Kept in the query's order, holder first: the loop below starts a new block whenever the name
    // changes and relies on a holder's groups being adjacent.
    std::vector<Gruppo> gruppi;
    framework::readArchive(folder, F::Fatture, [&](db::Database& d) {
        // The lines of a document are those of its whole key, hotel included.
        std::string sql =
            "SELECT r.Descrizione, d.NomeDitta, d.Provincia, Sum(IIf(d.RiepAcc = 'N', -r.Importo, r.Importo)) "
            "FROM DatiFattura AS d INNER JOIN DettaglioFattura AS r ON (d.NumeroHotel = r.NumeroHotel AND "
            "d.Contatore = r.Contatore AND d.DataEmissione = r.DataEmissione AND d.NDocumento = r.NDocumento AND "
            "d.TipoDocumento = r.TipoDocumento) WHERE r.Importo <> 0 AND d.RiepAcc <> 'R' AND (d.Annullato <> 'S' "
            "OR d.RiepAcc = 'A') AND d.DataEmissione >= ? AND d.DataEmissione <= ? AND d.NomeDitta >= ? AND "
            "d.NomeDitta <= ?";
        std::vector<db::Value> p{dal, al, s.dallaDitta, s.allaDitta};
        if (!provincia.empty()) {
            sql += " AND d.Provincia = ?";
            p.emplace_back(provincia);
        }
        sql += " GROUP BY r.Descrizione, d.NomeDitta, d.Provincia ORDER BY d.NomeDitta, r.Descrizione";
        for (db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, p); !rs.eof(); rs.moveNext())
            gruppi.push_back({testo(rs[0].value()), testo(rs[1].value()), testo(rs[2].value()), soldi(rs[3].value())});
    });
    // An empty result tells StampaDettaglio to print nothing; it also means the last fineDitta
    // always has a block to close.
    if (gruppi.empty()) return {};

    // A minimum that reads as a number holds back the holders below it.
    std::optional<double> minimo;
    // Here a minimum that is no number is simply dropped and no holder is held back, whereas
    // RigheRiepilogo stops with an error.
    try {
        minimo = text::CDbl(s.minimo + " ");
    } catch (const std::exception&) {
    }
    using framework::print::figure;
    using framework::print::rule;
    // 40 + 2 + 11 + 5 and three dividers make 61 characters between the borders; the lines built
    // by hand below must fill the same 61.
    const std::vector<int> larghezze = {40, 2, 11, 5};
    const std::string separatore = rule(box::Right, larghezze, box::Cross, box::Left);
    std::vector<std::string> out{intestazione(s), "", rule(box::TopLeft, larghezze, box::Down, box::TopRight),
                                 std::string(1, box::V) + text::padRight(" NOME DITTA", 43) + box::V +
                                     "     TOTALE      " + box::V,
                                 separatore};
    std::vector<std::string> blocco;
    Currency totaleDitta, totale;
    // A holder's lines wait in blocco because the total that decides whether they are printed is
    // known only after the last one.
    auto fineDitta = [&] {
        blocco.push_back(separatore);
        blocco.push_back("|" + text::padLeft("TOTALE DITTA  ", 43) + "|" +
                         figure(text::Format(totaleDitta, "###,###,###,###"), 16) + " |");
        blocco.push_back("|" + std::string(61, '=') + "|");
        // A total equal to the minimum is printed: with 100, a holder at 100 stays and one at
        // 99.99 goes. The summary leaves out both.
        if (!minimo || !(*minimo > totaleDitta.toDouble())) out.insert(out.end(), blocco.begin(), blocco.end());
        blocco.clear();
    };
    for (size_t i = 0; i < gruppi.size(); ++i) {
        const Gruppo& g = gruppi[i];
        if (i == 0 || g.ditta != gruppi[i - 1].ditta) {
            // Must come before the reset, as it prints the previous holder's total.
            if (i > 0) fineDitta();
            totaleDitta = Currency();
            blocco.push_back("|  " + text::fitLeft(g.ditta, 41) + "| Provincia: " + text::fitLeft(g.provincia, 5) +
                             "|");
            blocco.push_back(separatore);
        }
        blocco.push_back("|     " + text::fitLeft(g.descrizione, 38) + "| " +
                         figure(text::Format(g.importo, "###,###,###,###,###"), 15) + " |");
        totaleDitta += g.importo;
        // Added per group, whether or not the holder's block is printed later, so the general
        // total includes the holders held back.
        totale += g.importo;
    }
    // The loop closes a block only when the next holder begins, so the last one is closed here.
    fineDitta();
    out.push_back("|                TOTALE GENERALE " + figure(text::Format(totale, "###,###,###,###"), 28) + " |");
    out.push_back(rule(box::BottomLeft, larghezze, box::Up, box::BottomRight));
    return out;
}

// Returns false without writing a report when the selection gives no groups, which lets the caller
// tell an empty result from a printed one.
bool StampaDettaglio(const fs::path& folder, const Selezione& s) {
    const std::vector<std::string> righe = RigheDettaglio(folder, s);
    if (righe.empty()) return false;
    framework::print::writeReport(righe, folder);
    return true;
}

} // namespace turnoverstays
