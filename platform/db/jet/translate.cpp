// Jet SQL to SQLite SQL, from the parsed statement. Values keep Jet's meaning: texts compare
// with the collation JET, + on two texts joins them, a Boolean is -1, dates are serial days.
#include "platform/db/jet/translate.h"

#include "platform/db/jet/ast.h"
#include "platform/db/jet/errors.h"
#include "platform/text/casefold.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace db::jet {

// An empty list here means the names are unknown, not that the table has none: isDateColumn then
// gives up on an unqualified name, and an append without a column list fails in insert().
std::vector<std::string> Resolver::fieldNames(std::string_view, std::string_view) { return {}; }
// With no Currency fields reported, stored() leaves each written value as it is.
std::vector<std::string> Resolver::currencyFields(std::string_view, std::string_view) { return {}; }
std::vector<std::string> Resolver::dateFields(std::string_view, std::string_view) { return {}; }
std::string Resolver::schemaOfBare(std::string_view) { return "main"; }

namespace {

using ast::Expr;
using ast::ExprKind;
using ast::FromItem;
using ast::FromPtr;
using ast::Insert;
using ast::Select;
using ast::SelectItem;
using ast::TableName;
using ast::Update;

// What the translation knows of a value's type. Columns, parameters and subqueries are Unknown,
// and the choice is then left to run time, as with jet_add. Bool marks SQL that yields SQLite's 1
// or 0, which value() has to turn into -1 or 0 before it is used as a value.
enum class Ty { Unknown, Text, Number, Bool, Null };

// A translated piece and its type. A piece built with a binary operator carries its own
// parentheses, so a caller may put it beside another operator or add COLLATE without changing its
// meaning.
struct Out {
    std::string sql;
    Ty ty = Ty::Unknown;
};

// The most SQL text the translation writes twice.
constexpr size_t kMaxRepeated = 1 << 16;

// Doubles an inner double quote, so the name a"b becomes "a""b" and stays one identifier.
std::string ident(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Doubles an inner apostrophe: it's becomes 'it''s'.
std::string textLiteral(std::string_view v) {
    std::string out = "'";
    for (char c : v) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

// Seventeen significant digits bring the same double back. A whole number gets ".0" so that SQLite
// reads a real and not an integer: 2 becomes 2.0, while 1e+20 already counts as real. The "n" in
// the search keeps the suffix off inf and nan.
std::string realLiteral(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    std::string s = buf;
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

// COLLATE binds tighter than the comparison it is placed in, so it touches this operand alone.
std::string collated(const Out& o) { return o.sql + " COLLATE JET"; }

bool named(const std::vector<std::string>& names, std::string_view name) {
    for (const std::string& n : names)
        if (text::equalsNoCase(n, name)) return true;
    return false;
}

// The value written to a Currency field is rounded as CCur rounds it: four decimals, half to even.
std::string stored(bool currency, const std::string& sql) { return currency ? "jet_ccur(" + sql + ")" : sql; }

// minArgs and maxArgs are both inclusive. ty is the type of the result, which later decides
// between ||, + and jet_add and whether a comparison is collated.
struct Function {
    const char* sql;
    int minArgs, maxArgs;
    Ty ty;
};

// Functions whose arguments are plain values, by upper-case name without "$".
const std::map<std::string, Function>& functions() {
    // Built once, on the first call. The type column matters: Mid is Text, so Mid(a, 1) + 'x'
    // becomes ||, and CDate is Number because a date is a serial day. The optional "$" is taken
    // off in call() before the lookup.
    static const std::map<std::string, Function> table = {
        {"INSTR", {"jet_instr", 2, 4, Ty::Number}},   {"MID", {"jet_mid", 2, 3, Ty::Text}},
        {"LEFT", {"jet_left", 2, 2, Ty::Text}},       {"RIGHT", {"jet_right", 2, 2, Ty::Text}},
        {"LEN", {"jet_len", 1, 1, Ty::Number}},       {"UCASE", {"jet_ucase", 1, 1, Ty::Text}},
        {"LCASE", {"jet_lcase", 1, 1, Ty::Text}},     {"TRIM", {"jet_trim", 1, 1, Ty::Text}},
        {"LTRIM", {"jet_ltrim", 1, 1, Ty::Text}},     {"RTRIM", {"jet_rtrim", 1, 1, Ty::Text}},
        {"VAL", {"jet_val", 1, 1, Ty::Number}},       {"FORMAT", {"jet_format", 1, 2, Ty::Text}},
        {"CINT", {"jet_cint", 1, 1, Ty::Number}},     {"CLNG", {"jet_clng", 1, 1, Ty::Number}},
        {"CDBL", {"jet_cdbl", 1, 1, Ty::Number}},     {"CSNG", {"jet_cdbl", 1, 1, Ty::Number}},
        {"CCUR", {"jet_ccur", 1, 1, Ty::Number}},     {"CSTR", {"jet_cstr", 1, 1, Ty::Text}},
        {"STR", {"jet_str", 1, 1, Ty::Text}},         {"CDATE", {"jet_cdate", 1, 1, Ty::Number}},
        {"CVDATE", {"jet_cdate", 1, 1, Ty::Number}},  {"DATEVALUE", {"jet_datevalue", 1, 1, Ty::Number}},
        {"TIMEVALUE", {"jet_timevalue", 1, 1, Ty::Number}}, {"DATESERIAL", {"jet_dateserial", 3, 3, Ty::Number}},
        {"YEAR", {"jet_year", 1, 1, Ty::Number}},     {"MONTH", {"jet_month", 1, 1, Ty::Number}},
        {"DAY", {"jet_day", 1, 1, Ty::Number}},       {"HOUR", {"jet_hour", 1, 1, Ty::Number}},
        {"MINUTE", {"jet_minute", 1, 1, Ty::Number}}, {"SECOND", {"jet_second", 1, 1, Ty::Number}},
        {"WEEKDAY", {"jet_weekday", 1, 1, Ty::Number}}, {"DATE", {"jet_date", 0, 0, Ty::Number}},
        {"NOW", {"jet_now", 0, 0, Ty::Number}},       {"TIME", {"jet_time", 0, 0, Ty::Number}},
        {"CHR", {"jet_chr", 1, 1, Ty::Text}},         {"ASC", {"jet_asc", 1, 1, Ty::Number}},
        {"SPACE", {"jet_space", 1, 1, Ty::Text}},     {"ABS", {"jet_abs", 1, 1, Ty::Number}},
        {"INT", {"jet_int", 1, 1, Ty::Number}},       {"FIX", {"jet_fix", 1, 1, Ty::Number}},
        {"SGN", {"jet_sgn", 1, 1, Ty::Number}},
    };
    return table;
}

// Whether argument `i` of `n` of the function is one whose text it takes.
bool takesText(const std::string& name, size_t i, size_t n) {
    // InStr's optional start comes first, so the texts are arguments 0 and 1 when there are two,
    // and 1 and 2 when there are three or four.
    if (name == "INSTR") return n >= 3 ? i == 1 || i == 2 : i <= 1;
    static const char* const firstArg[] = {"LEFT", "MID", "RIGHT", "LEN", "UCASE", "LCASE", "TRIM", "LTRIM", "RTRIM"};
    for (const char* f : firstArg)
        if (name == f) return i == 0;
    return false;
}

// Kept apart from functions() because Count accepts * and some of these results take the type of
// their argument.
const std::map<std::string, const char*>& aggregates() {
    static const std::map<std::string, const char*> table = {
        {"SUM", "jet_sum"}, {"COUNT", "count"}, {"MIN", "min"},          {"MAX", "max"},
        {"AVG", "avg"},     {"FIRST", "jet_first"}, {"LAST", "jet_last"},
    };
    return table;
}

// Walks one parsed statement and builds the SQL from the leaves up: statement() enters, select()
// and insert() lay out the clauses, and expr() handles the values, coming back to select() for
// subqueries. The parameter count, generated names, scopes and field cache build up along the way,
// so use a new instance for each statement. It keeps a view of the SQL text, a reference to the
// resolver and pointers into the tree, so these must outlive it.
class Translator {
public:
    Translator(std::string_view sql, Resolver& resolver, std::vector<std::string> rowDates = {})
        : sql_(sql), resolver_(resolver), rowDates_(std::move(rowDates)) {}

    int parameters() const { return params_; }

    db::jet::Statement statement(const ast::Statement& st) {
        db::jet::Statement out;
        switch (st.kind) {
        case ast::Statement::Kind::Select:
            if (st.select->hasInto) {
                // The SQL holds the SELECT alone; the table to be made travels separately in
                // intoTable and intoSchema.
                out.kind = StatementKind::SelectInto;
                out.intoTable = st.select->into.name;
                out.intoSchema = schemaOf(st.select->into);
            } else {
                out.kind = StatementKind::Select;
            }
            out.sql = select(*st.select, true);
            break;
        case ast::Statement::Kind::Insert:
            out.kind = StatementKind::Insert;
            out.sql = insert(*st.insert);
            break;
        case ast::Statement::Kind::Update: {
            out.kind = StatementKind::Update;
            const Update& u = *st.update;
            // The scope must be open before SET and WHERE are translated, or a date field named
            // there would not be recognised and its text would not be the regional one.
            Scope scope(*this, {{&u.table, u.table.name}});
            std::string s = "UPDATE " + table(u.table) + " SET ";
            std::vector<std::string> currency = resolver_.currencyFields(schemaOf(u.table), u.table.name);
            for (size_t i = 0; i < u.set.size(); ++i)
                s += (i ? ", " : "") + ident(u.set[i].column) + " = " +
                     stored(named(currency, u.set[i].column), value(*u.set[i].value).sql);
            if (u.where) s += " WHERE " + cond(*u.where);
            out.sql = s;
            break;
        }
        case ast::Statement::Kind::Delete: {
            out.kind = StatementKind::Delete;
            Scope scope(*this, {{&st.del->table, st.del->table.name}});
            out.sql = "DELETE FROM " + table(st.del->table);
            if (st.del->where) out.sql += " WHERE " + cond(*st.del->where);
            break;
        }
        case ast::Statement::Kind::DropTable:
            out.kind = StatementKind::DropTable;
            out.dropTable = st.drop.name;
            out.sql = "DROP TABLE " + ident(st.drop.name);
            break;
        }
        // Read last, since the count is complete when the whole tree has been walked.
        out.parameterCount = params_;
        return out;
    }

    // For places that test a condition, such as WHERE, ON and NOT: a Bool stays SQLite's 1 or 0.
    // Where the result is used as a value, call value() instead.
    std::string cond(const Expr& e) { return expr(e).sql; }

private:
    std::string_view sql_;
    Resolver& resolver_;
    std::vector<std::string> rowDates_;  // a criterion's own rows, outside every FROM
    int params_ = 0;
    // The first unnamed output column becomes Expr1000. The counter runs on through the branches
    // of a union, so no generated name comes twice.
    int exprNames_ = 1000;

    // The tables a statement's names can come from; a subquery's SELECT is the innermost.
    struct Source {
        const TableName* table;  // null: a subquery in FROM, whose names are not known here
        std::string name;        // the alias, else the table's name
    };
    std::vector<std::vector<Source>> scopes_;
    // Opens a level of names for its own lifetime. The destructor closes it even when fail()
    // throws, so scopes_ stays a proper stack.
    struct Scope {
        Translator& t;
        Scope(Translator& tr, std::vector<Source> sources) : t(tr) { t.scopes_.push_back(std::move(sources)); }
        ~Scope() { t.scopes_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
    // Field names of one table as the resolver gives them; an empty `all` means they are unknown.
    struct Fields {
        std::vector<std::string> all, dates;
    };
    std::map<std::string, Fields> fields_;

    // Asks the resolver once per table and statement. The key takes the name in upper case, so
    // Orders and ORDERS share an entry. The returned reference stays good when other tables are
    // added, because a map does not move its elements.
    const Fields& fieldsOf(const TableName& t) {
        std::string schema = schemaOf(t);
        std::string key = schema + "." + text::upper(t.name);
        auto it = fields_.find(key);
        if (it == fields_.end())
            it = fields_.emplace(key, Fields{resolver_.fieldNames(schema, t.name), resolver_.dateFields(schema, t.name)}).first;
        return it->second;
    }

    // Flattens nested joins, left before right, into one level, since all the tables of a FROM can
    // be named side by side.
    static void collect(const FromItem& f, std::vector<Source>& out) {
        switch (f.kind) {
        case FromItem::Kind::Table: out.push_back({&f.table, f.alias.empty() ? f.table.name : f.alias}); break;
        case FromItem::Kind::Subquery: out.push_back({nullptr, f.alias}); break;
        case FromItem::Kind::Join:
            collect(*f.left, out);
            collect(*f.right, out);
            break;
        }
    }

    // Whether `e` names a Date/Time field, its table told apart without doubt.
    bool isDateColumn(const Expr& e) {
        if (e.kind != ExprKind::Column) return false;
        // Goes from the innermost SELECT outwards and stops at the first level that has the name,
        // so an inner field hides an outer one of the same name.
        for (auto level = scopes_.rbegin(); level != scopes_.rend(); ++level) {
            const Source* found = nullptr;
            int matches = 0;
            for (const Source& src : *level) {
                bool here;
                if (!e.qualifier.empty()) {
                    here = text::equalsNoCase(src.name, e.qualifier);
                } else {
                    // A subquery's fields are not known, so an unqualified name might be one of
                    // them. The answer is then no, rather than a guess from the other tables.
                    if (!src.table) return false;
                    const Fields& f = fieldsOf(*src.table);
                    // The same caution for a table whose fields the resolver does not know.
                    if (f.all.empty()) return false;
                    here = named(f.all, e.text);
                }
                if (here) {
                    found = &src;
                    ++matches;
                }
            }
            // Two sources on one level have the name, so the field cannot be told apart.
            if (matches > 1) return false;
            // A qualifier that names a subquery in FROM has no table behind it and also gives no.
            if (found) return found->table && named(fieldsOf(*found->table).dates, e.text);
        }
        // Reached when no level matched. In translateExpression there are no levels at all, and
        // the caller's list of date columns is the one source.
        return e.qualifier.empty() && named(rowDates_, e.text);
    }

    // An operand whose text Jet takes: a Date/Time field gives the regional date text.
    Out textOperand(const Expr& e) {
        Out o = value(e);
        // Without this a date field would reach the text function as its serial number, because in
        // the database it is a plain number of days.
        if (isDateColumn(e)) return {"jet_cstr_date(" + o.sql + ")", Ty::Text};
        return o;
    }

    [[noreturn]] void fail(const std::string& what) const { syntaxError(sql_, what); }

    std::string schemaOf(const TableName& t) { return t.hasFile ? resolver_.schemaFor(t.file) : resolver_.schemaOfBare(t.name); }

    // Always qualified: SQLite would look for an unqualified name in every attached archive.
    std::string table(const TableName& t) { return ident(schemaOf(t)) + "." + ident(t.name); }

    // A value as Jet gives it: a condition becomes -1 or 0.
    Out value(const Expr& e) {
        // A Bool piece starts with a parenthesis or a function name or EXISTS, so the minus can
        // stand straight before it: (a > b) becomes (-(a > b)), which is -1 when true.
        Out o = expr(e);
        if (o.ty == Ty::Bool) return {"(-" + o.sql + ")", Ty::Number};
        return o;
    }

    Out expr(const Expr& e) {
        switch (e.kind) {
        case ExprKind::Number:
            // Jet's .5 is written 0.5. The text must not be empty, since its first character is
            // read.
            return {e.text.front() == '.' ? "0" + e.text : e.text, Ty::Number};
        case ExprKind::Text:
            return {textLiteral(e.text), Ty::Text};
        case ExprKind::Date:
            return {realLiteral(e.number), Ty::Number};
        case ExprKind::Null:
            return {"NULL", Ty::Null};
        case ExprKind::Boolean:
            // Already Jet's own -1 or 0 and therefore typed Number; as a Bool it would be negated
            // a second time by value().
            return {e.number != 0 ? "-1" : "0", Ty::Number};
        case ExprKind::Parameter: {
            const int n = static_cast<int>(e.number);
            // Keeps the highest number, not the number of uses: ?1 used twice counts as one, and
            // ?3 alone makes three.
            params_ = std::max(params_, n);
            return {"?" + std::to_string(n), Ty::Unknown};
        }
        case ExprKind::Column:
            // A column stays Unknown: its type is not looked up here, so + goes through jet_add
            // and a comparison between two columns uses their declared collations.
            return {e.qualifier.empty() ? ident(e.text) : ident(e.qualifier) + "." + ident(e.text), Ty::Unknown};
        case ExprKind::AllColumns:
            // The * is dealt with by the SELECT list and by Count before they call expr(), so one
            // that arrives here stands in the wrong place. fail() does not return, so control does
            // not run into the next case.
            fail("* non ammesso qui");
        case ExprKind::Unary: {
            if (e.op == "NOT") return {"(NOT " + cond(*e.args[0]) + ")", Ty::Bool};
            Out a = value(*e.args[0]);
            if (e.op == "+") return a;
            return {"(-" + a.sql + ")", a.ty == Ty::Null ? Ty::Null : Ty::Number};
        }
        case ExprKind::Binary:
            return binary(e);
        case ExprKind::Like: {
            Out a = value(*e.args[0]), p = value(*e.args[1]);
            std::string s = "jet_like(" + a.sql + ", " + p.sql + ")";
            return {e.negated ? "(NOT " + s + ")" : s, Ty::Bool};
        }
        case ExprKind::Between:
            return between(e);
        case ExprKind::InList: {
            Out x = value(*e.args[0]);
            // SQLite takes the collation of IN from its left operand, so a single text in the list
            // is enough to put JET there. For a column x, x In ('a', 'b') becomes ("x" COLLATE JET
            // IN ('a', 'b')).
            bool text = x.ty == Ty::Text;
            std::string items;
            for (size_t i = 1; i < e.args.size(); ++i) {
                Out it = value(*e.args[i]);
                text = text || it.ty == Ty::Text;
                items += (i > 1 ? ", " : "") + it.sql;
            }
            return {"(" + (text ? collated(x) : x.sql) + (e.negated ? " NOT IN (" : " IN (") + items + "))", Ty::Bool};
        }
        case ExprKind::InSelect: {
            Out x = value(*e.args[0]);
            // The types of the subquery's columns are not known here, so only a left side that is
            // itself Text gets the collation.
            return {"(" + (x.ty == Ty::Text ? collated(x) : x.sql) + (e.negated ? " NOT IN (" : " IN (") +
                        select(*e.select, false) + "))",
                    Ty::Bool};
        }
        case ExprKind::IsNull:
            return {"(" + value(*e.args[0]).sql + (e.negated ? " IS NOT NULL)" : " IS NULL)"), Ty::Bool};
        case ExprKind::Exists:
            return {"EXISTS (" + select(*e.select, false) + ")", Ty::Bool};
        case ExprKind::Subquery:
            return {"(" + select(*e.select, false) + ")", Ty::Unknown};
        case ExprKind::Call:
            return call(e);
        }
        fail("espressione non riconosciuta");
    }

    static bool isComparison(const std::string& op) {
        return op == "=" || op == "<>" || op == "<" || op == "<=" || op == ">" || op == ">=";
    }

    Out binary(const Expr& e) {
        const std::string& op = e.op;
        if (op == "AND" || op == "OR") {
            // A chain a And b And c keeps one pair of parentheses: SQLite's parser stops at about
            // a hundred open ones, and Jet takes 99 Ands in a WHERE.
            std::string left = cond(*e.args[0]);
            // A chain parses to the left, so ((a AND b) AND c) becomes (a AND b AND c). Cutting
            // the first and last character relies on this function wrapping each And/Or in exactly
            // one pair; change one and the other must follow.
            if (e.args[0]->kind == ExprKind::Binary && e.args[0]->op == op) left = left.substr(1, left.size() - 2);
            return {"(" + left + " " + op + " " + cond(*e.args[1]) + ")", Ty::Bool};
        }
        // Handled ahead of the other operators because its operands are texts: a date field must
        // give its regional text here, not its serial number.
        if (op == "&") return concat(textOperand(*e.args[0]), textOperand(*e.args[1]));
        Out a = value(*e.args[0]), b = value(*e.args[1]);
        if (isComparison(op)) {
            // A text on either side compares as Jet does, whatever the column declares.
            std::string l = a.ty == Ty::Text ? collated(a) : a.sql;
            // One COLLATE is enough, and SQLite gives precedence to the left one, so the right
            // side gets it only when the left is not a text.
            std::string r = b.ty == Ty::Text && a.ty != Ty::Text ? collated(b) : b.sql;
            return {"(" + l + " " + op + " " + r + ")", Ty::Bool};
        }
        // A Null literal goes along with numbers and, below, with texts, because the result is
        // Null either way.
        bool numeric = (a.ty == Ty::Number || a.ty == Ty::Null) && (b.ty == Ty::Number || b.ty == Ty::Null);
        if (op == "+") {
            // Joining with || needs at least one known text and nothing of unknown type. So 'a' +
            // 'b' is joined here and 1 + 2 added below, while [x] + 'b' has to wait for jet_add to
            // see the value.
            if ((a.ty == Ty::Text || a.ty == Ty::Null) && (b.ty == Ty::Text || b.ty == Ty::Null) &&
                (a.ty == Ty::Text || b.ty == Ty::Text))
                return {"(" + a.sql + " || " + b.sql + ")", Ty::Text};
            if (numeric) return {"(" + a.sql + " + " + b.sql + ")", Ty::Number};
            return {"jet_add(" + a.sql + ", " + b.sql + ")", Ty::Unknown};
        }
        if (op == "-" || op == "*") return {"(" + a.sql + " " + op + " " + b.sql + ")", Ty::Number};
        // These go through functions rather than SQLite's own operators: / in SQLite, for one,
        // cuts 7 / 2 to 3 when both sides are integers.
        const char* fn = op == "/" ? "jet_div" : op == "\\" ? "jet_idiv" : op == "MOD" ? "jet_mod" : op == "^" ? "jet_pow" : nullptr;
        if (!fn) fail("operatore " + op + " non gestito");
        return {std::string(fn) + "(" + a.sql + ", " + b.sql + ")", Ty::Number};
    }

    // The value as text, Null kept.
    static std::string textOrNull(const Out& o) {
        if (o.ty == Ty::Null || o.ty == Ty::Text) return o.sql;
        return "jet_cstr(" + o.sql + ")";
    }

    // & takes a Null side as "", but two Null sides give Null. Only the shorter side is
    // repeated, so a chain a & b & c grows by its last term alone, and a & (b & (c ...)) by its
    // first: repeating the longer one would double the text at every level.
    static Out concat(const Out& a, const Out& b) {
        // A literal Null is settled here: Null & b is just b as text, and Null & Null keeps the
        // type Null.
        if (a.ty == Ty::Null) return {textOrNull(b), b.ty == Ty::Null ? Ty::Null : Ty::Text};
        if (b.ty == Ty::Null) return {textOrNull(a), Ty::Text};
        std::string l = textOrNull(a), r = textOrNull(b);
        // Take 'x' & [n]: 'x' is the shorter side, which gives coalesce(ifnull('x', '') ||
        // jet_cstr("n"), 'x'). When n is Null the || yields Null and coalesce falls back to 'x'.
        // With both sides Null, the fallback is Null too.
        if (l.size() < r.size()) return {"coalesce(ifnull(" + l + ", '') || " + r + ", " + l + ")", Ty::Text};
        return {"coalesce(" + l + " || ifnull(" + r + ", ''), " + r + ")", Ty::Text};
    }

    // Literals whose order is known at translation time. Parameters and columns are not among
    // them.
    static bool constant(const Expr& e) {
        return e.kind == ExprKind::Number || e.kind == ExprKind::Date || e.kind == ExprKind::Text;
    }

    // Jet's Between holds with the bounds in either order.
    Out between(const Expr& e) {
        Out x = value(*e.args[0]);
        const Expr& lo = *e.args[1];
        const Expr& hi = *e.args[2];
        Out a = value(lo), b = value(hi);
        bool text = x.ty == Ty::Text || a.ty == Ty::Text || b.ty == Ty::Text;
        std::string xs = text ? collated(x) : x.sql;
        std::string range;
        // With two literals of the same sort the bounds are put in order now, and the range stays
        // made of plain constants: Between 10 And 1 becomes BETWEEN 1 AND 10. A text paired with a
        // number has no order that can be settled here.
        if (constant(lo) && constant(hi) && (lo.kind == ExprKind::Text) == (hi.kind == ExprKind::Text)) {
            // Texts must be ordered with the same collation the query compares with, or the bounds
            // could end up the wrong way round for it.
            bool swap = lo.kind == ExprKind::Text ? text::collate(lo.text, hi.text) > 0 : lo.number > hi.number;
            range = swap ? b.sql + " AND " + a.sql : a.sql + " AND " + b.sql;
        } else {
            std::string first = text ? collated(a) : a.sql;
            // Both bounds are written twice: a Between nested in a bound doubles at every level.
            if (first.size() + b.sql.size() > kMaxRepeated) tooComplex(sql_, "limiti di Between troppo lunghi");
            // At run time min and max do the ordering. SQLite's two-argument min and max take the
            // collation of the first argument that has one, so collating `first` covers both
            // bounds. A Null bound makes both results Null.
            range = "min(" + first + ", " + b.sql + ") AND max(" + first + ", " + b.sql + ")";
        }
        return {"(" + xs + (e.negated ? " NOT BETWEEN " : " BETWEEN ") + range + ")", Ty::Bool};
    }

    Out call(const Expr& e) {
        std::string name = text::upper(e.text);
        // Mid$ and Mid are looked up under one name; the flag remembers the "$" for the checks
        // further down.
        bool dollar = !name.empty() && name.back() == '$';
        if (dollar) name.pop_back();
        const size_t n = e.args.size();
        // Must run before the arguments are indexed, as the branches below read e.args by
        // position.
        auto arity = [&](size_t lo, size_t hi) {
            if (n < lo || n > hi) fail("numero di argomenti errato per " + e.text);
        };
        for (const auto& a : e.args)
            if (a->kind == ExprKind::AllColumns && !(name == "COUNT" && n == 1)) fail("* non ammesso in " + e.text);

        // With a "$" these names are not aggregates and fall through to the unknown function
        // error.
        if (auto ag = aggregates().find(name); ag != aggregates().end() && !dollar) {
            arity(1, 1);
            if (e.args[0]->kind == ExprKind::AllColumns) return {"count(*)", Ty::Number};
            Out a = value(*e.args[0]);
            // The largest of some texts is a text, so a comparison with it in HAVING must still be
            // collated; Sum, Avg and Count give a number.
            bool keepsType = name == "MIN" || name == "MAX" || name == "FIRST" || name == "LAST";
            // Min and Max choose by order and so need Jet's collation; the others do not compare.
            std::string arg = a.ty == Ty::Text && (name == "MIN" || name == "MAX") ? collated(a) : a.sql;
            return {std::string(ag->second) + "(" + arg + ")", keepsType ? a.ty : Ty::Number};
        }
        if (name == "IIF") {
            arity(3, 3);
            Out t = value(*e.args[1]), f = value(*e.args[2]);
            // Equal types are kept, and a Null branch gives way to the other: IIf(c, 'a', Null) is
            // Text. IIf(c, 'a', 1) is Unknown, so a later + is decided at run time.
            Ty ty = t.ty == f.ty ? t.ty : t.ty == Ty::Null ? f.ty : f.ty == Ty::Null ? t.ty : Ty::Unknown;
            return {"(CASE WHEN " + cond(*e.args[0]) + " THEN " + t.sql + " ELSE " + f.sql + " END)", ty};
        }
        if (name == "NZ") {
            arity(1, 2);
            Out a = value(*e.args[0]);
            // Without a second argument, a Null becomes an empty text.
            Out d = n == 2 ? value(*e.args[1]) : Out{"''", Ty::Text};
            return {"ifnull(" + a.sql + ", " + d.sql + ")", a.ty == d.ty ? a.ty : Ty::Unknown};
        }
        // Chr(39) comes out as ''''. Zero, a fraction or a column goes on to jet_chr below.
        if (name == "CHR" && n == 1 && e.args[0]->kind == ExprKind::Number && e.args[0]->number >= 1 &&
            e.args[0]->number <= 255 && e.args[0]->number == std::floor(e.args[0]->number)) {
            // A constant character stays a literal, so a range on an indexed column stays a range.
            return {textLiteral(std::string(1, static_cast<char>(static_cast<int>(e.args[0]->number)))), Ty::Text};
        }
        // Str, CStr and Format without a pattern of a date all give its regional text.
        if (n == 1 && (name == "STR" || name == "CSTR" || name == "FORMAT") && isDateColumn(*e.args[0]))
            return textOperand(*e.args[0]);
        auto fn = functions().find(name);
        // A "$" is accepted only on functions that return a text, with InStr as the exception.
        if (fn == functions().end() || (dollar && fn->second.ty != Ty::Text && name != "INSTR"))
            unknownFunction(sql_, e.text);
        arity(static_cast<size_t>(fn->second.minArgs), static_cast<size_t>(fn->second.maxArgs));
        std::string s = std::string(fn->second.sql) + "(";
        // The empty test on i keeps commas between the arguments; takesText() picks the arguments
        // where a date field has to be handed over as text.
        for (size_t i = 0; i < n; ++i)
            s += (i ? ", " : "") + (takesText(name, i, n) ? textOperand(*e.args[i]) : value(*e.args[i])).sql;
        return {s + ")", fn->second.ty};
    }

    // ORDER BY / GROUP BY term: a bare whole number is a constant in Jet, not a column position.
    std::string term(const Expr& e) {
        Out o = value(e);
        // SQLite reads ORDER BY 2 as "the second column". Written (0+2) it is an expression with
        // one value, and the order is unaffected.
        if (e.kind == ExprKind::Number) return "(0+" + o.sql + ")";
        return o.ty == Ty::Text ? collated(o) : o.sql;
    }

    // `nested` is true for the right-hand side of a join.
    std::string from(const FromItem& f, bool nested) {
        switch (f.kind) {
        case FromItem::Kind::Table: {
            std::string s = table(f.table);
            if (!f.alias.empty()) s += " AS " + ident(f.alias);
            return s;
        }
        case FromItem::Kind::Subquery:
            return "(" + select(*f.subquery, false) + ")" + (f.alias.empty() ? "" : " AS " + ident(f.alias));
        case FromItem::Kind::Join: {
            // SQLite joins from left to right, so a join on the left needs no parentheses. One on
            // the right does: a LEFT JOIN (b INNER JOIN c ON ...) ON ... would otherwise be
            // grouped differently and could return other rows.
            std::string s = from(*f.left, false) + " " + f.joinType + " JOIN " + from(*f.right, true) + " ON " +
                            cond(*f.on);
            return nested ? "(" + s + ")" : s;
        }
        }
        return {};
    }

    // `rounded`: the output positions an append writes to Currency fields (then * is spelled out).
    std::string select(const Select& s, bool top, const std::vector<bool>* rounded = nullptr) {
        std::string out = selectAlone(s, top, rounded);
        if (s.unionWith) {
            // ORDER BY and TOP are accepted on the last SELECT of a union only, where SQLite
            // applies them to the whole result. A negative top means there is none.
            if (!s.orderBy.empty() || s.top >= 0) fail("ORDER BY o TOP prima di UNION");
            return out + (s.unionAll ? " UNION ALL " : " UNION ") + select(*s.unionWith, top, rounded);
        }
        return out;
    }

    // One SELECT of a union, its names resolved in its own FROM (then in the enclosing ones).
    std::string selectAlone(const Select& s, bool top, const std::vector<bool>* rounded) {
        std::vector<Source> sources;
        for (const FromPtr& f : s.from) collect(*f, sources);
        // Must come before any clause is translated: the items, the ON conditions and WHERE all
        // look names up in this level.
        Scope scope(*this, std::move(sources));
        std::string out = "SELECT ";
        if (s.distinct) out += "DISTINCT ";
        size_t pos = 0;
        // Moves one position for each output column, including those a * stands for, so it must be
        // called once per column and in output order. If the second target field is Currency, *
        // over a, b, c becomes "a", jet_ccur("b"), "c".
        auto nextRounded = [&] { return rounded && pos < rounded->size() && (*rounded)[pos++]; };
        for (size_t i = 0; i < s.items.size(); ++i) {
            const SelectItem& it = s.items[i];
            if (i) out += ", ";
            if (it.expr->kind == ExprKind::AllColumns) {
                std::string q = it.expr->qualifier.empty() ? std::string() : ident(it.expr->qualifier) + ".";
                // With nothing to round, * is left to SQLite and the field names need not be
                // known.
                if (!rounded) {
                    out += q + "*";
                    continue;
                }
                std::vector<std::string> fields = starFields(s, *it.expr);
                for (size_t f = 0; f < fields.size(); ++f)
                    out += (f ? ", " : "") + stored(nextRounded(), q + ident(fields[f]));
                continue;
            }
            out += stored(nextRounded(), value(*it.expr).sql);
            // Only the outermost SELECT gets generated names. A plain column keeps its own, and an
            // appended SELECT must name its values itself, as outputNames() demands.
            if (!it.alias.empty()) out += " AS " + ident(it.alias);
            else if (top && it.expr->kind != ExprKind::Column) out += " AS " + ident("Expr" + std::to_string(exprNames_++));
        }
        out += " FROM ";
        for (size_t i = 0; i < s.from.size(); ++i) out += (i ? ", " : "") + from(*s.from[i], false);
        if (s.where) out += " WHERE " + cond(*s.where);
        if (!s.groupBy.empty()) {
            out += " GROUP BY ";
            for (size_t i = 0; i < s.groupBy.size(); ++i) out += (i ? ", " : "") + term(*s.groupBy[i]);
        }
        if (s.having) out += " HAVING " + cond(*s.having);
        // ORDER BY and LIMIT belong to the last branch, which has no unionWith.
        if (s.unionWith) return out;
        if (!s.orderBy.empty()) {
            out += " ORDER BY ";
            for (size_t i = 0; i < s.orderBy.size(); ++i)
                out += (i ? ", " : "") + term(*s.orderBy[i].expr) + (s.orderBy[i].descending ? " DESC" : "");
        }
        if (s.top >= 0) out += " LIMIT " + std::to_string(s.top);
        return out;
    }

    // The fields an appended * stands for: those of its one source table.
    std::vector<std::string> starFields(const Select& s, const Expr& e) {
        const TableName* t = nullptr;
        for (const FromPtr& f : s.from) {
            // Joins and subqueries are passed over, so a * over them ends in the failure below.
            if (f->kind != FromItem::Kind::Table) continue;
            // Without a qualifier the FROM must hold a single source. With one, the alias counts
            // if there is one, and the table's own name then no longer matches.
            if (e.qualifier.empty() ? s.from.size() == 1
                                    : text::equalsNoCase(e.qualifier, f->alias.empty() ? f->table.name : f->alias))
                t = &f->table;
        }
        if (!t) fail("l'accodamento con * vuole una sola tabella di origine");
        std::vector<std::string> fields = resolver_.fieldNames(schemaOf(*t), t->name);
        // An empty list would write a SELECT without columns, so it is an error instead.
        if (fields.empty()) fail("campi della tabella " + t->name + " sconosciuti");
        return fields;
    }

    // The field names a SELECT hands to an append, in order.
    std::vector<std::string> outputNames(const Select& s) {
        std::vector<std::string> names;
        for (const SelectItem& it : s.items) {
            const Expr& e = *it.expr;
            if (!it.alias.empty()) {
                names.push_back(it.alias);
            } else if (e.kind == ExprKind::Column) {
                names.push_back(e.text);
            } else if (e.kind == ExprKind::AllColumns) {
                std::vector<std::string> fields = starFields(s, e);
                names.insert(names.end(), fields.begin(), fields.end());
            } else {
                // Fields are matched by name here, and a computed value without AS has none to
                // match.
                fail("un valore accodato senza nome (manca AS)");
            }
        }
        return names;
    }

    std::string insert(const Insert& ins) {
        std::string target = table(ins.table);
        std::vector<std::string> currency = resolver_.currencyFields(schemaOf(ins.table), ins.table.name);
        // The target fields in the order the values arrive; rounding goes by this list, so it must
        // stay in step with the SELECT's output.
        std::vector<std::string> written = ins.columns;
        std::string cols;
        if (!ins.columns.empty()) {
            for (size_t i = 0; i < ins.columns.size(); ++i) cols += (i ? ", " : "") + ident(ins.columns[i]);
            cols = " (" + cols + ")";
        }
        if (!ins.select) {
            // VALUES without a column list fills the table's fields in order. The names serve only
            // to find the Currency ones, so they are not asked for when there are none.
            if (written.empty() && !currency.empty()) written = resolver_.fieldNames(schemaOf(ins.table), ins.table.name);
            std::string vals;
            // A value beyond the known names is written unrounded; the bound check keeps the index
            // inside the list.
            for (size_t i = 0; i < ins.values.size(); ++i)
                vals += (i ? ", " : "") +
                        stored(i < written.size() && named(currency, written[i]), value(*ins.values[i]).sql);
            return "INSERT INTO " + target + cols + " VALUES (" + vals + ")";
        }
        if (cols.empty()) {
            // Jet appends by field name: map each source name to the target's field.
            std::vector<std::string> targetFields = resolver_.fieldNames(schemaOf(ins.table), ins.table.name);
            if (targetFields.empty()) fail("campi della tabella " + ins.table.name + " sconosciuti");
            // The source's order sets the column list, so SELECT b, a into a table (a, b) gives
            // ("b", "a") and each value reaches the field of its name. For a union the names are
            // those of the first SELECT.
            for (const std::string& n : outputNames(*ins.select)) {
                const std::string* match = nullptr;
                for (const std::string& f : targetFields)
                    if (text::equalsNoCase(f, n)) match = &f;
                if (!match)
                    throw Error(err::kFieldNotFound, "Il campo '" + n + "' non esiste nella tabella di destinazione " +
                                                         ins.table.name + ": " + std::string(sql_));
                cols += (cols.empty() ? "" : ", ") + ident(*match);
                written.push_back(*match);
            }
            cols = " (" + cols + ")";
        }
        std::vector<bool> rounded;
        for (const std::string& w : written) rounded.push_back(named(currency, w));
        // A null pointer keeps select() on its short path, where * is not spelled out.
        bool anyRounded = std::find(rounded.begin(), rounded.end(), true) != rounded.end();
        // An append drops the rows the table refuses (duplicate key, missing value), as Jet does.
        return "INSERT OR IGNORE INTO " + target + cols + " " + select(*ins.select, false, anyRounded ? &rounded : nullptr);
    }
};

} // namespace

// The tree lives until the function returns, as the Translator keeps pointers into it.
Statement translate(std::string_view jetSql, Resolver& resolver) {
    ast::Statement st = ast::parseStatement(jetSql);
    return Translator(jetSql, resolver).statement(st);
}

// A criterion has no FROM, so the caller names its date columns. The result is a bare condition in
// SQLite's SQL, ready to follow a WHERE.
std::string translateExpression(std::string_view criteria, Resolver& resolver,
                                const std::vector<std::string>& dateColumns) {
    ast::ExprPtr e = ast::parseExpression(criteria);
    return Translator(criteria, resolver, dateColumns).cond(*e);
}

std::string quote(std::string_view value) { return textLiteral(value); }

// Puts each Jet wildcard in brackets so that it matches itself: 5*3 becomes 5[*]3, and a#b becomes
// a[#]b. The apostrophes are left to quote().
std::string likeLiteral(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == '*' || c == '?' || c == '#' || c == '[') out += std::string("[") + c + "]";
        else out += c;
    }
    return out;
}

// Appends one condition in Jet's syntax, not SQLite's. `literal` goes in as it stands, so it must
// already be a finished Jet literal, as compare() and like() prepare it.
Criteria& Criteria::add(std::string_view field, std::string_view op, const std::string& literal) {
    if (op != "=" && op != "<>" && op != "<" && op != "<=" && op != ">" && op != ">=" && op != "Like")
        throw Error(err::kSyntaxError, "Operatore non ammesso in un criterio: " + std::string(op));
    // The name is set between square brackets, so one of its own would end it early and turn the
    // rest into SQL.
    if (field.empty() || field.find_first_of("[]") != std::string_view::npos)
        throw Error(err::kSyntaxError, "Nome di campo non ammesso in un criterio: " + std::string(field));
    // Conditions are joined with And alone, so adding one can only narrow the result.
    if (!text_.empty()) text_ += " and ";
    text_ += "[" + std::string(field) + "] " + std::string(op) + " " + literal;
    return *this;
}

Criteria& Criteria::compare(std::string_view field, std::string_view op, std::string_view textValue) {
    return add(field, op, quote(textValue));
}

Criteria& Criteria::compare(std::string_view field, std::string_view op, long long number) {
    return add(field, op, std::to_string(number));
}

Criteria& Criteria::compare(std::string_view field, std::string_view op, double number) {
    // Infinity and NaN have no literal in SQL; realLiteral would write them as bare words.
    if (!std::isfinite(number)) throw Error(err::kTypeMismatch, "Numero non valido in un criterio");
    return add(field, op, realLiteral(number));
}

Criteria& Criteria::like(std::string_view field, std::string_view pattern) { return add(field, "Like", quote(pattern)); }

// The typed wildcards are neutralised first and the star added afterwards, so only the star stays
// active: typing 5* gives the pattern '5[*]*'. Quoting comes last and covers the whole pattern.
Criteria& Criteria::startsWith(std::string_view field, std::string_view typed) {
    return add(field, "Like", quote(likeLiteral(typed) + "*"));
}

} // namespace db::jet
