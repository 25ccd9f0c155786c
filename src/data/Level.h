// One playable stage: which map it plays, how long its star timer runs, how many pictures.
#pragma once

#include <string>
#include <tuple>

#include "data/Data.h"

namespace Velmora::Statics {

class Level : public Data {
public:
    // Map text resource under "text/maps/".
    std::string map_file_name;
    // Length of the star timer in seconds.
    int star_time_sec = 0;
    // Number of different tile pictures, handed to the map loader.
    int type_count = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(Data::Fields(),
                              std::make_tuple(Util::Field{"map_file_name", &Level::map_file_name},
                                              Util::Field{"star_time_sec", &Level::star_time_sec},
                                              Util::Field{"type_count", &Level::type_count}));
    }
};

}  // namespace Velmora::Statics
