// One localised text, found by key, with one field per language. A language whose field is
// absent falls back to the key; a present but empty field is an intended empty text, so the
// fields keep absent and empty apart.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "data/Data.h"

namespace Velmora::Statics {

class Locale : public Data {
public:
    std::optional<std::string> en;
    std::optional<std::string> ja;
    std::optional<std::string> ko;
    std::optional<std::string> zh_simp;
    std::optional<std::string> zh_trad;
    std::optional<std::string> de;
    std::optional<std::string> fr;
    std::optional<std::string> es;
    std::optional<std::string> th;
    std::optional<std::string> id_;

    static constexpr auto Fields() {
        return std::tuple_cat(
            Data::Fields(),
            std::make_tuple(
                Util::Field{"en", &Locale::en}, Util::Field{"ja", &Locale::ja},
                Util::Field{"ko", &Locale::ko}, Util::Field{"zh_simp", &Locale::zh_simp},
                Util::Field{"zh_trad", &Locale::zh_trad}, Util::Field{"de", &Locale::de},
                Util::Field{"fr", &Locale::fr}, Util::Field{"es", &Locale::es},
                Util::Field{"th", &Locale::th}, Util::Field{"id_", &Locale::id_}));
    }
};

}  // namespace Velmora::Statics
