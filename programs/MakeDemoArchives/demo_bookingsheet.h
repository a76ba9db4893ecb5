#pragma once
// The special offers of the demonstration hotel and the reservation room lines that name them,
// so that the reservation prices show standard and named offers at work.
#include "programs/MakeDemoArchives/demo_rows.h"

#include <filesystem>
#include <string>
#include <vector>

namespace demo {

// The rows of OfferteSpeciali.mdb; the standard offers are valid from the day after `today`
// (a day number), one after the other.
std::vector<Row> offerteSpeciali(long today);

// OffertaS of the room line of reservation `booking`: one line in ten "<STAND", a few name an
// offer, the rest none.
std::string offertaDellaRiga(long booking);

// The reservation statement's letter texts, BookingSheetT.txt in `folder`: a 30 % deposit,
// the signature, the bank details and the per-apartment flat charge.
void writeBookingSheetTexts(const std::filesystem::path& folder);

} // namespace demo
