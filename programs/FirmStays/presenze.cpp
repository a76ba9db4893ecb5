/*
 * Counts persons and rooms per night by hotel and company from the booking archives and lays them
 * out as the type 1 report. StampaTipo1() drives the run: RiempiPresenze() counts the rooms, has
 * conta() build the rows, stores them in a work table and reads them back sorted, and
 * rapportoTipo1() turns them into text. A row's Contatore tells whether it stands for a day, for
 * the second copy of a day or for the whole period, and the sections of the report pick their rows
 * by it. A separate group of functions reads, parses and writes ElencoDitte.txt, whose names can
 * restrict the count.
 */
#include "programs/FirmStays/presenze.h"

#include "archives/definitions.h"
#include "framework/print/night_grid.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace firmstays {

namespace {

namespace F = archives::file;
namespace box = framework::print::box;
using framework::print::figure;

namespace grid = framework::print::grid;
constexpr size_t kCella = grid::kCell;
constexpr size_t kEtichetta = grid::kLabel;
// This width and the next must agree with the widths written out in lineaTabella(), or borders and
// cells of the boxed tables no longer line up.
constexpr size_t kNomeTabella = 30;
constexpr size_t kCifraTabella = 6;

// Null becomes 0, so a missing figure adds nothing to the sums.
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// The booking kinds of the desk's option.
bool tipoScelto(Prenotazioni p, const std::string& tipo) {
    // "C" and "D" both count as confirmed. Any other letter is refused, even by Tutte.
    const bool opzione = tipo == "O", confermata = tipo == "C" || tipo == "D";
    switch (p) {
    case Prenotazioni::Confermate: return confermata;
    case Prenotazioni::Opzionate: return opzione;
    case Prenotazioni::Tutte: return opzione || confermata;
    }
    return false;
}

// What the count needs from a booking's heading; conta() looks it up by hotel and booking number
// for each room line.
struct Testata {
    std::string tipo, Ditta, Nazione, Commento;
};

// The category of a comment: the first marker found, in this order, exact case.
enum class Categoria { Gruppi, Individuali, TourOp, AccSpec, Nessuna };
// The order of the tests decides, not the position in the text: "<IND> <GRP>" gives Gruppi, while
// "<grp>" gives Nessuna.
Categoria categoria(const std::string& commento) {
    if (commento.find("<GRP>") != std::string::npos) return Categoria::Gruppi;
    if (commento.find("<IND>") != std::string::npos) return Categoria::Individuali;
    if (commento.find("<TO>") != std::string::npos) return Categoria::TourOp;
    if (commento.find("<AS>") != std::string::npos) return Categoria::AccSpec;
    return Categoria::Nessuna;
}

// Fields ending in C collect persons, those without it rooms.
void aggiungiCategoria(RigaPresenze& r, Categoria c, int32_t persone, int32_t camere) {
    switch (c) {
    case Categoria::Gruppi: r.Gruppi += camere, r.GruppiC += persone; break;
    case Categoria::Individuali: r.Individuali += camere, r.IndividualiC += persone; break;
    case Categoria::TourOp: r.TourOp += camere, r.TourOpC += persone; break;
    case Categoria::AccSpec: r.AccSpec += camere, r.AccSpecC += persone; break;
    case Categoria::Nessuna: break;
    }
}

// Works in two passes: first the headings that fit the settings, then the room lines, which are
// dropped if their heading was not kept. Each night lodged adds to four rows of its hotel: the
// nation row, the day, the second copy of the day and the period.
std::vector<RigaPresenze> conta(text::Date Fd, const Impostazioni& imp, const CamereContate& camere,
                                const std::filesystem::path& folder, const Avanzamento& avanzamento) {
    // Ld is the first day after the window: 31 nights from 1 March give 1 April. Dates written as
    // yyyymmdd sort as text in calendar order, which the query and the comparisons below rely on.
    const text::Date Ld = Fd.addDays(kGiorni);
    const std::string Fk = text::toYyyymmdd(Fd), Lk = text::toYyyymmdd(Ld);

    std::map<std::pair<int, int32_t>, Testata> testate;
    framework::readArchive(folder, F::SchedaPrenotazione, [&](db::Database& d) {
        std::string sql =
            "SELECT NumeroHotel, NumeroPrenotazione, TipoPrenotazione, Ditta, Nazione, Commento FROM Scheda_Prenotazione "
            "WHERE NumeroHotel > 0";
        std::vector<db::Value> par;
        if (imp.hotel) {
            sql += " and NumeroHotel = ?";
            par.push_back(db::Value::longValue(*imp.hotel));
        }
        if (imp.ditta) {
            sql += " and Ditta = ?";
            par.push_back(db::Value(*imp.ditta));
        }
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, par);
        for (; !rs.eof(); rs.moveNext()) {
            Testata t{testo(rs.field(2).value()), testo(rs.field(3).value()), testo(rs.field(4).value()),
                      testo(rs.field(5).value())};
            // A booking of another kind is not stored, so its room lines drop out in the second
            // pass when find() misses.
            if (!tipoScelto(imp.tipo, t.tipo)) continue;
            testate.emplace(std::pair{numero(rs.field(0).value()), numero(rs.field(1).value())}, std::move(t));
        }
    });

