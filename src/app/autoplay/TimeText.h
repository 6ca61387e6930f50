#pragma once
#include <string>

// `seconds` as the summary writes game and clock times: minutes, then seconds to a tenth
// ("1:05.6"). Rounded once, to the tenth, so 59.97 s reads "1:00.0", never "0:60.0".
std::string MinutesSeconds(double seconds);
