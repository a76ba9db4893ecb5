#pragma once
// Test support of the print menu's tests: the workstation number for one test.
#include <cstdlib>

namespace print_tests {

struct Workstation {
    explicit Workstation(const char* v) { ::setenv("PCLocal", v, 1); }
    ~Workstation() { ::unsetenv("PCLocal"); }
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;
};

} // namespace print_tests
