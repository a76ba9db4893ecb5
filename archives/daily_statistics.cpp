/*
 * Sums the statistics rows of a hotel into an ordered map and serves lookups from it. Both read
 * functions end in one query, whose filter is built from the wanted families. Types and details
 * are upper-cased when stored and again when looked up, and the two sides must go on agreeing or
 * keys are missed.
 */
#include "archives/daily_statistics.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"

namespace archives {

DailyStatistics DailyStatistics::read(db::Database& store, int hotel, std::string_view first, std::string_view last,
                                      const std::vector<std::string>& families) {
    std::vector<Family> whole;
    // Without a detail the family is read whole.
    for (const std::string& f : families) whole.push_back({f, std::nullopt});
    return readFamilies(store, hotel, first, last, whole);
}

DailyStatistics DailyStatistics::readFamilies(db::Database& store, int hotel, std::string_view first,
                                              std::string_view last, const std::vector<Family>& families) {
    std::string sql = std::string("SELECT DataInserimento, Tipo, Dettaglio, Valore FROM ") + Dettaglio::kTable +
                      " WHERE NumeroHotel = ? AND DataInserimento >= ? AND DataInserimento <= ?";
    // The values are bound by position: hotel, first day, last day, then those of the families in
    // the order of their marks.
    std::vector<db::Value> params{db::Value::integer(static_cast<int16_t>(hotel)), db::Value(first),
                                  db::Value(last)};
    if (!families.empty()) {
        // The parentheses keep the OR terms under the hotel and day conditions; since AND binds
        // tighter, a second family would otherwise match every hotel and day.
        sql += " AND (";
        for (size_t i = 0; i < families.size(); ++i) {
            sql += i ? " OR " : "";
            sql += families[i].detail ? "(Tipo = ? AND Dettaglio = ?)" : "Tipo = ?";
            params.emplace_back(families[i].tipo);
            if (families[i].detail) params.emplace_back(*families[i].detail);
        }
        sql += ")";
    }
    DailyStatistics s;
    db::Recordset rs = store.openRecordset(sql, db::RecordsetType::Snapshot, params);
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value v = rs.field(3).value();
        Key k{rs.field(0).value().toText(), text::upper(rs.field(1).value().toText()),
              text::upper(rs.field(2).value().toText())};
        // The entry is made at 0 even when Valore is null, so details() lists that key too. Rows
        // of 10 for "con" and 5 for "CON" end in one entry of 15.
        text::Currency& sum = s.values_[std::move(k)];
        if (!v.isNull()) sum += v.toCurrency();
        ++s.rows_;
    }
    return s;
}

text::Currency DailyStatistics::value(std::string_view day, std::string_view tipo, std::string_view dettaglio) const {
    auto it = values_.find(Key{std::string(day), text::upper(tipo), text::upper(dettaglio)});
    return it == values_.end() ? text::Currency() : it->second;
}

std::vector<std::pair<std::string, text::Currency>> DailyStatistics::details(std::string_view day,
                                                                            std::string_view tipo) const {
    std::vector<std::pair<std::string, text::Currency>> out;
    const std::string t = text::upper(tipo);
    // Keys sort by day, type and detail, and the empty detail comes before all others, so the scan
    // starts at the first key of the pair and stops at the first key outside it.
    for (auto it = values_.lower_bound(Key{std::string(day), t, ""});
         it != values_.end() && std::get<0>(it->first) == day && std::get<1>(it->first) == t; ++it)
        out.emplace_back(std::get<2>(it->first), it->second);
    return out;
}

} // namespace archives
