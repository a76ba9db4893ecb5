#pragma once
// How a program of the suite ends, one rule for all of them, so that whoever started it (the
// front office, a scheduler, a script) tells a job done from one that was not:
//   0  Done     the whole job was done, or a clerk ended the program;
//   1  NotDone  the job was not done whole: an archive damaged, empty or missing, the folder
//               read-only, the disk full, another workstation at the same work, a failure no
//               routine trapped. What was written is whole; once the cause is mended, a new
//               start does the job;
//   2  NoJob    the start asks for no job that can be done: wrong arguments, a hand-off file or
//               description that says nothing valid. Started again as it is, it never helps.
// A start without a clerk (a switch, a hand-off file) opens no box and no menu: what it would
// show goes to standard error, and where it would ask it takes the program's own answer.
#include <string>

namespace framework {

enum class ExitStatus : int { Done = 0, NotDone = 1, NoJob = 2 };

// The run without a clerk, from its construction to its end.
class UnattendedRun {
public:
    UnattendedRun();   // no box waits from here on; the run starts as Done
    ~UnattendedRun();  // the boxes are the clerk's again; the status stays for main
    UnattendedRun(const UnattendedRun&) = delete;
    UnattendedRun& operator=(const UnattendedRun&) = delete;

    static bool active();
    // The run did not do its whole job; the worst status said is the one the program ends with.
    // Said outside a run without a clerk, it counts for nothing: the clerk saw it.
    static void fail(ExitStatus status);
    // A line for whoever started the run, where a clerk would be shown nothing.
    static void tell(const std::string& text);
};

// What main returns: the worst status the runs without a clerk said, else Done.
int exitStatus();

} // namespace framework
