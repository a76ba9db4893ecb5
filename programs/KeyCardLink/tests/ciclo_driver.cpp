// One workstation's key-card link on the current folder: cycles until no check-in file is
// left (each cycle takes one), then tells what its monitor showed on the standard error.
#include "programs/KeyCardLink/perseo.h"

#include "archives/room_signals.h"
#include "testing/gate.h"

#include <cstdio>
#include <filesystem>

int main() {
    links::Contesto c;
    c.archivi = std::filesystem::current_path();
    c.cartella = ".\\";
    c.postazione = 1;
    c.attesa = std::chrono::minutes(1);  // a loaded machine may keep the other link long
    keycardlink::Perseo p(c, [](const std::string& r) { std::fprintf(stderr, "%s\n", r.c_str()); });
    testing_support::atGate();
    for (int i = 0; i < 1000 && !archives::room_signals::list(archives::room_signals::Kind::CheckIn, c.archivi).empty(); ++i)
        p.Ciclo();
    return archives::room_signals::list(archives::room_signals::Kind::CheckIn, c.archivi).empty() ? 0 : 1;
}
