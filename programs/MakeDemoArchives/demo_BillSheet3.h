#pragma once
// What the demonstration adds for the guest statement, once the hotel's archives are made.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// Departments, translations and deposits into the (empty) statement archives of `folder`, and
// the files Parametri.txt, estratto.txt and Conto1 naming an in-house guest.
void addBillSheet3(const std::filesystem::path& folder, const Options& options);

} // namespace demo
