// The occupancy chart over the longest window a desk allows: every day's label that stands
// is whole and names its day, and each room type is a series of its own named in the legend.
#include "programs/occupancy_common/grafico.h"

#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"

#include <QChart>
#include <QLineSeries>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

namespace {

// Every series gets one value per day. Presences are 60 + (i * 7) % 40, so they run from 60 to 99,
// under the capacity of 105; room type t stays between 5 + 8t and 10 + 8t, 5 to 10 for SGL and 13
// to 18 for DBL, so the four lines never cross.
occupancy::SerieOccupazione unAnno(int giorni) {
    occupancy::SerieOccupazione s;
    s.capacita = 105;
    s.tipiCamera = {"SGL", "DBL", "TRP", "SUI"};
    s.camere.assign(s.tipiCamera.size(), {});
    for (int i = 0; i < giorni; ++i) {
        s.presenze.push_back(text::Currency::fromUnits(60 + (i * 7) % 40));
        for (size_t t = 0; t < s.camere.size(); ++t)
            s.camere[t].push_back(text::Currency::fromUnits(static_cast<int64_t>(5 + t * 8 + (i + t) % 6)));
    }
    return s;
}

TEST(Grafico, AYearOfDaysInBothViewsLabelledByDayAndSeriesNamedByRoomType) {
    // 2026 has 365 days, so 366 days run on to 1 January 2027 and the labels cross a year end.
    const occupancy::Finestra finestra{*text::parseYyyymmdd("20260101"), 366};
    const occupancy::SerieOccupazione serie = unAnno(finestra.giorni);
    for (occupancy::Vista vista : {occupancy::Vista::Presenze, occupancy::Vista::Camere}) {
        std::unique_ptr<ui::Chart> grafico(occupancy::creaGrafico(nullptr));
        // The minimum size leaves the least width for the labels, which makes it the hardest case
        // for keeping them whole.
        grafico->resize(grafico->minimumSize());
        occupancy::DisegnaGrafico(*grafico, serie, finestra, vista);
        testing_ui::showActive(*grafico);
        testing_ui::settle();

        const std::vector<ui::Chart::ShownLabel> etichette = grafico->shownLabels();
        ASSERT_GE(etichette.size(), 20u);
        // A label's point is the day's index in the window, and its text is only the dd of that
        // day's date.
        for (const ui::Chart::ShownLabel& e : etichette)
            EXPECT_EQ(ui::cp(e.text), text::toDdmmyyyy(finestra.giorno(e.point)).substr(0, 2)) << e.point;
        // Labels at points 0 and 7 may follow each other, with six unlabelled days between; 0 and
        // 8 fail.
        for (size_t i = 1; i < etichette.size(); ++i)
            EXPECT_LE(etichette[i].point - etichette[i - 1].point, 7) << "a week without a label";

        const QList<QAbstractSeries*> linee = grafico->chart()->series();
        std::set<QRgb> colori;
        if (vista == occupancy::Vista::Presenze) {
            ASSERT_EQ(linee.size(), 1);
            EXPECT_EQ(linee.at(0)->name(), QString("Presenze"));
        } else {
            ASSERT_EQ(linee.size(), 4);
            for (int t = 0; t < 4; ++t) {
                EXPECT_EQ(ui::cp(linee.at(t)->name()), serie.tipiCamera[static_cast<size_t>(t)]);
                // The set drops equal colours, so four entries prove four different pens.
                colori.insert(qobject_cast<QLineSeries*>(linee.at(t))->pen().color().rgb());
            }
            EXPECT_EQ(colori.size(), 4u);
        }
        testing_ui::saveScreenshot(*grafico, vista == occupancy::Vista::Presenze ? "occupancy_366_presenze"
                                                                                   : "occupancy_366_camere");
    }
}

} // namespace
