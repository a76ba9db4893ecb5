#pragma once
// The breakfast vouchers: the rooms in house of a room type, and one framed voucher per picked
// room drawn straight on the printer, two to a row, with the logos and the site's fixed text.
#include "platform/print/printer.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace breakfastslips {

// The site's fixed text, the logos and the last entry of the room-type list.
inline constexpr const char kFileTesti[] = "BreakfastSlips.txt";
inline constexpr const char kLogo1[] = "logo1.jpg";
inline constexpr const char kLogo2[] = "logo2.jpg";
inline constexpr const char kTutti[] = "<tutti>";

// Lines 1 to 5 of BreakfastSlips.txt, the same on every voucher.
using TestiBuono = std::array<std::string, 5>;

// The room-type list: "Sigla" padded to 6, a blank, "Descrizione", for each type counted in
// the hotel's capacity, by Sigla; then "<tutti>". Read from TipiCamere in `folder`.
std::vector<std::string> vociTipi(const std::filesystem::path& folder = {});

// The type code of an entry of that list: its first 6 characters, trimmed.
std::string codiceTipo(std::string_view voce);

// The room list for a type code: one entry per first guest of a room not departed (all
// rooms when the code is empty or "<tutti"), the room padded to 6, a blank and the name,
// in room order. Read from Scheda_Cliente and NumeriCamere in `folder`.
std::vector<std::string> vociCamere(std::string_view codice, const std::filesystem::path& folder = {});

// The room and the name of an entry of the room list.
struct Camera {
    std::string numero;
    std::string nome;
};
Camera cameraDi(std::string_view voce);

// The first five lines of BreakfastSlips.txt in `folder`; missing lines, or a missing file,
// are empty.
TestiBuono leggiTesti(const std::filesystem::path& folder = {});

// Draws a voucher for each item whose `selected` is true, in list order, on `printer`: four
// rows of two a page, each page a job of its own. The logos are taken from `folder` where
// they are readable pictures. An empty list draws nothing.
void StampaBuoniColazione(const std::vector<std::string>& items, const std::vector<bool>& selected,
                          const TestiBuono& testi, const std::filesystem::path& folder, print::Printer& printer);

} // namespace breakfastslips
