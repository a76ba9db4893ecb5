/*
 * Computes the presence summary and keeps the archive of typed-in daily figures. ContaPresenze
 * adds four sources into one Cifre: guests in house, guests departed, restaurant documents and the
 * Personale table; righePresenze then lays the result out as text. Inside, dates are yyyymmdd
 * strings, so plain string comparison gives date order, while the report title shows them as the
 * caller passed them. The day functions further down share a single query for a day, which lets a
 * save recognise the record loaded before it.
 */
#include "programs/BoardSummary/presenze.h"

#include "programs/boardsummary_common/ospiti.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <unordered_map>

namespace boardsummary {

namespace {

namespace F = archives::file;
namespace box = framework::print::box;
using text::Currency;

// Null fields read as 0, empty text or a zero amount, so an incomplete row does not stop the
// count.
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
Currency soldi(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }

const std::filesystem::path& cartella(const std::filesystem::path& folder) {
    static const std::filesystem::path nessuna;
    return folder.empty() ? nessuna : folder;
}

// Turns "15/03/2025" into "20250315", the form the archives are compared with. Text that is no
// date ends the run with a RunError before anything is read.
std::string chiave(const std::string& data) {
    const std::optional<text::Date> d = text::parseDdmmyyyy(text::Trim(data));
    if (!d) throw framework::RunError("La data " + data + " non \xE8 valida: deve essere nel formato gg/mm/aaaa");
    return text::toYyyymmdd(*d);
}

// The head's column: 0 bed and breakfast (also any other letter, or no board line), 1 half
// board, 2 full board.
int colonnaDi(const std::string* tipo) {
    if (!tipo) return 0;
    if (*tipo == "M") return 1;
    if (*tipo == "P") return 2;
    return 0;
}

// The last column is the running total and is fed along with the chosen one. New sources should
// add through here, or the totals row will not match the rows above it.
void aggiungi(Cifre& c, int colonna, Currency presenze, Currency produzione) {
    c.presenze[static_cast<size_t>(colonna)] += presenze;
    c.produzione[static_cast<size_t>(colonna)] += produzione;
    c.presenze[kColonne - 1] += presenze;
    c.produzione[kColonne - 1] += produzione;
}

// Presences are counted through heads: a head or a single guest contributes nights times persons,
// while members only raise their head's number. Members are therefore counted in a first pass,
// because a member's card may come before or after the head's.
void contaOspiti(Cifre& c, const Ospiti& o, const NomiArrangiamenti& nomi, const std::string& dal,
                 const std::string& al) {
    // The members of each head, of the same archive's selected cards.
    std::unordered_map<int32_t, long> famiglia, gruppo;
    // Both passes must use the same selection, otherwise heads would be multiplied by members
    // whose own cards are not selected.
    auto selezionata = [&](const Scheda& s) { return s.uscita() > dal; };
    for (const Scheda& s : o.schede) {
        if (!selezionata(s)) continue;
        if (s.codiceCapoFamiglia != 0) ++famiglia[s.codiceCapoFamiglia];
        if (s.codiceCapoGruppo != 0) ++gruppo[s.codiceCapoGruppo];
    }
    for (const Scheda& s : o.schede) {
        // The query's own selection: the departure the guest leaves by is after `dal`.
        if (!selezionata(s)) continue;
        // Members are skipped because their head already stands for them. Counting both would
        // double their nights.
        if (s.hotel != kHotel || s.codiceCapoFamiglia != 0 || s.codiceCapoGruppo != 0) continue;
        const std::vector<RigaArrangiamento>& righe = o.righeDi(s.progressivo);
        // The first board line decides the column for the whole stay. Without a line the guest
        // goes to column 0 and no charges are summed.
        const int colonna = righe.empty() ? 0 : colonnaDi(nomi.tipo(righe.front().arrangiamento));
        Currency produzione;
        if (!righe.empty())
            for (const Addebito& a : o.addebitiDi(s.progressivo))
                if (o.vociPensione.count(a.voce)) produzione += a.importo;
        // In the departed archive only guests who have left count.
        long notti = 0;
        // Only the nights stay at 0 for a guest who has not left; the charges summed above are
        // added all the same.
        if (o.passaggio == Passaggio::InCasa || s.partito) notti = nottiNelPeriodo(s.arrivo, s.uscita(), dal, al);
        // The guest counts as one, plus family and group members when heading either. A family
        // head with two members who stays three nights gives 3 * 3 = 9 presences, and one person
        // can head both.
        long persone = 1;
        if (s.capoFamiglia) {
            auto it = famiglia.find(s.progressivo);
            if (it != famiglia.end()) persone += it->second;
        }
        if (s.capoGruppo) {
            auto it = gruppo.find(s.progressivo);
            if (it != gruppo.end()) persone += it->second;
        }
        aggiungi(c, colonna, Currency::fromUnits(notti * persone), produzione);
    }
}

// Counts restaurant walk-ins from the invoices: amounts come from the detail lines within the item
// range, persons from the document headers. Only lines on rooms whose type falls in the accepted
// category are taken.
void contaRistorante(Cifre& c, const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                     int32_t vociDa, int16_t vociA) {
    // Keys are upper-cased so that room numbers and type codes match whatever their case.
    // try_emplace keeps the first row when a key occurs twice.
    std::unordered_map<std::string, std::string> tipoCamera, tipologia;
    framework::readArchive(folder, F::NumeriCamere, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset("SELECT NumeroCamera, TipoCamera FROM NumeriCamere",
                                                db::RecordsetType::Snapshot);
             !rs.eof(); rs.moveNext())
            tipoCamera.try_emplace(text::upper(testo(rs.field(0).value())), testo(rs.field(1).value()));
    });
    framework::readArchive(folder, F::TipiCamere, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset("SELECT Sigla, Tipologia FROM TipiCamere", db::RecordsetType::Snapshot);
             !rs.eof(); rs.moveNext())
            tipologia.try_emplace(text::upper(testo(rs.field(0).value())), testo(rs.field(1).value()));
    });
    // Goes from room to type to category. An unknown room, an unknown type or an empty category is
    // refused. The comparison is textual, so "C" and "F" pass while "G" and "FA" do not.
    auto contata = [&](const std::string& camera) {
        auto t = tipoCamera.find(text::upper(camera));
        if (t == tipoCamera.end()) return false;
        auto l = tipologia.find(text::upper(t->second));
        // Both "C" and "F" rooms count: a type not above "F".
        return l != tipologia.end() && !l->second.empty() && text::upper(l->second) <= "F";
    };
    framework::readArchive(folder, F::Fatture, [&](db::Database& d) {
        std::unordered_map<std::string, Currency> persone;
        // Builds the key that joins headers and details. The separator byte keeps neighbouring
        // fields apart: without it, type "A" with number 12 and type "A1" with number 2 would
        // begin alike.
        auto documento = [](const db::Value& tipo, const db::Value& n, const db::Value& data, const db::Value& cont) {
            return text::upper(testo(tipo)) + '\x01' + std::to_string(numero(n)) + '\x01' + testo(data) + '\x01' +
                   std::to_string(numero(cont));
        };
        {
            // Headers are loaded first into a map, in a block of their own so that this recordset
            // is gone before the detail query opens. Both date limits are included.
            db::Recordset rs = d.openRecordset(
                "SELECT TipoDocumento, NDocumento, DataEmissione, Contatore, NPersone FROM DatiFattura "
                "WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ?",
                db::RecordsetType::Snapshot, {db::Value::integer(kHotel), db::Value(dal), db::Value(al)});
            for (; !rs.eof(); rs.moveNext())
                persone.try_emplace(documento(rs.field(0).value(), rs.field(1).value(), rs.field(2).value(),
                                              rs.field(3).value()),
                                    Currency::fromUnits(numero(rs.field(4).value())));
        }
        db::Recordset rs = d.openRecordset(
            "SELECT TipoDocumento, NDocumento, DataEmissione, Contatore, NumeroCamera, Importo FROM DettaglioFattura "
            "WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ? AND CodiceVoce >= ? AND CodiceVoce <= ?",
            db::RecordsetType::Snapshot,
            {db::Value::integer(kHotel), db::Value(dal), db::Value(al), db::Value::longValue(vociDa),
             db::Value::integer(vociA)});
        // Empty at the start, so the first accepted line always counts as a new document.
        std::optional<std::string> precedente;
        for (; !rs.eof(); rs.moveNext()) {
            // A refused line is skipped before the document is remembered, so the persons are
            // still added at the first accepted line of that document.
            if (!contata(testo(rs.field(4).value()))) continue;
            const std::string doc =
                documento(rs.field(0).value(), rs.field(1).value(), rs.field(2).value(), rs.field(3).value());
            // The persons belong to the document and not to the line, so they are added only when
            // the document changes. Three consecutive lines of an invoice for 4 persons give 4
            // presences, not 12. A document without a header adds its amounts with 0 persons.
            Currency coperti;
            if (doc != precedente) {
                auto p = persone.find(doc);
                if (p != persone.end()) coperti = p->second;
                precedente = doc;
            }
            aggiungi(c, 3, coperti, soldi(rs.field(5).value()));
        }
    });
}

