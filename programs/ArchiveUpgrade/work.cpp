/*
 * Turns rows done into a percentage and lists the rows a copy left out.
 */
#include "programs/ArchiveUpgrade/work.h"

namespace archiveupgrade {

void Avanzamento::riga() {
    ++fatte_;
    if (righe_ <= 0) return;
    // With 200 rows the first gives 0.5, cut to 0, which ultimo_ already holds, so nothing is
    // told; the second gives 1 and is told.
    const int p = static_cast<int>(100.0 / static_cast<double>(righe_) * static_cast<double>(fatte_));
    if (p != ultimo_) {
        ultimo_ = p;
        p_.avanzamento(p);
    }
}

Avanzamento::Avanzamento(Progress& p, long righe) : p_(p), righe_(righe) {}

std::string righeEscluse(const std::vector<Conteggio>& conteggi) {
    std::string out;
    for (const Conteggio& c : conteggi)
        if (c.escluse > 0)
            out += "\r\n" + c.file + ", " + c.tabella + ": " + std::to_string(c.escluse);
    if (out.empty()) return out;
    return "\r\n\r\nRighe non copiate perché senza numero d'albergo (NumeroHotel 0 o vuoto):" + out;
}

} // namespace archiveupgrade
