#include "engine/platform/audio_library_errors.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/log.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace engine {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {

// ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler, from <alsa/error.h>.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void ToLog(const char* file, int line, const char* function, int err, const char* format, ...) {
  char message[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  std::string text = std::string("ALSA ") + (file ? file : "?") + ":" + std::to_string(line) +
                     " (" + (function ? function : "?") + ") " + message;
  if (err != 0) text += " (error " + std::to_string(err) + ")";
  Log::Debug(text);
}

}  // namespace

void RouteAudioLibraryErrorsToLog() {
  // The same library SDL's ALSA driver opens later; the handle stays open, so the library (and
  // the handler set in it) stays loaded for the whole run.
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set != nullptr) set(&ToLog);
}

#else

void RouteAudioLibraryErrorsToLog() {}

#endif

}  // namespace engine
