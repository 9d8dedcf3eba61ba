#pragma once

#include <string>
#include <string_view>

// Appends text as a JSON string, quotes included: the quote, the backslash
// and every control character escaped (the usual short forms where JSON has
// one, \u00XX otherwise), all else, UTF-8 beyond ASCII too, as it is.
void appendJsonString(std::string& out, std::string_view text);