    std::vector<RigaPresenze> righe;
    // Maps a key to a position in `righe`, not to an address, because the rows move in memory as
    // the vector grows.
    std::map<std::tuple<int, std::string, int>, size_t> dove;
    // Finds the row of a key or creates it with `libere` as its starting number of free rooms; for
    // an existing row `libere` is ignored. The reference holds only until the next call, which may
    // add a row and move the others.
    auto riga = [&](int hotel, const std::string& nome, int contatore, int32_t libere) -> RigaPresenze& {
        auto [it, nuova] = dove.try_emplace({hotel, nome, contatore}, righe.size());
        if (nuova) {
            RigaPresenze r;
            r.NumeroHotel = static_cast<int16_t>(hotel);
            r.NomeDitta = nome;
            r.Contatore = static_cast<int16_t>(contatore);
            r.Libere = libere;
            righe.push_back(std::move(r));
        }
        return righe[it->second];
    };

    // Rows carry the company's name when a single company is asked for or the summary is off.
    // Otherwise all companies of a hotel share the name " " and so fall into the same rows.
    const bool perDitta = imp.ditta.has_value() || !imp.riepilogate;
    framework::readArchive(folder, F::CamerePrenotazione, [&](db::Database& d) {
        std::string sql =
            "SELECT NumeroHotel, NumeroPrenotazione, TipoPrenotazione, DataArrivo, DataPartenza, NumeroPersone, "
            "QuantitàCamere FROM Camere_Prenotazione WHERE DataArrivo <= ? and DataPartenza > ? and NumeroHotel > 0";
        // Selects lines that touch the window. One arriving on Ld itself still passes the query
        // but adds nothing, because the night loop ends before Ld.
        std::vector<db::Value> par{db::Value(Lk), db::Value(Fk)};
        if (imp.hotel) {
            sql += " and NumeroHotel = ?";
            par.push_back(db::Value::longValue(*imp.hotel));
        }
        sql += " ORDER BY NumeroHotel, NumeroPrenotazione";
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, par);
        for (; !rs.eof(); rs.moveNext()) {
            // The line's own kind must pass as well, but whether it is counted as an option
            // depends on the kind of its heading.
            if (!tipoScelto(imp.tipo, testo(rs.field(2).value()))) continue;
            const int hotel = numero(rs.field(0).value());
            const int32_t prenotazione = numero(rs.field(1).value());
            auto t = testate.find({hotel, prenotazione});
            if (t == testate.end()) continue;
            const int32_t persone = numero(rs.field(5).value());
            // A line without persons is left out altogether, its rooms included.
            if (persone <= 0) continue;
            const Testata& h = t->second;
            if (imp.elencoSpecifico && !dittaInElenco(imp.nomiElenco, h.Ditta)) continue;
            // Compares the whole name exactly once more, so the result does not depend on how the
            // SQL equality treats letter case.
            if (imp.ditta && h.Ditta != *imp.ditta) continue;
            if (avanzamento)
                avanzamento("Hotel:" + std::to_string(hotel) + " Prenotazione n. " + std::to_string(prenotazione));
            const std::string arrivo = testo(rs.field(3).value()), partenza = testo(rs.field(4).value());
            // Cuts the stay to the window: with Fd on 1 March, a stay from 27 February to 3 March
            // counts the nights of 1 and 2 March.
            const std::optional<text::Date> primo = arrivo < Fk ? Fd : text::parseYyyymmdd(arrivo);
            const std::optional<text::Date> fine = partenza > Lk ? Ld : text::parseYyyymmdd(partenza);
            // A line whose dates are no days lodges no night.
            if (!primo || !fine) continue;
            const int32_t stanze = numero(rs.field(6).value());
            const std::string nazione = text::Trim(h.Nazione);
            // A booking without a nation counts as Italian.
            const bool italiana = nazione.empty() || nazione == "I";
            const bool opzione = h.tipo == "O";
            const Categoria cat = categoria(h.Commento);
            const std::string nome = perDitta ? h.Ditta : std::string(" ");
            const int32_t libere = camere.di(hotel);
            // The day of departure is not a night, so `fine` is excluded. The day number starts at
            // 1: with Fd on 1 March, 3 March lies 2 days later and gives k = 3.
            for (text::Date n = *primo; n < *fine; n = n.addDays(1)) {
                const int k = static_cast<int>(text::daysBetween(Fd, n)) + 1;
                // In the nation row the fields change meaning: Presenze and Camere hold foreign
                // guests, PresOpz and Opzioni Italian ones, whatever the kind of booking. `naz`
                // must be finished with before riga() is called again below.
                RigaPresenze& naz = riga(hotel, kNazione, kPeriodo, camere.totali);
                (italiana ? naz.PresOpz : naz.Presenze) += persone;
                (italiana ? naz.Opzioni : naz.Camere) += stanze;
                // Two persons staying 3 nights add 2 to each of three day rows and 6 to the period
                // row, which thus holds person-nights. `persone` is added once per night and not
                // multiplied by the rooms.
                for (int contatore : {k, kSeconda + k, kPeriodo}) {
                    RigaPresenze& r = riga(hotel, nome, contatore, libere);
                    (opzione ? r.PresOpz : r.Presenze) += persone;
                    (opzione ? r.Opzioni : r.Camere) += stanze;
                    aggiungiCategoria(r, cat, persone, stanze);
                    // Optional rooms lower the free figure just as confirmed ones do.
                    r.Libere -= stanze;
                }
            }
        }
    });
    return righe;
}

