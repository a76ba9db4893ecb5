#pragma once
// The archives folder a benchmark runs on: the demonstration hotel made afresh in a temporary
// folder named after the bench, or, with --folder F, kept in F and reused when F already holds it.
#include "bench/common/timing.h"
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_hotel.h"

#include "archives/definitions.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

namespace bench {

struct DemoFolder {
    std::filesystem::path path;
    bool kept = false;
    // A temporary folder goes once the bench is done.
    void done() const {
        if (!kept) std::filesystem::remove_all(path);
    }
};

// Makes the demonstration hotel in `folder` unless the folder holds it already; `add` puts the
// bench's own rows beside the hotel's into the sink before it is finished.
inline void makeDemo(const std::filesystem::path& folder, const demo::Options& options,
                     const std::function<void(demo::ArchiveSink&, demo::Totals&)>& add = {}) {
    const bool reuse = std::filesystem::exists(folder / archives::file::Fatture);
    std::filesystem::create_directories(folder);
    const double made = reuse ? 0 : seconds([&] {
        demo::ArchiveSink sink(folder);
        demo::Totals totals = demo::makeHotel(options, sink);
        if (add) add(sink, totals);
        sink.finish();
    });
    std::printf("archivi dimostrativi: %d camere, %d giorni, %.1f s\n", options.rooms, options.days, made);
}

inline DemoFolder demoFolder(int argc, char** argv, const char* bench, const demo::Options& options,
                             const std::function<void(demo::ArchiveSink&, demo::Totals&)>& add = {}) {
    namespace fs = std::filesystem;
    DemoFolder f;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--folder") f.path = argv[i + 1];
    f.kept = !f.path.empty();
    if (!f.kept) f.path = fs::temp_directory_path() / (std::string(bench) + "_" + std::to_string(::getpid()));
    makeDemo(f.path, options, add);
    return f;
}

} // namespace bench
