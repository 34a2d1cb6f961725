#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/mapped_file.h"

namespace engine {

/// The game's fonts by pixel size and style, opened on first use and kept. The regular
/// and bold faces are DejaVu Sans, looked for in the content folder's fonts/ and then in
/// the system's font folder. Each face's file is mapped once and every size opened from those
/// bytes: opened from the file, each size read it again in hundreds of small seeks and reads.
/// Starts SDL_ttf for its own life (SDL_ttf counts its users).
class FontCache {
 public:
  /// `search_dirs`: folders tried in order for DejaVuSans.ttf and DejaVuSans-Bold.ttf.
  explicit FontCache(std::vector<std::filesystem::path> search_dirs);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// The usual search: `content_dir`/fonts, then the system's DejaVu folder.
  static std::vector<std::filesystem::path> DefaultSearchDirs(
      const std::filesystem::path& content_dir);

  /// A font of `size` pixels; `outline` > 0 gives the face that draws outlines that many
  /// pixels wide. nullptr (warned once) when no font file can be opened.
  TTF_Font* Get(int size, bool bold, bool italic = false, int outline = 0);

 private:
  struct Closer {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  using Key = std::tuple<int, bool, bool, int>;

  std::filesystem::path Find(bool bold) const;
  // The font file at `path`, mapped on first use; nullptr when it cannot be.
  const MappedFile* File(const std::filesystem::path& path);

  std::vector<std::filesystem::path> search_dirs_;
  bool ttf_started_ = false;
  bool warned_ = false;
  // Declared before the fonts, which read from them until they close.
  std::map<std::filesystem::path, MappedFile> files_;
  std::map<Key, std::unique_ptr<TTF_Font, Closer>> fonts_;
};

}  // namespace engine
