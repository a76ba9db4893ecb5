/*
 * Checks the masking of connection texts without a server, then runs refusal, column reading,
 * rollback and commit in turn against a private MariaDB.
 */
#include "platform/db/odbc/odbc.h"

#include "testing/mariadb/private_mariadb.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PrivateMariaDb;

TEST(Odbc, ConnectionTextsShownWithoutThePassword) {
    EXPECT_EQ(odbc::withoutPassword("Server=db;DSN=hotel;Database=h;UID=clerk;PWD=segreta;"),
              "Server=db;DSN=hotel;Database=h;UID=clerk;PWD=****;");
    // Covers a lower-case key and a ";" inside braces, which must not leave "b}" behind as an item
    // of its own.
    EXPECT_EQ(odbc::withoutPassword("DSN=x;pwd={a;b};"), "DSN=x;pwd=****;");
    EXPECT_EQ(odbc::withoutPassword("DSN=x;PWD=;"), "DSN=x;PWD=;");
}

TEST(Odbc, CopiesRowsIntoAPrivateServer) {
    PrivateMariaDb server;
    ASSERT_TRUE(server.ok()) << server.error();
    ASSERT_EQ(server.sql("CREATE TABLE hotel.Prova (NumeroHotel SMALLINT, Nome VARCHAR(40), `Località` VARCHAR(30), "
                         "Importo DECIMAL(19,4), Valore DOUBLE, Giorno DATETIME, Pagato TINYINT, Nota TEXT)"),
              "");

    // A wrong password is refused with words that name neither password.
    try {
        odbc::Connection::open("ODBC;DSN=hotel;UID=clerk;PWD=Sbagliata99;");
        // Reached only if open() returns instead of throwing.
        ADD_FAILURE() << "connected with a wrong password";
    } catch (const db::Error& e) {
        const std::string t = e.what();
        EXPECT_NE(t.find("Connessione ODBC rifiutata"), std::string::npos) << t;
        EXPECT_EQ(t.find("Sbagliata99"), std::string::npos) << t;
        EXPECT_EQ(t.find(server.password()), std::string::npos) << t;
    }

    odbc::Connection c = odbc::Connection::open("ODBC;Server=localhost;" + server.connectionText());
    // An unknown table is an empty list, not an error.
    EXPECT_TRUE(c.columns("Manca").empty());
    std::vector<odbc::Column> cols = c.columns("Prova");
    ASSERT_EQ(cols.size(), 8u);
    EXPECT_EQ(cols[2].name, "Località");
    EXPECT_TRUE(cols[1].isText());
    EXPECT_FALSE(cols[3].isText());

    // Rolled back: nothing stays.
    c.begin();
    // Declared after c, so it is destroyed first, as its statement handle requires. It is prepared
    // once and used again after the rollback.
    odbc::Connection::Insert ins = c.prepareInsert("Prova", cols);
    const std::vector<db::Value> row = {db::Value::integer(1), "Caffè \"lungo\"", "Sant'Agata",
                                        db::Value::currency(text::Currency::fromRaw(123456789)), 2.5,
                                        db::Value::date(45000.5), db::Value::boolean(true), db::Value()};
    ins.row(row);
    c.rollback();
    EXPECT_TRUE(c.query("SELECT * FROM Prova").empty());

    c.begin();
    ins.row(row);
    c.commit();
    auto back = c.query("SELECT NumeroHotel, Nome, `Località`, Importo, Valore, Giorno, Pagato, Nota FROM Prova");
    ASSERT_EQ(back.size(), 1u);
    // Raw currency counts ten-thousandths, so 123456789 reads 12345.6789, and the half day in
    // 45000.5 is noon. True arrives as -1 because Pagato is a TINYINT, and only a bit column is
    // given 1. The trailing Null must come back as Null, not as an empty text.
    const std::vector<db::Value> expected = {"1", "Caffè \"lungo\"", "Sant'Agata", "12345.6789", "2.5",
                                             "2023-03-15 12:00:00", "-1", db::Value()};
    EXPECT_EQ(back[0], expected);
}

} // namespace
