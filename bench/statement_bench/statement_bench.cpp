// statement_bench [--rooms N] [--days D] [--guests G] [--folder F]: of a demonstration hotel, the
// detailed and the summarised (by billing group) statements of G in-house guests and the
// departed-guest statement of G guests of the history, against hand-written SQLite queries for
// the same charge lines, rows and sums (guest count, board, advances, department totals,
// deposits) over the same archives, in the same run (F, when given, keeps the hotel for the next
// run). Each side opens its archives for each guest, as the statement does. The number of
// listed lines or rows and the net amount of every statement must agree with the queries.
#include "bench/common/timing.h"
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_BillSheet2.h"
#include "programs/MakeDemoArchives/demo_BillSheet3.h"
#include "programs/MakeDemoArchives/demo_hotel.h"
#include "programs/billsheet_common/conto_dettagliato.h"
#include "programs/billsheet_common/conto_storico.h"
#include "programs/billsheet_common/riepilogo_conto.h"
#include "programs/billsheet_common/statement_lines.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "platform/db/jet/translate.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

struct Guest {
    int32_t code = 0;
    std::string room, lingua, nvoucher;
};

// What both sides must agree on, per guest.
struct Figures {
    long lines = 0;
    int64_t net = 0;  // 1/10000
    bool operator==(const Figures&) const = default;
};

int64_t raw(sqlite3_stmt* st, int col) {
    return sqlite3_column_type(st, col) == SQLITE_NULL ? 0
                                                       : static_cast<int64_t>(std::llround(sqlite3_column_double(st, col) * 10000));
}

class Sql {
public:
    explicit Sql(const fs::path& folder, const char* main) {
        sqlite3_open_v2((folder / main).string().c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        db::jet::registerDialect(db_);
    }
    ~Sql() { sqlite3_close(db_); }
    void attach(const fs::path& file, const char* schema) {
        std::string sql = "ATTACH DATABASE '" + file.string() + "' AS " + schema;
        sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* prepare(std::string text) {
        // SQLite's own names are UTF-8; the literal is Windows-1252.
        for (size_t at; (at = text.find("Quantit\xE0")) != std::string::npos;) text.replace(at, 8, "Quantit\xC3\xA0");
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, text.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "baseline: %s\n", sqlite3_errmsg(db_));
            std::exit(2);
        }
        return st;
    }

private:
    sqlite3* db_ = nullptr;
};

