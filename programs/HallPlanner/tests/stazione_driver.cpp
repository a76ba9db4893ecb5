// One planner station in the current archives folder, for the tests of several stations at once:
//   stazione sposta <booking> <period> <from room> <to room>   the board's drop, answered Yes
//   stazione conto <booking> <ns>                               the service into the account
//   stazione servizio <booking> <period> <item> <quantity>      a service added within the stock
//   stazione fattura <booking>                                  the hand-over of the booking's account
//   stazione salva <booking> <company>                          the booking loaded, its company retyped, saved
//   stazione periodo <booking> <period> <people>                the period shown, its people retyped, saved
// Every box shown is written on the standard error; exit 0 when the write was made, 1 when refused.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/fatturazione.h"
#include "programs/HallPlanner/periodi.h"
#include "programs/HallPlanner/prenotazione.h"
#include "programs/HallPlanner/tabellone_azioni.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/gate.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    using namespace hallplanner;
    const std::string cosa = argc > 1 ? argv[1] : "";
    if (!((cosa == "sposta" && argc == 6) || (cosa == "conto" && argc == 4) || (cosa == "servizio" && argc == 6) ||
          (cosa == "fattura" && argc == 3) || (cosa == "salva" && argc == 4) || (cosa == "periodo" && argc == 5)))
        return 2;
    Avvio avvio;
    avvio.CartellaArchivi = files::fromPath(std::filesystem::current_path());
    testing_ui::ScriptedDialogs dialogs;
    bool fatto = false;
    try {
        db::Database db = avvio.apriDatabase();
        // A loaded machine may keep the other station's write long: waiting is no fault.
        db.setBusyTimeout(60000);
        if (cosa == "sposta") {
            avvio.ProgrSel = std::atoi(argv[2]);
            avvio.NPSel = std::atoi(argv[3]);
            avvio.SalaOrigine = argv[4];
            avvio.DenominazioneSel = "STAZIONE";
            dialogs.answer(ui::Answer::Yes);
            testing_support::atGate();
            fatto = SpostaPeriodo(avvio, db, argv[5]) == EsitoSposta::Spostata;
        } else if (cosa == "salva") {
            const std::int32_t progr = std::atoi(argv[2]);
            framework::LoadedRecord caricata(db, queryPrenotazione(progr));
            db.close();
            testing_support::atGate();
            RegistraPrenotazione(avvio, progr, {.Codice = "1", .Denominazione = argv[3]}, false, caricata);
            fatto = true;
        } else if (cosa == "periodo") {
            const std::int32_t progr = std::atoi(argv[2]);
            const auto np = static_cast<std::int16_t>(std::atoi(argv[3]));
            db::Recordset p = db.openRecordset(queryPeriodo(progr, np).sql, db::RecordsetType::Snapshot,
                                               queryPeriodo(progr, np).params);
            if (p.eof()) return 2;
            framework::LoadedRecord caricato = framework::LoadedRecord::ofRow(p, queryPeriodo(progr, np));
            const DatiPeriodo dati{progr, text::Date::fromSerial(p.value("Da").toDate()),
                                   text::Date::fromSerial(p.value("A").toDate()), p.value("Sala").toText(),
                                   static_cast<std::int16_t>(std::atoi(argv[4])), "STAZIONE"};
            testing_support::atGate();
            fatto = RegistraPeriodo(db, dati, np, &caricato).has_value();
        } else if (cosa == "fattura") {
            // The outside program is recorded, never started.
            testing_ui::ShellRecorder shell;
            const std::int32_t progr = std::atoi(argv[2]);
            const Luoghi luoghi{std::filesystem::current_path(), std::filesystem::current_path() / "prog"};
            const DittaConto ditta = LeggiDitta(db, progr);
            testing_support::atGate();
            const std::optional<std::string> sala = Fatturazione(db, progr, ditta, luoghi);
            fatto = sala.has_value();
            if (sala) std::fprintf(stderr, "consegnata %s\n", sala->c_str());
        } else if (cosa == "servizio") {
            const DatiServizio s{.Progr = std::atoi(argv[2]),
                                 .NP = static_cast<std::int16_t>(std::atoi(argv[3])),
                                 .Voce = std::atoi(argv[4]),
                                 .Descrizione = "STAZIONE",
                                 .Quantita = static_cast<std::int16_t>(std::atoi(argv[5]))};
            db::Recordset p = db.openRecordset("SELECT Da, A FROM Periodi WHERE Progr = ? AND NP = ?",
                                               db::RecordsetType::Snapshot,
                                               {db::Value::longValue(s.Progr), db::Value::integer(s.NP)});
            if (p.eof()) return 2;
            const text::Date da = text::Date::fromSerial(p.value("Da").toDate());
            const text::Date a = text::Date::fromSerial(p.value("A").toDate());
            testing_support::atGate();
            fatto = AggiungiServizioDisponibile(db, s, da, a, false);
        } else {
            const std::int32_t progr = std::atoi(argv[2]);
            db::Recordset servizi = db.openRecordset(QueryServizi(progr, kTutta));
            while (!servizi.eof() && servizi.value("ns").toLong() != std::atol(argv[3])) servizi.moveNext();
            if (servizi.eof()) return 2;
            testing_support::atGate();
            fatto = InserisciNelConto(db, progr, servizi, *text::Date::fromParts(2026, 3, 12));
            if (!fatto) std::fprintf(stderr, "%s\n", kGiaNelConto);
        }
    } catch (const framework::ChangedElsewhere& e) {
        std::fprintf(stderr, "%s\nrifiutato\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "errore: %s\n", e.what());
        return 3;
    }
    for (const std::string& t : dialogs.texts()) std::fprintf(stderr, "%s\n", t.c_str());
    std::fprintf(stderr, fatto ? "fatto\n" : "rifiutato\n");
    return fatto ? 0 : 1;
}
