// Relations and primary indexes. SQLite adds foreign keys only when a table is made, and obeys
// them only on connections that ask: triggers stored in the file hold for every connection.
// A relation is also written as rows of MSysRelationships, laid out as Jet keeps it, to be
// read back.
#include "platform/db/database.h"
#include "platform/db/internal.h"

#include "platform/text/casefold.h"

#include <algorithm>

namespace db {

namespace {

// Made only when the first relation is created, so each method that reads it first asks
// tableName() whether it exists.
constexpr const char kRelationsTable[] = "MSysRelationships";
// Jet's attribute bits of a relation (grbit).
constexpr int kDontEnforce = 2;
// Both cascade bits are stored as asked even for a relation that is not enforced, where no trigger
// acts on them.
constexpr int kUpdateCascade = 256;
constexpr int kDeleteCascade = 4096;

// The body that stops a statement with a layer error, its number before the '|'.
std::string raise(int number, const std::string& message) {
    // RAISE is valid only inside a trigger program. ABORT undoes what the statement has changed so
    // far, including changes made by triggers it fired, and leaves the enclosing transaction open.
    return "SELECT RAISE(ABORT, " + jet::quote(std::to_string(number) + "|" + message) + ")";
}

// "column" = row."other" AND ... over the pairs.
std::string match(const std::vector<std::pair<std::string, std::string>>& pairs, std::string_view rowName) {
    // No pairs would give an empty condition and so broken SQL; createRelation() refuses a
    // relation without fields before it gets here.
    std::string out;
    for (const auto& [column, other] : pairs)
        out += (out.empty() ? "" : " AND ") + quoteName(column) + " = " + std::string(rowName) + "." + quoteName(other);
    return out;
}

// Index "Clienti.PrimaryKey" with kind "INSERT" gives "jet:Clienti.PrimaryKey:INSERT". indexes()
// looks that exact name up to tell a primary index, so the format and the upper-case kind must
// stay the same in both places.
std::string triggerName(std::string_view owner, std::string_view kind) {
    return "jet:" + std::string(owner) + ":" + std::string(kind);
}

// Returns a string of its own, because SQLite's pointer lasts only until the statement is stepped,
// reset or finalized.
std::string columnText(sqlite3_stmt* st, int col) {
    return toCp1252(reinterpret_cast<const char*>(sqlite3_column_text(st, col)));
}

} // namespace

// Index names are shared by all tables of a SQLite database, so two tables could not both have a
// "PrimaryKey" without the table in front. indexes() takes the prefix off again.
std::string indexName(std::string_view table, std::string_view index) {
    return std::string(table) + "." + std::string(index);
}

// SQLite's unique indexes accept any number of nulls, so the rule that a primary key has none
// needs triggers of its own. At least one key field must match a column of the table: otherwise
// the WHEN clause is empty and CREATE TRIGGER fails.
void DatabaseState::makePrimaryKeyChecks(const std::string& table, const IndexDef& index) {
    std::string nulls;
    for (const std::string& k : index.fields) {
        // A leading '-' marks a descending field and is not part of its name. Fields "-Data" and
        // "Camera" give NEW."Data" IS NULL OR NEW."Camera" IS NULL.
        std::string_view n = !k.empty() && k[0] == '-' ? std::string_view(k).substr(1) : std::string_view(k);
        for (const FieldDef& f : fieldsOf("main", table))
            if (text::equalsNoCase(f.name, n)) nulls += (nulls.empty() ? "" : " OR ") + ("NEW." + quoteName(f.name)) + " IS NULL";
    }
    const std::string body =
        raise(err::kNullInKey, "L'indice o la chiave primaria '" + index.name + "' di '" + table +
                                   "' non può contenere un valore Null");
    for (const char* event : {"INSERT", "UPDATE"})
        exec("CREATE TRIGGER main." + quoteName(triggerName(indexName(table, index.name), event)) + " BEFORE " +
             event + " ON " + quoteName(table) + " WHEN " + nulls + " BEGIN " + body + "; END");
}

// The attribute bits are not looked at, so a relation that is not enforced blocks the table as
// well.
void DatabaseState::requireNotInRelation(std::string_view table) {
    if (tableName("main", kRelationsTable).empty()) return;
    // The table counts on either side, as related (szObject) or as primary (szReferencedObject).
    // The first relation found is the one named in the error.
    Stmt st = prepare(std::string("SELECT szRelationship FROM main.") + kRelationsTable +
                      " WHERE szObject = ? OR szReferencedObject = ?");
    const Value name{std::string(table)};
    st.bind(1, name);
    st.bind(2, name);
    if (st.step())
        throw Error(err::kInRelation, "Impossibile eliminare la tabella '" + std::string(table) +
                                          "': fa parte della relazione '" + columnText(st, 0) + "'");
}

std::vector<IndexDef> Database::indexes(std::string_view table) const {
    DatabaseState& s = live(state_);
    const std::string real = s.tableName("main", table);
    if (real.empty()) throw Error(err::kTableNotFound, "Tabella o query '" + std::string(table) + "' non trovata");
    std::vector<std::string> names;
    {
        // Indexes that SQLite makes by itself for a UNIQUE or PRIMARY KEY constraint have no SQL
        // text and are left out. The names are gathered first, so this statement is finished
        // before the lookups for each index begin.
        Stmt st = s.prepare("SELECT name FROM main.sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS "
                            "NOT NULL ORDER BY rowid");
        st.bind(1, Value(real));
        while (st.step()) names.push_back(columnText(st, 0));
    }
    std::vector<IndexDef> out;
    for (const std::string& n : names) {
        IndexDef d;
        d.table = real;
        const std::string prefix = real + ".";
        // In table "Clienti", "Clienti.PrimaryKey" becomes "PrimaryKey". An index without the
        // prefix, or with nothing after it, keeps its whole name.
        d.name = n.size() > prefix.size() && text::equalsNoCase(n.substr(0, prefix.size()), prefix)
                     ? n.substr(prefix.size()) : n;
        {
            Stmt st = s.prepare("PRAGMA main.index_xinfo(" + quoteName(n) + ")");
            // Column 5 is 1 for key columns and 0 for the extra ones SQLite appends, such as the
            // rowid, which are skipped. Column 3 is 1 for a descending column, given back as the
            // '-' that makePrimaryKeyChecks() understands.
            while (st.step())
                if (sqlite3_column_int(st, 5))
                    d.fields.push_back((sqlite3_column_int(st, 3) ? "-" : "") + columnText(st, 2));
        }
        {
            Stmt st = s.prepare("SELECT sql FROM main.sqlite_master WHERE type = 'index' AND name = ?");
            st.bind(1, Value(n));
            d.unique = st.step() && text::upper(columnText(st, 0)).rfind("CREATE UNIQUE", 0) == 0;
        }
        {
            Stmt st = s.prepare("SELECT 1 FROM main.sqlite_master WHERE type = 'trigger' AND name = ?");
            st.bind(1, Value(triggerName(n, "INSERT")));
            // Nothing in the index itself says it is primary: the mark is the null check trigger
            // that makePrimaryKeyChecks() made for it.
            d.primary = st.step();
        }
        out.push_back(std::move(d));
    }
    return out;
}

// Names, fields, types and the unique index are all checked before anything is written, so a
// refusal up to there leaves the file untouched. The rest runs inside atomically().
void Database::createRelation(const RelationDef& r) {
    DatabaseState& s = live(state_);
    s.requireWritable();
    const std::string primary = s.tableName("main", r.primaryTable);
    if (primary.empty()) throw Error(err::kTableNotFound, "Tabella o query '" + r.primaryTable + "' non trovata");
    const std::string related = s.tableName("main", r.relatedTable);
    if (related.empty()) throw Error(err::kTableNotFound, "Tabella o query '" + r.relatedTable + "' non trovata");
    // Names differing only in case count as the same. The name also goes into the trigger names,
    // which SQLite compares without case.
    for (const RelationDef& other : relations())
        if (text::equalsNoCase(other.name, r.name))
            throw Error(err::kObjectExists, "La relazione '" + r.name + "' esiste già");
    if (r.fields.empty())
        throw Error(err::kRelationFields, "La relazione '" + r.name + "' non ha campi");

    // The fields by their real names, checked pair by pair.
    const std::vector<FieldDef> pFields = s.fieldsOf("main", primary), rFields = s.fieldsOf("main", related);
    // Returns a copy carrying the stored spelling of the name, which is what the triggers and
    // MSysRelationships then use.
    auto find = [](const std::vector<FieldDef>& all, const std::string& name, const std::string& table) {
        auto f = std::find_if(all.begin(), all.end(), [&](const FieldDef& d) { return text::equalsNoCase(d.name, name); });
        if (f == all.end()) throw Error(err::kFieldNotFound, "Il campo '" + name + "' non esiste in '" + table + "'");
        return *f;
    };
    std::vector<std::string> pNames, rNames;
    for (const RelationField& pair : r.fields) {
        const FieldDef p = find(pFields, pair.primary, primary), q = find(rFields, pair.related, related);
        // Types must be equal, except that a counter on the primary side may be linked to a Long
        // on the related side.
        if (p.type != q.type && !(p.counter && q.type == FieldType::Long))
            throw Error(err::kRelationFields, "La relazione '" + r.name + "' unisce campi di tipo diverso ('" + p.name +
                                                  "' e '" + q.name + "')");
        pNames.push_back(p.name);
        rNames.push_back(q.name);
    }
    // The primary fields name one row: some unique index holds exactly them.
    bool unique = false;
    // Field order and direction do not matter: a unique index on "-B", "A" serves a relation on A
    // and B. An index with more fields does not, since unique (A, B) still lets A repeat.
    for (const IndexDef& i : indexes(primary)) {
        if (!i.unique || i.fields.size() != pNames.size()) continue;
        unique = std::all_of(pNames.begin(), pNames.end(), [&](const std::string& n) {
            return std::any_of(i.fields.begin(), i.fields.end(), [&](const std::string& k) {
                return text::equalsNoCase(k[0] == '-' ? k.substr(1) : k, n);
            });
        });
        if (unique) break;
    }
    // A single counter field is accepted without an index from the list above.
    if (!unique && pNames.size() == 1)
        unique = std::any_of(pFields.begin(), pFields.end(), [&](const FieldDef& f) { return f.counter && f.name == pNames[0]; });
    if (!unique)
        throw Error(err::kNoUniqueIndex, "Impossibile creare la relazione '" + r.name +
                                             "': nessun indice univoco sui campi collegati della tabella '" + primary + "'");

    // toPrimary finds the primary row of a related row, toRelated the related rows of a primary
    // row. Linking Clienti.Id to Ordini.IdCliente gives "Id" = NEW."IdCliente" and "IdCliente" =
    // OLD."Id".
    std::vector<std::pair<std::string, std::string>> toPrimary, toRelated;  // (column, NEW/OLD field)
    for (size_t i = 0; i < pNames.size(); ++i) {
        toPrimary.emplace_back(pNames[i], rNames[i]);
        toRelated.emplace_back(rNames[i], pNames[i]);
    }
    // A related row with a null in any linked field is exempt from the check, hence allSet. In
    // changed, IS NOT treats null as a value, so going from null to 5 counts, where <> would give
    // null and the trigger would not fire.
    std::string allSet, changed, sets;
    for (size_t i = 0; i < pNames.size(); ++i) {
        allSet += (i ? " AND " : "") + ("NEW." + quoteName(rNames[i])) + " IS NOT NULL";
        // A change of letter case is a change too, carried to the related rows.
        changed += (i ? " OR " : "") + ("OLD." + quoteName(pNames[i])) + " IS NOT NEW." + quoteName(pNames[i]) +
                   " COLLATE BINARY";
        sets += (i ? ", " : "") + quoteName(rNames[i]) + " = NEW." + quoteName(pNames[i]);
    }
    const std::string P = quoteName(primary), R = quoteName(related);
    const std::string orphan = allSet + " AND NOT EXISTS (SELECT 1 FROM " + P + " WHERE " + match(toPrimary, "NEW") + ")";
    const std::string hasRelated = "EXISTS (SELECT 1 FROM " + R + " WHERE " + match(toRelated, "OLD") + ")";
    const std::string required = raise(err::kRelatedRequired, "Impossibile aggiungere o modificare il record: è necessario "
                                                              "un record correlato nella tabella '" + primary + "'");
    const std::string kept = raise(err::kRelatedRecords, "Impossibile eliminare o modificare il record: la tabella '" +
                                                         related + "' contiene record correlati");
    // The kinds insert, update, delete and cascade keep the four triggers of one relation apart.
    auto trigger = [&](const char* kind, const std::string& rest) {
        s.exec("CREATE TRIGGER main." + quoteName(triggerName(r.name, kind)) + " " + rest);
    };
    std::string rColumns, pColumns;
    for (size_t i = 0; i < pNames.size(); ++i) {
        rColumns += (i ? ", " : "") + quoteName(rNames[i]);
        pColumns += (i ? ", " : "") + quoteName(pNames[i]);
    }

    // Triggers and rows belong together: rows alone would report an enforced relation that nothing
    // checks, and triggers alone would act without relations() listing them.
    s.atomically([&] {
        if (r.enforced) {
            // Rows already there obey the relation from its start.
            std::string orphans;
            // The aliases r and p are needed because both tables may use the same column name;
            // inside the subquery a bare name would mean the primary table's column.
            for (size_t i = 0; i < pNames.size(); ++i)
                orphans += (i ? " AND " : "") + ("r." + quoteName(rNames[i])) + " IS NOT NULL";
            std::string join;
            for (size_t i = 0; i < pNames.size(); ++i)
                join += (i ? " AND " : "") + ("p." + quoteName(pNames[i])) + " = r." + quoteName(rNames[i]);
            Stmt st = s.prepare("SELECT 1 FROM main." + R + " AS r WHERE " + orphans + " AND NOT EXISTS (SELECT 1 FROM main." +
                                P + " AS p WHERE " + join + ")");
            if (st.step())
                throw Error(err::kRelatedRequired, "Impossibile creare la relazione '" + r.name + "': la tabella '" +
                                                       related + "' ha record senza il record correlato in '" + primary + "'");
            trigger("insert", "BEFORE INSERT ON " + R + " WHEN " + orphan + " BEGIN " + required + "; END");
            // UPDATE OF limits the check to statements that set a linked column; editing other
            // fields costs no lookup.
            trigger("update", "BEFORE UPDATE OF " + rColumns + " ON " + R + " WHEN " + orphan + " BEGIN " + required + "; END");
            // The cascade deletes fire the related table's own delete triggers, so they pass down
            // a chain of relations, and a refusal further down aborts the whole statement.
            if (r.cascadeDelete)
                trigger("delete", "AFTER DELETE ON " + P + " BEGIN DELETE FROM " + R + " WHERE " + match(toRelated, "OLD") +
                                      "; END");
            else
                trigger("delete", "BEFORE DELETE ON " + P + " WHEN " + hasRelated + " BEGIN " + kept + "; END");
            // The cascade must run AFTER: changing key 5 to 7 updates the related rows to 7, and
            // their own update trigger then looks for 7 in the primary table, where it must
            // already be. In the refusing form, the brackets around changed keep its ORs together
            // before the AND.
            if (r.cascadeUpdate)
                trigger("cascade", "AFTER UPDATE OF " + pColumns + " ON " + P + " WHEN " + changed + " BEGIN UPDATE " + R +
                                       " SET " + sets + " WHERE " + match(toRelated, "OLD") + "; END");
            else
                trigger("cascade", "BEFORE UPDATE OF " + pColumns + " ON " + P + " WHEN (" + changed + ") AND " +
                                       hasRelated + " BEGIN " + kept + "; END");
        }
        if (s.tableName("main", kRelationsTable).empty()) {
            auto textField = [](const char* n) { return FieldDef{n, FieldType::Text, 255}; };
            auto longField = [](const char* n) { return FieldDef{n, FieldType::Long, 0}; };
            // The INSERT below names no columns, so this order and the order of its eight values
            // must agree.
            const std::vector<FieldDef> layout{longField("ccolumn"), longField("grbit"), longField("icolumn"),
                                               textField("szColumn"), textField("szObject"),
                                               textField("szReferencedColumn"), textField("szReferencedObject"),
                                               textField("szRelationship")};
            std::string cols;
            for (const FieldDef& f : layout) cols += (cols.empty() ? "" : ", ") + quoteName(f.name) + " " + declaredType(f);
            s.exec(std::string("CREATE TABLE main.") + kRelationsTable + " (" + cols + ")");
        }
        // Enforced with both cascades gives 256 + 4096 = 4352; not enforced and without cascades
        // gives 2.
        const int grbit = (r.enforced ? 0 : kDontEnforce) | (r.cascadeUpdate ? kUpdateCascade : 0) |
                          (r.cascadeDelete ? kDeleteCascade : 0);
        // One row for each pair of fields: a relation on two fields writes ccolumn 2 twice, with
        // icolumn 0 and then 1.
        for (size_t i = 0; i < pNames.size(); ++i) {
            Stmt st = s.prepare(std::string("INSERT INTO main.") + kRelationsTable + " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
            const std::vector<Value> row{Value::longValue(static_cast<int32_t>(pNames.size())), Value::longValue(grbit),
                                         Value::longValue(static_cast<int32_t>(i)), Value(rNames[i]), Value(related),
                                         Value(pNames[i]), Value(primary), Value(r.name)};
            st.bindParams(row);
            st.step();
        }
    });
    // Reached only when the whole block succeeded; an exception skips it.
    s.schemaChanged();
}

std::vector<RelationDef> Database::relations() const {
    DatabaseState& s = live(state_);
    std::vector<RelationDef> out;
    if (s.tableName("main", kRelationsTable).empty()) return out;
    // Rowid order keeps the rows of one relation next to each other and its fields in the order
    // given, which the grouping below relies on.
    Stmt st = s.prepare(std::string("SELECT szRelationship, szReferencedObject, szObject, grbit, szReferencedColumn, "
                                    "szColumn FROM main.") + kRelationsTable + " ORDER BY rowid");
    while (st.step()) {
        const std::string name = columnText(st, 0);
        // A new name starts a new relation, whose tables and bits come from that first row; the
        // following rows with the same name only add their pair of fields.
        if (out.empty() || out.back().name != name) {
            RelationDef r;
            r.name = name;
            r.primaryTable = columnText(st, 1);
            r.relatedTable = columnText(st, 2);
            const int grbit = sqlite3_column_int(st, 3);
            r.enforced = !(grbit & kDontEnforce);
            r.cascadeUpdate = grbit & kUpdateCascade;
            r.cascadeDelete = grbit & kDeleteCascade;
            out.push_back(std::move(r));
        }
        out.back().fields.push_back({columnText(st, 4), columnText(st, 5)});
    }
    return out;
}

} // namespace db
