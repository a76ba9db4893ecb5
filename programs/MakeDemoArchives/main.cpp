// MakeDemoArchives [--rooms N] [--days D] [--seed S] FOLDER
// Fills FOLDER with the archives of a demonstration hotel.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

namespace {

// Exit code 2 stands for a refused request, either bad arguments or a folder already in use; 1 is
// a failure while writing.
int usage() {
    std::fprintf(stderr, "uso: MakeDemoArchives [--rooms N] [--days D] [--seed S] CARTELLA\n");
    return 2;
}

// Accepts a whole decimal number within lo and hi and leaves `out` alone otherwise. An empty text
// and "12x" are refused, and so is a number too big for long: strtol then returns the type's
// limit, which lies outside the ranges used here.
bool number(const char* text, long lo, long hi, long& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < lo || v > hi) return false;
    out = v;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    demo::Options options;
    // The demonstration's "today" is the machine's, so the desks open on a day with guests.
    options.lastDay = text::toYyyymmdd(text::Date::now());
    std::string folderText;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        long v = 0;
        // An option given last, without its value, fails this test and ends in usage(), because
        // its dash also keeps it from being taken as the folder.
        if ((a == "--rooms" || a == "--days" || a == "--seed") && i + 1 < argc) {
            // Just one branch runs, so `++i` consumes exactly one value.
            const bool ok = a == "--rooms" ? number(argv[++i], 1, 1500, v)
                          : a == "--days"  ? number(argv[++i], 1, 3660 * 2, v)
                                           : number(argv[++i], 0, 2000000000, v);
            if (!ok) return usage();
            if (a == "--rooms") options.rooms = static_cast<int>(v);
            else if (a == "--days") options.days = static_cast<int>(v);
            else options.seed = static_cast<std::uint64_t>(v);
        } else if (!a.empty() && a[0] != '-' && folderText.empty()) {
            folderText = a;
        } else {
            return usage();
        }
    }
    if (folderText.empty()) return usage();
    namespace fs = std::filesystem;
    const fs::path folder = fs::absolute(folderText);
    std::error_code ec;
    // A failure is not reported here; it shows up when the work folder is created below.
    fs::create_directories(folder, ec);
    // Comes before anything is written, so a folder that already holds an archive is left as it
    // was.
    for (const auto& def : archives::allArchives())
        if (files::exists(files::resolve(folder, def.file))) {
            const std::string message = text::cp1252ToUtf8(
                "contiene già archivi (" + def.file + "): scegliere una cartella vuota");
            std::fprintf(stderr, "MakeDemoArchives: %s %s\n", folder.string().c_str(), message.c_str());
            return 2;
        }
    // Built aside and moved in at the end, so the folder never holds a half-made hotel.
    const fs::path work = folder / ".demo-in-costruzione";
    // Clears what an interrupted run may have left behind.
    fs::remove_all(work, ec);
    // create_directories also returns false when the folder already exists, so only a set `ec`
    // counts as a failure.
    if (!fs::create_directories(work, ec) && ec) {
        std::fprintf(stderr, "MakeDemoArchives: impossibile scrivere nella cartella %s: %s\n", folder.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    try {
        const demo::Totals totals = demo::makeDemo(work, options);
        // The work folder lies inside the destination, so moving is a rename and copies no data.
        // Names starting with a dot stay behind and go with the work folder.
        for (const auto& entry : fs::directory_iterator(work))
            if (entry.path().filename().string()[0] != '.') fs::rename(entry.path(), folder / entry.path().filename());
        fs::remove_all(work);
        std::printf("MakeDemoArchives: %d camere, %d giorni: %ld schede, %ld addebiti, %ld documenti, %ld righe in %s\n",
                    options.rooms, options.days, totals.cards, totals.charges, totals.documents, totals.rows,
                    folder.string().c_str());
    } catch (const std::exception& e) {
        // The form with `ec` does not throw on a file error, so the message of the first failure
        // still gets printed.
        fs::remove_all(work, ec);
        std::fprintf(stderr, "MakeDemoArchives: %s\n", text::cp1252ToUtf8(e.what()).c_str());
        return 1;
    }
    return 0;
}