// The figure fields of Presenze and where a row keeps them.
const std::pair<const char*, int32_t RigaPresenze::*> kCifre[] = {
    {"Presenze", &RigaPresenze::Presenze},         {"PresOpz", &RigaPresenze::PresOpz},
    {"Camere", &RigaPresenze::Camere},             {"Opzioni", &RigaPresenze::Opzioni},
    {"Libere", &RigaPresenze::Libere},             {"Gruppi", &RigaPresenze::Gruppi},
    {"Individuali", &RigaPresenze::Individuali},   {"TourOp", &RigaPresenze::TourOp},
    {"AccSpec", &RigaPresenze::AccSpec},           {"GruppiC", &RigaPresenze::GruppiC},
    {"IndividualiC", &RigaPresenze::IndividualiC}, {"TourOpC", &RigaPresenze::TourOpC},
    {"AccSpecC", &RigaPresenze::AccSpecC}};

void scriviPresenze(const framework::RunLock& turno, const std::vector<RigaPresenze>& righe) {
    // The table is rebuilt on each run, under the lock the caller holds in `turno`; the rows then
    // go in as one transaction.
    framework::rebuildWorkDatabase(turno, kFirmStays, {&presenzeDef()}, [&](db::Database& d) {
        d.beginTrans();
        db::Recordset rs = d.openRecordset("Presenze");
        for (const RigaPresenze& r : righe) {
            rs.addNew();
            rs["NumeroHotel"] = db::Value::integer(r.NumeroHotel);
            rs["NomeDitta"] = db::Value(r.NomeDitta);
            rs["Contatore"] = db::Value::integer(r.Contatore);
            // leggiPresenze() walks the same table of fields, so a new figure needs an entry in
            // kCifre and a field in presenzeDef().
            for (const auto& [campo, m] : kCifre) rs[campo] = db::Value::longValue(r.*m);
            rs.update();
        }
        d.commitTrans();
    });
}

