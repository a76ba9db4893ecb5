#pragma once
// The guests both board-plan reports walk: the cards of one archive (in house or departed)
// with their board lines and board charges, read once a run, and the rules the two reports
// share: heads and their members, the first card of a room, the board lines valid on a day,
// the charges of board items on the main account; then the framed lines and the averages.
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace boardsummary {

inline constexpr int16_t kHotel = 1;

enum class Passaggio { InCasa, Partiti };

struct Scheda {
    int16_t hotel = 0;
    int32_t progressivo = 0;  // NumeroProgressivo
    std::string camera, nome;
    std::string arrivo, partenza, partenzaReale;  // yyyymmdd
    bool partito = false;
    bool capoFamiglia = false, capoGruppo = false;
    int32_t codiceCapoFamiglia = 0, codiceCapoGruppo = 0;
    // The departure the guest leaves by: the real one once gone.
    const std::string& uscita() const { return partito ? partenzaReale : partenza; }
};

struct RigaArrangiamento {
    int32_t cliente = 0;
    int32_t conto = 0;
    std::string arrangiamento, inizio, fine;  // valid on the days inizio <= d < fine
    int32_t voce = 0;
    bool valida(std::string_view d) const { return inizio <= d && d < fine; }
};

struct Addebito {
    std::string data;
    int32_t voce = 0;
    text::Currency importo;
};

// One archive's cards, board lines and charges, read once.
struct Ospiti {
    Passaggio passaggio = Passaggio::InCasa;
    // Cards with DataArrivo <= al that may still be there after dal (planned or real
    // departure after it), of every hotel, by NumeroCamera then NumeroProgressivo.
    std::vector<Scheda> schede;
    // Hotel 1's board lines, in table order, by guest.
    std::unordered_map<int32_t, std::vector<RigaArrangiamento>> righe;
    // The items of hotel 1's board lines on account 1, of any guest.
    std::unordered_set<int32_t> vociPensione;
    // Hotel 1's charges dated dal..al, by guest, in table order.
    std::unordered_map<int32_t, std::vector<Addebito>> addebiti;

    const std::vector<RigaArrangiamento>& righeDi(int32_t cliente) const;
    const std::vector<Addebito>& addebitiDi(int32_t cliente) const;
};

// The archive names of a pass.
struct ArchiviPassaggio {
    const char* schede;
    const char* arrangiamenti;
    const char* conti;
};
ArchiviPassaggio archiviDi(Passaggio p);

// Reads the three archives of pass `p` from `cartella` for the days `dal`..`al`
// (yyyymmdd); the departed guests' from the DIROV folder instead when `dirov`. Only the
// board lines valid on some day of the range are kept when `soloValide`; otherwise every
// line of hotel 1 (a head's first line counts whatever its dates). A framework::RunError
// names an archive or a folder that cannot be read.
Ospiti leggiOspiti(const std::filesystem::path& cartella, Passaggio p, const std::string& dal,
                   const std::string& al, bool soloValide, bool dirov = false);

// The description and board letter of each arrangement code of hotel 1 (NomiArrangiamenti),
// the first row of a code standing; codes compared without case.
class NomiArrangiamenti {
public:
    static NomiArrangiamenti carica(const std::filesystem::path& folder);
    void aggiungi(std::string sigla, std::string descrizione, std::string tipo);
    const std::string* tipo(std::string_view sigla) const;
    const std::string* descrizione(std::string_view sigla) const;

private:
    struct Nome {
        std::string descrizione, tipo;
    };
    std::unordered_map<std::string, Nome> nomi_;
};

// The nights of a stay from `arrivo` to `uscita` that fall in dal..al (yyyymmdd, both
// counted): nights d with dal <= d <= al and arrivo <= d < uscita. Never below 0.
long nottiNelPeriodo(const std::string& arrivo, const std::string& uscita, const std::string& dal,
                     const std::string& al);

// A quotient rounded to two decimals; 0 when the divisor is 0.
text::Currency media(text::Currency produzione, text::Currency divisore);

// "#,##0.00" right-aligned in `width` ("*" when wider).
std::string importo(text::Currency c, size_t width);

} // namespace boardsummary
