// The text lookup.
#include "data/locale/ExtensionMethod.h"

#include "data/DataBase.h"
#include "profile/User.h"

namespace Velmora::Statics {

// Turns a text key into display text: the record is fetched by key, LocaleField picks the member
// for the language code, and Locale copies it with line breaks expanded. LocaleField returns a
// pointer into the record it was given, so the result must not outlive that record.
const std::optional<std::string>* ExtensionMethod::LocaleField(const Statics::Locale& record,
                                                               int languageCode) {
    switch (languageCode) {
        case 10:
            return &record.en;
        case 22:
            return &record.ja;
        case 23:
            return &record.ko;
        case 40:
            return &record.zh_simp;
        case 41:
            return &record.zh_trad;
        case 15:
            return &record.de;
        case 14:
            return &record.fr;
        case 34:
            return &record.es;
        case 36:
            return &record.th;
        case 20:
            return &record.id_;
        default:
            return nullptr;  // Chinese without a script, and the languages not spoken
    }
}

std::string ExtensionMethod::Locale(std::string_view key) {
    return Locale(key, Core::User::Language());
}

std::string ExtensionMethod::Locale(std::string_view key, int languageCode) {
    const Statics::Locale& record = DataBase::Get<Statics::Locale>(key);
    const std::optional<std::string>* field = LocaleField(record, languageCode);
    // Two cases fall back to the key: the language has no field, or this record leaves it absent.
    // A present empty string goes on and returns empty.
    if (field == nullptr || !field->has_value()) return std::string(key);
    // Designers write line breaks as the two characters '\' 'n' in the tables.
    const std::string& stored = **field;
    std::string text;
    // Expansion can only shorten the text, so the stored size is enough for one allocation.
    text.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // The bounds test lets a lone backslash at the very end be copied as it is. Four stored
        // characters, a, backslash, n, b, come out as three.
        if (stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == 'n') {
            text += '\n';
            // Steps over the n, which the line break has already replaced.
            ++i;
        } else {
            text += stored[i];
        }
    }
    return text;
}

}  // namespace Velmora::Statics
