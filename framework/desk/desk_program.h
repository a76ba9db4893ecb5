#pragma once
// A program whose only window is a desk: the application, the program's state, the desk,
// and the print menu of the forms the program carries, shown over the desk. The desk may be
// the framework's or a form of the program's own.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"

#include <functional>
#include <memory>

namespace framework::desk {

// Makes the program's desk; `menu` shows its print menu modally over it.
using MakeDesk = std::function<std::unique_ptr<ui::Form>(ProgramState& state, print::PrintMenu menu)>;
using MakeLayout = std::function<DeskLayout(print::PrintMenu menu)>;

// Runs the desk until it is unloaded; the program then ends with 0.
int runDesk(int argc, char** argv, const char* program, const MakeDesk& make);
int runDesk(int argc, char** argv, const char* program, const MakeLayout& layout);

} // namespace framework::desk
