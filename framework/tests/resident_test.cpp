#include "framework/resident.h"

#include "platform/db/error.h"
#include "platform/files/files.h"
#include "testing/ui/modal.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace framework {
namespace {

// Every way of closing is refused with its message, and the window goes to the task bar.
TEST(ResidentForm, RefusesEveryCloseAndMinimises) {
    testing_ui::ScriptedDialogs d;
    ResidentForm f;
    f.show();
    QApplication::processEvents();
    EXPECT_FALSE(f.close());
    f.reject();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isMinimized());
    ASSERT_EQ(d.asked().size(), 2u);
    EXPECT_EQ(d.asked()[0].title, kTitoloChiusura);
    EXPECT_EQ(d.asked()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(d.texts(), (std::vector<std::string>{kNonChiudibile, kNonChiudibile}));

    f.showNormal();
    f.Riduci();
    EXPECT_TRUE(f.isMinimized());
    EXPECT_EQ(d.asked().size(), 2u);  // "&Riduci" says nothing
}

// The timer ticks from the start every 5 seconds; a cycle never runs inside another run, and
// the interval is set back after each cycle.
TEST(ResidentForm, TheCycleRunsAloneAndKeepsItsInterval) {
    ResidentForm f;
    EXPECT_TRUE(f.Timer1.ticking());
    EXPECT_EQ(f.Timer1.interval(), kIntervalloCiclo);
    int cycles = 0;
    f.setCycle([&] {
        ++cycles;
        f.Timer1.setInterval(1);
    });
    EXPECT_TRUE(f.tick());
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(f.Timer1.interval(), kIntervalloCiclo);
    // A transfer still at work keeps the tick from starting a cycle.
    bool inner = true;
    EXPECT_TRUE(f.esclusivo([&] {
        f.tick();
        inner = f.esclusivo([] {});
    }));
    EXPECT_EQ(cycles, 1);
    EXPECT_FALSE(inner);
    EXPECT_TRUE(f.esclusivo([] {}));
}

// A box the cycle did not raise stops no cycle: the refusal left open, or the error of an
// earlier cycle, which is shown once that cycle has ended. Real boxes, held open while it ticks.
TEST(ResidentForm, ABoxLeftOpenStopsNoCycle) {
    ResidentForm f;
    int cycles = 0;
    bool fallisce = true;
    f.setCycle([&] {
        ++cycles;
        if (std::exchange(fallisce, false)) mostraErrore(db::Error(3024, "Impossibile trovare il file 'POS.mdb'."));
    });
    int sottoRifiuto = 0, sottoErrore = 0;
    QEventLoop fine;
    testing_ui::whenModal([&](QWidget& rifiuto) {
        EXPECT_EQ(rifiuto.windowTitle(), QString("Chiusura"));
        for (int i = 0; i < 3; ++i) sottoRifiuto += f.tick() ? 1 : 0;
        EXPECT_EQ(cycles, 3) << "the first cycle's error waits for that cycle to end";
        // Then the error shows from the event loop, and the cycle goes on under it too.
        testing_ui::whenModal([&](QWidget& errore) {
            EXPECT_EQ(errore.windowTitle(), QString("3024"));
            for (int i = 0; i < 2; ++i) sottoErrore += f.tick() ? 1 : 0;
            errore.close();
            fine.quit();
        });
        rifiuto.close();
    });
    f.rifiutaChiusura();
    QTimer::singleShot(20000, &fine, &QEventLoop::quit);  // a hang fails, never a slow machine
    if (sottoErrore == 0) fine.exec();
    EXPECT_EQ(sottoRifiuto, 3);
    EXPECT_EQ(sottoErrore, 2);
    EXPECT_EQ(cycles, 5);
}

// A failed start-up skips the rest of the load, shows the failure and asks to close, refused.
TEST(ResidentForm, AStartUpFailureShowsItsBoxAndTheCloseIsRefused) {
    struct Case {
        std::function<void()> fails;
        std::string text, title;
    } cases[] = {
        {[] { throw files::Error(71, "drive"); }, kInserireDisco, "Errore"},
        {[] { throw db::Error(3024, "Impossibile trovare il file 'Estrazione.mdb'."); },
         "Impossibile trovare il file 'Estrazione.mdb'.", "3024"},
        {[] { throw std::runtime_error("altro"); }, "altro", "0"},
    };
    for (const Case& c : cases) {
        testing_ui::ScriptedDialogs d;
        ResidentForm f;
        bool rest = false;
        EXPECT_FALSE(f.carica([&] {
            c.fails();
            rest = true;
        }));
        EXPECT_FALSE(rest);
        ASSERT_EQ(d.asked().size(), 2u) << c.text;
        EXPECT_EQ(d.asked()[0].text, c.text);
        EXPECT_EQ(d.asked()[0].title, c.title);
        EXPECT_EQ(d.asked()[0].icon, ui::Icon::Warning);
        EXPECT_EQ(d.asked()[1].text, kNonChiudibile);
        EXPECT_TRUE(f.isMinimized());
        EXPECT_TRUE(f.Timer1.ticking());
    }
    testing_ui::ScriptedDialogs d;
    ResidentForm f;
    EXPECT_TRUE(f.carica([] {}));
    EXPECT_TRUE(d.asked().empty());
}

} // namespace
} // namespace framework
