/*
 * Builds the fixed top of form C/59 as text lines with box characters. righeTestataC59 lays out
 * the three-cell band itself and uses rigaNelRiquadro for the full-width lines below it.
 */
#include "programs/statreturn_common/testata_c59.h"

#include "programs/statreturn_common/modello_c59.h"

#include "framework/print/report_cells.h"

namespace stats {

namespace box = framework::print::box;
using framework::print::figure;
using framework::print::rule;

// `prima` plus the text may fill at most the width less 2; beyond that the unsigned subtraction
// wraps. In 80 columns, 23 blanks and a 32-character title leave 23 blanks on the right.
std::string rigaNelRiquadro(size_t prima, std::string_view testo) {
    const std::string v(1, box::V);
    return v + std::string(prima, ' ') + std::string(testo) +
           std::string(kLarghezzaModello - 2 - prima - testo.size(), ' ') + v;
}

std::vector<std::string> righeTestataC59(long pagina) {
    const std::string V(1, box::V);
    const std::string vuota = rigaNelRiquadro(0, "");
    // Cells of 12, 52 and 12 plus four verticals make 80. A changed text must keep its cell's
    // width, as 21 + 9 + 22 = 52 does in the middle one.
    return {rule(box::TopLeft, {12, 52, 12}, box::Down, box::TopRight),
            V + " Mod. RAVER " + V + std::string(21, ' ') + "I S T A T" + std::string(22, ' ') + V + " Num. Prog. " + V,
            V + "   C / 59   " + V + std::string(52, ' ') + V + std::string(6, ' ') + figure(pagina, 3) +
                std::string(3, ' ') + V,
            rule(box::Right, {12, 52, 12}, box::Up, box::Left),
            rigaNelRiquadro(23, "ISTITUTO NAZIONALE DI STATISTICA"),
            rigaNelRiquadro(6, "ENTE NAZIONALE ITALIANO PER IL TURISMO  DIPARTIMENTO PER IL TURISMO"),
            vuota,
            rigaNelRiquadro(26, "RILEVAZIONE DEL MOVIMENTO"),
            rigaNelRiquadro(21, "DEI CLIENTI NEGLI ESERCIZI RICETTIVI"),
            vuota};
}

} // namespace stats
