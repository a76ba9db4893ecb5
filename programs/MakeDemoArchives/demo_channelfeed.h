#pragma once
// What the demonstration adds for the online booking channel feed.
#include <filesystem>

namespace demo {

// BOLSetup.txt (the archives folder as output folder) and BOLArchivi.mdb with the hotel's room
// types and a few rates, one of them cancelled, ready to send.
void addChannelFeed(const std::filesystem::path& folder);

} // namespace demo
