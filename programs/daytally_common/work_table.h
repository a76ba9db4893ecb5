#pragma once
// The statistics rows a run adds up before they reach an archive: one table per store
// (monthly `Riepiloghi`, daily `Dettaglio`), a row per hotel, family, detail and period,
// found by its key and added into, exactly as the adders find and add into a work copy.
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace daytally {

namespace fs = std::filesystem;

enum class Store { Mensile, Giornaliero };

struct StatRow {
    int16_t NumeroHotel = 0;
    std::string Tipo;
    std::string Dettaglio;  // stored form
    std::string Periodo;    // AnnoMese yyyymm, or DataInserimento yyyymmdd
    text::Currency Valore;
};

// A detail as the rows keep it: the input normaliser in mode 0 (upper case, apostrophe to
// an acute accent, empty to one blank), then its first 10 characters.
std::string dettaglioMemorizzato(std::string_view dettaglio);

// The key of a row as the adders' criterion compares it: numbers exactly, texts without
// regard to case.
std::string rowKey(int hotel, std::string_view tipo, std::string_view dettaglio, std::string_view periodo);

class WorkTable {
public:
    explicit WorkTable(Store store) : store_(store) {}
    Store store() const { return store_; }
    // Adds `valore` to the row of that key, making the row (at 0) when there is none. The
    // detail must already be in its stored form.
    void add(int16_t hotel, std::string_view tipo, std::string_view dettaglio, std::string_view periodo,
             text::Currency valore);
    const std::vector<StatRow>& rows() const { return rows_; }
    bool empty() const { return rows_.empty(); }
    void clear();

private:
    Store store_;
    std::vector<StatRow> rows_;
    std::unordered_map<std::string, size_t> index_;
};

// The adders: `AggStats` into the monthly table (AM yyyymm), `AggStats1` into the daily
// table (AM holding the day yyyymmdd). The detail is normalised here.
void AggStats(WorkTable& DBase, int NH, std::string_view Tipo, std::string_view Dettaglio, std::string_view AM,
              text::Currency Valore);
void AggStats1(WorkTable& DBase, int NH, std::string_view Tipo, std::string_view Dettaglio, std::string_view AM,
               text::Currency Valore);

// ------------------------------------------------------------------ archive files
inline constexpr const char kRiepiloghiA[] = "RiepiloghiA.mdb";
inline constexpr const char kDettaglioA[] = "DettaglioA.mdb";
inline constexpr const char kLocaleCopie[] = ";LANGID=0x0409;CP=1252;COUNTRY=0";

const char* tableName(Store store);   // "Riepiloghi", "Dettaglio"
const char* periodField(Store store); // "AnnoMese", "DataInserimento"
const char* workCopyFile(Store store);
// The work copies' table: NumeroHotel, Tipo Text(20), Dettaglio Text(10), the period, Valore.
const db::TableDef& workCopyDef(Store store);

// Creates each work copy that is missing in `folder`, whole or not at all; one that exists is
// left as it is. DayTally1's copies carry the table `DayTally1` that marks them as its own:
// only those may it delete. Unmarked (`marcate` false) are work databases for the older
// build, which the program that takes their rows provides.
inline constexpr const char kMarcaCopie[] = "DayTally1";
void CreaStats(const fs::path& folder, bool marcate = true);
// True when the file is a work copy that DayTally1 made.
bool copiaMarcata(const fs::path& file);

} // namespace daytally
