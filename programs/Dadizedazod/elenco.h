#pragma once
// The commission check: the payments of one payment form, or the documents of one company,
// agency or agent, over a period, each with its amount, the commission at the typed
// percentage and what is left, and the totals.
#include "framework/filtered/engine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dadizedazod {

enum class Riferimento : int16_t { Carta = 0, Ditta = 1, Agenzia = 2, Agente = 3 };

inline constexpr char kTutti[] = "<tutti>";
inline constexpr char kLordo[] = "Lordo";
inline constexpr char kNetto[] = "Netto";

// What the desk hands over, in the desk's order.
struct DatiElenco {
    Riferimento tipo = Riferimento::Carta;
    int16_t codice = 0;            // the company's or agency's Codice; 0 when none
    std::string nome;              // the reference's name as in the name box
    std::string dal, al;           // dd/mm/yyyy
    std::string documento = kTutti;  // "<tutti>", "Fattura n." or "Ricevuta n."
    int32_t primaVoce = 0, ultimaVoce = 0;  // item range (kinds 1-3)
    std::string base = kLordo;     // "Lordo" or "Netto" (kinds 1-3)
    float percentuale = 0;         // commission percentage
    float iva = 0;                 // VAT percentage on the commission (kinds 1-3, "Netto")
};

using Orologio = std::function<framework::filtered::Clock()>;

// The report's lines (126 wide after 16 empty ones) from the archives of `folder`, for hotel
// `hotel`. `calcoloNetto` false prints 0 as each line's net (the total keeps the real nets).
// A framework::RunError names an archive that cannot be read.
std::vector<std::string> ElencoDadizedazod(const std::filesystem::path& folder, const DatiElenco& dati, int hotel,
                                           bool calcoloNetto, const Orologio& orologio = framework::filtered::Clock::now);

// The report written anew into the workstation's report file fd<PCLocal> of `folder`.
void StampaDadizedazod(const std::filesystem::path& folder, const DatiElenco& dati, int hotel, bool calcoloNetto,
                       const Orologio& orologio = framework::filtered::Clock::now);

} // namespace dadizedazod
