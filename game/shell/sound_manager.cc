/*
 * Drives one player for looping music, one for one-shot effects, and a map of looping effects that
 * grows as new clip names are played. Awake adds the first two and fetches the document; until
 * then, music and one-shot calls find an empty handle and return. Handles read as null once their
 * player is gone, so they are checked before use. The pause list ties the looping effects
 * together: PauseAllRepeatClip fills it, ResumeAllRepeatClip consumes it, and restarting or
 * stopping a paused sound takes its name out.
 */
#include "game/shell/sound_manager.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Half of the volume 1 that one-shot and looping effects use.
constexpr float kBackgroundVolume = 0.5f;

}  // namespace

void SoundManager::Awake() {
  background_player_ = gameObject().AddComponent<engine::AudioSource>();
  clip_player_ = gameObject().AddComponent<engine::AudioSource>();
  document_ = Singleton<Document>::Instance();
}

// A missing document counts as music off, so a tune is then loaded but not started.
bool SoundManager::MusicEnabled() const {
  const Document* document = document_.Get();
  return document != nullptr && document->MusicEnable();
}

// --- Background music -----------------------------------------------------------------------

void SoundManager::PlayBackground(std::shared_ptr<engine::AudioClip> clip) {
  engine::AudioSource* player = background_player_.Get();
  if (player == nullptr) return;
  // Only a playing tune is stopped. A tune paused because music was switched off stays paused
  // (a different clip still replaces it), so switching music on again resumes it where it stopped.
  if (player->isPlaying()) player->Stop();
  player->set_clip(std::move(clip));
  player->set_loop(true);
  player->set_volume(kBackgroundVolume);
  // Only the start depends on the setting. The clip, loop flag and volume are set either way,
  // which lets ResumeBackground start the tune later.
  if (MusicEnabled()) player->Play();
}

void SoundManager::PauseBackground() {
  if (engine::AudioSource* player = background_player_.Get()) player->Pause();
}

// Does not consult the music setting, so the caller decides whether music may sound.
void SoundManager::ResumeBackground() {
  engine::AudioSource* player = background_player_.Get();
  if (player == nullptr || player->isPlaying()) return;
  if (player->paused()) {
    player->UnPause();
  } else {
    // The clip was loaded while music was off and so never started. A player who switches
    // music on expects to hear it now, not only from the next tune on.
    player->Play();
  }
}

void SoundManager::StopBackground() {
  engine::AudioSource* player = background_player_.Get();
  if (player == nullptr) return;
  player->Stop();
  // Without a clip, a later ResumeBackground has no old tune to bring back.
  player->set_clip(nullptr);
}

// --- One-shot effects -----------------------------------------------------------------------

void SoundManager::PlayClip(std::shared_ptr<engine::AudioClip> clip, bool isOverride) {
  engine::AudioSource* player = clip_player_.Get();
  if (player == nullptr) return;
  // Must come before PlayOneShot, or it would cut off the new clip as well.
  if (isOverride) player->Stop();
  player->PlayOneShot(std::move(clip), 1);
}

void SoundManager::PauseClip() {
  engine::AudioSource* player = clip_player_.Get();
  if (player != nullptr && player->isPlaying()) player->Pause();
}

void SoundManager::ResumeClip() {
  engine::AudioSource* player = clip_player_.Get();
  if (player != nullptr && !player->isPlaying()) player->UnPause();
}

void SoundManager::StopClip() {
  if (engine::AudioSource* player = clip_player_.Get()) player->Stop();
}

// --- Looping effects ------------------------------------------------------------------------

engine::AudioSource* SoundManager::repeat_player(const std::string& name) const {
  // A name never played and a player since destroyed both give nullptr, so PlayRepeatClip makes a
  // new player in either case.
  const auto found = clip_repeat_players_.find(name);
  return found == clip_repeat_players_.end() ? nullptr : found->second.Get();
}

void SoundManager::ForgetPaused(const std::string& name) {
  const auto found = std::find(repeat_pause_list_.begin(), repeat_pause_list_.end(), name);
  if (found != repeat_pause_list_.end()) repeat_pause_list_.erase(found);
}

// The name is the key, so two clip objects with the same name share one player, which keeps the
// clip it was created with.
void SoundManager::PlayRepeatClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip == nullptr) return;
  const std::string& key = clip->name();
  engine::AudioSource* player = repeat_player(key);
  if (player == nullptr) {
    // Also replaces an entry whose player was destroyed behind the manager's back.
    player = gameObject().AddComponent<engine::AudioSource>();
    player->set_clip(clip);
    player->set_loop(true);
    player->set_volume(1);
    player->Play();
    clip_repeat_players_[key] = player;
    return;
  }
  if (player->isPlaying()) return;
  // A name left in the list would be added a second time by the next PauseAllRepeatClip, and
  // ResumeAllRepeatClip, which erases one entry per name, would leave a stale one behind.
  ForgetPaused(key);
  player->Play();
}

void SoundManager::StopRepeatClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip == nullptr) return;
  engine::AudioSource* player = repeat_player(clip->name());
  if (player == nullptr) return;
  player->Pause();
  // A sound stopped while the game is paused must stay silent when the game resumes.
  ForgetPaused(clip->name());
}

void SoundManager::PauseAllRepeatClip() {
  for (const auto& [name, handle] : clip_repeat_players_) {
    engine::AudioSource* player = handle.Get();
    // Sounds already silent are not listed. With "a" playing and "b" stopped, only "a" is listed,
    // so "b" stays silent on resume; a second pause in a row adds nothing.
    if (player == nullptr || !player->isPlaying()) continue;
    player->Pause();
    repeat_pause_list_.push_back(name);
  }
}

void SoundManager::ResumeAllRepeatClip() {
  for (const auto& [name, handle] : clip_repeat_players_) {
    const auto listed = std::find(repeat_pause_list_.begin(), repeat_pause_list_.end(), name);
    if (listed == repeat_pause_list_.end()) continue;
    // Erased before the handle is checked, so the name of a destroyed player leaves the list too.
    // The loop walks the map, so erasing from the vector does not disturb it.
    repeat_pause_list_.erase(listed);
    if (engine::AudioSource* player = handle.Get()) player->UnPause();
  }
}

void SoundManager::StopAllRepeatClip() {
  for (const auto& [name, handle] : clip_repeat_players_) {
    if (engine::AudioSource* player = handle.Get()) {
      player->Stop();
      world().Destroy(player);
    }
  }
  // Cleared after the loop, since erasing entries inside it would invalidate the iteration. The
  // next PlayRepeatClip starts with a new player.
  clip_repeat_players_.clear();
  repeat_pause_list_.clear();
}

// --- For tests and dumps -------------------------------------------------------------------------

void SoundManager::DumpState(nlohmann::ordered_json& out) const {
  const engine::AudioSource* music = background_player_.Get();
  out["background_clip"] =
      music != nullptr && music->clip() != nullptr ? music->clip()->name() : std::string();
  out["background_playing"] = music != nullptr && music->isPlaying();
  const engine::AudioSource* effects = clip_player_.Get();
  out["clip_playing"] = effects != nullptr && effects->isPlaying();
  nlohmann::ordered_json repeats = nlohmann::ordered_json::object();
  for (const auto& [name, handle] : clip_repeat_players_) {
    const engine::AudioSource* player = handle.Get();
    // An entry whose player is gone is still listed, as false.
    repeats[name] = player != nullptr && player->isPlaying();
  }
  out["repeat_players"] = std::move(repeats);
  out["repeat_pause_list"] = repeat_pause_list_;
}

}  // namespace game
