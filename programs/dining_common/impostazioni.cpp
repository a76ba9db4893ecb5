/*
 * Keeps the settings file and its values in memory, line i of the file belonging to entry i of
 * voci_. creaSeManca must come before leggi when the file may be missing, as chiedi does. scrivi
 * rewrites the whole file from memory, so chiedi reads again under the lock before it changes its
 * one line.
 */
#include "programs/dining_common/impostazioni.h"

#include "framework/loaded_record.h"
#include "platform/files/files.h"
#include "platform/files/named_lock.h"
#include "platform/files/line_file.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

#include <cmath>

namespace dining {

std::int16_t codiceDi(std::string_view riga) {
    const double v = text::Val(riga);
    // Checked before the conversion, so "99999999999" gives 0 instead of overflowing. Reading is
    // lenient: "12abc" gives 12 and "1.5" gives 2.
    if (!(v >= -32768.5 && v <= 32767.5)) return 0;
    return text::CInt(v);
}

bool codiceAccettato(std::string_view digitato) {
    const std::string t = text::Trim(digitato);
    size_t i = t.empty() || (t[0] != '-' && t[0] != '+') ? 0 : 1;
    if (i == t.size()) return false;
    long n = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        n = n * 10 + (t[i] - '0');
        // Stopping here keeps n from overflowing on long input. 32768 itself must pass, because
        // "-32768" is valid; the last line then refuses it without the minus.
        if (n > 32768) return false;
    }
    if (t[0] == '-') n = -n;
    return n != 0 && n >= -32768 && n <= 32767;
}

Impostazioni::Impostazioni(std::string file, std::vector<Voce> voci, fs::path folder)
    : file_(std::move(file)), voci_(std::move(voci)), folder_(std::move(folder)) {
    // One value for each entry from the start, so the indexes are valid even before leggi.
    for (const Voce& v : voci_) valori_.emplace_back(v.valoreIniziale);
}

fs::path Impostazioni::percorso() const {
    return files::resolve(folder_.empty() ? files::archivesFolder() : folder_, file_);
}

void Impostazioni::creaSeManca() const {
    if (files::exists(percorso())) return;
    std::vector<std::string> righe;
    for (const Voce& v : voci_) righe.emplace_back(v.valoreIniziale);
    files::writeLines(percorso(), righe);
}

void Impostazioni::leggi() {
    const std::vector<std::string> righe = files::readLines(percorso());
    for (size_t i = 0; i < voci_.size(); ++i) {
        // Lines beyond the last entry are ignored, and the next scrivi drops them.
        const std::string r = i < righe.size() ? righe[i] : std::string();
        valori_[i] = voci_[i].codice ? std::to_string(codiceDi(r)) : r;
    }
}

void Impostazioni::scrivi() const {
    std::vector<std::string> righe;
    for (size_t i = 0; i < voci_.size(); ++i) righe.push_back(voci_[i].codice ? std::to_string(codice(i)) : valori_[i]);
    files::writeLines(percorso(), righe);
}

void Impostazioni::chiedi(size_t i) {
    creaSeManca();
    leggi();
    const Voce& v = voci_.at(i);
    std::string risposta;
    for (;;) {
        risposta = ui::dialogs().input(v.domanda, v.titolo, valori_[i]);
        if (v.codice ? codiceAccettato(risposta) : !text::Trim(risposta).empty()) break;
    }
    const std::string nuovo = v.codice ? std::to_string(codiceDi(risposta)) : text::Trim(risposta);
    // Only this line goes back, and only over the value shown: another workstation may have
    // set this one or another line while the box was open.
    const framework::LoadedRecord mostrato(framework::Rows{{db::Value(valori_[i])}});
    // Taken only after the box is closed, so a clerk who leaves it open does not hold up other
    // workstations.
    files::NamedLock lock(percorso().parent_path(), file_);
    framework::writeIfUnchanged(
        lock, mostrato,
        [&] {
            // Refreshes every line, not just the compared one: scrivi then puts back the other
            // lines as they are now in the file. If the write is refused, valori_ keeps these
            // newer values.
            leggi();
            return framework::Rows{{db::Value(valori_[i])}};
        },
        "l'impostazione \"" + std::string(v.menu) + "\" di " + file_, [&] {
            valori_[i] = nuovo;
            scrivi();
        });
}

} // namespace dining
