/*
 * Renders recordset rows as fixed-width text lines and sums their amounts column by column.
 * `costruisciLista` walks the matching records, has `cellOf` read, cut and pad each field, and
 * gathers lines, bookmarks and totals in a `ListaRiempita`; `mostraLista` puts that result into
 * the controls, and `RiempiLista` chains the two. Header, lines and totals line up because all
 * three pad a column to its width and add one blank, so a change to the padding in one place has
 * to be made in the others.
 */
#include "framework/lists.h"

#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

#include <QLabel>

#include <stdexcept>
#include <unordered_set>

namespace framework {
namespace {

constexpr const char kAmountPattern[] = "##,###,##0.00";

std::string padded(std::string t, int width, bool left) {
    if (static_cast<int>(t.size()) < width) {
        const std::string fill(static_cast<size_t>(width) - t.size(), ' ');
        t = left ? t + fill : fill + t;
    }
    return t;
}

bool isDateField(std::string_view campo) { return campo.size() >= 4 && text::equalsNoCase(campo.substr(0, 4), "Data"); }

struct Cell {
    std::string text;
    text::Currency amount;
};

Cell cellOf(db::Recordset& rs, const Colonna& c, const RiempiListaOptions& options) {
    Cell cell;
    try {
        db::Field f = rs.field(c.Campo);
        const db::Value v = f.value();
        if (!v.isNull() && (f.type() == db::FieldType::Currency || v.type() == db::ValueType::Currency)) {
            // The whole amount, never cut: a long amount widens its column instead of losing digits.
            cell.text = text::Format(v.toCurrency(), kAmountPattern);
        } else {
            // One character less than the width, so a cut text still ends in a blank besides the
            // separator; a width of 10 shows 9 characters.
            cell.text = text::Left(v.toText(), c.Larghezza > 1 ? c.Larghezza - 1 : 0);
            // The cut comes first, so the column needs a width of at least 9 for all eight digits
            // to get here; digits 7-8, 5-6 and 1-4 then become day, month and year.
            if (options.rewriteDates && isDateField(c.Campo))
                cell.text = text::Mid(cell.text, 7, 2) + "/" + text::Mid(cell.text, 5, 2) + "/" + text::Left(cell.text, 4);
        }
        // Adding to the total is a step of its own: when it fails the text stays shown.
        try {
            if (c.TipoColonna == "N" && !v.isNull()) cell.amount = v.toCurrency();
        } catch (const std::exception&) {
            if (!options.skipFailingSteps) throw;
        }
    } catch (const std::exception&) {
        if (!options.skipFailingSteps) throw;
        // Drops a half-built text; the padding below still runs, so the columns after a failed
        // cell stay in position.
        cell = Cell{};
    }
    cell.text = padded(std::move(cell.text), c.Larghezza, c.Allineamento == "L") + " ";
    return cell;
}

} // namespace

Colonna& Colonne::operator()(int i) {
    if (i < 1 || i > kMax) throw std::out_of_range("column outside 1..50");
    return entries_[static_cast<size_t>(i - 1)];
}

const Colonna& Colonne::operator()(int i) const {
    if (i < 1 || i > kMax) throw std::out_of_range("column outside 1..50");
    return entries_[static_cast<size_t>(i - 1)];
}

int Colonne::inUse() const {
    int n = 0;
    while (n < kMax && !entries_[static_cast<size_t>(n)].Titolo.empty()) ++n;
    return n;
}

void AzzeraColonne(Colonne& colonne) {
    for (int i = 1; i <= Colonne::kMax; ++i) colonne(i) = Colonna{};
}

void impostaColonne(Colonne& colonne, std::initializer_list<Colonna> voci) {
    // Clearing first keeps the titles of a longer earlier set from following the new ones. A 51st
    // entry throws after the first 50 have been stored.
    AzzeraColonne(colonne);
    int i = 1;
    for (const Colonna& c : voci) colonne(i++) = c;
}

std::string intestazione(const Colonne& colonne) {
    std::string header;
    for (int i = 1; i <= colonne.inUse(); ++i) {
        const Colonna& c = colonne(i);
        header += padded(text::Left(c.Titolo, c.Larghezza > 0 ? c.Larghezza : 0), c.Larghezza, true) + " ";
    }
    return header;
}

ListaRiempita costruisciLista(db::Recordset& RS, std::string_view Criterio, const Colonne& colonne, int MaxRighe,
                              bool keepDuplicates, const RiempiListaOptions& options) {
    ListaRiempita out;
    out.header = intestazione(colonne);
    const int n = colonne.inUse();
    std::vector<text::Currency> totals(static_cast<size_t>(n));
    std::unordered_set<std::string> seen;
    bool matched = false;
    const bool all = text::Trim(Criterio).empty();
    auto first = [&] {
        if (all) {
            // Both ends at once means an empty recordset, where moving to the first record would
            // be an error.
            if (!RS.bof() || !RS.eof()) RS.moveFirst();
            return !RS.eof();
        }
        RS.findFirst(Criterio);
        return !RS.noMatch();
    };
    auto next = [&] {
        if (all) {
            RS.moveNext();
            return !RS.eof();
        }
        RS.findNext(Criterio);
        return !RS.noMatch();
    };
    // The limit counts lines kept, not records read, so skipped duplicates do not use it up. The
    // walk moves the current record of `RS`; the bookmarks in `rows` lead back to the records
    // shown.
    for (bool found = first(); found && static_cast<int>(out.lines.size()) < MaxRighe; found = next()) {
        matched = true;
        std::string line;
        std::vector<text::Currency> amounts(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i) {
            Cell cell = cellOf(RS, colonne(i), options);
            line += cell.text;
            amounts[static_cast<size_t>(i - 1)] = cell.amount;
        }
        // Compares the finished line, so two records that differ only in characters cut off count
        // as duplicates. The amounts of the second were held in `amounts` until now and do not
        // reach the totals.
        if (!keepDuplicates && !seen.insert(line).second) continue;
        out.lines.push_back(std::move(line));
        out.rows.push_back(RS.bookmark());
        for (size_t i = 0; i < amounts.size(); ++i) totals[i] += amounts[i];
    }
    if (!matched) return out;
    for (int i = 1; i <= n; ++i) {
        const Colonna& c = colonne(i);
        const text::Currency t = totals[static_cast<size_t>(i - 1)];
        // A sum of zero is shown as blanks, also in an "N" column whose amounts cancel out, such
        // as 5 and -5.
        out.totals += padded(t.raw() != 0 ? text::Format(t, kAmountPattern) : std::string(" "), c.Larghezza, false) + " ";
    }
    return out;
}

std::string RiempiLista(db::Recordset& RS, std::string_view Criterio, ui::ListBox& Lista, QLabel& Testata,
                        const Colonne& colonne, int MaxRighe, std::string_view CodiceAssistenza,
                        const RiempiListaOptions& options) {
    const bool keep = CodiceAssistenza.find('L') != std::string_view::npos;
    // The header first, shown at once, as the filling may take a while.
    ui::setText(Testata, intestazione(colonne));
    Testata.repaint();
    // Emptied before the records are read, so an error on the way leaves an empty box, not old
    // lines under the new header.
    Lista.clear();
    return mostraLista(costruisciLista(RS, Criterio, colonne, MaxRighe, keep, options), Lista, Testata);
}

std::string mostraLista(const ListaRiempita& lista, ui::ListBox& Lista, QLabel& Testata) {
    ui::setText(Testata, lista.header);
    Lista.clear();
    for (const auto& line : lista.lines) Lista.addItem(line);
    return lista.totals;
}

} // namespace framework
