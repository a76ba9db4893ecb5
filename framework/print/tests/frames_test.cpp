// A framed table whose names hold the normaliser's apostrophe "´" and the capitals "È", "À",
// "Ä", "Ö", "Ü", "É", alone, doubled and against the frame: bytes that are also pieces of the
// frame in the report file. In every conversion form, on every output, the frame the report
// drew prints as a frame and the names as written.
#include "framework/print/anteprima.h"
#include "framework/print/anteprima1.h"
#include "framework/print/conversion.h"
#include "framework/print/menu_stampa.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/print/tests/fixture.h"
#include "framework/program_state.h"
#include "platform/text/cp1252.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace framework::print;
using print_tests::settle;
using print_tests::Workstation;

namespace {

const std::vector<int> kWidths = {20, 6};

// ┌───┬───┐ │IVA È INCLUSA│12│ │À LA CARTE│3│ ├───┼───┤ │JÄÄSKELÄINEN ÖÖ ÜÜ É│À│ │D´ANGELO CITTÀ│1│ └───┴───┘
const std::vector<std::string> kTable = {
    rule(box::TopLeft, kWidths, box::Down, box::TopRight),
    row({"IVA \xC8 INCLUSA       ", "    12"}),
    row({"\xC0 LA CARTE          ", "     3"}),
    rule(box::Right, kWidths, box::Cross, box::Left),
    row({"J\xC4\xC4SKEL\xC4INEN \xD6\xD6 \xDC\xDC \xC9", "     \xC0"}),
    row({"D\xB4" "ANGELO CITT\xC0      ", "     1"}),
    rule(box::BottomLeft, kWidths, box::Up, box::BottomRight),
};

// The report file holds the frame as code page 437 bytes, beside the same bytes as letters.
const std::vector<std::string> kFile = {
    "\xDA" + std::string(20, '\xC4') + "\xC2" + std::string(6, '\xC4') + "\xBF",
    "\xB3IVA \xC8 INCLUSA       \xB3    12\xB3",
    "\xB3\xC0 LA CARTE          \xB3     3\xB3",
    "\xC3" + std::string(20, '\xC4') + "\xC5" + std::string(6, '\xC4') + "\xB4",
    "\xB3J\xC4\xC4SKEL\xC4INEN \xD6\xD6 \xDC\xDC \xC9\xB3     \xC0\xB3",
    "\xB3" "D\xB4" "ANGELO CITT\xC0      \xB3     1\xB3",
    "\xC0" + std::string(20, '\xC4') + "\xC1" + std::string(6, '\xC4') + "\xD9",
};

const std::string kDashes(29, '-');
const std::string kSeparator = "|" + std::string(27, '-') + "|";

struct Form {
    const char* name;
    Conversione conversion;
    std::vector<std::string> printed;
};

// Every form prints the letters as written; the normaliser's "´" as "'".
const std::vector<std::string> kPrinted = {
    kDashes, "|IVA \xC8 INCLUSA       |    12|", "|\xC0 LA CARTE          |     3|", kSeparator,
    "|J\xC4\xC4SKEL\xC4INEN \xD6\xD6 \xDC\xDC \xC9|     \xC0|", "|D'ANGELO CITT\xC0      |     1|", kDashes};
const std::vector<Form> kForms = {
    {"ConvertiRiga", Conversione::Riga, kPrinted},
    {"ConvertiRiga acuto", Conversione::RigaAcuto, kPrinted},
    {"ConvertiBordi", Conversione::Bordi, kPrinted},
};

std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

class Frames : public testing_support::InArchivesFolder {
protected:
    Frames() {
        state.NumeroHotel = 1;
        writeReport(kTable, folder.path());
    }
    Workstation ws{"1"};
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;

    // The printer tables anew, with these option letters.
    void tables(const char* letters) {
        for (const char* a : {"AnagraficaHotels.mdb", "Stampanti.mdb", "Contatori.mdb"})
            std::filesystem::remove_all(folder.path() / a);
        print_tests::printTables(archives, letters);
    }

    std::unique_ptr<MenuStampa> menu(Conversione conversion) {
        MenuForm f;
        f.wordCopy = false;
        f.conversion = conversion;
        auto m = std::make_unique<MenuStampa>(state, f, folder.path());
        m->show();
        settle();
        return m;
    }
};

} // namespace

TEST(FramesAndNames, EachLineInEachForm) {
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.name);
        for (size_t i = 0; i < kTable.size(); ++i) {
            std::string line = kTable[i];
            EXPECT_EQ(converti(line, f.conversion), f.printed[i]) << "line " << i;
        }
    }
}

