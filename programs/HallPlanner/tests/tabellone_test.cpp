// The board: its geometry with no window, then the form on a test database: navigation, zoom,
// settings, what the canvas shows and the warnings at its load.
#include "programs/HallPlanner/tabellone_dati.h"
#include "programs/HallPlanner/tabellone_form.h"
#include "programs/HallPlanner/tabellone_geometria.h"
#include "programs/HallPlanner/tests/archivio.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/shell/settings.h"
#include "programs/HallPlanner/impostazioni_form.h"
#include "programs/HallPlanner/stampanti.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_pickers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace hallplanner;
using Strings = std::vector<std::string>;

// fromParts gives an optional that is dereferenced with no check, so the parts passed here must
// form a real date and time.
text::Date at(int y, int m, int d, int h = 0, int n = 0) { return *text::Date::fromParts(y, m, d, h, n); }

// ---- Geometry, no window.

TEST(Geometria, BarsFromMidnightsAndMinutesRoundedAndClippedOnTheLeft) {
    const text::Date dal = at(2026, 12, 21);
    // dal is the start of the window, da and a are the two ends of the period, larghezza is the
    // width of one day in pixels, and x1 and w are the expected left edge and width of the bar.
    struct Caso {
        const char* nome;
        text::Date dal, da, a;
        float larghezza;
        int x1, w;
    } casi[] = {
        {"10-14 on the first day", dal, at(2026, 12, 21, 10), at(2026, 12, 21, 14), 240, 199, 40},
        {"18:00 to 09:00 next day: 15/24 of a day", dal, at(2026, 12, 22, 18), at(2026, 12, 23, 9), 240, 100 + 240 + 180 - 1, 150},
        {"begun the day before: from MargineSale, cut", dal, at(2026, 12, 20, 20), at(2026, 12, 21, 10), 240, 100, 99},
        {"before and after the window: across it", dal, at(2026, 12, 1), at(2027, 1, 5), 240, 100, 240 * 35 - 1 - 20 * 240},
        {"a start typed at 06:00 moves bars left", at(2026, 12, 21, 6), at(2026, 12, 21, 10), at(2026, 12, 21, 14), 240, 100 + 40 - 1, 40},
        {"a day's width with a fraction: whole minutes' pixels", dal, at(2026, 12, 21, 12, 30), at(2026, 12, 21, 13), 166.5f,
         100 + 86 - 1, 3},
    };
    // At 240 pixels a day an hour takes 10, so a 10:00 start gives 100 + 100 - 1 = 199 and four
    // hours give 40. A bar cut at the left starts at 100 and loses that one pixel from its width
    // instead, 99 for ten hours, so its right edge is still 199. Fractions are dropped: at 166.5 a
    // day, 12:30 is 86.7 pixels and becomes 86, and half an hour is 3.5 and becomes 3.
    for (const Caso& c : casi) {
        const Barra b = RettangoloBarra(c.dal, c.larghezza, 75, 2, c.da, c.a, 13);
        EXPECT_EQ(b.x1, c.x1) << c.nome;
        EXPECT_EQ(b.larghezza, c.w) << c.nome;
        EXPECT_EQ(b.alto, 35 + 75 + 2) << c.nome;
        EXPECT_EQ(b.basso, 35 + 150) << c.nome;
        EXPECT_EQ(b.testoX, b.x1 + 2) << c.nome;
        // The last argument, 13, is taken from the band height and the rest is halved: (75 - 13) /
        // 2 = 31 pixels below the band's top, which centres the text vertically.
        EXPECT_EQ(b.testoY, 35 + 75 + 31) << c.nome;
    }
}

TEST(Geometria, HourLabelsTheirTextsAndPlaces) {
    Strings testi;
    std::vector<float> posti;
    // Six labels over 240 pixels stand 40 pixels apart, the first at the day's left edge. The x
    // values are relative to the day, not to the canvas.
    for (const EtichettaOra& e : EtichetteOra(240, 6)) {
        testi.push_back(e.testo);
        posti.push_back(e.x);
    }
    EXPECT_EQ(testi, (Strings{"03", "06", "10", "13", "17", "20"}));
    EXPECT_EQ(posti, (std::vector<float>{0, 40, 80, 120, 160, 200}));  // 0, 4, 8, 12, 16, 20 hours in
    const std::vector<EtichettaOra> tutte = EtichetteOra(480, 24);
    ASSERT_EQ(tutte.size(), 24u);
    EXPECT_EQ(tutte.front().testo, "00");
    EXPECT_EQ(tutte[13].testo, "13");
    EXPECT_EQ(tutte.back().testo, "23");
    // 480 pixels over 24 labels is 20 each, so the last one, with index 23, starts at 460.
    EXPECT_FLOAT_EQ(tutte.back().x, 460);
    // A label count below one gives an empty list, so a very narrow day simply has no hour labels.
    EXPECT_TRUE(EtichetteOra(30, 0.4f).empty());
}

TEST(Geometria, HourLabelsKeepApartAndInsideTheirDayAtEveryZoom) {
    EXPECT_EQ(SpazioEtichettaOra(15, 9), 18);   // twice the label
    EXPECT_EQ(SpazioEtichettaOra(20, 9), 20);   // " 24" in the viewport's font when wider
    const int etichetta = 9;  // "24" in the hour font
    const QSize V = kViewport;
    // The window is nine days long, so the loop covers the zoom steps from one day across up to
    // the whole window.
    for (int visibili = 1; visibili <= 9; ++visibili) {
        const std::optional<Grandezze> g = CalcolaGrandezze(at(2026, 12, 21), at(2026, 12, 29), visibili, 3, 75, V,
                                                            SpazioEtichettaOra(15, etichetta));
        ASSERT_TRUE(g);
        const std::vector<EtichettaOra> ore = EtichetteOra(g->LarghezzaGiorno, g->EtichetteOre);
        ASSERT_FALSE(ore.empty()) << visibili;
        // A gap of at least the label's width plus one leaves a blank pixel between neighbours.
        // The loop starts at 1 because each label is compared with the one before it.
        for (size_t k = 1; k < ore.size(); ++k) EXPECT_GE(ore[k].x - ore[k - 1].x, etichetta + 1) << visibili << " " << k;
        EXPECT_LE(ore.back().x + etichetta, g->LarghezzaGiorno) << visibili;  // short of the next day's first
    }
}

