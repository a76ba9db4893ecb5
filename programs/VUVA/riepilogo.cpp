#include "programs/VUVA/riepilogo.h"

#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "platform/text/box_codes.h"
#include "platform/text/vb.h"

#include <charconv>

namespace vuva {

namespace {

namespace box = framework::print::box;
using framework::print::figure;
using framework::print::row;
using framework::print::rule;
using text::Currency;

const std::vector<int> kColonne = {12, 6, 7, 13};

// Widths of the three figures, and where they stand in a line (from 1).
constexpr size_t kPersone = 4, kPresenze = 5, kTotale = 11;
constexpr long kDaPersone = 16, kDaPresenze = 23, kDaTotale = 31;

std::string separatore() { return rule(box::Right, kColonne, box::Cross, box::Left); }

// The cells of a closing or totals line around the date cell's text.
std::string riga(std::string_view data, const std::string& persone, const std::string& presenze,
                 const std::string& totale) {
    auto cella = [](std::string_view s) { return " " + std::string(s) + " "; };
    return row({cella(data), cella(persone), cella(presenze), cella(totale)});
}

// A figure of a closing line: its plain text right-aligned, or the reason it does not fit.
std::string cifra(const std::string& testo, size_t larghezza, const char* colonna) {
    if (testo.size() > larghezza)
        throw ColonnaStretta(std::string("Il valore ") + colonna + " " + testo + " supera le " +
                             std::to_string(larghezza) + " cifre della sua colonna.");
    return figure(testo, larghezza);
}

// A whole number written by this program: an optional "-" and digits, blanks around.
std::optional<std::int64_t> intero(std::string_view s) {
    const std::string t = text::Trim(s);
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return n;
}

// An amount in the plain point form.
std::optional<Currency> decimale(std::string_view s) {
    const std::string t = text::Trim(s);
    if (t.find_first_not_of("-0123456789.") != std::string::npos || t.find('+') != std::string::npos) return std::nullopt;
    return Currency::parse(t);
}

} // namespace

std::vector<std::string> intestazioneRiepilogo() {
    return {rule(box::TopLeft, kColonne, box::Down, box::TopRight),
            row({" Data Rif.  ", "N.Per.", "N.Prs. ", " Totale      "}), separatore()};
}

std::string rigaChiusura(std::string_view data, const Conteggio& c) {
    return riga(data, cifra(std::to_string(c.Persone), kPersone, "delle persone"),
                cifra(std::to_string(c.Presenze), kPresenze, "delle presenze"),
                cifra(c.Totale.toPlainString(), kTotale, "del totale"));
}

fs::path fileRiepilogo(const fs::path& folder, std::string_view nome) {
    return files::resolve(folder, files::checkedName(text::Trim(nome)));
}

void registraChiusura(const fs::path& file, std::string_view riga) {
    // The file holds its frame as the report files do, in code page 437 bytes.
    if (!files::exists(file) || files::length(file) == 0) {
        std::vector<std::string> righe = intestazioneRiepilogo();
        righe.emplace_back(riga);
        for (std::string& r : righe) text::toFileForm(r);
        files::writeLines(file, righe);
        return;
    }
    const std::string tutto = files::readFile(file);
    // The file list shows every file: an archive or a letter chosen there is never written into.
    if (files::splitLines(tutto).front() != text::fileForm(intestazioneRiepilogo().front()))
        throw std::runtime_error("Il file \"" + files::fromPath(file.filename()) +
                                 "\" non è un riepilogo dei passanti: indicare un altro nome.");
    std::string bytes;
    // A last line left without its end by another writer keeps to itself.
    if (tutto.back() != '\n' && tutto.back() != '\r') bytes = "\r\n";
    bytes.append(text::fileForm(riga));
    bytes.append("\r\n");
    files::AppendFile out(file);
    out.write(bytes);
    out.sync();
}

Stampa stampaRiepilogo(const std::vector<std::string>& file) {
    Stampa s;
    s.righe = file;
    for (size_t i = 3; i < file.size(); ++i) {
        const std::string& l = file[i];
        auto persone = intero(text::Mid(l, kDaPersone, kPersone));
        auto presenze = intero(text::Mid(l, kDaPresenze, kPresenze));
        auto totale = decimale(text::Mid(l, kDaTotale, kTotale));
        if (!persone || !presenze || !totale) s.righeNonLette.push_back(i + 1);
        s.Persone += persone.value_or(0);
        s.Presenze += presenze.value_or(0);
        s.Totale += totale.value_or(Currency());
    }
    s.righe.push_back(separatore());
    // Totals too wide for their cells show as "*", never cut to a smaller figure.
    s.righe.push_back(riga(std::string(10, ' '), figure(std::to_string(s.Persone), kPersone),
                           figure(std::to_string(s.Presenze), kPresenze), figure(s.Totale.toPlainString(), kTotale)));
    s.righe.push_back(rule(box::BottomLeft, kColonne, box::Up, box::BottomRight));
    return s;
}

namespace {

// The file holds its frame as code page 437 bytes: the print gets the pieces back where this
// program drew them, the header's lines and the verticals between the cells of each closing.
std::vector<std::string> conCornice(std::vector<std::string> righe) {
    const std::vector<std::string> testa = intestazioneRiepilogo();
    for (size_t i = 0; i < righe.size(); ++i) {
        std::string& r = righe[i];
        if (i < testa.size()) {
            if (r == text::fileForm(testa[i])) r = testa[i];
            continue;
        }
        size_t p = 0;
        for (size_t k = 0; k <= kColonne.size(); ++k) {
            if (p < r.size() && r[p] == text::boxByte(box::V)) r[p] = box::V;
            if (k < kColonne.size()) p += static_cast<size_t>(kColonne[k]) + 1;
        }
    }
    return righe;
}

} // namespace

Stampa StampaRiepilogo(const fs::path& file) {
    Stampa s = stampaRiepilogo(conCornice(files::readLines(file)));
    framework::print::writeReport(s.righe);
    return s;
}

} // namespace vuva
