#include "programs/FloorRota/liste_piani.h"

#include "programs/FloorRota/archivi_lavoro.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/print/section_frame.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/files/environment.h"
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

constexpr int kControlli = 8;  // the check columns of the faults-and-checks list
constexpr int kCellaControllo = 5;

// What tells the two layouts apart.
struct Disegno {
    bool conNomi;           // name, arrival and departure cells; the continuation rows of a reservation note
    size_t W;               // the note width
    OpzioniRegole opzioni;
    SectionFrame cornice;
};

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

Disegno controlli() {
    std::vector<SectionFrame::Column> colonne = kTesteControlli;
    for (int i = 0; i < kControlli; ++i) colonne.push_back({kCellaControllo, ""});
    return {false, 36, OpzioniRegole::controlli(), SectionFrame(std::move(colonne))};
}

// One line's cells; an empty one is blank.
struct Celle {
    std::string camera, persone, nome, arrivo, partenza, stato, nota;
};

std::string linea(const Disegno& d, const Celle& c) {
    if (d.conNomi) return d.cornice.row({c.camera, c.persone, c.nome, c.arrivo, c.partenza, c.stato, c.nota});
    return d.cornice.row({c.camera, c.persone, c.stato, c.nota});  // the check cells stay blank
}

std::string cellaCamera(const std::string& numero) {
    return " " + text::padLeft(text::Trim(text::Left(numero, 6)), 6) + " ";
}

std::string cellaPersone(const std::string& persone) {
    return " " + text::padLeft(text::Left(text::Trim(persone), 2), 2) + " ";
}

// A reservation's or sub-account's name is trimmed and framed by blanks; a card's is as stored.
std::string cellaNome(const std::string& nome, bool scheda) {
    if (scheda) return text::fitLeft(nome, 17);
    return " " + text::fitLeft(text::Left(text::Trim(nome), 15), 15) + " ";
}

std::string cellaData(const std::string& yyyymmdd) {
    return " " + text::Mid(yyyymmdd, 7, 2) + "/" + text::Mid(yyyymmdd, 5, 2) + "/" + text::Mid(yyyymmdd, 1, 4) + " ";
}

std::string cellaStato(const Fatto& f) {
    if (!f.cambio.empty()) return " " + text::fitLeft(f.cambio, 24) + " ";
    return f.stato;
}

// A note and dots up to W + 1, then a blank; a marker brings its own leading blank.
std::string cellaNota(const Disegno& d, const std::string& nota, bool marcatore = false) {
    const std::string testo = marcatore ? nota : " " + text::Left(nota, static_cast<long>(d.W));
    const size_t pieno = d.W + 1;
    return text::Left(testo, static_cast<long>(pieno)) + std::string(pieno > testo.size() ? pieno - testo.size() : 0, '.') +
           " ";
}

std::string cellaServizio(const Disegno& d, const std::string& descrizione) {
    return " " + text::fitLeft(descrizione, d.W) + " ";
}

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// The first value of `sql` in `file`, when a row answers.
std::optional<std::string> primo(const fs::path& folder, const char* file, const char* sql,
                                 const std::vector<db::Value>& valori) {
    std::optional<std::string> out;
    framework::readArchive(folder, file, [&](db::Database& db) {
        db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot, valori);
        if (!rs.eof()) out = testo(rs.field(0).value());
    });
    return out;
}

std::string dataOra(text::Date t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d", t.day(), t.month(), t.year(), t.hour(), t.minute());
    return buf;
}

// " Hotel : " name " Tableau : " section " del " day, then the run's date and time; shorter
// when the hotel or the section has no row.
std::string titolo(const Richiesta& r, const fs::path& folder, text::Date adesso) {
    std::string t = " Hotel : ";
    const auto hotel = primo(folder, F::AnagraficaHotels, "SELECT RagioneSociale FROM AnagraficaHotels WHERE Numero = ?",
                             {db::Value(r.NumeroHotel)});
    if (hotel) {
        t += text::fitLeft(*hotel, 45) + " Tableau : ";
        const auto sezione =
            primo(folder, F::Tableau, "SELECT Descrizione FROM Tableau WHERE NumeroHotel = ? AND Codice = ?",
                  {db::Value(r.NumeroHotel), db::Value(r.NumeroTableau)});
        if (sezione) t += text::Trim(*sezione) + " del " + r.dataRif;
    }
    return t + std::string(10, ' ') + dataOra(adesso);
}

