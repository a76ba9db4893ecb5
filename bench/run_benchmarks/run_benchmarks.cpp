// run_benchmarks [--rooms N] [--days D] [--folder F] [--only a,b,...]: every benchmark of this
// folder's build, one after the other, on one demonstration hotel (each on its own copy, so that
// what one writes never reaches the next), and one table of their figures: name, figure, ratio,
// target, within or not. Exits with 1 when a figure misses its target or a benchmark fails.
// run_benchmarks --scale [--folder F] [--only a,b,...]: the same at 300 rooms over one year and
// over four years, with 1,000 rooms over one year beside them, and each figure's growth next to
// its data's (the rows of the hotel's archives); exits with 1 when a figure misses its target at
// either of the first two sizes or grows more than 1.5 times faster than its data.
// Run by hand, never by the tests.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"

#include "bench/common/timing.h"
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_hotel.h"

#include "archives/definitions.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Demo {
    Shared,  // the runner's demonstration, given as --folder with its rooms and days
    Sized,   // makes its own, told the rooms and days
    Own,     // makes or needs its own data
};

struct Bench {
    const char* name;
    Demo demo;
    const char* extra = "";
};

// Those on the shared hotel first; those that build their own data after.
const Bench kBenches[] = {
    {"ledger_bench", Demo::Shared},         {"turnover_bench", Demo::Shared},
    {"turnoverstays_bench", Demo::Shared},  {"agencyoutput_bench", Demo::Shared},
    {"firmturnover_bench", Demo::Shared},   {"forecast_bench", Demo::Shared},
    {"chargejournal_bench", Demo::Shared},  {"lists_bench", Demo::Shared},
    {"stats_reports_bench", Demo::Shared},  {"recaps_bench", Demo::Shared},
    {"registers_bench", Demo::Shared},      {"clerkyield_bench", Demo::Shared},
    {"blockrebuild_bench", Demo::Shared},   {"blocktally_bench", Demo::Shared},
    {"raterecalc_bench", Demo::Shared},     {"webbook_bench", Demo::Shared},
    {"diningoutput_bench", Demo::Sized},    {"tilldaily_bench", Demo::Sized},
    {"tillledger_bench", Demo::Sized},      {"daytally_bench", Demo::Sized},
    {"euro_bench", Demo::Sized},            {"pricing_bench", Demo::Sized},
    {"upgrade_bench", Demo::Sized},         {"statement_bench", Demo::Own},
    {"db_bench", Demo::Own},                {"jet_bench", Demo::Own},
    {"report_engine_bench", Demo::Own},     {"exchange_bench", Demo::Own},
    {"migrate_bench", Demo::Own},           {"preview_bench", Demo::Own},
    {"board_bench", Demo::Own},             {"hallbookings_bench", Demo::Own},
};

struct Row {
    std::string bench, name, figure, ratio, target, verdict;
};

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, '|')) {
        while (!part.empty() && part.front() == ' ') part.erase(part.begin());
        while (!part.empty() && (part.back() == ' ' || part.back() == '\r')) part.pop_back();
        out.push_back(part);
    }
    return out;
}

std::string quoted(const fs::path& p) {
    std::string out = "'";
    for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs the benches named in `only` (all when empty) that `take` lets through, on copies of the
// demonstration in `hotel` or with its size, and gathers their figures; a bench that fails or
// prints none gives a row saying so.
std::vector<Row> runBenches(const fs::path& programs, const fs::path& work, const fs::path& hotel,
                            const demo::Options& options, const std::string& only,
                            const std::function<bool(const Bench&)>& take = {}) {
    const std::string sized = " --rooms " + std::to_string(options.rooms) + " --days " + std::to_string(options.days);
    std::vector<Row> rows;
    for (const Bench& b : kBenches) {
        if (!only.empty() && only.find("," + std::string(b.name) + ",") == std::string::npos) continue;
        if (take && !take(b)) continue;
        const fs::path program = programs / b.name;
        if (!fs::exists(program)) {
            rows.push_back({b.name, b.name, "-", "-", "built", "MISSING"});
            continue;
        }
        std::string command = quoted(program);
        const fs::path copy = work / "demo";
        if (b.demo == Demo::Shared) {
            fs::remove_all(copy);
            fs::copy(hotel, copy, fs::copy_options::recursive);
            command += sized + " --folder " + quoted(copy);
        } else if (b.demo == Demo::Sized) {
            command += sized;
        }
        command += std::string(" ") + b.extra;
        const fs::path log = work / (std::string(b.name) + "_" + std::to_string(options.rooms) + "x" +
                                     std::to_string(options.days) + ".log");
        std::fprintf(stderr, "run_benchmarks: %s (%d camere, %d giorni)\n", b.name, options.rooms, options.days);
        int status = std::system((command + " > " + quoted(log) + " 2>&1").c_str());
        fs::remove_all(copy);
        int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        size_t figures = 0;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("== ", 0) != 0) continue;
            std::vector<std::string> f = split(line.substr(3));
            if (f.size() != 5) continue;
            ++figures;
            rows.push_back({b.name, f[0], f[1], f[2], f[3], f[4]});
        }
        if (exitCode != 0 || figures == 0)
            rows.push_back({b.name, b.name, "-", "-", "runs",
                            exitCode != 0 ? "FAILED (" + std::to_string(exitCode) + "), see " + log.string()
                                          : "no figure, see " + log.string()});
    }
    return rows;
}

