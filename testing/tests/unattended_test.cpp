// Every start without a clerk (a switch, a hand-off file), on a small demonstration hotel whose
// folder it cannot do its job in: it ends by itself, without a box or a menu waiting for
// nobody, with the status of the suite's rule (1 job not done, 2 no job asked), says why, and
// leaves the folder as it was.
#include "testing/program_run.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramEnd;
using testing_support::TempFolder;

const fs::path kShim = CRASH_SHIM;
const std::vector<std::string> kConverti{"--gruppi", "012", "--passo", "0,05", "--opzione", "2", "--converti"};

enum class Guasto {
    Nessuno,     // the folder as the demonstration leaves it
    Danneggiato, // the archive's bytes are no database
    Vuoto,       // the archive is a file of 0 bytes
    SolaLettura, // nothing can be written in the folder
    DiscoPieno,  // every write to a file fails: the disk is full
};

struct Caso {
    const char* nome;
    const char* programma;
    std::vector<std::string> argomenti;
    const char* cartella;  // of the demonstration: "" the hotel's, else its own subfolder
    Guasto guasto;
    const char* archivio;  // the one damaged or emptied
    std::string consegna;  // DayTally.txt written first, when not empty
    int stato;
    const char* detto;     // in what the run says; "" the folder's name
    // What the start makes whatever happens (the link's own databases at its load), or "*"
    // for a run that did part of its job.
    std::set<std::string> fatti = {};
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

std::string dayTallyOggi() {
    const std::time_t t = std::time(nullptr);
    char d[16];
    std::strftime(d, sizeof d, "%d/%m/%Y", std::localtime(&t));
    return std::string(d) + "\r\n" + d + "\r\n";
}

// Every file below `folder` with its bytes; the hidden lock files, which stay by design, left out.
std::map<std::string, std::string> contenuto(const fs::path& folder, const std::set<std::string>& fatti) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string nome = e.path().lexically_relative(folder).string();
        if (fatti.count(nome) || (nome[0] == '.' && nome.ends_with(".lock"))) continue;
        if (e.is_directory()) {
            out[nome + "/"] = "";
            continue;
        }
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        out[nome] = bytes.str();
    }
    return out;
}

