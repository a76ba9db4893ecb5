#include "programs/StatMonthly/mese.h"

#include <gtest/gtest.h>

namespace {

using statmonthly::ControllaMese;
using statmonthly::SistemaMese;

const text::Date kOggi = *text::Date::fromParts(2026, 12, 26);

TEST(SistemaMese, TypedMonthsBecomeMonthSlashYear) {
    struct Caso {
        const char* digitato;
        const char* mese;
    };
    for (const Caso& c : {
             Caso{"0507", "05/2007"}, Caso{"0598", "05/1998"},
             // The date boxes' window: up to twenty years ahead is this century.
             Caso{"1246", "12/2046"}, Caso{"0147", "01/1947"},
             Caso{"05-2007", "05/2007"}, Caso{"05/2007", "05/2007"}, Caso{"05.2007", "05/2007"},
             // Digits mmyyyy would pass the check and count nothing: they are read as the month.
             Caso{"052007", "05/2007"},
             // Anything else is left for the check to refuse.
             Caso{"5/2007", "5/2007"}, Caso{"05ab", "05ab"}, Caso{"", ""}, Caso{" ", " "}, Caso{"05200", "05200"},
         }) {
        SCOPED_TRACE(c.digitato);
        EXPECT_EQ(SistemaMese(c.digitato, kOggi), c.mese);
    }
}

TEST(ControllaMese, AcceptsOnlyAMonthTheCountCanRead) {
    struct Caso {
        const char* mese;
        bool accettato;
    };
    for (const Caso& c : {Caso{"05/2007", true}, Caso{"01/1900", true}, Caso{"12/2099", true},
                          Caso{"13/2007", false}, Caso{"00/2007", false}, Caso{"05/1899", false},
                          Caso{"ab/cdef", false}, Caso{"5/2007", false}, Caso{" 5/2007", false},
                          Caso{"05/20a7", false}, Caso{"", false}, Caso{"05/2007xyz", true}}) {
        SCOPED_TRACE(c.mese);
        EXPECT_EQ(ControllaMese(c.mese), c.accettato);
    }
}

TEST(Mese, TheCurrentMonthAndTheStoreKey) {
    EXPECT_EQ(statmonthly::meseCorrente(*text::Date::fromParts(2007, 5, 31)), "05/2007");
    EXPECT_EQ(statmonthly::meseCorrente(kOggi), "12/2026");
    EXPECT_EQ(statmonthly::annoMese("05/2007"), "200705");
}

} // namespace
