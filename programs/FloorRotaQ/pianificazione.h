#pragma once
// The day's floor plan on the hotel's quality-system form: one page of 80 columns with the
// form's header and footer, a framed table of what happens in each room of the range, the
// day's totals and the write-in block for the front desk.
#include "programs/floorrota_common/regole.h"

#include <filesystem>
#include <string>
#include <vector>

namespace floorrotaq {

// The form's identification texts, fixed by the site's quality system; blank until it sets
// them in the site settings, section "FloorRotaQ".
struct ModuloQualita {
    std::string CodiceModulo;         // header line 1, right part (22)
    std::string RiferimentoArchivio;  // header line 2, right part (22)
    std::string RevisioneModulo;      // header line 4, right part (22)
    std::string PercorsoDocumento;    // next-to-last line (up to 74)
    std::string PiedeModulo;          // last line (74)
};

inline constexpr char kSezioneImpostazioni[] = "FloorRotaQ";

// The five texts as the site settings hold them, each cut or padded to its width.
ModuloQualita moduloDalleImpostazioni();

// The plan's lines, margin included, on the rules' quality-form options; every room of the
// range is listed, whatever `giro.inutilizzate` says. Reads NumeriCamere, TipiCamere, AnagraficaHotels, the
// reservation lines and headers and Scheda_Cliente of `folder` (empty: the archives folder);
// a RunError naming an archive that cannot be read.
std::vector<std::string> Pianificazione(const floorrota::ParametriGiro& giro, const ModuloQualita& modulo,
                                        const std::filesystem::path& folder = {});

// Writes the plan of the desk's request anew into the workstation's report file; a failure
// leaves the previous report whole.
void StampaPianificazione(const floorrota::ParametriGiro& giro, const std::filesystem::path& folder = {});

} // namespace floorrotaq
