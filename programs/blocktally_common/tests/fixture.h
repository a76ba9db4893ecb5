/*
 * Gives the tests a small set of archives in a temporary folder and runs the program's own count
 * over them, so a test states just its rows and the figures it expects. Rows must be added before
 * conta(), which reads the folder and returns the finished summary. The helpers tie rows together
 * by the hotel and by the numbers the test passes, so a guest, its account holder and its
 * reservation must be given matching ones.
 */
#pragma once
// A hotel archives folder for the allotment summaries: room types, rooms, reservations with
// their headers, guests and their account holders as small tables, and the report read back.
#include "programs/blocktally_common/riepilogo.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <string>
#include <vector>

namespace blocktally::testing {

namespace F = archives::file;

// Hotel 1 is the default throughout; tests pass another number to prove that rows of a second
// hotel stay out.
class Tally : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // Created empty, so that a count finds its archives even when a test adds no row to them.
        // A test that wants a missing archive removes the file afterwards.
        for (const char* a : {F::TipiCamere, F::NumeriCamere, F::CamerePrenotazione, F::SchedaPrenotazione,
                              F::SchedaCliente, F::SchedaStoricoClienti, F::DittaIntestataria, F::DittaStoricoClienti,
                              F::DitteAbituali, F::AgenzieAbituali, F::AnagraficaHotels})
            archives.create(a);
    }
    // Kind "C" gives a type that gets a slot in the summary; a type added with "A" gets none, and
    // sales under it are not counted.
    void tipo(const char* sigla, int quante, int hotel = 1, const char* tipologia = "C") {
        archives.add(F::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Quantita", "Tipologia"},
                     {{hotel, sigla, quante, tipologia}});
    }
    void camera(const char* numero, const char* tipo, int hotel = 1) {
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera"},
                     {{hotel, numero, tipo}});
    }
    void ditta(int codice, const char* nome, int hotel = 1) {
        archives.add(F::DitteAbituali, "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                     {{hotel, codice, nome}});
    }
    void agenzia(int codice, const char* nome, int hotel = 1) {
        archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                     {{hotel, codice, nome}});
    }
    void hotel(int numero, const char* nome) {
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                     {{numero, numero, nome}});
    }
    // A reservation header of a company (ditta > 0) or an agency.
    void testata(int numero, const char* tipo, int ditta, int agenzia, int hotel = 1) {
        // Holds who the reservation belongs to, but no rooms or nights: those come from linea()
        // rows with the same number, and one header can have several.
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "CodiceDitta", "CodiceAgenzia"},
                     {{hotel, numero, tipo, ditta, agenzia}});
    }
    // Dates are year, month and day without separators. The day of arrival is a night and the day
    // of departure is not: 20240301 to 20240303 is two nights.
    struct Linea {
        int numero;
        const char* tipoPrenotazione;
        const char* tipoCamera;
        int quante;
        const char* arrivo;
        const char* partenza;
        // One blank stands for a line with no room assigned.
        const char* camera = " ";
        // With 0 persons the line is never counted as sold.
        int persone = 2;
        int hotel = 1;
    };
    void linea(const Linea& l) {
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "TipoCamera", "QuantitàCamere",
                      "DataArrivo", "DataPartenza", "NumeroCamera", "NumeroPersone"},
                     {{l.hotel, l.numero, l.tipoPrenotazione, l.tipoCamera, l.quante, l.arrivo, l.partenza, l.camera,
                       l.persone}});
    }
    // A reservation of one line, header and line of the same kind.
    void prenotazione(const Linea& l, int ditta, int agenzia) {
        // The line's own hotel is passed on, so header and line cannot end up in different hotels.
        testata(l.numero, l.tipoPrenotazione, ditta, agenzia, l.hotel);
        linea(l);
    }
    // Links a reservation line, found by number, type and room, to the allotment type its sale is
    // counted under.
    void rif(int numero, const char* pre, const char* camera, const char* all, int hotel = 1) {
        archives.add(F::RifAllotPrenotazione, "RifAllot_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoCameraPre", "NumeroCamera", "TipoCameraAll"},
                     {{hotel, numero, pre, camera, all}});
    }
    struct Ospite {
        int progressivo;
        const char* camera;
        const char* arrivo;
        const char* partenza;
        int agenzia = 0;
        // 0 stands for a guest without a reservation.
        int prenotazione = 0;
        // Component 1 is the room's first guest and the one that counts; a higher number would
        // count the same room twice.
        int componente = 1;
        int hotel = 1;
    };
    // A guest in house, or departed (the departure in DataPartenzaReale).
    void ospite(const Ospite& o, bool partito = false) {
        // The flag switches both the archive and the departure column, while the table name is the
        // same in both archives.
        archives.add(partito ? F::SchedaStoricoClienti : F::SchedaCliente, "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "NumeroComponente", "NumeroCamera", "DataArrivo",
                      partito ? "DataPartenzaReale" : "DataPartenza", "CodiceAgenzia", "NumeroPrenotazione"},
                     {{o.hotel, o.progressivo, o.componente, o.camera, o.arrivo, o.partenza, o.agenzia,
                       o.prenotazione}});
    }
    // The client number is the guest's progressivo, and storico must match the partito flag given
    // to ospite(), since current and departed guests have separate archives.
    void intestatario(int cliente, int ditta, bool storico = false, int hotel = 1) {
        archives.add(storico ? F::DittaStoricoClienti : F::DittaIntestataria, "Ditta_Intestataria",
                     {"NumeroHotel", "CodiceCliente", "CodiceDittaAbituale"}, {{hotel, cliente, ditta}});
    }

    Riepilogo conta(Titolare t, int codice, const std::vector<Mese>& mesi, bool extra, int hotel = 1) {
        return calcola({hotel, t, codice, mesi, extra}, folder.path());
    }

    // A member, so it is set before the test body runs and put back when the test ends. The
    // report's file name depends on it.
    testing_support::ScopedEnv pc{"PCLocal", "01"};
};

// The cell of a type or TOT line: 0 the type's rooms, 1 the allotment, 2.. the days 1..31.
inline std::string cella(const std::string& riga, int i) { return riga.substr(6 + 4 * static_cast<size_t>(i), 3); }

} // namespace blocktally::testing
