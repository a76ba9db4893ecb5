/*
 * Lays out the advance-payment register as framed text lines and hands them to the printing side.
 * righeAcconti makes two passes: it first collects the company names of the period's fiscal
 * documents in a map, then walks the advances in date order, looks up each one's document there
 * and adds its amounts to three running totals. The helpers above it supply the column layout, the
 * lookup key and the cells, and every cell has to come out at its column's width for the frame to
 * line up. StampaAcconti passes on only a finished list, so a read error stops the job before
 * anything is written.
 */
#include "programs/AdvanceRegister/acconti.h"

#include "programs/till_common/celle.h"
#include "programs/till_common/importi.h"
#include "programs/till_common/lettura.h"

#include "archives/definitions.h"
#include "framework/print/day_register.h"
#include "framework/print/report_cells.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <unordered_map>

namespace advanceregister {

namespace {

namespace A = archives;
using text::Currency;

constexpr int kHotel = 1;
// Width of the three amount columns; it has to agree with the 10s in registro().
constexpr size_t kImporto = 10;

// Built once, on the first call. Each pair is a column's width and its heading, padded to that
// width. The widths add up to 98, and nine bars make a framed line of 107 characters.
const framework::print::Register& registro() {
    static const framework::print::Register r({{10, "DATA      "},
                                               {3, "DOC"},
                                               {5, "N.DOC"},
                                               {30, "CLIENTE" + std::string(23, ' ')},
                                               {10, "TOTALE    "},
                                               {10, "RIMANENZA "},
                                               {10, "RIENTRO   "},
                                               {20, "DOC.ASSOCIATO       "}});
    return r;
}

// The mark of the holder's kind after the company's name; a kind outside 0 to 3 gets blanks,
// so the row keeps the frame's width.
std::string marca(std::string_view codice) {
    const std::string c = text::Trim(codice);
    // An empty code is switched on as a blank and so takes the default.
    switch (c.empty() ? ' ' : c[0]) {
    case A::Registro_Acconti::kTipoD: return " (D) ";
    case A::Registro_Acconti::kTipoP: return " (P) ";
    case A::Registro_Acconti::kCliente: return " (C) ";
    case A::Registro_Acconti::kTipoE: return " (E) ";
    default: return std::string(5, ' ');
    }
}

// A fiscal document as the register finds it: issue date, number and the first letter of
// its kind, compared without regard to case as the criteria compare.
std::string chiave(const std::string& data, const db::Value& numero, std::string_view lettera) {
    // The line breaks keep the three parts from running together. Number 7 of 20240305 with kind
    // "Fattura n." gives "20240305\n7\nF", the same key as "fattura n."; a null number leaves its
    // part empty and so differs from 0.
    return data + '\n' + (numero.isNull() ? std::string() : std::to_string(numero.toLong())) + '\n' +
           text::upper(text::Left(lettera, 1));
}

// The cell adds up to 20 characters: blank, letter, blank, 5 for the number, blank, 10 for the
// date, blank. A null, zero or negative number means no tied document.
std::string cellaAssociato(db::Recordset& rs) {
    const db::Value n = rs.value("NDoc");
    if (n.isNull() || n.toLong() <= 0) return std::string(20, ' ');
    return " " + text::fitLeft(text::Left(rs.value("TDoc").toText(), 1), 1) + " " + framework::print::figure(n.toLong(), 5) +
           " " + till::cellaData(rs.value("DataDoc").toText()) + " ";
}

} // namespace

std::vector<std::string> righeAcconti(const std::filesystem::path& folder, const std::string& DataDal,
                                      const std::string& DataAl) {
    // As yyyymmdd text the dates compare in calendar order, which the >= and <= of both queries
    // rely on.
    const std::string dal = text::ddmmyyyyToYyyymmdd(DataDal), al = text::ddmmyyyyToYyyymmdd(DataAl);
    const std::vector<db::Value> periodo{db::Value(dal), db::Value(al)};
    till::Archivio registroAcconti(A::file::RegistroAcconti, folder);

    // The company of each fiscal document of the period, the first of each key winning.
    std::unordered_map<std::string, std::string> ditte;
    till::Archivio(A::file::Fatture, folder)
        .ogniRiga("SELECT DataEmissione, TipoDocumento, NDocumento, NomeDitta FROM DatiFattura WHERE NumeroHotel = ? "
                  "AND DataEmissione >= ? AND DataEmissione <= ?",
                  {db::Value(kHotel), periodo[0], periodo[1]}, [&](db::Recordset& rs) {
        ditte.emplace(chiave(rs.value("DataEmissione").toText(), rs.value("NDocumento"), rs.value("TipoDocumento").toText()),
                      rs.value("NomeDitta").toText());
    });

    const framework::print::Register& r = registro();
    std::vector<std::string> out = r.head("STAMPA REGISTRO ACCONTI DAL " + DataDal + " AL " + DataAl);
    // The foot opens with a separator of its own, so a period without advances shows two in a row.
    out.push_back(r.frame().separator());
    Currency totale, restante, rientro;
    registroAcconti.ogniRiga(
        "SELECT DataEmissione, TipoDocumento, NDocumento, Codice, Totale, Restante, Importo, NDoc, TDoc, DataDoc FROM "
        "Registro_Acconti WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ? ORDER BY DataEmissione, "
        "NDocumento, Importo",
        {db::Value(kHotel), periodo[0], periodo[1]}, [&](db::Recordset& rs) {
        const std::string data = rs.value("DataEmissione").toText();
        const std::string tipo = rs.value("TipoDocumento").toText();
        const std::string codice = rs.value("Codice").toText();
        const db::Value numero = rs.value("NDocumento");
        // A kind of more than one letter matches no document's first letter.
        auto ditta = tipo.size() == 1 ? ditte.find(chiave(data, numero, tipo)) : ditte.end();
        // Both branches give 30 characters: 25 of the name plus the 5 of the mark, or the bare
        // code padded. A document found with a blank name still takes the first branch.
        const std::string cliente = ditta != ditte.end()
                                        ? text::fitLeft(text::Left(ditta->second, 25), 25) + marca(codice)
                                        : text::fitLeft(text::Trim(codice), 30);
        const Currency t = till::importoDi(rs.value("Totale")), re = till::importoDi(rs.value("Restante")),
                       i = till::importoDi(rs.value("Importo"));
        // The totals add the amounts themselves, not their printed cells, so an amount too wide to
        // print still counts.
        totale += t;
        restante += re;
        rientro += i;
        // The cells follow the column order of registro().
        out.push_back(r.frame().row({till::cellaData(data), text::fitLeft(text::Left(tipo, 3), 3),
                                     numero.isNull() ? std::string(5, ' ') : framework::print::figure(numero.toLong(), 5),
                                     cliente, till::cellaImporto(t, kImporto), till::cellaImporto(re, kImporto),
                                     till::cellaImporto(i, kImporto), cellaAssociato(rs)}));
    });
    for (std::string& l : r.foot({"", "", "", "", till::cellaImporto(totale, kImporto), till::cellaImporto(restante, kImporto),
                                  till::cellaImporto(rientro, kImporto), ""}))
        out.push_back(std::move(l));
    return out;
}

void StampaAcconti(const std::filesystem::path& folder, const std::string& DataDal, const std::string& DataAl,
                   const framework::print::PrintMenu& menu) {
    till::scriviEMostra(folder, righeAcconti(folder, DataDal, DataAl), menu);
}

} // namespace advanceregister
