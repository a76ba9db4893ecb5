/*
 * Cuts SQLite text into tokens and works out from them, without a full parser, how a SELECT is
 * built. analyseSelect splits the statement at clause words standing outside parentheses and
 * judges whether it reads one named table with no grouping, aggregate, DISTINCT or set operation.
 * Only while that still holds does it look into FROM for the table's name. Tokens hold offsets
 * rather than text, so one must be read against the very string it was cut from.
 */
#include "platform/db/internal.h"

#include "platform/text/casefold.h"

namespace db {

namespace {

// Offsets are bytes, end exclusive. A pair of parentheses carries the depth outside it: in f(a)
// the tokens f, ( and ) have depth 0 and a has 1.
struct Token {
    size_t begin, end;
    int depth;    // parentheses around it
    bool word;    // a bare identifier or keyword
};

// Bytes from 0x80 up belong to words, so an accented name stays one token in UTF-8 as in code page
// 1252.
bool wordChar(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c >= 0x80;
}

// SQLite SQL as tokens: words, quoted names and texts, punctuation; comments skipped.
std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    int depth = 0;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') { ++i; continue; }
        if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            while (i < s.size() && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            i = e == std::string_view::npos ? s.size() : e + 2;
            continue;
        }
        size_t b = i;
        if (c == '\'' || c == '"' || c == '`') {
            ++i;
            while (i < s.size()) {
                if (static_cast<unsigned char>(s[i]) == c) {
                    // A doubled quote stays inside the token, so 'D''Ang' is one; an unclosed
                    // quote runs to the end of the text.
                    if (i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == c) { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            out.push_back({b, i, depth, false});
        } else if (c == '[') {
            size_t e = s.find(']', i);
            i = e == std::string_view::npos ? s.size() : e + 1;
            out.push_back({b, i, depth, false});
        } else if (wordChar(c)) {
            while (i < s.size() && wordChar(static_cast<unsigned char>(s[i]))) ++i;
            // A run that starts with a digit is a number, never taken for a name or keyword.
            out.push_back({b, i, depth, !(c >= '0' && c <= '9')});
        } else if (c == '(') {
            out.push_back({b, ++i, depth++, false});
        } else if (c == ')') {
            // An unmatched ) leaves the depth at 0; a negative one would hide the following words
            // from the depth tests.
            if (depth > 0) --depth;
            out.push_back({b, ++i, depth, false});
        } else {
            out.push_back({b, ++i, depth, false});
        }
    }
    return out;
}

// Quoted tokens never match, so a column written "FROM" is not mistaken for the clause.
bool is(std::string_view s, const Token& t, const char* word) {
    return t.word && text::equalsNoCase(s.substr(t.begin, t.end - t.begin), word);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n' ||
                          s.back() == ';'))
        s.remove_suffix(1);
    return s;
}

// Drops the outer quotes and halves the doubled ones inside: "a""b" becomes a"b. An unquoted name
// comes back as it is.
std::string unquote(std::string_view t) {
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '`' || t.front() == '\'')) {
        std::string out;
        char q = t.front();
        for (size_t i = 1; i + 1 < t.size(); ++i) {
            out += t[i];
            if (t[i] == q) ++i;
        }
        return out;
    }
    if (t.size() >= 2 && t.front() == '[') return std::string(t.substr(1, t.size() - 2));
    return std::string(t);
}

// Ours too: the dialect's Sum, First and Last.
const char* const kAggregates[] = {"count", "sum", "min", "max", "avg", "total", "group_concat", "first",
                                   "last", "stdev", "stdevp", "var", "varp", "string_agg",
                                   "jet_sum", "jet_first", "jet_last"};

} // namespace

// A ? inside a quoted text or a comment is not a token of its own, so "'?', ?" counts 1.
int countParams(std::string_view part) {
    int n = 0;
    for (const Token& t : tokenize(part))
        if (t.end - t.begin == 1 && part[t.begin] == '?') ++n;
    return n;
}

// Gives one entry per item of a select list: the column inside when the item is nothing but a
// listed aggregate over a plain column, otherwise an empty string. "Max(a.Nome) AS M, Count(*)"
// gives "a.Nome" and "". The entries keep the items' positions.
std::vector<std::string> keptTypeArguments(std::string_view list) {
    std::vector<std::string> out;
    std::vector<Token> toks = tokenize(list);
    auto text = [&](const Token& t) { return list.substr(t.begin, t.end - t.begin); };
    auto isName = [&](const Token& t) { return t.word || list[t.begin] == '"' || list[t.begin] == '['; };
    size_t b = 0;
    // Goes one step past the last token, because no comma closes the last item.
    for (size_t i = 0; i <= toks.size(); ++i) {
        if (i < toks.size() && !(toks[i].depth == 0 && text(toks[i]) == ",")) continue;
        // toks[b, i) is one item: name ( column [COLLATE x] ) [[AS] alias]
        std::string arg;
        size_t k = b;
        bool call = false;
        if (k + 1 < i && toks[k].word && text(toks[k + 1]) == "(")
            for (const char* f : {"jet_sum", "sum", "avg", "min", "max", "jet_first", "jet_last"})
                if (is(list, toks[k], f)) call = true;
        if (call) {
            k += 2;
            size_t a = k;
            if (k < i && isName(toks[k])) ++k;
            if (k + 1 < i && text(toks[k]) == "." && isName(toks[k + 1])) k += 2;
            // The column ends here, before a COLLATE, which is accepted but left out of the
            // result.
            size_t e = k;
            if (k + 1 < i && is(list, toks[k], "COLLATE")) k += 2;
            if (e > a && k < i && text(toks[k]) == ")") {
                ++k;
                if (k < i && is(list, toks[k], "AS")) ++k;
                if (k < i && isName(toks[k])) ++k;
                // Nothing may follow the alias: in Max(a) + 1 the walk stops at the plus and the
                // entry stays empty.
                if (k == i) arg = std::string(list.substr(toks[a].begin, toks[e - 1].end - toks[a].begin));
            }
        }
        out.push_back(std::move(arg));
        b = i + 1;
    }
    return out;
}

