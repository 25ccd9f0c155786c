// The text lookup of the screens: a key turned into its text in the player's language, from
// the Locale records of the static store. A key with no text in that language comes back as
// it is, so a missing translation shows the key rather than nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Locale.h"

namespace Velmora::Statics {

class ExtensionMethod {
public:
    // The text of `key` in the current language (the profile's, Velmora::Core::User), with
    // every backslash-n of the stored text turned into a line break.
    [[nodiscard]] static std::string Locale(std::string_view key);
    // The same in the language of `languageCode` (the device language numbering).
    [[nodiscard]] static std::string Locale(std::string_view key, int languageCode);

    // The record's field for a language code; null for a language without a field.
    [[nodiscard]] static const std::optional<std::string>* LocaleField(
        const Statics::Locale& record, int languageCode);
};

}  // namespace Velmora::Statics
