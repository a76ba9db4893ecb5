// One workstation's MailLog in the current folder: it prepares the archive as its start does,
// then registers mail <number> of company <company> of 01/02/2003 with the text "<text>".
// "nuova" or "sovrascritta" is told on the standard error.
#include "programs/MailLog/archivio_mail.h"

#include "testing/gate.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace maillog;
    if (argc != 4) return 2;
    const std::filesystem::path qui = std::filesystem::current_path();
    try {
        testing_support::atGate();
        CreaArchivioMail(qui);
        Mail m;
        m.chiave = {argv[1], static_cast<int16_t>(std::atoi(argv[2])), "20030201"};
        m.NomeCliente = "ROSSI MARIO";
        m.DataArrivo = m.DataPartenza = " ";
        m.Testo = argv[3];
        m.Oggetto = "CONFERMA";
        std::fprintf(stderr, registraMail(m, qui) == Registrata::Nuova ? "nuova\n" : "sovrascritta\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "errore: %s\n", e.what());
        return 1;
    }
    return 0;
}
