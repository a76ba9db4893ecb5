#include "framework/print/day_register.h"

#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <stdexcept>

namespace framework::print {

std::vector<std::string> Register::head(std::string_view title) const {
    return {std::string(title), frame_.columnTop(), frame_.headings()};
}

std::vector<std::string> Register::foot(const std::vector<std::string>& totals) const {
    return {frame_.separator(), frame_.row(totals), frame_.bottom()};
}

std::vector<std::string> Register::days(std::string_view first, std::string_view last, const DayCells& cells) const {
    const std::optional<text::Date> from = text::parseDdmmyyyy(text::Trim(first)),
                                 to = text::parseDdmmyyyy(text::Trim(last));
    if (!from || !to)
        throw std::invalid_argument("data non valida: '" + std::string(from ? last : first) + "'");
    std::vector<std::string> out;
    for (text::Date d = *from; d <= *to; d = d.addDays(1)) {
        const Day day{text::toYyyymmdd(d), d == *from ? std::string(first) : text::toDdmmyyyy(d)};
        std::vector<std::string> row{day.date};
        for (std::string& c : cells(day)) row.push_back(std::move(c));
        out.push_back(frame_.separator());
        out.push_back(frame_.row(row));
    }
    return out;
}

} // namespace framework::print
