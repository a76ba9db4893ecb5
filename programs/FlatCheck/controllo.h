#pragma once
// The periodic apartment check: for each apartment of a range, free or occupied in a period,
// by whom, with how many persons and from when to when, and the totals.
#include "framework/print/report_file.h"
#include "platform/text/dates.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace flatcheck {

// The kind column of an occupied apartment from the card's client type: "AFF" anywhere
// (exact case) is rented, else "PRO" owner-occupied, else another guest.
enum class Occupante { Affitto, Proprietario, Altro };
Occupante occupante(std::string_view TipoCliente);

// The lines of the list: dates as typed (dd/mm/yyyy, read by position), apartment numbers
// compared as text, the heading stamped with `now`. Reads the rooms, the room types and the
// guest cards in house and departed in `folder` (empty: the archives folder).
std::vector<std::string> righeControllo(const std::filesystem::path& folder, const std::string& DallaData,
                                        const std::string& AllaData, const std::string& DalNumero,
                                        const std::string& AlNumero, text::Date now);

// The report routine of the desk: the list into the report file, then the print menu. The
// archives are all read before the report file is replaced, so a missing one leaves the
// previous report as it was.
void StampaControlloAppartamenti(const std::filesystem::path& folder, const std::string& DallaData,
                                 const std::string& AllaData, const std::string& DalNumero,
                                 const std::string& AlNumero, text::Date now,
                                 const framework::print::PrintMenu& menu);

} // namespace flatcheck
