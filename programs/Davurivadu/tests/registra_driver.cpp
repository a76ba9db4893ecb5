// One allotment desk on hotel 1 of the current folder. It picks the company as the desk does
// (its allotment's number and lines loaded), then, at the gate:
//   (no arguments)             registers company 7's first allotment: two doubles, 1 to 3 March 2024
//   nuovo <company>            the same for another company
//   nuovo <company> <room>     registers the company's first allotment: the room, night of 10/06/2027
//   salva <rooms> [dopo]       registers company 7's loaded allotment again, its first line holding
//                              <rooms>; "dopo": only once the desk that cancels has done so
//   cancella                   cancels company 7's loaded allotment (the clerk says Yes)
// The outcome is told on the standard error; exit 0 when done, 1 when refused.
#include "programs/Davurivadu/allotment.h"
#include "programs/Davurivadu/registrazione.h"

#include "platform/files/named_lock.h"
#include "platform/ui/dialogs.h"
#include "testing/gate.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The order of the cancelling desk and the stale one, which no timing may decide: the
// cancelling desk holds it from before the gate until it has cancelled.
constexpr const char kPrima[] = "cancella-prima";

// The clerk who says Yes.
class Si : public ui::Dialogs {
public:
    ui::Answer show(const ui::Message&) override { return ui::Answer::Yes; }
    std::string input(const ui::InputRequest& r) override { return r.defaultText; }
};

} // namespace

int main(int argc, char** argv) {
    using namespace davurivadu;
    const std::filesystem::path qui = std::filesystem::current_path();
    const std::string cosa = argc > 1 ? argv[1] : "nuovo";
    StatoDavurivadu stato;
    stato.NumeroHotel = 1;
    stato.CodiceDittaAllotment = cosa == "nuovo" && argc > 2 ? std::atoi(argv[2]) : 7;
    const AllotmentCaricato caricato = richiamaAllotment(stato, Intestatario::Ditta, qui);
    Ambiente a;
    a.cartella = qui;
    // A loaded test machine may take long over the other desk's registration: waiting is no fault.
    a.attesa = a.attesaAllotment = std::chrono::minutes(1);

    std::unique_ptr<files::NamedLock> prima;
    if (cosa == "cancella") {
        prima = std::make_unique<files::NamedLock>(qui, kPrima);
        if (!prima->tryLock()) return 2;
    }
    testing_support::atGate();

    EsitoAllotment e;
    if (cosa == "nuovo") {
        const RigaPeriodo riga = argc > 3 ? RigaPeriodo{"10/06/2027", "11/06/2027", "DBL", 1, argv[3]}
                                          : RigaPeriodo{"01/03/2024", "04/03/2024", "dbl", 2, ""};
        e = RegistraAllotment(stato, Intestatario::Ditta, {riga}, {}, a);
    } else if (cosa == "salva" && argc > 2 && !caricato.periodi.empty()) {
        if (argc > 3 && std::string(argv[3]) == "dopo") {
            files::NamedLock attendi(qui, kPrima);
            attendi.lock();
        }
        std::vector<RigaPeriodo> periodi = caricato.periodi;
        periodi.front().Quantita = std::atoi(argv[2]);
        e = RegistraAllotment(stato, Intestatario::Ditta, periodi, caricato.rilasci, a);
    } else if (cosa == "cancella") {
        Si si;
        ui::setDialogs(&si);
        e = CancellaAllotment(stato, a);
        ui::setDialogs(nullptr);
        prima.reset();
    } else {
        return 2;
    }
    if (e.ok) std::fprintf(stderr, "allotment %d\n", stato.NumeroAllotment);
    if (!e.messaggio.empty()) std::fprintf(stderr, "%s\n", e.messaggio.c_str());
    return e.ok ? 0 : 1;
}
