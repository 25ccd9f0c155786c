// Starting the game; see GameStart.h.
#include "app/game/GameStart.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "app/game/BoardMapFile.h"
#include "app/game/GameLogSink.h"
#include "app/game/LogRoutes.h"
#include "board/InGameController.h"
#include "flow/AutoPlayer.h"
#include "runtime/core/Application.h"
#include "runtime/core/SceneManager.h"
#include "runtime/io/Files.h"
#include "runtime/resources/Resources.h"
#include "runtime/sdl/SdlGame.h"
#include "runtime/widgets/DrawPass.h"
#include "scenes/BoardPlayScene.h"
#include "scenes/EditorScene.h"
#include "scenes/GameScenes.h"
#include "scenes/LoaderScene.h"
#include "scenes/Showcase.h"
#include "util/NumberText.h"

namespace Mosslight::App {

namespace {

constexpr const char* USAGE =
    "usage: mosslight [--showcase | --editor | --board MAP [--types N] | --autoplay N]\n"
    "                 [--screenshot FILE [--frames N]] [--fullscreen | --windowed] [--verbose]\n"
    "  (no choice)        play the game (keys: H hint, S shuffle, U undo, Esc pause/back,\n"
    "                     Enter the popup's main button, F11 full screen)\n"
    "  --autoplay N       the game plays itself through N stages; exit 0 when all were won\n"
    "  --showcase         open the showcase of the game's views\n"
    "  --editor           open the level editor (maps are saved in assets/Resources/text/maps)\n"
    "  --board MAP        play the map file MAP alone (keys: H hint, S shuffle, U undo)\n"
    "  --types N          picture types to deal on the board (1 to 42; default: the map's)\n"
    "  --screenshot FILE  draw offscreen, save frame N (default 1; with --autoplay and no\n"
    "                     --frames, the frame it ends on) as a 720x1280 PNG, exit\n"
    "  --frames N         how many frames to run before the screenshot (1 to 100000)\n"
    "  --verbose          show every log line here, not only warnings and errors\n"
    "                     (every line also goes to the log file in the data folder)\n";

// Until the game's own stage flow exists, a plain start plays the first shipped level.
constexpr int MAX_AUTOPLAY_STAGES = 10000;
// In a window, how long the autoplay lets a still picture wait for its next tap.
constexpr double AUTOPLAY_IDLE_SECONDS = 1.0 / 60.0;
// An autoplay run that is still going after this many frames per stage has got stuck.
constexpr int AUTOPLAY_FRAMES_PER_STAGE = 60 * 60 * 10;
constexpr const char* FIRST_LEVEL = "text/maps/level_001";

}  // namespace

bool ParseStartArgs(const std::vector<std::string>& args, StartChoice& choice, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--showcase") {
            choice.scene = StartChoice::Scene::Showcase;
        } else if (arg == "--editor") {
            choice.scene = StartChoice::Scene::Editor;
        } else if (arg == "--board" || arg == "--types") {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            const std::string& value = args[++i];
            if (arg == "--board") {
                choice.scene = StartChoice::Scene::Board;
                choice.boardMap = value;
                continue;
            }
            const auto types = Velmora::Util::NumberText::ParseInt32(value);
            if (!types || *types < 1 || *types > InGameController::PICTURE_COUNT) {
                error = "--types wants a number from 1 to 42, not " + value;
                return false;
            }
            choice.boardTypes = *types;
        } else if (arg == "--autoplay") {
            const auto stages = i + 1 < args.size()
                                    ? Velmora::Util::NumberText::ParseInt32(args[i + 1])
                                    : std::nullopt;
            if (!stages || *stages < 1 || *stages > MAX_AUTOPLAY_STAGES) {
                error = "--autoplay wants a number of stages from 1 to " +
                        std::to_string(MAX_AUTOPLAY_STAGES);
                return false;
            }
            ++i;
            choice.scene = StartChoice::Scene::Game;
            choice.autoplay = *stages;
        } else if (arg == "--verbose") {
            choice.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            choice.help = true;
        } else if (arg == "--screenshot" || arg == "--frames") {
            if (arg == "--frames") choice.framesGiven = true;
            ++i;  // the backend reads these and their values
        } else if (arg == "--fullscreen" || arg == "--windowed" || arg == "--offscreen") {
        } else {
            error = "unknown argument: " + arg;
            return false;
        }
    }
    return true;
}

