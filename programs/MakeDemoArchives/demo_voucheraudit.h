#pragma once
// The reservation vouchers of the demonstration's agency stays, for the voucher audit.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// One voucher row of Voucher_Prenotazione.mdb for each document billed to an agency for a
// reservation of the finished hotel: those issued more than 30 days before `options.lastDay`
// paid 30 days after issue, the rest still due.
void addVouchers(const std::filesystem::path& folder, const Options& options);

} // namespace demo
