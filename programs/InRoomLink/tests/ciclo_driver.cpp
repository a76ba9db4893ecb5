// One workstation's in-room link on the current folder (IdeaSetup.txt there): one cycle of
// its signal files, each event a numbered file of the output folder.
#include "programs/InRoomLink/idea.h"

#include "testing/gate.h"

#include <cstdio>
#include <filesystem>

int main() {
    links::Contesto c;
    c.archivi = std::filesystem::current_path();
    c.attesa = std::chrono::minutes(1);  // a loaded machine may keep the other link long
    c.orologio = [] { return *text::Date::fromParts(2003, 3, 2, 9, 5, 7); };
    inroomlink::Idea idea(c, [](const std::string& r) { std::fprintf(stderr, "%s\n", r.c_str()); });
    testing_support::atGate();
    idea.Ciclo();
    return 0;
}
