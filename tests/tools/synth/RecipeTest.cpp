// The recipes behind the game's clips, rendered in memory under the sanitizers: the
// catalogue matches the sound names, and every effect and jingle comes out clean.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClipChecks.h"
#include "WavFile.h"
#include "kit/WavWriter.h"
#include "recipes/Catalogue.h"
#include "recipes/Recipes.h"

namespace {

using Mosslight::Synth::Buffer;
using Mosslight::Synth::Catalogue;
using Mosslight::Synth::CatalogueProblems;
using Mosslight::Synth::EncodeWav;
using Mosslight::Synth::Recipe;
using Mosslight::Testing::ParseWav;
using Mosslight::Testing::WavFile;

// Renders catalogue recipes in memory, encodes the clips as WAV bytes and parses them back, so the
// clip checks judge 16-bit samples rather than the synthesiser's doubles. AsWav is that path, and
// a parse failure in it is non-fatal: the test goes on with whatever ParseWav had filled in. The
// catalogue tests render nothing and compare only ids, kinds and file names.
WavFile AsWav(const Buffer& clip) {
    WavFile wav;
    std::string error;
    EXPECT_TRUE(ParseWav(EncodeWav(clip), wav, error)) << error;
    return wav;
}

TEST(CatalogueTest, CoversEverySoundNameOnce) {
    EXPECT_THAT(CatalogueProblems(Catalogue()), testing::IsEmpty());
}

TEST(CatalogueTest, ReportsMissingWrongAndExtraRecipes) {
    // Edits a copy, so the shared catalogue stays intact for the other tests.
    std::vector<Recipe> recipes(Catalogue().begin(), Catalogue().end());
    recipes.erase(recipes.begin());          // the title music
    recipes[0].kind = ESound::Kind::Effect;  // the in-game music
    recipes.push_back(recipes.back());       // a second recipe for one effect
    // With no render function here, the catalogue check has to work from ids and kinds alone,
    // without rendering.
    recipes.push_back({"Mystery", ESound::Kind::Effect, nullptr, ""});
    const auto problems = CatalogueProblems(recipes);
    EXPECT_THAT(problems, testing::Contains(
                              testing::HasSubstr("BGM_Title '01. Friends_loop' has no recipe")));
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("BGM_InGame")));
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("more than one recipe")));
    EXPECT_THAT(problems,
                testing::Contains(testing::HasSubstr("'Mystery' is no sound of the game")));
}

TEST(CatalogueTest, FileNamesFollowTheResourceFolders) {
    for (const Recipe& recipe : Catalogue()) {
        // The kind picks the folder: the music id "01. Friends_loop" becomes "bgm/01.
        // Friends_loop.wav".
        const std::string folder = recipe.kind == ESound::Kind::Music ? "bgm/" : "sfx/";
        EXPECT_EQ(Mosslight::Synth::ClipFileName(recipe), folder + std::string(recipe.id) + ".wav");
    }
}

TEST(RecipeTest, EveryEffectRendersClean) {
    for (const Recipe& recipe : Catalogue()) {
        // Music is skipped because it is held to the loop checks instead.
        if (recipe.kind != ESound::Kind::Effect) continue;
        EXPECT_THAT(Mosslight::Testing::EffectProblems(AsWav(recipe.render())), testing::IsEmpty())
            << recipe.id;
    }
}

TEST(RecipeTest, JinglesRenderAsCleanLoops) {
    // The two long loops take longest; the build's output test checks their files.
    for (Buffer (*render)() :
         {Mosslight::Synth::RenderWinJingle, Mosslight::Synth::RenderLoseJingle}) {
        EXPECT_THAT(Mosslight::Testing::LoopProblems(AsWav(render())), testing::IsEmpty());
    }
}

TEST(RecipeTest, RenderingTwiceGivesTheSameSamples) {
    for (Buffer (*render)() :
         {Mosslight::Synth::RenderIceBreak, Mosslight::Synth::RenderCoinSpread}) {
        // Each side renders afresh, so state carried from one call to the next, such as a random
        // generator that is not reseeded, would make the samples differ.
        EXPECT_EQ(render().Samples(), render().Samples());
    }
}

}  // namespace
