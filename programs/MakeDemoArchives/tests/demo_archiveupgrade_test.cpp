// The demonstration's upgrade folder: its description rebuilds the guest cards, and the tools
// read every archive beside them.
#include "programs/MakeDemoArchives/demo_archiveupgrade.h"
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/ArchiveUpgrade/export.h"
#include "programs/ArchiveUpgrade/rebuild.h"
#include "programs/ArchiveUpgrade/structure.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Makes a small hotel, runs the description in its upgrade folder and checks what changed there.
// Only the guest cards may be rebuilt, with two more fields than the standard definition, while
// the guest accounts stay byte for byte the same. The structure listing and the text export then
// read archives from that same folder, so they depend on the rebuild having gone through.
TEST(DemoUpgrade, TheDescriptionAddsTwoFieldsToTheGuestCards) {
    testing_support::TempFolder hotel;
    demo::Options o;
    o.rooms = 6;
    o.days = 6;
    o.seed = 3;
    demo::makeDemo(hotel.path(), o);
    const std::filesystem::path upgrade = hotel.path() / demo::kCartellaAggiornamento;
    // Read before the rebuild, because the comparison further down needs the earlier content.
    const std::string conti = files::readFile(upgrade / archives::file::ContoCliente);

    archiveupgrade::Progress quiet;
    std::optional<archiveupgrade::Aggiornamento> a = archiveupgrade::aggiornaDaDescrizione(upgrade, quiet);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->database, std::vector<std::string>{archives::file::SchedaCliente});
    ASSERT_EQ(a->conteggi.size(), 1u);
    // Exactly one card is left out of the copy; the others must come through.
    EXPECT_EQ(a->conteggi[0].escluse, 1);
    EXPECT_GT(a->conteggi[0].copiate, 0);
    const db::TableDef cards = db::Database::open(archives::file::SchedaCliente, upgrade, true).tableDef("Scheda_Cliente");
    ASSERT_EQ(cards.fields.size(), archives::Scheda_Cliente::def().fields.size() + 2);
    EXPECT_EQ(cards.fields.back().name, "Cellulare");
    EXPECT_EQ(files::readFile(upgrade / archives::file::ContoCliente), conti);

    // The second line of the listing names the table; at() throws if the listing is shorter.
    EXPECT_EQ(archiveupgrade::righeStruttura(*archiveupgrade::openSource(upgrade, archives::file::Fatture)).at(1),
              "   Tabella : DatiFattura");
    testing_support::TempFolder out;
    EXPECT_EQ(archiveupgrade::ConvertiAscii(upgrade, archives::file::SchedaCliente, quiet, out.path()),
              std::vector<std::string>{"Scheda_Cliente.txt"});
}

} // namespace
