/*
 * Turns a hotel's room types, rooms and daily statistics into the figures of the occupancy desk.
 * CaricaVeviruvizar reads the room types first, because both the bed capacity and the layout of
 * the rooms matrix depend on them, then reads the statistics of the window in one go and spreads
 * them over the days. Room type codes are matched through upper-case keys. The cursor arithmetic
 * at the end reads no archive.
 */
#include "programs/occupancy_common/occupazione.h"

#include "archives/daily_statistics.h"
#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"

#include <algorithm>
#include <unordered_map>

namespace occupancy {

namespace {

namespace A = archives;
namespace S = archives::Statistiche;

// The hotel's room types read once: each code's type (the first row of the code) and the
// codes of the counted types in the table's order, compared as the engine compares them.
struct Tipi {
    std::unordered_map<std::string, std::string> tipologia;  // SIGLA -> Tipologia
    std::vector<std::string> contati;
};

Tipi leggiTipi(const std::filesystem::path& folder, int hotel) {
    Tipi t;
    framework::readArchive(folder, A::file::TipiCamere, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT Sigla, Tipologia FROM TipiCamere WHERE NumeroHotel = ?",
                                           db::RecordsetType::Snapshot, {db::Value(hotel)});
        for (; !rs.eof(); rs.moveNext()) {
            const std::string sigla = rs[0].value().toText();
            const db::Value& tipologia = rs[1].value();
            // One entry per matching row, so a code that stands twice in the table is listed
            // twice; a null Tipologia is not counted.
            if (!tipologia.isNull() && text::collate(tipologia.toText(), A::TipiCamere::kCamera) == 0)
                t.contati.push_back(sigla);
            // try_emplace leaves an existing key alone, which is how the first row of a code wins:
            // after "dbl", a row "DBL" changes nothing here.
            t.tipologia.try_emplace(text::upper(sigla), tipologia.toText());
        }
    });
    return t;
}

// A room row holds just the code of its type, so `tipi` must come from the same hotel for the
// lookup to mean anything.
int letti(const std::filesystem::path& folder, int hotel, const Tipi& tipi) {
    int letti = 0;
    framework::readArchive(folder, A::file::NumeriCamere, [&](db::Database& d) {
        db::Recordset rs =
            d.openRecordset("SELECT TipoCamera, PostiLetto, Agibile FROM NumeriCamere WHERE NumeroHotel = ?",
                            db::RecordsetType::Snapshot, {db::Value(hotel)});
        for (; !rs.eof(); rs.moveNext()) {
            if (rs[2].value().toText() != A::NumeriCamere::kAgibile) continue;
            auto t = tipi.tipologia.find(text::upper(rs[0].value().toText()));
            if (t != tipi.tipologia.end() && t->second == A::TipiCamere::kCamera) letti += rs[1].value().toLong();
        }
    });
    return letti;
}

} // namespace

int CapacitaLetti(const std::filesystem::path& folder, int hotel) {
    return letti(folder, hotel, leggiTipi(folder, hotel));
}

std::vector<std::string> TipiContati(const std::filesystem::path& folder, int hotel) {
    return leggiTipi(folder, hotel).contati;
}

SerieOccupazione CaricaVeviruvizar(const std::filesystem::path& folder, int hotel, std::string_view tipo,
                                   text::Date inizio, int giorni, bool dirov) {
    SerieOccupazione s;
    const Tipi tipi = leggiTipi(folder, hotel);
    s.capacita = letti(folder, hotel, tipi);
    s.tipiCamera = tipi.contati;
    // A negative number of days becomes 0 before the cast, which would otherwise turn it into a
    // huge size.
    const size_t n = static_cast<size_t>(std::max(giorni, 0));
    s.presenze.assign(n, {});
    s.arrivi.assign(n, {});
    s.partenze.assign(n, {});
    s.camere.assign(s.tipiCamera.size(), std::vector<text::Currency>(n));
    std::unordered_map<std::string, size_t> posto;  // SIGLA -> its first counted type
    // When a code is listed twice the first position keeps it, so the rooms are added to that line
    // and the later one stays at 0.
    for (size_t t = 0; t < s.tipiCamera.size(); ++t) posto.try_emplace(text::upper(s.tipiCamera[t]), t);

    const Finestra f{inizio, giorni};
    archives::DailyStatistics store;
    // Just the statistics move to the other folder; room types and rooms were already read from
    // `folder`.
    const std::filesystem::path cartella =
        dirov ? archives::archiveLocation(A::file::Dettaglio, true).parent_path() : folder;
    // `store` is declared outside the lambda because the day loop uses it after the archive has
    // been read. The three guest families are asked for the one kind `tipo`; kPresenzeNC gets no
    // single detail, since the loop goes through the room type codes found under the day.
    framework::readArchive(cartella, A::file::Dettaglio, [&](db::Database& d) {
        store = archives::DailyStatistics::readFamilies(
            d, hotel, text::toYyyymmdd(f.inizio), text::toYyyymmdd(f.fine()),
            {{S::kPresenze, std::string(tipo)}, {S::kArrivi, std::string(tipo)}, {S::kPartenze, std::string(tipo)},
             {S::kPresenzeNC, std::nullopt}});
    });
    for (size_t i = 0; i < n; ++i) {
        // Index 0 is day 1, the start of the window.
        const std::string giorno = text::toYyyymmdd(f.giorno(static_cast<int>(i) + 1));
        s.presenze[i] = store.value(giorno, S::kPresenze, tipo);
        s.arrivi[i] = store.value(giorno, S::kArrivi, tipo);
        s.partenze[i] = store.value(giorno, S::kPartenze, tipo);
        for (const auto& [sigla, camere] : store.details(giorno, S::kPresenzeNC)) {
            auto t = posto.find(sigla);
            // Codes that are not among the counted types are dropped here.
            if (t != posto.end()) s.camere[t->second][i] += camere;
        }
    }
    return s;
}

// A move that does not fit gives nothing instead of stopping at the edge: "<10" takes day 11 to
// day 1, but from day 10 it returns no value.
std::optional<int> nuovoCursore(int tasto, int cursore, int giorni) {
    // Buttons 4 to 9 become cases 0 to 5; other numbers fall to the default.
    switch (tasto - kPrimoTastoCursore) {
    case 0: return cursore >= 11 ? std::optional<int>(cursore - 10) : std::nullopt;
    case 1: return cursore >= 6 ? std::optional<int>(cursore - 5) : std::nullopt;
    case 2: return cursore >= 2 ? std::optional<int>(cursore - 1) : std::nullopt;
    case 3: return cursore < giorni ? std::optional<int>(cursore + 1) : std::nullopt;
    case 4: return cursore < giorni - 5 ? std::optional<int>(cursore + 5) : std::nullopt;
    case 5: return cursore < giorni - 10 ? std::optional<int>(cursore + 10) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace occupancy
