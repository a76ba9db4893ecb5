#pragma once
// Date literals of the dialect (#12/31/2009#, #2009-12-31 10:30#) as serial days.
#include <string_view>

namespace db::jet::serial {

// A date and/or time text: d/m/y (or m/d/y when `monthFirst`) with "/", "-" or "." between,
// or y-m-d; then optionally h:mm[:ss] [AM|PM] ("." also separates the time). Two-digit years
// take 1930-2029. False when it is not one.
bool parseDateTime(std::string_view text, bool monthFirst, double& serialOut, bool& hasDate, bool& hasTime);

} // namespace db::jet::serial
