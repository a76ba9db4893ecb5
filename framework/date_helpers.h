#pragma once
// The date helpers behind every date box: typed dates are expanded to dd/mm/yyyy, checked,
// compared, and turned into a weekday. February's entry of the month table follows the
// year of the last date handled, as the programs that read the table expect.
#include "framework/month_table.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

// A multiple of 4 is a leap year; there is no century rule (1900 and 2100 are leap years),
// so that every date the archives hold keeps being accepted as it always was.
bool Bisestile(int Anno);

enum class DateCheckForm {
    Trimmed,   // trims, writes the trimmed text back, refuses any other length than 10
    FirstTen,  // cuts to the first ten characters (written back), no trimming
};

// 1 when `DataRif` is a real dd/mm/yyyy date from 1900 on: digits in positions 1-2, 4-5 and
// 7-10 and "/" in positions 3 and 6, so that every later reading by position gives the same
// day; else 0. Sets February of `GiorniMese` for the year read.
int ControllaData(std::string& DataRif, MonthTable& GiorniMese, DateCheckForm form = DateCheckForm::Trimmed);
int ControllaData(std::string& DataRif, DateCheckForm form = DateCheckForm::Trimmed);

// What century a two-digit year stands in.
enum class TwoDigitYear {
    Window,    // 20yy unless that lies more than 20 years after today's year, else 19yy
    PastOnly,  // 20yy unless that day lies after today, else 19yy: for dates that cannot lie
               // in the future, such as birth dates and the issue dates of documents
};

// The year 20yy or 19yy that the two-digit year `yy` (0-99) stands for, typed on `today`;
// PastOnly also weighs the month and day typed with it.
int expandTwoDigitYear(int yy, text::Date today, TwoDigitYear years = TwoDigitYear::Window, int month = 1,
                       int day = 1);

// Expands a typed date: "ddmmyy" and "ddmmyyyy" (digits only), and "d/m/yy", "dd/mm/yyyy"
// and the like (one or two digits for day and month, two or four for the year, "/" "-" or
// "." between them) become dd/mm/yyyy; any other text comes back unchanged, so that the
// check refuses it. A four-digit year stands as typed. The result is also written back
// into `DataRif`. `today` none: the clock's.
std::string SistemaData(std::string& DataRif, TwoDigitYear years = TwoDigitYear::Window,
                        std::optional<text::Date> today = {});
std::string SistemaData(std::string_view DataRif, TwoDigitYear years = TwoDigitYear::Window,
                        std::optional<text::Date> today = {});

// 1 when the first dd/mm/yyyy date is not after the second (equal dates give 1), else 0.
// Both are cut to their first ten characters, written back.
int ControllaDate(std::string& DataRif1, std::string& DataRif2);

// 0 = Monday .. 6 = Sunday for any dd/mm/yyyy text (days and months out of their range
// count on into the next ones). Sets February of `GiorniMese` for the date's year.
int16_t GiornoSettimana(std::string_view Data, MonthTable& GiorniMese);
int16_t GiornoSettimana(std::string_view Data);

} // namespace framework
