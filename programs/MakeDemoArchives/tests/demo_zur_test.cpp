// The demonstration gives the tourism board's tables of May 2008.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/ZUR/tabelle.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoZur, MayTwoThousandEightGivesBothTables) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 10;
    o.days = 30;
    o.seed = 3;
    demo::makeDemo(folder.path(), o);
    zur::Crea(folder.path(), "05", "2008");
    EXPECT_EQ(folder.read(zur::kMovimentTxt),
              "03/05/2008\tIMI\t0\t2\t0\r\n"
              "05/05/2008\tDE\t1\t0\t0\r\n"
              "05/05/2008\tICO\t2\t0\t0\r\n"
              "07/05/2008\tICO\t0\t2\t0\r\n"
              "09/05/2008\tDE\t0\t1\t0\r\n"
              "10/05/2008\tFR\t1\t1\t1\r\n"
              "12/05/2008\tAT\t1\t0\t0\r\n"
              "12/05/2008\tIBZ\t1\t0\t0\r\n"
              "15/05/2008\tAT\t0\t1\t0\r\n"
              "15/05/2008\tIBZ\t0\t1\t0\r\n");
    EXPECT_EQ(folder.read(zur::kSituazioTxt), "30/04/2008\tDE\t3\r\n30/04/2008\tIMI\t4\r\n30/04/2008\tIRM\t2\r\n");
}

} // namespace
