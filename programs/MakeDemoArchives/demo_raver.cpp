/*
 * Writes Raver.pss with the single line "1", the hotel number.
 */
#include "programs/MakeDemoArchives/demo_raver.h"

#include "platform/files/line_file.h"

namespace demo {

void writeRaverHandOff(const std::filesystem::path& folder) { files::writeLines(folder / "Raver.pss", {"1"}); }

} // namespace demo
