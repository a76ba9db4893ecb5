/*
 * Builds the monthly chart in two stages: leggiQuadro reads the archives into a Quadro, and
 * righeQuadro turns that into text lines without touching an archive. A Quadro holds a row of 31
 * day cells per room, with parallel per-day lists for dates, events and the three counters, so
 * index k means the same day throughout. Stays enter cells and counters through disegna, which
 * needs the dates, the rooms and the starting free count in place first. Dates are compared as
 * yyyymmdd text. StampaQuadroMensile joins both stages and writes the result.
 */
#include "programs/MonthChart/quadro.h"

#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "framework/month_table.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <cstdio>
#include <map>
#include <set>

namespace monthchart {

namespace {

namespace box = framework::print::box;
namespace F = archives::file;

const char* const kMesi[] = {"",       "Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",  "Giugno",
                             "Luglio", "Agosto",  "Settembre", "Ottobre", "Novembre", "Dicembre"};
const char* const kGiorniSettimana[] = {"Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"};

struct Giorno {
    int anno, mese, giorno;
};

// The 32 days from D, walked as the month table says.
std::vector<Giorno> giorniDa(const std::string& DataRif) {
    framework::MonthTable mesi;
    // DataRif must be dd/mm/yyyy in full: the parts are cut by position, and std::stoi throws on
    // text without a number.
    Giorno g{std::stoi(DataRif.substr(6, 4)), std::stoi(DataRif.substr(3, 2)), std::stoi(DataRif.substr(0, 2))};
    mesi[2] = framework::Bisestile(g.anno) ? 29 : 28;
    std::vector<Giorno> out;
    // One day more than the columns: the 32nd date is the upper bound of the queries and is not
    // drawn. From 30/12/2025 the walk gives 30 and 31 December, then 1 January 2026.
    for (int k = 0; k <= kGiorni; ++k) {
        out.push_back(g);
        if (++g.giorno > mesi[g.mese]) {
            g.giorno = 1;
            if (++g.mese > 12) {
                g.mese = 1;
                ++g.anno;
                mesi[2] = framework::Bisestile(g.anno) ? 29 : 28;
            }
        }
    }
    return out;
}

std::string archivio(const Giorno& g) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d%02d%02d", g.anno, g.mese, g.giorno);
    return b;
}

// The key of an event day: the year, then month and day right-aligned in 2 with a blank.
std::string chiaveAMC(const Giorno& g) {
    char b[16];
    // Blank-padded, unlike the zero-padded archivio: 5 June 2025 is "2025 6 5" here and "20250605"
    // there.
    std::snprintf(b, sizeof b, "%04d%2d%2d", g.anno, g.mese, g.giorno);
    return b;
}

// Rooms are matched as the archives compare texts: without regard to case.
std::string chiave(const db::Value& v) { return text::UCase(v.toText()); }

struct Soggiorno {
    std::string nome;  // the first three characters of the name, as stored
    // Both are yyyymmdd; the night of arrivo belongs to the stay, the day of partenza does not.
    std::string arrivo, partenza;
};

enum class Contatore { Occupate, Prenotate };

// Marks the nights of one stay in a room's cells and moves the day counters with them. A stay from
// 20250614 to 20250616 marks the 14th and 15th and leaves the 16th to the next arrival. Capitals
// show guest cards, small letters reservations.
void disegna(Quadro& q, RigaCamera& r, const Soggiorno& s, bool maiuscolo, Contatore c) {
    const std::string segno = maiuscolo ? text::UCase(s.nome) : text::LCase(s.nome);
    for (int k = 0; k < kGiorni; ++k) {
        const std::string& d = q.date[static_cast<size_t>(k)];
        if (d < s.arrivo || d >= s.partenza) continue;
        std::string& cella = r.celle[static_cast<size_t>(k)];
        cella = !cella.empty() && cella != s.nome ? "???" : segno;
        // The counters count stays, not rooms: with 10 rooms, one room marked by two stays on a
        // day gives 2 taken and 8 free.
        ++(c == Contatore::Occupate ? q.occupate : q.prenotate)[static_cast<size_t>(k)];
        --q.libere[static_cast<size_t>(k)];
    }
}

// The first guest card of each room in the window (the archive's own order).
std::map<std::string, Soggiorno> primeSchede(const char* file, const std::string& filtro, int16_t hotel,
                                             const std::string& S, const std::string& E, bool inCasa,
                                             const std::filesystem::path& folder) {
    db::Database d = db::Database::open(file, folder, true);
    // The parameters follow the order of the question marks: hotel, E, S. `filtro` comes last and
    // must hold exactly one, to be compared with S.
    db::Recordset rs = d.openRecordset(
        "SELECT * FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroComponente = 1 AND DataArrivo <= ? AND " + filtro,
        db::RecordsetType::Snapshot, {db::Value(static_cast<int>(hotel)), db::Value(E), db::Value(S)});
    std::map<std::string, Soggiorno> out;
    for (; !rs.eof(); rs.moveNext()) {
        const std::string camera = chiave(rs.value("NumeroCamera"));
        if (out.count(camera)) continue;
        // For a guest in house the real departure is used just when it has the 8 characters of a
        // date; otherwise the planned one stands in.
        std::string fine = rs.value("DataPartenzaReale").toText();
        if (inCasa && fine.size() != 8) fine = rs.value("DataPartenza").toText();
        out[camera] = {text::Left(rs.value("NomeCliente").toText(), 3), rs.value("DataArrivo").toText(), fine};
    }
    return out;
}

std::string titolo(int16_t hotel, int16_t tableau, const std::filesystem::path& folder) {
    std::string t = " Hotel : ";
    db::Database h = db::Database::open(F::AnagraficaHotels, folder, true);
    db::Recordset rh = h.openRecordset("SELECT RagioneSociale FROM AnagraficaHotels WHERE Numero = ?",
                                       db::RecordsetType::Snapshot, {db::Value(static_cast<int>(hotel))});
    if (rh.eof()) return t;
    t += text::fitLeft(text::Left(rh.value("RagioneSociale").toText(), 45), 45) + " Tableau : ";
    db::Database tb = db::Database::open(F::Tableau, folder, true);
    db::Recordset rt = tb.openRecordset("SELECT Descrizione FROM Tableau WHERE NumeroHotel = ? AND Codice = ?",
                                        db::RecordsetType::Snapshot,
                                        {db::Value(static_cast<int>(hotel)), db::Value(static_cast<int>(tableau))});
    if (!rt.eof()) t += text::Trim(rt.value("Descrizione").toText());
    return t;
}

} // namespace

