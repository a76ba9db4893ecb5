#pragma once
// Reading the shared archives the way every reader must.
#include "archives/rules.h"
#include "platform/db/database.h"

#include <filesystem>
#include <string_view>

namespace archives {

// An optional archive (ArchiveDef::optional), opened read-only; not open when its file is
// missing, which every reader takes as no rows. Other failures are db::Error.
db::Database openOptional(std::string_view file, const std::filesystem::path& folder = {});

// The value of a statistics key: the sum of Valore over every row of the hotel, family and
// detail in the period range (AnnoMese in Riepiloghi, DataInserimento in Dettaglio, both
// bounds included, compared as text). A key without rows reads 0. `store` is an open
// Riepiloghi.mdb or Dettaglio.mdb; the table is told by which of the two it holds.
text::Currency statisticsValue(db::Database& store, int hotel, std::string_view tipo,
                               std::string_view dettaglio, std::string_view from,
                               std::string_view to);

// The price rule over the calendars and rate lists of open Calendari.mdb and Tariffari.mdb.
class ArchivePriceTables : public PriceTables {
public:
    ArchivePriceTables(db::Database calendars, db::Database rateLists)
        : calendars_(std::move(calendars)), rateLists_(std::move(rateLists)) {}
    std::optional<std::string> rateListOn(int hotel, std::string_view calendar,
                                          std::string_view day) override;
    std::optional<text::Currency> listPrice(int hotel, std::string_view rateList, int item) override;

private:
    db::Database calendars_, rateLists_;
};

} // namespace archives
