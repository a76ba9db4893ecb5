/*
 * Turns the card payments of the invoice archive into rows of the card archive. The codes of class
 * kCarta are read first, the takings under those codes are summed per document and card, and each
 * sum becomes one row whose state depends on its age against the last day. The payment codes and
 * the takings must therefore be in place before this runs.
 */
#include "programs/MakeDemoArchives/demo_cardsettle.h"

#include "programs/MakeDemoArchives/archive_sink.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"

#include <map>
#include <set>
#include <tuple>

namespace demo {

namespace {

namespace A = archives;
using text::Currency;

constexpr long kCreditedAfter = 30;  // days: what is older is credited
constexpr long kCreditDelay = 4;     // days from issue to the company's transfer

// The day is compared first, which puts the map in issue order. The card is part of the key, so a
// document paid with two cards gives two rows.
struct Key {
    std::string day, kind;
    long number;
    std::string card;
    friend bool operator<(const Key& a, const Key& b) {
        return std::tie(a.day, a.kind, a.number, a.card) < std::tie(b.day, b.kind, b.number, b.card);
    }
};

std::set<std::string> cardCodes(const std::filesystem::path& folder) {
    db::Database d = db::Database::open(A::file::CodiciVari, folder, true);
    db::Recordset rs = d.openRecordset("SELECT Sigla, Nazione FROM CodiciVari WHERE NumeroHotel = 1 AND Tipo = ?",
                                       db::RecordsetType::Snapshot, {db::Value(A::CodiciVari::kFormePagamento)});
    std::set<std::string> codes;
    for (; !rs.eof(); rs.moveNext())
        if (text::Trim(rs.value("Nazione").toText()) == A::CodiciVari::kCarta) codes.insert(text::Trim(rs.value("Sigla").toText()));
    return codes;
}

} // namespace

void addCardAmounts(const std::filesystem::path& folder, const Options& options) {
    const std::set<std::string> cards = cardCodes(folder);
    std::map<Key, Currency> amounts;  // a document's card takings summed, in issue order
    {
        db::Database f = db::Database::open(A::file::Fatture, folder, true);
        db::Recordset rs = f.openRecordset("SELECT * FROM Incassi WHERE NumeroHotel = 1", db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            const std::string card = text::Trim(rs.value("Sigla").toText());
            if (!cards.count(card)) continue;
            // Only the first letter of the document type counts, so types that share it fall
            // together when day, number and card agree.
            const Key k{rs.value("DataEmissione").toText(), text::Left(rs.value("TipoDocumento").toText(), 1),
                        static_cast<long>(rs.value("NDocumento").toLong()), card};
            amounts[k] += rs.value("Importo").toCurrency();
        }
    }
    const long last = dayNumber(options.lastDay);
    db::Database d = db::Database::open(A::file::CarteCredito, folder);
    d.beginTrans();
    long open = 0;
    for (const auto& [k, amount] : amounts) {
        const long issued = dayNumber(k.day);
        Row r(A::Carte_Credito::def());
        r.set("NumeroHotel", 1).set("TipoDocumento", k.kind).set("NDocumento", static_cast<std::int64_t>(k.number))
            .set("DataEmissione", k.day).set("Sigla", k.card);
        // With last at day 100, a document of day 70 is credited in full and dated day 74, while
        // one of day 71 goes on to the branches below.
        if (issued <= last - kCreditedAfter) {
            r.set("Importo", Currency()).set("Pagato", A::Carte_Credito::kRientrato).set("ImportoPagato", amount)
                .set("DataPagamento", dayText(issued + kCreditDelay));
        } else if (++open % 5 == 0 && issued + kCreditDelay <= last) {
            // A company that paid the first half so far.
            const Currency half = Currency::fromRaw(amount.raw() / 20000 * 10000);
            // The half is cut to whole units by the integer division: 121,50 is raw 1215000, which
            // gives 60 paid and leaves 61,50 open.
            r.set("Importo", amount - half).set("Pagato", A::Carte_Credito::kAperto).set("ImportoPagato", half)
                .set("DataPagamento", dayText(issued + kCreditDelay));
        } else {
            r.set("Importo", amount).set("Pagato", A::Carte_Credito::kAperto).set("ImportoPagato", Currency())
                .set("DataPagamento", A::kVuoto);
        }
        insertRow(d, r);
    }
    d.commitTrans();
}

} // namespace demo
