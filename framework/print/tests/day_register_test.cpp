/*
 * Checks the table that the day register builds: heading lines, one row for each calendar day
 * between two dates, closing lines. The tests share a two-column register and give days() a
 * callback that supplies the cells after the date, and dateDi takes the dates back out of the
 * finished lines. Expected frame lines come from the register's own frame().
 */
#include "framework/print/day_register.h"
#include "platform/text/box_codes.h"

#include <gtest/gtest.h>

#include <stdexcept>

using framework::print::Register;

namespace {

const std::string V(1, text::drawn::V);

Register dueColonne() { return Register({{10, "DATA      "}, {3, "N. "}}); }

// The date cells of the rows, each row after its separator.
std::vector<std::string> dateDi(const std::vector<std::string>& lines, const Register& r) {
    std::vector<std::string> out;
    // days() alternates separator and row, hence the step of two. In a row the first byte is the
    // border and the next ten are the date column, whose width matches dd/mm/yyyy.
    for (size_t i = 0; i < lines.size(); i += 2) {
        EXPECT_EQ(lines[i], r.frame().separator());
        out.push_back(lines[i + 1].substr(1, 10));
    }
    return out;
}

} // namespace

TEST(Register, HeadAndFootFrameTheHeadings) {
    const Register r = dueColonne();
    EXPECT_EQ(r.head("TITOLO"), (std::vector<std::string>{"TITOLO", r.frame().columnTop(), V + "DATA      " + V + "N. " + V}));
    EXPECT_EQ(r.foot({"", "  7"}), (std::vector<std::string>{r.frame().separator(), V + std::string(10, ' ') + V + "  7" + V,
                                                               r.frame().bottom()}));
}

TEST(Register, ARowForEveryCalendarDay) {
    const Register r = dueColonne();
    struct Case {
        const char* dal;
        const char* al;
        std::vector<std::string> date;
    } cases[] = {
        {"27/02/2024", "01/03/2024", {"27/02/2024", "28/02/2024", "29/02/2024", "01/03/2024"}},
        {"27/02/2023", "01/03/2023", {"27/02/2023", "28/02/2023", "01/03/2023"}},
        {"30/12/2023", "02/01/2024", {"30/12/2023", "31/12/2023", "01/01/2024", "02/01/2024"}},
        {"15/06/2024", "15/06/2024", {"15/06/2024"}},
        {"02/03/2024", "01/03/2024", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> chiavi;
        // The callback must run once for each row, in row order, which the collected keys prove.
        const auto lines = r.days(c.dal, c.al, [&](const Register::Day& d) {
            chiavi.push_back(d.key);
            return std::vector<std::string>{"  1"};
        });
        EXPECT_EQ(dateDi(lines, r), c.date) << c.dal;
        ASSERT_EQ(chiavi.size(), c.date.size());
        // The key is the date turned to yyyymmdd, so 27/02/2024 must give 20240227.
        for (size_t i = 0; i < chiavi.size(); ++i)
            EXPECT_EQ(chiavi[i], c.date[i].substr(6, 4) + c.date[i].substr(3, 2) + c.date[i].substr(0, 2));
    }
}

TEST(Register, ADateThatIsNoDateIsRefused) {
    const Register r = dueColonne();
    auto none = [](const Register::Day&) { return std::vector<std::string>{}; };
    EXPECT_THROW(r.days("31/02/2024", "01/03/2024", none), std::invalid_argument);
    EXPECT_THROW(r.days("01/03/2024", "", none), std::invalid_argument);
}