TEST(Geometria, TheDateLabelShrinksToFitItsDay) {
    // The names start from Sunday, so index 0 must be "Dom". The last check of this test, on
    // Sunday 11 March 2001, would show a list shifted by a day.
    const std::array<std::string, 7> giorni{"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"};
    // A made-up font 7 pixels wide per character puts the limits at exact numbers: 14 characters
    // need 98 pixels, 10 need 70 and 5 need 35. A text that fits exactly is kept, and one pixel
    // less moves to the next shorter form. The bare day number is the last resort and is used even
    // at 3 pixels, where its 14 do not fit.
    const LarghezzaTesto sette = [](std::string_view t) { return int(t.size()) * 7; };
    const text::Date lunedi = at(2001, 3, 12);
    struct Caso {
        float larghezza;
        const char* testo;
    } casi[] = {{200, "Lun 12/03/2001"}, {98, "Lun 12/03/2001"}, {97, "12/03/2001"}, {70, "12/03/2001"},
                {69, "12/03"},           {35, "12/03"},          {34, "12"},         {3, "12"}};
    for (const Caso& c : casi) EXPECT_EQ(EtichettaData(lunedi, giorni, c.larghezza, sette), c.testo) << c.larghezza;
    EXPECT_EQ(EtichettaData(at(2001, 3, 11), giorni, 200, sette), "Dom 11/03/2001");
}

TEST(Geometria, CanvasSizeScrollRangesDayWidthAndHourLabels) {
    const QSize V = kViewport;
    // Today and three more days, three across: the designed start.
    std::optional<Grandezze> g = CalcolaGrandezze(at(2026, 12, 21), at(2026, 12, 24), 3, 3, 75, V, 12);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->NumeroGiorni, 4);
    EXPECT_EQ(g->GiorniVisibili, 3);
    // Three days across share 500 pixels, so four days need 666.7. The canvas takes 666 whole
    // pixels plus the 100 of the room column, and the day width of 166.5 is 666 / 4, not 500 / 3.
    // The height is 3 bands of 75 plus 37.
    EXPECT_EQ(g->canvas, QSize(666 + 100, 262));
    EXPECT_EQ(g->orizzontale.massimo, 766 - 598);
    EXPECT_EQ(g->orizzontale.passoLargo, 34);
    EXPECT_EQ(g->orizzontale.passoPiccolo, 17);
    EXPECT_EQ(g->verticale.massimo, 1);
    EXPECT_FLOAT_EQ(g->LarghezzaGiorno, 166.5f);
    // The last argument is the space one label needs, so the label count is the day's width
    // divided by it and may be a fraction.
    EXPECT_FLOAT_EQ(g->EtichetteOre, 166.5f / 12);

    // The whole window across: 2 and 1 pixels of range stay; a wide day holds 24 labels.
    g = CalcolaGrandezze(at(2026, 12, 21), at(2026, 12, 24), 9, 3, 75, V, 3);
    ASSERT_TRUE(g);
    // Nine days are asked for, but the window has four, and the number across is cut to that.
    EXPECT_EQ(g->GiorniVisibili, 4);
    EXPECT_EQ(g->canvas.width(), 600);
    EXPECT_EQ(g->orizzontale.massimo, 2);
    // A day is 500 / 4 = 125 pixels here and would hold 41 labels of 3 pixels. The count stops at
    // 24, one for each hour.
    EXPECT_FLOAT_EQ(g->EtichetteOre, 24);

    // A start with a time of day: still one day.
    g = CalcolaGrandezze(at(2026, 12, 21, 10), at(2026, 12, 21), 3, 0, 20, V, 12);
    ASSERT_TRUE(g);
    // The end at midnight lies before the start at 10:00, yet the day count is 1, since it goes by
    // calendar days and not by the difference of the two instants.
    EXPECT_EQ(g->NumeroGiorni, 1);
    EXPECT_EQ(g->GiorniVisibili, 1);

    // Tall bands: the canvas grows downwards.
    g = CalcolaGrandezze(at(2026, 12, 21), at(2026, 12, 24), 3, 40, 30, V, 12);
    ASSERT_TRUE(g);
    // 40 bands of 30 pixels plus 37. The vertical range is the canvas height less the viewport's,
    // plus one, which is why a canvas that just fits still has a range of 1.
    EXPECT_EQ(g->canvas.height(), 1237);
    EXPECT_EQ(g->verticale.massimo, 1237 - 262 + 1);

    // Ranges past 16 bits are refused: a half year at one day across, or bands 1000 high.
    EXPECT_FALSE(CalcolaGrandezze(at(2026, 1, 1), at(2026, 6, 30), 1, 3, 75, V, 12));
    // 40 bands of 1000 give 40037 pixels, which an unsigned 16-bit number could hold, so the limit
    // lies lower than that. The half year above is 181 days of 500 pixels, over 90000.
    EXPECT_FALSE(CalcolaGrandezze(at(2026, 1, 1), at(2026, 1, 4), 3, 40, 1000, V, 12));
    // A long window is no problem in itself: with all its days across, the canvas is about as wide
    // as the viewport.
    EXPECT_TRUE(CalcolaGrandezze(at(2026, 1, 1), at(2026, 12, 31), 365, 40, 20, V, 12));
}

