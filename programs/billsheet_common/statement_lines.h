#pragma once
// The lines the guest statements are made of: every line twice side by side (two copies of the
// statement on one wide sheet), the framed table of charge lines, the figures of the trailer
// under its amount column, and the statements' own page breaks.
#include "framework/print/report_file.h"
#include "programs/billsheet_common/settings_files.h"
#include "platform/text/currency.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace billsheet {

// ------------------------------------------------------------------ figures and dates
std::string importo(text::Currency c);   // "###,##0.00": 1.234,50
std::string unitario(text::Currency c);  // "#,##0.00", the same text
std::string dataVideo(std::string_view yyyymmdd);  // dd/mm/yyyy by position

// ------------------------------------------------------------------ the table
// The framed table of charge lines in one of its variants: date, description, unit price
// (optional), quantity, amount and, in the departed-guest statement, the amount in lire.
struct Tabella {
    size_t descrizione = 24;       // the description column's width
    bool unitario = true;          // the unit-price column
    bool prezzoSemplice = false;   // the unit price as the plain currency text ("2,5"), else "#,##0.00"
    std::optional<text::Currency> lire;  // the LIRE column, at this many lire a unit

    // The in-house statements': with the unit price (67 wide) or without it (78 wide).
    Tabella(bool conUnitario = true);  // a bare flag names the in-house variant
    // The departed-guest statement's: the unit price always, as plain text; with the LIRE
    // column (80 wide, description 24) or without it (78 wide, description 35).
    static Tabella storico(std::optional<text::Currency> cambio);

    std::vector<int> larghezze() const;
    size_t rientro() const;       // the blanks before the quantity column
    size_t colonnaCifre() const;  // where the trailer's labels end: 54, or 65
};

std::string bordoAlto(const Tabella& t);
std::string intestazioneColonne(const Tabella& t);
std::string separatore(const Tabella& t);
std::string rigaAddebito(const Tabella& t, std::string_view dataAddebito, std::string_view descrizione,
                         text::Currency prezzo, long quantita, text::Currency totale);
// Closes the date, description and unit-price columns; quantity and amount run on into the totals.
std::string chiusura(const Tabella& t);
std::string rigaTotali(const Tabella& t, long quantita, text::Currency totale);
std::string bordoBasso(const Tabella& t);
// Whole lire of an amount in "##,###,###": nothing for 0.
std::string lire(text::Currency importo, text::Currency cambio);

// A trailer line: `label` filled to the amount column (54 wide, 65 without the unit price),
// the figure right-aligned in 12 under the table's amounts, then `after`.
std::string rigaCifra(const Tabella& t, std::string_view label, std::string_view cifra, std::string_view after = {});
// The same with an amount; with the LIRE column the lire follow after one character (`segno`
// or a blank). `segno` ("-" for what is taken off) ends the line.
std::string rigaImporto(const Tabella& t, std::string_view label, text::Currency cifra, std::string_view segno = {});

// ------------------------------------------------------------------ the report file
// Writes the statement lines with the page set-up's margin and copy width, and counts the lines
// of the page (R) from P down.
class Foglio {
public:
    // `copie` 1: every line once, as the departed-guest statement writes them.
    Foglio(framework::print::ReportWriter& fd, const Impostazione& s, int copie = 2);

    const Impostazione& impostazione() const { return s_; }
    int R = 0;  // lines left on the page

    // The margin, the left copy, blanks up to the copy width, the right copy (with one copy,
    // the margin and the left copy).
    void doppia(std::string_view copia);
    void doppia(std::string_view sinistra, std::string_view destra);
    // Once, without margin or copy: the blank line " ".
    void unaVolta(std::string_view testo);
    void vuota();  // a line end alone
    // The F empty lines that open a statement.
    void righeIniziali();
    // The form feed and the F empty lines (the first of them ends the form feed's line; with
    // F = 0 the form feed opens the next line); R starts again from P - F.
    void saltoPagina();
    // P reached, on a set-up that makes page breaks.
    bool finePagina() const { return s_.saltiPagina() && R <= 0; }
    // A form feed still waiting for its line is written on its own.
    void chiudi();

private:
    void scrivi(std::string_view riga);
    framework::print::ReportWriter& fd_;
    Impostazione s_;
    int copie_;
    bool formFeed_ = false;
};

// ------------------------------------------------------------------ the heading
// Everything above the charge lines, as texts; written again after every page break.
struct Intestazione {
    std::array<std::string, 4> indirizzo;    // the address block
    std::string cameraSinistra, cameraDestra;  // the room line, the only one whose copies differ
    std::optional<std::string> commento;
    std::optional<std::string> arrangiamento;
    std::optional<std::string> conto;
    std::optional<std::string> soggiorno;
    Tabella tabella;
};
// The address block, room, comment, board, account and stay lines, and the table's head.
void scriviIntestazione(Foglio& foglio, const Intestazione& h);

// The texts of the heading lines.
struct Recapito {  // the guest's or the invoice holder's
    std::string nome, via, cap, localita, provincia;
};
// Columns 1 to 40 the invoice holder (when there is one), from 41 the guest: with
// `soloNome` the guest's name alone, the lines below it ending with the holder's.
std::array<std::string, 4> bloccoIndirizzo(const std::optional<Recapito>& ditta, const Recapito& cliente,
                                           bool soloNome = false);
std::string rigaCameraSinistra(std::string_view camera, long persone, std::string_view oggi);
// The room line without the count, beginning with `etichetta`.
std::string rigaCameraDestra(std::string_view camera, std::string_view oggi,
                             std::string_view etichetta = "N. Camera ....: ");
std::string rigaCommento(std::string_view commento);
std::string rigaArrangiamento(std::string_view arrangiamento, text::Currency totale);
std::string rigaConto(long conto);
// The nights are the days from the arrival to the departure (0 when either is no date).
std::string rigaSoggiorno(std::string_view arrivo, std::string_view partenza);

} // namespace billsheet