// The field names come in pairs of presences and production, so pair k goes to column 4 + k: house
// guests 4, staff 5, management 6. Days without a row simply add nothing.
void contaPersonale(Cifre& c, const std::filesystem::path& folder, const std::string& dal, const std::string& al) {
    framework::readArchive(folder, kPersonale, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "SELECT * FROM Personale WHERE NumeroHotel = ? AND DataRif >= ? AND DataRif <= ?",
            db::RecordsetType::Snapshot, {db::Value::integer(kHotel), db::Value(dal), db::Value(al)});
        for (; !rs.eof(); rs.moveNext())
            for (int k = 0; k < 3; ++k)
                aggiungi(c, 4 + k, soldi(rs.value(kCampiPersonale[2 * k])), soldi(rs.value(kCampiPersonale[2 * k + 1])));
    });
}

// The index is the column number used in the counts, and the texts are padded to 30 characters,
// the width of the first report column.
const char* const kEtichette[kColonne] = {
    " CAMERA E COLAZIONE           ", " MEZZA PENSIONE               ", " PENSIONE COMPLETA            ",
    " PASSANTI RISTORANTE          ", " OSPITI CASA                  ", " PERSONALE                    ",
    " DIREZIONE                    ", " TOTALI                       "};

// These widths must stay equal to the cell widths in riga, or the joints will not meet the column
// lines.
std::string regola(char sinistra, char giunto, char destra) {
    return framework::print::rule(sinistra, {30, 15, 15, 15}, giunto, destra);
}