TEST_F(Frames, TheReportFileKeepsTheBoxBytes) {
    EXPECT_EQ(folder.read("fd1"), crlf(kFile));
}

TEST_F(Frames, PortOrFileInEachFormAndWithK) {
    for (const char* letters : {"", "K"}) {
        tables(letters);
        for (const Form& f : kForms) {
            SCOPED_TRACE(std::string(f.name) + " " + letters);
            auto m = menu(f.conversion);
            m->Combo1->setCurrentIndex(1);  // Matrice, the file uscita.prn
            m->Chk->setChecked(false);
            m->Tasto(0).click();
            // With K the port gets the report's own bytes.
            EXPECT_EQ(folder.read("uscita.prn"),
                      std::string("\x1B\x12\0\0\0", 5) + " \r\n" + crlf(*letters ? kFile : f.printed) + "\x0C");
        }
    }
    EXPECT_EQ(folder.read("fd1"), crlf(kFile)) << "the report file keeps its bytes";
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Frames, BothPreviewsInEachForm) {
    print_tests::printTables(archives, "K");  // the previews convert whatever the letters say
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.name);
        Anteprima a({}, f.conversion, folder.path());
        a.show();
        settle();
        EXPECT_EQ(a.shownText(), crlf(f.printed));
        Anteprima1 e(state, {}, f.conversion, folder.path());
        e.show();
        settle();
        EXPECT_EQ(e.lines(), f.printed);
        if (f.conversion == Conversione::Bordi) {
            testing_ui::saveScreenshot(a, "Frames-Anteprima");
            testing_ui::saveScreenshot(e, "Frames-Anteprima1");
        }
    }
}

// A file that this run did not write (an older report, one a preview saved as text) holds no
// drawn frame: every byte of it prints as the letter it is.
TEST_F(Frames, AReportNotWrittenHereIsAllLetters) {
    Workstation other("2");
    folder.write("fd2", crlf(kFile));
    print_tests::printTables(archives, "");
    auto m = menu(Conversione::Bordi);
    m->Combo1->setCurrentIndex(1);
    m->Chk->setChecked(false);
    m->Tasto(0).click();
    std::vector<std::string> letters = kFile;
    for (auto& l : letters)
        for (char& c : l)
            if (c == '\xB4') c = '\'';
    EXPECT_EQ(folder.read("uscita.prn"), std::string("\x1B\x12\0\0\0", 5) + " \r\n" + crlf(letters) + "\x0C");
}

TEST_F(Frames, PdfInEachFormAndWithK) {
    for (const char* letters : {"", "K"}) {
        tables(letters);
        for (const Form& f : kForms) {
            SCOPED_TRACE(std::string(f.name) + " " + letters);
            const auto pdf = folder.path() / "stampa.pdf";
            std::filesystem::remove(pdf);
            {
                testing_ui::PdfPrinters printers(pdf);
                auto m = menu(f.conversion);
                m->Tasto(0).click();
            }
            const std::string shown = testing_ui::pdfText(pdf);
            if (*letters == 'K') {
                // Unconverted: the frame drawn in its own lines, the names in their own letters.
                for (const char8_t* l :
                     {u8"\u250C\u2500\u2500", u8"\u2500\u252C\u2500", u8"\u2500\u2500\u2510",
                      u8"\u2502IVA \u00C8 INCLUSA       \u2502    12\u2502", u8"\u2502\u00C0 LA CARTE          \u2502     3\u2502",
                      u8"\u251C\u2500\u2500", u8"\u2500\u253C\u2500", u8"\u2500\u2500\u2524",
                      u8"\u2502J\u00C4\u00C4SKEL\u00C4INEN \u00D6\u00D6 \u00DC\u00DC \u00C9\u2502     \u00C0\u2502",
                      u8"\u2502D\u00B4ANGELO CITT\u00C0      \u2502     1\u2502", u8"\u2514\u2500\u2500",
                      u8"\u2500\u2534\u2500", u8"\u2500\u2500\u2518"})
                    EXPECT_NE(shown.find(utf8(l)), std::string::npos) << utf8(l) << "\n" << shown;
                if (f.conversion == Conversione::Bordi) testing_ui::savePdfPages(pdf, "Frames-K");
            } else {
                for (const auto& line : f.printed)
                    EXPECT_NE(shown.find(text::cp1252ToUtf8(line)), std::string::npos) << line << "\n" << shown;
                testing_ui::savePdfPages(pdf, std::string("Frames-") + (f.conversion == Conversione::Riga        ? "Riga"
                                                                        : f.conversion == Conversione::RigaAcuto ? "Acuto"
                                                                                                                 : "Bordi"));
            }
        }
    }
}
