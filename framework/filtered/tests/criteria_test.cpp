/*
 * Checks how criteria rows become SQL condition text, and runs much of that text against the
 * fixture's database to see which rows it selects. The builder writes normalised values back into
 * the rows it is given, so several tests read both the returned text and the rows afterwards.
 * Field types come from the fixture's table definition, the same table the queries read. The last
 * test stands apart and checks how saved parameter names are replaced by their values.
 */
#include "framework/filtered/criteria.h"

#include "framework/filtered/tests/fixture.h"
#include "framework/program_state.h"
#include "platform/db/recordset.h"

#include <gtest/gtest.h>

namespace framework::filtered {
namespace {

class Criteria : public testing::ReportFolder {
protected:
    std::vector<FieldInfo> fields() const {
        std::vector<FieldInfo> out;
        for (const auto& f : testing::movimentiDef().fields) out.push_back({f.name, f.type});
        return out;
    }
    // The surnames of the rows the criteria select, in surname order.
    std::string select(const std::string& criteria) const {
        // The database is opened anew on each call, so rows added during a test are seen. The
        // query has no hotel condition: stays of every hotel can appear.
        db::Database d = db::Database::open("Prova.mdb", folder.path());
        db::Recordset rs = d.openRecordset("SELECT * FROM Movimenti WHERE " + criteria + " ORDER BY Cognome");
        std::string out;
        for (; !rs.eof(); rs.moveNext()) out += (out.empty() ? "" : ",") + rs.value("Cognome").toText();
        return out;
    }
    // `rows` is taken by reference because the builder changes Valore in place.
    std::string build(std::vector<CriteriaRow>& rows) { return buildCriteria(rows, fields(), CriteriaHelpers::of(state)); }
    ProgramState state;
};

TEST_F(Criteria, EachOperatorOnATableOfCases) {
    struct Case { const char* field; Operatore op; const char* value; const char* criteria; const char* rows; };
    // Dates are stored as yyyymmdd text, so the typed 010124 becomes '20240101'. For an inclusion
    // the typed day and month 0501 are swapped to 0105, the order they have inside the stored
    // 20240105.
    const Case cases[] = {
        {"Cognome", Operatore::Uguale, "rossi", "[Cognome] = 'ROSSI'", "ROSSI"},
        {"Notti", Operatore::Inferiore, "2", "[Notti] < 2", "BIANCHINI-ESPOSITO,NERI"},
        {"Notti", Operatore::Superiore, "2", "[Notti] > 2", "ROSSI,VERDI"},
        {"Notti", Operatore::FinoA, "2", "[Notti] <= 2", "BIANCHINI-ESPOSITO,D'ANGELO,NERI"},
        {"Notti", Operatore::Da, "3", "[Notti] >= 3", "ROSSI,VERDI"},
        {"Codice", Operatore::Diverso, "b2", "[Codice] <> 'B2'", "ROSSI,VERDI"},
        {"Cognome", Operatore::Include, "ang", "InStr([Cognome], 'ANG') > 0", "D'ANGELO"},
        {"Cognome", Operatore::NonInclude, "I", "InStr([Cognome], 'I') = 0", "D'ANGELO"},
        {"Importo", Operatore::Superiore, "150,5", "[Importo] > 150.5", "D'ANGELO"},
        {"DataArrivo", Operatore::Da, "010124", "[DataArrivo] >= '20240101'", "D'ANGELO,ROSSI,VERDI"},
        {"DataArrivo", Operatore::Include, "0501", "InStr([DataArrivo], '0105') > 0", "ROSSI"},
    };
    for (const auto& c : cases) {
        std::vector<CriteriaRow> rows{{c.field, c.op, c.value}};
        const std::string criteria = build(rows);
        EXPECT_EQ(criteria, c.criteria);
        EXPECT_EQ(select(criteria), c.rows) << criteria;
    }
}

TEST_F(Criteria, RowsJoinAndEmptyOrBadDateRowsAreSkipped) {
    // Blanks alone count as no value, while "0" is a value and keeps its condition. 31 February is
    // no date, so its row adds neither text nor a stray "and".
    std::vector<CriteriaRow> rows{{"Cognome", Operatore::Uguale, "  "},
                                  {"Notti", Operatore::Superiore, "0"},
                                  {"DataArrivo", Operatore::Uguale, "310299"},
                                  {"Codice", Operatore::Uguale, "b2"}};
    EXPECT_EQ(build(rows), "[Notti] > 0 and [Codice] = 'B2'");
    EXPECT_EQ(rows[2].Valore, "");   // not a date: emptied
    EXPECT_EQ(rows[3].Valore, "B2");  // the box shows the value as searched
    std::vector<CriteriaRow> none{{"Cognome", Operatore::Uguale, ""}};
    EXPECT_EQ(build(none), "");
}

TEST_F(Criteria, ADateComparisonExpandsTheBox) {
    std::vector<CriteriaRow> rows{{"DataArrivo", Operatore::FinoA, "050124"}};
    EXPECT_EQ(build(rows), "[DataArrivo] <= '20240105'");
    EXPECT_EQ(rows[0].Valore, "05/01/2024");
    // This builds from the box already expanded to 05/01/2024, so the long form must be accepted
    // as input too.
    EXPECT_EQ(select(build(rows)), "BIANCHINI-ESPOSITO,NERI,ROSSI");
}

TEST_F(Criteria, TheIncludeSwapOnADateSearchesTheSameDigitsEveryRun) {
    std::vector<CriteriaRow> rows{{"DataArrivo", Operatore::Include, "0501"}};
    EXPECT_EQ(build(rows), "InStr([DataArrivo], '0105') > 0");
    // The box must keep what was typed. If 0105 were written back, the next run would swap it
    // again and search 0501.
    EXPECT_EQ(rows[0].Valore, "0501");
    EXPECT_EQ(build(rows), "InStr([DataArrivo], '0105') > 0");
}

TEST_F(Criteria, TypedValuesAreOnlyText) {
    // The literal is split after \xB4 because the A that follows would otherwise be read as
    // another hex digit.
    addStay(1, "D\xB4" "ANGELO", "Z9", "20240301", 1, "1");
    std::vector<CriteriaRow> rows{{"Cognome", Operatore::Uguale, "D'Angelo"}};
    // The normaliser turns the typed apostrophe into the \xB4 accent, so the stay stored with the
    // accent is found and the one stored with a plain apostrophe is not.
    EXPECT_EQ(build(rows), "[Cognome] = 'D\xB4" "ANGELO'");
    EXPECT_EQ(select(build(rows)), "D\xB4" "ANGELO");
    rows = {{"Cognome", Operatore::Uguale, "x' or '1'='1"}};
    EXPECT_EQ(select(build(rows)), "");
    rows = {{"Cognome", Operatore::Include, "x' or '1'='1"}};
    EXPECT_EQ(select(build(rows)), "");
    // Even a normaliser that kept apostrophes could not open the quotes.
    CriteriaHelpers keep = CriteriaHelpers::of(state);
    // With a normaliser that changes nothing, the builder itself has to double each apostrophe.
    keep.sistemaTesto = [](std::string& s) { return s; };
    rows = {{"Cognome", Operatore::Uguale, "D'ANGELO"}};
    EXPECT_EQ(buildCriteria(rows, fields(), keep), "[Cognome] = 'D''ANGELO'");
    EXPECT_EQ(select(buildCriteria(rows, fields(), keep)), "D'ANGELO");
    rows = {{"Cognome", Operatore::NonInclude, "x' or '1'='1"}};
    EXPECT_EQ(buildCriteria(rows, fields(), keep), "InStr([Cognome], 'x'' or ''1''=''1') = 0");
    // No surname contains that text, so the exclusion must select as many rows as a condition that
    // is true for all.
    EXPECT_EQ(select(buildCriteria(rows, fields(), keep)).size(), select("1 = 1").size());
}

TEST_F(Criteria, ANumberFieldTakesOnlyANumber) {
    std::vector<CriteriaRow> rows{{"Notti", Operatore::Uguale, "1 or 1=1"}};
    try {
        build(rows);
        FAIL();
    } catch (const CriteriaError& e) {
        // The message quotes the value after normalising, hence the capital OR.
        EXPECT_STREQ(e.what(), "Il valore \"1 OR 1=1\" del campo Notti non è un numero!");
    }
    rows = {{"Manca", Operatore::Uguale, "1"}};
    EXPECT_THROW(build(rows), CriteriaError);
}

TEST(SavedParams, AValueNamingAParameterIsReplaced) {
    ProgramState state;
    state.Param(2) = "417";
    // Names match exactly, capitals included, and only for existing parameters: Param9 stays as
    // text, whereas Param1, which exists but is unset, gives an empty value.
    EXPECT_EQ(substituteParam("Param2", state), "417");
    EXPECT_EQ(substituteParam("param2", state), "param2");
    EXPECT_EQ(substituteParam("Param9", state), "Param9");
    EXPECT_EQ(substituteParam("Param1", state), "");
}

} // namespace
} // namespace framework::filtered
