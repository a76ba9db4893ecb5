/*
 * Works out one day's restaurant and bar cash from the hotel's documents and payments, keeps it in
 * an archive of its own and lays out the printed statement. CalcolaGiorno takes yesterday's saved
 * floats and the day's saved withdrawals, then has Calcolo pass over the documents first and the
 * payments second, because a payment gets its room type and cancelled state from the document with
 * its key. The totals come last, since they add up figures already in the shared array.
 * registraGiorno stores the closing floats that the next day's calculation opens with. The
 * statement is built from the desk's texts, not from the computed figures.
 */
#include "programs/DiningTill/cassa.h"

#include "programs/till_common/documenti.h"
#include "programs/till_common/forme_pagamento.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "framework/print/report_cells.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <exception>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace diningtill {

namespace {

namespace A = archives;
using text::Currency;

// Documents and payments of other hotels add nothing to the day; the same number is written in the
// saved row.
constexpr int kHotel = 1;
// Compared with the start of Note, ignoring case, so whatever follows it, such as a room number,
// does not matter.
constexpr const char kRiferitoCamera[] = "CAMERA RIF.";
// Lunch until 17:00 included; the times compare as text.
constexpr const char kFinePranzo[] = "1700";

// An empty path stands for the archives folder; the functions that look for an archive or the
// settings resolve it here first.
fs::path cartella(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

// A line of the settings: a sign, digits, and perhaps a decimal point or comma with digits.
std::optional<double> numero(std::string_view riga) {
    const std::string t = text::Trim(riga);
    // The sign is stepped over because the loop takes only digits and one separator.
    size_t i = t.starts_with('-') || t.starts_with('+') ? 1 : 0;
    size_t cifre = 0, separatori = 0;
    for (; i < t.size(); ++i) {
        // A second separator or any other character rejects the whole line: "12,5" is accepted,
        // "1.234,5" is not.
        if (t[i] >= '0' && t[i] <= '9') ++cifre;
        else if ((t[i] == '.' || t[i] == ',') && separatori == 0) ++separatori;
        else return std::nullopt;
    }
    // A blank line, a lone sign or a lone separator gets this far without a digit and is no
    // number.
    if (cifre == 0) return std::nullopt;
    // Val knows only the point as decimal separator and would read "12,5" as 12.
    std::string punto = t;
    for (char& c : punto)
        if (c == ',') c = '.';
    return text::Val(punto);
}

// A null, or a value that does not convert, counts as zero, so one bad field does not stop the
// whole day.
Currency importo(const db::Value& v) {
    try {
        return v.isNull() ? Currency() : v.toCurrency();
    } catch (const std::exception&) {
        return {};
    }
}

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

bool iniziaCon(std::string_view s, std::string_view prefisso) {
    // The length is tested first: a text shorter than the prefix is no match.
    return s.size() >= prefisso.size() && text::equalsNoCase(s.substr(0, prefisso.size()), prefisso);
}

// What the payments pass needs to know of a document once the documents recordset is gone.
struct Documento {
    int NumeroHotel = 0;
    bool annullato = false;
    Intervalli::Tipo tipo = Intervalli::Tipo::Nessuno;
    bool riferito = false;  // a meal charged to a hotel room
    // The covers are Currency as well, because amounts and covers are summed in the same array of
    // values.
    Currency Totale, NPersone;
};

// The keys by which a payment finds its document: the day's, whatever the hotel.
till::ChiaveDocumento chiave(db::Recordset& rs) {
    till::ChiaveDocumento k = till::ChiaveDocumento::di(rs);
    // Both passes build their keys here, so this part is zero on both sides and cannot part a
    // payment from its document.
    k.NumeroHotel = 0;
    return k;
}

// Serves one day: documenti must run before pagamenti, which would otherwise find an empty map and
// skip every payment. Both add to the Giorno they are given without clearing it, so running a pass
// twice would count its amounts twice. Only references are held, so the ranges and the Giorno must
// outlive this object.
class Calcolo {
public:
    Calcolo(const Intervalli& r, Giorno& g) : r_(r), g_(g) {}

    void documenti(db::Database& fatture, const std::string& giorno) {
        db::Recordset rs = fatture.openRecordset("SELECT * FROM DatiFattura WHERE DataEmissione = ?",
                                                 db::RecordsetType::Snapshot, {db::Value(giorno)});
        for (; !rs.eof(); rs.moveNext()) {
            Documento d;
            // A null hotel becomes 0, which is not kHotel: the document is stored under its key
            // but adds nothing.
            d.NumeroHotel = rs.value("NumeroHotel").isNull() ? 0 : rs.value("NumeroHotel").toLong();
            d.annullato = text::equalsNoCase(text::Trim(testo(rs.value("Annullato"))), A::DatiFattura::kAnnullato);
            d.tipo = r_.di(testo(rs.value("NCamera")));
            d.riferito = iniziaCon(testo(rs.value("Note")), kRiferitoCamera);
            d.Totale = importo(rs.value("Totale"));
            d.NPersone = importo(rs.value("NPersone"));
            const till::ChiaveDocumento k = chiave(rs);
            // The first of a key is the one a payment finds.
            documenti_.emplace(k, d);
            // This test stands after the emplace: a cancelled document, or one of another hotel,
            // still holds its key, and a payment that lands on it is judged by it.
            if (d.NumeroHotel != kHotel || d.annullato) continue;
            // The number ranges take in each restaurant document that passes the test above,
            // whether it is paid, unpaid or charged to a room.
            if (d.tipo == Intervalli::Tipo::Ristorante) {
                const std::string tipo = testo(rs.value("TipoDocumento"));
                const std::int32_t n = rs.value("NDocumento").isNull() ? 0 : rs.value("NDocumento").toLong();
                // The first letter decides, in either case: R widens the receipts, F the invoices,
                // and other types neither.
                if (iniziaCon(tipo, "R")) allarga(g_.ricevutaDa, g_.ricevutaA, n);
                else if (iniziaCon(tipo, "F")) allarga(g_.fatturaDa, g_.fatturaA, n);
                if (d.riferito)
                    aggiungi(k, testo(rs.value("Orario")) <= kFinePranzo ? kLunchHotel : kDinnerHotel, d.Totale,
                             d.NPersone);
            } else if (d.tipo == Intervalli::Tipo::Box && importo(rs.value("CorrPagato")) == Currency()) {
                aggiungi(k, kBox, d.Totale, d.NPersone);
            }
        }
    }

    void pagamenti(db::Database& fatture, const std::string& giorno, const till::FormePagamento& forme) {
        db::Recordset rs = fatture.openRecordset("SELECT * FROM Incassi WHERE DataEmissione = ?",
                                                 db::RecordsetType::Snapshot, {db::Value(giorno)});
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.value("NumeroHotel").isNull() || rs.value("NumeroHotel").toLong() != kHotel) continue;
            const till::ChiaveDocumento k = chiave(rs);
            auto it = documenti_.find(k);
            // The map holds only documents issued on this day, so a payment without one there is
            // left out, as is the payment of a cancelled document.
            if (it == documenti_.end() || it->second.annullato) continue;
            const Documento& d = it->second;
            if (d.tipo == Intervalli::Tipo::Box) {
                aggiungi(k, kBox, d.Totale, d.NPersone);
            } else if (d.tipo == Intervalli::Tipo::Ristorante && d.riferito) {
                aggiungi(k, kLunchHotel, d.Totale, d.NPersone);
            } else if (d.tipo == Intervalli::Tipo::Ristorante) {
                const till::FormePagamento::Forma* forma = forme.trova(testo(rs.value("Sigla")));
                // A payment whose Sigla is not among the payment forms reaches no line of the
                // statement.
                if (!forma) continue;
                // The time is the payment's own, not the document's. "1700" is still lunch and
                // "1701" is dinner; an empty time sorts before both and counts as lunch.
                int riga = testo(rs.value("Orario")) <= kFinePranzo ? kLunch : kDinner;
                // A meal voucher leaves lunch and dinner whatever its time, so it stays out of the
                // restaurant's receipts too, which add up those two lines only.
                if (text::Trim(forma->Nazione) == A::CodiciVari::kBuono) riga = kBuoni;
                // The payment's own amount, not the document's total, so a split bill spreads over
                // its lines. With 4 covers, 60 in cash at "1300" and 40 in vouchers, kLunch gets
                // 60 and kBuoni 40, and the 4 covers are counted once beside each.
                aggiungi(k, riga, importo(rs.value("Importo")), d.NPersone);
            }
        }
    }

private:
    // The first number sets both ends, later ones only widen them: 12, 9 and 15 give 9 to 15. With
    // no number at all both ends stay empty.
    static void allarga(std::optional<std::int32_t>& da, std::optional<std::int32_t>& a, std::int32_t n) {
        if (!da || n < *da) da = n;
        if (!a || n > *a) a = n;
    }

