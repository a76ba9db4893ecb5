#pragma once
// The small demonstration hotel the demo tests build on: 12 rooms over 90 days.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_folder.h"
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

// The whole demonstration of 30 rooms over 60 days in `folder`, its days booked by the
// statistics run, for the tests of the statistics readers; gives its options.
inline demo::Options bookedDemo(const std::filesystem::path& folder) {
    demo::Options o;
    o.rooms = 30;
    o.days = 60;
    o.seed = 11;
    demo::makeDemo(folder, o);
    return o;
}

} // namespace demo_tests
