/*
 * Reads and writes the ten-line letter-text file and takes Italian numbers out of it. The form's
 * side keeps the number of lines actually found, while the letters' side fills a fixed array and
 * parses its first and last entries with numeroItaliano(). Both default to the archives folder.
 */
#include "programs/BookingSheet/testi.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/vb.h"

#include <exception>

namespace bookingsheet {

namespace {

std::filesystem::path cartella(const std::filesystem::path& folder) {
    return folder.empty() ? files::archivesFolder() : folder;
}

} // namespace

LettiTesti leggiRigheTesto(const std::filesystem::path& folder) {
    LettiTesti t;
    const std::filesystem::path file = files::resolve(cartella(folder), kFileTestiForm);
    if (!files::exists(file)) return t;
    t.esiste = true;
    t.righe = files::readLines(file);
    // This only shortens: a file of three lines stays at three, which is how
    // TestoEstratto::carica() knows which boxes to leave alone.
    if (t.righe.size() > kRigheTesto) t.righe.resize(kRigheTesto);
    return t;
}

void scriviRigheTesto(const RigheTesto& righe, const std::filesystem::path& folder) {
    files::writeLines(files::resolve(cartella(folder), kFileTestiForm), {righe.begin(), righe.end()});
}

text::Currency numeroItaliano(std::string_view testo) {
    size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t')) ++i;
    // n collects the text without its grouping points, keeping the decimal comma for CCur:
    // "-1.234,50 EUR" becomes "-1234,50".
    std::string n;
    if (i < testo.size() && (testo[i] == '-' || testo[i] == '+')) n += testo[i++];
    bool cifre = false;
    for (; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c >= '0' && c <= '9') cifre = true;
        else if (c != '.') break;  // a point only groups thousands
        if (c != '.') n += c;
    }
    if (i < testo.size() && testo[i] == ',') {
        std::string decimali;
        for (++i; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i) decimali += testo[i];
        // A comma with no digit after it is dropped, so "12," reads as 12, while ",5" counts as a
        // number.
        if (!decimali.empty()) {
            n += "," + decimali;
            cifre = true;
        }
    }
    // A lone sign or point ends here as 0 and never reaches CCur.
    if (!cifre) return {};
    try {
        return text::CCur(n);
    } catch (const std::exception&) {
        return {};  // beyond any amount: read as no number
    }
}

TestiLettera leggiTestiLettera(const std::filesystem::path& folder) {
    TestiLettera t;
    const std::filesystem::path file = files::resolve(cartella(folder), kFileTestiLettere);
    if (files::exists(file)) {
        const std::vector<std::string> righe = files::readLines(file);
        for (size_t i = 0; i < righe.size() && i < t.righe.size(); ++i) t.righe[i] = righe[i];
    }
    t.percentualeCaparra = numeroItaliano(t.righe[0]);
    t.costoForfait = numeroItaliano(t.righe[9]);
    return t;
}

} // namespace bookingsheet
