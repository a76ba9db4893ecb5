#pragma once
// The detailed statement of an in-house guest: one framed table of charge lines per account,
// the advances, the department totals, the total, the deposits and the net amount to pay, every
// line in two copies side by side; the members of the guest's family or group follow.
#include "framework/print/report_file.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace billsheet {

// The eleven arguments the desk passes to a statement routine, in its order.
struct ArgomentiConto {
    int16_t NumeroHotel = 1;
    int32_t CodiceCliente = 0;      // NumeroProgressivo of the card
    bool ImportoUnitario = true;    // the table with the unit-price column (departed guests: the LIRE column)
    bool IntestazioneDitta = false; // the invoice holder in columns 1 to 40 of the address block
    bool ComplGrpFam = false;       // append the statements of the family's or group's rooms
    int16_t NumeroConto = 1;        // 1 to 9; 0 every account
    int16_t Layout = 0;             // 0 lists the charge lines; the summaries 1 to 3 (ContoDettagliato: none)
    bool Commento = true;
    bool Arrangiamento = true;
    int16_t Accoda = 0;             // 0 a new report file and the print menu; else appended to it
    std::string Fatturato = "N";    // "S" only the invoiced lines, else only the open ones
};

// What the statement takes from the desk besides its arguments.
struct ContestoConto {
    std::filesystem::path cartella;  // empty: the archives folder
    std::string CodiceAssistenza;    // the chosen hotel's option letters; "T" translates descriptions
    bool TotaliReparto = true;       // the desk's "Totali per reparto"
    text::Date oggi = text::Date::now();
};

// Whose account a program of the family prints with a routine, and what it leaves out of the
// routine's statement.
struct Variante {
    enum class Clienti {
        Propri,   // the routine's own: guests in house, or departed for StampaContoStorico
        Esterni,  // outside customers: ClientiEsterni, ContoEsterni, DittaEsterni
        InCasa,   // StampaContoStorico on the guests in house
    };
    Clienti clienti = Clienti::Propri;
    // The outside customers' cut-down statement: the name alone in the heading, no board or
    // stay line and no voucher deposit; the detailed one has the room line "N. Conto .....: "
    // without the count, no comment or account line, and the deposits of every account.
    bool ridotto = false;
    bool traduce = true;     // descriptions in the guest's language under the option letter "T"
    bool componenti = true;  // the family's or group's members appended
};

// Writes the statement into the report file ("fd" and the text of `PCLocal`) and, at the top
// level, shows `menu` once the file is complete. A missing archive or a guest code without a
// card throws StatementError before anything is written: the previous report stays as it was.
void ContoDettagliato(const ArgomentiConto& a, const ContestoConto& c, const framework::print::PrintMenu& menu,
                      const Variante& v = {});

} // namespace billsheet