int RunMosslight(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                 Ending ending) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    StartChoice choice;
    std::string error;
    Velmora::Runtime::Sdl::PlatformOptions options;
    if (!ParseStartArgs(args, choice, error) ||
        !Velmora::Runtime::Sdl::PlatformOptions::ParseArgs(argc, argv, options, error)) {
        err << "mosslight: " << error << "\n" << USAGE;
        return 2;
    }
    if (choice.help) {
        out << USAGE;
        return 0;
    }
    Velmora::Runtime::Application::SetProductName("Mosslight");
    std::string boardMap;
    if (choice.scene == StartChoice::Scene::Board && choice.boardMap.empty()) {
        const auto first = Velmora::Runtime::Resources::LoadText(FIRST_LEVEL);
        if (!first) {
            err << "mosslight: the first level (" << FIRST_LEVEL << ") is missing\n";
            return 2;
        }
        if (const std::string why = MapRefusal(*first, choice.boardTypes); !why.empty()) {
            err << "mosslight: the first level " << why << "\n";
            return 2;
        }
        boardMap = *first;
    } else if (choice.scene == StartChoice::Scene::Board) {
        std::string reason;
        std::optional<std::string> text = ReadBoardMap(choice.boardMap, choice.boardTypes, reason);
        if (!text) {
            err << "mosslight: " << reason << "\n";
            return 2;
        }
        boardMap = std::move(*text);
    }
    // Every scene: the helpers' lines would otherwise reach the terminal unfiltered.
    Velmora::Runtime::RouteLowerLogsToRuntime(false);
    const GameLogSink logSink(err, choice.verbose, Velmora::Runtime::Files::PersistentDataPath());
    if (choice.autoplay > 0 && !options.screenshotPath.empty() && !choice.framesGiven) {
        // The picture saved is the one the run ends on, not a fixed frame.
        options.screenshotFrames = AUTOPLAY_FRAMES_PER_STAGE * choice.autoplay;
    }
    InGame::AutoPlayer autoPlayer(choice.autoplay);

    Velmora::Runtime::DrawPass pass;
    Velmora::Runtime::Sdl::GameHooks hooks;
    hooks.setup = [&choice, &boardMap, &options, &autoPlayer](Velmora::Runtime::World& world) {
        if (choice.scene == StartChoice::Scene::Game) {
            // Before the loader: the autoplay's taps are fed after the input is read and
            // before any screen or the board looks at it.
            if (choice.autoplay > 0) world.AddFrameHook([&autoPlayer] { autoPlayer.Frame(); });
            Scenes::RegisterGameScenes();
            const bool loaded = Velmora::Runtime::SceneManager::LoadScene(Scenes::LOADER);
            // The application object asks for full screen; on a desktop that is the portrait
            // window, and full screen stays the player's choice (F11, --fullscreen).
            Velmora::Runtime::Application::SetFullScreen(options.fullscreen);
            return loaded;
        }
        if (choice.scene == StartChoice::Scene::Board) {
            Scenes::RegisterBoardPlay(boardMap, choice.boardTypes);
            return Velmora::Runtime::SceneManager::LoadScene(Scenes::BOARD_PLAY);
        }
        if (choice.scene == StartChoice::Scene::Editor) {
            Scenes::RegisterEditor();
            return Velmora::Runtime::SceneManager::LoadScene(Scenes::EDITOR);
        }
        Scenes::RegisterShowcase();
        return Velmora::Runtime::SceneManager::LoadScene(Scenes::SHOWCASE);
    };
    hooks.changed = [&pass](Velmora::Runtime::World& world) { return pass.Changed(world); };
    if (choice.autoplay > 0) {
        // The autoplay taps from a frame hook: a still picture must not put the loop to sleep
        // until the player moves the mouse, so a frame is due at the frame rate.
        hooks.idleSeconds = [](Velmora::Runtime::World&) { return AUTOPLAY_IDLE_SECONDS; };
    }
    hooks.draw = [&pass](Velmora::Runtime::World& world, Velmora::Runtime::IRenderDevice& device) {
        pass.DrawWorld(world, device);
    };
    hooks.quit = [](Velmora::Runtime::World&) { SaveBeforeExit(); };
    // What the run reports once play has ended, and its exit code.
    const auto finish = [&choice, &autoPlayer, &out](int exitCode) {
        if (choice.autoplay <= 0) return exitCode;
        out << autoPlayer.Report() << "\n";
        // With --frames the run is a picture of that frame, and only a lost stage fails it.
        const bool failed = choice.framesGiven ? autoPlayer.Failed() : !autoPlayer.Succeeded();
        return exitCode == 0 && failed ? 1 : exitCode;
    };
    if (ending == Ending::EndProcess) {
        hooks.end = [&finish, &out, &err](int exitCode) {
            const int code = finish(exitCode);
            out.flush();
            err.flush();
            EndProcess(code);
        };
    }
    return finish(Velmora::Runtime::Sdl::RunGame(options, hooks));
}

}  // namespace Mosslight::App
