#pragma once
// The mail archive of the demonstration: mails about the hotel's latest reservations, the
// command lines of the two mail programs, and one reservation handed over to workstation 1.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// The start file the front office leaves for the mail archive of workstation 1.
inline constexpr const char kFileAvvioMail[] = "MailLog1.pss";

// Into `folder`, whose reservations and empty MailLog.mdb are written already.
void writeMailLog(const std::filesystem::path& folder, const Options& options);

} // namespace demo
