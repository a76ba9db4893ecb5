// What the programs ship (report layouts), as an installation puts it in the archives folder,
// and the exported files some programs read from drive C.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"

#include <system_error>

namespace demo {

namespace {

namespace fs = std::filesystem;

// In the build folder, install/<Program>/ beside the programs: the builder lies in bin/, its
// tests in tests/. Installed, <prefix>/share/hotel-suite/<Program>/, the builder in <prefix>/bin.
fs::path installFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path up = exe.parent_path().parent_path();
    for (const fs::path& p : {exe.parent_path() / "install", up / "bin" / "install", up / SUITE_INSTALL_DATADIR})
        if (fs::is_directory(p, ec)) return p;
    return {};
}

} // namespace

void copyInstalledFiles(const std::filesystem::path& folder) {
    const fs::path from = installFolder();
    if (from.empty()) return;
    for (const auto& program : fs::directory_iterator(from))
        if (program.is_directory())
        for (const auto& f : fs::directory_iterator(program.path()))
            if (f.is_regular_file() && !fs::exists(folder / f.path().filename()))
                fs::copy_file(f.path(), folder / f.path().filename());
}

void makeDriveFiles(const std::filesystem::path& folder) {
    const fs::path c = folder / kCartellaDischi / "c";
    fs::create_directories(c);
    files::writeLines(c / "anagrafica.txt",
                      {"\"RagioneSociale;;Indirizzo;;CAP;;Citta;;Lingua;;Note;;\"",
                       "\"Agenzia Lago Blu;;via Regina 40;;22100;;Como;;IT;;agenzia storica;;\"",
                       "\"Reisebüro Sonne;;Hauptstraße 8;;80331;;München;;DE;;;;\"",
                       "\"Viaggi dell'Orso;;corso Italia 12;;20122;;Milano;;IT;;convenzione 2025;;\""});
    files::writeLines(c / "cont.txt",
                      {"\"RagioneSociale;;Indirizzo;;Tipologia;;Contatto;;DataEvento;;DescrizioneEvento;;TipoEvento;;"
                       "NoteEvento;;FattoEvento;;Note;;Categoria;;\"",
                       "\"Agenzia Lago Blu;;via Regina 40;;AGENZIA;;Laura Neri;;10/01/2025;;Rinnovo contratto;;VISITA;;"
                       "portare listino;;S;;;;A;;\"",
                       // An export that broke a record over three lines.
                       "\"Reisebüro Sonne;;Hauptstraße 8;;AGENZIA;;",
                       "Klaus Weber;;;;Richiesta gruppi;;TELEFONATA;;",
                       "30 persone a maggio;;N;;;;B;;\"",
                       "\"Viaggi dell'Orso;;corso Italia 12;;AGENZIA;;Paolo Riva;;02/02/2025;;Fiera;;INCONTRO;;;;S;;;;A;;\""});
}

} // namespace demo
