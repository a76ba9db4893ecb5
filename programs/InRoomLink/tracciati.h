#pragma once
// The fixed-width records exchanged with the in-room system: every output record is a list of
// fields, each with its width, the side its blanks go and whether a longer text is cut; and
// the received lines read by character position.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inroomlink {

enum class Lato { Destra, Sinistra };  // where the blanks go

struct Formato {
    int larghezza;
    Lato lato = Lato::Destra;
    bool taglia = true;  // false: a longer value stays whole (an amount is never cut)
};

inline constexpr Formato kCodice{2};
inline constexpr Formato kCamera{12};
inline constexpr Formato kData{10};
inline constexpr Formato kOra{8};
inline constexpr Formato kNome{20};
inline constexpr Formato kSesso{1};
inline constexpr Formato kNazione{3};
inline constexpr Formato kOspite{40};
inline constexpr Formato kProgressivo{10};
inline constexpr Formato kDescrizione{30};
inline constexpr Formato kImporto{7, Lato::Destra, false};
inline constexpr Formato kInterno{12};

struct Campo {
    Formato formato;
    std::string valore;
};

std::string campo(const Formato& f, std::string_view valore);
std::string record(const std::vector<Campo>& campi);

// yyyymmdd as yyyy/mm/dd, by character position.
std::string dataIdea(std::string_view yyyymmdd);

// Characters `da` to `a` (1-based, inclusive) of a line; what lies beyond its end is empty.
std::string caratteri(std::string_view riga, size_t da, size_t a);

// A received line: its kind and the room at characters 3-14, trimmed.
struct Ricevuto {
    std::string tipo;
    std::string camera;
};

// A pay-television purchase as it goes to the charge file. std::runtime_error (in Italian)
// when the line is shorter than its fields or the amount is no number.
struct Acquisto {
    std::string camera;
    std::string data;    // yymmdd
    std::string ora;     // hhmm
    std::string titolo;  // characters 43-72, as they stand
    std::string importo;
};
Acquisto leggiAcquisto(std::string_view riga);
// "1", room, date, time, title, amount: a comma, CR or LF inside a field becomes a blank.
std::string rigaPayTv(const Acquisto& a);

// A message from a room: the code (288-290), the flag (291) and the text (33-287, trimmed on
// the right). std::runtime_error when the line is shorter than the flag.
struct Messaggio {
    std::string codice;
    std::string flag;
    std::string testo;
};
Messaggio leggiMessaggio(std::string_view riga);

// The first line of a received file: its kind and room. std::runtime_error for an empty
// file or one too short to name a room.
Ricevuto leggiRicevuto(std::string_view riga);

} // namespace inroomlink
