/*
 * Builds the day's plan as a list of text lines and hands it to the report writer. Pianificazione
 * opens the rules, the room list and the hotel's row first, then sets down the header, walks the
 * rooms through the rules and turns their facts into framed rows, and ends with the totals and the
 * form's footer. The totals come from the rules' counters joined with the departures gathered
 * during the walk, so they are made after the last room. StampaPianificazione starts writing only
 * when the whole list exists.
 */
#include "programs/FloorRotaQ/pianificazione.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/print/section_frame.h"
#include "framework/registry.h"
#include "framework/work_database.h"
#include "platform/shell/settings.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <exception>
#include <optional>

namespace floorrotaq {

namespace {

using floorrota::Fatto;
using floorrota::Genere;
namespace P = framework::print;

// Six blanks: with the 74 characters of the table they make the 80 columns of the page.
constexpr char kMargine[] = "      ";
// The frame's width: cells of 3, 2, 5, 5, 17 and 35 characters make 67, and their seven bars bring
// it to 74. A change to one cell must be carried here.
constexpr size_t kLarghezza = 74;
constexpr size_t kSinistra = 52;  // the hotel's part of the header lines
constexpr size_t kNote = 35;

// Built once, at the first call, and shared by the rows and the frame lines, so they cannot differ
// in width.
const P::SectionFrame& tabella() {
    static const P::SectionFrame t({{3, "Cam"},
                                    {2, "NP"},
                                    {5, "Arr. "},
                                    {5, "Part."},
                                    {17, " Stato           "},
                                    {static_cast<int>(kNote), " Note e messaggi                   "}});
    return t;
}

// The cut comes before the fill: a note longer than 35 would otherwise make the unsigned count of
// dots wrap round to a huge number. "CAMBIO BIANCHERIA", 17 characters, gets 18 dots.
std::string puntini(std::string_view nota) {
    const std::string n = text::Left(nota, kNote);
    return n + std::string(kNote - n.size(), '.');
}

// Day and month of an archive date, dd/mm.
std::string giornoMese(std::string_view yyyymmdd) {
    // A blank or short date leaves its cell empty. Mid counts from 1, so "20250310" gives "10"
    // from position 7 and "03" from position 5: 10/03.
    if (yyyymmdd.size() < 8) return {};
    return text::Mid(yyyymmdd, 7, 2) + "/" + text::Mid(yyyymmdd, 5, 2);
}

// The room cell: the first three characters, trimmed and right-aligned.
std::string cellaCamera(std::string_view camera) { return text::padLeft(text::Trim(text::Left(camera, 3)), 3); }

// One table line of a fact; nothing for a kind the plan does not show.
std::optional<std::string> rigaFatto(const std::string& camera, const Fatto& f) {
    // For the facts of a stay or a reservation: both dates come from the fact itself, and the
    // caller gives only the persons, the state and the note.
    const auto riga = [&](std::string np, std::string stato, std::string nota) {
        return tabella().row({cellaCamera(camera), std::move(np), giornoMese(f.DataArrivo), giornoMese(f.DataPartenza),
                              std::move(stato), puntini(nota)});
    };
    switch (f.genere) {
    // A room that is not ready has no persons or dates to show, so hashes fill those cells; what
    // is not kInagibile is printed as still to be tidied.
    case Genere::Prontezza:
        return tabella().row({cellaCamera(camera), "##", "#####", "#####",
                              f.stato == floorrota::kInagibile ? "Inagibile        " : "Da Riassettare   ", puntini("")});
    case Genere::PrenArrivo:
        // The note is cut to 35 before it is trimmed, so leading blanks use up part of the width:
        // two of them leave 33 characters of text and two dots.
        return riga(P::figure(text::Trim(f.persone), 2), "ARRIVO DA PRENOT.", text::Trim(text::Left(f.nota, kNote)));
    case Genere::SchedePartenza: return riga(P::figure(f.numeroPersone, 2), "IN PARTENZA OGGI ", "");
    case Genere::SchedeArrivo: return riga(P::figure(f.numeroPersone, 2), "ARRIVATA OGGI    ", "");
    case Genere::SchedeFermata:
        return riga(P::figure(f.numeroPersone, 2), "IN FERMATA       ", f.cambioBiancheria ? "CAMBIO BIANCHERIA" : "");
    case Genere::Vuota: return tabella().row({cellaCamera(camera), "", "", "", "", puntini("")});
    default: return std::nullopt;
    }
}

std::string totale(const char* titolo, long camere, long persone) {
    return std::string(kMargine) + titolo + std::to_string(camere) + " camera/e e " + std::to_string(persone) +
           " persona/e";
}

// A hotel without a row gives an empty result, which the caller accepts; an archive that cannot be
// read becomes a RunError carrying its name.
std::optional<framework::Hotel> anagrafica(int hotel, const std::filesystem::path& folder) {
    try {
        return framework::findHotel(hotel, framework::HotelKey::Numero, folder);
    } catch (const std::exception& e) {
        throw framework::RunError(std::string("Impossibile leggere l'archivio ") + archives::file::AnagraficaHotels +
                                  ": " + e.what());
    }
}

} // namespace

// PercorsoDocumento is only cut, so it stays empty when not set; the other four are also padded to
// their full width.
ModuloQualita moduloDalleImpostazioni() {
    const auto leggi = [](const char* chiave) {
        return shell::getSetting(shell::kApplication, kSezioneImpostazioni, chiave);
    };
    ModuloQualita m;
    m.CodiceModulo = text::fitLeft(leggi("CodiceModulo"), 22);
    m.RiferimentoArchivio = text::fitLeft(leggi("RiferimentoArchivio"), 22);
    m.RevisioneModulo = text::fitLeft(leggi("RevisioneModulo"), 22);
    m.PercorsoDocumento = text::Left(leggi("PercorsoDocumento"), kLarghezza);
    m.PiedeModulo = text::fitLeft(leggi("PiedeModulo"), kLarghezza);
    return m;
}

std::vector<std::string> Pianificazione(const floorrota::ParametriGiro& giro, const ModuloQualita& modulo,
                                        const std::filesystem::path& folder) {
    floorrota::ParametriGiro g = giro;
    g.inutilizzate = true;  // every room of the range shows at least its empty line
    // Every archive is opened before the first line is made.
    floorrota::RegoleGiorno regole(g, floorrota::OpzioniRegole::pianificazione(), folder);
    const std::vector<floorrota::Camera> camere = floorrota::camereDelTableau(g, folder);
    const std::optional<framework::Hotel> h = anagrafica(g.hotel, folder);

    const std::string m = kMargine;
    std::vector<std::string> out;
    // With or without the hotel's row the header takes four lines, so the title and the table
    // begin at the same place on the page.
    if (h) {
        out.push_back(m + text::fitLeft(h->RagioneSociale, kSinistra) + text::fitLeft(modulo.CodiceModulo, 22));
        out.push_back(m + text::fitLeft(h->Indirizzo, kSinistra) + text::fitLeft(modulo.RiferimentoArchivio, 22));
        out.push_back(m + text::fitLeft(h->CAP + " " + h->Localita, kSinistra) + " Pag 1 di 1           ");
        out.push_back(m + std::string(kSinistra, ' ') + text::fitLeft(modulo.RevisioneModulo, 22));
    } else {
        out.insert(out.end(), 4, m);
    }
    out.emplace_back();
    out.push_back(m + std::string(22, ' ') + "Pianificazione del " + g.dataRif);
    out.push_back(m + tabella().columnTop());
    out.push_back(m + tabella().headings());
    out.push_back(m + tabella().separator());

    // The guests gone on the day count as departures; a room counts once however many of its
    // guests left or are due out.
    long partitiPersone = 0, partitiCamere = 0;
    for (const floorrota::Camera& c : camere) {
        const floorrota::GiornoCamera giorno = regole.camera(c);
        // An excluded room is left before its departed guests are asked for: it adds no row, no
        // write-in line and nothing to the totals.
        if (giorno.esclusa) continue;
        const long partiti = regole.schedePartite(c);
        partitiPersone += partiti;
        bool inPartenza = false;
        for (const Fatto& f : giorno.fatti) {
            inPartenza = inPartenza || f.genere == Genere::SchedePartenza;
            if (auto riga = rigaFatto(c.NumeroCamera, f)) out.push_back(m + *riga);
        }
        // A room with a guest still due out is already in the rules' partenzeCamere. One guest
        // gone and one due out make one room and two persons; only a room whose departures have
        // all left is added here.
        if (partiti > 0 && !inPartenza) ++partitiCamere;
        out.push_back(m + tabella().row({"", "", "", "", "", puntini("")}));  // the write-in line
    }
    out.push_back(m + tabella().bottom());

    const floorrota::Contatori& k = regole.contatori();
    out.push_back(totale("Totale Arrivi   : ", k.arriviCamere, k.arriviPersone));
    out.push_back(totale("Totale Partenze : ", k.partenzeCamere + partitiCamere, k.partenzePersone + partitiPersone));
    out.push_back(totale("Totale Fermate  : ", k.fermateCamere, k.fermatePersone));
    out.emplace_back();
    out.push_back(m + std::string(27, ' ') + "NOTE PER RICEVIMENTO");
    for (int i = 0; i < 4; ++i) {
        out.emplace_back();
        out.push_back(m + std::string(kLarghezza, '.'));
    }
    out.emplace_back();
    // The widths are applied again because the caller may pass texts that did not go through
    // moduloDalleImpostazioni.
    out.push_back(m + text::Left(modulo.PercorsoDocumento, kLarghezza));
    out.push_back(m + text::fitLeft(modulo.PiedeModulo, kLarghezza));
    return out;
}

// The lines are complete before writeReport is entered, so an archive error is thrown with the
// report file still untouched.
void StampaPianificazione(const floorrota::ParametriGiro& giro, const std::filesystem::path& folder) {
    P::writeReport(Pianificazione(giro, moduloDalleImpostazioni(), folder), folder);
}

} // namespace floorrotaq
