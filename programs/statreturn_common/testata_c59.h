#pragma once
// The opening of the statistics institute's form C/59, the same on the daily and the monthly
// return: the form's code and page number, the institutes and the survey's title.
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// Lines 1 to 10 of a page, 80 characters each, with the page number in line 3 (in 3 places;
// a wider number fills them with "*").
std::vector<std::string> righeTestataC59(long pagina);

// A line of the form's frame holding `testo` after `prima` blanks, blanks to the frame.
std::string rigaNelRiquadro(size_t prima, std::string_view testo);

} // namespace stats