// The order matters: dates first, since S and E bound the queries, then the rooms, whose number
// starts the free count, then the stays.
Quadro leggiQuadro(int16_t hotel, int16_t tableau, const std::string& dalla, const std::string& alla,
                   const std::string& DataRif, const std::filesystem::path& folder) {
    Quadro q;
    const db::Value H(static_cast<int>(hotel));
    const std::vector<Giorno> giorni = giorniDa(DataRif);
    for (const Giorno& g : giorni) q.date.push_back(archivio(g));
    const std::string& S = q.date.front();
    const std::string& E = q.date.back();
    q.primoGiorno = framework::GiornoSettimana(DataRif);
    q.titolo = titolo(hotel, tableau, folder);

    {
        db::Database tipi = db::Database::open(F::TipiCamere, folder, true);
        db::Recordset rt = tipi.openRecordset("SELECT Sigla, Tipologia FROM TipiCamere WHERE NumeroHotel = ?",
                                              db::RecordsetType::Snapshot, {H});
        std::map<std::string, std::string> tipologia;  // the first row of each type
        for (; !rt.eof(); rt.moveNext()) tipologia.emplace(chiave(rt.value("Sigla")), rt.value("Tipologia").toText());
        db::Database numeri = db::Database::open(F::NumeriCamere, folder, true);
        db::Recordset rn = numeri.openRecordset(
            "SELECT NumeroHotel, NumeroCamera, TipoCamera FROM NumeriCamere WHERE NumeroCamera BETWEEN ? AND ? "
            "ORDER BY NumeroCamera",
            db::RecordsetType::Snapshot, {db::Value(dalla), db::Value(alla)});
        // The query takes the range over all hotels and the loop picks this one's rooms, so the
        // limit kMassimoCamere counts rooms kept, not rows read.
        for (; !rn.eof() && q.camere.size() < kMassimoCamere; rn.moveNext()) {
            if (rn.value("NumeroHotel").isNull() || rn.value("NumeroHotel").toInt() != hotel) continue;
            auto it = tipologia.find(chiave(rn.value("TipoCamera")));
            // Rooms of an unknown type, or of a type that is not kCamera, get no row and do not
            // count as free.
            if (it == tipologia.end() || text::UCase(it->second) != archives::TipiCamere::kCamera) continue;
            RigaCamera r;
            r.NumeroCamera = rn.value("NumeroCamera").toText();
            r.TipoCamera = rn.value("TipoCamera").toText();
            q.camere.push_back(std::move(r));
        }
    }
    // Each day starts with all charted rooms free; disegna takes one off per stay, so this has to
    // come before the first drawing.
    for (long& l : q.libere) l = static_cast<long>(q.camere.size());

    const auto partiti = primeSchede(F::SchedaStoricoClienti, "DataPartenzaReale > ?", hotel, S, E, false, folder);
    const auto inCasa = primeSchede(F::SchedaCliente, "DataPartenza > ? AND (Partito <> 'S' OR Partito IS NULL)",
                                    hotel, S, E, true, folder);

    // Reservation lines by room, in the archive's order within a room.
    std::map<std::string, std::vector<std::pair<int32_t, Soggiorno>>> righe;
    std::set<int32_t> numeri;
    {
        db::Database cp = db::Database::open(F::CamerePrenotazione, folder, true);
        db::Recordset rs = cp.openRecordset(
            "SELECT NumeroPrenotazione, NumeroCamera, DataArrivo, DataPartenza FROM Camere_Prenotazione "
            "WHERE NumeroHotel = ? AND NumeroCamera BETWEEN ? AND ? AND NumeroPersone > 0 AND DataArrivo <= ? "
            "AND DataPartenza > ? AND TipoPrenotazione <> 'A' AND TipoPrenotazione <> 'W'",
            db::RecordsetType::Snapshot, {H, db::Value(dalla), db::Value(alla), db::Value(E), db::Value(S)});
        for (; !rs.eof(); rs.moveNext()) {
            const int32_t n = rs.value("NumeroPrenotazione").toLong();
            // Collected so that names are kept just for reservations with a line in the window;
            // with none, their archive is not opened.
            numeri.insert(n);
            righe[chiave(rs.value("NumeroCamera"))].push_back(
                {n, {"", rs.value("DataArrivo").toText(), rs.value("DataPartenza").toText()}});
        }
    }
    std::map<int32_t, std::string> nomi;
    if (!numeri.empty()) {
        db::Database sp = db::Database::open(F::SchedaPrenotazione, folder, true);
        db::Recordset rs = sp.openRecordset(
            "SELECT NumeroPrenotazione, TipoPrenotazione, NomeCliente FROM Scheda_Prenotazione WHERE NumeroHotel = ?",
            db::RecordsetType::Snapshot, {H});
        for (; !rs.eof(); rs.moveNext()) {
            const int32_t n = rs.value("NumeroPrenotazione").toLong();
            const std::string tipo = text::UCase(rs.value("TipoPrenotazione").toText());
            if (!numeri.count(n) || (tipo != "C" && tipo != "D" && tipo != "O")) continue;
            // The first accepted card gives the name. A reservation with no card of type C, D or O
            // stays nameless: its lines leave empty cells blank but still count as booked.
            nomi.emplace(n, text::Left(rs.value("NomeCliente").toText(), 3));
        }
    }

    for (RigaCamera& r : q.camere) {
        const std::string c = text::UCase(r.NumeroCamera);
        // The drawing order decides what shows: departed guests, then reservations, then guests in
        // house, so a later stay meets the marks of the earlier ones.
        if (auto it = partiti.find(c); it != partiti.end()) disegna(q, r, it->second, true, Contatore::Occupate);
        if (auto it = righe.find(c); it != righe.end()) {
            for (auto [n, s] : it->second) {
                if (auto nome = nomi.find(n); nome != nomi.end()) s.nome = nome->second;
                disegna(q, r, s, false, Contatore::Prenotate);
            }
        }
        if (auto it = inCasa.find(c); it != inCasa.end()) disegna(q, r, it->second, true, Contatore::Occupate);
    }

    {
        db::Database m = db::Database::open(F::Manifestazioni, folder, true);
        db::Recordset rs = m.openRecordset("SELECT AMC, Descrizione FROM Manifestazioni WHERE NumeroHotel = ?",
                                           db::RecordsetType::Snapshot, {H});
        std::map<std::string, std::string> eventi;
        for (; !rs.eof(); rs.moveNext()) eventi.emplace(rs.value("AMC").toText(), text::Trim(rs.value("Descrizione").toText()));
        for (int k = 0; k < kGiorni; ++k) {
            auto it = eventi.find(chiaveAMC(giorni[static_cast<size_t>(k)]));
            // A day without an event still gets an entry, which keeps the list aligned with the
            // day columns.
            q.eventi.push_back(it == eventi.end() ? std::string() : it->second);
        }
    }
    {
        db::Database c = db::Database::open(F::Contatori, folder, true);
        db::Recordset rs = c.openRecordset("SELECT LungPagComp FROM Contatori WHERE NumeroHotel = ?",
                                           db::RecordsetType::Snapshot, {H});
        if (!rs.eof() && !rs.value("LungPagComp").isNull()) q.pagina = rs.value("LungPagComp").toInt();
    }
    return q;
}

