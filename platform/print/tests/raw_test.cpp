/*
 * Checks that raw printing hands bytes over unchanged, and that a destination name leads to the
 * right device, file or error. The fixture tests each work in a temporary folder. Printer ports
 * are redirected into it through SUITE_PORT_ variables, which Env sets for the length of a scope,
 * so no real device is needed.
 */
#include "platform/print/raw.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets an environment variable for one test.
struct Env {
    // Declared before the constructor body uses it: n has been moved from by then, so setenv must
    // read the member. The destructor removes the variable and does not restore an earlier value.
    std::string name;
    Env(std::string n, const std::string& value) : name(std::move(n)) { ::setenv(name.c_str(), value.c_str(), 1); }
    ~Env() { ::unsetenv(name.c_str()); }
};

// Forty byte values, 179 to 218, all above ASCII, so a text conversion on the way would show.
std::string boxCodes() {
    std::string s;
    for (int c = 179; c <= 218; ++c) s.push_back(static_cast<char>(c));
    return s;
}

using RawOutput = testing_support::InTempFolder;

TEST_F(RawOutput, APortGetsTheBytesUnchanged) {
    // A named pipe stands for the port: what the printer would receive is read back.
    auto pipe = folder.path() / "lpt1";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader opens first and without blocking: a plain open of a pipe waits for the other end,
    // which this same thread opens only later.
    int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    Env port("SUITE_PORT_LPT1", pipe.string());
    print::RawOutput out("LPT1");
    // The length is given because a literal with zero bytes would otherwise end at the first of
    // them.
    out.write(std::string("\x1b\x0f\0\0\0", 5));
    out.writeLine(boxCodes());
    out.close();
    // 5 + 40 + 2 = 47 bytes are expected, so one read has ample room.
    char buffer[256];
    ssize_t n = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(n)), std::string("\x1b\x0f\0\0\0", 5) + boxCodes() + "\r\n");
}

TEST_F(RawOutput, AFileTakesItsPlaceOnlyWhenClosed) {
    folder.write("Stampa.txt", "vecchio");
    {
        print::RawOutput out("stampa.TXT");  // names match without regard to case
        out.write(boxCodes());
        EXPECT_EQ(folder.read("Stampa.txt"), "vecchio");
    }  // abandoned: the old file stays
    EXPECT_EQ(folder.read("Stampa.txt"), "vecchio");
    print::RawOutput out("stampa.TXT");
    out.write(boxCodes());
    out.write("\x0c");
    out.close();
    EXPECT_EQ(folder.read("Stampa.txt"), boxCodes() + "\x0c");
    // One entry means neither a temporary file nor a second file spelled stampa.TXT remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no leftovers";
}

TEST_F(RawOutput, DestinationsThatCannotOpenAreClearErrors) {
    Env port("SUITE_PORT_LPT2", (folder.path() / "no-such-device" / "lp1").string());
    ::unsetenv("SUITE_SHARE_ROOT");
    // In turn: a port mapped below a missing folder, a file in a missing folder, a share with no
    // root set, and no name.
    for (const char* line : {"LPT2", "manca\\cartella\\out.txt", "\\\\server\\stampante", ""}) {
        try {
            print::RawOutput out(line);
            ADD_FAILURE() << line << " opened";
        } catch (const print::Error& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
        }
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0) << "nothing written";
}

TEST_F(RawOutput, APortThatIsNotThereIsAnErrorNamingItAndNothingIsMadeUnderItsName) {
    const auto device = folder.path() / "lp1";
    for (const char* line : {"LPT2", "lpt2:", "PRN"}) {
        // Both variables point at the same missing device because PRN follows the mapping of LPT1.
        Env lpt2("SUITE_PORT_LPT2", device.string());
        Env lpt1("SUITE_PORT_LPT1", device.string());
        try {
            print::RawOutput out(line);
            out.write("x");
            out.close();
            ADD_FAILURE() << line << " opened";
        } catch (const print::Error& e) {
            const std::string what = e.what();
            // The name must appear as the caller typed it, so "lpt2:" keeps its small letters and
            // colon.
            EXPECT_NE(what.find(line), std::string::npos) << what;
            EXPECT_NE(what.find(device.string()), std::string::npos) << what;
            EXPECT_NE(what.find("non esiste"), std::string::npos) << what;
        }
        EXPECT_FALSE(std::filesystem::exists(device)) << line;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0) << "nothing written";
}

TEST_F(RawOutput, DevicesAndSharesMapAsDocumented) {
    ::unsetenv("SUITE_PORT_LPT1");
    ::unsetenv("SUITE_PORT_COM2");
    // Ports count from one and devices from zero: LPT1 is lp0, COM2 is ttyS1.
    EXPECT_EQ(print::rawTarget("LPT1"), "/dev/lp0");
    EXPECT_EQ(print::rawTarget("com2:"), "/dev/ttyS1");
    EXPECT_EQ(print::rawTarget("NUL"), "/dev/null");
    Env lpt("SUITE_PORT_LPT1", "/dev/usb/lp0");
    EXPECT_EQ(print::rawTarget("PRN"), "/dev/usb/lp0");
    std::filesystem::create_directories(folder.path() / "shares" / "srv" / "coda");
    Env share("SUITE_SHARE_ROOT", (folder.path() / "shares").string());
    EXPECT_EQ(print::rawTarget("\\\\srv\\coda\\out.prn"), folder.path() / "shares" / "srv" / "coda" / "out.prn");
}

TEST(DestinationLine, AVariableNamedLikeTheDestinationOverridesIt) {
    Env cassa("CASSA", "COM1");
    // "Cassa" finds the variable CASSA, so its value wins over the line passed in; "Ufficio" has
    // none and keeps LPT1.
    EXPECT_EQ(print::destinationLine("Cassa", "LPT1"), "COM1");
    EXPECT_EQ(print::destinationLine("Ufficio", "LPT1"), "LPT1");
}

} // namespace
