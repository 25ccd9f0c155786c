// How the game ends. Whatever the player keeps is written by one explicit step while the
// world still stands, whichever way play ended (the window's close button, SIGINT, SIGTERM,
// the game's own quit at the end of an autoplay or a screenshot): the profile when it
// changed and the analytics events still waiting. The log file needs nothing: each line is
// in it as soon as it is logged.
//
// After that step the shipped program ends the process at once: tearing some two thousand
// objects down one by one (every OnDisable and OnDestroy, every free), then the window and
// the audio, would only delay a logout or a window manager's close, and the system takes
// the memory, the window and the sound device back by itself. Tests and sanitizer builds
// tear everything down, so that leak checks still see every object go.
#pragma once

namespace Mosslight::App {

enum class Ending {
    TearDown,    // everything is destroyed in order and the run returns
    EndProcess,  // the process ends after the quit step, nothing torn down
};

// Writes what must outlive the run: the profile when it changed, every analytics event
// still waiting. Nothing is written that is already on disk.
void SaveBeforeExit();

// Flushes the standard streams and ends the process with `exitCode`; no destructor and no
// exit handler runs.
[[noreturn]] void EndProcess(int exitCode);

}  // namespace Mosslight::App
