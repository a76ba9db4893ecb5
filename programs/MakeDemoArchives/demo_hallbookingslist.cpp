/*
 * Gives prices to the planner's unpriced services and notes to bookings 1 and 2, in one
 * transaction.
 */
#include "programs/MakeDemoArchives/demo_hallbookingslist.h"

#include "archives/hall_planner.h"
#include "platform/db/database.h"
#include "platform/text/currency.h"

namespace demo {

void addHallBookingsList(const std::filesystem::path& folder) {
    using db::Value;
    db::Database db = db::Database::open(archives::SaleCongressi::kFile, folder);
    // Only rows still at zero are touched: quantity 1 gets 180, a quantity of 90 gets 14,50 each;
    // prices already set stay.
    db.beginTrans();
    // One hire of the room, the rest per person.
    db.execute("UPDATE Servizi SET Prezzo = IIf(Quantità = 1, ?, ?) WHERE Prezzo = 0",
               {Value::currency(text::Currency::fromUnits(180)), Value::currency(*text::Currency::parse("14,50"))});
    for (const auto& [progr, note] : {std::pair{1, "Platea, proiettore e microfoni"}, std::pair{2, "Coffee break alle 11"}})
        db.execute("UPDATE Prenotazioni SET Note = ? WHERE Progr = ?", {Value(note), Value::longValue(progr)});
    db.commitTrans();
}

} // namespace demo