// What each statement reads before its lines: the card (and, in house, the room's guests), the
// invoice holder, the board of account 1 in force and the translations, every archive opened
// for it; in the history archives for a departed guest.
void heading(const fs::path& folder, const Guest& g, const std::string& today, bool departed) {
    {
        Sql cards(folder, departed ? F::SchedaStoricoClienti : F::SchedaCliente);
        sqlite3_stmt* st = cards.prepare(
            "SELECT NomeCliente, Indirizzo, CAP, Residenza, Provincia, Commento, DataArrivo, DataPartenza, CapoFamiglia "
            "FROM Scheda_Cliente WHERE NumeroHotel = 1 AND NumeroProgressivo = ?");
        sqlite3_bind_int(st, 1, g.code);
        sqlite3_step(st);
        sqlite3_finalize(st);
        if (!departed) {
            st = cards.prepare(
                "SELECT count(*) FROM Scheda_Cliente WHERE NumeroHotel = 1 AND NumeroCamera = ? AND Partito <> 'S'");
            sqlite3_bind_text(st, 1, g.room.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_finalize(st);
        }
    }
    {
        Sql holders(folder, departed ? F::DittaStoricoClienti : F::DittaIntestataria);
        sqlite3_stmt* st = holders.prepare(
            "SELECT RagioneSociale FROM Ditta_Intestataria WHERE NumeroHotel = 1 AND CodiceCliente = ? LIMIT 1");
        sqlite3_bind_int(st, 1, g.code);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    {
        Sql board(folder, departed ? F::ArrangiamentoStoricoClienti : F::Arrangiamento);
        sqlite3_stmt* st = board.prepare(
            "SELECT Arrangiamento, ImportoTotale FROM Arrangiamento WHERE NumeroHotel = 1 AND CodiceCliente = ?2 AND "
            "NumeroConto = 1 AND DataInizio <= ?1 AND DataFine >= ?1 AND substr(NumeroCamera, 1, 1) <> '*'");
        sqlite3_bind_text(st, 1, today.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, g.code);
        while (sqlite3_step(st) == SQLITE_ROW) {
        }
        sqlite3_finalize(st);
    }
    {
        Sql translations(folder, F::TraduzioneVoci);
        sqlite3_stmt* st =
            translations.prepare("SELECT Codice, Descrizione FROM TraduzioneVoci WHERE NumeroHotel = 1 AND Lingua = ?");
        sqlite3_bind_text(st, 1, g.lingua.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
        }
        sqlite3_finalize(st);
    }
}

// The baseline for one in-house guest on account 1, as the statement selects. `summary`: the
// rows by billing group, the deposits of every account.
Figures baseline(const fs::path& folder, const Guest& g, const std::string& today, bool summary) {
    Figures f;
    int64_t total = 0;
    heading(folder, g, today, false);
    {
        Sql charges(folder, F::ContoCliente);
        charges.attach(folder / F::VociFattura, "vf");
        charges.attach(folder / F::Reparti, "rp");
        // The lines one by one, or summed by billing group with the group's description.
        sqlite3_stmt* st = charges.prepare(
            summary ? "SELECT VoceFattura, Sum(Quantità), (SELECT Descrizione FROM vf.VociFattura v WHERE v.NumeroHotel = 1 "
                      "AND v.Codice = c.VoceFattura), Sum(Importo) FROM Conto_Cliente c WHERE NumeroHotel = 1 AND "
                      "CodiceCliente = ? AND NumeroConto = 1 AND Fatturato IS NOT 'S' GROUP BY VoceFattura"
                    : "SELECT DataAddebito, VoceAddebito, Descrizione, Unitario, Quantità, Importo FROM Conto_Cliente "
                      "WHERE NumeroHotel = 1 AND CodiceCliente = ? AND NumeroConto = 1 AND Fatturato IS NOT 'S' "
                      "ORDER BY NumeroConto, DataAddebito, VoceAddebito");
        sqlite3_bind_int(st, 1, g.code);
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++f.lines;
            total += raw(st, summary ? 3 : 5);
        }
        sqlite3_finalize(st);
        st = charges.prepare(
            "SELECT r.Sigla, (SELECT Sum(Importo) FROM Conto_Cliente WHERE NumeroHotel = 1 AND CodiceCliente = ? AND "
            "NumeroConto = 1 AND Fatturato IS NOT 'S' AND VoceAddebito IN (SELECT Codice FROM vf.VociFattura "
            "WHERE Reparto = r.Sigla)) FROM rp.Reparti r WHERE r.NumeroHotel = 1");
        sqlite3_bind_int(st, 1, g.code);
        while (sqlite3_step(st) == SQLITE_ROW) {
        }
        sqlite3_finalize(st);
    }
    {
        Sql advances(folder, F::RegistroAcconti);
        sqlite3_stmt* st = advances.prepare("SELECT Restante FROM Registro_Acconti WHERE NumeroHotel = 1 AND Codice = ?");
        const std::string code = archives::guestAdvanceCode(g.code).value_or("");
        sqlite3_bind_text(st, 1, code.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) total -= raw(st, 0);
        sqlite3_finalize(st);
    }
    if (g.nvoucher.starts_with("V:")) total -= text::CCur(double(text::CSng(g.nvoucher.substr(2)))).raw();
    {
        Sql deposits(folder, F::CaparrePrenotazione);
        sqlite3_stmt* st = deposits.prepare(
            std::string("SELECT Sum(ImportoRicevuto) FROM Caparre_Prenotazione WHERE NumeroHotel = 1 AND CodiceCliente = ?") +
            (summary ? "" : " AND NumeroConto = 1"));
        sqlite3_bind_int(st, 1, g.code);
        if (sqlite3_step(st) == SQLITE_ROW) total -= raw(st, 0);
        sqlite3_finalize(st);
    }
    f.net = total;
    return f;
}

// The baseline for one departed guest on every account: the history archives, the invoiced
// lines, the deposits of every account.
Figures baselineStorico(const fs::path& folder, const Guest& g, const std::string& today) {
    Figures f;
    int64_t total = 0;
    heading(folder, g, today, true);
    {
        Sql charges(folder, F::ContoStoricoClienti);
        sqlite3_stmt* st = charges.prepare(
            "SELECT NumeroConto, DataAddebito, VoceAddebito, Descrizione, Unitario, Quantità, Importo FROM Conto_Cliente "
            "WHERE NumeroHotel = 1 AND CodiceCliente = ? AND Fatturato = 'S' "
            "ORDER BY NumeroConto, DataAddebito, VoceAddebito");
        sqlite3_bind_int(st, 1, g.code);
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++f.lines;
            total += raw(st, 6);
        }
        sqlite3_finalize(st);
    }
    {
        Sql deposits(folder, F::CaparrePrenotazione);
        sqlite3_stmt* st =
            deposits.prepare("SELECT Sum(ImportoRicevuto) FROM Caparre_Prenotazione WHERE NumeroHotel = 1 AND CodiceCliente = ?");
        sqlite3_bind_int(st, 1, g.code);
        if (sqlite3_step(st) == SQLITE_ROW) total -= raw(st, 0);
        sqlite3_finalize(st);
    }
    f.net = total;
    return f;
}

