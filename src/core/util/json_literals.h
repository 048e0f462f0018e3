// Number literals in JSON text that a double cannot hold.
#pragma once

#include <string>

namespace velmora {

// `text` with every number literal whose magnitude exceeds the largest double ("1e999",
// "-1E400", a run of 400 digits) written as a string of the same characters. A JSON parser
// rejects a whole document for one such literal; quoted, it reads as text, which the save
// reader turns into the member's default. Strings, other literals and invalid JSON are left as
// they are; the text comes back unchanged (and uncopied) when nothing needs quoting.
std::string quoteOverflowingNumbers(std::string text);

}  // namespace velmora
