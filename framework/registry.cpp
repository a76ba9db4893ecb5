#include "framework/registry.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/files/environment.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace framework {
namespace {

namespace AH = archives::AnagraficaHotels;
namespace ST = archives::Stampanti;
namespace SS = archives::SetStampa;
namespace CT = archives::Contatori;

db::Database openArchive(const char* file, const std::filesystem::path& folder, bool readOnly = true) {
    return db::Database::open(file, folder, readOnly);
}

std::string textOf(db::Recordset& rs, const char* field) { return rs.value(field).toText(); }

// The numeric value of a field that may hold a number or a text holding one (blanks skipped,
// reading stops where the number does, none gives 0), as a whole number.
int numberOf(const db::Value& v) {
    double d = 0;
    try {
        d = v.isText() ? text::Val(v.textRef()) : v.isNull() ? 0 : v.toDouble();
    } catch (const std::exception&) {
        d = 0;
    }
    if (!(std::fabs(d) < 2e9)) return 0;
    return static_cast<int>(std::nearbyint(d));
}

int16_t smallOf(db::Recordset& rs, const char* field) { return static_cast<int16_t>(numberOf(rs.value(field))); }

Hotel hotelOf(db::Recordset& rs) {
    Hotel h;
    h.Numero = smallOf(rs, AH::Numero);
    h.NumeroHotel = smallOf(rs, AH::NumeroHotel);
    h.RagioneSociale = textOf(rs, AH::RagioneSociale);
    h.CodiceAssistenza = textOf(rs, AH::CodiceAssistenza);
    h.Indirizzo = textOf(rs, AH::Indirizzo);
    h.CAP = textOf(rs, AH::CAP);
    h.Localita = textOf(rs, AH::Localita);
    h.Provincia = textOf(rs, AH::Provincia);
    h.Nazione = textOf(rs, AH::Nazione);
    h.Telefono1 = textOf(rs, AH::Telefono1);
    h.Fax = textOf(rs, AH::Fax);
    h.Modem = textOf(rs, AH::Modem);
    h.Riferimento = textOf(rs, AH::Riferimento);
    h.Categoria = textOf(rs, AH::Categoria);
    return h;
}

Destination destinationOf(db::Recordset& rs) {
    Destination d;
    d.NumeroHotel = smallOf(rs, ST::NumeroHotel);
    d.Numero = smallOf(rs, ST::Numero);
    d.Destinazione = textOf(rs, ST::Destinazione);
    d.Linea = textOf(rs, ST::Linea);
    const std::string override = files::env(d.Destinazione);
    if (!override.empty()) d.Linea = override;
    d.TipoStampa = numberOf(rs.value(ST::TipoStampa));
    return d;
}

const char* keyField(HotelKey key) { return key == HotelKey::Numero ? AH::Numero : AH::NumeroHotel; }

// The Long counters of a Contatori row, as the table defines them.
bool isCounterField(std::string_view name) {
    for (const auto& f : CT::def().fields)
        if (f.type == db::FieldType::Long && text::equalsNoCase(f.name, name)) return true;
    return false;
}

std::string hotelCriterion(int hotel) { return std::string(CT::NumeroHotel) + " = " + std::to_string(hotel); }

// The counters table of the connection, or of Contatori.mdb attached to it as `file`.
std::string countersSource(std::string_view file) {
    if (file.empty()) return CT::kTable;
    return "SELECT * FROM " + std::string(CT::kTable) + " IN " + db::jet::quote(file);
}

} // namespace

std::optional<Hotel> findHotel(int number, HotelKey key, const std::filesystem::path& folder) {
    db::Database d = openArchive(archives::file::AnagraficaHotels, folder);
    db::Recordset rs = d.openRecordset(AH::kTable);
    rs.findFirst(std::string(keyField(key)) + " = " + std::to_string(number));
    if (rs.noMatch()) return std::nullopt;
    return hotelOf(rs);
}

std::vector<Hotel> hotelsToPick(HotelKey key, const std::filesystem::path& folder) {
    db::Database d = openArchive(archives::file::AnagraficaHotels, folder);
    db::Recordset rs = key == HotelKey::Numero
                           ? d.openRecordset(AH::kTable)
                           : d.openRecordset("Select * From AnagraficaHotels Order by NumeroHotel;");
    const std::string criterion = std::string(keyField(key)) + " > 0";
    std::vector<Hotel> out;
    for (rs.findFirst(criterion); !rs.noMatch(); rs.findNext(criterion)) out.push_back(hotelOf(rs));
    return out;
}

std::string hotelPickerLine(const Hotel& h, HotelKey key, std::string_view separator) {
    const int n = key == HotelKey::Numero ? h.Numero : h.NumeroHotel;
    char number[16];
    std::snprintf(number, sizeof number, "%3d", n);
    if (separator.empty()) separator = key == HotelKey::Numero ? " " : " - ";
    return std::string(number) + std::string(separator) + h.RagioneSociale;
}

std::optional<std::string> startupOptionLetters(const std::filesystem::path& folder) {
    db::Database d = openArchive(archives::file::AnagraficaHotels, folder);
    db::Recordset rs = d.openRecordset(AH::kTable);
    if (rs.eof()) return std::nullopt;
    return textOf(rs, AH::CodiceAssistenza);
}

std::string optionLettersOfHotel1(const std::filesystem::path& folder) {
    try {
        const auto h = findHotel(1, HotelKey::Numero, folder);
        return h ? h->CodiceAssistenza : "";
    } catch (const std::exception&) {
        return "";
    }
}

