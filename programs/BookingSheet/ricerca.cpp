/*
 * Turns a name prefix or a code into rows of the regular-names archives, and a row into a list
 * line or field values. archivioNomi() picks the table and name field for a kind, and both
 * cercaNomi() and cercaCodice() start from it. rigaLista() and codiceDellaRiga() share one fixed
 * layout, with the code starting at index 31 after a 30-character name and a blank, so neither can
 * change its columns without the other.
 */
#include "programs/BookingSheet/ricerca.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/layout.h"

namespace bookingsheet {

namespace {

namespace F = archives::file;

const char* campoNome(Tipo tipo) { return tipo == Tipo::Cliente ? "CognomeNome" : "RagioneSociale"; }

} // namespace

framework::NameSearch archivioNomi(Tipo tipo) {
    framework::NameSearch s;
    switch (tipo) {
    case Tipo::Cliente:
        s.file = F::ClientiAbituali;
        s.table = archives::ClientiAbituali::kTable;
        break;
    case Tipo::Ditta:
        s.file = F::DitteAbituali;
        s.table = archives::DitteAbituali::kTable;
        break;
    case Tipo::Agenzia:
    case Tipo::Agente:
        s.file = F::AgenzieAbituali;
        s.table = archives::AgenzieAbituali::kTable;
        break;
    }
    s.field = campoNome(tipo);
    s.prefix = framework::NamePrefix::Like;
    s.order = framework::NameOrder::ByName;
    s.hotel = 1;
    s.maxRows = kRigheLista;
    return s;
}

std::vector<framework::Candidate> cercaNomi(Tipo tipo, std::string_view testo, const std::filesystem::path& folder) {
    return framework::nameCandidates(archivioNomi(tipo), testo, folder);
}

std::optional<framework::Candidate> cercaCodice(Tipo tipo, std::int32_t codice, const std::filesystem::path& folder) {
    const framework::NameSearch s = archivioNomi(tipo);
    db::Database d = db::Database::open(s.file, folder, true);
    db::Recordset rs = d.openRecordset("SELECT * FROM [" + s.table + "] WHERE NumeroHotel = 1 AND Codice = ?",
                                       db::RecordsetType::Snapshot, {db::Value(codice)});
    if (rs.eof()) return std::nullopt;
    std::vector<db::Value> values;
    for (int i = 0; i < rs.fieldCount(); ++i) values.push_back(rs.field(i).value());
    return framework::Candidate(rs.fieldNames(), std::move(values));
}

std::string rigaLista(Tipo tipo, const framework::Candidate& riga) {
    const db::Value& codice = riga.value("Codice");
    // A null code leaves its five places blank instead of showing 0.
    const std::string numero = codice.isNull() ? std::string() : std::to_string(codice.toLong());
    return text::fitLeft(riga.text(campoNome(tipo)), 30) + " " + text::padLeft(numero, 5) + " " +
           riga.text("Localita");
}

std::optional<std::int32_t> codiceDellaRiga(std::string_view riga) {
    // Index 31 is the first place of the code, so a line of 31 characters or fewer cannot hold
    // one.
    if (riga.find_first_not_of(' ') == std::string_view::npos || riga.size() <= 31) return std::nullopt;
    size_t i = 31;
    while (i < riga.size() && riga[i] == ' ') ++i;
    std::int64_t n = 0;
    size_t cifre = 0;
    // At most ten digits are read: 9999999999 fits in 64 bits, so n cannot overflow before the
    // INT32_MAX test. With "D'ANGELO SRL" padded to 30, a blank and "    7 MILANO", the blanks end
    // at index 35 and n becomes 7.
    for (; i < riga.size() && riga[i] >= '0' && riga[i] <= '9' && cifre < 10; ++i, ++cifre) n = n * 10 + (riga[i] - '0');
    if (cifre == 0 || n > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(n);
}

Scelta sceltaDi(Tipo tipo, const framework::Candidate& riga) {
    Scelta s;
    s.nome = riga.text(campoNome(tipo));
    s.base = "I";
    s.fisso = "0,00";
    switch (tipo) {
    case Tipo::Cliente:
        s.commissione = "0,00";
        s.iva = "0,00";
        break;
    case Tipo::Ditta:
        // Anything other than exactly "I", an empty field included, gives "L".
        s.base = riga.text("Imp_Lordo") == "I" ? "I" : "L";
        s.commissione = riga.text("Commissione");
        s.iva = riga.text("PercIva");
        break;
    case Tipo::Agenzia:
    case Tipo::Agente:
        s.commissione = "0,00";
        s.iva = "0";
        break;
    }
    return s;
}

} // namespace bookingsheet
