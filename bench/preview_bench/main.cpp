// The previews on a 10,000-line report against a plain text box given the same text, in one
// run: opening time and scrolling through the whole report, as ratios to the plain box.
// Usage: preview_bench [lines]   (default 10,000). Runs on the offscreen platform unless told.
#include "archives/create.h"
#include "framework/print/anteprima.h"
#include "framework/print/anteprima1.h"
#include "framework/print/conversion.h"
#include "framework/program_state.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/ui/text.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include "bench/common/timing.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace framework::print;
using bench::best;

void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A framed report line of about 100 characters, as the list programs write them.
std::string reportLine(int i) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "\xB3 %6d \xB3 ROSSI MARIO %-20s \xB3 %10d,%02d \xB3 Località %-30s \xB3", i,
                  "CAMERA DOPPIA", i * 37 % 100000, i % 100, "VIA DEL CORSO");
    return buf;
}

// Scrolls `area` from top to bottom a page at a time, painting each page.
int pagesPainted = 0;

template <class Area>
void scrollThrough(Area& area) {
    QScrollBar* bar = area.verticalScrollBar();
    const int step = std::max(1, bar->pageStep());
    for (int v = bar->minimum(); v <= bar->maximum(); v += step) {
        bar->setValue(v);
        area.viewport()->repaint();
        ++pagesPainted;
    }
}

// The time of one painted page, from a run and the pages it painted.
double perPage(const std::function<void()>& f, int runs = 3) {
    pagesPainted = 0;
    double t = best(f, runs);
    return t / std::max(1, pagesPainted / runs);
}

void makeTables(const fs::path& folder) {
    auto s = archives::openOrCreate(archives::archive("Stampanti.mdb"), folder);
    auto rs = s.openRecordset("Stampanti", db::RecordsetType::Dynaset);
    rs.addNew();
    rs["NumeroHotel"] = 1;
    rs["Numero"] = 1;
    rs["Destinazione"] = "Laser";
    rs["Linea"] = "Laser";
    rs["TipoStampa"] = 1;
    rs.update();
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("PCLocal", "1", 1);
    QApplication app(argc, argv);
    const int lines = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;

    const fs::path folder = fs::temp_directory_path() / ("preview_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::current_path(folder);
    makeTables(folder);
    std::string file, shown;
    for (int i = 1; i <= lines; ++i) {
        std::string l = reportLine(i);
        file += l + "\r\n";
        shown += ConvertiRiga(l) + "\n";
    }
    files::writeFile(folder / "fd1", file);
    const QString text = ui::qs(shown);

    framework::ProgramState state;
    state.NumeroHotel = 1;

    // Baseline: a plain text box given the whole (converted) report at once.
    double baseOpen = 0, baseScroll = 0;
    {
        auto open = [&](QPlainTextEdit& box) {
            box.setLineWrapMode(QPlainTextEdit::NoWrap);
            box.resize(800, 600);
            box.setPlainText(text);
            box.show();
            settle();
        };
        baseOpen = best([&] {
            QPlainTextEdit box;
            open(box);
        });
        QPlainTextEdit box;
        open(box);
        baseScroll = perPage([&] { scrollThrough(box); });
    }

    double roOpen = best([&] {
        Anteprima a({}, Conversione::Riga, folder);
        a.show();
        settle();
    });
    double roPaging = 0;
    {
        Anteprima a({}, Conversione::Riga, folder);
        a.show();
        settle();
        // Its scrolling is the paging through every block, each scrolled through.
        roPaging = perPage(
            [&] {
                a.Inizio();
                settle();
                for (;;) {
                    scrollThrough(*a.Text1);
                    if (!a.more()) break;
                    a.Avanti();
                }
            },
            1);
    }

    double edOpen = best([&] {
        Anteprima1 a(state, {}, Conversione::Riga, folder);
        a.show();
        settle();
    });
    double edScroll = 0;
    int edLines = 0;
    {
        Anteprima1 a(state, {}, Conversione::Riga, folder);
        a.show();
        settle();
        edLines = a.List1->count();
        edScroll = perPage([&] { scrollThrough(a.List1->lines()); });
    }

    std::printf("preview_bench: %d report lines (editable preview holds %d)\n", lines, edLines);
    std::printf("  baseline plain text box: open %.1f ms, scroll %.2f ms a page\n", baseOpen * 1e3, baseScroll * 1e3);
    std::printf("  Anteprima  open   %7.1f ms  ratio %.2f\n", roOpen * 1e3, roOpen / baseOpen);
    bench::limitFigure("preview_bench Anteprima open", roOpen, 0.5);
    std::printf("  Anteprima  scroll %7.2f ms a page  ratio %.2f   (through every block)\n", roPaging * 1e3,
                roPaging / baseScroll);
    std::printf("  Anteprima1 open   %7.1f ms  ratio %.2f\n", edOpen * 1e3, edOpen / baseOpen);
    bench::limitFigure("preview_bench Anteprima1 open", edOpen, 0.5);
    std::printf("  Anteprima1 scroll %7.2f ms a page  ratio %.2f\n", edScroll * 1e3, edScroll / baseScroll);

    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return 0;
}
