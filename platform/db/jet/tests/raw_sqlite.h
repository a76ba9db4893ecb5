/*
 * Gives tests an in-memory SQLite connection that is also the resolver the translator consults. A
 * Jet statement goes in through jet(), which translates it with this object as resolver; the
 * translator may call back for the schema of another archive or the fields of a table, and the
 * resulting SQL then runs on the same connection, where those schemas are attached. Plain SQL
 * skips the translator and goes straight to exec() or rows(). Text is Windows-1252 on the outside
 * and UTF-8 inside SQLite, and SQLite errors come out as std::runtime_error.
 */
#pragma once
// A bare SQLite connection set up as the database layer sets one up for the dialect: the
// functions, the collation JET, and other archives attached on demand (in memory here).
#include "platform/db/jet/translate.h"
#include "platform/text/casefold.h"
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace jet_test {

class RawDb : public db::jet::Resolver {
public:
    RawDb() {
        sqlite3_open(":memory:", &db_);
        db::jet::registerDialect(db_);
    }
    ~RawDb() override { sqlite3_close(db_); }
    // The destructor closes the handle, so a copy would close it twice.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    sqlite3* handle() const { return db_; }

    std::string schemaFor(std::string_view file) override {
        // The upper-case key makes 'TipiCamere.mdb' and 'tipicamere.MDB' one archive. The first
        // file asked for becomes a1, the second a2.
        std::string key = text::upper(file);
        auto it = schemas_.find(key);
        if (it != schemas_.end()) return it->second;
        std::string name = "a" + std::to_string(schemas_.size() + 1);
        exec("ATTACH ':memory:' AS " + name);
        // Recorded only after ATTACH has succeeded; a failure throws and leaves the map as it was.
        schemas_[key] = name;
        return name;
    }

    std::vector<std::string> fieldNames(std::string_view schema, std::string_view table) override {
        std::vector<std::string> names;
        // The name is the second column of table_info: in "1|Tipo|INTEGER|0|Null|0" the text
        // between the first two bars is Tipo. An unknown table gives no rows and so an empty list.
        for (const std::string& row : rows("PRAGMA \"" + std::string(schema) + "\".table_info(\"" + std::string(table) + "\")"))
            names.push_back(row.substr(row.find('|') + 1, row.find('|', row.find('|') + 1) - row.find('|') - 1));
        return names;
    }

    // Plain SQLite SQL in Windows-1252.
    void exec(const std::string& sql) {
        char* msg = nullptr;
        if (sqlite3_exec(db_, text::cp1252ToUtf8(sql).c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
            // The message belongs to SQLite, so it is copied and freed before the throw.
            std::string m = msg ? msg : "?";
            sqlite3_free(msg);
            throw std::runtime_error(m + " in: " + sql);
        }
    }

    // Rows of plain SQLite SQL as "v1|v2|...", Null as "Null", reals to 15 digits.
    std::vector<std::string> rows(const std::string& sql, const std::vector<std::string>& params = {}) {
        sqlite3_stmt* st = nullptr;
        std::string utf8 = text::cp1252ToUtf8(sql);
        if (sqlite3_prepare_v2(db_, utf8.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in: " + sql);
        for (size_t i = 0; i < params.size(); ++i) {
            std::string p = text::cp1252ToUtf8(params[i]);
            // p ends with each turn of the loop, so SQLite has to take its own copy. Parameters
            // count from 1 and are all bound as text.
            sqlite3_bind_text(st, static_cast<int>(i + 1), p.c_str(), -1, SQLITE_TRANSIENT);
        }
        std::vector<std::string> out;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (c) row += "|";
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_NULL: row += "Null"; break;
                case SQLITE_INTEGER: row += std::to_string(sqlite3_column_int64(st, c)); break;
                case SQLITE_FLOAT: {
                    char buf[40];
                    // Fifteen digits hide binary rounding, and a whole real prints like an
                    // integer: 36.0 gives "36".
                    std::snprintf(buf, sizeof buf, "%.15g", sqlite3_column_double(st, c));
                    row += buf;
                    break;
                }
                default:
                    row += text::utf8ToCp1252(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
                }
            }
            out.push_back(row);
        }
        // The message is copied before finalize, which may change it. Finalize comes before the
        // throw because sqlite3_close refuses a connection with open statements.
        std::string err = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        if (!err.empty()) throw std::runtime_error(text::utf8ToCp1252(err) + " in: " + sql);
        return out;
    }

    // Jet SQL, translated then run.
    std::vector<std::string> jet(const std::string& jetSql, const std::vector<std::string>& params = {}) {
        // A refused statement throws from translate before anything runs; an error while running
        // throws from rows().
        return rows(db::jet::translate(jetSql, *this).sql, params);
    }

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, std::string> schemas_;
};

} // namespace jet_test
