/*
 * Refuses a period with the box at fault, or expands it into one entry per calendar day; the two
 * functions share no state.
 */
#include "framework/period.h"

#include "framework/date_helpers.h"
#include "platform/text/vb.h"

#include <stdexcept>

namespace framework {

std::optional<PeriodFault> checkPeriod(std::string_view first, std::string_view last, ProgramState& state,
                                       PeriodOrder order) {
    std::string copies[2] = {std::string(first), std::string(last)};
    for (int i = 0; i < 2; ++i)
        if (state.ControllaData(copies[i]) != 1)
            return PeriodFault{i, std::string(i == 0 ? "Dalla data" : "Alla data") +
                                      " non valida: scrivere la data come gg/mm/aaaa."};
    // Runs only once both dates have passed, on the copies as ControllaData left them.
    if (order == PeriodOrder::FirstNotAfterLast && ControllaDate(copies[0], copies[1]) != 1)
        return PeriodFault{0, "La prima data del periodo è successiva all'ultima."};
    return std::nullopt;
}

std::vector<PeriodDay> periodDays(std::string_view first, std::string_view last) {
    const std::optional<text::Date> from = text::parseDdmmyyyy(text::Trim(first)),
                                    to = text::parseDdmmyyyy(text::Trim(last));
    // With both dates unreadable the message quotes the first.
    if (!from || !to) throw std::invalid_argument("data non valida: '" + std::string(from ? last : first) + "'");
    std::vector<PeriodDay> days;
    // Both ends count: 30/12/2023 to 02/01/2024 gives four days, keys 20231230 to 20240102. Only
    // the first keeps its text untrimmed.
    for (text::Date d = *from; d <= *to; d = d.addDays(1))
        days.push_back({text::toYyyymmdd(d), d == *from ? std::string(first) : text::toDdmmyyyy(d), d});
    return days;
}

} // namespace framework
