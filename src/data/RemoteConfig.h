// One tunable value of the game (shop prices and counts, rewards, the star gift), found by key.
// Designers may retune these without a new build; the value is kept as text and read as a
// decimal integer.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "data/Data.h"

namespace Velmora::Statics {

class RemoteConfig : public Data {
public:
    std::string value;

    // Coins for one rewarded ad in the coin shop.
    static constexpr std::string_view COINSHOP_COIN_ADS = "COINSHOP_COIN_ADS";
    static constexpr std::string_view COINSHOP_ADS_COUNT = "COINSHOP_ADS_COUNT";
    // Item shop: how many items one buy adds, and its coin price.
    static constexpr std::string_view ITEMSHOP_SHUFFLE_COUNT = "ITEMSHOP_SHUFFLE_COUNT";
    static constexpr std::string_view ITEMSHOP_SHUFFLE_COST = "ITEMSHOP_SHUFFLE_COST";
    static constexpr std::string_view ITEMSHOP_HINT_COUNT = "ITEMSHOP_HINT_COUNT";
    static constexpr std::string_view ITEMSHOP_HINT_COST = "ITEMSHOP_HINT_COST";
    static constexpr std::string_view ITEMSHOP_UNDO_COUNT = "ITEMSHOP_UNDO_COUNT";
    static constexpr std::string_view ITEMSHOP_UNDO_COST = "ITEMSHOP_UNDO_COST";
    // Contents of the star gift.
    static constexpr std::string_view GIFTREWARD_HINT = "GIFTREWARD_HINT";
    static constexpr std::string_view GIFTREWARD_SHUFFLE = "GIFTREWARD_SHUFFLE";
    static constexpr std::string_view GIFTREWARD_COIN = "GIFTREWARD_COIN";
    // Coins for a won stage, and the stars that fill (and are spent on) the gift gauge.
    static constexpr std::string_view SUCCESS_COIN = "SUCCESS_COIN";
    static constexpr std::string_view SUCCESS_GIFT_STAR_MAX = "SUCCESS_GIFT_STAR_MAX";
    static constexpr std::string_view INAPP_COIN = "INAPP_COIN";

    static constexpr auto Fields() {
        return std::tuple_cat(Data::Fields(),
                              std::make_tuple(Util::Field{"value", &RemoteConfig::value}));
    }

    // The value stored under `key` as a decimal integer: 0 when no record has that key or its
    // value is not an integer.
    static int GetInt(std::string_view key);
};

}  // namespace Velmora::Statics