void copiaAlbero(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string describe(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
    std::string out;
    for (const auto& [k, v] : a)
        if (!b.count(k)) out += " -" + k;
        else if (b.at(k) != v) out += " ~" + k;
    for (const auto& [k, v] : b)
        if (!a.count(k)) out += " +" + k;
    return out;
}

class UnattendedStart : public ::testing::TestWithParam<Caso> {
protected:
    static void SetUpTestSuite() {
        demo_ = std::make_unique<TempFolder>();
        ProgramEnd made = testing_support::runProgram(MAKEDEMO_EXE, demo_->path(), {}, std::chrono::seconds(120),
                                                      {"--rooms", "6", "--days", "6", "--seed", "3", "hotel"});
        ASSERT_TRUE(made.exited && made.code == 0) << made.errors;
    }
    static void TearDownTestSuite() { demo_.reset(); }
    static fs::path hotel() { return demo_->path() / "hotel"; }
    static inline std::unique_ptr<TempFolder> demo_;
};

TEST_P(UnattendedStart, EndsByItselfSayingWhyAndChangesNothing) {
    const Caso& c = GetParam();
    TempFolder f;
    const fs::path folder = f.path() / "archivi";
    const bool demo = std::string(c.programma) != MAKEDEMO_EXE || c.guasto == Guasto::Nessuno;
    if (demo) copiaAlbero(std::string(c.cartella).empty() ? hotel() : hotel() / c.cartella, folder);
    else fs::create_directory(folder);
    if (!c.consegna.empty()) {
        std::ofstream(folder / "DayTally.txt", std::ios::binary) << c.consegna;
    }
    if (c.guasto == Guasto::Danneggiato)
        std::ofstream(folder / c.archivio, std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a');
    if (c.guasto == Guasto::Vuoto) std::ofstream(folder / c.archivio, std::ios::binary | std::ios::trunc);
    auto before = contenuto(folder, c.fatti);
    // A hand-off that asks for no job is consumed all the same.
    if (c.stato == 2 && !c.consegna.empty()) before.erase("DayTally.txt");

    fs::path exe = c.programma;
    std::vector<std::string> args = c.argomenti;
    if (std::string(c.programma) == MAKEDEMO_EXE) args.push_back(folder.string());
    std::vector<std::pair<std::string, std::string>> env{{"PCLocal", "1"}, {"SUITE_DIALOGS", ""}};
    if (c.guasto == Guasto::DiscoPieno) {
        env.emplace_back("LD_PRELOAD", kShim.string());
        env.emplace_back("SUITE_DISK_FULL", "0");
    }
    if (c.guasto == Guasto::SolaLettura) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        // Root writes through any permission: the program runs as nobody then.
        if (::geteuid() == 0) {
            if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv to run as another user";
            args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", exe.string()});
            exe = "/usr/bin/setpriv";
        }
    }
    ProgramEnd end = testing_support::runProgram(exe, folder, env, std::chrono::seconds(60), args);
    fs::permissions(folder, fs::perms::owner_all);

    ASSERT_FALSE(end.timedOut) << "still waiting: " << end.errors;
    EXPECT_TRUE(end.exited && end.code == c.stato) << "ended with " << end.code << ": " << end.errors;
    const std::string detto = *c.detto ? std::string(c.detto) : folder.string();
    EXPECT_NE(end.errors.find(detto), std::string::npos) << end.errors;
    if (c.fatti.count("*")) return;
    const auto after = contenuto(folder, c.fatti);
    EXPECT_TRUE(after == before) << describe(before, after);
}

const std::string kOggi = dayTallyOggi();

// The link's own databases, which its load makes when they are missing.
const std::set<std::string> kLink{"ClientiCasa.mdb", "PassaRicevute.mdb"};
const std::set<std::string> kScambio{"AddebitiPresi.mdb"};

// The starts without a clerk, each with the folders that matter to it.
const Caso kCasi[] = {
    {"DayTally1_damaged", DAYTALLY1_EXE, {}, "", Guasto::Danneggiato, "Fatture.mdb", kOggi, 1, "Fatture.mdb"},
    {"DayTally1_empty", DAYTALLY1_EXE, {}, "", Guasto::Vuoto, "Riepiloghi.mdb", kOggi, 1, "Riepiloghi.mdb"},
    {"DayTally1_readOnly", DAYTALLY1_EXE, {}, "", Guasto::SolaLettura, "", kOggi, 1, ""},
    {"DayTally1_fullDisk", DAYTALLY1_EXE, {}, "", Guasto::DiscoPieno, "", kOggi, 1, "isco pieno"},
    {"DayTally1_noDates", DAYTALLY1_EXE, {}, "", Guasto::Nessuno, "", "1/12/2025\r\n31/12/2025\r\n", 2, "DayTally.txt"},
    {"DayTally_damaged", DAYTALLY_EXE, {}, "DayTally", Guasto::Danneggiato, "RiepiloghiA.mdb", kOggi, 1, "RiepiloghiA.mdb"},
    {"DayTally_readOnly", DAYTALLY_EXE, {}, "DayTally", Guasto::SolaLettura, "", kOggi, 1, ""},
    {"ArchiveUpgrade_damaged", ARCHIVEUPGRADE_EXE, {}, "ArchiveUpgrade", Guasto::Danneggiato, "Scheda_Cliente.mdb", "", 1,
     "Scheda_Cliente.mdb"},
    {"ArchiveUpgrade_badDescription", ARCHIVEUPGRADE_EXE, {}, "ArchiveUpgrade", Guasto::Vuoto, "OVMYSQL.DBT", "", 2,
     "OVMYSQL.DBT"},
    {"ArchiveUpgrade_readOnly", ARCHIVEUPGRADE_EXE, {}, "ArchiveUpgrade", Guasto::SolaLettura, "", "", 1,
     "Aggiornamento non eseguito"},
    {"ArchiveUpgrade_fullDisk", ARCHIVEUPGRADE_EXE, {}, "ArchiveUpgrade", Guasto::DiscoPieno, "", "", 1, "isco pieno"},
    {"CurrencySwitch_damaged", CURRENCYSWITCH_EXE, kConverti, "CurrencySwitch", Guasto::Danneggiato,
     "ConversioneEuro.mdb", "", 1, "ConversioneEuro.mdb"},
    {"CurrencySwitch_readOnly", CURRENCYSWITCH_EXE, kConverti, "CurrencySwitch", Guasto::SolaLettura, "", "", 1,
     "Conversione non eseguita"},
    {"CurrencySwitch_fullDisk", CURRENCYSWITCH_EXE, kConverti, "CurrencySwitch", Guasto::DiscoPieno, "", "", 1,
     "isco pieno"},
    {"CurrencySwitch_noGroups", CURRENCYSWITCH_EXE, {"--converti"}, "CurrencySwitch", Guasto::Nessuno, "", "", 2,
     "Conversione"},
    {"RateRecalc_damaged", RATERECALC_EXE, {"--calcola"}, "", Guasto::Danneggiato, "Camere_Prenotazione.mdb", "", 1,
     "Camere_Prenotazione.mdb"},
    {"RateRecalc_readOnly", RATERECALC_EXE, {"--calcola"}, "", Guasto::SolaLettura, "", "", 1, ""},
    {"RateRecalc_fullDisk", RATERECALC_EXE, {"--calcola"}, "", Guasto::DiscoPieno, "", "", 1, "isco pieno"},
    {"DiningLink_receiptsNotCharged", DININGLINK_EXE, {"--ciclo"}, "", Guasto::Nessuno, "", "", 1, "Mancati Addebiti",
     {"*"}},
    {"DiningLink_damaged", DININGLINK_EXE, {"--ciclo"}, "", Guasto::Danneggiato, "Scheda_Cliente.mdb", "", 1,
     "Scheda_Cliente.mdb", kLink},
    {"DiningLink_readOnly", DININGLINK_EXE, {"--ciclo"}, "", Guasto::SolaLettura, "", "", 1, ""},
    {"DiningLink_fullDisk", DININGLINK_EXE, {"--ciclo"}, "", Guasto::DiscoPieno, "", "", 1, "isco pieno", kLink},
    {"DiningExchange_damaged", DININGEXCHANGE_EXE, {"--ciclo"}, "", Guasto::Danneggiato, "AddebitiPresi.mdb", "", 1,
     "AddebitiPresi.mdb"},
    {"DiningExchange_readOnly", DININGEXCHANGE_EXE, {"--ciclo"}, "", Guasto::SolaLettura, "", "", 1, ""},
    {"DiningExchange_fullDisk", DININGEXCHANGE_EXE, {"--ciclo"}, "", Guasto::DiscoPieno, "", "", 1, "isco pieno",
     kScambio},
    {"MakeDemoArchives_readOnly", MAKEDEMO_EXE, {}, "", Guasto::SolaLettura, "", "", 1, ""},
    {"MakeDemoArchives_notEmpty", MAKEDEMO_EXE, {}, "", Guasto::Nessuno, "", "", 2, "scegliere una cartella vuota"},
};

INSTANTIATE_TEST_SUITE_P(Table, UnattendedStart, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

} // namespace
