#pragma once
// The Word copy of a report: the report file copied, when the print menu opens, to
// doc\fd<n><yyyymmddhhnn>.doc, which "&Anteprima (Word)" opens with the desktop's default
// application for ".doc".
#include "platform/text/dates.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace framework::print {

// The time the menu opened at; tests fix it.
using Clock = std::function<text::Date()>;
Clock systemClock();

// "doc\fd" + workstation text + yyyymmddhhnn + ".doc".
std::string wordCopyName(std::string_view workstationText, text::Date when);

struct WordCopy {
    std::string name;  // as wordCopyName() gives it, relative to the folder
    bool made = false; // false when there was no report file or the copy failed
};

// Makes the folder `doc` (already there is fine) and copies "fd" + the text of `PCLocal` to
// the copy's name; a failure leaves `made` false and nothing half-copied.
WordCopy makeWordCopy(const std::filesystem::path& folder, const Clock& clock);

// Opens the copy with the shell from `folder`; when there is no copy, tells the clerk so.
void openWordCopy(const WordCopy& copy, const std::filesystem::path& folder);

} // namespace framework::print
