/*
 * Opens the audio device when no mixer is open, attaches the channel book and retires ended sounds
 * each frame; on destruction it closes only what it opened itself.
 */
#include "engine/audio/audio_system.h"

#include <SDL_mixer.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_channels.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world), library_(world.content_dir() / "sounds") {
  if (!MixerChannels::MixerOpen() && !SDL_GetHintBoolean(kNoDeviceHint, SDL_FALSE)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      started_subsystem_ = true;
      opened_mixer_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!opened_mixer_) {
      Log::Warning(std::string("Audio unavailable, the game runs silent: ") + SDL_GetError());
    }
  }
  MixerChannels::Get().Attach();
}

AudioSystem::~AudioSystem() {
  // Detaching comes first, while the mixer can still halt its channels.
  MixerChannels::Get().Detach();
  if (opened_mixer_) Mix_CloseAudio();
  if (started_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSystem::audible() const { return MixerChannels::MixerOpen(); }

void AudioSystem::LateFrame() {
  // Players go first so that the sounds they release are already draining when the book checks
  // them. Players of other worlds run on another clock and are skipped.
  for (AudioSource* player : AudioSource::All()) {
    if (&player->world() == &world_) player->Reconcile();
  }
  MixerChannels::Get().Reconcile(world_.clock().unscaled_time);
}

}  // namespace engine