namespace {

// Draws a rule of 133 characters: the left edge, 7 for the room band and its joint make 9, and 31
// days of 3 plus a joint make 124. The framed rows have to match this width.
std::string regola(char sinistra, char primo, char giunto, char destra) {
    std::string r(1, sinistra);
    r += std::string(7, box::H) + primo;
    for (int k = 0; k < kGiorni; ++k) {
        r += std::string(3, box::H);
        r += k + 1 < kGiorni ? giunto : destra;
    }
    return r;
}

std::string testata() { return std::string(1, box::V) + std::string(7, ' ') + box::V; }

// A row of 31 cells of 3 between verticals.
std::string righaCelle(std::string inizio, const std::vector<std::string>& celle) {
    for (const std::string& c : celle) inizio += text::fitLeft(c, 3) + box::V;
    return inizio;
}

// The label must be exactly 7 characters, the width of the room band, or the figures shift against
// the day columns. A zero prints as blanks.
std::string conteggi(const char* etichetta, const std::vector<long>& n) {
    std::vector<std::string> celle;
    for (long v : n) celle.push_back(v == 0 ? "   " : framework::print::figure(v, 3));
    return righaCelle(std::string(1, box::V) + etichetta + box::V, celle);
}

} // namespace

std::vector<std::string> righeQuadro(const Quadro& q, text::Date adesso) {
    const std::string croce = regola(box::Right, box::Cross, box::Cross, box::Left);
    std::vector<std::string> testa;
    char ora[8];
    std::snprintf(ora, sizeof ora, "%02d:%02d", adesso.hour(), adesso.minute());
    // A longer hotel and tableau text is cut, so the date of the run keeps its place.
    testa.push_back(text::fitLeft(q.titolo, 116) + text::toDdmmyyyy(adesso) + " " + ora);
    testa.push_back(std::string(1, box::TopLeft) + std::string(7, box::H) + box::Down + std::string(123, box::H) +
                    box::TopRight);
    std::string eventi = testata();
    // An event shows its first three letters: the band has four places a day.
    for (const std::string& e : q.eventi) eventi += e.empty() ? "    " : text::fitLeft(e, 3) + " ";
    // 9 for the band and 31 x 4 for the days make 133; the cut to 132 drops the last day's
    // trailing blank to make room for the frame.
    testa.push_back(eventi.substr(0, 132) + box::V);
    testa.push_back(std::string(1, box::Right) + std::string(7, box::H) + box::Cross + std::string(123, box::H) +
                    box::Left);

    std::vector<Giorno> giorni;
    for (int k = 0; k < kGiorni; ++k) {
        const std::string& d = q.date[static_cast<size_t>(k)];
        giorni.push_back({std::stoi(d.substr(0, 4)), std::stoi(d.substr(4, 2)), std::stoi(d.substr(6, 2))});
    }
    auto etichetta = [](const Giorno& g) { return std::string(kMesi[g.mese]) + " " + std::to_string(g.anno); };
    // A month of too few columns for its name and year keeps its name, or as much of it as
    // leaves a blank before the next month's: two captions never run together.
    std::string mesi;
    size_t inizio = 0;
    // Starts at 1, so a chart beginning on the first of a month gets no empty caption before it;
    // the step past the last day closes the final month. From 31/01/2025 there are three captions:
    // January over 1 column, February over 28, March over 2.
    for (size_t k = 1; k <= giorni.size(); ++k) {
        if (k < giorni.size() && giorni[k].giorno != 1) continue;
        const Giorno& g = giorni[inizio];
        if (k == giorni.size()) {
            mesi += etichetta(g);  // the last one is cut by the row's end
            break;
        }
        const size_t posto = (k - inizio) * 4;
        std::string e = etichetta(g);
        // Equal length counts as too long, because a blank must follow. One column of June has 4
        // places: "Giugno 2025" does not fit, so "Giugno" replaces it and is cut to "Giu" and a
        // blank.
        if (e.size() >= posto) e = kMesi[g.mese];
        mesi += text::fitLeft(e.substr(0, posto - 1), posto);
        inizio = k;
    }
    // The band's 9 and 123 places of captions make 132, plus the frame. From 31/01/2025, January
    // and February take 116 places, which leaves 7 for March: "Marzo 2".
    testa.push_back((testata() + text::fitLeft(mesi, 123)).substr(0, 132) + box::V);
    testa.push_back(regola(box::Right, box::Cross, box::Down, box::Left));

    std::vector<std::string> numeri, nomi;
    for (size_t k = 0; k < giorni.size(); ++k) {
        numeri.push_back(text::fitRight(std::to_string(giorni[k].giorno), 3));
        // Index 0 is Monday and the remainder wraps the week: a chart starting on Sunday (6) has
        // Monday (0) in its second column.
        nomi.push_back(text::Left(kGiorniSettimana[(q.primoGiorno + static_cast<int>(k)) % 7], 3));
    }
    testa.push_back(righaCelle(testata(), numeri));
    testa.push_back(croce);
    testa.push_back(righaCelle(testata(), nomi));
    testa.push_back(croce);

    std::vector<std::string> out = testa;
    int righe = static_cast<int>(testa.size());
    for (const RigaCamera& r : q.camere) {
        std::vector<std::string> celle;
        for (const std::string& c : r.celle) celle.push_back(text::Trim(text::Left(c, 3)));
        out.push_back(righaCelle(std::string(1, box::V) + text::fitRight(text::Trim(text::Left(r.NumeroCamera, 4)), 4) +
                                     text::fitRight(text::Trim(text::Left(r.TipoCamera, 3)), 3) + box::V,
                                 celle));
        // A page length too short for a room row still gives one row a page, never an endless one.
        if (++righe >= q.pagina - 1) {
            out.push_back(croce);
            out.insert(out.end(), testa.begin(), testa.end());
            righe = static_cast<int>(testa.size());
        }
    }
    out.push_back(croce);
    out.push_back(conteggi("Occup. ", q.occupate));
    out.push_back(conteggi("Prenot.", q.prenotate));
    out.push_back(conteggi("Libere ", q.libere));
    out.push_back(regola(box::BottomLeft, box::Up, box::Up, box::BottomRight));
    return out;
}

void StampaQuadroMensile(int16_t hotel, int16_t tableau, const std::string& dalla, const std::string& alla,
                         const std::string& DataRif, const std::filesystem::path& folder,
                         const std::function<text::Date()>& orologio) {
    // The archives are read in full first, so an exception from one leaves before writeReport is
    // called. The clock is asked after the reading.
    const Quadro q = leggiQuadro(hotel, tableau, dalla, alla, DataRif, folder);
    framework::print::writeReport(righeQuadro(q, orologio ? orologio() : text::Date::now()), folder);
}

} // namespace monthchart
