/*
 * Looks up the section's folder on each call; a missing key and a value of blanks alike fall back
 * to the archives folder.
 */
#include "platform/shell/program_folder.h"

#include "platform/files/files.h"
#include "platform/files/windows_path.h"
#include "platform/shell/settings.h"
#include "platform/text/vb.h"

namespace shell {

std::filesystem::path programFolder(std::string_view section) {
    const std::string value = text::Trim(getSetting(kApplication, section, kProgramFolderKey));
    if (value.empty()) return files::archivesFolder();
    return files::windowsPath(value).file();
}

} // namespace shell
