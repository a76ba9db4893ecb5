#pragma once
// The meeting-room planner's benchmarks book the same way: rooms S1..Sn, and seven room-days in
// ten booked, spread so that every day and every room has some.
#include "archives/create.h"
#include "archives/hall_planner.h"
#include "platform/db/database.h"
#include "platform/text/dates.h"
#include "bench/common/timing.h"

#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <functional>
#include <string>

namespace bench {

// Makes HallPlanner.mdb in `folder` with `rooms` rooms and calls `booked(room, dayIndex, day)`
// for each booked room-day, room after room, in one transaction.
inline void makeBookedPlanner(const std::filesystem::path& folder, int rooms, text::Date first, int days,
                              const std::function<void(db::Database&, const std::string&, int, text::Date)>& booked) {
    db::Database db = archives::createArchive(archives::archive(archives::SaleCongressi::kFile), folder);
    db.beginTrans();
    for (int s = 0; s < rooms; ++s) {
        const std::string sala = "S" + std::to_string(s + 1);
        db.execute("INSERT INTO Sale (Sala, Descrizione, SalaRif, Posti) VALUES (?, ?, '', 100)",
                   {db::Value(sala), db::Value("SALA " + sala)});
        for (int g = 0; g < days; ++g)
            if ((g * 7 + s * 3) % 10 < 7) booked(db, sala, g, first.addDays(g));
    }
    db.commitTrans();
}

struct PlannerFolder {
    std::filesystem::path path;
    bool kept = false;
    // A temporary folder goes once the bench is done.
    void done() const {
        if (!kept) std::filesystem::remove_all(path);
    }
};

// The bench's folder: with --folder F, F, kept, its planner reused; else a temporary folder
// named after the bench. `make` makes the planner when the folder holds none.
inline PlannerFolder plannerFolder(int argc, char** argv, const char* bench,
                                   const std::function<void(const std::filesystem::path&)>& make) {
    namespace fs = std::filesystem;
    PlannerFolder f;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--folder") f.path = argv[i + 1];
    f.kept = !f.path.empty();
    if (!f.kept) f.path = fs::temp_directory_path() / (std::string(bench) + "_" + std::to_string(::getpid()));
    fs::create_directories(f.path);
    if (!fs::exists(f.path / archives::SaleCongressi::kFile))
        std::printf("planner made in %.1f s\n", seconds([&] { make(f.path); }));
    return f;
}

} // namespace bench
