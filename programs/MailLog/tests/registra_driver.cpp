// One workstation's MailLog in the current folder: it prepares the archive as its start does,
// then registers mail <number> of company <company> of 01/02/2003 with the text "<text>" (for
// reservation [reservation], none by default).
// "nuova" or "sovrascritta" is told on the standard error.
#include "programs/MailLog/archivio_mail.h"

#include "testing/gate.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace maillog;
    if (argc != 4 && argc != 5) return 2;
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
        if (argc == 5) m.NPrenotazione = std::atoi(argv[4]);
        const EsitoMail e = registraMail(m, {}, qui);
        if (e.esito == Registrata::Altrui) {
            // No clerk to ask: another's mail is never replaced.
            std::fprintf(stderr, "%s Nulla è stato registrato.\n", mailAltrui(e.altrui).c_str());
            return 1;
        }
        std::fprintf(stderr, e.esito == Registrata::Nuova ? "nuova\n" : "sovrascritta\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "errore: %s\n", e.what());
        return 1;
    }
    return 0;
}
