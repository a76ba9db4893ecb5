#pragma once
// The allotment summary of one company or agency of one hotel: per room type, month and
// night, the rooms held in allotment (reservations of kind R) and the rooms sold to it (room
// lines of the reservations drawn on its allotments and of its confirmed ones, and its guests
// in house and departed), with the three totals and the share sold. Both programs of the
// family print it: BlockTally2 over a range of months, BlockTally1 over one year.
#include "platform/text/dates.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace blocktally {

inline constexpr int kTipi = 19;    // counted room types at most; the slot after them is "TOT. "
inline constexpr int kTot = kTipi;  // the totals' slot index
inline constexpr int kRighe = 33;   // row 1 the rooms, 2 the allotment, 3..33 days 1..31
inline constexpr const char kSiglaTotale[] = "TOT. ";

enum class Titolare { Ditta, Agenzia };

struct Mese {
    int anno = 0;
    int mese = 0;  // 1..12
    friend bool operator==(const Mese&, const Mese&) = default;
};

// A period field the report cannot run with: the message for the clerk and the field at
// fault (0..3 the BlockTally2 fields in their order, 0 BlockTally1's year).
class CampoRifiutato : public std::runtime_error {
public:
    CampoRifiutato(int campo, const std::string& messaggio) : std::runtime_error(messaggio), campo_(campo) {}
    int campo() const { return campo_; }

private:
    int campo_;
};

// The months from M1 of Y1 to M2 of Y2, as typed; none when the start comes after the end.
// CampoRifiutato for a year that is not a number of four digits, a month that is not a
// number from 1 to 12, or a range of more than twelve months.
std::vector<Mese> mesiDelPeriodo(const std::string& Y1, const std::string& M1, const std::string& Y2,
                                 const std::string& M2);
// The twelve months of the year Y.
std::vector<Mese> mesiDellAnno(const std::string& Y);

// The number at the start of a list entry, a typed code: the digits after any blanks, up to
// the first other character; nothing without a digit. An entry " 12 3M ITALIA" is 12.
std::optional<std::int32_t> numeroIniziale(const std::string& testo);

struct Richiesta {
    int hotel = 0;
    Titolare titolare = Titolare::Agenzia;
    std::int32_t codice = 0;  // as read from the list entry
    std::vector<Mese> mesi;   // consecutive, at most twelve
    bool extra = false;       // also confirmed reservations (C) and every guest of the holder
};

// Counts by month number (1..12), row (1..33) and slot (0..18 the types, kTot the totals).
using Conti = std::array<std::array<std::array<std::int32_t, kTipi + 1>, kRighe + 1>, 13>;

struct Riepilogo {
    std::int32_t codice = 0;  // 0 when the list's code names no company or agency of the hotel
    std::string nome;         // its RagioneSociale; empty then
    std::vector<std::string> sigle;  // the counted types' codes, at most kTipi
    Conti conti{};
    std::int32_t allotment = 0;  // room-nights of the period held in allotment
    std::int32_t vendute = 0;    // room-nights of the period sold
    std::int32_t nonVendute() const { return allotment - vendute; }
    double quota = 0;            // vendute / allotment in percent, two decimals; 0 without allotment
};

// The summary over the archives of `folder` (empty: the archives folder). Only the nights
// inside the months of `r` count. A missing RifAllot_Prenotazione.mdb reads as no links;
// any other archive that cannot be read, or a date that is no day, is an error naming it.
Riepilogo calcola(const Richiesta& r, const std::filesystem::path& folder = {});

// The report's lines: `intestazione` is the text after the 40 blanks of the second line.
std::vector<std::string> righe(const Riepilogo& s, const std::vector<Mese>& mesi, const std::string& intestazione);

// The second line's texts after the name, the fields as typed.
std::string intestazionePeriodo(const std::string& nome, const std::string& Y1, const std::string& M1,
                                const std::string& Y2, const std::string& M2);
std::string intestazioneAnno(const std::string& nome, const std::string& Y);

} // namespace blocktally