std::vector<RigaPresenze> leggiPresenze(const framework::RunLock& turno) {
    std::vector<RigaPresenze> out;
    framework::readArchive(turno.folder(), kFirmStays, [&](db::Database& d) {
        // rapportoTipo1() relies on this order to find the rows of a company next to each other.
        // Contatore is not part of it, so the report places each row by its Contatore and not by
        // its position.
        db::Recordset rs = d.openRecordset("SELECT * FROM Presenze ORDER BY NumeroHotel, NomeDitta",
                                           db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            RigaPresenze r;
            r.NumeroHotel = static_cast<int16_t>(numero(rs.value("NumeroHotel")));
            r.NomeDitta = testo(rs.value("NomeDitta"));
            r.Contatore = static_cast<int16_t>(numero(rs.value("Contatore")));
            for (const auto& [campo, m] : kCifre) r.*m = numero(rs.value(campo));
            out.push_back(std::move(r));
        }
    });
    return out;
}

// ------------------------------------------------------------------ the grid

using Celle = grid::Cells;
Celle vuote() { return grid::blankCells(); }
std::string riga(std::string_view etichetta, const Celle& celle) { return grid::line(etichetta, celle); }

// The last three characters of a figure's text: the folding of the totals.
std::string ultimeTre(long n) {
    // 45 becomes " 45", 1234 becomes "234" and 1005 becomes "005". A negative of four characters
    // loses its sign: -120 becomes "120".
    const std::string s = std::to_string(n);
    return text::padLeft(s.size() > kCella ? s.substr(s.size() - kCella) : s, kCella);
}

// The four figures of a row, by line: PrC, CaC, PrO, CaO.
std::array<int32_t, 4> quattro(const RigaPresenze& r) { return {r.Presenze, r.Camere, r.PresOpz, r.Opzioni}; }
// Persons come before rooms in each pair. The order must match kCategorie, because the report
// joins label and figure by index.
std::array<int32_t, 8> categorie(const RigaPresenze& r) {
    return {r.IndividualiC, r.Individuali, r.TourOpC, r.TourOp, r.GruppiC, r.Gruppi, r.AccSpecC, r.AccSpec};
}
const std::array<const char*, 4> kFigure = {"PrC", "CaC", "PrO", "CaO"};
const std::array<const char*, 8> kCategorie = {"   P IND", "     IND", "   P TOP", "     TOP",
                                               "   P GRP", "     GRP", "   P ACS", "     ACS"};

// The figure lines (0 to 3) the kind option prints.
std::vector<size_t> lineeScelte(Prenotazioni p) {
    // The numbers index both kFigure and the result of quattro(), so the three must keep the same
    // order.
    switch (p) {
    case Prenotazioni::Confermate: return {0, 1};
    case Prenotazioni::Opzionate: return {2, 3};
    case Prenotazioni::Tutte: return {0, 1, 2, 3};
    }
    return {};
}

// ------------------------------------------------------------------ boxed tables

std::string lineaTabella(char sinistra, char giunzione, char destra) {
    return framework::print::rule(sinistra, {30, 6, 6, 6, 6}, giunzione, destra);
}
std::string rigaTabella(const std::string& nome, const std::array<std::string, 4>& cifre) {
    // Only the name is fitted to its width here; the figures must arrive already formatted, as
    // cifreTabella() does.
    std::vector<std::string> celle{text::fitLeft(nome, kNomeTabella)};
    for (const std::string& c : cifre) celle.push_back(c);
    return framework::print::row(celle);
}
std::array<std::string, 4> cifreTabella(const std::array<long, 4>& v) {
    std::array<std::string, 4> c;
    for (size_t i = 0; i < 4; ++i) c[i] = figure(v[i], kCifraTabella);
    return c;
}

} // namespace

// A hotel with no counted rooms gives 0 and is not added to the map.
int32_t CamereContate::di(int hotel) const {
    auto it = perHotel.find(hotel);
    return it == perHotel.end() ? 0 : it->second;
}

// Only room types with Tipologia 'C' count. Several types of one hotel are added up: quantities of
// 20 and 15 give 35.
CamereContate contaCamere(const std::filesystem::path& folder) {
    CamereContate c;
    framework::readArchive(folder, F::TipiCamere, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT NumeroHotel, Quantita FROM TipiCamere WHERE Tipologia = 'C'",
                                           db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            const int32_t q = numero(rs.field(1).value());
            c.perHotel[numero(rs.field(0).value())] += q;
            c.totali += q;
        }
    });
    return c;
}

