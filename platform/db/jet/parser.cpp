// Tokenizer and recursive-descent parser of the Jet SQL dialect.
#include "platform/db/error.h"
#include "platform/db/jet/ast.h"
#include "platform/db/jet/errors.h"
#include "platform/db/jet/serial.h"
#include "platform/text/casefold.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace db::jet::ast {
namespace {

// Bracket is kept apart from Name so that a name written in square brackets can't be mistaken for
// a keyword. End is a real token that closes the list, so the parser can look at the current token
// without testing for the end first.
enum class Tok { End, Name, Bracket, String, Number, Date, Op, Param };

// A Param carries neither text nor number, since its ordinal is given while parsing. A Date leaves
// text empty and is read through number alone.
struct Token {
    Tok kind;
    std::string text;   // Name/Bracket: the name; String: the value; Number: as written; Op: the symbol
    double number = 0;  // Date: the serial day
    // Byte offset of the token's first character in the SQL text; for End it is the length of the
    // text. fail() uses it to quote the source near an error.
    size_t pos = 0;
};

// Works on single bytes, with no multi-byte decoding. The parameter is unsigned because a plain
// char from 0x80 up may be negative and would miss the upper ranges. Digits are not included: the
// callers add isDigit() where a later character of a name may be one.
bool isNameStart(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return true;
    if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
    return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Splits the whole text in one pass and finishes with an End token even for empty or blank input,
// so the result never has zero elements. Signs are not part of a number: "a-1" gives Name, Op and
// Number, and unary() deals with a leading minus.
std::vector<Token> tokenize(std::string_view sql) {
    std::vector<Token> out;
    size_t i = 0;
    const size_t n = sql.size();
    while (true) {
        while (i < n && (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\r' || sql[i] == '\n')) ++i;
        Token t{Tok::End, "", 0, i};
        if (i >= n) {
            out.push_back(t);
            return out;
        }
        unsigned char c = static_cast<unsigned char>(sql[i]);
        if (isNameStart(c)) {
            size_t j = i;
            while (j < n && (isNameStart(static_cast<unsigned char>(sql[j])) || isDigit(static_cast<unsigned char>(sql[j])))) ++j;
            // One trailing '$' joins the name, so "Left$" becomes a single token whose text
            // differs from the reserved word LEFT.
            if (j < n && sql[j] == '$') ++j;  // Left$, Str$
            t.kind = Tok::Name;
            t.text = std::string(sql.substr(i, j - i));
            i = j;
        } else if (c == '[') {
            // The first ']' closes the name and there is no escape for it. Everything in between
            // is kept as written, spaces included: "[Order Date]" gives the text "Order Date".
            size_t j = sql.find(']', i + 1);
            if (j == std::string_view::npos) syntaxError(sql, "manca ']'");
            t.kind = Tok::Bracket;
            t.text = std::string(sql.substr(i + 1, j - i - 1));
            if (t.text.empty()) syntaxError(sql, "nome vuoto tra parentesi quadre");
            i = j + 1;
        } else if (c == '\'' || c == '"') {
            size_t j = i + 1;
            std::string v;
            while (true) {
                if (j >= n) syntaxError(sql, "testo non chiuso");
                // A doubled delimiter stands for one character of the value, and the other kind of
                // quote is ordinary text. 'l''ora' gives l'ora, and "it's" needs no doubling.
                if (static_cast<unsigned char>(sql[j]) == c) {
                    if (j + 1 < n && static_cast<unsigned char>(sql[j + 1]) == c) {
                        v += sql[j];
                        j += 2;
                        continue;
                    }
                    break;
                }
                v += sql[j++];
            }
            t.kind = Tok::String;
            t.text = v;
            i = j + 1;
        } else if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(static_cast<unsigned char>(sql[i + 1])))) {
            size_t j = i;
            while (j < n && isDigit(static_cast<unsigned char>(sql[j]))) ++j;
            if (j < n && sql[j] == '.') {
                ++j;
                while (j < n && isDigit(static_cast<unsigned char>(sql[j]))) ++j;
            }
            // The exponent is taken only if it has at least one digit. For "1e5" k moves past the
            // 5 and j follows it; for "1e+" j stays on the 'e', which the name check below then
            // refuses, as it does for "12abc".
            if (j < n && (sql[j] == 'e' || sql[j] == 'E')) {
                size_t k = j + 1;
                if (k < n && (sql[k] == '+' || sql[k] == '-')) ++k;
                if (k < n && isDigit(static_cast<unsigned char>(sql[k]))) {
                    while (k < n && isDigit(static_cast<unsigned char>(sql[k]))) ++k;
                    j = k;
                }
            }
            if (j < n && isNameStart(static_cast<unsigned char>(sql[j]))) syntaxError(sql, "numero non valido");
            t.kind = Tok::Number;
            t.text = std::string(sql.substr(i, j - i));
            t.number = std::strtod(t.text.c_str(), nullptr);
            i = j;
        } else if (c == '#') {
            // The text between the two '#' goes to parseDateTime, which puts the serial value
            // straight into t.number.
            size_t j = sql.find('#', i + 1);
            if (j == std::string_view::npos) syntaxError(sql, "data non chiusa");
            bool hasDate, hasTime;
            if (!serial::parseDateTime(sql.substr(i + 1, j - i - 1), true, t.number, hasDate, hasTime))
                syntaxError(sql, "data non valida #" + std::string(sql.substr(i + 1, j - i - 1)) + "#");
            t.kind = Tok::Date;
            i = j + 1;
        } else if (c == '?') {
            t.kind = Tok::Param;
            ++i;
        } else {
            std::string_view two = sql.substr(i, 2);
            t.kind = Tok::Op;
            // Two-character operators are tried first, otherwise "<=" would split into "<" and "="
            // and comparison() would find no operand after the "<".
            if (two == "<=" || two == ">=" || two == "<>") {
                t.text = std::string(two);
                i += 2;
            } else if (std::string_view("=<>+-*/\\&^(),.;").find(static_cast<char>(c)) != std::string_view::npos) {
                t.text = std::string(1, static_cast<char>(c));
                ++i;
            } else {
                // i does not advance on this branch, so the loop depends on syntaxError not
                // returning.
                syntaxError(sql, std::string("carattere non previsto '") + static_cast<char>(c) + "'");
            }
        }
        out.push_back(std::move(t));
    }
}

// Words that end an expression or a name list; never taken as a bare name or alias.
const std::set<std::string>& reserved() {
    static const std::set<std::string> words = {
        "SELECT", "FROM",  "WHERE", "GROUP", "BY",     "HAVING", "ORDER", "AND",   "OR",     "NOT",
        "IN",     "LIKE",  "IS",    "NULL",  "BETWEEN", "AS",    "ON",    "INNER", "LEFT",   "RIGHT",
        "JOIN",   "OUTER", "UNION", "INTO",  "VALUES", "SET",    "MOD",   "ASC",   "DESC",   "DISTINCT",
        "DISTINCTROW", "TOP", "EXISTS", "XOR", "EQV",  "IMP",    "ALL",   "TRUE",  "FALSE",  "INSERT",
        "UPDATE", "DELETE", "DROP", "TABLE", "PERCENT", "PARAMETERS", "TRANSFORM", "PIVOT"};
    return words;
}

// Each grammar method starts at the current token, consumes what it recognizes and leaves at_ on
// the first token it doesn't want. Errors leave through fail(), so no method returns a partial
// tree. One object parses one text: at_ and parameters_ are never reset.
class Parser {
public:
    // The text is tokenized completely before any parsing, so a malformed token near the end is
    // reported ahead of a grammar error near the start. sql_ is a view, so the caller's text must
    // outlive the parser.
    explicit Parser(std::string_view sql) : sql_(sql), toks_(tokenize(sql)) {}
    int parameters_ = 0;  // the '?' read so far

    // The keyword is only peeked at here, because select(), insert(), update() and del() each
    // expect it themselves; DROP has no method of its own and is consumed in place. One closing
    // ';' is accepted, and anything after it is an error, so a text holds a single statement.
    // Empty input ends in the unrecognized statement error.
    Statement statement() {
        Statement st;
        if (isWord("SELECT")) {
            st.kind = Statement::Kind::Select;
            // The one call that allows INTO. Subqueries, later parts of a UNION and the source of
            // an INSERT pass false.
            st.select = select(true);
        } else if (isWord("INSERT")) {
            st.kind = Statement::Kind::Insert;
            st.insert = insert();
        } else if (isWord("UPDATE")) {
            st.kind = Statement::Kind::Update;
            st.update = update();
        } else if (isWord("DELETE")) {
            st.kind = Statement::Kind::Delete;
            st.del = del();
        } else if (isWord("DROP")) {
            next();
            expectWord("TABLE");
            st.kind = Statement::Kind::DropTable;
            st.drop.name = name("nome di tabella");
        } else {
            fail("istruzione non riconosciuta");
        }
        if (isOp(";")) next();
        if (peek().kind != Tok::End) fail("testo in più dopo la fine dell'istruzione");
        return st;
    }

    // The whole text must be one expression; unlike statement(), not even a closing ';' is
    // accepted.
    ExprPtr criteria() {
        ExprPtr e = expr();
        if (peek().kind != Tok::End) fail("testo in più dopo la fine dell'espressione");
        return e;
    }

private:
    std::string_view sql_;
    std::vector<Token> toks_;
    size_t at_ = 0;
    // Count of the Nest objects alive, that is, how deep the current recursion is.
    int depth_ = 0;

    // One level of the parser's own recursion, refused past kMaxDepth before it goes deeper.
    class Nest {
    public:
        // Every recursive cycle of the grammar passes through select(), fromItem(), expr(),
        // notExpr() or unary(), and each of these holds a Nest while it recurses. A new recursive
        // rule needs one as well, or nested input could exhaust the stack.
        explicit Nest(Parser& p) : p_(p) {
            if (++p_.depth_ > kMaxDepth) p_.tooDeep();
        }
        ~Nest() { --p_.depth_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

    private:
        Parser& p_;
    };

    [[noreturn]] void tooDeep() const {
        tooComplex(sql_, "più di " + std::to_string(kMaxDepth) + " livelli annidati");
    }
    // The height of a node over its children, refused past kMaxDepth: the tree is walked and
    // freed by recursion too.
    void rise(int& height, int below) const {
        height = below + 1;
        if (height > kMaxDepth) tooDeep();
    }
    template <class T> static int heightOf(const std::unique_ptr<T>& p) { return p ? p->height : 0; }
    // Sets the height of a finished node from its arguments and its subquery, so it must be called
    // after all of them are attached. Leaves built in primary() and columnOrCall() skip it and
    // keep the height Expr starts with.
    ExprPtr grown(ExprPtr e) const {
        int below = heightOf(e->select);
        for (const ExprPtr& a : e->args) below = std::max(below, heightOf(a));
        rise(e->height, below);
        return e;
    }

    // Looking past the last token gives End again, so a lookahead needs no bounds check.
    const Token& peek(size_t ahead = 0) const { return toks_[std::min(at_ + ahead, toks_.size() - 1)]; }
    // At End the position doesn't move, so repeated calls keep returning End. The reference stays
    // valid after later calls because toks_ is not changed once built.
    const Token& next() {
        const Token& t = toks_[at_];
        if (at_ + 1 < toks_.size()) ++at_;
        return t;
    }
    // Quotes up to 20 bytes of the source from the current token, so it should be called before
    // the offending token is consumed. That is why the refusals of PERCENT or XOR test with
    // isWord() and not with acceptWord().
    [[noreturn]] void fail(const std::string& what) const {
        const Token& t = peek();
        std::string near = t.kind == Tok::End ? "alla fine" : "vicino a '" + std::string(sql_.substr(t.pos, 20)) + "'";
        syntaxError(sql_, what + ", " + near);
    }
    // Ignores the case of the SQL but not of w, which must be given in upper case. A Bracket token
    // never matches, so [Select] can serve as a name.
    bool isWord(std::string_view w, size_t ahead = 0) const {
        const Token& t = peek(ahead);
        return t.kind == Tok::Name && text::upper(t.text) == w;
    }
    bool isOp(std::string_view op) const { return peek().kind == Tok::Op && peek().text == op; }
    bool acceptWord(std::string_view w) {
        if (!isWord(w)) return false;
        next();
        return true;
    }
    bool acceptOp(std::string_view op) {
        if (!isOp(op)) return false;
        next();
        return true;
    }
    void expectWord(std::string_view w) {
        if (!acceptWord(w)) fail("atteso " + std::string(w));
    }
    void expectOp(std::string_view op) {
        if (!acceptOp(op)) fail("atteso '" + std::string(op) + "'");
    }
    // A bracketed name passes even when it spells a reserved word, which is how a table called
    // Order can be written: [Order].
    bool isBareName() const {
        const Token& t = peek();
        return t.kind == Tok::Bracket || (t.kind == Tok::Name && !reserved().count(text::upper(t.text)));
    }
    std::string name(const char* what) {
        if (!isBareName()) fail(std::string("atteso ") + what);
        return next().text;
    }

    // table [IN 'file']
    TableName tableName() {
        TableName t;
        t.name = name("nome di tabella");
        // The string after IN is checked before anything is consumed, so IN followed by something
        // else is left for the caller.
        if (isWord("IN") && peek(1).kind == Tok::String) {
            next();
            t.file = next().text;
            t.hasFile = true;
        }
        return t;
    }

    // Reads the clauses in their fixed order, each optional one being skipped if its word is
    // absent. A clause out of place is not recognized here and surfaces as unexpected text in the
    // caller.
    std::unique_ptr<Select> select(bool allowInto) {
        Nest nest(*this);
        expectWord("SELECT");
        auto s = std::make_unique<Select>();
        if (acceptWord("DISTINCT")) s->distinct = true;
        else if (!acceptWord("DISTINCTROW")) acceptWord("ALL");
        if (acceptWord("TOP")) {
            // The tokenizer also makes Numbers of "1.5" and "1e3", so the text is checked for
            // digits alone before it is converted.
            if (peek().kind != Tok::Number || peek().text.find_first_not_of("0123456789") != std::string::npos)
                fail("TOP vuole un numero intero");
            s->top = std::atol(next().text.c_str());
            if (isWord("PERCENT")) fail("TOP ... PERCENT non gestito");
        }
        do {
            SelectItem item;
            // A star is all the columns only where an item begins; after a value it is a
            // multiplication. "t.*" goes through expr() and is recognized in columnOrCall().
            if (isOp("*")) {
                next();
                item.expr = std::make_unique<Expr>(ExprKind::AllColumns);
            } else {
                item.expr = expr();
                if (acceptWord("AS")) item.alias = name("nome di colonna");
            }
            s->items.push_back(std::move(item));
        } while (acceptOp(","));
        if (isWord("INTO")) {
            if (!allowInto) fail("INTO non ammesso qui");
            next();
            s->hasInto = true;
            s->into = tableName();
        }
        expectWord("FROM");
        do s->from.push_back(fromItem());
        while (acceptOp(","));
        if (acceptWord("WHERE")) s->where = expr();
        if (acceptWord("GROUP")) {
            expectWord("BY");
            do s->groupBy.push_back(expr());
            while (acceptOp(","));
        }
        if (acceptWord("HAVING")) s->having = expr();
        if (acceptWord("ORDER")) {
            expectWord("BY");
            do {
                OrderItem o;
                o.expr = expr();
                if (acceptWord("DESC")) o.descending = true;
                else acceptWord("ASC");
                s->orderBy.push_back(std::move(o));
            } while (acceptOp(","));
        }
        // The rest of the chain is read by recursion, so "A UNION B UNION ALL C" becomes A linked
        // to B, and B linked to C. unionAll belongs to the link from this node to the next: false
        // on A, true on B. Since ORDER BY is read before UNION, one at the end of the text is
        // stored on the last Select.
        if (acceptWord("UNION")) {
            s->unionAll = acceptWord("ALL");
            s->unionWith = select(false);
        }
        // Must follow every clause, including the UNION part: the height takes the tallest of all
        // the subtrees hanging from this node.
        int below = heightOf(s->unionWith);
        for (const SelectItem& i : s->items) below = std::max(below, heightOf(i.expr));
        for (const FromPtr& f : s->from) below = std::max(below, heightOf(f));
        for (const ExprPtr& g : s->groupBy) below = std::max(below, heightOf(g));
        for (const OrderItem& o : s->orderBy) below = std::max(below, heightOf(o.expr));
        below = std::max({below, heightOf(s->where), heightOf(s->having)});
        rise(s->height, below);
        return s;
    }

    // One operand of a join: a table, a subquery in parentheses, or a parenthesized group of
    // joins.
    FromPtr fromPrimary() {
        auto f = std::make_unique<FromItem>();
        if (isOp("(")) {
            next();
            if (isWord("SELECT")) {
                f->kind = FromItem::Kind::Subquery;
                f->subquery = select(false);
                rise(f->height, f->subquery->height);
                expectOp(")");
            } else {
                // A group in parentheses replaces the blank item and returns at once, with no
                // alias of its own; the parentheses survive only as the shape of the tree.
                f = fromItem();
                expectOp(")");
                return f;
            }
        } else {
            f->kind = FromItem::Kind::Table;
            f->table = tableName();
        }
        if (acceptWord("AS")) f->alias = name("alias");
        else if (isBareName()) f->alias = next().text;
        // tableName() has already tried IN right after the name. This second try takes it after
        // the alias, as in "FROM t AS x IN 'file'", and is skipped if a file was given.
        if (f->kind == FromItem::Kind::Table && !f->table.hasFile && isWord("IN") && peek(1).kind == Tok::String) {
            next();
            f->table.file = next().text;
            f->table.hasFile = true;
        }
        return f;
    }

    // Joins group to the left: "a INNER JOIN b ON x LEFT JOIN c ON y" becomes a LEFT join whose
    // left side is the join of a and b. The right side is read by fromPrimary(), so a join there
    // needs parentheses.
    FromPtr fromItem() {
        Nest nest(*this);
        FromPtr left = fromPrimary();
        while (true) {
            std::string type;
            if (acceptWord("INNER")) type = "INNER";
            else if (acceptWord("LEFT")) type = "LEFT";
            else if (acceptWord("RIGHT")) type = "RIGHT";
            else if (isWord("JOIN")) fail("JOIN senza INNER, LEFT o RIGHT");
            else break;
            // OUTER is optional and dropped, so "LEFT OUTER JOIN" and "LEFT JOIN" give the same
            // joinType.
            if (type != "INNER") acceptWord("OUTER");
            expectWord("JOIN");
            auto j = std::make_unique<FromItem>();
            j->kind = FromItem::Kind::Join;
            j->joinType = type;
            j->left = std::move(left);
            j->right = fromPrimary();
            expectWord("ON");
            j->on = expr();
            rise(j->height, std::max({heightOf(j->left), heightOf(j->right), heightOf(j->on)}));
            left = std::move(j);
        }
        return left;
    }

    std::unique_ptr<Insert> insert() {
        expectWord("INSERT");
        expectWord("INTO");
        auto ins = std::make_unique<Insert>();
        ins->table = tableName();
        if (isOp("(") ) {
            next();
            do ins->columns.push_back(name("nome di campo"));
            while (acceptOp(","));
            expectOp(")");
        }
        if (acceptWord("VALUES")) {
            expectOp("(");
            do ins->values.push_back(expr());
            while (acceptOp(","));
            expectOp(")");
            // The counts are compared only when fields are listed, since without a list the
            // table's own number of fields isn't known here. The SELECT form is not compared
            // either.
            if (!ins->columns.empty() && ins->columns.size() != ins->values.size())
                fail("il numero dei valori non è quello dei campi");
        } else if (isWord("SELECT")) {
            ins->select = select(false);
        } else {
            fail("atteso VALUES o SELECT");
        }
        return ins;
    }

    std::unique_ptr<Update> update() {
        expectWord("UPDATE");
        auto up = std::make_unique<Update>();
        up->table = tableName();
        expectWord("SET");
        do {
            Assignment a;
            a.column = name("nome di campo");
            // With "table.field" the name just read was the table, so the second one overwrites it
            // and the qualifier is not kept.
            if (acceptOp(".")) a.column = name("nome di campo");  // table.field
            // This '=' is the assignment; a later one in the same item belongs to expr(). "SET a =
            // b = c" gives a the result of comparing b with c.
            expectOp("=");
            a.value = expr();
            up->set.push_back(std::move(a));
        } while (acceptOp(","));
        if (acceptWord("WHERE")) up->where = expr();
        return up;
    }

    std::unique_ptr<Delete> del() {
        expectWord("DELETE");
        auto d = std::make_unique<Delete>();
        // With FROM next there is nothing to skip. Otherwise a star is required, and a name is
        // accepted only as the qualifier in front of ".*".
        if (!isWord("FROM")) {
            // DELETE * FROM t, DELETE t.* FROM t
            if (isBareName()) {
                next();
                expectOp(".");
            }
            expectOp("*");
        }
        expectWord("FROM");
        d->table = tableName();
        if (isWord("INNER") || isWord("LEFT") || isWord("RIGHT") || isOp(",")) fail("DELETE su più tabelle non gestito");
        if (acceptWord("WHERE")) d->where = expr();
        return d;
    }

    // Expressions, lowest precedence first: Or, And, Not, comparison, &, + -, Mod, \, * /, unary -, ^.
    ExprPtr expr() {
        Nest nest(*this);
        return orExpr();
    }

    // Takes both operands already parsed. In the loops the left one is the tree built so far, so
    // operators of equal rank group to the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
    ExprPtr binary(std::string op, ExprPtr a, ExprPtr b) {
        auto e = std::make_unique<Expr>(ExprKind::Binary);
        e->op = std::move(op);
        e->args.push_back(std::move(a));
        e->args.push_back(std::move(b));
        return grown(std::move(e));
    }

    ExprPtr orExpr() {
        ExprPtr e = andExpr();
        while (true) {
            if (acceptWord("OR")) e = binary("OR", std::move(e), andExpr());
            else if (isWord("XOR") || isWord("EQV") || isWord("IMP")) fail("operatore non gestito");
            else return e;
        }
    }
    ExprPtr andExpr() {
        ExprPtr e = notExpr();
        while (acceptWord("AND")) e = binary("AND", std::move(e), notExpr());
        return e;
    }
    // NOT covers a whole comparison but stops before AND: "NOT a = 1 AND b" is (NOT (a = 1)) AND
    // b.
    ExprPtr notExpr() {
        if (acceptWord("NOT")) {
            Nest nest(*this);
            auto e = std::make_unique<Expr>(ExprKind::Unary);
            e->op = "NOT";
            e->args.push_back(notExpr());
            return grown(std::move(e));
        }
        return comparison();
    }

    // Loops after each operator, so a result can be tested again: "a = b IS NULL" is (a = b) IS
    // NULL. In the nodes built here args[0] is the value tested, followed by the pattern, the two
    // bounds or the list items.
    ExprPtr comparison() {
        ExprPtr e = concat();
        while (true) {
            const Token& t = peek();
            if (t.kind == Tok::Op && (t.text == "=" || t.text == "<>" || t.text == "<" || t.text == "<=" ||
                                      t.text == ">" || t.text == ">=")) {
                std::string op = next().text;
                e = binary(op, std::move(e), concat());
                continue;
            }
            bool negated = false;
            // NOT is consumed only if LIKE, BETWEEN or IN follows, so one of the next three
            // branches always takes up negated. The negation is a flag on the node, not a separate
            // NOT around it.
            if (isWord("NOT") && (isWord("LIKE", 1) || isWord("BETWEEN", 1) || isWord("IN", 1))) {
                next();
                negated = true;
            }
            if (acceptWord("LIKE")) {
                auto l = std::make_unique<Expr>(ExprKind::Like);
                l->negated = negated;
                l->args.push_back(std::move(e));
                l->args.push_back(concat());
                e = grown(std::move(l));
            } else if (acceptWord("BETWEEN")) {
                auto b = std::make_unique<Expr>(ExprKind::Between);
                b->negated = negated;
                b->args.push_back(std::move(e));
                // The bounds are read by concat(), below the level of AND, so the AND between them
                // isn't taken as the logical one. "x BETWEEN 1 AND 5 AND y" is (x BETWEEN 1 AND 5)
                // AND y.
                b->args.push_back(concat());
                expectWord("AND");
                b->args.push_back(concat());
                e = grown(std::move(b));
            } else if (acceptWord("IN")) {
                expectOp("(");
                if (isWord("SELECT")) {
                    auto in = std::make_unique<Expr>(ExprKind::InSelect);
                    in->negated = negated;
                    in->args.push_back(std::move(e));
                    in->select = select(false);
                    e = grown(std::move(in));
                } else {
                    auto in = std::make_unique<Expr>(ExprKind::InList);
                    in->negated = negated;
                    in->args.push_back(std::move(e));
                    do in->args.push_back(expr());
                    while (acceptOp(","));
                    e = grown(std::move(in));
                }
                expectOp(")");
            } else if (acceptWord("IS")) {
                auto n = std::make_unique<Expr>(ExprKind::IsNull);
                n->negated = acceptWord("NOT");
                expectWord("NULL");
                n->args.push_back(std::move(e));
                e = grown(std::move(n));
            } else {
                return e;
            }
        }
    }

    // '&' is looser than '+', so 'n' & 1 + 2 joins 'n' with the sum 3.
    ExprPtr concat() {
        ExprPtr e = additive();
        while (acceptOp("&")) e = binary("&", std::move(e), additive());
        return e;
    }
    ExprPtr additive() {
        ExprPtr e = modulo();
        while (isOp("+") || isOp("-")) {
            // The operator is copied and consumed before the call: C++ leaves the order of
            // evaluating arguments open, and modulo() must start after the sign.
            std::string op = next().text;
            e = binary(op, std::move(e), modulo());
        }
        return e;
    }
    // Looser than both divisions: 12 MOD 5 * 2 is 12 MOD 10 = 2.
    ExprPtr modulo() {
        ExprPtr e = intDiv();
        while (acceptWord("MOD")) e = binary("MOD", std::move(e), intDiv());
        return e;
    }
    ExprPtr intDiv() {
        ExprPtr e = multiplicative();
        while (acceptOp("\\")) e = binary("\\", std::move(e), multiplicative());
        return e;
    }
    ExprPtr multiplicative() {
        ExprPtr e = unary();
        while (isOp("*") || isOp("/")) {
            std::string op = next().text;
            e = binary(op, std::move(e), unary());
        }
        return e;
    }
    // Sits above power(), so the sign applies to the finished power: -2 ^ 2 is -(2 ^ 2) = -4. It
    // recurses to accept several signs in a row, hence its own Nest.
    ExprPtr unary() {
        if (isOp("-") || isOp("+")) {
            Nest nest(*this);
            auto e = std::make_unique<Expr>(ExprKind::Unary);
            e->op = next().text;
            e->args.push_back(unary());
            return grown(std::move(e));
        }
        return power();
    }
    // Groups to the left as well: 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2 = 64.
    ExprPtr power() {
        ExprPtr e = primary();
        while (acceptOp("^")) e = binary("^", std::move(e), primary());
        return e;
    }

    ExprPtr primary() {
        // Remains usable after next(), which moves only the position and leaves the tokens where
        // they are.
        const Token& t = peek();
        switch (t.kind) {
        case Tok::Number: {
            auto e = std::make_unique<Expr>(ExprKind::Number);
            e->text = t.text;
            e->number = t.number;
            next();
            return e;
        }
        case Tok::String: {
            auto e = std::make_unique<Expr>(ExprKind::Text);
            e->text = t.text;
            next();
            return e;
        }
        case Tok::Date: {
            auto e = std::make_unique<Expr>(ExprKind::Date);
            e->number = t.number;
            next();
            return e;
        }
        case Tok::Param: {
            next();
            // Numbered in the order written, so a bound the translation repeats takes the same value.
            auto e = std::make_unique<Expr>(ExprKind::Parameter);
            // The first '?' gets 1, the second 2, across the whole statement, subqueries included.
            e->number = ++parameters_;
            return e;
        }
        case Tok::Op:
            // Parentheses around an expression add no node: the inner tree is returned as it is,
            // its grouping already fixed by its shape.
            if (t.text == "(") {
                next();
                ExprPtr e;
                if (isWord("SELECT")) {
                    e = std::make_unique<Expr>(ExprKind::Subquery);
                    e->select = select(false);
                    e = grown(std::move(e));
                } else {
                    e = expr();
                }
                expectOp(")");
                return e;
            }
            fail("atteso un valore");
        case Tok::Bracket:
            return columnOrCall();
        case Tok::Name: {
            std::string up = text::upper(t.text);
            if (up == "NULL" || up == "TRUE" || up == "FALSE") {
                next();
                if (up == "NULL") return std::make_unique<Expr>(ExprKind::Null);
                auto e = std::make_unique<Expr>(ExprKind::Boolean);
                // True is -1 in Jet, not 1, so arithmetic on a Boolean follows that value.
                e->number = up == "TRUE" ? -1 : 0;
                return e;
            }
            if (up == "EXISTS") {
                next();
                expectOp("(");
                auto e = std::make_unique<Expr>(ExprKind::Exists);
                e->select = select(false);
                expectOp(")");
                return grown(std::move(e));
            }
            // LEFT and RIGHT are both join words and functions; the "(" tells them apart. "Left(a,
            // 3)" goes on as a call, while LEFT without it is refused like the other reserved
            // words.
            bool call = (up == "LEFT" || up == "RIGHT") && peek(1).kind == Tok::Op && peek(1).text == "(";
            if (reserved().count(up) && !call) fail("parola riservata al posto di un valore");
            return columnOrCall();
        }
        case Tok::End:
            fail("espressione incompleta");
        }
        fail("atteso un valore");
    }

    // The next token decides: "(" makes a call, "." a qualified column or "t.*", anything else a
    // plain column. Only one qualifier is read, and a field after the dot that spells a reserved
    // word needs brackets.
    ExprPtr columnOrCall() {
        const Token& t = next();
        std::string first = t.text;
        // A bracketed name is never a call, so the test looks at the kind of the token as well.
        if (t.kind == Tok::Name && isOp("(")) {
            next();
            auto call = std::make_unique<Expr>(ExprKind::Call);
            call->text = first;
            // An empty list is valid, as in Now(), and leaves args without elements.
            if (!isOp(")")) {
                do {
                    if (isOp("*")) {
                        next();
                        call->args.push_back(std::make_unique<Expr>(ExprKind::AllColumns));
                    } else {
                        if (isWord("DISTINCT")) fail("DISTINCT in una funzione non gestito");
                        call->args.push_back(expr());
                    }
                } while (acceptOp(","));
            }
            expectOp(")");
            return grown(std::move(call));
        }
        if (isOp(".")) {
            next();
            if (acceptOp("*")) {
                auto e = std::make_unique<Expr>(ExprKind::AllColumns);
                e->qualifier = first;
                return e;
            }
            auto e = std::make_unique<Expr>(ExprKind::Column);
            e->qualifier = first;
            e->text = name("nome di campo");
            return e;
        }
        auto e = std::make_unique<Expr>(ExprKind::Column);
        e->text = first;
        return e;
    }
};

} // namespace

// A new Parser for each call, so depth and parameter numbers start from zero every time.
Statement parseStatement(std::string_view sql) { return Parser(sql).statement(); }
// For a bare condition with no statement around it; '?' is numbered from 1 here too.
ExprPtr parseExpression(std::string_view criteria) { return Parser(criteria).criteria(); }

} // namespace db::jet::ast
