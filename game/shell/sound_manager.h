#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/handle.h"
#include "game/core/singleton.h"
#include "game/data/document.h"

namespace game {

/// Owns every audio player of the game, all on its own object: the background music, the
/// one-shot effects, and looping effects made on demand and keyed by clip name. The music
/// setting gates the background music; nothing here reads the sound setting.
class SoundManager : public Singleton<SoundManager> {
 public:
  // --- Background music ---------------------------------------------------------------------
  /// Restarts the music player on `clip`, looping at volume 0.5; it sounds only while the
  /// music setting is on, otherwise the clip stays loaded and silent. A paused tune of the same
  /// clip stays paused with music off, to be resumed where it stopped.
  void PlayBackground(std::shared_ptr<engine::AudioClip> clip);
  void PauseBackground();
  /// Un-pauses the music, or starts a clip that was loaded but never started.
  void ResumeBackground();
  /// Stops the music and drops its clip.
  void StopBackground();

  // --- One-shot effects ---------------------------------------------------------------------
  /// Plays `clip` once at volume 1 over the effects in progress, or cutting them first when
  /// `isOverride`.
  void PlayClip(std::shared_ptr<engine::AudioClip> clip, bool isOverride);
  void PauseClip();
  void ResumeClip();
  void StopClip();

  // --- Looping effects ----------------------------------------------------------------------
  /// Starts the looping player of the clip's name (made on first use); a player that is
  /// playing goes on untouched, so calling this every frame keeps one continuous sound.
  void PlayRepeatClip(const std::shared_ptr<engine::AudioClip>& clip);
  /// Pauses the looping player of the clip's name, if there is one; it stays in the map.
  void StopRepeatClip(const std::shared_ptr<engine::AudioClip>& clip);
  /// Pauses every looping player that is playing and remembers it for ResumeAllRepeatClip.
  void PauseAllRepeatClip();
  /// Un-pauses the looping players that PauseAllRepeatClip paused.
  void ResumeAllRepeatClip();
  /// Stops and destroys every looping player.
  void StopAllRepeatClip();

  // --- For tests and dumps -----------------------------------------------------------------------
  engine::AudioSource* background_player() const { return background_player_.Get(); }
  engine::AudioSource* clip_player() const { return clip_player_.Get(); }
  /// The looping player of that clip name, or nullptr.
  engine::AudioSource* repeat_player(const std::string& name) const;
  int repeat_player_count() const { return static_cast<int>(clip_repeat_players_.size()); }
  const std::vector<std::string>& repeat_pause_list() const { return repeat_pause_list_; }

  // --- Engine hooks -------------------------------------------------------------------------
  void Awake() override;
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  bool MusicEnabled() const;
  void ForgetPaused(const std::string& name);

  engine::Handle<engine::AudioSource> background_player_;
  engine::Handle<engine::AudioSource> clip_player_;
  std::map<std::string, engine::Handle<engine::AudioSource>> clip_repeat_players_;
  engine::Handle<Document> document_;
  std::vector<std::string> repeat_pause_list_;
};

}  // namespace game