bool within(const Row& r) { return r.verdict == "within"; }

// The rows of every table of every archive in `folder`: the size of the data the benches read.
long long rowsIn(const fs::path& folder) {
    long long n = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        std::string ext = e.path().extension().string();
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext != ".mdb") continue;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(e.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            std::vector<std::string> tables;
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr) ==
                SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW)
                    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
            for (const std::string& t : tables) {
                std::string q = "SELECT count(*) FROM \"";
                for (char c : t) q += c == '"' ? std::string("\"\"") : std::string(1, c);
                q += "\"";
                if (sqlite3_prepare_v2(db, q.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                    n += sqlite3_column_int64(st, 0);
                sqlite3_finalize(st);
            }
        }
        sqlite3_close(db);
    }
    return n;
}

// A figure's number and unit ("1.234 s" gives 1.234 and "s"); nothing when it has none.
std::optional<std::pair<double, std::string>> amount(const std::string& figure) {
    char* end = nullptr;
    const double v = std::strtod(figure.c_str(), &end);
    if (end == figure.c_str()) return std::nullopt;
    std::string unit = end;
    while (!unit.empty() && unit.front() == ' ') unit.erase(unit.begin());
    return std::pair{v, unit};
}

std::optional<double> growth(const Row* from, const Row* to) {
    if (!from || !to) return std::nullopt;
    const auto a = amount(from->figure), b = amount(to->figure);
    if (!a || !b || a->second != b->second || a->first <= 0) return std::nullopt;
    return b->first / a->first;
}

std::string times(std::optional<double> g) {
    if (!g) return "-";
    char b[32];
    std::snprintf(b, sizeof b, "%.2fx", *g);
    return b;
}

void printTable(const std::vector<Row>& rows) {
    size_t w = 4;
    for (const Row& r : rows) w = std::max(w, r.name.size());
    std::printf("\n%-*s | %12s | %7s | %-18s | %s\n", static_cast<int>(w), "name", "figure", "ratio", "target", "within");
    std::printf("%s\n", std::string(w + 56, '-').c_str());
    for (const Row& r : rows)
        std::printf("%-*s | %12s | %7s | %-18s | %s\n", static_cast<int>(w), r.name.c_str(), r.figure.c_str(),
                    r.ratio.c_str(), r.target.c_str(), r.verdict.c_str());
}

// A figure under this many seconds at four years is too short for its growth to be told from
// the shared machine's noise: its growth is shown, not judged.
constexpr double kTooShortToJudge = 0.02;
// How much faster than its data a figure may grow.
constexpr double kGrowthAllowed = 1.5;

