/*
 * Derives a guest card's class and consent from the facts passed in, with no random draw, and
 * writes a fixed heading file.
 */
#include "programs/MakeDemoArchives/demo_daylists.h"

#include "archives/definitions.h"
#include "platform/files/files.h"

namespace demo {

std::string tipoCliente(bool company, bool agency, long nights, std::string_view roomType) {
    // The order decides: a stay that is both company and agency is AZI, and neither becomes an
    // apartment however long it lasts.
    if (company) return "AZI";
    if (agency) return "AGE";
    if (nights < 7) return "IND";
    return roomType == "SUI" ? archives::Scheda_Cliente::kTipoProprietario : archives::Scheda_Cliente::kTipoAffitto;
}

std::string consensoPrivacy(std::int64_t cardNumber, bool regular) {
    // An occasional guest's card 58 (2 * 29) refuses; a regular's card 58 consents.
    return !regular && cardNumber % 29 == 0 ? archives::kNo : archives::kSi;
}

void writeManagerDigestSettings(const std::filesystem::path& folder) {
    files::writeFile(folder / "ManagerDigest.txt",
                     "MANAGER'S & OCCUPANCY REPORT\r\n"
                     "HOTEL BELLAVISTA - LUNGOLAGO TRENTO 12 - 22100 COMO\r\n"
                     "Quarvex Code : BLVCOM01\r\n");
}

} // namespace demo
