// mosslight-synth: makes the game's music and sound effects at build time, from recipes in
// code, with no downloads. Run as
//   mosslight-synth --out <sound folder>    writes <folder>/bgm/*.wav and <folder>/sfx/*.wav
//   mosslight-synth --list                  names each clip and what it sounds like
#include <iostream>
#include <sstream>
#include <string_view>

#include "Synth.h"
#include "recipes/Catalogue.h"

namespace {

int Usage() {
    std::cerr << "usage: mosslight-synth --out <sound folder> [--quiet] | --list\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Mosslight::Synth;
    std::filesystem::path out;
    bool list = false;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--list") {
            list = true;
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            return Usage();
        }
    }
    if (list == !out.empty()) return Usage();

    if (list) {
        for (const Recipe& recipe : Catalogue()) {
            std::cout << ClipFileName(recipe) << "\t" << recipe.sound << '\n';
        }
        return 0;
    }
    std::ostringstream silent;
    return WriteClips(Catalogue(), out, quiet ? static_cast<std::ostream&>(silent) : std::cout,
                      std::cerr);
}
