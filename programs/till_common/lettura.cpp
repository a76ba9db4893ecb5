/*
 * Feeds an archive's rows to a callback and writes finished lines out as a report. Opening and
 * reading both run through inArchivio, which puts the file's name before the engine's message.
 */
#include "programs/till_common/lettura.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace till {

namespace {
// The engine's failure, with the archive it happened in.
template <class F>
auto inArchivio(const std::string& file, F f) {
    try {
        return f();
    } catch (const db::Error& e) {
        // The error number is kept, so callers can still tell failures apart by it. A db::Error
        // thrown by a row callback passes here too and gains this prefix.
        throw db::Error(e.number(), file + ": " + e.what());
    }
}
} // namespace

text::Currency importoDi(const db::Value& v) { return v.isNull() ? text::Currency() : v.toCurrency(); }

Archivio::Archivio(std::string_view file, const std::filesystem::path& folder) : file_(file) {
    db_ = inArchivio(file_, [&] { return std::make_unique<db::Database>(db::Database::open(file, folder, true)); });
}

// Defined here because deleting the database needs its full type, which the header only
// forward-declares.
Archivio::~Archivio() = default;

void Archivio::ogniRiga(std::string_view sql, const std::vector<db::Value>& params,
                        const std::function<void(db::Recordset&)>& f) {
    inArchivio(file_, [&] {
        db::Recordset rs = db_->openRecordset(sql, db::RecordsetType::Snapshot, params);
        for (; !rs.eof(); rs.moveNext()) f(rs);
        return 0;
    });
}

} // namespace till

#include "platform/files/environment.h"

namespace till {

void scriviEMostra(const std::filesystem::path& folder, const std::vector<std::string>& righe,
                   const framework::print::PrintMenu& menu) {
    framework::print::ReportWriter fd(framework::print::ReportWriter::Mode::Replace, folder,
                                      "fd" + std::to_string(files::workstationNumber()));
    for (const std::string& l : righe) fd.line(l);
    // Closed before the menu opens, so the menu finds the finished report.
    fd.close();
    if (menu) menu();
}

} // namespace till
