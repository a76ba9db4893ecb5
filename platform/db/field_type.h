#pragma once
// Jet's field types, with the type codes the engine reports (a field's Type property).
#include <string>
#include <vector>

namespace db {

enum class FieldType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,   // 16-bit
    Long = 4,      // 32-bit
    Currency = 5,  // 1/10000, exact
    Single = 6,
    Double = 7,
    Date = 8,      // Date/Time
    Binary = 9,
    Text = 10,     // Text(n)
    LongBinary = 11,
    Memo = 12,
};

// One field of a table definition. A counter is a Long the engine numbers itself.
struct FieldDef {
    std::string name;        // Windows-1252
    FieldType type = FieldType::Text;
    int size = 0;            // Text length; 0 takes the type's own size
    bool counter = false;
    bool allowZeroLength = false;
    bool required = false;
};

struct TableDef {
    std::string name;        // Windows-1252
    std::vector<FieldDef> fields;
};

} // namespace db

namespace db {

// An index a Part asks for; the layer never makes one on its own.
struct IndexDef {
    std::string name;
    std::string table;
    std::vector<std::string> fields;   // in key order; a leading '-' makes that key descending
    bool unique = false;
    bool primary = false;              // unique, and its fields required
};

// A relation a Part asks for: each row of `relatedTable` names a row of `primaryTable` by the
// field pairs. Enforced, a related row needs its primary row (error 3201) and a primary row
// keeps its related rows (3200) unless its change cascades to them in the same statement.
struct RelationField {
    std::string primary;   // field of the primary table
    std::string related;   // field of the related table
};

struct RelationDef {
    std::string name;
    std::string primaryTable;
    std::string relatedTable;
    std::vector<RelationField> fields;
    bool enforced = true;
    bool cascadeUpdate = false;
    bool cascadeDelete = false;
};

// Jet's own size of a type (Text and Binary take the field's).
int defaultSize(FieldType type);

} // namespace db
