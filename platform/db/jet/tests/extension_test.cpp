// The dialect's loadable extension in the real sqlite3 shell, on an archive the layer wrote:
// with it an outside program compares, orders and matches as the suite does; without it the
// shell refuses the declared collation rather than comparing another way.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/cp1252.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <link.h>
#endif

using testing_support::InTempFolder;

namespace {

// exitCode keeps -1 when the shell cannot start or crashes, and lines and errors then stay empty.
// A check for 0 fails on that, but a check for non-zero passes, so a test that expects a refusal
// has to look at the error text as well.
struct ShellRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // standard output, Windows-1252
    std::string errors;
};

#ifdef __SANITIZE_ADDRESS__
// A module built with AddressSanitizer needs its runtime loaded first in the shell too.
std::string sanitizerRuntime() {
    std::string found;
    // The callback is a C function pointer, so the lambda captures nothing and hands its result
    // back through the void pointer. Returning 1 ends the walk at the first module whose path
    // holds libasan.so; returning 0 goes on to the next. With no match the result stays empty.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("libasan.so") == std::string::npos) return 0;
            *static_cast<std::string*>(out) = name;
            return 1;
        },
        &found);
    return found;
}
#endif

// `script` (Windows-1252) run by the sqlite3 shell on `archive`, stopping at the first error.
ShellRun runShell(const std::filesystem::path& archive, const std::string& script) {
    QProcess shell;
#ifdef __SANITIZE_ADDRESS__
    // The shell inherits the whole environment of the test with LD_PRELOAD replaced, since
    // setProcessEnvironment sets the full environment rather than adding to it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_PRELOAD", QString::fromStdString(sanitizerRuntime()));
    shell.setProcessEnvironment(env);
#endif
    // With -bail the shell stops at the first error and exits non-zero, which is how a refused
    // statement reaches exitCode. The script goes in on standard input.
    shell.start(SQLITE3_SHELL, {"-batch", "-bail", QString::fromStdString(archive.string())});
    std::string utf8 = text::cp1252ToUtf8(script);
    shell.write(utf8.data(), static_cast<qint64>(utf8.size()));
    // End of input is what makes the shell finish; without it the unlimited wait below would not
    // return.
    shell.closeWriteChannel();
    ShellRun run;
    if (!shell.waitForFinished(-1) || shell.exitStatus() != QProcess::NormalExit) return run;
    run.exitCode = shell.exitCode();
    std::string out = text::utf8ToCp1252(shell.readAllStandardOutput().toStdString());
    // Splits at line feeds and drops them. "E\n" gives the one line "E", because the next start
    // equals the size and ends the loop; empty output gives no lines at all.
    for (size_t at = 0; at < out.size();) {
        size_t end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        run.lines.push_back(out.substr(at, end - at));
        at = end + 1;
    }
    run.errors = shell.readAllStandardError().toStdString();
    return run;
}

// A dot command takes a line of its own, hence the line feed before the SQL that follows. The
// quotes keep a module path with blanks in one piece.
std::string loadModule() { return std::string(".load '") + JETSQL_MODULE + "'\n"; }

class JetExtension : public InTempFolder {
protected:
    void SetUp() override {
        using db::FieldType;
        db::Database db = db::Database::create("Archivio.mdb");
        db.createTable({"CodiciVari", {{"Sigla", FieldType::Text, 5}, {"Descrizione", FieldType::Text, 40}}});
        // The first letters mix case and accents on purpose: plain byte order would put Emilio,
        // Fabio and Zeta before elena, and Èrica last.
        db.execute("INSERT INTO CodiciVari VALUES ('A', 'Zeta')");
        db.execute("INSERT INTO CodiciVari VALUES ('B', 'Èrica')");
        db.execute("INSERT INTO CodiciVari VALUES ('C', 'Emilio')");
        db.execute("INSERT INTO CodiciVari VALUES ('D', 'elena')");
        db.execute("INSERT INTO CodiciVari VALUES ('E', 'esterni')");
        db.execute("INSERT INTO CodiciVari VALUES ('F', 'Fabio')");
    }

