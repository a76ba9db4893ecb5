/*
 * Turns the rooms of one hotel section and day into framed text lines and writes them to the
 * report file. The standard and the checks list share one path: righe walks the rooms,
 * RegoleGiorno gives each room's facts and services, and fatto lays them out through a Disegno.
 * The per-chambermaid list first loads staff, assignments and rooms, then builds one page per
 * chambermaid in a frame of its own. The Stampa functions have the complete vector of lines before
 * scrivi opens the file, so a failed read leaves the earlier report as it was.
 */
#include "programs/FloorRota/liste_piani.h"

#include "programs/FloorRota/archivi_lavoro.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/print/section_frame.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/files/environment.h"
#include "platform/text/casefold.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

#include <cstdio>
#include <optional>

namespace floorrota {

namespace fs = std::filesystem;
namespace F = archives::file;
using framework::print::SectionFrame;

namespace {

// Sets both the number of empty columns in the frame and the limit on titles read for the heading
// line, so the two stay in step.
constexpr int kControlli = 8;  // the check columns of the faults-and-checks list
constexpr int kCellaControllo = 5;

// What tells the two layouts apart.
struct Disegno {
    bool conNomi;           // name, arrival and departure cells; the continuation rows of a reservation note
    // The note column of the frame is W + 2 wide, because cellaNota fills W + 1 places and adds a
    // blank: 40 gives 42, 36 gives 38.
    size_t W;               // the note width
    OpzioniRegole opzioni;
    SectionFrame cornice;
};

// The column widths must equal what the cell builders return: 8 for the room, 4 for the persons,
// 17 for the name, 12 for each date, 26 for the state and W + 2 for the note.
Disegno standard() {
    return {true, 40, OpzioniRegole::standard(),
            SectionFrame({{8, " N.Cam. "},
                          {4, " NP "},
                          {17, " Nome Cliente    "},
                          {12, " Arrivo     "},
                          {12, " Partenza   "},
                          {26, " Stato della camera       "},
                          {42, " Note e messaggi                          "}})};
}

// The faults-and-checks headings before the check titles.
const std::vector<SectionFrame::Column> kTesteControlli{
    {8, " N.Cam. "}, {4, " NP "}, {26, " Stato della camera       "}, {38, " Note e messaggi                      "}};

// The check columns get empty headings because their titles differ by hotel; righe therefore takes
// this layout's heading line from intestazioniControlli and not from the frame.
Disegno controlli() {
    std::vector<SectionFrame::Column> colonne = kTesteControlli;
    for (int i = 0; i < kControlli; ++i) colonne.push_back({kCellaControllo, ""});
    return {false, 36, OpzioniRegole::controlli(), SectionFrame(std::move(colonne))};
}

// One line's cells; an empty one is blank.
struct Celle {
    std::string camera, persone, nome, arrivo, partenza, stato, nota;
};

// Callers may fill the name and the dates for either layout; without conNomi they are dropped
// here, so fatto needs no separate branch for the checks list.
std::string linea(const Disegno& d, const Celle& c) {
    if (d.conNomi) return d.cornice.row({c.camera, c.persone, c.nome, c.arrivo, c.partenza, c.stato, c.nota});
    return d.cornice.row({c.camera, c.persone, c.stato, c.nota});  // the check cells stay blank
}

// Right-aligns the number in six places between two blanks: "101" becomes four blanks, 101 and a
// blank, 8 in all. Characters after the sixth are lost.
std::string cellaCamera(const std::string& numero) {
    return " " + text::padLeft(text::Trim(text::Left(numero, 6)), 6) + " ";
}

// Trims before cutting, unlike cellaCamera: " 12" gives "12", where cutting first would leave only
// "1".
std::string cellaPersone(const std::string& persone) {
    return " " + text::padLeft(text::Left(text::Trim(persone), 2), 2) + " ";
}

// A reservation's or sub-account's name is trimmed and framed by blanks; a card's is as stored.
std::string cellaNome(const std::string& nome, bool scheda) {
    // Both branches return 17 characters, either the stored text directly or 15 characters between
    // two blanks.
    if (scheda) return text::fitLeft(nome, 17);
    return " " + text::fitLeft(text::Left(text::Trim(nome), 15), 15) + " ";
}

// Mid counts from 1, so "20250310" is taken apart as day at 7, month at 5 and year at 1, giving "
// 10/03/2025 ", the 12 places of the date column.
std::string cellaData(const std::string& yyyymmdd) {
    return " " + text::Mid(yyyymmdd, 7, 2) + "/" + text::Mid(yyyymmdd, 5, 2) + "/" + text::Mid(yyyymmdd, 1, 4) + " ";
}

// A room-change text takes the place of the state and is fitted here to 1 + 24 + 1 = 26 places;
// the state itself goes out just as the rules gave it.
std::string cellaStato(const Fatto& f) {
    if (!f.cambio.empty()) return " " + text::fitLeft(f.cambio, 24) + " ";
    return f.stato;
}

// A note and dots up to W + 1, then a blank; a marker brings its own leading blank.
std::string cellaNota(const Disegno& d, const std::string& nota, bool marcatore = false) {
    // With W = 40, "TENDE" becomes a blank, the 5 letters and 35 dots, 41 places in all, and the
    // closing blank makes 42. An empty note gives a blank and 40 dots.
    const std::string testo = marcatore ? nota : " " + text::Left(nota, static_cast<long>(d.W));
    // The size comparison below guards an unsigned subtraction: a marker text longer than W + 1
    // would otherwise wrap round to a huge count of dots. Such a text is cut by Left instead.
    const size_t pieno = d.W + 1;
    return text::Left(testo, static_cast<long>(pieno)) + std::string(pieno > testo.size() ? pieno - testo.size() : 0, '.') +
           " ";
}

// Fills up with blanks instead of dots, to the same W + 2 places as a note.
std::string cellaServizio(const Disegno& d, const std::string& descrizione) {
    return " " + text::fitLeft(descrizione, d.W) + " ";
}

// A database Null reads as empty text, so callers needn't test for it before cutting or padding.
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// The first value of `sql` in `file`, when a row answers.
std::optional<std::string> primo(const fs::path& folder, const char* file, const char* sql,
                                 const std::vector<db::Value>& valori) {
    // Stays empty when no row answers, while a row holding Null gives an empty string; titolo
    // relies on this difference to decide whether to go on.
    std::optional<std::string> out;
    framework::readArchive(folder, file, [&](db::Database& db) {
        db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot, valori);
        if (!rs.eof()) out = testo(rs.field(0).value());
    });
    return out;
}

std::string dataOra(text::Date t) {
    // The text takes 16 characters for a four-digit year, such as "10/03/2025 09:05", plus the
    // terminator.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d", t.day(), t.month(), t.year(), t.hour(), t.minute());
    return buf;
}

// " Hotel : " name " Tableau : " section " del " day, then the run's date and time; shorter
// when the hotel or the section has no row.
// The per-chambermaid list keeps 35 of the name and adds " (" + her name + ")" after the day.
std::string titolo(const Richiesta& r, const fs::path& folder, text::Date adesso, size_t larghezzaHotel = 45,
                   const std::string& coda = {}) {
    std::string t = " Hotel : ";
    // The section is looked up only after the hotel was found, so a missing hotel leaves just the
    // label and the run's time.
    const auto hotel = primo(folder, F::AnagraficaHotels, "SELECT RagioneSociale FROM AnagraficaHotels WHERE Numero = ?",
                             {db::Value(r.NumeroHotel)});
    if (hotel) {
        // The name is fitted to a fixed width, so " Tableau : " starts at the same place for every
        // hotel name.
        t += text::fitLeft(*hotel, larghezzaHotel) + " Tableau : ";
        const auto sezione =
            primo(folder, F::Tableau, "SELECT Descrizione FROM Tableau WHERE NumeroHotel = ? AND Codice = ?",
                  {db::Value(r.NumeroHotel), db::Value(r.NumeroTableau)});
        // The coda follows the day inside this branch, so it is printed only when the section has
        // a row.
        if (sezione) t += text::Trim(*sezione) + " del " + r.dataRif + coda;
    }
    return t + std::string(10, ' ') + dataOra(adesso);
}

// The faults-and-checks heading line: the four headings, then the hotel's check titles in
// column order, each cut or padded to 5. Only the eight columns the list has are headed.
std::string intestazioniControlli(const Richiesta& r, const fs::path& folder) {
    std::vector<std::string> teste;
    for (const SectionFrame::Column& c : kTesteControlli) teste.push_back(c.heading);
    // The fixed headings come first as a finished row; each title then adds five characters and a
    // vertical bar, carrying on the same line.
    std::string out = framework::print::row(teste);
    // Counts the titles taken and ends the loop at eight, so a ninth row in the archive can't push
    // the heading line past the frame.
    int n = 0;
    framework::readArchive(folder, kColonneGC, [&](db::Database& db) {
        db::Recordset rs = db.openRecordset(
            "SELECT Intestazione FROM ColonneGC WHERE NumeroHotel = ? AND NumeroColonna > 0 ORDER BY NumeroColonna",
            db::RecordsetType::Snapshot, {db::Value(r.NumeroHotel)});
        for (; !rs.eof() && n < kControlli; rs.moveNext(), ++n)
            out += text::fitLeft(testo(rs.field(0).value()), kCellaControllo) + framework::print::box::V;
    });
    return out;
}

// Appends the lines of one fact to `out`. Readiness and the out-of-service and empty rooms return
// early from the switch; reservations, cards and sub-accounts fall through to the common path
// below.
void fatto(const Disegno& d, const Fatto& f, const std::string& camera, std::vector<std::string>& out) {
    Celle c;
    c.camera = cellaCamera(camera);
    switch (f.genere) {
    case Genere::Prontezza:
        // Hash signs fill the cells that have no meaning for a readiness row, each to its full
        // column width; the checks layout drops the name and date ones in linea.
        c.persone = " ## ";
        c.nome = " ############### ";
        c.arrivo = c.partenza = " ########## ";
        c.stato = f.stato;
        c.nota = cellaNota(d, "");
        out.push_back(linea(d, c));
        return;
    case Genere::FuoriServizio:
    case Genere::Vuota:
        // An empty room shares the row but leaves state and dates blank, so only its number and
        // the note cell are written.
        if (f.genere == Genere::FuoriServizio) {
            c.arrivo = cellaData(f.DataArrivo);
            c.partenza = cellaData(f.DataPartenza);
            c.stato = f.stato;
        }
        c.nota = cellaNota(d, f.nota);
        out.push_back(linea(d, c));
        return;
    default: break;
    }
    // Decides two things below: a card's name is not trimmed, and its note may carry a marker with
    // its own leading blank.
    const bool scheda = daSchede(f.genere);
    c.persone = cellaPersone(f.persone);
    c.nome = cellaNome(f.NomeCliente, scheda);
    c.arrivo = cellaData(f.DataArrivo);
    c.partenza = cellaData(f.DataPartenza);
    c.stato = cellaStato(f);
    // A card's note is already cut to W by the rules; a reservation's keeps its whole text here.
    c.nota = scheda ? cellaNota(d, f.nota, f.marcatore) : cellaNota(d, text::Trim(text::Left(f.nota, static_cast<long>(d.W))));
    out.push_back(linea(d, c));
    // Only the standard layout goes on to further rows; in the checks list the part of a
    // reservation note after the 36th character is not printed.
    if (!d.conNomi || !daPrenotazione(f.genere)) return;
    // The rest of a long reservation note, 40 characters a row, up to the 120th.
    const long lunga = text::Len(text::Trim(f.nota));
    // Starts at 41 and 81 while text remains there. A note of 95 characters gives two more rows,
    // since 95 > 40 and 95 > 80; one of exactly 40 gives none, and one of 200 stops after its
    // 120th.
    for (long inizio = 41; inizio <= 81 && lunga > inizio - 1; inizio += 40)
        out.push_back(linea(d, {.nota = cellaNota(d, text::Trim(text::Mid(f.nota, inizio, 40)))}));
}

// Carries the request over to the form the rules take. The unused-rooms answer comes in separately
// because it is asked for later and is not part of the request.
ParametriGiro giroDi(const Richiesta& r, bool inutilizzate) {
    ParametriGiro giro;
    giro.hotel = r.NumeroHotel;
    giro.tableau = r.NumeroTableau;
    giro.dallaCamera = r.dallaCamera;
    giro.allaCamera = r.allaCamera;
    giro.dataRif = r.dataRif;
    giro.cambioOgni = r.N;
    giro.CodiceAssistenza = r.CodiceAssistenza;
    giro.inutilizzate = inutilizzate;
    return giro;
}

std::vector<std::string> righe(const Disegno& d, const Richiesta& r, bool inutilizzate, text::Date adesso) {
    const fs::path folder = r.folder.empty() ? files::archivesFolder() : r.folder;
    const ParametriGiro giro = giroDi(r, inutilizzate);
    // One object serves the whole list, because the totals at the foot are read from its counters
    // once the rooms have gone through it.
    RegoleGiorno regole(giro, d.opzioni, folder);

    std::vector<std::string> out{titolo(r, folder, adesso), d.cornice.columnTop(),
                                 d.conNomi ? d.cornice.headings() : intestazioniControlli(r, folder),
                                 d.cornice.separator()};
    for (const Camera& camera : camereDelTableau(giro, folder)) {
        const GiornoCamera g = regole.camera(camera);
        // Tested before haRiga, so an excluded room stays out even when unused rooms are wanted.
        if (g.esclusa) continue;
        // A room with nothing to report, unused rooms not wanted, writes nothing at all.
        if (!g.haRiga && !inutilizzate) continue;
        for (const Fatto& f : g.fatti) fatto(d, f, camera.NumeroCamera, out);
        // One dotted line for the whole room, after its facts and before its services, however
        // many facts there are.
        if (r.doppiaRiga) out.push_back(linea(d, {.nota = cellaNota(d, "")}));
        // Services fill the note cell only, so they read as belonging to the room named above
        // them.
        for (const std::string& s : g.servizi) out.push_back(linea(d, {.nota = cellaServizio(d, s)}));
        out.push_back(d.cornice.separator());
    }
    out.push_back(d.cornice.bottom());
    // Read after the loop; taken earlier, the counts would lack the rooms not yet passed to
    // regole.camera.
    const Contatori& n = regole.contatori();
    auto totale = [](const char* testa, long camere, long persone) {
        return testa + std::to_string(camere) + " camera/e e " + std::to_string(persone) + " persona/e";
    };
    out.push_back(totale("Totale Arrivi   : ", n.arriviCamere, n.arriviPersone));
    out.push_back(totale("Totale Partenze : ", n.partenzeCamere, n.partenzePersone));
    out.push_back(totale("Totale Fermate  : ", n.fermateCamere, n.fermatePersone));
    return out;
}

// ------------------------------------------------------------------ per chambermaid
const SectionFrame& cornicePersonale() {
    // Built on the first call and kept, as each row of each page asks for it.
    static const SectionFrame f({{8, " N.Cam. "},
                                 {7, "   P   "},
                                 {7, "   R   "},
                                 {7, " Vuota "},
                                 {7, "  Pax  "},
                                 {8, " Tipo C "},
                                 {40, " Note" + std::string(35, ' ')}});
    return f;
}

// A prefix such as " Arr:" takes 5 places, and 5 + 34 = 39 fits the 40 of the note column.
constexpr size_t kNotaPersonale = 34;

// Six places and a blank make 7, the width of the count columns; cellaPax reaches the same 7 as 1
// + 5 + 1.
std::string cellaConto(long n) { return text::padLeft(std::to_string(n), 6) + " "; }
std::string cellaPax(const std::string& persone) { return " " + text::padLeft(persone, 5) + " "; }

// A prefix and a note cut to 34 and trimmed; a card without a reservation note gets a line to
// write on.
std::string notaPersonale(const char* prefisso, const std::string& nota, bool scheda) {
    const std::string n = text::Trim(text::Left(nota, static_cast<long>(kNotaPersonale)));
    // 1 + 38 + 1 fills the 40 places of the column. The prefix is left out too, so such a line
    // doesn't show whether the card arrives, stays or leaves.
    if (scheda && n.empty()) return " " + std::string(38, '_') + " ";
    return text::fitLeft(prefisso + n, 40);
}

// Sums of one page: paginaPersonale starts with a fresh one at zero and rigaPersonale adds to it.
struct Totali {
    long P = 0, R = 0, Vuota = 0, Pax = 0;
};

// An assignment as stored, for any hotel; a Null hotel was read as 0. The hotel and the operator
// code are compared only when a page is built.
struct Assegnata {
    int hotel;
    std::string CodiceOp, NumeroCamera;
};

// Joins what the rules need of a room with the attribute text, which only the printed row uses.
struct Stanza {
    Camera camera;
    std::string Attributi;
};

// One fact's row; the totals grow as the page counts them (the readiness row and the counts of
// departing and staying cards count in none).
std::string rigaPersonale(const Fatto& f, const Stanza& s, Totali& t) {
    // These are the cells of this row, apart from the page totals in `t`: a readiness row shows 1
    // under R yet leaves t.R alone.
    long P = 0, R = 0, Vuota = 0;
    std::string pax = "0", nota;
    switch (f.genere) {
    case Genere::Prontezza:
        R = 1;
        nota = text::fitLeft(f.stato, 40);
        break;
    case Genere::PrenArrivo:
    case Genere::PrenFermata:
        R = 1;
        pax = text::Left(text::Trim(f.persone), 5);
        nota = notaPersonale(f.genere == Genere::PrenArrivo ? " Arr:" : " Pre:", f.nota, false);
        t.R += 1;
        t.Pax += f.numeroPersone;
        break;
    // Shows no persons: pax keeps its "0" and t.Pax doesn't grow, though the row counts in P.
    case Genere::PrenPartenza:
        P = 1;
        nota = text::fitLeft(" Partenza", 40);
        t.P += 1;
        break;
    case Genere::SchedePartenza:
        P = 1;
        pax = f.persone;
        nota = notaPersonale(" Par:", f.nota, true);
        t.P += 1;
        break;
    case Genere::SchedeArrivo:
    case Genere::SchedeFermata:
        R = 1;
        pax = f.persone;
        nota = notaPersonale(f.genere == Genere::SchedeArrivo ? " Arr:" : " Pre:", f.nota, true);
        t.R += 1;
        // Example: a room with a departing card of 2 and an arriving card of 3 adds 1 to P, 1 to R
        // and only 3 to Pax.
        if (f.genere == Genere::SchedeArrivo) t.Pax += f.numeroPersone;
        break;
    case Genere::FuoriServizio:
        nota = text::fitLeft(" Inagibile", 40);
        break;
    case Genere::Vuota:
        Vuota = 1;
        nota = std::string(40, ' ');
        t.Vuota += 1;
        break;
    default:  // sub-accounts are not asked for
        // An empty string tells paginaPersonale to write no line for this fact.
        return {};
    }
    return cornicePersonale().row({cellaCamera(s.camera.NumeroCamera), cellaConto(P), cellaConto(R), cellaConto(Vuota),
                                   cellaPax(pax), " " + text::fitLeft(text::Trim(text::Left(s.Attributi, 6)), 6) + " ",
                                   nota});
}

// Appends one whole page to `out`, from title to form feed. The page is written even when none of
// the assigned rooms yields a row, and then shows zero totals.
void paginaPersonale(const Richiesta& r, RegoleGiorno& regole, const std::string& titoloPagina,
                     const std::string& Sigla, const std::vector<Assegnata>& assegnate,
                     const std::vector<Stanza>& stanze, std::vector<std::string>& out) {
    const SectionFrame& c = cornicePersonale();
    out.insert(out.end(), {titoloPagina, c.columnTop(), c.headings(), c.separator()});
    Totali t;
    for (const Assegnata& a : assegnate) {
        if (a.hotel != r.NumeroHotel || !text::equalsNoCase(a.CodiceOp, Sigla)) continue;
        // The room as the archive holds it for the hotel; an assigned room it does not hold is
        // left out, having no type or readiness to tell.
        const Stanza* s = nullptr;
        // The first room that matches wins, without regard to case. The pointer refers into
        // `stanze`, so that vector must not grow while a page is being built.
        for (const Stanza& x : stanze)
            if (!s && text::equalsNoCase(x.camera.NumeroCamera, a.NumeroCamera)) s = &x;
        if (!s) continue;
        const GiornoCamera g = regole.camera(s->camera);
        // A room without facts is left out completely, its services and separator included.
        if (g.esclusa || g.fatti.empty()) continue;
        for (const Fatto& f : g.fatti)
            if (std::string riga = rigaPersonale(f, *s, t); !riga.empty()) out.push_back(std::move(riga));
        if (r.doppiaRiga) out.push_back(c.row({}));
        // Column index 6 counts from 0 and is the note column; 1 + 38 + 1 fills its 40 places.
        for (const std::string& servizio : g.servizi)
            out.push_back(c.rowWithOnly(6, " " + text::fitLeft(servizio, 38) + " "));
        out.push_back(c.separator());
    }
    // Gives five cells for seven columns; the attribute and note cells have no total.
    out.push_back(c.row({" Totali ", cellaConto(t.P), cellaConto(t.R), cellaConto(t.Vuota), cellaConto(t.Pax)}));
    out.push_back(c.bottom());
    out.push_back("\x0C");
}

void scrivi(const Richiesta& r, const std::vector<std::string>& linee) {
    framework::print::ReportWriter fd(framework::print::ReportWriter::Mode::Replace, r.folder,
                                      "FD" + files::workstation());
    for (const std::string& l : linee) fd.line(l);
    fd.close();
}

// Calling an empty std::function would throw, so the emptiness test comes first. The time is taken
// once per list, which gives all its pages the same one.
text::Date ora(const Orologio& orologio) { return orologio ? orologio() : text::Date::now(); }

} // namespace

