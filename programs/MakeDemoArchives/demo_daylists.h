#pragma once
// What the lists of the day find in the demonstration hotel beyond its stays: the guest
// classes the apartment check tells apart, the guests who refused the consent to their data,
// and the manager's heading file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace demo {

// The class of a stay's guest cards: a company's, an agency's, else an individual guest. An
// individual stay of a week or more rents the room as an apartment ("AFF"), in a suite it is
// the owner's own ("PRO").
std::string tipoCliente(bool company, bool agency, long nights, std::string_view roomType);

// 'N' for a guest who refused the consent: now and then one who is no regular client.
std::string consensoPrivacy(std::int64_t cardNumber, bool regular);

// ManagerDigest.txt of the site, the chain's heading of the manager's report.
void writeManagerDigestSettings(const std::filesystem::path& folder);

} // namespace demo
