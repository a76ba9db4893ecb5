#include "programs/ZUVIRUVU/elenco.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>

namespace zuviruvu {

namespace {

namespace F = archives::file;

constexpr int kPaginaSenzaContatori = 66;

// One entry of a row: the room right-aligned in 4, a hyphen, the name in 36.
std::string voce(const Voce* v) {
    if (!v) return std::string(4, ' ') + "-" + std::string(36, ' ');
    return text::fitRight(text::Left(text::Trim(v->NumeroCamera), 4), 4) + "-" +
           text::fitLeft(text::Trim(v->NomeCliente), 36);
}

} // namespace

int lunghezzaPagina(const std::filesystem::path& folder) {
    db::Database d = db::Database::open(F::Contatori, folder, true);
    db::Recordset rs = d.openRecordset("SELECT LungPagComp FROM Contatori WHERE NumeroHotel = 1",
                                       db::RecordsetType::Snapshot);
    if (rs.eof()) return kPaginaSenzaContatori;
    const db::Value& v = rs.value("LungPagComp");
    // A page of fewer than two lines would give columns without rows.
    if (v.isNull() || v.toInt() < 2) return kPaginaSenzaContatori;
    return v.toInt();
}

std::vector<Voce> ospiti(const std::filesystem::path& folder, const std::string& dataArchivio) {
    db::Database d = db::Database::open(F::SchedaCliente, folder, true);
    // Read in the archive's order and put in name order here, by the archives' own rule: an
    // order asked of the query would make the rows be fetched one by one. Guests of one name
    // stay in the order they were registered.
    db::Recordset rs = d.openRecordset(
        "SELECT NumeroCamera, NomeCliente FROM Scheda_Cliente WHERE DataArrivo <= ? AND Partito <> 'S' AND "
        "ConsensoPrivacy <> 'N' AND NumeroHotel = 1",
        db::RecordsetType::Snapshot, {db::Value(dataArchivio)});
    std::vector<Voce> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back({rs.field(0).value().toText(), rs.field(1).value().toText()});
    std::stable_sort(out.begin(), out.end(),
                     [](const Voce& a, const Voce& b) { return text::collate(a.NomeCliente, b.NomeCliente) < 0; });
    return out;
}

std::vector<std::string> impagina(const std::vector<Voce>& voci, int righe, const std::string& DataRif) {
    const size_t R = static_cast<size_t>(righe), n = voci.size();
    auto at = [&](size_t k) { return k < n ? &voci[k] : nullptr; };
    std::vector<std::string> out;
    for (size_t primo = 0;; primo += 3 * R) {
        out.push_back("ELENCO NOMINATIVO CLIENTI ALLOGGIATI DEL " + DataRif);
        out.push_back("");
        for (size_t r = 0; r < R && primo + r < n; ++r) {
            out.push_back(voce(at(primo + r)) + voce(at(primo + R + r)) + voce(at(primo + 2 * R + r)));
            out.push_back("");
        }
        if (primo + 3 * R >= n) break;
    }
    return out;
}

void StampaElencoZuviruvu(const std::filesystem::path& folder, const std::string& DataRif,
                          const framework::print::PrintMenu& menu) {
    const int pagina = lunghezzaPagina(folder);
    const std::vector<Voce> voci = ospiti(folder, text::ddmmyyyyToYyyymmdd(DataRif));
    framework::print::writeReport(impagina(voci, pagina / 2, DataRif), folder);
    if (menu) menu();
}

} // namespace zuviruvu
