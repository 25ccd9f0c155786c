// The board's look table; see TileLooks.h.
#include "board/TileLooks.h"

#include <unordered_map>
#include <vector>

#include "board/BoardSpriteNames.h"
#include "board/InGameController.h"

namespace {

using BT = Mosslight::Engine::BlockType;
using IGC = InGameController;
using Picture = TileLookNames::Picture;

// Builds the look table on the first call of Of and only reads it afterwards. The builders stack:
// Face sets kind, face and tray flag, Takeable adds the picture mode and overlays, and Octopus
// adds the icon, gauge and warning names. Rows gathers their results, and Of indexes them by the
// kind's number and hands out pointers into the table, so callers share the rows and never own
// them.
std::string Name(std::string_view pattern, int n) {
    return BoardSpriteNames::Fill(pattern, n);
}

// A tile that shows only its face: stones, locks, closed numbers, steel, gifts.
TileLookNames Face(BT kind, std::string face, bool tray = false) {
    TileLookNames look;
    look.kind = kind;
    look.face = std::move(face);
    look.tray = tray;
    return look;
}

// A tile a player takes, with the three overlays, shown the same way in the tray.
TileLookNames Takeable(BT kind, std::string face, Picture picture = Picture::None) {
    // Passes true for the tray; kinds that must stay out of it have the flag cleared afterwards in
    // Rows.
    TileLookNames look = Face(kind, std::move(face), true);
    look.picture = picture;
    look.overlays = true;
    return look;
}

// The stage picks only the icon and the gauge: BLACK_2 passes 2 and gets the second name of both,
// while face, gauge background and warning are the same for the three stages.
TileLookNames Octopus(BT kind, int stage) {
    TileLookNames look = Takeable(kind, std::string(IGC::PAE_SQUID), Picture::Icon);
    look.icon = Name(IGC::PAE_SQUID_ICON_N, stage);
    look.gauge = Name(IGC::PAE_SQUID_GAGE, stage);
    look.gaugeBg = IGC::PAE_SQUID_GAGE_BG;
    look.warning = IGC::PAE_SQUID_WARNING;
    return look;
}

std::vector<TileLookNames> Rows() {
    const std::string plain(IGC::PAE_DEFAULT);
    // Ice wears the same face and level picture as a normal tile; the cover is what sets it apart.
    TileLookNames ice = Takeable(BT::ICE, plain, Picture::Level);
    ice.cover = IGC::PAE_ICE;
    // The tray never holds an ice or a hidden tile: it holds their pictures, as plain tiles.
    ice.tray = false;
    TileLookNames hidden =
        Takeable(BT::HIDDEN, std::string(IGC::PAE_QUESTIAN), Picture::LevelFaceDown);
    hidden.tray = false;

    // The list copies ice and hidden, so their cover and tray flags must be final before this
    // point.
    std::vector<TileLookNames> rows = {
        Takeable(BT::NORMAL, plain, Picture::Level),
        ice,
        hidden,
        Face(BT::ROCK_1, Name(IGC::PAE_STONE_N, 1)),
        Face(BT::ROCK_2, Name(IGC::PAE_STONE_N, 2)),
        Face(BT::ROCK_3, Name(IGC::PAE_STONE_N, 3)),
        Takeable(BT::KEY_1, Name(IGC::PAE_KEY_N, 1)),
        Takeable(BT::KEY_2, Name(IGC::PAE_KEY_N, 2)),
        Takeable(BT::KEY_3, Name(IGC::PAE_KEY_N, 3)),
        Face(BT::KEY_1_LOCK, Name(IGC::PAE_KEY_N_LOCK, 1)),
        Face(BT::KEY_2_LOCK, Name(IGC::PAE_KEY_N_LOCK, 2)),
        Face(BT::KEY_3_LOCK, Name(IGC::PAE_KEY_N_LOCK, 3)),
        // Gifts are taken without the overlays.
        Face(BT::MISSION, std::string(IGC::PAE_GIFT), true),
        Face(BT::STEAL, std::string(IGC::PAE_STEEL)),
        Octopus(BT::BLACK_1, 1),
        Octopus(BT::BLACK_2, 2),
        Octopus(BT::BLACK_3, 3),
        Takeable(static_cast<BT>(IGC::COIN_TILE), std::string(IGC::PAE_COIN)),
    };
    // Position n - 1 stands for number n in both arrays, so they must keep the same order and
    // length.
    const BT closed[] = {BT::NUM_1, BT::NUM_2, BT::NUM_3, BT::NUM_4, BT::NUM_5,
                         BT::NUM_6, BT::NUM_7, BT::NUM_8, BT::NUM_9};
    const BT open[] = {BT::NUM_1_ON, BT::NUM_2_ON, BT::NUM_3_ON, BT::NUM_4_ON, BT::NUM_5_ON,
                       BT::NUM_6_ON, BT::NUM_7_ON, BT::NUM_8_ON, BT::NUM_9_ON};
    // Each number gets two rows: n = 3 pairs NUM_3 with the third lock face, not takeable, and
    // NUM_3_ON with the third number face, takeable.
    for (int n = 1; n <= 9; ++n) {
        rows.push_back(Face(closed[n - 1], Name(IGC::PAE_NUMBER_N_LOCK, n)));
        rows.push_back(Takeable(open[n - 1], Name(IGC::PAE_NUMBER_N, n)));
    }
    return rows;
}

}  // namespace

const TileLookNames* TileLookNames::Of(Mosslight::Engine::BlockType kind) {
    // Never changed once built: byKind stores addresses of its elements, and growing the vector
    // could move them.
    static const std::vector<TileLookNames> rows = Rows();
    // Must be declared after rows, which its initializer walks.
    static const std::unordered_map<int, const TileLookNames*> byKind = [] {
        std::unordered_map<int, const TileLookNames*> map;
        // emplace keeps the first row should a kind be listed twice.
        for (const TileLookNames& row : rows) map.emplace(static_cast<int>(row.kind), &row);
        return map;
    }();
    const auto found = byKind.find(static_cast<int>(kind));
    // A kind without a row gives null, so the caller has to test the result before reading it.
    return found == byKind.end() ? nullptr : found->second;
}