// The faults-and-checks heading line: the four headings, then the hotel's check titles in
// column order, each cut or padded to 5. Only the eight columns the list has are headed.
std::string intestazioniControlli(const Richiesta& r, const fs::path& folder) {
    std::vector<std::string> teste;
    for (const SectionFrame::Column& c : kTesteControlli) teste.push_back(c.heading);
    std::string out = framework::print::row(teste);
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

void fatto(const Disegno& d, const Fatto& f, const std::string& camera, std::vector<std::string>& out) {
    Celle c;
    c.camera = cellaCamera(camera);
    switch (f.genere) {
    case Genere::Prontezza:
        c.persone = " ## ";
        c.nome = " ############### ";
        c.arrivo = c.partenza = " ########## ";
        c.stato = f.stato;
        c.nota = cellaNota(d, "");
        out.push_back(linea(d, c));
        return;
    case Genere::FuoriServizio:
    case Genere::Vuota:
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
    const bool scheda = daSchede(f.genere);
    c.persone = cellaPersone(f.persone);
    c.nome = cellaNome(f.NomeCliente, scheda);
    c.arrivo = cellaData(f.DataArrivo);
    c.partenza = cellaData(f.DataPartenza);
    c.stato = cellaStato(f);
    // A card's note is already cut to W by the rules; a reservation's keeps its whole text here.
    c.nota = scheda ? cellaNota(d, f.nota, f.marcatore) : cellaNota(d, text::Trim(text::Left(f.nota, static_cast<long>(d.W))));
    out.push_back(linea(d, c));
    if (!d.conNomi || !daPrenotazione(f.genere)) return;
    // The rest of a long reservation note, 40 characters a row, up to the 120th.
    const long lunga = text::Len(text::Trim(f.nota));
    for (long inizio = 41; inizio <= 81 && lunga > inizio - 1; inizio += 40)
        out.push_back(linea(d, {.nota = cellaNota(d, text::Trim(text::Mid(f.nota, inizio, 40)))}));
}

std::vector<std::string> righe(const Disegno& d, const Richiesta& r, bool inutilizzate, text::Date adesso) {
    const fs::path folder = r.folder.empty() ? files::archivesFolder() : r.folder;
    ParametriGiro giro;
    giro.hotel = r.NumeroHotel;
    giro.tableau = r.NumeroTableau;
    giro.dallaCamera = r.dallaCamera;
    giro.allaCamera = r.allaCamera;
    giro.dataRif = r.dataRif;
    giro.cambioOgni = r.N;
    giro.CodiceAssistenza = r.CodiceAssistenza;
    giro.inutilizzate = inutilizzate;
    RegoleGiorno regole(giro, d.opzioni, folder);

    std::vector<std::string> out{titolo(r, folder, adesso), d.cornice.columnTop(),
                                 d.conNomi ? d.cornice.headings() : intestazioniControlli(r, folder),
                                 d.cornice.separator()};
    for (const Camera& camera : camereDelTableau(giro, folder)) {
        const GiornoCamera g = regole.camera(camera);
        if (g.esclusa) continue;
        // A room with nothing to report, unused rooms not wanted, writes nothing at all.
        if (!g.haRiga && !inutilizzate) continue;
        for (const Fatto& f : g.fatti) fatto(d, f, camera.NumeroCamera, out);
        if (r.doppiaRiga) out.push_back(linea(d, {.nota = cellaNota(d, "")}));
        for (const std::string& s : g.servizi) out.push_back(linea(d, {.nota = cellaServizio(d, s)}));
        out.push_back(d.cornice.separator());
    }
    out.push_back(d.cornice.bottom());
    const Contatori& n = regole.contatori();
    auto totale = [](const char* testa, long camere, long persone) {
        return testa + std::to_string(camere) + " camera/e e " + std::to_string(persone) + " persona/e";
    };
    out.push_back(totale("Totale Arrivi   : ", n.arriviCamere, n.arriviPersone));
    out.push_back(totale("Totale Partenze : ", n.partenzeCamere, n.partenzePersone));
    out.push_back(totale("Totale Fermate  : ", n.fermateCamere, n.fermatePersone));
    return out;
}

void scrivi(const Richiesta& r, const std::vector<std::string>& linee) {
    framework::print::ReportWriter fd(framework::print::ReportWriter::Mode::Replace, r.folder,
                                      "FD" + files::workstation());
    for (const std::string& l : linee) fd.line(l);
    fd.close();
}

text::Date ora(const Orologio& orologio) { return orologio ? orologio() : text::Date::now(); }

} // namespace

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

void StampaStandard(const Richiesta& r, bool inutilizzate, const Orologio& orologio) {
    scrivi(r, righeStandard(r, inutilizzate, ora(orologio)));
}

void StampaControlli(const Richiesta& r, bool inutilizzate, const Orologio& orologio) {
    scrivi(r, righeControlli(r, inutilizzate, ora(orologio)));
}

Lista conDomanda(StampaLista stampa, Orologio orologio) {
    return [stampa, orologio = std::move(orologio)](const Richiesta& r) {
        const bool inutilizzate =
            ui::dialogs().ask(kNonUtilizzate, "Ordine ai Piani", ui::Buttons::YesNo, ui::Icon::Question, 1) ==
            ui::Answer::Yes;
        stampa(r, inutilizzate, orologio);
    };
}

} // namespace floorrota