std::vector<std::string> destinationNames(int hotel, const std::filesystem::path& folder) {
    std::vector<std::string> out;
    try {
        db::Database d = openArchive(archives::file::Stampanti, folder);
        db::Recordset rs = d.openRecordset(ST::kTable);
        const std::string criterion = std::string(ST::NumeroHotel) + " = " + std::to_string(hotel);
        for (rs.findFirst(criterion); !rs.noMatch(); rs.findNext(criterion)) out.push_back(textOf(rs, ST::Destinazione));
    } catch (const std::exception&) {
        out.clear();
    }
    return out;
}

std::vector<Destination> numberedDestinations(const std::filesystem::path& folder) {
    db::Database d = openArchive(archives::file::Stampanti, folder);
    db::Recordset rs = d.openRecordset(ST::kTable);
    const std::string criterion = std::string(ST::Numero) + " > 0";
    std::vector<Destination> out;
    for (rs.findFirst(criterion); !rs.noMatch(); rs.findNext(criterion)) out.push_back(destinationOf(rs));
    return out;
}

std::optional<Destination> findDestination(std::string_view name, const std::filesystem::path& folder) {
    db::Database d = openArchive(archives::file::Stampanti, folder);
    db::Recordset rs = d.openRecordset(ST::kTable);
    rs.findFirst(std::string(ST::Destinazione) + " = " + db::jet::quote(name));
    if (rs.noMatch()) return std::nullopt;
    return destinationOf(rs);
}

PrinterCodeSet decodePrinterCodes(std::string_view field) {
    PrinterCodeSet codes{};
    for (int i = 1; i <= 12; ++i) {
        const long start = 3 * i - 2;
        if (start > static_cast<long>(field.size())) break;
        codes[static_cast<size_t>(i - 1)] = numberOf(db::Value(text::Mid(field, start, 3)));
    }
    return codes;
}

PrinterType findPrinterType(int tipo, const std::filesystem::path& folder) {
    PrinterType t;
    db::Database d = openArchive(archives::file::Stampanti, folder);
    db::Recordset rs = d.openRecordset(SS::kTable);
    rs.findFirst(std::string(SS::TipoStampa) + " = " + std::to_string(tipo));
    if (rs.noMatch()) return t;
    t.found = true;
    t.Compresso = decodePrinterCodes(textOf(rs, SS::Compresso));
    t.Grassetto = decodePrinterCodes(textOf(rs, SS::Grassetto));
    t.Corsivo = decodePrinterCodes(textOf(rs, SS::Corsivo));
    t.Sottolineato = decodePrinterCodes(textOf(rs, SS::Sottolineato));
    return t;
}

int pageLength(bool compressed, int hotel, const std::filesystem::path& folder) {
    try {
        db::Database d = openArchive(archives::file::Contatori, folder);
        db::Recordset rs = d.openRecordset(CT::kTable);
        rs.findFirst(hotelCriterion(hotel));
        if (rs.noMatch()) return archives::Contatori::kLunghezzaPagina;
        return numberOf(rs.value(compressed ? CT::LungPagComp : CT::LungPagNoComp));
    } catch (const std::exception&) {
        return archives::Contatori::kLunghezzaPagina;
    }
}

void ensureCountersRow(db::Database& contatori, int hotel, std::string_view file) {
    db::Recordset rs = contatori.openRecordset(countersSource(file));
    rs.findFirst(hotelCriterion(hotel));
    if (!rs.noMatch()) return;
    rs.addNew();
    for (const auto& f : CT::def().fields) {
        if (text::equalsNoCase(f.name, CT::NumeroHotel)) rs[f.name] = db::Value::integer(static_cast<int16_t>(hotel));
        else if (text::equalsNoCase(f.name, CT::LungPagComp) || text::equalsNoCase(f.name, CT::LungPagNoComp))
            rs[f.name] = db::Value::integer(archives::Contatori::kLunghezzaPagina);
        else if (text::equalsNoCase(f.name, CT::VarBook)) rs[f.name] = db::Value::integer(archives::Contatori::kVarBook);
        else rs[f.name] = db::Value(0);
    }
    rs.update();
}

int32_t nextCounter(std::string_view counter, int hotel, const std::filesystem::path& folder) {
    if (!isCounterField(counter))
        throw db::Error(db::err::kFieldNotFound, "Contatore sconosciuto: " + std::string(counter));
    db::Database d = openArchive(archives::file::Contatori, folder, false);
    // The whole step holds the archive for writing: the row is found (or added) and advanced
    // before any other workstation can look at it.
    d.beginTrans();
    try {
        const int32_t next = nextCounter(d, counter, hotel);
        d.commitTrans();
        return next;
    } catch (...) {
        d.rollback();
        throw;
    }
}

int32_t nextCounter(db::Database& d, std::string_view counter, int hotel, std::string_view file) {
    if (!isCounterField(counter))
        throw db::Error(db::err::kFieldNotFound, "Contatore sconosciuto: " + std::string(counter));
    ensureCountersRow(d, hotel, file);
    db::Recordset rs = d.openRecordset(countersSource(file));
    rs.findFirst(hotelCriterion(hotel));
    if (rs.noMatch()) throw db::Error(db::err::kNoCurrentRecord, "Riga dei contatori mancante");
    rs.edit();
    const db::Value current = rs.value(counter);
    const int64_t next = int64_t{current.isNull() ? 0 : current.toLong()} + 1;
    if (next > INT32_MAX) throw db::Error(6, "Overflow del contatore " + std::string(counter));
    rs[counter] = db::Value::longValue(static_cast<int32_t>(next));
    rs.update();
    return static_cast<int32_t>(next);
}

} // namespace framework