// Text that is no date in dd/mm/yyyy form ends the run with a RunError, whose message is meant for
// the user.
text::Date primoGiorno(const Impostazioni& imp) {
    const std::optional<text::Date> Fd = text::parseDdmmyyyy(imp.dalla);
    if (!Fd) throw framework::RunError("La data deve essere inserita nel formato gg/mm/aaaa");
    return *Fd;
}

const db::TableDef& presenzeDef() {
    // Static because scriviPresenze() passes on its address; the definition is built once, at the
    // first call.
    static const db::TableDef t{"Presenze",
                                {{"NumeroHotel", db::FieldType::Integer, 0},
                                 {"NomeDitta", db::FieldType::Text, 40},
                                 {"Contatore", db::FieldType::Integer, 0},
                                 {"Presenze", db::FieldType::Long, 0},
                                 {"PresOpz", db::FieldType::Long, 0},
                                 {"Camere", db::FieldType::Long, 0},
                                 {"Opzioni", db::FieldType::Long, 0},
                                 {"Libere", db::FieldType::Long, 0},
                                 {"Gruppi", db::FieldType::Long, 0},
                                 {"Individuali", db::FieldType::Long, 0},
                                 {"TourOp", db::FieldType::Long, 0},
                                 {"AccSpec", db::FieldType::Long, 0},
                                 {"GruppiC", db::FieldType::Long, 0},
                                 {"IndividualiC", db::FieldType::Long, 0},
                                 {"TourOpC", db::FieldType::Long, 0},
                                 {"AccSpecC", db::FieldType::Long, 0}}};
    return t;
}

// Columns 1 to 6 hold the code, column 7 a space, and the name starts at column 8: "    12 ALFA"
// gives "12" and "ALFA". A line shorter than 8 characters has no name.
VoceElenco voceElenco(const std::string& riga) {
    return {text::Trim(text::Left(riga, 6)), riga.size() < 8 ? std::string() : text::Trim(text::Mid(riga, 8))};
}

// Writes the layout voceElenco() reads back, so the two must change together. Only codes of up to
// six characters fit the columns.
std::string rigaElenco(int32_t codice, const std::string& nome) {
    return text::padLeft(std::to_string(codice), 6) + " " + nome;
}

std::vector<std::string> leggiElenco(const std::filesystem::path& folder) {
    const std::filesystem::path p = (folder.empty() ? files::archivesFolder() : folder) / kElencoDitte;
    std::error_code ec;
    // A missing file means an empty list. With the error_code form a failed check counts as
    // missing too, where the other form would throw.
    if (!std::filesystem::exists(p, ec)) return {};
    return files::readLines(p);
}

std::vector<std::string> nomiElenco(const std::vector<std::string>& righe) {
    std::vector<std::string> nomi;
    // A line without a name still uses up one of the kNomiElenco places; its empty name is passed
    // over later by dittaInElenco().
    for (size_t i = 0; i < righe.size() && i < kNomiElenco; ++i) nomi.push_back(voceElenco(righe[i]).nome);
    return nomi;
}

void scriviElenco(const std::filesystem::path& folder, const std::vector<std::string>& righe) {
    // Held until the function returns, so it covers the whole write.
    const framework::RunLock turno(kElencoDitte, kOccupato, folder);
    framework::writeWorkFile(turno, kElencoDitte, righe);
}

bool dittaInElenco(const std::vector<std::string>& nomi, const std::string& ditta) {
    // Only the booking's name is trimmed, since voceElenco() has already trimmed those of the
    // list. The match is on the whole name with exact case, and empty list names are skipped, so a
    // booking without a company is never found.
    const std::string cercata = text::Trim(ditta);
    return std::any_of(nomi.begin(), nomi.end(), [&](const std::string& n) { return !n.empty() && n == cercata; });
}

Presenze RiempiPresenze(const std::filesystem::path& folder, const Impostazioni& imp, const Avanzamento& avanzamento) {
    // Parsed before anything else, so a wrong date ends the run before the lock is taken or the
    // work database rebuilt.
    const text::Date Fd = primoGiorno(imp);
    // Held from the rebuilding of FirmStays.mdb until its rows are read back.
    const framework::RunLock turno(kFirmStays, kOccupato, folder);
    Presenze p;
    // Must come before conta(), which starts the free figure of each row from these counts.
    p.camere = contaCamere(turno.folder());
    scriviPresenze(turno, conta(Fd, imp, p.camere, turno.folder(), avanzamento));
    p.righe = leggiPresenze(turno);
    return p;
}

