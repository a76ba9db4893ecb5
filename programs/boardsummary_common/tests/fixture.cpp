/*
 * Builds the guest archives as empty tables, then lets a test add one board line or one charge at
 * a time. archiviOspiti has to come first, since riga and addebito add rows to the files it
 * creates.
 */
#include "programs/boardsummary_common/tests/fixture.h"

#include "archives/definitions.h"

namespace boardsummary_test {

namespace F = archives::file;

void archiviOspiti(const testing_support::ArchivesFolder& archives) {
    for (const char* f : {F::SchedaCliente, F::SchedaStoricoClienti, F::Arrangiamento, F::ArrangiamentoStoricoClienti,
                          F::ContoCliente, F::ContoStoricoClienti, F::Arrangiamenti})
        archives.create(f);
    archives.add(F::Arrangiamenti, "NomiArrangiamenti", {"Sigla", "Descrizione", "Tipo"},
                 {{"HB", "Mezza pensione", "M"},
                  {"FB", "Pensione completa", "P"},
                  {"BB", "Pernottamento e colazione", "C"},
                  {"AI", "Tutto compreso", "A"}});
}

void riga(const testing_support::ArchivesFolder& archives, const char* file, int cliente, const char* arrangiamento,
          int voce, const char* da, const char* a, int conto) {
    // The values follow the column list, not the parameter order: the dates come before the item.
    archives.add(file, "Arrangiamento",
                 {"CodiceCliente", "NumeroConto", "Arrangiamento", "DataInizio", "DataFine", "VoceAddebito"},
                 {{cliente, conto, arrangiamento, da, a, voce}});
}

void addebito(const testing_support::ArchivesFolder& archives, const char* file, int cliente, const char* giorno,
              int voce, int64_t importo) {
    // `importo` is in whole units, so 25 is stored as 25.00.
    archives.add(file, "Conto_Cliente", {"CodiceCliente", "DataAddebito", "VoceAddebito", "Importo"},
                 {{cliente, giorno, voce, euro(importo)}});
}

} // namespace boardsummary_test
