// The ODBC copy into a MariaDB server of the test's own, driven from the desk as a clerk would.
#include "programs/ArchiveUpgrade/desk.h"
#include "programs/ArchiveUpgrade/transfer.h"
#include "programs/ArchiveUpgrade/tests/fixture.h"

#include "platform/db/odbc/odbc.h"
#include "platform/files/files.h"
#include "platform/shell/settings.h"
#include "platform/text/currency.h"
#include "platform/ui/text.h"
#include "testing/mariadb/private_mariadb.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace archiveupgrade;
using namespace archiveupgrade_test;
using T = db::FieldType;

namespace {

// The files under `folder` whose bytes hold `secret`.
std::vector<std::string> holding(const fs::path& folder, const std::string& secret) {
    std::vector<std::string> out;
    // With an error_code, a folder that cannot be opened gives the end iterator, so the result is
    // empty and nothing is thrown.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file(ec)) continue;
        if (files::readFile(it->path()).find(secret) != std::string::npos) out.push_back(it->path().string());
    }
    return out;
}

// Goes through four attempts on one desk: a good copy, a table missing on the server, a wrong
// password and a cancelled prompt. The list of dialogs keeps growing across them, so the indexes
// below run on from one attempt to the next.
TEST(Transfer, CopiesIntoTheDataSourceAndKeepsThePasswordNowhere) {
    testing_support::PrivateMariaDb server;
    ASSERT_TRUE(server.ok()) << server.error();
    // An empty answer means that the statement succeeded; otherwise the text says what went wrong.
    ASSERT_EQ(server.sql("CREATE TABLE hotel.Conto (NumeroHotel SMALLINT, Codice INT, Descrizione VARCHAR(40), "
                         "Importo DECIMAL(19,4), `Quantità` SMALLINT, Nota VARCHAR(10), Conteggio INT)"),
              "");
    testing_support::TempFolder archives, settings;
    // Has to be set before the first saveSetting, so that the settings go to the temporary folder
    // searched at the end.
    testing_support::ScopedEnv settingsDir("SUITE_SETTINGS_DIR", settings.path().c_str());
    // The first item spells out std::pair so that the type of the list can be deduced; the others
    // convert to it.
    for (auto [key, value] : {std::pair{"SERVER", "localhost"}, {"DSN", "hotel"}, {"DATABASE", "hotel"}, {"UID", "clerk"}})
        shell::saveSetting(shell::kApplication, "ARCHIVEUPGRADE", key, value);
    const auto eur = [](const char* a) { return db::Value::currency(*text::Currency::parse(a)); };
    // Nota and Conteggio have no field of that name here; Vecchio has no column there.
    makeArchive(archives.path(), "Conto.mdb",
                {{{"Conto",
                   {field("NumeroHotel", T::Integer), field("Codice", T::Long), field("Descrizione", T::Text, 40),
                    field("Importo", T::Currency), field("Quantità", T::Integer), field("Vecchio", T::Text, 5)}},
                  {{db::Value::integer(1), 10, "Caffè \"lungo\"", eur("1234,5678"), db::Value::integer(2), "x"},
                   {db::Value::integer(0), 11, "di nessun albergo", eur("1"), db::Value::integer(1), "y"},
                   {db::Value::integer(2), 12, db::Value(), db::Value(), db::Value(), "z"}}}});
    // Conto exists on the server and Assente does not. With the good table first, a copy made
    // table by table would already have added a row before reaching the missing one.
    makeArchive(archives.path(), "Manca.mdb",
                {{{"Conto", {field("NumeroHotel", T::Integer)}}, {{db::Value::integer(1)}}},
                 {{"Assente", {field("NumeroHotel", T::Integer)}}, {{db::Value::integer(1)}}}});

    testing_ui::ScriptedDialogs dialogs;
    DeskTop d(archives.path());
    // Selects the file in the list and then calls the handler directly, as a click would. The file
    // must be listed, since the first match is taken.
    auto choose = [&](const char* file) {
        d.File1->setCurrentItem(d.File1->findItems(ui::qs(file), Qt::MatchExactly).at(0));
        d.sceltaFile();
    };
    choose("Conto.mdb");
    // The answer is queued before the button is pressed, because the prompt opens inside tasto.
    dialogs.type(server.password());
    d.tasto(4);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].kind, testing_ui::Asked::Kind::Input);
    EXPECT_TRUE(dialogs.asked()[0].password);
    EXPECT_EQ(dialogs.asked()[0].text, "Password dell'utente clerk per la base dati hotel:");
    EXPECT_EQ(dialogs.asked()[1].text,
              "Conto.mdb copiato nella base dati ODBC.\r\n\r\nRighe non copiate perché senza numero d'albergo "
              "(NumeroHotel 0 o vuoto):\r\nConto.mdb, Conto: 1");

    // A separate connection reads the table back, so the check does not rely on the desk's own
    // report.
    odbc::Connection c = odbc::Connection::open(server.connectionText());
    // Two kinds of empty value differ here. A field the archive has but left empty stays null, as
    // in the second row, while Nota and Conteggio, which it lacks, are filled with a blank and 0.
    const std::vector<std::vector<db::Value>> expected = {
        {"1", "10", "Caffè \"lungo\"", "1234.5678", "2", " ", "0"},
        {"2", "12", db::Value(), db::Value(), db::Value(), " ", "0"}};
    EXPECT_EQ(c.query("SELECT NumeroHotel, Codice, Descrizione, Importo, `Quantità`, Nota, Conteggio FROM Conto "
                      "ORDER BY Codice"),
              expected);
    // The run leaves the connection settings beside the archives, one to a line and then an empty
    // line, without the password.
    EXPECT_EQ(archives.read("OVMYSQL.DBS"), "localhost\r\nhotel\r\nhotel\r\nclerk\r\n\r\n");

    // A table the data source lacks: nothing of the database is copied.
    choose("Manca.mdb");
    dialogs.type(server.password());
    d.tasto(4);
    ASSERT_EQ(dialogs.asked().size(), 4u);
    EXPECT_NE(dialogs.asked()[3].text.find("La tabella Assente di Manca.mdb non esiste nella base dati ODBC"),
              std::string::npos)
        << dialogs.asked()[3].text;
    // Still the two rows of the first attempt.
    EXPECT_EQ(c.query("SELECT Count(*) FROM Conto"), (std::vector<std::vector<db::Value>>{{"2"}}));

    // A wrong password: refused, and said without either password.
    choose("Conto.mdb");
    dialogs.type("Sbagliata!");
    d.tasto(4);
    ASSERT_EQ(dialogs.asked().size(), 6u);
    EXPECT_NE(dialogs.asked()[5].text.find("Connessione ODBC rifiutata"), std::string::npos) << dialogs.asked()[5].text;
    EXPECT_EQ(dialogs.asked()[5].text.find("Sbagliata!"), std::string::npos);
    // The driver's own words may be part of the message, so both the password typed and the real
    // one are looked for.
    EXPECT_EQ(dialogs.asked()[5].text.find(server.password()), std::string::npos);
    // Cancel: no connection at all.
    dialogs.cancelInput();
    d.tasto(4);
    // Only the prompt was added; an attempt that went further would have shown a second dialog
    // with its outcome.
    EXPECT_EQ(dialogs.asked().size(), 7u);

    // No file holds the password: the archives folder, the settings, the server's data, its logs
    // (the general query log included) and the ODBC files.
    c.close();
    for (const fs::path& f : {archives.path(), settings.path(), server.folder()})
        EXPECT_EQ(holding(f, server.password()), std::vector<std::string>{}) << f;
    // Shows that the query log was really being written, as an empty or missing log would prove
    // nothing about the password.
    EXPECT_GT(files::length(server.folder() / "general.log"), 0u);
}

TEST(Transfer, TheConnectionTextLeavesOutWhatTheSettingsLack) {
    EXPECT_EQ(testoConnessione({"db1", "hotel", "h", "clerk"}, "pw"), "ODBC;Server=db1;DSN=hotel;Database=h;UID=clerk;PWD=pw;");
    // An empty setting drops its whole item, key included, and the others keep their order.
    EXPECT_EQ(testoConnessione({"", "hotel", "", ""}, "pw"), "ODBC;DSN=hotel;PWD=pw;");
}

} // namespace