    // Only the first field of a row is kept, so the Jet queries compared here select a single
    // column.
    std::vector<std::string> layerRows(const std::string& jetSql) {
        db::Database db = db::Database::open("Archivio.mdb");
        std::vector<std::string> rows;
        for (db::Recordset rs = db.openRecordset(jetSql); !rs.eof(); rs.moveNext()) rows.push_back(rs.field(0).value().toText());
        return rows;
    }

    // The layer opens the archive by its bare name and the shell by this full path; both must lead
    // to the same file.
    std::filesystem::path archive() const { return folder.path() / "Archivio.mdb"; }
};

// What an outside program writes, beside the Jet SQL the suite's programs give the layer.
struct Query {
    // Both statements must give rows, in the same order.
    const char* sqlite;
    const char* jet;
    std::vector<std::string> rows;
};

TEST_F(JetExtension, ShellComparesOrdersAndMatchesAsTheLayer) {
    // The range and the pattern differ on accents. Èrica (B) lies between 'e' and 'e' followed by
    // character 255, so the range finds it, while Like 'E*' leaves it out. The last query gives
    // length 5 for Èrica, which counts characters: in UTF-8 the word takes 6 bytes.
    const Query queries[] = {
        {"SELECT Sigla FROM CodiciVari WHERE Descrizione = 'ESTERNI';",
         "SELECT Sigla FROM CodiciVari WHERE Descrizione = 'ESTERNI'", {"E"}},
        // Case never counts; an accented letter sorts right after its base letter.
        {"SELECT Descrizione FROM CodiciVari ORDER BY Descrizione;",
         "SELECT Descrizione FROM CodiciVari ORDER BY Descrizione",
         {"elena", "Emilio", "Èrica", "esterni", "Fabio", "Zeta"}},
        {"SELECT Sigla FROM CodiciVari WHERE jet_like(Descrizione, 'è*');",
         "SELECT Sigla FROM CodiciVari WHERE Descrizione Like 'è*'", {"B"}},
        {"SELECT Sigla FROM CodiciVari WHERE jet_like(Descrizione, 'E*') ORDER BY Sigla;",
         "SELECT Sigla FROM CodiciVari WHERE Descrizione Like 'E*' ORDER BY Sigla", {"C", "D", "E"}},
        {"SELECT Sigla FROM CodiciVari WHERE Descrizione >= 'e' AND Descrizione <= 'e' || jet_chr(255) ORDER BY Sigla;",
         "SELECT Sigla FROM CodiciVari WHERE Descrizione >= 'e' AND Descrizione <= 'e' + Chr(255) ORDER BY Sigla",
         {"B", "C", "D", "E"}},
        {"SELECT jet_ucase(Descrizione) || jet_len(Descrizione) FROM CodiciVari WHERE Sigla = 'b';",
         "SELECT UCase(Descrizione) & Len(Descrizione) FROM CodiciVari WHERE Sigla = 'b'", {"ÈRICA5"}},
    };
    for (const Query& q : queries) {
        SCOPED_TRACE(q.sqlite);
        // Each query gets a new shell process, and a loaded module lasts only as long as its
        // connection, so the load line goes before every query.
        ShellRun run = runShell(archive(), loadModule() + q.sqlite + "\n");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.lines, q.rows);
        EXPECT_EQ(layerRows(q.jet), q.rows);
    }
}

TEST_F(JetExtension, ShellWithoutItRefusesTheCollation) {
    // One statement needs the collation to compare and the other to sort. Neither loads the
    // module.
    for (const char* sql : {"SELECT Sigla FROM CodiciVari WHERE Descrizione = 'ESTERNI';",
                            "SELECT Descrizione FROM CodiciVari ORDER BY Descrizione;"}) {
        SCOPED_TRACE(sql);
        ShellRun run = runShell(archive(), std::string(sql) + "\n");
        EXPECT_NE(run.exitCode, 0);
        // No row may come out before the error, or an outside program could take a partial answer
        // for a whole one.
        EXPECT_TRUE(run.lines.empty());
        EXPECT_NE(run.errors.find("no such collation sequence: JET"), std::string::npos) << run.errors;
    }
}

} // namespace