TEST(Geometria, BandsAndTheCopiesIntoTheViewport) {
    EXPECT_FLOAT_EQ(FasciaSala(1, 75).alto, 35);
    EXPECT_FLOAT_EQ(FasciaSala(3, 75).basso, 260);
    // A band owns its top edge but not its bottom one: with bands of 75 the first runs from 35 up
    // to, but not including, 110. Heights above 35 belong to the ruler and give 0, the same index
    // an unknown room gets.
    EXPECT_EQ(BandaDi(35, 75), 1);
    EXPECT_EQ(BandaDi(109.9, 75), 1);
    EXPECT_EQ(BandaDi(110, 75), 2);
    EXPECT_EQ(BandaDi(20, 75), 0);
    // The automatic height shares 225 pixels among the rooms: 75 each for three, 112.5 for two,
    // 225 for one.
    EXPECT_FLOAT_EQ(AltezzaAutomatica(3), 75);

    const QSize V = kViewport;
    // The arguments are the vertical position first, 10, then the horizontal one, 50. The ruler is
    // copied from row 0 whatever the vertical position, and the room column from column 0 whatever
    // the horizontal one, so each keeps its place while the rest scrolls.
    const std::vector<Copia> righello{{QRect(101 + 50, 0, 497, 36), QPoint(101, 0)},
                                      {QRect(101 + 50, 10 + 36, 497, 226), QPoint(101, 36)}};
    const std::vector<Copia> colonna{{QRect(0, 10 + 36, 100, 226), QPoint(0, 36)},
                                     {QRect(101 + 50, 10 + 36, 598, 226), QPoint(101, 36)}};
    EXPECT_EQ(CopieVisualizza(10, 50, 1, V), righello);
    EXPECT_EQ(CopieVisualizza(10, 50, 2, V), colonna);
    // With 3 the ruler's copies come before the column's. The comparison depends on the order, and
    // the order decides which copy ends on top where two of them overlap.
    std::vector<Copia> entrambe = righello;
    entrambe.insert(entrambe.end(), colonna.begin(), colonna.end());
    EXPECT_EQ(CopieVisualizza(10, 50, 3, V), entrambe);
}

TEST(Postazione, PCLocalAsANumberOneWhenUnsetOrNoNumber) {
    // Leading blanks and trailing letters are tolerated, as in " 12" and "7x". Zero, no digits at
    // all and a number too large for a 16-bit station number all fall back to station 1.
    for (const auto& [valore, numero] : {std::pair{"", 1}, {"3", 3}, {" 12", 12}, {"0", 1}, {"AB", 1},
                                         {"99999", 1}, {"7x", 7}}) {
        testing_support::ScopedEnv pc("PCLocal", valore);
        EXPECT_EQ(NumeroPostazioneLocale(), numero) << valore;
    }
}

// ---- The form.

class Tabellone : public prova::Archivio {
protected:
    // Only the code matters for the board. Rooms are numbered from 1 in the loaded list, and that
    // number picks the band, so the rooms inserted here decide where the bars lie.
    void sale(std::initializer_list<const char*> codici) {
        for (const char* c : codici) db.execute("INSERT INTO Sale VALUES (?, '', '', 10)", {db::Value(c)});
    }
    void prenotazione(int progr, const char* ditta, bool chiusa = false) {
        db.execute("INSERT INTO Prenotazioni VALUES (?, 0, ?, '', '', '', '', '', '', '', '', ?)",
                   {db::Value::longValue(progr), db::Value(ditta), db::Value::boolean(chiusa)});
    }
    // chiuso closes this one period, while the chiusa flag of prenotazione closes the booking as a
    // whole; the board treats the two differently. selBy is the number of the station that has
    // marked the period, 0 for none.
    void periodo(int progr, int np, text::Date da, text::Date a, const char* sala, bool chiuso = false, int selBy = 0) {
        db.execute("INSERT INTO Periodi VALUES (?, ?, ?, ?, ?, 10, ?, ?, '')",
                   {db::Value::longValue(progr), db::Value::integer(std::int16_t(np)), db::Value::date(da.serial()),
                    db::Value::date(a.serial()), db::Value(sala), db::Value::boolean(chiuso),
                    db::Value::integer(std::int16_t(selBy))});
    }
    // The ASSERT leaves this helper and not the test that called it, so after a failed refresh the
    // test goes on with the board as it was before.
    static void finestra(TabelloneForm& t, const char* dal, const char* al) {
        t.DaTxt().setValue(dal);
        t.ATxt().setValue(al);
        ASSERT_TRUE(t.RefreshBoard());
    }
    static std::string impostato(const char* chiave) { return leggiImpostazione(chiave); }
    static QRgb pixel(TabelloneForm& t, int x, int y) { return t.Picture1().pixel(x, y); }
    // The bar of a period as drawn on this board.
    static Barra barra(TabelloneForm& t, const RigaTabellone& r) {
        // This uses the board's current start, day width and band height, so take the rectangle
        // again after a scroll of the window's dates, a zoom or a change of height. It comes from
        // the same function the geometry tests cover, so the pixel checks tell whether the drawing
        // agrees with it.
        return RettangoloBarra(t.DataDal, t.LarghezzaGiorno, t.AltezzaFascia, IndiceSala(t.avvio(), r.Sala), r.Da, r.A,
                               13);
    }
    // Pixels of the hour row that are black, day lines left out.
    static int neriNellaRigaOre(TabelloneForm& t) {
        int n = 0;
        // Rows 17 to 34 are the lower part of the ruler, where the hours stand. A column that is
        // black at the very top of the canvas is a day line and is skipped, otherwise the count
        // would not reach zero with the labels switched off.
        for (int y = 17; y < 35; ++y)
            for (int x = kMargineSale + 2; x < t.Picture1().width(); ++x)
                if (t.Picture1().pixel(x, y) == qRgb(0, 0, 0) && t.Picture1().pixel(x, 0) != qRgb(0, 0, 0)) ++n;
        return n;
    }
};

