// One workstation drawing numbers from the counter of Contatori.mdb in the current folder, as
// the programs draw them (Edit holds the row and reads it again, the number goes up, Update):
//   db_counter_driver <how many> [<milliseconds of wait>]
// Each number drawn is written to numeri<PCLocal>.txt; a refusal is told on the standard
// error. Exit 0 when every number was drawn, 1 when one was refused.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "testing/gate.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int n = std::atoi(argv[1]);
    const char* pc = std::getenv("PCLocal");
    std::ofstream out(std::string("numeri") + (pc ? pc : "0") + ".txt");
    try {
        db::Database d = db::Database::open("Contatori.mdb");
        if (argc > 2) d.setBusyTimeout(std::atoi(argv[2]));
        db::Recordset rs = d.openRecordset("SELECT * FROM Contatori WHERE Nome = 'Fattura'");
        testing_support::atGate();
        for (int i = 0; i < n; ++i) {
            rs.edit();
            const long v = rs["Valore"].value().toLong() + 1;
            rs["Valore"] = db::Value(static_cast<int>(v));
            rs.update();
            out << v << "\n" << std::flush;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