SelectShape analyseSelect(std::string_view sql0) {
    SelectShape sh;
    std::string_view s = trimmed(sql0);
    std::vector<Token> toks = tokenize(s);
    if (toks.empty() || !is(s, toks[0], "SELECT")) return sh;
    sh.isSelect = true;

    enum Clause { List, From, Where, Group, Having, Order, Limit, Other };
    Clause clause = List;
    size_t start[Other + 1] = {}, stop[Other + 1] = {};
    bool seen[Other + 1] = {};
    bool simple = true;
    size_t i = 1;
    // Closes the running clause where token i begins, so i must still stand on the clause word;
    // ORDER steps over its BY only after this call.
    auto open = [&](Clause c, size_t at) {
        stop[clause] = toks[i].begin;
        clause = c;
        start[c] = at;
        seen[c] = true;
    };
    start[List] = toks[0].end;
    seen[List] = true;
    for (; i < toks.size(); ++i) {
        const Token& t = toks[i];
        // Clause words in parentheses belong to subqueries and are passed over; an aggregate there
        // still counts against a simple select when it is in the list.
        if (t.depth != 0) {
            if (clause == List && t.word && i + 1 < toks.size() && s[toks[i + 1].begin] == '(')
                for (const char* a : kAggregates)
                    if (is(s, t, a)) simple = false;
            continue;
        }
        if (i == 1 && (is(s, t, "DISTINCT") || is(s, t, "DISTINCTROW") || is(s, t, "ALL"))) {
            if (!is(s, t, "ALL")) simple = false;
            start[List] = t.end;
            continue;
        }
        // The running clause decides what a word may open. After UNION it is Other, so the second
        // select's FROM and WHERE do not overwrite the first's.
        if (is(s, t, "FROM") && clause == List) open(From, t.end);
        else if (is(s, t, "WHERE") && clause == From) open(Where, t.end);
        else if (is(s, t, "GROUP") && (clause == From || clause == Where)) { open(Group, t.end); simple = false; }
        else if (is(s, t, "HAVING")) { open(Having, t.end); simple = false; }
        else if (is(s, t, "ORDER") && i + 1 < toks.size() && is(s, toks[i + 1], "BY")) { open(Order, toks[i + 1].end); ++i; }
        else if (is(s, t, "LIMIT")) open(Limit, t.end);
        else if (is(s, t, "UNION") || is(s, t, "INTERSECT") || is(s, t, "EXCEPT") || is(s, t, "WINDOW") ||
                 is(s, t, "VALUES")) { open(Other, t.begin); simple = false; }
        else if (clause == List && t.word && i + 1 < toks.size() && s[toks[i + 1].begin] == '(') {
            for (const char* a : kAggregates)
                if (is(s, t, a)) simple = false;
        }
    }
    stop[clause] = s.size();
    auto part = [&](Clause c) { return seen[c] ? std::string(trimmed(s.substr(start[c], stop[c] - start[c]))) : std::string(); };
    sh.list = part(List);
    sh.from = part(From);
    sh.where = part(Where);
    sh.orderBy = part(Order);
    sh.limit = part(Limit);
    // SQLite numbers plain ? marks from left to right, so the list's come before those of the
    // later clauses.
    sh.listParams = countParams(sh.list);
    if (!seen[From]) simple = false;

    // FROM must be one table: name, schema.name, either with an alias.
    if (simple) {
        std::vector<Token> ft = tokenize(sh.from);
        std::string_view f = sh.from;
        auto isName = [&](const Token& t) {
            char c = f[t.begin];
            return t.word || c == '"' || c == '[' || c == '`';
        };
        size_t i = 0;
        if (i < ft.size() && isName(ft[i])) {
            sh.table = unquote(f.substr(ft[i].begin, ft[i].end - ft[i].begin));
            std::string written(f.substr(ft[i].begin, ft[i].end - ft[i].begin));
            ++i;
            if (i + 1 < ft.size() && f[ft[i].begin] == '.' && isName(ft[i + 1])) {
                sh.schema = sh.table;
                sh.table = unquote(f.substr(ft[i + 1].begin, ft[i + 1].end - ft[i + 1].begin));
                written = quoteName(sh.schema) + "." + quoteName(sh.table);
                i += 2;
            } else {
                written = quoteName(sh.table);
            }
            sh.qualifier = written;
            if (i < ft.size() && is(f, ft[i], "AS")) ++i;
            // INDEXED BY and NOT INDEXED are SQLite's hints, not aliases; left unread, they make
            // the select not simple below.
            if (i < ft.size() && isName(ft[i]) && !is(f, ft[i], "INDEXED") && !is(f, ft[i], "NOT")) {
                sh.qualifier = quoteName(unquote(f.substr(ft[i].begin, ft[i].end - ft[i].begin)));
                ++i;
            }
            // A comma or a JOIN leaves tokens over. The table and qualifier found so far stay
            // filled in, so they mean something only together with simple.
            if (i != ft.size()) simple = false;
        } else {
            simple = false;
        }
    }
    sh.simple = simple;
    return sh;
}

} // namespace db
