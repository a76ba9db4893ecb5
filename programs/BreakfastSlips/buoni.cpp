/*
 * Lists room types and occupied rooms as fixed-width text entries, and draws a framed voucher for
 * each picked room. The entries are also the data passed back in: codiceTipo and cameraDi cut the
 * code, room and name out of the text that vociTipi and vociCamere built. Drawing walks a grid of
 * two columns and four rows in user units, and closes a print job for each full page.
 */
#include "programs/BreakfastSlips/buoni.h"

#include "archives/definitions.h"
#include "framework/print/conversion.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <QImageReader>
#include <QString>

#include <optional>

namespace breakfastslips {

namespace {

namespace fs = std::filesystem;

// Shared by the functions that build entries and those that cut them, so both sides follow a
// change here.
constexpr size_t kLarghezzaCodice = 6;

// The page in the user scale, and the vouchers on it: rows of two, 19 units apart from the
// first at 2.5. A row is 18 units high, so four rows fill the 80 units of the page.
constexpr double kLarghezzaPagina = 115;
constexpr double kAltezzaPagina = 80;
// The rows start at 2.5, 21.5, 40.5 and 59.5; the last frame ends at 77.5, inside the page.
constexpr double kPrimaRiga = 2.5;
constexpr double kPassoRiga = 19;
constexpr int kRighePerPagina = 4;
constexpr double kLarghezzaBuono = 53;
constexpr double kAltezzaBuono = 18;
constexpr double kLarghezzaLogo = 10;
constexpr double kAltezzaLogo = 5;
// One offset from the top of the frame for each line of TestiBuono; a longer TestiBuono needs more
// offsets here.
constexpr double kAltezzeTesti[] = {1.8, 3.1, 4.4, 5.7, 7};
constexpr double kAltezzaCamera = 10;
constexpr char kCarattere[] = "Times new roman";
constexpr double kPunti = 14;
constexpr int kSpessoreCornice = 2;

// Where the parts of a voucher stand across the page, for the left and the right column.
struct Colonna {
    double cornice, logo, testo;
};
// The frames span 2 to 55 and 57 to 110 of the 115 units. The logo ends 2 units before the text
// begins.
constexpr Colonna kColonne[] = {{2, 2.5, 14.5}, {57, 57.5, 69.5}};

fs::path cartella(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

// The logo file when it is there and a picture Qt can read; a file that is not is left out
// as a missing one is.
std::optional<std::string> logo(const fs::path& folder, const char* name) {
    const fs::path p = files::resolve(folder, name);
    std::error_code ec;
    // The overload with an error code reports a failed lookup as false instead of throwing.
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    QImageReader reader(QString::fromStdString(p.string()));
    if (reader.read().isNull()) return std::nullopt;
    return files::fromPath(p);
}

void buono(print::Printer& printer, const Colonna& c, double y, const Camera& camera, const TestiBuono& testi,
           const std::optional<std::string>& logo1, const std::optional<std::string>& logo2) {
    printer.setFontName(kCarattere);
    printer.setFontSize(kPunti);
    printer.setLineWidth(kSpessoreCornice);
    // rectangle takes two opposite corners, while picture takes a corner and a size.
    printer.rectangle(c.cornice, y, c.cornice + kLarghezzaBuono, y + kAltezzaBuono);
    if (logo1) printer.picture(*logo1, c.logo, y + 0.5, kLarghezzaLogo, kAltezzaLogo);
    if (logo2) printer.picture(*logo2, c.logo, y + 12.5, kLarghezzaLogo, kAltezzaLogo);
    // Each line has its own fixed height, so an empty text leaves its space and the others do not
    // move.
    for (size_t i = 0; i < testi.size(); ++i) {
        printer.setPosition(c.testo, y + kAltezzeTesti[i]);
        printer.printLine(framework::print::printedText(testi[i]));
    }
    printer.setPosition(c.testo, y + kAltezzaCamera);
    printer.printLine(framework::print::printedText(camera.numero + " " + camera.nome));
}

} // namespace

std::vector<std::string> vociTipi(const fs::path& folder) {
    namespace T = archives::TipiCamere;
    db::Database d = db::Database::open(archives::file::TipiCamere, folder, true);
    db::Recordset rs = d.openRecordset("SELECT Sigla, Descrizione FROM TipiCamere WHERE Tipologia = ? ORDER BY Sigla",
                                       db::RecordsetType::Snapshot, {db::Value(T::kCamera)});
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) {
        const std::string sigla = rs.value(T::Sigla).toText();
        // A blank code would come back from codiceTipo as empty, which vociCamere takes as all
        // rooms.
        if (text::Trim(sigla).empty()) continue;
        out.push_back(text::padRight(sigla, kLarghezzaCodice) + " " + rs.value(T::Descrizione).toText());
    }
    out.push_back(kTutti);
    return out;
}

std::string codiceTipo(std::string_view voce) { return text::Trim(text::Left(voce, kLarghezzaCodice)); }

std::vector<std::string> vociCamere(std::string_view codice, const fs::path& folder) {
    namespace S = archives::Scheda_Cliente;
    std::string sql = "SELECT NumeroCamera, NomeCliente FROM Scheda_Cliente WHERE Partito <> ? AND NumeroComponente = ?";
    std::vector<db::Value> params{db::Value(S::kPartito), db::Value(S::kPrimoComponente)};
    // The last list entry loses its closing bracket when codiceTipo cuts it to 6 characters, so it
    // is compared with the same cut of kTutti.
    const bool tutti = codice.empty() || codice == text::Left(kTutti, kLarghezzaCodice);
    if (!tutti) {
        // The room's type is kept in another database, hence the subquery. Its parameter is
        // appended last, matching the order of the question marks.
        sql += " AND NumeroCamera In (SELECT NumeroCamera FROM NumeriCamere In 'NumeriCamere.mdb' WHERE TipoCamera = ?)";
        params.emplace_back(codice);
    }
    sql += " ORDER BY NumeroCamera";
    db::Database d = db::Database::open(archives::file::SchedaCliente, folder, true);
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) {
        const std::string camera = rs.value(S::NumeroCamera).toText();
        if (text::Trim(camera).empty()) continue;
        out.push_back(text::padRight(camera, kLarghezzaCodice) + " " + rs.value(S::NomeCliente).toText());
    }
    return out;
}

