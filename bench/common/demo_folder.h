#pragma once
// The folder a benchmark works in: the one given by --folder F, which may hold a hotel made
// before (by a bench or MakeDemoArchives), else a temporary folder of the bench's own. The
// demonstration hotel of `options` is made there when it holds none yet.
#include "bench/common/timing.h"
#include "archives/definitions.h"
#include "platform/files/files.h"
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace bench {

struct DemoFolder {
    std::filesystem::path path;
    bool temporary = false;  // made for this run: the bench removes it at the end
};

inline DemoFolder demoFolder(int argc, char** argv, const char* bench, const demo::Options& options) {
    DemoFolder f;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--folder") f.path = argv[i + 1];
    f.temporary = f.path.empty();
    if (f.temporary) f.path = std::filesystem::temp_directory_path() / (std::string(bench) + "_" + std::to_string(::getpid()));
    if (f.temporary || !files::exists(files::resolve(f.path, archives::file::SchedaCliente))) {
        std::filesystem::create_directories(f.path);
        const double t = seconds([&] {
            demo::ArchiveSink sink(f.path);
            demo::makeHotel(options, sink);
            sink.finish();
        });
        std::printf("archivi dimostrativi: %d camere, %d giorni, %.1f s in %s\n", options.rooms, options.days, t,
                    f.path.string().c_str());
    }
    return f;
}

} // namespace bench