std::string riga(const Cifre& c, int k) {
    const size_t i = static_cast<size_t>(k);
    return framework::print::row({kEtichette[k], framework::print::figure(c.presenze[i].toPlainString(), 15),
                                  importo(c.produzione[i], 15), importo(media(c.produzione[i], c.presenze[i]), 15)});
}

} // namespace

// The order is relied on in several places: presences at even positions and production at odd ones
// for contaPersonale, and the same sequence in DatiPersonali and in the boxes of the entry form.
// Reordering the names would store figures under the wrong heading.
const char* const kCampiPersonale[6] = {"OSP-Presenze", "OSP-Produzione", "PER-Presenze",
                                        "PER-Produzione", "DIR-Presenze", "DIR-Produzione"};

// Built once from the same name list that the reads and writes use. The object is static, so its
// address can be passed on to the archive creation.
const db::TableDef& tabellaPersonale() {
    static const db::TableDef t = [] {
        db::TableDef d{"Personale", {{"NumeroHotel", db::FieldType::Integer, 0}, {"DataRif", db::FieldType::Text, 8}}};
        for (const char* campo : kCampiPersonale) d.fields.push_back({campo, db::FieldType::Currency, 0});
        return d;
    }();
    return t;
}

// Creates the archive only when the file is missing. A file that exists without the table is
// reported and left alone, since creating it again would replace whatever it holds.
void CreaPersonale(const std::filesystem::path& folder) {
    const std::filesystem::path where = folder.empty() ? files::archivesFolder() : folder;
    try {
        if (!std::filesystem::exists(files::resolve(where, kPersonale))) {
            archives::createWhole(kPersonale, {&tabellaPersonale()}, where);
            return;
        }
        db::Database d = db::Database::open(kPersonale, where, true);
        if (!d.hasTable("Personale"))
            throw framework::RunError(std::string("L'archivio ") + kPersonale +
                                      " non contiene la tabella Personale: rinominarlo o ripristinarlo, non viene "
                                      "ricreato.");
    } catch (const db::Error& e) {
        throw framework::RunError(std::string("Impossibile preparare l'archivio ") + kPersonale + ": " + e.what());
    }
}

