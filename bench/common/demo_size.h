#pragma once
// The demonstration hotel a benchmark builds: --rooms N and --days D, by default a 300-room
// hotel's year.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <cstdlib>
#include <string>

namespace bench {

inline demo::Options demoOptions(int argc, char** argv) {
    demo::Options o;
    o.rooms = 300;
    o.days = 365;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--rooms") o.rooms = std::atoi(argv[i + 1]);
        else if (a == "--days") o.days = std::atoi(argv[i + 1]);
    }
    return o;
}

} // namespace bench
