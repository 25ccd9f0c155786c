// Rendering and writing of the whole sound set.
#include "Synth.h"

#include <chrono>
#include <exception>
#include <iomanip>
#include <string>
#include <string_view>
#include <system_error>

#include "kit/WavWriter.h"
#include "recipes/Catalogue.h"

namespace Mosslight::Synth {

// Refuses the whole table if it has a problem, creates both destination folders, then renders,
// encodes and writes one clip at a time in table order. The first failure ends the run with 1 and
// leaves the clips already written in place. Progress goes to `report`, failures to `errors`.
int WriteClips(std::span<const Recipe> recipes, const std::filesystem::path& soundFolder,
               std::ostream& report, std::ostream& errors) {
    const auto problems = CatalogueProblems(recipes);
    for (const std::string& problem : problems) errors << "mosslight-synth: " << problem << '\n';
    if (!problems.empty()) return 1;

    // Both folders first, so an unwritable destination fails before any rendering.
    for (std::string_view folder : {ESound::BGM_FOLDER, ESound::SFX_FOLDER}) {
        std::error_code error;
        const std::filesystem::path path = soundFolder / folder;
        std::filesystem::create_directories(path, error);
        // The second test catches a path that exists as something other than a folder, when
        // `error` may be unset; hence the two texts below.
        if (error || !std::filesystem::is_directory(path)) {
            errors << "mosslight-synth: cannot create " << path.string() << ": "
                   << (error ? error.message() : std::string("not a folder")) << '\n';
            return 1;
        }
    }
    for (const Recipe& recipe : recipes) {
        const std::string name = ClipFileName(recipe);
        // An exception thrown while rendering, such as Buffer's for a zero length, becomes a
        // message naming the clip.
        try {
            const auto began = std::chrono::steady_clock::now();
            const Buffer clip = recipe.render();
            // An empty string means the write succeeded.
            const std::string failure = WriteFileAtomically(soundFolder / name, EncodeWav(clip));
            if (!failure.empty()) {
                errors << "mosslight-synth: " << failure << '\n';
                return 1;
            }
            // The time covers rendering, encoding and writing together.
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - began);
            // `setw` lasts for one item only, so it is repeated for each column.
            report << std::fixed << std::setprecision(3) << std::setw(7) << clip.Seconds() << " s  "
                   << std::setw(5) << took.count() << " ms  " << name << '\n';
        } catch (const std::exception& e) {
            errors << "mosslight-synth: " << name << ": " << e.what() << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace Mosslight::Synth
