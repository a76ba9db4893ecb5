#pragma once
// The small demonstration hotel the demo tests build on: 12 rooms over 90 days.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo_tests {

// Writes the hotel's own archives into `folder` and gives the options they were made with.
inline demo::Options smallHotel(const std::filesystem::path& folder) {
    demo::Options o;
    o.rooms = 12;
    o.days = 90;
    o.seed = 3;
    demo::ArchiveSink sink(folder);
    demo::makeHotel(o, sink);
    sink.finish();
    return o;
}

} // namespace demo_tests