// Lays out a single fact without opening an archive, through the same fatto that the full lists
// use.
std::vector<std::string> righeFatto(Modulo m, const Fatto& f, const std::string& NumeroCamera) {
    std::vector<std::string> out;
    fatto(m == Modulo::Standard ? standard() : controlli(), f, NumeroCamera, out);
    return out;
}

std::vector<std::string> righeStandard(const Richiesta& r, bool inutilizzate, text::Date adesso) {
    return righe(standard(), r, inutilizzate, adesso);
}

std::vector<std::string> righeControlli(const Richiesta& r, bool inutilizzate, text::Date adesso) {
    return righe(controlli(), r, inutilizzate, adesso);
}

std::vector<std::string> righePersonale(const Richiesta& r, bool inutilizzate, text::Date adesso) {
    const fs::path folder = r.folder.empty() ? files::archivesFolder() : r.folder;
    const ParametriGiro giro = giroDi(r, inutilizzate);
    RegoleGiorno regole(giro, OpzioniRegole::personale(), folder);
    const std::vector<db::Value> limiti{db::Value(r.dallaCamera), db::Value(r.allaCamera)};

    struct Operatrice {
        int hotel;
        std::string Sigla, Descrizione;
    };
    std::vector<Operatrice> cameriere;
    std::vector<Assegnata> assegnate;
    // Both tables are read in one visit to the database. The inner SELECT matches codes without
    // looking at the hotel, so a chambermaid can be listed here through another hotel's
    // assignment.
    framework::readArchive(folder, kCameriere, [&](db::Database& db) {
        // Of any hotel here: the page loop keeps the current one.
        db::Recordset rs = db.openRecordset(
            "SELECT NumeroHotel, Sigla, Descrizione FROM Cameriere WHERE Sigla In (SELECT CodiceOp FROM "
            "CamereAssegnate WHERE NumeroCamera >= ? AND NumeroCamera <= ?) ORDER BY Sigla",
            db::RecordsetType::Snapshot, limiti);
        for (; !rs.eof(); rs.moveNext())
            cameriere.push_back({static_cast<int>(rs.field(0).value().isNull() ? 0 : rs.field(0).value().toLong()),
                                 testo(rs.field(1).value()), testo(rs.field(2).value())});
        // Ordered by room because a page walks this vector as it stands and so inherits the order.
        db::Recordset ra = db.openRecordset(
            "SELECT NumeroHotel, CodiceOp, NumeroCamera FROM CamereAssegnate WHERE NumeroCamera >= ? AND "
            "NumeroCamera <= ? ORDER BY NumeroCamera",
            db::RecordsetType::Snapshot, limiti);
        for (; !ra.eof(); ra.moveNext())
            assegnate.push_back({static_cast<int>(ra.field(0).value().isNull() ? 0 : ra.field(0).value().toLong()),
                                 testo(ra.field(1).value()), testo(ra.field(2).value())});
    });
    std::vector<Stanza> stanze;
    framework::readArchive(folder, F::NumeriCamere, [&](db::Database& db) {
        // Needs no ORDER BY: the rows are only searched by number, and the assignments set the
        // order of printing.
        db::Recordset rs = db.openRecordset(
            "SELECT NumeroCamera, TipoCamera, Agibile, Attributi FROM NumeriCamere WHERE NumeroHotel = ? AND "
            "NumeroCamera >= ? AND NumeroCamera <= ?",
            db::RecordsetType::Snapshot, {db::Value(r.NumeroHotel), limiti[0], limiti[1]});
        for (; !rs.eof(); rs.moveNext())
            stanze.push_back({{testo(rs.field(0).value()), testo(rs.field(1).value()), testo(rs.field(2).value())},
                              testo(rs.field(3).value())});
    });

    std::vector<std::string> out;
    for (const Operatrice& o : cameriere) {
        // A blank code is skipped, as it would match each assignment whose code is blank as well.
        if (o.hotel != r.NumeroHotel || o.Sigla.empty()) continue;
        paginaPersonale(r, regole, titolo(r, folder, adesso, 35, " (" + o.Descrizione + ")"), o.Sigla, assegnate,
                        stanze, out);
    }
    return out;
}

void StampaPersonale(const Richiesta& r, bool inutilizzate, const Orologio& orologio) {
    scrivi(r, righePersonale(r, inutilizzate, ora(orologio)));
}

void StampaStandard(const Richiesta& r, bool inutilizzate, const Orologio& orologio) {
    scrivi(r, righeStandard(r, inutilizzate, ora(orologio)));
}

void StampaControlli(const Richiesta& r, bool inutilizzate, const Orologio& orologio) {
    scrivi(r, righeControlli(r, inutilizzate, ora(orologio)));
}

// The clock is moved into the returned function, which outlives this call. The question is put at
// each run, before the list reads an archive, and an answer other than Yes counts as no.
Lista conDomanda(StampaLista stampa, Orologio orologio) {
    return [stampa, orologio = std::move(orologio)](const Richiesta& r) {
        const bool inutilizzate =
            ui::dialogs().ask(kNonUtilizzate, "Ordine ai Piani", ui::Buttons::YesNo, ui::Icon::Question, 1) ==
            ui::Answer::Yes;
        stampa(r, inutilizzate, orologio);
    };
}

} // namespace floorrota
