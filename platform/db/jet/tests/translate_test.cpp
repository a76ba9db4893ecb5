// What the translator refuses, and the statement kinds it reports to the layer.
#include "platform/db/error.h"
#include "platform/db/jet/tests/case_name.h"
#include "platform/db/jet/tests/raw_sqlite.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using jet_test::RawDb;

namespace {

// An aggregate filled in the order sql, number, where number is the db::err code expected for the
// statement.
struct Refusal {
    const char* sql;
    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.sql; }
    int number;
};

class JetRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(JetRefuses, WithAnErrorQuotingTheSql) {
    // The connection holds no tables. The refusals come from the translator, and nothing here is
    // run by SQLite.
    RawDb db;
    const Refusal& r = GetParam();
    try {
        db::jet::translate(r.sql, db);
        FAIL() << "accepted: " << r.sql;
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), r.number) << e.description();
        // The message has to contain the statement in full, which these short ones allow.
        EXPECT_NE(e.description().find(r.sql), std::string::npos) << e.description();
    }
}

// A name that is not a function gives kUnknownFunction, and Sum$ counts as one although Sum
// exists. A known function with the wrong number of arguments, such as Left(Sigla), is a syntax
// error. #31/12/2009# fails because the month comes first and 31 is no month. Mancante has no
// fields to pair the selected ones with.
const Refusal kRefusals[] = {
    {"Select Pippo(Sigla) From CodiciVari", db::err::kUnknownFunction},
    {"Select StDev(Importo) From CodiciVari", db::err::kUnknownFunction},
    {"Select Sum$(Importo) From CodiciVari", db::err::kUnknownFunction},
    {"Select Left(Sigla) From CodiciVari", db::err::kSyntaxError},
    {"Select * From CodiciVari Where", db::err::kSyntaxError},
    {"Select * From CodiciVari Where Sigla = 'E", db::err::kSyntaxError},
    {"Select * From CodiciVari Where Data = #31/12/2009#", db::err::kSyntaxError},
    {"Select * From CodiciVari Where Tipo = 1 Xor Tipo = 2", db::err::kSyntaxError},
    {"Select Top 10 Percent * From CodiciVari", db::err::kSyntaxError},
    {"Select * From CodiciVari Order by Sigla Where Tipo = 1", db::err::kSyntaxError},
    {"Select * From CodiciVari; Drop Table CodiciVari", db::err::kSyntaxError},
    {"Select * From [CodiciVari Where Tipo = 1", db::err::kSyntaxError},
    {"Select * From Forms!Main", db::err::kSyntaxError},
    {"TRANSFORM Sum(Importo) SELECT Tipo FROM CodiciVari GROUP BY Tipo PIVOT Sigla", db::err::kSyntaxError},
    {"ALTER TABLE CodiciVari ADD COLUMN X TEXT", db::err::kSyntaxError},
    {"Delete From CodiciVari Inner Join Altro On CodiciVari.Tipo = Altro.Tipo", db::err::kSyntaxError},
    {"Insert Into CodiciVari (Tipo, Sigla) Values (1)", db::err::kSyntaxError},
    {"Insert Into Mancante Select * From CodiciVari", db::err::kSyntaxError},
};

INSTANTIATE_TEST_SUITE_P(Cases, JetRefuses, ::testing::ValuesIn(kRefusals), jet_test::NameBySql());

TEST(JetStatements, ReportTheirKind) {
    RawDb db;
    using K = db::jet::StatementKind;
    // Keywords are accepted in either case and after leading blanks. Table t does not exist, which
    // does no harm because the statements are only translated.
    const std::pair<const char*, K> cases[] = {
        {"  select * from t", K::Select},
        {"SELECT * INTO SP FROM t", K::SelectInto},
        {"Insert Into t (a) Values (1)", K::Insert},
        {"update t set a = 1", K::Update},
        {"DELETE * from t", K::Delete},
        {"drop table t", K::DropTable},
    };
    for (const auto& [sql, kind] : cases) EXPECT_EQ(db::jet::translate(sql, db).kind, kind) << sql;
}

TEST(JetStatements, NamesAreQuotedForSqlite) {
    RawDb db;
    // Double quotes change meaning on the way: in Jet "Arco" is a text, in SQLite double quotes
    // enclose a name. So texts come out in single quotes, bracketed names in double quotes, and
    // the table gets its schema. The comparison names JET itself and does not depend on how the
    // column was declared.
    EXPECT_EQ(db::jet::translate("Select [Order], Località From [Codici Vari] Where Località = \"Arco\"", db).sql,
              "SELECT \"Order\", \"Località\" FROM \"main\".\"Codici Vari\" WHERE (\"Località\" = 'Arco' COLLATE JET)");
}

