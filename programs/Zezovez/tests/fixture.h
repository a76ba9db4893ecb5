#pragma once
// A small hotel for the per-company summary: the items and arrangements of the three plans, a
// board letter outside them, a bar item, the rooms, and the departed guests' holders.
#include "archives/definitions.h"
#include "platform/text/currency.h"
#include "testing/archives/archive_folder.h"

#include <filesystem>
#include <string>

namespace zezovez_test {

namespace F = archives::file;

inline db::Value euro(long cents) { return db::Value(text::Currency::fromRaw(cents * 100)); }

inline void albergo(const testing_support::ArchivesFolder& a, const std::filesystem::path& storico) {
    a.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "CodiceAssistenza"}, {{1, 1, " "}});
    // 1 bed and breakfast in no arrangement, 2 half board, 3 full board, 4 of letter "S", 10 the bar.
    a.add(F::VociFattura, "VociFattura", {"Codice", "Descrizione", "Reparto"},
          {{1, "PERNOTTAMENTO", "ARR"}, {2, "MEZZA PENSIONE", "ARR"}, {3, "PENSIONE COMPLETA", "ARR"},
           {4, "SOLO CAMERA", "ARR"}, {10, "BAR", "BAR"}});
    a.add(F::Arrangiamenti, "Arrangiamenti", {"Sigla", "CodiceVoce"}, {{"MP", 2}, {"PC", 3}, {"SC", 4}});
    a.add(F::Arrangiamenti, "NomiArrangiamenti", {"Sigla", "Tipo"}, {{"MP", "M"}, {"PC", "P"}, {"SC", "S"}});
    a.add(F::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Tipologia"},
          {{1, "DB", "C"}, {1, "SG", "C"}, {1, "SER", "S"}, {2, "XX", "C"}});
    a.add(F::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera", "PostiLetto"},
          {{1, "101", "DB", 2}, {1, "102", "DB", 2}, {1, "103", "SG", 1}, {1, "900", "SER", 0}, {2, "201", "DB", 2},
           {2, "202", "XX", 3}});
    testing_support::ArchivesFolder h(storico);
    h.create(F::ContoStoricoClienti);
    h.add(F::DittaStoricoClienti, "Ditta_Intestataria", {"CodiceCliente", "CodiceDittaAbituale", "RagioneSociale"},
          {{100, 7, "ALFA SRL"}, {101, 0, "BETA SNC"}, {102, 7, "ALFA S.R.L."}, {300, 9, "GAMMA SPA"},
           {100, 8, "ALTRO CONTO"}});
    h.create(F::SchedaStoricoClienti);
}

// Charge lines of departed guests: client, room, day, item, quantity, amount in cents.
inline void addebiti(const std::filesystem::path& storico, const testing_support::Rows& righe) {
    testing_support::Rows r;
    for (const auto& x : righe) r.push_back({x[0], x[1], x[2], x[3], x[4], euro(x[5].toLong())});
    testing_support::ArchivesFolder(storico).add(F::ContoStoricoClienti, "Conto_Cliente",
                                                 {"CodiceCliente", "NumeroCamera", "DataAddebito", "VoceAddebito",
                                                  "Quantit\xE0", "Importo"},
                                                 r);
}

} // namespace zezovez_test
