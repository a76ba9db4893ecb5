/*
 * Gives checked access to the print parameters, numbered from 1 but stored from 0: Param(8) is
 * params_[7], while 0 and 9 throw.
 */
#include "framework/program_state.h"

#include <stdexcept>

namespace framework {

std::string& ProgramState::Param(int n) {
    if (n < 1 || n > 8) throw std::out_of_range("Param outside 1..8");
    return params_[static_cast<size_t>(n - 1)];
}

const std::string& ProgramState::Param(int n) const {
    if (n < 1 || n > 8) throw std::out_of_range("Param outside 1..8");
    return params_[static_cast<size_t>(n - 1)];
}

} // namespace framework
