/*
 * Builds a row whose cells stand in the same order as its table's fields, so one index serves
 * both. The constructor gives every field an empty value; the setters find the cell by name and
 * return the row for chaining.
 */
#include "programs/MakeDemoArchives/demo_rows.h"

#include "archives/rules.h"

#include <stdexcept>

namespace demo {

// Only the table's address is kept, so the definition must outlive the row.
Row::Row(const db::TableDef& table) : table_(&table) {
    cells_.reserve(table.fields.size());
    for (const auto& f : table.fields) {
        switch (f.type) {
        case db::FieldType::Text:
        case db::FieldType::Memo: cells_.emplace_back(std::string(" ")); break;
        case db::FieldType::Currency: cells_.emplace_back(text::Currency()); break;
        case db::FieldType::Single:
        case db::FieldType::Double: cells_.emplace_back(0.0); break;
        default: cells_.emplace_back(std::int64_t{0}); break;
        }
    }
}

// Names must match exactly; an unknown one throws instead of losing the value unnoticed.
size_t Row::index(std::string_view field) const {
    for (size_t i = 0; i < table_->fields.size(); ++i)
        if (table_->fields[i].name == field) return i;
    throw std::logic_error("campo sconosciuto " + std::string(field) + " in " + table_->name);
}

// The cell takes the type of the value given, whatever type the field has.
Row& Row::set(std::string_view field, std::int64_t v) { cells_[index(field)] = v; return *this; }
Row& Row::set(std::string_view field, text::Currency v) { cells_[index(field)] = v; return *this; }
Row& Row::set(std::string_view field, double v) { cells_[index(field)] = v; return *this; }
Row& Row::set(std::string_view field, std::string_view v) {
    size_t i = index(field);
    // An empty text becomes one blank, the same value an untouched text field holds.
    if (v.empty()) v = " ";
    // As a clerk's text box does, a made-up text never exceeds its field.
    std::string t(v);
    archives::cutToField(t, table_->fields[i]);
    cells_[i] = std::move(t);
    return *this;
}

const Cell& Row::cell(std::string_view field) const { return cells_[index(field)]; }

} // namespace demo
