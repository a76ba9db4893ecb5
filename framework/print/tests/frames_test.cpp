// A framed table whose names hold the normaliser's apostrophe "´" and the capitals "À" and
// "Ù", codes that are also pieces of the frame: in every conversion form, on every output,
// the frame prints as a frame and the names as written.
#include "framework/print/anteprima.h"
#include "framework/print/anteprima1.h"
#include "framework/print/conversion.h"
#include "framework/print/menu_stampa.h"
#include "framework/print/tests/fixture.h"
#include "framework/program_state.h"
#include "platform/text/cp1252.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace framework::print;
using print_tests::settle;
using print_tests::Workstation;

namespace {

std::string rule(char left, char join, char right) {
    return left + std::string(20, '\xC4') + join + std::string(6, '\xC4') + right;
}

// ┌───┬───┐ / │D´AMERICA CITTÀ PIÙ │    12│ / ├───┼───┤ / │CAFFE´ ...│     3│ / └───┴───┘
const std::vector<std::string> kTable = {
    rule('\xDA', '\xC2', '\xBF'),
    "\xB3" "D\xB4" "AMERICA CITT\xC0 PI\xD9 \xB3    12\xB3",
    rule('\xC3', '\xC5', '\xB4'),
    "\xB3" "CAFFE\xB4" "              \xB3     3\xB3",
    rule('\xC0', '\xC1', '\xD9'),
};

const std::string kDashes(29, '-');
const std::string kSeparator = "|" + std::string(27, '-') + "|";

struct Form {
    const char* name;
    Conversione conversion;
    std::vector<std::string> printed;
};

// ConvertiRiga lower-cases the accented capitals; ConvertiBordi leaves letters alone.
const std::vector<Form> kForms = {
    {"ConvertiRiga", Conversione::Riga,
     {kDashes, "|D'AMERICA CITT\xE0 PI\xF9 |    12|", kSeparator, "|CAFFE'              |     3|", kDashes}},
    {"ConvertiRiga acuto", Conversione::RigaAcuto,
     {kDashes, "|D'AMERICA CITT\xE0 PI\xF9 |    12|", kSeparator, "|CAFFE'              |     3|", kDashes}},
    {"ConvertiBordi", Conversione::Bordi,
     {kDashes, "|D'AMERICA CITT\xC0 PI\xD9 |    12|", kSeparator, "|CAFFE'              |     3|", kDashes}},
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
        folder.write("fd1", crlf(kTable));
    }
    Workstation ws{"1"};
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;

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

TEST_F(Frames, PortOrFileInEachForm) {
    print_tests::printTables(archives, "");
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.name);
        auto m = menu(f.conversion);
        m->Combo1->setCurrentIndex(1);  // Matrice, the file uscita.prn
        m->Chk->setChecked(false);
        m->Tasto(0).click();
        EXPECT_EQ(folder.read("uscita.prn"), std::string("\x1B\x12\0\0\0", 5) + " \r\n" + crlf(f.printed) + "\x0C");
    }
    EXPECT_EQ(folder.read("fd1"), crlf(kTable)) << "the report file keeps its bytes";
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Frames, BothPreviewsInEachForm) {
    print_tests::printTables(archives, "");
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
    }
}

TEST_F(Frames, PdfInEachFormAndWithK) {
    for (const char* letters : {"", "K"}) {
        std::filesystem::remove_all(folder.path() / "AnagraficaHotels.mdb");
        std::filesystem::remove_all(folder.path() / "Stampanti.mdb");
        std::filesystem::remove_all(folder.path() / "Contatori.mdb");
        print_tests::printTables(archives, letters);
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
                EXPECT_NE(shown.find(utf8(u8"\u2502D\u00B4AMERICA CITT\u00C0 PI\u00D9 \u2502    12\u2502")), std::string::npos) << shown;
                EXPECT_NE(shown.find(utf8(u8"\u2502CAFFE\u00B4")), std::string::npos) << shown;
                EXPECT_NE(shown.find(utf8(u8"\u2514\u2500\u2500")), std::string::npos) << shown;
                EXPECT_NE(shown.find(utf8(u8"\u2500\u2500\u2524")), std::string::npos) << shown;
                EXPECT_NE(shown.find(utf8(u8"\u2500\u2500\u2518")), std::string::npos) << shown;
                if (f.conversion == Conversione::Riga) testing_ui::savePdfPages(pdf, "Frames-K");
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
