#pragma once
// A statement of a benchmark's hand-written baseline on a plain SQLite connection, with a
// period's two bounds bound as ?1 and ?2 when it asks for them.
#include "platform/db/jet/translate.h"
#include "platform/text/currency.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class Query {
public:
    Query(sqlite3* db, const std::string& sql, const std::string& dal, const std::string& al) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st_, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "baseline: %s\n", sqlite3_errmsg(db));
            std::exit(2);
        }
        if (sqlite3_bind_parameter_count(st_) >= 2) {
            sqlite3_bind_text(st_, 1, dal.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st_, 2, al.c_str(), -1, SQLITE_TRANSIENT);
        }
    }
    ~Query() { sqlite3_finalize(st_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void bind(int i, const std::string& v) { sqlite3_bind_text(st_, i, v.c_str(), -1, SQLITE_TRANSIENT); }
    void bind(int i, double v) { sqlite3_bind_double(st_, i, v); }
    // Runs a statement that gives no rows; a failure stops the bench.
    void run() {
        if (sqlite3_step(st_) != SQLITE_DONE) {
            std::fprintf(stderr, "baseline: %s\n", sqlite3_errmsg(sqlite3_db_handle(st_)));
            std::exit(2);
        }
    }
    // Runs the statement again with these whole numbers bound from ?1 on.
    void row(std::initializer_list<int64_t> values) {
        sqlite3_reset(st_);
        int i = 0;
        for (int64_t v : values) sqlite3_bind_int64(st_, ++i, v);
        run();
    }
    bool next() { return sqlite3_step(st_) == SQLITE_ROW; }
    bool isNull(int i) { return sqlite3_column_type(st_, i) == SQLITE_NULL; }
    int columns() { return sqlite3_column_count(st_); }
    int number(int i) { return sqlite3_column_int(st_, i); }
    int64_t whole(int i) { return sqlite3_column_int64(st_, i); }
    text::Currency amount(int i) {
        return text::Currency::fromRaw(std::llround(sqlite3_column_double(st_, i) * 10000));
    }
    // A field as stored: its storage class, then its value (a real with every digit).
    std::string cell(int i) {
        switch (sqlite3_column_type(st_, i)) {
        case SQLITE_NULL: return "null";
        case SQLITE_INTEGER: return "int " + std::to_string(sqlite3_column_int64(st_, i));
        case SQLITE_FLOAT: {
            char b[40];
            std::snprintf(b, sizeof b, "real %.17g", sqlite3_column_double(st_, i));
            return b;
        }
        default: return "text " + text(i);
        }
    }
    std::string text(int i) {
        const unsigned char* t = sqlite3_column_text(st_, i);
        return t ? reinterpret_cast<const char*>(t) : "";
    }

private:
    sqlite3_stmt* st_ = nullptr;
};

// An archive of `folder` on a plain SQLite connection, read only, with the suite's dialect
// (its collation and functions) and the other archives `attached` under their schema names.
class Archive {
public:
    Archive(const std::filesystem::path& folder, const char* main,
            const std::vector<std::pair<const char*, const char*>>& attached = {}) {
        // A missing archive must stop the bench, never be made empty by the open or the attach.
        auto existing = [&](const char* file) {
            const std::filesystem::path p = folder / file;
            if (!std::filesystem::is_regular_file(p)) throw std::runtime_error("archivio mancante: " + p.string());
            return p.string();
        };
        sqlite3_open_v2(existing(main).c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        db::jet::registerDialect(db_);
        for (auto [file, schema] : attached) {
            const std::string sql = "ATTACH DATABASE '" + existing(file) + "' AS " + schema;
            sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
        }
    }
    ~Archive() { sqlite3_close(db_); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    sqlite3* db() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

} // namespace bench
