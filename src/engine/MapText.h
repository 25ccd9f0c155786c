// Reading the numbers in a map text.
// Numbers are decimal with an optional sign; white space around them is ignored, so maps
// saved with carriage returns read the same.
#pragma once

#include <string_view>

namespace Mosslight::MapText {

// False for anything but a whole decimal number that fits in 32 bits.
bool ParseInt(std::string_view text, int& value);

}  // namespace Mosslight::MapText