// Writes the report from top to bottom, while accFigure and accCategorie gather the sums for the
// later sections. Company lines come from the day rows, the TOT lines from the second copies and
// the boxed tables from the period rows. `p.righe` must be sorted by hotel and company, as
// leggiPresenze() returns it.
std::vector<std::string> rapportoTipo1(const Impostazioni& imp, text::Date adesso, const Presenze& p,
                                       const std::map<int, std::string>& ragioniSociali, int ultimoHotel,
                                       bool totaliGenerali) {
    const text::Date Fd = primoGiorno(imp);
    std::vector<std::string> out;
    const std::string separatore = grid::rule(box::Cross);
    const std::vector<size_t> scelte = lineeScelte(imp.tipo);

    out = grid::heading(Fd, adesso, "Stampa Presenze per Ditta / Hotel ");

    // Sums of the second day rows by hotel and day.
    struct Giorno {
        std::array<long, 4> figure{};
        std::array<long, 8> categorie{};
    };
    std::map<std::pair<int, int>, Giorno> seconde;
    for (const RigaPresenze& r : p.righe)
        if (r.Contatore > kSeconda && r.Contatore <= kSeconda + kGiorni && r.NomeDitta != kNazione) {
            // Taking kSeconda off gives the day back: a Contatore of kSeconda + 5 is added to day
            // 5.
            Giorno& g = seconde[{r.NumeroHotel, r.Contatore - kSeconda}];
            const auto f = quattro(r);
            const auto c = categorie(r);
            for (size_t i = 0; i < 4; ++i) g.figure[i] += f[i];
            for (size_t i = 0; i < 8; ++i) g.categorie[i] += c[i];
        }

    // Without a chosen hotel each number from 1 to ultimoHotel gets its block, even one that has
    // no name or no bookings.
    const int primo = imp.hotel ? *imp.hotel : 1;
    const int ultimo = imp.hotel ? *imp.hotel : ultimoHotel;
    std::array<std::array<long, kGiorni>, 4> accFigure{};
    std::array<std::array<long, kGiorni>, 8> accCategorie{};

    for (int h = primo; h <= ultimo; ++h) {
        // The name is printed from its seventh character on, so "Hotel Aurora" appears as
        // "Aurora". An unknown hotel gets a blank label.
        auto n = ragioniSociali.find(h);
        out.push_back(riga(n == ragioniSociali.end() ? std::string(kEtichetta, ' ')
                                                      : text::fitLeft(text::Mid(n->second, 7), kEtichetta),
                           vuote()));
        // One set of lines for each company, under its name; the summary's one set has none.
        for (size_t i = 0; i < p.righe.size();) {
            const RigaPresenze& r = p.righe[i];
            if (r.NumeroHotel != h || r.NomeDitta == kNazione) {
                ++i;
                continue;
            }
            std::array<Celle, 4> linee{vuote(), vuote(), vuote(), vuote()};
            bool conGiorni = false;
            // Uses up all rows of one company and moves the outer index with it, so the outer loop
            // goes on at the next company. Rows of a company that were not adjacent would be
            // printed as separate sets.
            for (; i < p.righe.size() && p.righe[i].NumeroHotel == h && p.righe[i].NomeDitta == r.NomeDitta; ++i) {
                const RigaPresenze& x = p.righe[i];
                // The second copies and the period row of the company are passed over here.
                if (x.Contatore < 1 || x.Contatore > kGiorni) continue;
                conGiorni = true;
                const size_t c = static_cast<size_t>(x.Contatore - 1);
                const auto f = quattro(x);
                const auto k = categorie(x);
                for (size_t j = 0; j < 4; ++j) {
                    // A plain assignment is enough, because conta() makes a single row for each
                    // hotel, company and counter; only the sums across companies need adding.
                    linee[j][c] = figure(f[j], kCella);
                    accFigure[j][c] += f[j];
                }
                for (size_t j = 0; j < 8; ++j) accCategorie[j][c] += k[j];
            }
            // Tested after the loop on purpose: the summary prints no company lines, but its rows
            // must still feed accCategorie for the general totals.
            if (imp.riepilogate || !conGiorni) continue;
            if (text::Trim(r.NomeDitta) != "") out.push_back(riga(text::Left(r.NomeDitta, 8), vuote()));
            for (size_t j : scelte) out.push_back(riga(std::string("     ") + kFigure[j], linee[j]));
        }
        out.push_back(separatore);
        std::array<Celle, 4> tot{vuote(), vuote(), vuote(), vuote()};
        Celle libere = vuote();
        std::array<Celle, 8> cat;
        cat.fill(vuote());
        for (int d = 1; d <= kGiorni; ++d) {
            const size_t c = static_cast<size_t>(d - 1);
            auto g = seconde.find({h, d});
            // No booking on that day: the figures stay blank and all rooms of the hotel are free.
            if (g == seconde.end()) {
                libere[c] = figure(p.camere.di(h), kCella);
                continue;
            }
            for (size_t j = 0; j < 4; ++j) tot[j][c] = figure(g->second.figure[j], kCella);
            // Free rooms are the hotel's rooms less the confirmed and the optional ones: 40 - 12 -
            // 3 = 25. When only confirmed bookings were chosen no option was counted, so nothing
            // is taken off for them.
            libere[c] = figure(p.camere.di(h) - g->second.figure[1] - g->second.figure[3], kCella);
            for (size_t j = 0; j < 8; ++j) cat[j][c] = figure(g->second.categorie[j], kCella);
        }
        for (size_t j : scelte) out.push_back(riga(std::string("TOT  ") + kFigure[j], tot[j]));
        out.push_back(riga("TOT  Lib", libere));
        out.push_back(separatore);
        for (size_t j = 0; j < 8; ++j) out.push_back(riga(kCategorie[j], cat[j]));
    }
    out.push_back(separatore);

    if (!imp.riepilogate) {
        out.push_back(riga("Totali  ", vuote()));
        for (size_t j : scelte) {
            // A sum of 0 stays blank and larger ones wrap at 1000 to fit the cell: 1234 shows as
            // 234, 1005 as 5.
            Celle c = vuote();
            for (size_t d = 0; d < kGiorni; ++d)
                if (accFigure[j][d] != 0) c[d] = text::padLeft(std::to_string(accFigure[j][d] % 1000), kCella);
            out.push_back(riga(std::string("     ") + kFigure[j], c));
        }
        const long contate = imp.hotel ? p.camere.di(*imp.hotel) : p.camere.totali;
        Celle c = vuote();
        for (size_t d = 0; d < kGiorni; ++d) {
            long v = contate - accFigure[1][d] - accFigure[3][d];
            // A shortage beyond -99 does not fit the cell with its sign, so the sign is dropped:
            // -120 shows as 120, while -45 stays -45.
            if (v < -99) v = -v;
            c[d] = text::padLeft(std::to_string(v % 1000), kCella);
        }
        out.push_back(riga("     Lib", c));
        out.push_back(separatore);
    }

    if (totaliGenerali) {
        // The form feed starts the general totals on a new page.
        out.push_back("\f");
        out.push_back(separatore);
        // Adds up the rooms of the hotels printed, whereas p.camere.totali also includes any hotel
        // outside that range.
        long camereRange = 0;
        for (int h = primo; h <= ultimo; ++h) camereRange += p.camere.di(h);
        std::array<Celle, 5> gen;
        gen.fill(vuote());
        for (int d = 1; d <= kGiorni; ++d) {
            std::array<long, 4> s{};
            for (int h = primo; h <= ultimo; ++h)
                if (auto g = seconde.find({h, d}); g != seconde.end())
                    for (size_t j = 0; j < 4; ++j) s[j] += g->second.figure[j];
            const size_t c = static_cast<size_t>(d - 1);
            // Here a sum of 0 is printed as 0 and 1005 as 005, unlike in the "Totali" lines above.
            for (size_t j = 0; j < 4; ++j) gen[j][c] = ultimeTre(s[j]);
            gen[4][c] = ultimeTre(camereRange - s[1] - s[3]);
        }
        for (size_t j = 0; j < 4; ++j) out.push_back(riga(std::string("TOT  ") + kFigure[j], gen[j]));
        out.push_back(riga("TOT  Lib", gen[4]));
        out.push_back(separatore);
        for (size_t j = 0; j < 8; ++j) {
            Celle c = vuote();
            for (size_t d = 0; d < kGiorni; ++d) c[d] = figure(accCategorie[j][d], kCella);
            out.push_back(riga(kCategorie[j], c));
        }
        out.push_back(separatore);
        out.insert(out.end(), 3, std::string());

        out.push_back(lineaTabella(box::TopLeft, box::Down, box::TopRight));
        out.push_back(rigaTabella("Hotel / Agenzia", {" Pr.C.", " Ca.C.", " Pr.O.", " Ca.O."}));
        out.push_back(lineaTabella(box::Right, box::Cross, box::Left));
        std::array<long, 4> totali{};
        // 0 can stand for "no hotel yet", because rows with a hotel number of 0 or below are
        // skipped. The name line appears at each change of hotel, which needs the rows sorted by
        // hotel.
        int precedente = 0;
        for (const RigaPresenze& r : p.righe) {
            if (r.NumeroHotel <= 0 || r.Contatore != kPeriodo || r.NomeDitta == kNazione) continue;
            if (r.NumeroHotel != precedente) {
                auto n = ragioniSociali.find(r.NumeroHotel);
                out.push_back(rigaTabella(n == ragioniSociali.end() ? std::string() : n->second,
                                          {std::string(6, ' '), std::string(6, ' '), std::string(6, ' '),
                                           std::string(6, ' ')}));
                precedente = r.NumeroHotel;
            }
            const auto f = quattro(r);
            std::array<long, 4> v{};
            // Widens each figure to long for the row and adds it to the closing totals in the same
            // step.
            for (size_t j = 0; j < 4; ++j) totali[j] += (v[j] = f[j]);
            out.push_back(rigaTabella(text::Trim(text::Left(r.NomeDitta, 30)), cifreTabella(v)));
        }
        out.push_back(lineaTabella(box::Right, box::Cross, box::Left));
        out.push_back(rigaTabella("Totali", cifreTabella(totali)));
        out.push_back(lineaTabella(box::BottomLeft, box::Up, box::BottomRight));
    }
    out.insert(out.end(), 3, std::string());

    out.push_back(lineaTabella(box::TopLeft, box::Down, box::TopRight));
    // The headings follow the special use of the nation row in conta(): foreign persons and rooms
    // first, then Italian ones.
    out.push_back(rigaTabella("Presenze per Nazione", {" Pr.E.", " Ca.E.", " Pr.I.", " Ca.I."}));
    out.push_back(lineaTabella(box::Right, box::Cross, box::Left));
    for (const RigaPresenze& r : p.righe)
        if (r.Contatore == kPeriodo && r.NomeDitta == kNazione) {
            const auto f = quattro(r);
            out.push_back(rigaTabella("", cifreTabella({f[0], f[1], f[2], f[3]})));
            out.push_back(lineaTabella(box::BottomLeft, box::Up, box::BottomRight));
            break;
        }
    return out;
}

void StampaTipo1(const std::filesystem::path& folder, const Impostazioni& imp,
                 const std::function<text::Date()>& clock, const std::function<bool()>& chiediTotali,
                 const Avanzamento& avanzamento) {
    // The lock is released when this returns, so the work database is not held while the question
    // about the totals waits for an answer.
    const Presenze p = RiempiPresenze(folder, imp, avanzamento);
    std::map<int, std::string> ragioni;
    int ultimo = 0;
    framework::readArchive(folder, F::AnagraficaHotels, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT Numero, NumeroHotel, RagioneSociale FROM AnagraficaHotels",
                                           db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            ragioni.emplace(numero(rs.field(0).value()), testo(rs.field(2).value()));
            ultimo = std::max(ultimo, numero(rs.field(1).value()));
        }
    });
    // Without a callback the general totals are left out.
    const bool totali = chiediTotali && chiediTotali();
    // With no hotel number found the range still covers hotel 1, so the report keeps one block. An
    // empty clock means the system's time.
    framework::print::writeReport(
        rapportoTipo1(imp, clock ? clock() : text::Date::now(), p, ragioni, std::max(ultimo, 1), totali), folder);
}

} // namespace firmstays