    // The amount on the line of field `riga`; the document's covers beside it once only, however
    // many of its payments reach that line.
    void aggiungi(const till::ChiaveDocumento& k, int riga, Currency euro, Currency coperti) {
        g_.v[static_cast<size_t>(riga)] += euro;
        // Relies on each amount field having its covers in the next index, as kLunch 5 and
        // kLunchPass 6. insert reports true only the first time a key reaches the line: payments
        // of 30 and 20 on a document with 4 covers give 50 and 4, not 50 and 8.
        if (contati_[riga].insert(k).second) g_.v[static_cast<size_t>(riga + 1)] += coperti;
    }

    const Intervalli& r_;
    Giorno& g_;
    std::unordered_map<till::ChiaveDocumento, Documento, till::HashChiaveDocumento> documenti_;
    // For each amount field, the documents whose covers are already counted there.
    std::unordered_map<int, std::unordered_set<till::ChiaveDocumento, till::HashChiaveDocumento>> contati_;
};

// The load and the save both build the query here, so the row read for a day and the row about to
// be saved are asked for in the same way.
framework::RecordQuery querySalvato(const std::string& giorno) {
    return {"SELECT * FROM DiningTill WHERE DataRiferimento = ?", {db::Value(giorno)}};
}

// The saved row of `giorno`, or none.
template <class F>
void rigaSalvata(db::Database& d, const std::string& giorno, F f) {
    db::Recordset rs = d.openRecordset("SELECT * FROM DiningTill WHERE DataRiferimento = ?",
                                       db::RecordsetType::Snapshot, {db::Value(giorno)});
    // Without a row for the day f is not called, and the caller's values stay at zero.
    if (!rs.eof()) f(rs);
}

