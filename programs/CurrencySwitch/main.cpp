// CurrencySwitch [--gruppi 012] [--passo TESTO] [--opzione 0|1|2] [--converti]
// Converts the amounts of the hotel's archives from lire to euros, once. The arguments set the
// window's choices (groups by check box, step box, option button) as a clerk would; with
// --converti the program presses "&Converti" at once and ends after the closing message.
#include "programs/CurrencySwitch/currency_switch_dt.h"

#include "framework/unattended.h"
#include "platform/files/files.h"
#include "platform/ui/application.h"

#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "uso: CurrencySwitch [--gruppi 012] [--passo TESTO] [--opzione 0|1|2] [--converti]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "CurrencySwitch");
    currencyswitch::CurrencySwitchDT form(files::archivesFolder());
    bool converti = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--converti") {
            converti = true;
        } else if (a == "--gruppi" && i + 1 < argc) {
            for (char c : std::string(argv[++i])) {
                if (c < '0' || c > '2') return usage();
                form.Chk(c - '0').setChecked(true);
            }
        } else if (a == "--passo" && i + 1 < argc) {
            form.Text1->setText(QString::fromLocal8Bit(argv[++i]));
        } else if (a == "--opzione" && i + 1 < argc) {
            const std::string o = argv[++i];
            if (o.size() != 1 || o[0] < '0' || o[0] > '2') return usage();
            form.Opt.setValue(o[0] - '0', true);
        } else {
            return usage();
        }
    }
    std::optional<framework::UnattendedRun> unattended;
    if (converti) {
        unattended.emplace();
        QTimer::singleShot(0, &form, [&form] {
            form.T(0).click();
            form.T(1).click();
        });
    }
    form.exec();
    return framework::exitStatus();
}
