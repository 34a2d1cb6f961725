#pragma once

namespace engine {

/// Sends what the system's sound library prints on its own (ALSA's complaints on a machine
/// without a sound card, a dozen lines a launch) to the engine's log at debug level instead
/// of standard error. Call before the audio starts. ALSA is looked up at run time, so nothing
/// is needed to build, and where it is absent this does nothing.
void RouteAudioLibraryErrorsToLog();

}  // namespace engine
