#include "framework/postazioni.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using testing_support::InTempFolder;
using testing_support::ScopedEnv;

class Postazioni : public InTempFolder {};

// NTerm names the highest workstation: 3 gives files 0 to 3, unset or not a number only 0, a
// huge value is held at the limit.
TEST_F(Postazioni, NTermNamesTheLastWorkstation) {
    struct Caso {
        const char* valore;
        int ultima;
    };
    for (Caso c : {Caso{"3", 3}, Caso{nullptr, 0}, Caso{"", 0}, Caso{"tre", 0}, Caso{"2x", 2}, Caso{"-4", 0},
                   Caso{"99999999999", kPostazioniMassime}}) {
        ScopedEnv env("NTerm", c.valore);
        EXPECT_EQ(numeroPostazioni(), c.ultima) << (c.valore ? c.valore : "(unset)");
    }
    ScopedEnv env("NTerm", "3");
    EXPECT_EQ(scriviPerPostazione(folder.path(), [](int n) { return "Check" + std::to_string(n) + ".ini"; }, "A\r\n"),
              4);
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(folder.read("Check" + std::to_string(n) + ".ini"), "A\r\n");
    EXPECT_FALSE(files::exists(folder.path() / "Check4.ini"));
}

// A file that cannot be written is skipped and the others are still written.
TEST_F(Postazioni, AFileThatCannotBeWrittenIsSkipped) {
    ScopedEnv env("NTerm", "2");
    files::fs::create_directory(folder.path() / "Check1.ini");
    EXPECT_EQ(scriviPerPostazione(folder.path(), [](int n) { return "Check" + std::to_string(n) + ".ini"; }, "A\r\n"),
              2);
    EXPECT_EQ(folder.read("Check0.ini"), "A\r\n");
    EXPECT_EQ(folder.read("Check2.ini"), "A\r\n");
}

} // namespace
} // namespace framework