// T and U both have a Date/Time field Ora; only T has Numero.
class DatedTables : public RawDb {
public:
    std::vector<std::string> fieldNames(std::string_view, std::string_view table) override {
        if (text::equalsNoCase(table, "T")) return {"Numero", "Ora"};
        if (text::equalsNoCase(table, "U")) return {"Ora"};
        // An empty list stands for an unknown table, and dateFields below then reports no date
        // field for it either.
        return {};
    }
    std::vector<std::string> dateFields(std::string_view schema, std::string_view table) override {
        return fieldNames(schema, table).empty() ? std::vector<std::string>{} : std::vector<std::string>{"Ora"};
    }
};

TEST(JetStatements, TakeTheTextOfADateFieldOnlyWhereItsTableIsKnown) {
    DatedTables db;
    // An unqualified Ora counts as a date when one known table can own it: x.Ora is clear even
    // beside U, but Ora From T, U is not. In a subquery its own table U decides. A derived table
    // or an unknown one gives no answer. In the last case the functions and the comparison take
    // the date itself, and Ora + 1 is arithmetic, so no text of the field is needed.
    const std::pair<const char*, bool> cases[] = {
        {"Select Str$(Ora) From T", true},
        {"Select Numero From T Where Left$(Str$(Ora),5) <= '17.00'", true},
        {"Select Str(x.Ora) From T AS x, U", true},
        {"Update T Set Numero = 1 Where Ora & '' = '17.30.00'", true},
        {"Select Numero From T Where Numero In (Select 1 From U Where Mid(Ora, 2) = '')", true},
        {"Select Str(Ora) From T, U", false},
        {"Select Str(Ora) From (Select Ora From T)", false},
        {"Select Str(Ora) From Altro", false},
        {"Select Str(Ora + 1), Year(Ora), Format(Ora, 'hh'), DateValue(Ora) From T Where Ora < #17:00#", false},
    };
    // jet_cstr_date in the translated SQL is the sign that the field was turned into text as a
    // date.
    for (const auto& [sql, dated] : cases)
        EXPECT_EQ(db::jet::translate(sql, db).sql.find("jet_cstr_date") != std::string::npos, dated) << sql;
}

// `n` times `open`, then `leaf`, then `n` times `close`.
std::string nested(int n, const std::string& open, const std::string& leaf, const std::string& close) {
    std::string s;
    for (int i = 0; i < n; ++i) s += open;
    s += leaf;
    for (int i = 0; i < n; ++i) s += close;
    return s;
}

// The result has n terms and n - 1 operators: chain(3, "a", " + ") is "a + a + a". An n below 2
// still gives one term.
std::string chain(int n, const std::string& term, const std::string& op) {
    std::string s = term;
    for (int i = 1; i < n; ++i) s += op + term;
    return s;
}

// Expressions `n` levels deep, each a criteria text and the condition of a SELECT.
const std::pair<const char*, std::function<std::string(int)>> kDeep[] = {
    {"parentheses", [](int n) { return nested(n, "(", "Tipo", ")") + " = 1"; }},
    {"calls", [](int n) { return nested(n, "Abs(", "Tipo", ")") + " = 1"; }},
    {"IIf", [](int n) { return nested(n, "IIf(Tipo = 1, ", "Tipo", ", 0)") + " = 1"; }},
    {"unary minus", [](int n) { return std::string(static_cast<size_t>(n), '-') + "Tipo = 1"; }},
    {"Not", [](int n) { return nested(n, "Not ", "Tipo = 1", ""); }},
    {"right-nested sums", [](int n) { return nested(n, "(1 + ", "Tipo", ")") + " = 1"; }},
    {"a chain of And", [](int n) { return chain(n, "Tipo = 1", " And "); }},
    {"a chain of &", [](int n) { return chain(n, "Sigla", " & ") + " = ''"; }},
    // Each level a select and its condition.
    {"subqueries", [](int n) { return "Tipo In " + nested(n / 2, "(Select Tipo From T Where Tipo In ", "(1)", ")"); }},
};

