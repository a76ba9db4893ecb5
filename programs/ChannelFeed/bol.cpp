/*
 * Keeps room types and rates in one archive and turns them, with the availability, into tagged
 * text files. A desk gets a row from a cerca function together with a LoadedRecord, hands that
 * record back to the matching salva function and receives a fresh one for its next save. For
 * sending, the righe functions read the rows, the testo functions lay them out through File and
 * invia writes the result. Availability has no table here: it travels as fixed-width lines,
 * written by rigaDisponibilita and cut up again by leggiRiga.
 */
#include "programs/ChannelFeed/bol.h"

#include "programs/links_common/cartella.h"

#include "archives/create.h"
#include "framework/date_helpers.h"
#include "framework/input_normaliser.h"
#include "platform/db/transaction.h"
#include "platform/files/files.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <cstdlib>
#include <utility>

namespace channelfeed {

namespace {

using db::FieldType;

constexpr char kHotel[] = "NumeroHotel";

std::string maiuscolo(std::string_view s) { return framework::Sistema(s, 0); }
std::string numero(std::string_view s) { return framework::Sistema(s, 1); }

// A stored value as text and as a whole number: Null is blank, or zero.
std::string testo(db::Recordset& rs, std::string_view campo) { return rs.value(campo).toText(); }
// The zero given for a Null date ends as an empty text in dataDaNumero.
long intero(db::Recordset& rs, std::string_view campo) {
    const db::Value& v = rs.value(campo);
    return v.isNull() ? 0 : static_cast<long>(v.toLong());
}
text::Currency soldi(db::Recordset& rs, std::string_view campo) {
    const db::Value& v = rs.value(campo);
    return v.isNull() ? text::Currency() : v.toCurrency();
}

// The first row of the code, as every look-up of the program takes it.
db::Recordset primoDi(db::Database& d, const char* tabella, std::string_view sigla) {
    // The table name becomes part of the statement and must be one of the fixed names used here;
    // the code is bound as a parameter, so a quote in it stays part of the value. A code without a
    // row gives a recordset already at its end.
    return d.openRecordset(std::string("SELECT * FROM ") + tabella + " WHERE Sigla = ?", db::RecordsetType::Dynaset,
                           {db::Value(std::string(sigla))});
}

// The rows of a code, as a desk loads them and its save reads them again.
framework::RecordQuery righeDi(const char* tabella, std::string_view sigla) {
    // The code is trimmed, so loading and saving build the same query even when blanks were typed
    // around it; the saves pass that query to isFor.
    return {std::string("SELECT * FROM ") + tabella + " WHERE Sigla = ?", {db::Value(text::Trim(sigla))}};
}

// Hotel 1 is also the number that both saves write, so the rows they make are the ones found here.
db::Recordset dellAlbergo(db::Database& d, const char* tabella) {
    return d.openRecordset(std::string("SELECT * FROM ") + tabella + " WHERE NumeroHotel = 1");
}

// The list entry whose first `n` characters, trimmed, are `codice`.
std::string voceDi(const std::vector<std::string>& voci, std::string_view codice, long n) {
    // With n = 3 the entry "  2 - Matrimoniale" gives "  2", trimmed to "2", which matches the
    // stored number 2. Only the entry is trimmed, so the code must come without blanks around it.
    // No match gives an empty text.
    for (const std::string& v : voci)
        if (text::Trim(text::Left(v, n)) == codice) return v;
    return {};
}

// Gives exactly n characters, cutting or filling on the right; the fixed columns of the
// availability lines depend on it.
std::string aSinistra(std::string_view s, size_t n) {
    std::string r(s.substr(0, std::min(n, s.size())));
    r.resize(n, ' ');
    return r;
}
// Cuts before it fills, so the number of blanks cannot drop below zero: "12" to three places is "
// 12".
std::string aDestra(std::string_view s, size_t n) {
    std::string r(s.substr(0, std::min(n, s.size())));
    return std::string(n - r.size(), ' ') + r;
}
// Padded to `n`; a longer value is written whole.
std::string riempito(std::string_view s, size_t n) {
    std::string r(s);
    if (r.size() < n) r.resize(n, ' ');
    return r;
}

// dd/mm/yyyy as the number yyyymmdd; nothing when it is not a date.
std::optional<long> numeroData(std::string data) {
    // The check comes first because the cuts below suit dd/mm/yyyy alone: 05/03/2024 gives 2024,
    // 03 and 05, that is 20240305. With the year in front the numbers sort as the dates do.
    if (framework::ControllaData(data) != 1) return std::nullopt;
    return std::atol((data.substr(6, 4) + data.substr(3, 2) + data.substr(0, 2)).c_str());
}
std::string dataDaNumero(long n) {
    // Zero stands for no date. Otherwise the number is filled to eight digits, so the cuts stay
    // inside the text: 20240305 becomes 05/03/2024.
    if (n <= 0) return {};
    const std::string s = cifre(n, 8);
    return s.substr(6, 2) + "/" + s.substr(4, 2) + "/" + s.substr(0, 4);
}

// The tags of a record, one pair a line in file order, beside the values.
struct Tag {
    const char* apre;
    const char* chiude;
};
// Order and number must match the values that testoTipi passes, since record pairs them by
// position. A blank before a closing tag is part of the output.
constexpr Tag kTagTipi[] = {{"<TICA>", "</TICA>"}, {"<DECA>", " </DECA>"}, {"<NUCA>", " </NUCA>"},
                            {"<MAX >", " </MAX >"}, {"<DEPO>", " </DEPO>"}, {"<GMIN>", " </GMIN>"},
                            {"<RMTY>", " </RMTY>"}, {"<VALU>", "</VALU>"}};
// Here VALU has no blank before its closing tag, and testoTariffe brings one with the value, "EUR
// ".
constexpr Tag kTagTariffe[] = {{"<CODT>", "</CODT>"}, {"<VALU>", "</VALU>"},   {"<ARRA>", " </ARRA>"},
                               {"<PERI>", " </PERI>"}, {"<PERF>", " </PERF>"}, {"<TICA>", "</TICA>"},
                               {"<NPER>", " </NPER>"}, {"<PREZ>", " </PREZ>"}, {"<TIPT>", " </TIPT>"},
                               {"<STAT>", " </STAT>"}};
// The plus sign comes after the number: five rooms are written as <QTAD>005+ </QTAD>.
constexpr Tag kTagDisponibilita[] = {{"<TICA>", " </TICA>"}, {"<DATA>", " </DATA>"}, {"<QTAD>", "+ </QTAD>"},
                                     {"<QTAU>", "+ </QTAU>"}, {"<GREL>", " </GREL>"}, {"<STAT>", " </STAT>"}};

constexpr char kFine[] = "\r\n";

// Collects the whole text in memory: the constructor opens MAIN, each record adds one REC block,
// and chiudi returns the text with the closing tag added while the object itself stays unchanged.
class File {
public:
    File() { testo_ = std::string("<MAIN>") + kFine; }
    // The size of the tag table sets how many values are written. A shorter list makes at() throw;
    // values beyond N would be left out.
    template <size_t N>
    void record(const Tag (&tag)[N], const std::vector<std::string>& valori) {
        testo_ += std::string("<REC >") + kFine;
        for (size_t i = 0; i < N; ++i) testo_ += tag[i].apre + valori.at(i) + tag[i].chiude + kFine;
        testo_ += std::string("</REC >") + kFine;
    }
    std::string chiudi() { return testo_ + "</MAIN>" + kFine; }

private:
    std::string testo_;
};

} // namespace

// Built at the first call and kept for the whole run, so the address that creaSeManca passes on
// stays valid. Sigla has the same length, 5, as TipoCamera in the rates, which holds this code.
const db::TableDef& defTipiCamere() {
    static const db::TableDef def{"TipiCamere",
                                  {{kHotel, FieldType::Integer},
                                   {"Sigla", FieldType::Text, 5},
                                   {"Descrizione", FieldType::Text, 30},
                                   {"MaxCam", FieldType::Integer},
                                   {"MaxPax", FieldType::Integer},
                                   {"Caparra", FieldType::Currency},
                                   {"GiorniMinimi", FieldType::Integer},
                                   {"Tipologia", FieldType::Integer}}};
    return def;
}

// The two dates are Long because they are stored as yyyymmdd, and a number such as 20240305 is too
// big for 16 bits.
const db::TableDef& defTariffe() {
    static const db::TableDef def{"Tariffe",
                                  {{kHotel, FieldType::Integer},
                                   {"Sigla", FieldType::Text, 10},
                                   {"Valuta", FieldType::Text, 3},
                                   {"Descrizione", FieldType::Text, 25},
                                   {"Trattamento", FieldType::Text, 2},
                                   {"DataInizio", FieldType::Long},
                                   {"DataFine", FieldType::Long},
                                   {"TipoCamera", FieldType::Text, 5},
                                   {"NumPax", FieldType::Integer},
                                   {"Prezzo", FieldType::Currency},
                                   {"TipoPrezzo", FieldType::Text, 1},
                                   {"TipoOp", FieldType::Text, 1}}};
    return def;
}

const db::TableDef& defRegoleListino() {
    // A lambda run once fills the definition, so that the seven arrival fields, one character
    // each, can be added in a loop after the fixed ones.
    static const db::TableDef def = [] {
        db::TableDef d{"RegoleListino",
                       {{kHotel, FieldType::Integer},
                        {"Sigla", FieldType::Text, 5},
                        {"GGLimite", FieldType::Integer},
                        {"GGNoShow", FieldType::Integer},
                        {"NGGListino", FieldType::Integer}}};
        for (const char* g : {"ArrLun", "ArrMar", "ArrMer", "ArrGio", "ArrVen", "ArrSab", "ArrDom"})
            d.fields.push_back({g, FieldType::Text, 1});
        return d;
    }();
    return def;
}

// Creates the archive with its three tables together. An empty path means the archives folder,
// here as in apri, so both work on the same place.
void creaSeManca(const fs::path& archivi) {
    const fs::path cartella = archivi.empty() ? files::archivesFolder() : archivi;
    archives::createWholeIfMissing(kArchivio, {&defTipiCamere(), &defTariffe(), &defRegoleListino()}, cartella);
}

db::Database apri(const fs::path& archivi) {
    return db::Database::open(kArchivio, archivi.empty() ? files::archivesFolder() : archivi);
}

// The number in the first three characters is what salvaTipo stores and what cercaTipo looks for,
// so that prefix must keep its width. The first entry is also the fallback of cercaTipo.
const std::vector<std::string>& tipologie() {
    static const std::vector<std::string> v{"  1 - Singola",  "  2 - Matrimoniale", "  3 - Doppia 2 letti",
                                            "  4 - Tripla",   "  5 - Quadrupla",    "  6 - Suite",
                                            "  7 - Appartamento"};
    return v;
}
// The code is the first two characters here and the first one in the two lists below; salvaTariffa
// stores just that much, and cercaTariffa compares with the same lengths.
const std::vector<std::string>& trattamenti() {
    static const std::vector<std::string> v{"AP - Appartamento", "BB - Camera e Colazione", "HB - Mezza Pensione",
                                            "FB - Pensione Completa"};
    return v;
}
const std::vector<std::string>& tipiPrezzo() {
    static const std::vector<std::string> v{"C  - Camere", "P  - Persone"};
    return v;
}
const std::vector<std::string>& operazioni() {
    static const std::vector<std::string> v{"I  - Inserimento", "V  - Variazione", "A  - Annullo"};
    return v;
}

std::optional<CampiTipo> cercaTipo(db::Database& d, std::string_view sigla, framework::LoadedRecord* caricata) {
    // Filled for a code without a row too; a null pointer skips it. It is taken before the fields
    // are read, so a change falling between the two leaves the record older than what the desk
    // shows, never newer.
    if (caricata) *caricata = framework::LoadedRecord(d, righeDi("TipiCamere", sigla));
    db::Recordset rs = primoDi(d, "TipiCamere", sigla);
    if (rs.eof()) return std::nullopt;
    CampiTipo c;
    c.sigla = testo(rs, "Sigla");
    c.descrizione = testo(rs, "Descrizione");
    c.camere = testo(rs, "MaxCam");
    c.persone = testo(rs, "MaxPax");
    c.giorni = testo(rs, "GiorniMinimi");
    c.tipologia = voceDi(tipologie(), std::to_string(intero(rs, "Tipologia")), 3);
    // A number outside 1 to 7, or a Null read as 0, matches no entry and falls back to the first.
    if (c.tipologia.empty()) c.tipologia = tipologie().front();
    return c;
}

// Each save below looks for the code's row and writes it in one transaction, under the write
// lock: two desks saving the same new code at once make one row, the second editing it.
framework::LoadedRecord salvaTipo(db::Database& d, const CampiTipo& c, const framework::LoadedRecord& caricata) {
    return db::inTransaction(d, [&] {
        const framework::RecordQuery righe = righeDi("TipiCamere", c.sigla);
        // The check applies when the record was loaded under this same code; a desk that loaded
        // one code and saves another goes straight to the look-up. It stands inside the
        // transaction so that no other desk can write between the check and the update.
        if (caricata.isFor(righe)) caricata.require(d, "il tipo camera " + text::Trim(c.sigla));
        db::Recordset rs = primoDi(d, "TipiCamere", text::Trim(c.sigla));
        if (rs.eof()) rs.addNew();
        else rs.edit();
        rs["NumeroHotel"] = db::Value(1);
        rs["Sigla"] = db::Value(maiuscolo(c.sigla));
        rs["Descrizione"] = db::Value(maiuscolo(c.descrizione));
        rs["MaxCam"] = db::Value(numero(c.camere));
        rs["MaxPax"] = db::Value(numero(c.persone));
        // No desk value feeds Caparra: each save sets it to zero, and the file then shows
        // 000000000000.00.
        rs["Caparra"] = db::Value(text::Currency());
        rs["GiorniMinimi"] = db::Value(numero(c.giorni));
        rs["Tipologia"] = db::Value(text::Trim(text::Left(c.tipologia, 3)));
        rs.update();
        // Read after the update and in the same transaction, so the desk can save again without
        // taking its own change for someone else's.
        return framework::LoadedRecord(d, righe);
    });
}

// A code without a row is no error. Rates that name the type keep its code; when one is saved
// again it finds no type and counts one person.
void cancellaTipo(db::Database& d, std::string_view sigla) {
    return db::inTransaction(d, [&] {
        db::Recordset rs = primoDi(d, "TipiCamere", text::Trim(sigla));
        if (!rs.eof()) rs.remove();
    });
}

// Reads the whole table, without the hotel condition, and returns the codes as stored, blanks
// included; trimming only decides whether a code counts as empty.
std::vector<std::string> sigleTipi(db::Database& d, bool nonVuote) {
    std::vector<std::string> v;
    for (db::Recordset rs = d.openRecordset("TipiCamere"); !rs.eof(); rs.moveNext()) {
        const std::string s = testo(rs, "Sigla");
        if (!nonVuote || !text::Trim(s).empty()) v.push_back(s);
    }
    return v;
}

std::optional<CampiTariffa> cercaTariffa(db::Database& d, std::string_view sigla, framework::LoadedRecord* caricata) {
    if (caricata) *caricata = framework::LoadedRecord(d, righeDi("Tariffe", sigla));
    db::Recordset rs = primoDi(d, "Tariffe", sigla);
    if (rs.eof()) return std::nullopt;
    CampiTariffa c;
    c.sigla = testo(rs, "Sigla");
    c.descrizione = testo(rs, "Descrizione");
    // Unlike the type's Tipologia, this entry and the two from TipoPrezzo and TipoOp have no
    // fallback: an unknown code leaves them empty.
    c.trattamento = voceDi(trattamenti(), testo(rs, "Trattamento"), 2);
    c.inizio = dataDaNumero(intero(rs, "DataInizio"));
    c.fine = dataDaNumero(intero(rs, "DataFine"));
    c.tipoCamera = testo(rs, "TipoCamera");
    c.prezzo = text::Format(soldi(rs, "Prezzo"), "#,##0.00");
    c.tipoPrezzo = voceDi(tipiPrezzo(), testo(rs, "TipoPrezzo"), 1);
    c.tipoOp = voceDi(operazioni(), testo(rs, "TipoOp"), 1);
    return c;
}

framework::LoadedRecord salvaTariffa(db::Database& d, const CampiTariffa& c, const framework::LoadedRecord& caricata) {
    return db::inTransaction(d, [&] {
        const framework::RecordQuery righe = righeDi("Tariffe", c.sigla);
        if (caricata.isFor(righe)) caricata.require(d, "la tariffa " + text::Trim(c.sigla));
        // Both dates are checked before addNew or edit, so a date that is not valid ends the save
        // with nothing written.
        const std::optional<long> inizio = numeroData(c.inizio), fine = numeroData(c.fine);
        if (!inizio || !fine) throw std::invalid_argument("Data non valida");
        const std::string tipo = text::Trim(text::Left(c.tipoCamera, 5));
        // The persons are copied from the type's MaxPax at this moment, or are 1 if the type has
        // no row. A later change to the type reaches the rate only when the rate is saved again.
        long persone = 1;
        if (db::Recordset t = primoDi(d, "TipiCamere", tipo); !t.eof()) persone = intero(t, "MaxPax");
        const std::optional<text::Currency> prezzo = text::Currency::parse(framework::Sistema(c.prezzo, 4));

        db::Recordset rs = primoDi(d, "Tariffe", text::Trim(c.sigla));
        if (rs.eof()) rs.addNew();
        else rs.edit();
        rs["NumeroHotel"] = db::Value(1);
        rs["Sigla"] = db::Value(maiuscolo(c.sigla));
        rs["Descrizione"] = db::Value(maiuscolo(c.descrizione));
        rs["Trattamento"] = db::Value(text::Left(c.trattamento, 2));
        rs["DataInizio"] = db::Value(static_cast<int>(*inizio));
        rs["DataFine"] = db::Value(static_cast<int>(*fine));
        rs["TipoCamera"] = db::Value(tipo);
        rs["NumPax"] = db::Value(static_cast<int>(persone));
        // A price that cannot be read as an amount is stored as zero.
        rs["Prezzo"] = db::Value(prezzo.value_or(text::Currency()));
        rs["TipoPrezzo"] = db::Value(text::Left(c.tipoPrezzo, 1));
        rs["TipoOp"] = db::Value(text::Left(c.tipoOp, 1));
        rs.update();
        return framework::LoadedRecord(d, righe);
    });
}

// Marks the rate and does not remove it: righeTariffe takes rows whatever their operation, so the
// next file still carries the rate, with A in its STAT tag. Returns false if the code has no row.
bool annullaTariffa(db::Database& d, std::string_view sigla) {
    return db::inTransaction(d, [&] {
        db::Recordset rs = primoDi(d, "Tariffe", text::Trim(sigla));
        if (rs.eof()) return false;
        rs.edit();
        rs["TipoOp"] = db::Value("A");
        rs.update();
        return true;
    });
}

// The columns, from 0: type 0 to 5, first date 6 to 15, last date 17 to 26, available 28 to 30,
// used 32 to 34, release 36 to 38, operation 40. No blank is added between the type and the first
// date. Any change here must be made in leggiRiga too.
std::string rigaDisponibilita(const Disponibilita& d) {
    return aSinistra(d.tipo, 6) + aSinistra(d.dal, 10) + " " + aSinistra(d.al, 10) + " " +
           aDestra(text::Trim(d.disponibili), 3) + " " + aDestra(text::Trim(d.usate), 3) + " " +
           aDestra(text::Trim(d.release), 3) + " " + aSinistra(d.operazione, 1);
}

Disponibilita leggiRiga(std::string_view riga) {
    // Filled to the full 41 characters first, because substr throws when it starts beyond the end;
    // a short line then simply gives blank fields.
    const std::string r = aSinistra(riga, 41);
    return {text::Trim(r.substr(0, 6)), r.substr(6, 10), r.substr(17, 10), text::Trim(r.substr(28, 3)),
            text::Trim(r.substr(32, 3)), text::Trim(r.substr(36, 3)), r.substr(40, 1)};
}

std::string cifre(long n, int cifre) {
    // Widened before the sign is changed, since the lowest value of a 32-bit long has no positive
    // counterpart. The width is a minimum and leaves out the sign: 5 to three digits is 005, -5 is
    // -005 and 1234 stays 1234.
    std::string s = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
    if (static_cast<int>(s.size()) < cifre) s.insert(0, static_cast<size_t>(cifre) - s.size(), '0');
    return n < 0 ? "-" + s : s;
}

std::string importo(text::Currency c) {
    // Cents, half away from zero as the amount forms round.
    long long raw = c.raw();
    // The raw amount counts ten-thousandths. 12.345 is 123450; adding 50 and dividing by 100 gives
    // 1235 cents, written 000000000012.35. The sign is put aside first, so that -12.345 rounds to
    // the same digits.
    const bool meno = raw < 0;
    if (meno) raw = -raw;
    const long long centesimi = (raw + 50) / 100;
    const std::string s = cifre(static_cast<long>(centesimi / 100), 12) + "." + cifre(static_cast<long>(centesimi % 100), 2);
    return meno ? "-" + s : s;
}

// The values fill RigaTipo by position, so their order must follow its fields. The result is a
// plain copy, and laying it out needs no open archive.
std::vector<RigaTipo> righeTipi(db::Database& d) {
    std::vector<RigaTipo> v;
    for (db::Recordset rs = dellAlbergo(d, "TipiCamere"); !rs.eof(); rs.moveNext())
        v.push_back({testo(rs, "Sigla"), testo(rs, "Descrizione"), intero(rs, "MaxCam"), intero(rs, "MaxPax"),
                     intero(rs, "GiorniMinimi"), intero(rs, "Tipologia"), soldi(rs, "Caparra")});
    return v;
}

std::vector<RigaTariffa> righeTariffe(db::Database& d) {
    std::vector<RigaTariffa> v;
    for (db::Recordset rs = dellAlbergo(d, "Tariffe"); !rs.eof(); rs.moveNext())
        v.push_back({testo(rs, "Sigla"), testo(rs, "Trattamento"), testo(rs, "TipoCamera"), testo(rs, "TipoPrezzo"),
                     testo(rs, "TipoOp"), intero(rs, "DataInizio"), intero(rs, "DataFine"), intero(rs, "NumPax"),
                     soldi(rs, "Prezzo")});
    return v;
}

std::string testoTipi(const std::vector<RigaTipo>& righe) {
    // With no rows the text is still a complete, empty MAIN. Codes have at most five characters,
    // so filling to six always leaves the blank that the TICA closing tag does not bring.
    File f;
    for (const RigaTipo& r : righe)
        f.record(kTagTipi, {riempito(r.Sigla, 6), r.Descrizione, cifre(r.MaxCam, 5), cifre(r.MaxPax, 2),
                            importo(r.Caparra), cifre(r.GiorniMinimi, 2), cifre(r.Tipologia, 2), "EUR"});
    return f.chiudi();
}

std::string testoTariffe(const std::vector<RigaTariffa>& righe) {
    // A rate code may have ten characters: shorter ones are filled to six, longer ones are written
    // whole.
    File f;
    for (const RigaTariffa& r : righe)
        f.record(kTagTariffe, {riempito(r.Sigla, 6), "EUR ", r.Trattamento, cifre(r.DataInizio, 8),
                               cifre(r.DataFine, 8), riempito(r.TipoCamera, 5), cifre(r.NumPax, 2), importo(r.Prezzo),
                               r.TipoPrezzo, r.TipoOp});
    return f.chiudi();
}

std::string testoDisponibilita(const std::vector<std::string>& righe) {
    File f;
    for (const std::string& riga : righe) {
        const Disponibilita d = leggiRiga(riga);
        std::string dal = d.dal, al = d.al;
        // One bad line stops everything: the exception discards the records already collected, so
        // no text is returned and there is nothing to send.
        if (framework::ControllaData(dal) != 1 || framework::ControllaData(al) != 1 ||
            framework::ControllaDate(dal, al) != 1)
            throw ErroreInvio("Le date della riga \"" + text::RTrim(riga) +
                              "\" non sono valide: nessun file inviato.");
        // The results are dereferenced without a test because the checks above have already
        // accepted both dates.
        text::Date giorno = *text::Date::fromParts(std::atoi(dal.substr(6, 4).c_str()), std::atoi(dal.substr(3, 2).c_str()),
                                                   std::atoi(dal.substr(0, 2).c_str()));
        const text::Date ultimo = *text::Date::fromParts(std::atoi(al.substr(6, 4).c_str()),
                                                         std::atoi(al.substr(3, 2).c_str()), std::atoi(al.substr(0, 2).c_str()));
        // Both ends count, so a line from 01/03/2024 to 03/03/2024 gives three records with the
        // same quantities. A blank quantity reads as 0 and is written 000.
        for (; giorno <= ultimo; giorno = giorno.addDays(1))
            f.record(kTagDisponibilita,
                     {riempito(d.tipo, 5), text::Format(giorno, "yyyymmdd"),
                      cifre(static_cast<long>(text::Val(d.disponibili)), 3), cifre(static_cast<long>(text::Val(d.usate)), 3),
                      cifre(static_cast<long>(text::Val(d.release)), 2), d.operazione});
    }
    return f.chiudi();
}

fs::path nomeFile(const fs::path& archivi, std::string_view cartella, Tipo tipo, text::Date quando) {
    // Indexed by the value of Tipo, so the order must follow that enumeration.
    static constexpr const char* kFinali[] = {"01.TC", "01.TF", "01.AL"};
    // In this format nn is the minutes: the 5th at 14:30:07 gives 05143007, followed by the ending
    // of the kind.
    return links::fileInCartella(archivi, cartella,
                                 text::Format(quando, "ddhhnnss") + kFinali[static_cast<int>(tipo)]);
}

fs::path invia(const fs::path& archivi, std::string_view cartella, Tipo tipo, std::string_view testo,
               const Orologio& orologio) {
    // A clock passed by the caller fixes the time in the name; an empty one means the current
    // time. The text arrives complete, so an error in building it comes before any file is made.
    const fs::path file = nomeFile(archivi, cartella, tipo, orologio ? orologio() : text::Date::now());
    files::writeFile(file, testo);
    return file;
}

} // namespace channelfeed
