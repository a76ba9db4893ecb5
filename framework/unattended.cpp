/*
 * Keeps a count of open runs and the worst status said, shared by the whole process; the status
 * outlives the runs so that exitStatus can read it at the end.
 */
#include "framework/unattended.h"

#include "platform/text/cp1252.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cstdio>

namespace framework {

namespace {
int running = 0;
ExitStatus worst = ExitStatus::Done;
} // namespace

UnattendedRun::UnattendedRun() {
    // Only the outermost run resets the status; a nested one keeps what was already said.
    if (running++ == 0) worst = ExitStatus::Done;
    ui::setUnattended(true);
}

UnattendedRun::~UnattendedRun() {
    if (--running == 0) ui::setUnattended(false);
}

bool UnattendedRun::active() { return running > 0; }

void UnattendedRun::fail(ExitStatus status) {
    // Relies on the enum's values growing with severity.
    if (active()) worst = std::max(worst, status);
}

void UnattendedRun::tell(const std::string& text) {
    if (active()) std::fprintf(stderr, "%s\n", text::cp1252ToUtf8(text).c_str());
}

int exitStatus() { return static_cast<int>(worst); }

} // namespace framework