namespace {

// Lookup, save and delete share this query, and the loaded record is identified by it. If the text
// or the parameter order differed between loading and saving, isFor could no longer pair the two.
framework::RecordQuery queryGiorno(const std::string& giorno) {
    return {"SELECT * FROM Personale WHERE DataRif = ? AND NumeroHotel = ?", {db::Value(giorno), db::Value::integer(kHotel)}};
}

db::Recordset rigaDelGiorno(db::Database& d, const std::string& giorno) {
    return d.openRecordset(queryGiorno(giorno).sql, db::RecordsetType::Dynaset, queryGiorno(giorno).params);
}

db::Database apri(const std::filesystem::path& folder) {
    try {
        return db::Database::open(kPersonale, cartella(folder));
    } catch (const db::Error& e) {
        throw framework::RunError(std::string("Impossibile aprire l'archivio ") + kPersonale + ": " + e.what());
    }
}

} // namespace

// Returns nothing when the day has no row. The caller's LoadedRecord is filled before that is
// known, so it also describes a day that was absent at the time of the lookup.
std::optional<DatiPersonali> cercaGiorno(const std::filesystem::path& folder, const std::string& giorno,
                                         framework::LoadedRecord* caricato) {
    std::optional<DatiPersonali> out;
    framework::readArchive(folder, kPersonale, [&](db::Database& d) {
        if (caricato) *caricato = framework::LoadedRecord(d, queryGiorno(giorno));
        db::Recordset rs = rigaDelGiorno(d, giorno);
        if (rs.eof()) return;
        DatiPersonali p;
        for (size_t k = 0; k < 6; ++k) p.valori[k] = soldi(rs.value(kCampiPersonale[k]));
        out = p;
    });
    return out;
}

void registraGiorno(const std::filesystem::path& folder, const std::string& giorno, const DatiPersonali& dati,
                    const framework::LoadedRecord& caricato) {
    db::Database d = apri(folder);
    try {
        // Found or added under the write lock, so two workstations never add the same day twice.
        d.beginTrans();
        // The loaded copy is compared only if it belongs to the day being saved; a copy of another
        // day says nothing about this row. The check stands inside the transaction so that it and
        // the write see the same state.
        if (caricato.isFor(queryGiorno(giorno)))
            caricato.require(d, "il giorno " + text::yyyymmddToDdmmyyyy(giorno));
        db::Recordset rs = rigaDelGiorno(d, giorno);
        // A day has one row: it is added the first time and overwritten afterwards, with the key
        // fields set in both cases.
        if (rs.eof()) rs.addNew();
        else rs.edit();
        rs["NumeroHotel"] = db::Value::integer(kHotel);
        rs["DataRif"] = db::Value(giorno);
        for (size_t k = 0; k < 6; ++k) rs[kCampiPersonale[k]] = db::Value::currency(dati.valori[k]);
        rs.update();
        d.commitTrans();
    } catch (const db::Error& e) {
        throw framework::RunError(std::string("Registrazione non eseguita in ") + kPersonale + ": " + e.what());
    }
}

