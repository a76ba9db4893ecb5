#pragma once
// Files written once for every workstation of the hotel, numbered 0 to $NTerm.
#include "platform/files/files.h"

#include <functional>
#include <string>

namespace framework {

// The highest workstation number: $NTerm's leading digits, 0 when it is missing or not a
// number; held at kPostazioniMassime so that a mistyped value cannot fill the folder.
inline constexpr int kPostazioniMassime = 999;
int numeroPostazioni();

// Replaces, in `folder`, the file `nome(n)` of each workstation n from 0 to numeroPostazioni()
// with `contenuto`; a file that cannot be written is skipped and the walk goes on. The number
// of files written.
int scriviPerPostazione(const files::fs::path& folder, const std::function<std::string(int)>& nome,
                        const std::string& contenuto);

} // namespace framework