// The listed lines and the net amount of the statement in the report file.
Figures fromReport(const fs::path& report) {
    Figures f;
    for (const std::string& l : files::readLines(report)) {
        if (l.size() > 2 && l[0] == '\xB3' && l[1] >= '0' && l[1] <= '9') ++f.lines;
        if (l.find("Totale Netto a Pagare") != std::string::npos) {
            std::string figure = text::Trim(l.substr(54, 12));
            std::string plain;
            for (char c : figure)
                if (c != '.') plain += c;
            f.net = text::CCur(plain).raw();
        }
    }
    return f;
}

// The first n guests of the in-house cards, or of the history's.
std::vector<Guest> guestsOf(const fs::path& folder, size_t n, bool departed) {
    std::vector<Guest> out;
    Sql cards(folder, departed ? F::SchedaStoricoClienti : F::SchedaCliente);
    sqlite3_stmt* st = cards.prepare(
        std::string("SELECT NumeroProgressivo, NumeroCamera, Lingua, NVoucher FROM Scheda_Cliente WHERE NumeroHotel = 1 "
                    "AND NumeroComponente = 1") +
        (departed ? "" : " AND Partito <> 'S'") + " ORDER BY NumeroProgressivo");
    auto text = [&](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
    while (out.size() < n && sqlite3_step(st) == SQLITE_ROW)
        out.push_back({sqlite3_column_int(st, 0), text(1), text::Trim(text(2)), text(3)});
    sqlite3_finalize(st);
    return out;
}

} // namespace

