// The text form of the profile's date-time fields (last heart refill, end of unlimited
// hearts): "MM/dd/yyyy HH:mm:ss" in local time, one fixed culture so that a profile written
// on one device reads back on any other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Time.h"

namespace Velmora::Core::DateTimeText {

// "07/04/2024 09:05:00"; milliseconds are dropped.
std::string Format(const Runtime::DateTime& time);
// The date and time of such a text (one- or two-digit month, day and hour are read too);
// none for anything else, or for a date that does not exist.
std::optional<Runtime::DateTime> Parse(std::string_view text);
// Midnight at the start of the same day.
Runtime::DateTime StartOfDay(const Runtime::DateTime& time);

}  // namespace Velmora::Core::DateTimeText
