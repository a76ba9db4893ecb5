#pragma once
// Reading the cash-desk registers' selections: each archive opened read-only, each selection
// read once with its values bound, and a failure of the engine naming the archive it met.
#include "platform/db/value.h"
#include "platform/text/currency.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
class Recordset;
}

namespace till {

// An amount field; Null adds nothing.
text::Currency importoDi(const db::Value& v);

class Archivio {
public:
    // Opens `file` read-only in `folder` (empty: the archives folder).
    Archivio(std::string_view file, const std::filesystem::path& folder);
    ~Archivio();
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;

    // Runs `f` on each row of `sql`, in its order.
    void ogniRiga(std::string_view sql, const std::vector<db::Value>& params,
                  const std::function<void(db::Recordset&)>& f);

private:
    std::string file_;
    std::unique_ptr<db::Database> db_;
};

} // namespace till

#include "framework/print/report_file.h"

namespace till {

// Writes `righe` as the workstation's report file fd<n> of `folder` (n the workstation's
// number, as the print menu finds it), the previous report replaced only when it is whole,
// then shows the menu.
void scriviEMostra(const std::filesystem::path& folder, const std::vector<std::string>& righe,
                   const framework::print::PrintMenu& menu);

} // namespace till
