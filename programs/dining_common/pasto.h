#pragma once
// The meal choice of the restaurant links' transfer, and what it selects.
#include <cstdint>
#include <string>
#include <string_view>

namespace dining {

enum class Pasto { Nessuno, Pranzo, Cena, Completo };

// The choices of Combo1 in their order: an empty item, "Pranzo", "Cena", "Completo".
inline constexpr const char* kPasti[] = {"", "Pranzo", "Cena", "Completo"};
// The trimmed text of the choice; anything else is no choice.
Pasto pastoDi(std::string_view scelta);

inline constexpr char kSceltaMancante[] = "E' necessario selezionare il tipo di trasferimento addebiti!";
inline constexpr char kTitoloScelta[] = "Scelta passaggio";

// The condition the choice adds to the receipts' criterion: the receipt's time as text, cut to
// five characters and compared as text with "17.00", which is still lunch.
std::string condizionePasto(Pasto pasto);

// The item code a receipt without one is charged on: lunch, dinner or the generic code.
std::int16_t codiceDelPasto(Pasto pasto, std::int16_t pranzo, std::int16_t cena, std::int16_t generico);

} // namespace dining
