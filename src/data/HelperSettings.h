// What the static-data loader needs to know about the build it runs in: whether this is a
// development build that refreshes its tables from the download server, where that server
// is, how long a download may take, and who hosts the download routine.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "runtime/core/Routine.h"

namespace Velmora::Statics {

struct HelperSettings {
    // Development build: tables come from the server, cached by version.
    bool isDev = false;
    // Base address of the static file server, without the file part ("http://host:port/dir").
    std::string serverUrl;
    // Every download ends within these, so start-up never hangs on a silent server.
    double connectTimeoutSeconds = 5.0;
    double timeoutSeconds = 15.0;
    // The whole download (version list and every table) ends within this, by the game's real
    // time; start-up then goes on with the tables it has, so a silent server costs a player
    // a few seconds, not a quarter of a minute per table.
    double budgetSeconds = 4.0;
    // The largest answer taken (as decompressed): the shipped tables are a few kilobytes, so
    // anything near this is not a table, and a compressed bomb cannot fill memory.
    std::size_t maxDownloadBytes = std::size_t{1} << 20;
    // Starts the download routine on a long-lived object (the application object) and says
    // whether it started. When absent, the loader keeps an object of its own in the world.
    std::function<bool(Runtime::Routine)> runRoutine;
};

}  // namespace Velmora::Statics