// Returns false when the day has no row, which is not treated as an error.
bool cancellaGiorno(const std::filesystem::path& folder, const std::string& giorno) {
    db::Database d = apri(folder);
    try {
        db::Recordset rs = rigaDelGiorno(d, giorno);
        if (rs.eof()) return false;
        rs.remove();
        return true;
    } catch (const db::Error& e) {
        throw framework::RunError(std::string("Cancellazione non eseguita in ") + kPersonale + ": " + e.what());
    }
}

// Expects dates as yyyymmdd. The two guest archives are counted one after the other into the same
// figures, and heads are matched only with members from the same archive.
Cifre ContaPresenze(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                    int32_t vociDa, int16_t vociA) {
    Cifre c;
    const NomiArrangiamenti nomi = NomiArrangiamenti::carica(folder);
    for (Passaggio p : {Passaggio::InCasa, Passaggio::Partiti})
        contaOspiti(c, leggiOspiti(folder, p, dal, al, false), nomi, dal, al);
    contaRistorante(c, folder, dal, al, vociDa, vociA);
    contaPersonale(c, folder, dal, al);
    return c;
}

// The dates go into the title unchanged, so the caller passes them as they should be read. The
// rows follow the column order 0 to 7, with blank lines around the restaurant row and a rule
// before the totals.
std::vector<std::string> righePresenze(const Cifre& c, const std::string& dal, const std::string& al) {
    const std::string vuota = framework::print::row({std::string(30, ' '), std::string(15, ' '),
                                                     std::string(15, ' '), std::string(15, ' ')});
    const std::string separatore = regola(box::Right, box::Cross, box::Left);
    std::vector<std::string> out{"", "RIEPILOGO PRESENZE PER ARRANGIAMENTO DAL " + dal + " AL " + al, "",
                                 regola(box::TopLeft, box::Down, box::TopRight),
                                 framework::print::row({" TIPO                         ", "   PRESENZE    ",
                                                        "  PRODUZIONE   ", "       %       "}),
                                 separatore};
    for (int k = 0; k < 3; ++k) out.push_back(riga(c, k));
    out.push_back(vuota);
    out.push_back(riga(c, 3));
    out.push_back(vuota);
    for (int k = 4; k < 7; ++k) out.push_back(riga(c, k));
    out.push_back(separatore);
    out.push_back(riga(c, 7));
    out.push_back(regola(box::BottomLeft, box::Up, box::BottomRight));
    return out;
}

std::optional<int16_t> voceFinale(const std::string& testo) { return text::WholeInteger(testo); }

// Accepts an optional minus followed by digits, after trimming; a lone "-" or a leading "+" is
// refused. The limit of ten characters keeps stoll from overflowing, and the range check then
// catches cases such as "2147483648", which has ten digits but does not fit 32 bits.
std::optional<int32_t> voceIniziale(const std::string& testo) {
    const std::string t = text::Trim(testo);
    if (t.empty() || t.size() > 10) return std::nullopt;
    size_t i = t[0] == '-' ? 1 : 0;
    if (i == t.size()) return std::nullopt;
    for (size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return std::nullopt;
    const long long v = std::stoll(t);
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

// Items and dates are checked before the archives are read, so a caller that skips the desk's own
// checks still gets a clear message. The report is written only after the counting has succeeded,
// so an error on the way leaves the previous report file in place.
void RiepilogoPresenze(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                       const std::string& voceDa, const std::string& voceA) {
    const std::optional<int32_t> da = voceIniziale(voceDa);
    if (!da) throw framework::RunError("La prima voce del ristorante deve essere un numero intero.");
    const std::optional<int16_t> a = voceFinale(voceA);
    if (!a) throw framework::RunError("L'ultima voce del ristorante deve essere un numero intero da -32768 a 32767.");
    const Cifre c = ContaPresenze(folder, chiave(dal), chiave(al), *da, *a);
    framework::print::writeReport(righePresenze(c, dal, al), folder);
}

} // namespace boardsummary
