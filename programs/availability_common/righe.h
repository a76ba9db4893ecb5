#pragma once
// One month row of the availability database held in memory: found by its key, added with
// its defaults when missing, changed day by day, written back once with only the fields that
// changed. RigaTipi is a row of DisponibilitàTipi, RigaMonitor a row of Monitor.
#include "programs/availability_common/celle.h"

#include "platform/db/database.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace disponibilita {

// A value that a cell cannot hold (a counter outside -9999..99999): the update is refused.
class FuoriCella : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RigaMese {
public:
    struct Campo {
        const char* nome;
        int larghezza;  // of one day's cell
    };
    // The first row of `tabella` with `NumeroHotel` = hotel and `chiave` = key; when there is
    // none, a new row whose fields start as `nuovi` gives them (one text per field).
    RigaMese(db::Database& db, const char* tabella, const char* chiave, int16_t hotel, std::string key,
             std::vector<Campo> campi, const std::function<std::vector<std::string>()>& nuovi);

    bool nuova() const { return nuova_; }
    const std::string& chiave() const { return key_; }
    std::string cella(size_t campo, int giorno) const;
    void metti(size_t campo, int giorno, std::string_view testo);
    const std::string& testo(size_t campo) const { return testi_[campo]; }
    // Adds a new row whole, or edits the row found with the fields changed; nothing when
    // nothing changed in a row that exists.
    void scrivi();

private:
    db::Database db_;
    std::string tabella_, campoChiave_, key_;
    int16_t hotel_;
    std::vector<Campo> campi_;
    std::vector<std::string> testi_;
    std::vector<bool> cambiati_;
    bool nuova_ = false;
};

class RigaTipi {
public:
    enum Campo { Libere, Occupate, Confermate, Opzionate, Allotment };
    // The row of `tipo` for the month; a new one has `quantita()` free on all 31 days and
    // "    0" elsewhere (`quantita` is asked only then).
    RigaTipi(db::Database& db, int16_t hotel, int anno, int mese, std::string_view tipo,
             const std::function<long()>& quantita);
    long valore(Campo c, int giorno) const;
    // FuoriCella when the result does not fit five characters; the row is then unchanged.
    void aggiungi(Campo c, int giorno, long delta);
    void scrivi() { riga_.scrivi(); }
    const RigaMese& riga() const { return riga_; }

private:
    RigaMese riga_;
};

class RigaMonitor {
public:
    // The row of `camera` for the month; a new one holds blanks in every day cell.
    RigaMonitor(db::Database& db, int16_t hotel, int anno, int mese, std::string_view camera);
    Cella cella(int giorno) const;
    void metti(int giorno, const Cella& c);
    void scrivi() { riga_.scrivi(); }
    const RigaMese& riga() const { return riga_; }

private:
    RigaMese riga_;
};

} // namespace disponibilita