// One kind of statement for every guest of `list`, against its baseline, both timed as the best of five.
int measure(const char* name, const std::vector<Guest>& list, const fs::path& report,
            const std::function<void(const Guest&)>& statement, const std::function<Figures(const Guest&)>& query) {
    std::vector<Figures> fromStatements(list.size()), fromQueries(list.size());
    // Each statement's own time is its best of the five rounds, as for the totals, so that one
    // pause of the shared machine is not taken for the slowest statement.
    std::vector<double> each(list.size(), 1e30);
    const double statements = bench::best([&] {
        for (size_t i = 0; i < list.size(); ++i) {
            each[i] = std::min(each[i], bench::seconds([&] { statement(list[i]); }));
            fromStatements[i] = fromReport(report);
        }
    }, 5);
    const double slowest = list.empty() ? 0 : *std::max_element(each.begin(), each.end());
    const double queries = bench::best([&] {
        for (size_t i = 0; i < list.size(); ++i) fromQueries[i] = query(list[i]);
    }, 5);
    int differences = 0;
    long lines = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        lines += fromStatements[i].lines;
        if (fromStatements[i] == fromQueries[i]) continue;
        ++differences;
        std::printf("  differenza cliente %d: estratto %ld righe, netto %.2f; query %ld righe, netto %.2f\n", list[i].code,
                    fromStatements[i].lines, fromStatements[i].net / 10000.0, fromQueries[i].lines,
                    fromQueries[i].net / 10000.0);
    }
    std::printf("%s: %zu estratti (%ld righe): %.3f s; query manuali: %.3f s; rapporto %.2f\n", name,
                list.size(), lines, statements, queries, statements / queries);
    std::printf("  estratto singolo al massimo: %.3f s; differenze %d\n", slowest, differences);
    bench::figure(std::string("statement_bench ") + name, statements, queries);
    // A departed guest's statement in lire converts every figure: half a second at most.
    bench::limitFigure(std::string("statement_bench ") + name + ", estratto singolo", slowest,
                       std::strstr(name, "lire") ? 0.5 : 1.0);
    return differences;
}

int main(int argc, char** argv) {
    demo::Options options;
    options.rooms = 300;
    options.days = 3650;
    size_t guests = 50;
    fs::path kept;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--rooms") options.rooms = std::atoi(argv[i + 1]);
        else if (a == "--days") options.days = std::atoi(argv[i + 1]);
        else if (a == "--guests") guests = static_cast<size_t>(std::atoi(argv[i + 1]));
        else if (a == "--folder") kept = argv[i + 1];
    }
    const fs::path folder =
        !kept.empty() ? kept : fs::temp_directory_path() / ("statement_bench_" + std::to_string(::getpid()));
    const bool reuse = fs::exists(folder / F::SchedaCliente);
    fs::create_directories(folder);
    const double made = reuse ? 0 : bench::seconds([&] {
        demo::ArchiveSink sink(folder);
        demo::makeHotel(options, sink);
        sink.finish();
        demo::addBillSheet3(folder, options);
        demo::addBillSheet2(folder, options);
    });
    std::printf("archivi dimostrativi: %d camere, %d giorni, %.1f s\n", options.rooms, options.days, made);

    const std::vector<Guest> list = guestsOf(folder, guests, false);
    const std::vector<Guest> departed = guestsOf(folder, guests, true);
    const text::Date today = *text::parseYyyymmdd(options.lastDay);
    billsheet::ContestoConto context;
    context.cartella = folder;
    context.CodiceAssistenza = "T";
    context.oggi = today;
    const fs::path report = folder / "fd1";
    auto arguments = [](const Guest& g, int16_t conto, int16_t layout) {
        billsheet::ArgomentiConto a;
        a.NumeroHotel = 1;
        a.CodiceCliente = g.code;
        a.NumeroConto = conto;
        a.Layout = layout;
        a.IntestazioneDitta = true;
        a.Arrangiamento = true;
        return a;
    };

    int differences = measure(
        "dettagliato", list, report,
        [&](const Guest& g) { billsheet::ContoDettagliato(arguments(g, 1, 0), context, {}); },
        [&](const Guest& g) { return baseline(folder, g, options.lastDay, false); });
    differences += measure(
        "riepilogato per voce", list, report,
        [&](const Guest& g) { billsheet::RiepilogoConto(arguments(g, 1, 2), context, {}); },
        [&](const Guest& g) { return baseline(folder, g, options.lastDay, true); });
    differences += measure(
        "cliente partito (lire)", departed, report,
        [&](const Guest& g) {
            auto a = arguments(g, 0, 0);
            a.ImportoUnitario = true;  // the LIRE column
            billsheet::StampaContoStorico(a, context, {});
        },
        [&](const Guest& g) { return baselineStorico(folder, g, options.lastDay); });
    std::error_code ec;
    if (kept.empty()) fs::remove_all(folder, ec);
    return differences == 0 ? 0 : 1;
}
