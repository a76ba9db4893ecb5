#pragma once
// The demonstration hotel a benchmark runs on: 300 rooms over 365 days unless the command
// line says --rooms N or --days D.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <cstdlib>
#include <string>

namespace bench {

inline demo::Options demoOptions(int argc, char** argv) {
    demo::Options options;
    options.rooms = 300;
    options.days = 365;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--rooms") options.rooms = std::atoi(argv[i + 1]);
        else if (a == "--days") options.days = std::atoi(argv[i + 1]);
    }
    return options;
}

} // namespace bench
