#include "programs/MakeDemoArchives/demo_webbooklink.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"

namespace demo {

namespace {
constexpr long kTraGiorni = 10;  // the family arrives ten days after the demonstration's today
constexpr long kNotti = 4;
} // namespace

WebStay webBookStay(const Options& options) {
    const long arrivo = dayNumber(options.lastDay) + kTraGiorni;
    return {text::yyyymmddToDdmmyyyy(dayText(arrivo)), text::yyyymmddToDdmmyyyy(dayText(arrivo + kNotti))};
}

void addWebBookLink(const std::filesystem::path& folder, const Options& options) {
    // The web's kinds mapped to the hotel's codes: every web guest is an individual client; the
    // room kinds Standard, Balcony, Superior and Single to the hotel's room types; the stay
    // preferences to its board plans.
    files::writeLines(folder / "WebBookLink.txt", {".\\", "WebBook.txt", "IND", "IND", "IND", "DBL", "DBL", "SUI", "SGL",
                                                   "HB", "FB", "BB"});
    archives::openOrCreate(archives::archive(archives::file::Note), folder);
    const WebStay s = webBookStay(options);
    const std::string periodo = s.arrivo + "|" + s.partenza;
    files::writeLines(folder / "WebBook.txt",
                      {"BIANCHI|LUCA|Arrivo in serata|VIA GARIBALDI 3|20121|MILANO|I|02 555123||14/05/1971||SI||" + periodo +
                           "|2|||SI|||||SI||Camera silenziosa",
                       "BIANCHI|GIULIA||VIA GARIBALDI 3|20121|MILANO|I|02 555123||02/09/1974||SI||" + periodo +
                           "|1||||||SI|SI|||"});
}

} // namespace demo
