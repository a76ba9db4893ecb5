#pragma once
// A dynaset: the rows of a table or a SELECT in query order (table order when it has no
// ORDER BY), identified by row id and read on demand, with Jet's current-row model.
#include "platform/db/error.h"
#include "platform/db/field_type.h"
#include "platform/db/value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class Database;
class Recordset;
struct RecordsetState;

enum class EditMode { None, Edit, AddNew };

// Marks a row of one recordset (and of recordsets made from it by sort, filter or requery).
struct Bookmark {
    int64_t key = 0;
    friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

// One field of the current row.
class Field {
public:
    const std::string& name() const;
    FieldType type() const;
    int size() const;
    int ordinal() const { return index_; }
    // The current row's value (the edit buffer's during edit/addNew); the reference holds
    // until the next move or change of this recordset.
    const Value& value() const;
    void setValue(const Value& v);  // converted to the field's type: 13/3421, 6, 3163 if it cannot be
    Field& operator=(const Value& v) { setValue(v); return *this; }
    operator Value() const { return value(); }

private:
    friend class Recordset;
    Field(RecordsetState* rs, int index) : rs_(rs), index_(index) {}
    RecordsetState* rs_;
    int index_;
};

class Recordset {
public:
    Recordset();
    ~Recordset();  // cancels an unfinished edit
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool isOpen() const;
    void close();

    bool bof() const;
    bool eof() const;
    void moveFirst();
    void moveLast();
    void moveNext();      // past the last row sets eof; a further move is error 3021
    void movePrevious();  // before the first row sets bof
    void move(long rows);
    // Rows reached so far; exact after moveLast, and from the open for a table-type recordset
    // and for a query with a condition or an order (its rows are gathered when it opens).
    long recordCount();
    long absolutePosition();  // 0-based, -1 with no current row
    void setAbsolutePosition(long position);

    int fieldCount() const;
    Field field(int index);
    Field field(std::string_view name);  // without regard to case; 3265 when missing
    Field operator[](std::string_view name) { return field(name); }
    Field operator[](int index) { return field(index); }
    const Value& value(std::string_view name) { return field(name).value(); }
    std::vector<std::string> fieldNames() const;

    // Written through to the table. edit() holds the row for this workstation (the archive is
    // locked for writing) until update() or cancelUpdate(): another workstation's edit waits
    // for it, or gets error 3260 after the busy timeout. A failing update() leaves the row as it
    // was, ends the edit and releases the lock.
    bool updatable() const;
    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void remove();  // Delete: the current row; the position stays on the deleted row until a move
    EditMode editMode() const;

    Bookmark bookmark() const;  // 3021 without a current row
    void setBookmark(Bookmark b);
    Bookmark lastModified() const;  // the row last added or changed here

    void requery();

    // Sort and Filter: kept for openRecordset(), which gives a new recordset on the same rows
    // ordered by `orderBy` (Jet SQL, e.g. "[NumeroCamera] DESC") and narrowed by `criteria`.
    void setSort(std::string orderBy);
    void setFilter(std::string criteria);
    Recordset openRecordset();

    // Criteria in Jet SQL ("NumeroHotel = 1 and Cognome Like 'ROS*'"). When no row matches,
    // noMatch() is true and the current row does not change.
    void findFirst(std::string_view criteria);
    void findNext(std::string_view criteria);
    void findPrevious(std::string_view criteria);
    void findLast(std::string_view criteria);
    bool noMatch() const;

private:
    friend struct RecordsetState;
    explicit Recordset(std::unique_ptr<RecordsetState> state);
    RecordsetState& state() const;
    std::unique_ptr<RecordsetState> state_;
};

} // namespace db
