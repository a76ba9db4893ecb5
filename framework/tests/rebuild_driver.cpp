// One workstation rebuilding the work database Lavoro.mdb of the current folder under the run
// lock "Prova": 300 rows, each naming the workstation (PCLocal). Exit 0 when rebuilt.
#include "framework/work_database.h"

#include "platform/db/recordset.h"
#include "testing/gate.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main() {
    const db::TableDef lista{"Lista", {{"Numero", db::FieldType::Long}, {"Nome", db::FieldType::Text, 20}}};
    const char* pc = std::getenv("PCLocal");
    const std::string postazione = pc ? pc : "";
    testing_support::atGate();
    try {
        // A loaded machine may keep the other workstation's run long: waiting is no fault here.
        const framework::RunLock run("Prova", "occupato", std::filesystem::current_path(), std::chrono::minutes(1));
        framework::rebuildWorkDatabase(run, "Lavoro.mdb", {&lista}, [&](db::Database& d) {
            db::Recordset rs = d.openRecordset("Lista");
            for (int n = 1; n <= 300; ++n) {
                rs.addNew();
                rs["Numero"] = n;
                rs["Nome"] = "POSTAZIONE " + postazione;
                rs.update();
            }
        });
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