TEST_F(Tabellone, AnEmptyDatabaseShowsTodayAndThreeMoreDaysWithNoBands) {
    TabelloneForm t(avvio);
    t.Form_Activate();
    EXPECT_EQ(t.DataDal, text::Date::now().datePart());
    EXPECT_EQ(t.DaTxt().value(), text::toDdmmyyyy(t.DataDal));
    EXPECT_EQ(t.ATxt().value(), text::toDdmmyyyy(t.DataDal.addDays(3)));
    EXPECT_EQ(t.NumeroGiorni, 4);
    EXPECT_EQ(t.GiorniVisibili, 3);
    EXPECT_EQ(t.NumeroSale, 0);
    EXPECT_TRUE(t.PrenoData().empty());
    EXPECT_TRUE(t.Pic().testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(t.caption(), kTitoloTabellone);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Tabellone, PeriodButtonsMoveByTheWindowsLengthAndDayButtonsNeverPassTheEnd) {
    sale({"BLU"});
    TabelloneForm t(avvio);
    finestra(t, "21/12/2026", "24/12/2026");
    // The window holds four days, so both dates move by four and the new start is the day after
    // the old end.
    t.BtNext_Click();
    EXPECT_EQ(t.DaTxt().value(), "25/12/2026");
    EXPECT_EQ(t.ATxt().value(), "28/12/2026");
    EXPECT_EQ(t.GiorniVisibili, 3);
    t.BtPrev_Click();
    EXPECT_EQ(t.DaTxt().value(), "21/12/2026");
    EXPECT_EQ(t.ATxt().value(), "24/12/2026");

    finestra(t, "21/12/2026", "21/12/2026");
    EXPECT_EQ(t.NumeroGiorni, 1);
    EXPECT_EQ(t.GiorniVisibili, 1);
    // Index 0 is the start field and 1 the end field. With both on the same day, moving the start
    // forward or the end back would cross them, so both clicks leave the dates alone.
    t.BtAdd_Click(0);
    t.BtSubtr_Click(1);
    EXPECT_EQ(t.DaTxt().value(), "21/12/2026");
    EXPECT_EQ(t.ATxt().value(), "21/12/2026");
    t.BtSubtr_Click(0);
    EXPECT_EQ(t.DaTxt().value(), "20/12/2026");
    // The one-day window had cut the days across to 1, and they grow again with the window, to 2
    // and then to 3.
    EXPECT_EQ(t.GiorniVisibili, 2);
    t.BtAdd_Click(1);
    EXPECT_EQ(t.ATxt().value(), "22/12/2026");
    EXPECT_EQ(t.GiorniVisibili, 3);
    EXPECT_EQ(t.NumeroGiorni, 3);
}

TEST_F(Tabellone, ZoomStopsAtOneAndAtTheWholeWindow) {
    TabelloneForm t(avvio);
    finestra(t, "21/12/2026", "24/12/2026");
    EXPECT_EQ(t.GiorniVisibili, 3);
    for (int atteso : {2, 1, 1}) {
        t.BtZoomIn_Click();
        EXPECT_EQ(t.GiorniVisibili, atteso);
    }
    // One day across takes the full 500 pixels to the right of the room column.
    EXPECT_FLOAT_EQ(t.LarghezzaGiorno, 500);
    for (int atteso : {2, 3, 4, 4, 4}) {
        t.BtZoomOut_Click();
        EXPECT_EQ(t.GiorniVisibili, atteso);
    }
    // With all four days across the canvas is 600 pixels wide against a viewport of 598.
    EXPECT_EQ(t.HScroll1().maximum(), 2);
}

TEST_F(Tabellone, AWrongDateOrAStartAfterTheEndDrawsNothing) {
    TabelloneForm t(avvio);
    finestra(t, "21/12/2026", "24/12/2026");
    t.DaTxt().setValue("31/02/2026");
    EXPECT_FALSE(t.RefreshBoard());
    t.DaTxt().setValue("");
    EXPECT_FALSE(t.RefreshBoard());
    t.DaTxt().setValue("25/12/2026");
    EXPECT_FALSE(t.RefreshBoard());
    // The three refusals, an impossible date, an empty field and a start after the end, leave the
    // last drawn window of four days in place.
    EXPECT_EQ(t.NumeroGiorni, 4);
    // Enter on a wrong field does not refresh; on a good one it does, with the other field's date.
    t.ATxt().setValue("30/12/2026");
    // The false result does not mean a refused refresh: the count of 6 on the next line, 25 to 30
    // December with both ends included, shows that the board was redrawn.
    EXPECT_FALSE(t.DaTxt_Enter());
    EXPECT_EQ(t.NumeroGiorni, 6);
}

TEST_F(Tabellone, AWrongDateFieldTakesTheFocusBackAndTheFieldsNeverHandItBackAndForth) {
    TabelloneForm t(avvio);
    // Qt reports a widget as focused only in the active window, so the form has to be shown and
    // active before any hasFocus check.
    testing_ui::showActive(t);
    t.DaTxt().setFocus();
    testing_ui::settle();
    // Leaving a good field takes its date, with no redraw.
    t.DaTxt().setValue("20/12/2026");
    t.ATxt().setFocus();
    testing_ui::settle();
    EXPECT_EQ(t.DataDal, at(2026, 12, 20));
    EXPECT_EQ(t.NumeroGiorni, 4);
    t.ATxt().setValue("31/13/2026");
    t.DaTxt().setFocus();
    testing_ui::settle();
    EXPECT_TRUE(t.ATxt().hasFocus());
    // Both wrong: the focus stays in the field being left.
    t.DaTxt().setValue("xx");
    t.DaTxt().setFocus();
    testing_ui::settle();
    // A second round of events gives a field that would pass the focus on again the chance to do
    // so before the check.
    testing_ui::settle();
    EXPECT_TRUE(t.ATxt().hasFocus());

    // Enter with the start after the end: the end field gets the focus.
    t.ATxt().setValue("24/12/2026");
    testing_ui::enter(t, t.DaTxt(), "25/12/2026");
    testing_ui::settle();
    EXPECT_TRUE(t.ATxt().hasFocus());
    EXPECT_EQ(t.NumeroGiorni, 4);
    testing_ui::enter(t, t.DaTxt(), "21/12/2026");
    EXPECT_EQ(t.NumeroGiorni, 4);
    // The day count was 4 already after the refused entry, so it is the start date that proves
    // this Enter was accepted.
    EXPECT_EQ(t.DataDal, at(2026, 12, 21));
    EXPECT_TRUE(t.DaTxt().hasFocus());
}

TEST_F(Tabellone, TheRoomsSetUpLoadsTheRoomsAgainAndThePrinterChoiceOpens) {
    sale({"BLU"});
    TabelloneForm t(avvio);
    finestra(t, "21/12/2026", "24/12/2026");
    EXPECT_FLOAT_EQ(t.AltezzaFascia, 225);
    bool impostazioni = false, stampanti = false;
    // The handler has to be in place before the click, because the click does not return while the
    // dialog is open; done(0) is what closes it. The room is added behind the dialog's back and
    // the dialog ends with result 0, so the rooms are read again even when nothing was confirmed.
    testing_ui::whenModal([&](QWidget& w) {
        impostazioni = dynamic_cast<ImpostazioniForm*>(&w) != nullptr;
        sale({"ROSSA"});
        static_cast<QDialog&>(w).done(0);
    });
    t.MenuSR_Click();
    EXPECT_TRUE(impostazioni);
    EXPECT_EQ(t.NumeroSale, 2);
    // Entry 0 is a blank, so a room's index in this list is also its band number.
    EXPECT_EQ(t.avvio().NomiSale, (Strings{"", "BLU", "ROSSA"}));
    EXPECT_FLOAT_EQ(t.AltezzaFascia, 112.5f);
    EXPECT_EQ(t.Picture1().height(), 262);
    testing_ui::whenModal([&](QWidget& w) {
        stampanti = dynamic_cast<StampantiForm*>(&w) != nullptr;
        static_cast<QDialog&>(w).done(0);
    });
    t.mnuStampante_Click();
    EXPECT_TRUE(stampanti);
}

TEST_F(Tabellone, CancellingTheBandHeightStoresZeroAndGivesTheAutomaticHeight) {
    sale({"BLU", "ROSSA", "VERDE"});
    {
        // Each block destroys its form, so the second one can know the height only from the stored
        // setting.
        TabelloneForm t(avvio);
        EXPECT_FLOAT_EQ(t.AltezzaFascia, 75);
        dialogs.type("10");
        t.AFMenu_Click();
        EXPECT_EQ(impostato(impostazione::ALTEZZA), "10");
        EXPECT_FLOAT_EQ(t.AltezzaFascia, 10);
    }
    {
        // The next start keeps 10: a stored height has no minimum.
        TabelloneForm t(avvio);
        EXPECT_FLOAT_EQ(t.AltezzaFascia, 10);
        dialogs.cancelInput();
        t.AFMenu_Click();
        // A cancelled question counts as 0, and 0 stands for the automatic height, here 225 / 3 =
        // 75.
        EXPECT_EQ(impostato(impostazione::ALTEZZA), "0");
        EXPECT_FLOAT_EQ(t.AltezzaFascia, 75);
        const testing_ui::Asked& box = dialogs.asked().back();
        EXPECT_EQ(box.text, kDomandaAltezza);
        EXPECT_EQ(box.title, kTitoloAltezza);
        EXPECT_EQ(box.defaultText, "20");
    }
}

TEST_F(Tabellone, ABoardTooLargeIsRefusedAndTheLastThatFittedStays) {
    sale({"BLU", "ROSSA", "VERDE"});
    TabelloneForm t(avvio);
    finestra(t, "21/12/2026", "24/12/2026");
    // A year at three days across passes the scroll range.
    t.ATxt().setValue("31/12/2027");
    // 376 days at three across would need more than 62000 pixels. Besides keeping the old canvas,
    // the refusal puts the old end date back into its field, so fields and drawing still agree.
    EXPECT_FALSE(t.RefreshBoard());
    EXPECT_EQ(dialogs.texts(), Strings{kTroppoGrande});
    EXPECT_EQ(t.ATxt().value(), "24/12/2026");
    EXPECT_EQ(t.NumeroGiorni, 4);
    EXPECT_EQ(t.Picture1().width(), 766);

    // Bands 20000 high: refused, the stored height stays as it was.
    dialogs.type("20000");
    t.AFMenu_Click();
    EXPECT_EQ(dialogs.texts().back(), kTroppoGrande);
    EXPECT_FLOAT_EQ(t.AltezzaFascia, 75);
    // The empty text means that no height was ever stored: the new one is written after the
    // drawing has accepted it, not before.
    EXPECT_EQ(impostato(impostazione::ALTEZZA), "");
    dialogs.type("5000");
    t.AFMenu_Click();
    EXPECT_EQ(t.Picture1().height(), 15037);
    // The four boxes are the refused year, the first height question, its refusal and the second
    // question. The question being last shows that 5000 was accepted without a message: 3 * 5000 +
    // 37 = 15037.
    EXPECT_EQ(dialogs.texts().size(), 4u);
    EXPECT_EQ(dialogs.texts().back(), kDomandaAltezza);
    EXPECT_EQ(impostato(impostazione::ALTEZZA), "5000");
}

TEST_F(Tabellone, AStoredHeightTooTallAtTheFirstDrawingGivesTheAutomaticOne) {
    sale({"BLU", "ROSSA", "VERDE"});
    shell::saveSetting(shell::kApplication, kSezione, impostazione::ALTEZZA, "20000");
    TabelloneForm t(avvio);
    // The constructor takes the stored height as it is; the size is checked at the first drawing.
    EXPECT_FLOAT_EQ(t.AltezzaFascia, 20000);
    t.Form_Activate();
    EXPECT_EQ(dialogs.texts(), Strings{kTroppoGrande});
    EXPECT_FLOAT_EQ(t.AltezzaFascia, 75);
    EXPECT_EQ(t.Picture1().height(), 262);
    // The fallback applies to this form alone. The setting keeps 20000, so the next start reads it
    // again.
    EXPECT_EQ(impostato(impostazione::ALTEZZA), "20000");
}

TEST_F(Tabellone, ClosedPeriodsNeverShowAndBilledBookingsHideWhenAsked) {
    sale({"BLU", "ROSSA"});
    prenotazione(1, "APERTA");
    prenotazione(2, "CHIUSA", true);
    periodo(1, 1, at(2026, 12, 21, 9), at(2026, 12, 21, 12), "BLU");
    periodo(1, 2, at(2026, 12, 22, 9), at(2026, 12, 22, 12), "BLU", true);
    periodo(2, 1, at(2026, 12, 21, 14), at(2026, 12, 21, 18), "ROSSA");
    periodo(2, 2, at(2026, 12, 23, 14), at(2026, 12, 23, 18), "ROSSA", true);
    // Outside the window: not read.
    periodo(1, 3, at(2026, 12, 26, 9), at(2026, 12, 26, 12), "BLU");
    // Closed periods are read and kept among the rows with their Chiuso flag, so the list has to
    // be filtered to tell what the board shows.
    const auto visibili = [](TabelloneForm& t) {
        Strings out;
        for (const RigaTabellone& r : t.PrenoData())
            if (!r.Chiuso) out.push_back(std::to_string(r.Progr) + "/" + std::to_string(r.NP));
        return out;
    };
    const auto bianco = [](TabelloneForm& t, const RigaTabellone& r) {
        const Barra b = barra(t, r);
        // The sample is taken near the bottom of the bar, inside the outline and below the centred
        // text, so white there means that a bar was drawn.
        return pixel(t, b.x1 + 1, b.basso - 2) == qRgb(255, 255, 255);
    };
    {
        TabelloneForm t(avvio);
        finestra(t, "21/12/2026", "24/12/2026");
        EXPECT_EQ(t.PrenoData().size(), 4u);
        EXPECT_EQ(visibili(t), (Strings{"1/1", "2/1"}));
        for (const RigaTabellone& r : t.PrenoData()) EXPECT_EQ(bianco(t, r), !r.Chiuso) << r.Progr << "/" << r.NP;
        EXPECT_FALSE(t.mnuPerFatt().isChecked());
        t.mnuPerFatt().trigger();
        EXPECT_EQ(impostato(impostazione::PeriodiFatturati), "True");
        // Period 2/1 is open itself, but its booking is closed, and with the option on that is
        // enough to hide it.
        EXPECT_EQ(visibili(t), Strings{"1/1"});
    }
    {
        // After a restart the mark is still set and they stay hidden.
        TabelloneForm t(avvio);
        finestra(t, "21/12/2026", "24/12/2026");
        EXPECT_TRUE(t.mnuPerFatt().isChecked());
        EXPECT_EQ(visibili(t), Strings{"1/1"});
        // These are copies and not references, because the trigger below loads the rows again. The
        // second one is given the room and hours of 2/1, so the same rectangle can be looked at
        // while hidden and once shown.
        const RigaTabellone aperta = t.PrenoData()[0];
        RigaTabellone chiusa = aperta;
        chiusa.Sala = "ROSSA";
        chiusa.Da = at(2026, 12, 21, 14);
        chiusa.A = at(2026, 12, 21, 18);
        EXPECT_FALSE(bianco(t, chiusa));
        t.mnuPerFatt().trigger();
        EXPECT_EQ(impostato(impostazione::PeriodiFatturati), "False");
        EXPECT_TRUE(bianco(t, chiusa));
    }
}

TEST_F(Tabellone, BarsStripesAndHourBandsOnTheCanvas) {
    sale({"BLU", "ROSSA", "VERDE"});
    prenotazione(1, "ROSSI SPA");
    periodo(1, 1, at(2026, 12, 21, 10), at(2026, 12, 21, 14), "BLU");
    periodo(1, 2, at(2026, 12, 22, 10), at(2026, 12, 22, 14), "ROSSA", false, 2);
    periodo(1, 3, at(2026, 12, 21, 10), at(2026, 12, 21, 14), "GIALLA");  // no such room: band 0
    // The stored colour has red in its lowest byte and green in the next, so this number is red
    // 200, green 100, blue 0.
    shell::saveSetting(shell::kApplication, kSezione, impostazione::backcolor, std::to_string(200 + 256 * 100));
    TabelloneForm t(avvio);
    finestra(t, "21/12/2026", "24/12/2026");
    ASSERT_EQ(t.PrenoData().size(), 3u);
    // The first hour of each day is not shaded; the second is, by XOR.
    const int x = kMargineSale + 3, xOra = kMargineSale + 10;
    // An hour is 166.5 / 24 = 6.9 pixels wide, so 3 pixels into the day falls in the first hour
    // and 10 in the second. Each y is 70 pixels into its band, and both points lie well left of
    // the bars that start at 10:00.
    const int y1 = 35 + 70, y2 = 35 + 75 + 70, y3 = 35 + 150 + 70;
    EXPECT_EQ(pixel(t, x, y1), qRgb(200, 100, 0));
    EXPECT_EQ(pixel(t, x, y2), qRgb(200, 100, 255));  // second band: blue merged by OR
    EXPECT_EQ(pixel(t, x, y3), qRgb(200, 100, 0));
    // The XOR with 50 turns 200, 100, 0 into 250, 86, 50. It is applied after the blue stripe,
    // whose 255 becomes 205 in the second band.
    EXPECT_EQ(pixel(t, xOra, y1), qRgb(200 ^ 50, 100 ^ 50, 0 ^ 50));
    EXPECT_EQ(pixel(t, xOra, y2), qRgb(200 ^ 50, 100 ^ 50, 255 ^ 50));
    // The room column and the ruler's rows.
    EXPECT_EQ(pixel(t, 5, 100), qRgb(220, 220, 220));
    EXPECT_EQ(pixel(t, 300, 15), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(t, x, 20), qRgb(220, 220, 220));

    const Barra bianca = barra(t, t.PrenoData()[0]);
    EXPECT_EQ(bianca.x1, 100 + 69 - 1);  // 166.5 * 600 / 1440 = 69.4
    EXPECT_EQ(pixel(t, bianca.x1 + 3, bianca.basso - 2), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(t, bianca.x1, bianca.basso - 2), qRgb(0, 0, 0));  // outline
    // The right side of the outline is drawn at x1 + larghezza, so the bar covers one pixel column
    // more than its width.
    EXPECT_EQ(pixel(t, bianca.x1 + bianca.larghezza, bianca.alto), qRgb(0, 0, 0));
    EXPECT_NE(pixel(t, bianca.x1 + 3, bianca.alto - 1), qRgb(255, 255, 255));  // 2 pixels free above
    const Barra rossa = barra(t, t.PrenoData()[1]);
    // The period was stored with station 2 as its marker, and a mark from any station number other
    // than 0 is enough here for red.
    EXPECT_EQ(pixel(t, rossa.x1 + 3, rossa.basso - 2), qRgb(255, 0, 0));
    // The unknown room's bar lies across the lower part of the ruler.
    EXPECT_EQ(pixel(t, bianca.x1 + 3, 33), qRgb(255, 255, 255));

    // The viewport shows the canvas from its corner, not its own corner.
    const QImage& vista = t.Pic().picture();
    EXPECT_EQ(vista.pixel(bianca.x1 + 3, bianca.basso - 2), qRgb(255, 255, 255));
    EXPECT_EQ(vista.pixel(x, y2), qRgb(200, 100, 255));
    EXPECT_EQ(vista.pixel(5, 100), qRgb(220, 220, 220));
    // Scrolling copies: the bar moves left by the scroll position.
    t.HScroll1().setValue(60);
    // The bar's sample moves from 171 to 111, which is still to the right of the fixed room
    // column.
    EXPECT_EQ(t.Pic().picture().pixel(bianca.x1 + 3 - 60, bianca.basso - 2), qRgb(255, 255, 255));
    EXPECT_EQ(t.Pic().offset(), QPoint(60, 0));
}

TEST_F(Tabellone, ACompanyNameLongerThanItsBarStaysInsideIt) {
    sale({"BLU", "ROSSA"});
    prenotazione(1, "TESSITURA LOMBARDA RIUNITE DI MONZA E BRIANZA S.N.C.");
    periodo(1, 1, at(2026, 12, 21, 10), at(2026, 12, 21, 18), "BLU");
    TabelloneForm t(avvio);
    finestra(t, "21/12/2026", "24/12/2026");
    ASSERT_EQ(t.PrenoData().size(), 1u);
    const Barra b = barra(t, t.PrenoData()[0]);
    // Eight hours are 55 pixels, far too few for this name. The loops stay inside the outline, so
    // the black pixels counted are letters.
    int dentro = 0;
    for (int y = b.alto + 1; y < b.basso; ++y) {
        for (int x = b.x1 + 1; x < b.x1 + b.larghezza; ++x) dentro += pixel(t, x, y) == qRgb(0, 0, 0);
        // Right of the bar the band shows its own colours only: no letter spills over the hours.
        // (Day lines run from the top of the canvas.)
        for (int x = b.x1 + b.larghezza + 1; x < b.x1 + b.larghezza + 200; ++x)
            if (pixel(t, x, 0) != qRgb(0, 0, 0)) {
                EXPECT_NE(pixel(t, x, y), qRgb(0, 0, 0)) << x << "," << y;
            }
    }
    // Without this check a bar with no text at all would pass the test.
    EXPECT_GT(dentro, 20);  // the name's beginning is there
}

TEST_F(Tabellone, DisplayOptionsAreStoredAndTheHourLabelsAndBandsComeAndGo) {
    sale({"BLU", "ROSSA"});
    TabelloneForm t(avvio);
    finestra(t, "21/12/2026", "24/12/2026");
    EXPECT_TRUE(t.mOre().isChecked());
    EXPECT_GT(neriNellaRigaOre(t), 0);
    // The point lies in the second hour of the day, a shaded one, and in the first room's band;
    // row 200 below lies in the second room's band.
    const QRgb ombra = pixel(t, kMargineSale + 10, 100);
    t.mOre().trigger();
    EXPECT_EQ(impostato(impostazione::ore), "False");
    EXPECT_EQ(neriNellaRigaOre(t), 0);
    EXPECT_EQ(pixel(t, kMargineSale + 10, 100), ombra);  // the bands stay
    t.mFOra().trigger();
    EXPECT_EQ(impostato(impostazione::fasciaora), "False");
    EXPECT_NE(pixel(t, kMargineSale + 10, 100), ombra);
    t.mFSale().trigger();
    EXPECT_EQ(impostato(impostazione::fascesale), "False");
    // With the stripes off, and the hour shading already off, both rooms' bands show the same
    // plain background.
    EXPECT_EQ(pixel(t, kMargineSale + 10, 200), pixel(t, kMargineSale + 10, 100));
    t.mOre().trigger();
    EXPECT_EQ(impostato(impostazione::ore), "True");
    EXPECT_GT(neriNellaRigaOre(t), 0);
}

TEST_F(Tabellone, TheColourDialogStoresAConfirmedColourOnly) {
    testing_ui::ScriptedPickers pickers;
    TabelloneForm t(avvio);
    finestra(t, "21/12/2026", "24/12/2026");
    pickers.cancelColour();
    t.CMenu_Click();
    // The number is the system colour for button faces, 0x8000000F, written as a signed 32-bit
    // value. A cancelled dialog leaves it as the board's colour.
    EXPECT_EQ(impostato(impostazione::backcolor), "-2147483633");
    EXPECT_EQ(t.ColoreSfondo, ui::ButtonFace);
    pickers.pickColour(QColor(10, 20, 30));
    t.CMenu_Click();
    EXPECT_EQ(impostato(impostazione::backcolor), std::to_string(10 + 256 * 20 + 65536 * 30));
    EXPECT_EQ(pixel(t, kMargineSale + 3, 100), qRgb(10, 20, 30));
    ASSERT_EQ(pickers.colourStarts().size(), 2u);
    // The second dialog opens on the real colour behind the system one, since the cancelled first
    // dialog changed nothing.
    EXPECT_EQ(pickers.colourStarts()[1], ui::colourOf(ui::ButtonFace));
}

TEST_F(Tabellone, TheRightClickMenuOnlyRecordsTheChoice) {
    testing_ui::ScriptedPickers pickers;
    TabelloneForm t(avvio);
    for (const auto& [voce, valore] :
         {std::pair{"&Cancella", 2}, {"&Modifica", 3}, {"&Fattura", 4}, {"&Informazioni", 1}, {"", 0}}) {
        pickers.choose(voce);
        EXPECT_EQ(t.ApriMenuSelezione(QPoint(0, 0)), valore) << voce;
        EXPECT_EQ(t.SceltaMenu, valore);
    }
    EXPECT_EQ(pickers.menus().front(), (Strings{"&Modifica", "&Cancella", "&Fattura", "&Informazioni"}));
}

TEST_F(Tabellone, RowsLeftInAddebitiWarnOnceAtTheLoad) {
    db.execute("INSERT INTO Addebiti (NumeroHotel, CodiceCliente, NumeroCamera, DataAddebito, NumeroConto, VoceFattura, "
               "VoceAddebito, Descrizione, Importo, Unitario, Quantità, Fatturato, DataFattura, ns) "
               "VALUES (1, 1, '101', '20261221', 0, 0, 0, '', 0, 0, 1, 'N', '20261221', 1)");
    TabelloneForm t(avvio);
    t.Form_Activate();
    t.RefreshBoard();
    // The activation and a further refresh add no second warning.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, kAvvisoFatturazione);
    EXPECT_EQ(dialogs.asked()[0].title, kTitoloAvviso);
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Critical);
    // The row is still there: the warning reports it and does not remove it.
    EXPECT_EQ(db.openRecordset("Addebiti").recordCount(), 1);
}

