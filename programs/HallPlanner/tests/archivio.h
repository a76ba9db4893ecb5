#pragma once
// A test's planner database made whole in its own folder, the invoice items beside it and the
// clerk's answers scripted.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/tests/cartella.h"

#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace hallplanner::prova {

class Archivio : public ::testing::Test, protected Cartella {
protected:
    db::Database db = [this] {
        PreparaDatabase(avvio);
        return avvio.apriDatabase();
    }();
    testing_support::ArchivesFolder archivi{folder.path()};
    testing_ui::ScriptedDialogs dialogs;

    // VociFattura with these items: NumeroHotel, Codice, Descrizione, Importo.
    void voci(const testing_support::Rows& righe) {
        archivi.add(archives::file::VociFattura, "VociFattura", {"NumeroHotel", "Codice", "Descrizione", "Importo"},
                    righe);
    }
};

} // namespace hallplanner::prova
