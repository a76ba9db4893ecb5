// run_benchmarks [--rooms N] [--days D] [--folder F] [--only a,b,...]: every benchmark of this
// folder's build, one after the other, on one demonstration hotel (each on its own copy, so that
// what one writes never reaches the next), and one table of their figures: name, figure, ratio,
// target, within or not. Exits with 1 when a figure misses its target or a benchmark fails.
// Run by hand, never by the tests.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"

#include <algorithm>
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
    std::string name, figure, ratio, target, verdict;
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

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    std::string only;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--only") only = "," + std::string(argv[i + 1]) + ",";
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path work = fs::temp_directory_path() / ("run_benchmarks_" + std::to_string(::getpid()));
    fs::create_directories(work);
    const bench::DemoFolder hotel = bench::demoFolder(argc, argv, "run_benchmarks_demo", options);
    std::fflush(stdout);
    const std::string sized = " --rooms " + std::to_string(options.rooms) + " --days " + std::to_string(options.days);

    std::vector<Row> rows;
    bool allWithin = true;
    for (const Bench& b : kBenches) {
        if (!only.empty() && only.find("," + std::string(b.name) + ",") == std::string::npos) continue;
        const fs::path program = programs / b.name;
        if (!fs::exists(program)) {
            rows.push_back({b.name, "-", "-", "built", "MISSING"});
            allWithin = false;
            continue;
        }
        std::string command = quoted(program);
        const fs::path copy = work / "demo";
        if (b.demo == Demo::Shared) {
            fs::remove_all(copy);
            fs::copy(hotel.path, copy, fs::copy_options::recursive);
            command += sized + " --folder " + quoted(copy);
        } else if (b.demo == Demo::Sized) {
            command += sized;
        }
        command += std::string(" ") + b.extra;
        const fs::path log = work / (std::string(b.name) + ".log");
        std::fprintf(stderr, "run_benchmarks: %s\n", b.name);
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
            if (f[4] != "within") allWithin = false;
            rows.push_back({f[0], f[1], f[2], f[3], f[4]});
        }
        if (exitCode != 0 || figures == 0) {
            allWithin = false;
            rows.push_back({b.name, "-", "-", "runs",
                            exitCode != 0 ? "FAILED (" + std::to_string(exitCode) + "), see " + log.string()
                                          : "no figure, see " + log.string()});
        }
    }

    size_t w = 4;
    for (const Row& r : rows) w = std::max(w, r.name.size());
    std::printf("\n%-*s | %12s | %7s | %-18s | %s\n", static_cast<int>(w), "name", "figure", "ratio", "target", "within");
    std::printf("%s\n", std::string(w + 56, '-').c_str());
    for (const Row& r : rows)
        std::printf("%-*s | %12s | %7s | %-18s | %s\n", static_cast<int>(w), r.name.c_str(), r.figure.c_str(),
                    r.ratio.c_str(), r.target.c_str(), r.verdict.c_str());
    std::printf("\n%s\n", allWithin ? "every figure within its target" : "some figures miss their target");
    hotel.done();
    // The logs of a run that missed stay for reading.
    if (allWithin) fs::remove_all(work);
    return allWithin ? 0 : 1;
}
