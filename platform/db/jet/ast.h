#pragma once
// The parsed form of a Jet SQL statement or criteria text. Names keep the spelling the
// caller wrote (Windows-1252); keywords and function names are compared without case.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db::jet::ast {

struct Select;

enum class ExprKind {
    Number,     // text: the literal as written ("12", "1.5")
    Text,       // text: the value
    Date,       // number: the serial day
    Null,
    Boolean,    // number: -1 or 0
    Parameter,  // '?'
    Column,     // qualifier (may be empty) . name
    AllColumns, // qualifier.* or * (select list, Count(*))
    Unary,      // op: "-", "+", "NOT"
    Binary,     // op: "+", "-", "*", "/", "\\", "MOD", "^", "&", "=", "<>", "<", "<=", ">", ">=", "AND", "OR"
    Like,       // args: value, pattern; negated
    Between,    // args: value, low, high; negated
    InList,     // args: value, items...; negated
    InSelect,   // args: value; select; negated
    IsNull,     // args: value; negated
    Exists,     // select
    Subquery,   // select (one value)
    Call,       // name (as written), args
};

struct Expr {
    ExprKind kind;
    std::string op;
    std::string text;
    std::string qualifier;
    double number = 0;
    bool negated = false;
    std::vector<std::unique_ptr<Expr>> args;
    std::unique_ptr<Select> select;
    int height = 1;  // levels of the tree from here down, selects included

    explicit Expr(ExprKind k) : kind(k) {}
};
using ExprPtr = std::unique_ptr<Expr>;

// A table named in FROM, INTO, INSERT, UPDATE or DELETE, with its other archive if any.
struct TableName {
    std::string name;
    std::string file;   // IN 'file'; empty for the archive in hand
    bool hasFile = false;
};

struct FromItem;
using FromPtr = std::unique_ptr<FromItem>;

struct FromItem {
    enum class Kind { Table, Subquery, Join } kind = Kind::Table;
    TableName table;
    std::unique_ptr<Select> subquery;
    std::string alias;
    std::string joinType;   // "INNER", "LEFT", "RIGHT"
    FromPtr left, right;
    ExprPtr on;
    int height = 1;
};

struct SelectItem {
    ExprPtr expr;
    std::string alias;
};

struct OrderItem {
    ExprPtr expr;
    bool descending = false;
};

struct Select {
    bool distinct = false;
    long top = -1;
    std::vector<SelectItem> items;
    bool hasInto = false;
    TableName into;
    std::vector<FromPtr> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    std::vector<OrderItem> orderBy;
    std::unique_ptr<Select> unionWith;
    bool unionAll = false;
    int height = 1;
};

struct Insert {
    TableName table;
    std::vector<std::string> columns;
    std::vector<ExprPtr> values;        // VALUES (...)
    std::unique_ptr<Select> select;     // or INSERT ... SELECT
};

struct Assignment {
    std::string column;
    ExprPtr value;
};

struct Update {
    TableName table;
    std::vector<Assignment> set;
    ExprPtr where;
};

struct Delete {
    TableName table;
    ExprPtr where;
};

struct Statement {
    enum class Kind { Select, Insert, Update, Delete, DropTable } kind = Kind::Select;
    std::unique_ptr<Select> select;
    std::unique_ptr<Insert> insert;
    std::unique_ptr<Update> update;
    std::unique_ptr<Delete> del;
    TableName drop;
};

// Deeper nesting than this (parentheses, calls, signs, subqueries, or a tree this high, as a
// long chain of And builds) is refused as too complex: every walk of the tree is recursive.
constexpr int kMaxDepth = 200;

// Both throw db::Error (syntax, too complex) quoting `sql`.
Statement parseStatement(std::string_view sql);
ExprPtr parseExpression(std::string_view criteria);

} // namespace db::jet::ast
