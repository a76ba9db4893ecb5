#pragma once
// The daily statistics store (Dettaglio.mdb) of one hotel over a range of days, read in one
// query: a report walking the days looks its keys up here instead of asking the store once a
// day and key. The value of a key is the sum of Valore over all its rows, as every reader
// of the store takes it; a key without rows reads 0.
#include "platform/db/database.h"
#include "platform/text/currency.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace archives {

class DailyStatistics {
public:
    // The rows of `hotel` in the open store whose DataInserimento lies from `first` to `last`
    // (yyyymmdd, both included, compared as text; a first after the last reads nothing).
    // `families` names the Tipo values to read (the others are never used); empty: every one.
    static DailyStatistics read(db::Database& store, int hotel, std::string_view first, std::string_view last,
                                const std::vector<std::string>& families = {});
    // A family to read: every detail of it, or only `detail` (without regard to case).
    struct Family {
        std::string tipo;
        std::optional<std::string> detail;
    };
    // The same, each family narrowed to its detail where it names one: a report that looks up
    // one detail of a family keeps the store's other rows out of the read.
    static DailyStatistics readFamilies(db::Database& store, int hotel, std::string_view first,
                                        std::string_view last, const std::vector<Family>& families);

    // The key's value; the family and the detail match without regard to case, as the
    // engine compares them.
    text::Currency value(std::string_view day, std::string_view tipo, std::string_view dettaglio) const;
    // Every detail of a family on a day, upper-cased, with its value, in detail order.
    std::vector<std::pair<std::string, text::Currency>> details(std::string_view day, std::string_view tipo) const;
    // How many rows the query gave.
    size_t rows() const { return rows_; }

private:
    using Key = std::tuple<std::string, std::string, std::string>;  // day, TIPO, DETTAGLIO
    std::map<Key, text::Currency, std::less<>> values_;
    size_t rows_ = 0;
};

} // namespace archives
