// The report engine's cost: a 100,000-row table printed through a 10-column layout to the
// workstation report file, against a hand-written loop that formats the same lines from the
// same query and writes them, measured in the same run on the same archive.
#include "framework/filtered/engine.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"

#include "bench/common/timing.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 100000;

using bench::best;
using bench::seconds;

// Indexed by i % 10, so the list must keep at least ten entries.
const char* kSurnames[] = {"ROSSI", "BIANCHI", "D'ANGELO", "VERDI", "NERI", "ROSATI", "GIALLI", "BRUNI", "ESPOSITO", "ROMANO"};

void makeArchive(const fs::path& folder) {
    db::Database d = db::Database::create("Bench.mdb", {}, 0, folder);
    // The column order matters: handWritten reads fields 1 to 10 by position and skips NumeroHotel
    // at 0.
    d.createTable({"Movimenti",
                   {{"NumeroHotel", db::FieldType::Integer}, {"Cognome", db::FieldType::Text, 30},
                    {"Nome", db::FieldType::Text, 20}, {"Camera", db::FieldType::Text, 6},
                    {"DataArrivo", db::FieldType::Text, 8}, {"Notti", db::FieldType::Long},
                    {"Adulti", db::FieldType::Integer}, {"Importo", db::FieldType::Currency},
                    {"Extra", db::FieldType::Currency}, {"Codice", db::FieldType::Text, 6},
                    {"Note", db::FieldType::Text, 40}}});
    // One transaction spans all the inserts, so the set-up does not commit row by row.
    d.beginTrans();
    for (int i = 0; i < kRows; ++i) {
        // Gives 10 to 27, always two digits and a valid day of March, so the date is always eight
        // characters.
        const std::string day = std::to_string(10 + i % 18);
        // The row number makes each surname unique, so the sort has no ties, and rotating the
        // surnames stores the rows unsorted. Importo runs from 123.45 to 1,099.45, so some rows
        // need the thousands separator; Extra runs from 0 to 15.00 in steps of 2.50.
        d.execute("INSERT INTO Movimenti VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {db::Value(std::string(kSurnames[i % 10]) + " " + std::to_string(i)), db::Value("MARIO"),
                   db::Value(std::to_string(100 + i % 300)), db::Value("202403" + day), db::Value(1 + i % 14),
                   db::Value::integer(static_cast<int16_t>(1 + i % 4)),
                   db::Value(text::Currency::fromRaw(1234500 + 10000LL * (i % 977))),
                   db::Value(text::Currency::fromRaw(25000LL * (i % 7))), db::Value("C" + std::to_string(i % 50)),
                   db::Value("NOTA DI PROVA")});
    }
    d.commitTrans();
}

const char kLayout[] =
    "0,MOVIMENTI,Bench.mdb,Movimenti,,0,N,N,,\r\n"
    "1,Cognome,,,Cognome,16,N,S,,\r\n"
    "2,Nome,,,Nome,10,N,S,,\r\n"
    "3,Cam.,,,Camera,5,N,S,,\r\n"
    "4,Arrivo,,,DataArrivo,10,N,S,,\r\n"
    "5,Notti,,,Notti,5,S,S,,\r\n"
    "6,Ad.,,,Adulti,3,S,S,,\r\n"
    "7,Importo,,,Importo,12,S,S,,\r\n"
    "8,Extra,,,Extra,10,S,S,,\r\n"
    "9,Codice,,,Codice,6,N,S,,\r\n"
    "10,Note,,,Note,14,N,S,,\r\n";

// The same lines by hand: each value as text, amounts formatted, dates turned, cells padded.
void handWritten(const fs::path& folder) {
    db::Database d = db::Database::open("Bench.mdb", folder, true);
    // Uses the same hotel and surname order that main gives the engine, so both sides read and
    // sort the same rows.
    db::Recordset rs = d.openRecordset("SELECT * FROM [Movimenti] WHERE [NumeroHotel] = ? ORDER BY [Cognome]",
                                       db::RecordsetType::Snapshot, {db::Value(1)});
    files::AtomicFile out(folder / "hand.txt");
    const int widths[] = {16, 10, 5, 10, 5, 3, 12, 10, 6, 14};
    std::string line;
    for (; !rs.eof(); rs.moveNext()) {
        line = "|";
        for (int c = 0; c < 10; ++c) {
            const db::Value v = rs.field(c + 1).value();
            std::string t = v.type() == db::ValueType::Currency ? text::Format(v.toCurrency(), "##,###,##0.00") : v.toText();
            // Column 3 is the arrival date: 20240315 becomes 15/03/2024, which fills its width of
            // 10. It must be turned before the padding.
            if (c == 3) t = t.substr(6, 2) + "/" + t.substr(4, 2) + "/" + t.substr(0, 4);
            // Alignment follows the stored type, not the formatted text: the date stays on the
            // left, while numbers and amounts go to the right.
            line += v.isText() ? text::fitLeft(t, static_cast<size_t>(widths[c])) : text::padLeft(t, static_cast<size_t>(widths[c]));
            line += '|';
        }
        out.writeLine(line);
    }
    out.commit();
}

} // namespace

int main() {
    // mkdtemp writes the final name into this buffer, so it must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/report_engine_bench.XXXXXX";
    const fs::path folder = mkdtemp(tmpl);
    fs::current_path(folder);
    std::printf("building %d rows...\n", kRows);
    makeArchive(folder);
    files::writeFile(folder / "Bench.stp", kLayout);

    framework::filtered::ReportContext ctx;
    ctx.folder = folder;
    ctx.hotel = 1;
    // The archive and layout are built before the timing, so only the report itself is measured.
    const double engine = best([&] { framework::filtered::StampaReport("Bench.stp", "---", "", "Cognome", true, ctx); });
    const double hand = best([&] { handWritten(folder); });
    std::printf("engine (10 columns, %d rows): %.3f s\n", kRows, engine);
    std::printf("hand-written loop:             %.3f s\n", hand);
    bench::figure("report_engine_bench engine / hand-written", engine, hand, 1.5, 3);
    // Leaves the folder before deleting it, as it is still the process's current directory.
    fs::current_path("/");
    fs::remove_all(folder);
    // The exit code does not depend on the figures; a slow engine shows only in the printed
    // output.
    return 0;
}
