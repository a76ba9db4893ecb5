// One workstation's room-system link on the current folder: one cycle (every check-in and
// check-out file), the records written to ISIFile.txt there.
#include "programs/RoomSysLink/isi.h"

#include "testing/gate.h"

#include <cstdio>
#include <filesystem>

int main() {
    links::Contesto c;
    c.archivi = std::filesystem::current_path();
    c.cartella = ".\\";
    c.attesa = std::chrono::minutes(1);  // a loaded machine may keep the other link long
    c.orologio = [] { return *text::Date::fromParts(2003, 12, 31, 10, 30); };
    roomsyslink::Isi isi(c, [](const std::string& r) { std::fprintf(stderr, "%s\n", r.c_str()); });
    testing_support::atGate();
    isi.Ciclo();
    return 0;
}
