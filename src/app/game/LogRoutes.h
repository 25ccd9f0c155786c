// The puzzle engine and the small helpers sit below the runtime and keep log outlets of
// their own; the game points both into the runtime's log once at start-up, so every line
// reaches the console, the error reporter and tests alike.
#pragma once

namespace Velmora::Runtime {

// Routes Mosslight::EngineLog and Velmora::Util::UtilLog into Log. With `engineRenderings`
// the engine also builds its multi-line board renderings (costly; off in release play).
void RouteLowerLogsToRuntime(bool engineRenderings);

// Puts both outlets back to their defaults (tests).
void ResetLowerLogRoutes();

}  // namespace Velmora::Runtime