TEST(JetDepth, DeepNestingIsTooComplexAndModerateNestingTranslates) {
    RawDb db;
    for (const auto& [what, make] : kDeep) {
        SCOPED_TRACE(what);
        // One hundred levels must still pass, both as the condition of a SELECT and as a criteria
        // text, so a limit set too low shows here.
        EXPECT_NO_THROW(db::jet::translate("Select * From T Where " + make(100), db));
        EXPECT_NO_THROW(db::jet::translateExpression(make(100), db));
        // Far beyond the limit the answer has to be an ordinary error. Recursion that followed the
        // text all the way down could exhaust the stack and end the process.
        for (int n : {4000, 13000}) {
            for (const std::string& sql : {"Select * From T Where " + make(n), make(n)}) {
                try {
                    // Tells the two forms apart by their beginning, since none of the bare
                    // expressions starts with Select.
                    if (sql.rfind("Select", 0) == 0) db::jet::translate(sql, db);
                    else db::jet::translateExpression(sql, db);
                    // ADD_FAILURE records the failure and lets the loop go on to the other depths,
                    // where FAIL would leave the test.
                    ADD_FAILURE() << "accepted at " << n;
                } catch (const db::Error& e) {
                    EXPECT_EQ(e.number(), db::err::kTooComplex) << e.description().substr(0, 300);
                    EXPECT_EQ(e.description().rfind("Query troppo complessa", 0), 0u) << e.description().substr(0, 300);
                    // The statements are thousands of characters long, so a message under 400
                    // cannot quote them whole, as the short refusals do.
                    EXPECT_LT(e.description().size(), 400u);
                }
            }
        }
    }
}

TEST(JetDepth, LongChainsOfTablesAndSelectsAreTooComplex) {
    RawDb db;
    std::string joins = "Select * From T0";
    // Adds " Inner Join T1 On T0.a = T1.a" and so on up to T4999. Nothing is nested in the text,
    // yet such a chain has to meet the limit too.
    for (int i = 1; i < 5000; ++i) joins += " Inner Join T" + std::to_string(i) + " On T0.a = T" + std::to_string(i) + ".a";
    const std::string statements[] = {
        joins,
        "Select * From " + nested(4000, "(", "T", ")"),
        "Select * From " + nested(4000, "(Select * From ", "T", ")"),
        chain(5000, "Select a From T", " Union "),
        "Select " + chain(5000, "a", " + ") + " From T",
    };
    for (const std::string& sql : statements) {
        try {
            db::jet::translate(sql, db);
            ADD_FAILURE() << "accepted: " << sql.substr(0, 60);
        } catch (const db::Error& e) {
            EXPECT_EQ(e.number(), db::err::kTooComplex) << e.description().substr(0, 300);
        }
    }
}

TEST(JetDepth, ARepeatedOperandNeverDoublesTheStatement) {
    RawDb db;
    // & and Between write a side twice; nested, that side would double at every level.
    EXPECT_LT(db::jet::translate("Select " + nested(16, "Sigla & (", "Sigla", ")") + " From T", db).sql.size(), 2000u);
    // Nests on the left side of &, after the right side above. Doubling at 16 levels would write
    // 2^16 = 65536 copies of the innermost operand, far over the 2000 characters allowed.
    EXPECT_LT(db::jet::translate("Select " + nested(16, "(", "Sigla", " & Sigla)") + " From T", db).sql.size(), 2000u);
    try {
        // For Between the answer is a refusal: forty doublings would be 2^40 copies, so the
        // statement has to be rejected before it is written out.
        db::jet::translate("Select * From T Where " + nested(40, "a Between (", "b", ") And c"), db);
        ADD_FAILURE() << "accepted";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::kTooComplex) << e.description().substr(0, 300);
    }
}

TEST(JetQuoting, DoublesApostrophesAndEnclosesWildcards) {
    EXPECT_EQ(db::jet::quote("D'Angelo"), "'D''Angelo'");
    // Each of * ? # [ goes into brackets of its own, which makes Like take it literally; other
    // characters stay as they are.
    EXPECT_EQ(db::jet::likeLiteral("a*b?c#[d"), "a[*]b[?]c[#][[]d");
    // Numbers go in bare and texts quoted, and the conditions are joined with and.
    EXPECT_EQ(db::jet::Criteria().equals("NumeroHotel", 1).equals("Sigla", "x'y").text(),
              "[NumeroHotel] = 1 and [Sigla] = 'x''y'");
    // A closing bracket in a field name would end the name early and let the rest be read as SQL,
    // so the name is refused. The operator given to compare() is checked in the same way.
    EXPECT_THROW(db::jet::Criteria().equals("Sigla] = 1 or [x", "a"), db::Error);
    EXPECT_THROW(db::jet::Criteria().compare("Sigla", "= 1 or", "a"), db::Error);
}

} // namespace
