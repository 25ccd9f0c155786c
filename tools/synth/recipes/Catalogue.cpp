// The table of recipes, keyed by the names the game plays.
#include "recipes/Catalogue.h"

#include <array>
#include <string_view>

#include "recipes/Recipes.h"

namespace Mosslight::Synth {

namespace {

using Kind = ESound::Kind;

// Three table entries share the positive chime (key, hint, mission): one clip serves them.
constexpr std::array<Recipe, 23> RECIPES = {{
    {ESound::BGM_Title, Kind::Music, RenderTitleTheme,
     "calm 8-bar vibraphone tune over kalimba arpeggios and a soft pad, F major, 80 bpm"},
    {ESound::BGM_InGame, Kind::Music, RenderInGameTheme,
     "bouncy 12-bar marimba and music-box tune, plucked chords, light percussion, C major, 120 "
     "bpm"},
    {ESound::BGM_Success, Kind::Music, RenderWinJingle,
     "bright glockenspiel fanfare rising to a held C major chord, then a soft sparkling tail"},
    {ESound::BGM_Fail, Kind::Music, RenderLoseJingle,
     "marimba sliding down in fifths, a soft A minor roll and a fading pad"},
    {ESound::SFX_Button, Kind::Effect, RenderButtonClick, "short clean click"},
    {ESound::SFX_PopupOpen, Kind::Effect, RenderPopupOpen, "rising two-step bloop"},
    {ESound::SFX_PaeSelect, Kind::Effect, RenderTilePick, "round droplet pop with a wooden tap"},
    {ESound::SFX_Fly, Kind::Effect, RenderTileFly, "quick airy swish upwards"},
    {ESound::SFX_PaeFail, Kind::Effect, RenderPairFail, "soft hollow two-note 'uh-uh'"},
    {ESound::SFX_PaeMatch, Kind::Effect, RenderPairMatch,
     "three-note marimba arpeggio with a vibraphone top"},
    {ESound::SFX_PaeIce, Kind::Effect, RenderIceBreak, "ice crack with glassy tinkles"},
    {ESound::SFX_PaeSteel, Kind::Effect, RenderSteelOpen, "metal clink-clank that rings briefly"},
    {ESound::SFX_PaeRock, Kind::Effect, RenderStoneCrack, "stone thud with crunchy gravel"},
    {ESound::SFX_Mission, Kind::Effect, RenderPositiveChime,
     "three rising bell notes with a sparkle"},
    {ESound::SFX_PaeUnlock, Kind::Effect, RenderUnlock, "lock click-clack, then a rising bell run"},
    {ESound::SFX_ItemShuffle, Kind::Effect, RenderShuffle, "fluttering whoosh, like riffled cards"},
    {ESound::SFX_GetCoin, Kind::Effect, RenderCoinGet, "two-note coin ding"},
    {ESound::SFX_UseCoin, Kind::Effect, RenderCoinSpend,
     "three falling coin tinks and a purse thump"},
    {ESound::SFX_GiftOpen, Kind::Effect, RenderGiftOpen,
     "bright five-note arpeggio into a shimmering chord"},
    {ESound::SFX_DogJump, Kind::Effect, RenderDogJump,
     "springy boing up and two happy marimba notes"},
    {ESound::SFX_StarScore, Kind::Effect, RenderStarScore,
     "fast twinkling run up to a high bell chord"},
    {ESound::SFX_CoinSpread, Kind::Effect, RenderCoinSpread, "cascade of scattered coin tinks"},
    {ESound::SFX_NoMatch, Kind::Effect, RenderNoMatch,
     "wood tap and a gentle falling marimba 'oh-oh'"},
}};

}  // namespace

// The span views a constexpr array of static storage, so it stays valid for the whole run and
// callers own nothing.
std::span<const Recipe> Catalogue() {
    return RECIPES;
}

// Checks both directions: first each table entry against the recipes, then each recipe against the
// table. Problems are collected rather than thrown, so one call reports them all, table entries
// first. The recipes come in as a parameter, so the check works on any list, not just the built-in
// one.
std::vector<std::string> CatalogueProblems(std::span<const Recipe> recipes) {
    std::vector<std::string> problems;
    for (const ESound::Entry& entry : ESound::ALL) {
        if (entry.id.empty()) continue;  // a silent sound needs no clip
        // Counted afresh for each entry, so several entries sharing one id are each satisfied by
        // the same single recipe. If that recipe were missing, each of those entries would add its
        // own line.
        int found = 0;
        // The loop runs on after a match, since stopping at the first would hide a duplicate.
        for (const Recipe& recipe : recipes) {
            if (recipe.id != entry.id) continue;
            // Counted before the kind is compared, so a recipe of the wrong kind is reported for
            // its kind and not also as missing.
            ++found;
            if (recipe.kind != entry.kind) {
                problems.push_back(std::string(entry.field) + " '" + std::string(entry.id) +
                                   "' has a recipe of the other kind");
            }
        }
        if (found == 0) {
            problems.push_back(std::string(entry.field) + " '" + std::string(entry.id) +
                               "' has no recipe");
        } else if (found > 1) {
            problems.push_back(std::string(entry.field) + " '" + std::string(entry.id) +
                               "' has more than one recipe");
        }
    }
    // The first pass starts from table entries and so can't notice a recipe whose id matches none
    // of them. Two recipes with the same unknown id give two lines here.
    for (const Recipe& recipe : recipes) {
        bool named = false;
        for (const ESound::Entry& entry : ESound::ALL) named = named || entry.id == recipe.id;
        if (!named)
            problems.push_back("recipe '" + std::string(recipe.id) + "' is no sound of the game");
    }
    return problems;
}

// The folder and id are joined with nothing in between, so the folder constants have to end in
// their own slash.
std::string ClipFileName(const Recipe& recipe) {
    const std::string_view folder =
        recipe.kind == ESound::Kind::Music ? ESound::BGM_FOLDER : ESound::SFX_FOLDER;
    // Both views become std::string first, because joining a string_view to a string with + is not
    // available in C++20.
    return std::string(folder) + std::string(recipe.id) + ".wav";
}

}  // namespace Mosslight::Synth
