#pragma once
// Column sets and list filling: the archive-maintenance windows show a table's rows as
// fixed-width lines in a list box under a header label, with a totals line below.
#include "platform/db/recordset.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
namespace ui {
class ListBox;
}

namespace framework {

struct Colonna {
    std::string Titolo;             // an empty title ends the set
    std::string Campo;              // the field; a name beginning with "Data" is a yyyymmdd date
    int16_t Larghezza = 0;          // width in characters
    std::string TipoColonna = "S";  // "S" plain, "N" totalled
    std::string Allineamento = "L"; // "L" left, anything else right
};

// Entries 1 to 50; the columns in use run up to the entry before the first empty title.
class Colonne {
public:
    static constexpr int kMax = 50;
    Colonna& operator()(int i);  // 1..50, else std::out_of_range
    const Colonna& operator()(int i) const;
    int inUse() const;

private:
    std::array<Colonna, kMax> entries_;
};

void AzzeraColonne(Colonne& colonne);
// AzzeraColonne, then `voci` into entries 1, 2, ... in order.
void impostaColonne(Colonne& colonne, std::initializer_list<Colonna> voci);

struct RiempiListaOptions {
    bool skipFailingSteps = true;  // a missing field or a value that cannot be read leaves the cell blank;
                                   // false: the db::Error reaches the caller
    bool rewriteDates = true;      // "Data..." columns from yyyymmdd to dd/mm/yyyy
};

// Each title in use cut and padded to its width, with one blank after it.
std::string intestazione(const Colonne& colonne);

// What RiempiLista puts in the controls.
struct ListaRiempita {
    std::string header;
    std::vector<std::string> lines;  // in the order found; a sorted list box sorts them itself
    std::vector<db::Bookmark> rows;  // the record behind each line, whose values the line may cut
    std::string totals;              // empty when no record matched
};

// The lines of the records matching `Criterio`, at most `MaxRighe`. A line equal to one
// already there is left out unless `keepDuplicates` (the option letter "L"); a left-out line
// adds nothing to the totals, so the totals are always the sums of the lines shown. Amounts
// are shown and totalled in full, with two decimals and grouping.
ListaRiempita costruisciLista(db::Recordset& RS, std::string_view Criterio, const Colonne& colonne, int MaxRighe,
                              bool keepDuplicates, const RiempiListaOptions& options = {});

// Puts a built list into the controls, as RiempiLista does, and returns the totals line.
std::string mostraLista(const ListaRiempita& lista, ui::ListBox& Lista, QLabel& Testata);

// Fills `Lista` and `Testata` and returns the totals line. `CodiceAssistenza` holds the
// option letters ("L" keeps duplicate lines).
std::string RiempiLista(db::Recordset& RS, std::string_view Criterio, ui::ListBox& Lista, QLabel& Testata,
                        const Colonne& colonne, int MaxRighe, std::string_view CodiceAssistenza,
                        const RiempiListaOptions& options = {});

} // namespace framework
