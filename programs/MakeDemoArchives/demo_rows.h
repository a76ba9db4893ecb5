#pragma once
// Rows of the demonstration hotel, built field by field by name and handed to a sink.
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace demo {

// One value: a whole number, an amount, a number with decimals or a text.
using Cell = std::variant<std::int64_t, text::Currency, double, std::string>;

// A row of one table, every field first at its empty value (" " or 0), as the writers of
// the archives leave the fields they have no value for.
class Row {
public:
    explicit Row(const db::TableDef& table);
    Row& set(std::string_view field, std::int64_t v);
    Row& set(std::string_view field, int v) { return set(field, std::int64_t{v}); }
    Row& set(std::string_view field, text::Currency v);
    Row& set(std::string_view field, double v);
    Row& set(std::string_view field, std::string_view v);
    Row& set(std::string_view field, const char* v) { return set(field, std::string_view(v)); }
    Row& set(std::string_view field, const std::string& v) { return set(field, std::string_view(v)); }

    const db::TableDef& table() const { return *table_; }
    const std::vector<Cell>& cells() const { return cells_; }
    const Cell& cell(std::string_view field) const;

private:
    size_t index(std::string_view field) const;
    const db::TableDef* table_;
    std::vector<Cell> cells_;
};

// Where the rows go: one archive file each.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void add(std::string_view file, const Row& row) = 0;
};

} // namespace demo