// Mid counts from 1, so the name is taken from character 7, the separating blank, which Trim
// removes.
Camera cameraDi(std::string_view voce) {
    return {text::Trim(text::Left(voce, kLarghezzaCodice)), text::Trim(text::Mid(voce, kLarghezzaCodice + 1))};
}

TestiBuono leggiTesti(const fs::path& folder) {
    TestiBuono testi;
    const fs::path p = files::resolve(cartella(folder), kFileTesti);
    if (!files::exists(p)) return testi;
    const std::vector<std::string> righe = files::readLines(p);
    // Stops at the shorter of the two: further lines of the file are ignored, and missing ones
    // leave their texts empty.
    for (size_t i = 0; i < testi.size() && i < righe.size(); ++i) testi[i] = righe[i];
    return testi;
}

void StampaBuoniColazione(const std::vector<std::string>& items, const std::vector<bool>& selected,
                          const TestiBuono& testi, const fs::path& folder, print::Printer& printer) {
    if (items.empty()) {
        printer.endJob();
        return;
    }
    const fs::path where = cartella(folder);
    // Loaded once for the whole run; a logo that cannot be used is left out of every voucher.
    const auto logo1 = logo(where, kLogo1);
    const auto logo2 = logo(where, kLogo2);

    printer.setUserScale(kLarghezzaPagina, kAltezzaPagina);
    int riga = 1;
    size_t colonna = 0;
    double y = kPrimaRiga;
    for (size_t i = 0; i < items.size(); ++i) {
        // Before every item, picked or not: a full page goes out as a job of its own.
        if (riga > kRighePerPagina) {
            printer.endJob();
            printer.setUserScale(kLarghezzaPagina, kAltezzaPagina);
            riga = 1;
            colonna = 0;
            y = kPrimaRiga;
        }
        // An item without a flag counts as not picked. Skipped items do not move the position, so
        // the vouchers leave no gaps.
        if (i >= selected.size() || !selected[i]) continue;
        buono(printer, kColonne[colonna], y, cameraDi(items[i]), testi, logo1, logo2);
        if (colonna == 0) {
            colonna = 1;
        } else {
            colonna = 0;
            y += kPassoRiga;
            ++riga;
        }
    }
    // Closes the last page, including one filled by the last item, which the check inside the loop
    // does not reach.
    printer.endJob();
}

} // namespace breakfastslips
