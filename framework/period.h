#pragma once
// The period of a report desk: the check of its two dates before a print runs, and the walk
// over its days. The desks check a date only when Enter is pressed in its box, so the print
// button must not trust what the boxes hold.
#include "framework/program_state.h"
#include "platform/text/dates.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// Whether a first date after the last is refused. Most reports print a reversed period as
// their heading and totals alone; only those whose behaviour asks for the order refuse it.
enum class PeriodOrder { Any, FirstNotAfterLast };

// Why a period is refused: the box to put the focus in (0 the first date, 1 the last) and
// the message for the clerk.
struct PeriodFault {
    int box = 0;
    std::string message;
};

// Both dates valid dd/mm/yyyy by ControllaData (on copies: the boxes keep their texts) and,
// with FirstNotAfterLast, in order. Nothing when the period can be printed.
std::optional<PeriodFault> checkPeriod(std::string_view first, std::string_view last, ProgramState& state,
                                       PeriodOrder order = PeriodOrder::Any);

// One day of a period: its archive key yyyymmdd and the text a report shows for it.
struct PeriodDay {
    std::string key;
    std::string date;
    text::Date day;
};

// Every calendar day from `first` to `last` (dd/mm/yyyy, both included). The first day's
// text is `first` as given, the others dd/mm/yyyy. A first date after the last gives no day.
// std::invalid_argument when either is no date.
std::vector<PeriodDay> periodDays(std::string_view first, std::string_view last);

} // namespace framework