TEST_F(Tabellone, PrenotazioniMdbIsMadeWhenMissingAndLeftAsItIsOtherwise) {
    const std::filesystem::path file = folder.path() / kArchivioTabellone;
    ASSERT_FALSE(std::filesystem::exists(file));
    {
        // Building the form is enough to create the file; no activation or drawing is needed.
        TabelloneForm t(avvio);
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    db::Database p = db::Database::open(kArchivioTabellone, folder.path());
    EXPECT_EQ(p.tableNames(), Strings{"Prenotazioni"});
    Strings campi;
    for (const db::FieldDef& f : p.tableDef("Prenotazioni").fields) campi.push_back(f.name);
    EXPECT_EQ(campi, (Strings{"Sala", "Da", "A", "Denominazione", "priorità", "Note"}));
    const std::vector<db::IndexDef> indici = p.indexes("Prenotazioni");
    ASSERT_EQ(indici.size(), 1u);
    EXPECT_EQ(indici[0].name, "Indice");
    // The order of the fields counts in this comparison, as it does in the index itself: room
    // first, then start and end.
    EXPECT_EQ(indici[0].fields, (Strings{"Sala", "Da", "A"}));
    EXPECT_FALSE(indici[0].unique);
    EXPECT_FALSE(indici[0].primary);
    // The row serves as a marker: if the second form made the file again, the count below would be
    // 0. The database is closed first so that the form does not meet a file still open here.
    p.execute("INSERT INTO Prenotazioni (Sala) VALUES ('BLU')");
    p.close();
    {
        TabelloneForm t(avvio);
    }
    EXPECT_EQ(db::Database::open(kArchivioTabellone, folder.path()).openRecordset("Prenotazioni").recordCount(), 1);
}

TEST_F(Tabellone, ScreenshotOfThreeRoomsAndAMarkedBar) {
    sale({"BLU", "ROSSA", "VERDE"});
    prenotazione(1, "ROSSI SPA");
    prenotazione(2, "BIANCHI SRL");
    periodo(1, 1, at(2026, 12, 21, 9), at(2026, 12, 21, 18), "BLU");
    periodo(1, 2, at(2026, 12, 22, 9), at(2026, 12, 22, 13), "BLU", false, 1);
    // This period begins the day before the window and is drawn cut at the left, while the next
    // one runs past midnight across a day line.
    periodo(2, 1, at(2026, 12, 20, 14), at(2026, 12, 21, 12), "ROSSA");
    periodo(2, 2, at(2026, 12, 22, 14), at(2026, 12, 23, 11), "VERDE");
    TabelloneForm t(avvio);
    t.DaTxt().setValue("21/12/2026");
    t.ATxt().setValue("24/12/2026");
    t.Form_Activate();
    EXPECT_EQ(t.NumeroGiorni, 4);
    EXPECT_TRUE(std::filesystem::exists(testing_ui::saveScreenshot(t, "hallplanner-tabellone")));
}

} // namespace