// The value of a field's text as Enter would leave it; none when it does not fit an amount.
std::optional<Currency> letturaCampo(std::string_view t) {
    // Callers treat a missing value differently: colonna prints asterisks, while valoreCampo gives
    // 0.
    try {
        return text::CCur(framework::Sistema(t, 2, framework::SistemaForm::allCommas()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string cella(std::string_view t, size_t width) { return framework::print::figure(t, width); }

// A field's value by `pattern` in a column of `width`; a value no amount can hold fills it
// with "*" too, never printing as 0.
std::string colonna(const Campi& c, int i, const char* pattern, size_t width) {
    const std::optional<Currency> v = letturaCampo(c[static_cast<size_t>(i)]);
    return v ? cella(text::Trim(text::Format(*v, pattern)), width) : std::string(width, '*');
}
// Twelve characters hold up to 9.999.999,99; ten million needs thirteen and no longer fits.
std::string importo12(const Campi& c, int i) { return colonna(c, i, "###,###,##0.00", 12); }
std::string conta4(const Campi& c, int i) { return colonna(c, i, "###0", 4); }
std::string numeroDoc(const Campi& c, int i) {
    const std::string& t = c[static_cast<size_t>(i)];
    // A blank field means that no document was issued, so the number is left out rather than
    // printed as 0.
    if (text::Trim(t).empty()) return {};
    return text::Trim(text::Format(valoreCampo(t), "#####0"));
}

} // namespace

// Val reads the number a text starts with, so "12A" is room 12, and a text without one is 0, which
// belongs to whichever range includes 0. Both ends of a range are part of it.
Intervalli::Tipo Intervalli::di(std::string_view NCamera) const {
    const double n = text::Val(NCamera);
    if (n >= ristoranteDa && n <= ristoranteA) return Tipo::Ristorante;
    if (n >= boxDa && n <= boxA) return Tipo::Box;
    return Tipo::Nessuno;
}

std::optional<Intervalli> leggiIntervalli(const fs::path& folder) {
    const fs::path p = files::resolve(cartella(folder), kImpostazioni);
    std::vector<std::string> righe;
    try {
        righe = files::readLines(p);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Lines after the fourth are ignored.
    if (righe.size() < 4) return std::nullopt;
    std::array<double, 4> n{};
    for (size_t i = 0; i < 4; ++i) {
        const std::optional<double> x = numero(righe[i]);
        if (!x) return std::nullopt;
        n[i] = *x;
    }
    // The lines come in the order of the struct: restaurant from and to, then box from and to.
    // With 500, 599, 600 and 699, room "550" is the restaurant's and "600" a box customer's.
    return Intervalli{n[0], n[1], n[2], n[3]};
}

const db::TableDef& diningTillDef() {
    using db::FieldType;
    // Built once and kept for the life of the program, so the reference stays valid. The date's
    // eight characters hold it as yyyymmdd, the form used by the queries.
    static const db::TableDef def{kTabella,
                                  {{"NumeroHotel", FieldType::Integer},
                                   {"DataRiferimento", FieldType::Text, 8},
                                   {"FondoCassaR", FieldType::Currency},
                                   {"PrelievoPOSR", FieldType::Currency},
                                   {"PrelievoCONR", FieldType::Currency},
                                   {"FondoCassaB", FieldType::Currency},
                                   {"Reparto1", FieldType::Currency},
                                   {"Reparto2", FieldType::Currency},
                                   {"PrelievoCONB", FieldType::Currency}}};
    return def;
}

void creaArchivio(const fs::path& folder) {
    const fs::path dir = cartella(folder);
    // An archive already there is left as it is, with its saved days.
    if (files::exists(files::resolve(dir, kArchivio))) return;
    try {
        archives::createWhole(kArchivio, {&diningTillDef()}, dir);
    } catch (const db::Error& e) {
        // Another workstation made it first.
        if (e.number() != 3204) throw;
    }
}

Currency incassoRistorante(const Valori& v) { return v[kLunch] + v[kDinner]; }

// Reads the receipts from kIncassoR, not from lunch and dinner, so that field must be filled
// first. A float of 100, receipts of 500 and withdrawals of 200 and 50 leave 350.
Currency fondoOggiRistorante(const Valori& v) {
    return v[kFondoIeriR] + v[kIncassoR] - (v[kPrelievoPOSR] + v[kPrelievoCONR]);
}

Currency fondoOggiBar(const Valori& v) { return v[kFondoIeriB] + v[kReparto1] + v[kReparto2] - v[kPrelievoCONB]; }

// Adds the two closing floats as they stand in the array; both must be worked out before this
// call.
Currency cassaTotale(const Valori& v) { return v[kFondoOggiR] + v[kFondoOggiB]; }

Giorno CalcolaGiorno(const fs::path& folder, text::Date giorno, const Intervalli& intervalli) {
    const fs::path dir = cartella(folder);
    // Yesterday is the calendar day before: for 1 June 2025 the row sought is 20250531. If that
    // day was not saved, the opening floats are zero, even when an earlier day was.
    const std::string oggi = text::toYyyymmdd(giorno), ieri = text::toYyyymmdd(giorno.addDays(-1));
    Giorno g;
    if (files::exists(files::resolve(dir, kArchivio))) {
        db::Database d = db::Database::open(kArchivio, dir, true);
        rigaSalvata(d, ieri, [&](db::Recordset& rs) {
            g.v[kFondoIeriR] = importo(rs.value("FondoCassaR"));
            g.v[kFondoIeriB] = importo(rs.value("FondoCassaB"));
        });
        // Taken before the day's values are read. If another workstation saves between the two
        // reads, the older row is the one kept here, and the later save is refused instead of
        // writing over that change.
        g.salvato = framework::LoadedRecord(d, querySalvato(oggi));
        // Only the withdrawals and departments come back, as no document gives them. The saved
        // closing floats are not read, since they are worked out again below.
        rigaSalvata(d, oggi, [&](db::Recordset& rs) {
            g.v[kPrelievoPOSR] = importo(rs.value("PrelievoPOSR"));
            g.v[kPrelievoCONR] = importo(rs.value("PrelievoCONR"));
            g.v[kReparto1] = importo(rs.value("Reparto1"));
            g.v[kReparto2] = importo(rs.value("Reparto2"));
            g.v[kPrelievoCONB] = importo(rs.value("PrelievoCONB"));
        });
    }

    // Outside the test above, so the documents and payments are counted even when no day was ever
    // saved.
    const till::FormePagamento forme = till::FormePagamento::leggi(dir);
    db::Database fatture = db::Database::open(A::file::Fatture, dir, true);
    Calcolo c(intervalli, g);
    c.documenti(fatture, oggi);
    c.pagamenti(fatture, oggi, forme);

    // The order matters: the restaurant's float needs the receipts, and the total needs both
    // floats.
    g.v[kIncassoR] = incassoRistorante(g.v);
    g.v[kFondoOggiR] = fondoOggiRistorante(g.v);
    g.v[kFondoOggiB] = fondoOggiBar(g.v);
    g.v[kTotale] = cassaTotale(g.v);
    return g;
}

framework::LoadedRecord registraGiorno(const fs::path& folder, text::Date giorno, const Valori& v,
                                       const framework::LoadedRecord& salvato) {
    const fs::path dir = cartella(folder);
    // Comes before the open, which needs the archive to be there.
    creaArchivio(dir);
    db::Database d = db::Database::open(kArchivio, dir);
    const std::string oggi = text::toYyyymmdd(giorno);
    // The find and the add in one write transaction: another workstation's save of the same
    // day waits for this one and then finds its row.
    d.beginTrans();
    try {
        // Checked inside the transaction, so the row cannot change between the check and the
        // write. A salvato read for another day says nothing about this one and is not checked.
        if (salvato.isFor(querySalvato(oggi))) salvato.require(d, "la cassa del " + text::toDdmmyyyy(giorno));
        db::Recordset rs = d.openRecordset("SELECT * FROM DiningTill WHERE DataRiferimento = ?",
                                           db::RecordsetType::Dynaset, {db::Value(oggi)});
        // The table has no key, so this choice is what keeps it at one row a day.
        if (rs.eof()) rs.addNew();
        else rs.edit();
        rs["NumeroHotel"] = db::Value(kHotel);
        rs["DataRiferimento"] = db::Value(oggi);
        // Today's closing floats, which the next day's calculation reads as its opening ones.
        // Lunch, dinner and the other document figures are not stored, as they can be counted
        // again.
        rs["FondoCassaR"] = db::Value(v[kFondoOggiR]);
        rs["FondoCassaB"] = db::Value(v[kFondoOggiB]);
        rs["PrelievoPOSR"] = db::Value(v[kPrelievoPOSR]);
        rs["PrelievoCONR"] = db::Value(v[kPrelievoCONR]);
        rs["Reparto1"] = db::Value(v[kReparto1]);
        rs["Reparto2"] = db::Value(v[kReparto2]);
        rs["PrelievoCONB"] = db::Value(v[kPrelievoCONB]);
        rs.update();
        // Read back before the commit, so the row returned is the one written here and not a later
        // save from another workstation.
        framework::LoadedRecord scritto(d, querySalvato(oggi));
        d.commitTrans();
        return scritto;
    } catch (...) {
        // The refusal raised by require passes through here too; the caller gets the same
        // exception once the transaction is undone.
        d.rollback();
        throw;
    }
}

Currency valoreCampo(std::string_view t) { return letturaCampo(t).value_or(Currency()); }

// Uses the same decimals and form as letturaCampo, so an amount shown in a field is read back the
// same way.
std::string formaImporto(Currency v) { return framework::Sistema(text::CStr(v), 2, framework::SistemaForm::allCommas()); }

std::vector<std::string> righeCassa(const Campi& c) {
    const std::string rientro(10, ' ');
    // The indent of 10 plus 20 for a group's title: the 19-character labels that follow end at
    // column 49, like those of the titled lines.
    const std::string margine(30, ' ');
    auto importoRiga = [&](const std::string& etichetta, int i) { return etichetta + importo12(c, i); };
    // The words passed as conta have six characters each, which keeps the counts in one column.
    auto copertiRiga = [&](const std::string& etichetta, int i, const char* conta, int j) {
        return importoRiga(etichetta, i) + "    " + conta + " " + conta4(c, j);
    };
    std::vector<std::string> r;
    r.emplace_back();
    r.push_back(rientro + "Cassa Ristorante del " + c[kData]);
    r.emplace_back();
    r.push_back(rientro + "Ric.Fisc. dal n. " + numeroDoc(c, kRicevutaDa) + " al n. " + numeroDoc(c, kRicevutaA));
    r.push_back(rientro + "Fatture   dal n. " + numeroDoc(c, kFatturaDa) + " al n. " + numeroDoc(c, kFatturaA));
    r.emplace_back();
    r.push_back(copertiRiga(rientro + "Incasso LUNCH       Ric.Fisc.   per L. ", kLunch, "N.Pass", kLunchPass));
    r.push_back(copertiRiga(margine + "Cli. Hotel  per L. ", kLunchHotel, "N.Cli.", kLunchHotelPass));
    r.emplace_back();
    r.push_back(copertiRiga(rientro + "Incasso DINNER      Ric.Fisc.   per L. ", kDinner, "N.Pass", kDinnerPass));
    r.push_back(copertiRiga(margine + "Cli. Hotel  per L. ", kDinnerHotel, "N.Cli.", kDinnerHotelPass));
    r.insert(r.end(), 2, std::string());
    r.push_back(copertiRiga(rientro + "BUONI PASTO e BOX   Buoni Pasto per L. ", kBuoni, "N.Cop.", kBuoniCoperti));
    r.push_back(copertiRiga(margine + "Box         per L. ", kBox, "N.Cop.", kBoxCoperti));
    r.insert(r.end(), 2, std::string());
    r.push_back(importoRiga(rientro + "CASSA RISTORANTE    F.C. Ieri       L. ", kFondoIeriR));
    r.push_back(importoRiga(margine + "Incasso R.F.    L. ", kIncassoR));
    r.push_back(importoRiga(margine + "Prelievo POS    L. ", kPrelievoPOSR));
    r.push_back(importoRiga(margine + "Prelievo Cont.  L. ", kPrelievoCONR));
    r.push_back(importoRiga(margine + "F.C. Oggi       L. ", kFondoOggiR));
    r.insert(r.end(), 2, std::string());
    r.push_back(importoRiga(rientro + "CASSA BAR           F.C. Ieri       L. ", kFondoIeriB));
    r.push_back(importoRiga(margine + "Reparto 1       L. ", kReparto1));
    r.push_back(importoRiga(margine + "Reparto 2       L. ", kReparto2));
    r.push_back(importoRiga(margine + "Prelievo Cont.  L. ", kPrelievoCONB));
    r.push_back(importoRiga(margine + "F.C. Oggi       L. ", kFondoOggiB));
    r.insert(r.end(), 2, std::string());
    r.push_back(importoRiga(rientro + "CASSA TOTALE                        L. ", kTotale));
    r.emplace_back();
    return r;
}

void StampaCassa(const Campi& campi, const framework::print::PrintMenu& menu, const fs::path& folder) {
    // Written before the menu is shown, so the menu finds the new statement; if writing fails, the
    // exception leaves and no menu appears. An empty menu just leaves the file written.
    framework::print::writeReport(righeCassa(campi), folder);
    if (menu) menu();
}

} // namespace diningtill