// --scale: every bench at 300 rooms over one year and over four, and at 1,000 rooms over one
// year beside them; each figure's growth against its data's. Fails when a figure misses its
// target at either of the first two sizes, misses its limit at four years, or grows more than
// kGrowthAllowed times faster than its data.
int runScale(const fs::path& programs, const fs::path& work, const fs::path& base, bool keep,
             const std::string& only) {
    struct Size {
        int rooms, days;
        const char* label;
    };
    const Size sizes[] = {{300, 365, "300x1y"}, {300, 1460, "300x4y"}, {1000, 365, "1000x1y"}};
    std::vector<std::vector<Row>> at(std::size(sizes));
    std::vector<long long> rows(std::size(sizes));
    for (size_t i = 0; i < std::size(sizes); ++i) {
        demo::Options o;
        o.rooms = sizes[i].rooms;
        o.days = sizes[i].days;
        const fs::path hotel = base / (std::to_string(o.rooms) + "x" + std::to_string(o.days));
        bench::makeDemo(hotel, o);
        std::fflush(stdout);
        rows[i] = rowsIn(hotel);
        // Those that make their own data make the same whatever the size: run once.
        at[i] = runBenches(programs, work, hotel, o, only, [&](const Bench& b) { return i == 0 || b.demo != Demo::Own; });
        if (!keep) fs::remove_all(hotel);
    }
    auto own = [&](const std::string& bench) {
        for (const Bench& k : kBenches)
            if (bench == k.name) return k.demo == Demo::Own;
        return false;
    };
    // A figure is its bench, its name and which of that name it is in the bench's run.
    struct Key {
        std::string bench, name;
        size_t nth;
    };
    auto keysOf = [](const std::vector<Row>& list) {
        std::vector<Key> keys;
        std::map<std::pair<std::string, std::string>, size_t> seen;
        for (const Row& r : list) keys.push_back({r.bench, r.name, seen[{r.bench, r.name}]++});
        return keys;
    };
    auto find = [&](size_t size, const Key& k) -> const Row* {
        const std::vector<Row>& list = at[own(k.bench) ? 0 : size];
        const std::vector<Key> keys = keysOf(list);
        for (size_t i = 0; i < list.size(); ++i)
            if (keys[i].bench == k.bench && keys[i].name == k.name && keys[i].nth == k.nth) return &list[i];
        return nullptr;
    };
    auto dataGrowth = [&](const Key& k, size_t size) {
        return own(k.bench) ? 1.0 : static_cast<double>(rows[size]) / static_cast<double>(std::max(rows[0], 1LL));
    };
    // Every figure met at any size, in the order of the first run that gave it.
    std::vector<Key> names;
    for (const std::vector<Row>& list : at)
        for (const Key& k : keysOf(list))
            if (std::none_of(names.begin(), names.end(), [&](const Key& n) {
                    return n.bench == k.bench && n.name == k.name && n.nth == k.nth;
                }))
                names.push_back(k);

    size_t w = 4;
    for (const Key& k : names) w = std::max(w, k.name.size());
    std::printf("\ndata: %lld rows at %s, %lld at %s (%.2fx), %lld at %s (%.2fx)\n", rows[0], sizes[0].label, rows[1],
                sizes[1].label, static_cast<double>(rows[1]) / std::max(rows[0], 1LL), rows[2], sizes[2].label,
                static_cast<double>(rows[2]) / std::max(rows[0], 1LL));
    std::printf("\n%-*s | %10s %6s | %10s %6s | %7s %6s | %10s %6s | %7s %6s | %s\n", static_cast<int>(w), "name",
                sizes[0].label, "ratio", sizes[1].label, "ratio", "growth", "data", sizes[2].label, "ratio", "growth",
                "data", "verdict");
    std::printf("%s\n", std::string(w + 118, '-').c_str());
    bool allWithin = true;
    for (const Key& k : names) {
        const Row *one = find(0, k), *four = find(1, k), *big = find(2, k);
        const std::optional<double> g4 = growth(one, four), g1000 = growth(one, big);
        const double d4 = dataGrowth(k, 1), d1000 = dataGrowth(k, 2);
        std::string faults, notes;
        auto fault = [&](const std::string& why) { faults += (faults.empty() ? "" : "; ") + why; };
        if (!one) fault("missing at 1 year");
        else if (!within(*one)) fault(one->verdict + " at 1 year");
        if (!four) fault("missing at 4 years");
        else if (!within(*four)) fault(four->verdict + " at 4 years");
        if (g4 && *g4 > kGrowthAllowed * d4) {
            const auto v = amount(four->figure);
            if (v && v->second == "s" && v->first < kTooShortToJudge) notes += " (too short to judge its growth)";
            else fault("grows faster than its data");
        }
        if (big && !within(*big)) notes += " (" + std::string(sizes[2].label) + ": " + big->verdict + ")";
        allWithin = allWithin && faults.empty();
        const std::string verdict = (faults.empty() ? std::string("within") : faults) + notes;
        auto cell = [](const Row* x, bool figure) { return x ? (figure ? x->figure : x->ratio) : std::string("-"); };
        char d4t[16], d1000t[16];
        std::snprintf(d4t, sizeof d4t, "%.2fx", d4);
        std::snprintf(d1000t, sizeof d1000t, "%.2fx", d1000);
        std::printf("%-*s | %10s %6s | %10s %6s | %7s %6s | %10s %6s | %7s %6s | %s\n", static_cast<int>(w),
                    k.name.c_str(), cell(one, true).c_str(), cell(one, false).c_str(), cell(four, true).c_str(),
                    cell(four, false).c_str(), times(g4).c_str(), d4t, cell(big, true).c_str(),
                    cell(big, false).c_str(), times(g1000).c_str(), d1000t, verdict.c_str());
    }
    std::printf("\n%s\n", allWithin ? "every figure within its target at every size, growing with its data"
                                     : "some figures miss their target or grow faster than their data");
    return allWithin ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string only;
    bool scale = false;
    fs::path kept;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--scale") scale = true;
        if (i + 1 < argc && a == "--only") only = "," + std::string(argv[i + 1]) + ",";
        if (i + 1 < argc && a == "--folder") kept = argv[i + 1];
    }
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path work = fs::temp_directory_path() / ("run_benchmarks_" + std::to_string(::getpid()));
    fs::create_directories(work);
    if (scale) {
        // With --folder F the three hotels are kept in F, one folder a size, for the next run.
        const int status = runScale(programs, work, kept.empty() ? work / "hotels" : kept, !kept.empty(), only);
        // The logs of a run that missed stay for reading.
        if (status == 0) fs::remove_all(work);
        return status;
    }
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder hotel = bench::demoFolder(argc, argv, "run_benchmarks_demo", options);
    std::fflush(stdout);
    const std::vector<Row> rows = runBenches(programs, work, hotel.path, options, only);
    const bool allWithin = std::all_of(rows.begin(), rows.end(), within);
    printTable(rows);
    std::printf("\n%s\n", allWithin ? "every figure within its target" : "some figures miss their target");
    hotel.done();
    // The logs of a run that missed stay for reading.
    if (allWithin) fs::remove_all(work);
    return allWithin ? 0 : 1;
}
