#pragma once
// The links' one-line folder settings files: a folder kept as typed and put directly in front
// of a file name, so it ends with a backslash; ".\" (the archives folder) by default.
#include "framework/loaded_record.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace links {

namespace fs = std::filesystem;

inline constexpr char kCartellaIniziale[] = ".\\";

// Line 1 of `file` in the archives folder `archivi`, untrimmed; ".\" when the file is missing.
std::string leggiCartella(const fs::path& archivi, std::string_view file);
// `cartella` as the only line of `file`.
void scriviCartella(const fs::path& archivi, std::string_view file, std::string_view cartella);
bool cartellaImpostata(const fs::path& archivi, std::string_view file);
// The settings form's save: `cartella` written while `file` still holds `letta`, the folder the
// clerk was shown (under the file's lock); framework::ChangedElsewhere otherwise, nothing written.
void cambiaCartella(const fs::path& archivi, std::string_view file, const std::string& letta,
                    std::string_view cartella);

// The input box asked again as long as the answer is empty or blank (Cancel included); the
// answer as typed.
std::string chiediFinoARisposta(const std::string& domanda, const std::string& titolo, const std::string& iniziale);

// The file `nome` in the typed folder `cartella`, read the Windows way from the archives
// folder; files::Error for a device or a network name.
fs::path fileInCartella(const fs::path& archivi, std::string_view cartella, std::string_view nome);

} // namespace links
