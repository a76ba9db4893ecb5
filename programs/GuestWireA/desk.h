#pragma once
// The desk of GuestWireA: the arrival dates and "&Crea File".
#include "framework/desk/desk.h"

#include <filesystem>
#include <memory>

namespace guestwirea {

// The desk, at its designed place; "&Crea File" runs the file and both buttons end the program.
std::unique_ptr<framework::desk::Desk> GuestWireA(framework::ProgramState& state, const std::filesystem::path& folder);

} // namespace guestwirea
