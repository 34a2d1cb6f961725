/*
 * Opens fonts on demand and keeps them until the cache is destroyed. A request is looked up by
 * size, style and outline; on a miss the face is searched for in the folders, its file mapped, and
 * a new font opened over those shared bytes. SDL_ttf has to be running from the first open to the
 * last close.
 */
#include "engine/ui/font_cache.h"

#include <algorithm>
#include <climits>

#include "engine/log.h"

namespace engine {

FontCache::FontCache(std::vector<std::filesystem::path> search_dirs)
    : search_dirs_(std::move(search_dirs)) {
  ttf_started_ = TTF_Init() == 0;
  if (!ttf_started_) Log::Warning(std::string("Fonts unavailable: ") + TTF_GetError());
}

FontCache::~FontCache() {
  fonts_.clear();  // every font closes before the library does
  if (ttf_started_) TTF_Quit();
}

std::vector<std::filesystem::path> FontCache::DefaultSearchDirs(
    const std::filesystem::path& content_dir) {
  std::vector<std::filesystem::path> dirs;
  if (!content_dir.empty()) dirs.push_back(content_dir / "fonts");
  dirs.push_back("/usr/share/fonts/truetype/dejavu");
  return dirs;
}

std::filesystem::path FontCache::Find(bool bold) const {
  const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  for (const auto& dir : search_dirs_) {
    // With an error code, exists() gives false for a path it cannot check instead of throwing, so
    // the search moves on.
    std::error_code error;
    if (std::filesystem::exists(dir / file, error)) return dir / file;
  }
  return {};
}

const MappedFile* FontCache::File(const std::filesystem::path& path) {
  if (auto it = files_.find(path); it != files_.end()) return &it->second;
  MappedFile file;
  // SDL reads from memory with an int length.
  if (MappedFile::Map(path, &file) != MappedFile::Result::kOk || file.size == 0 ||
      file.size > INT_MAX) {
    return nullptr;
  }
  // Map nodes do not move, so this pointer holds while other faces are added.
  return &files_.emplace(path, std::move(file)).first->second;
}

TTF_Font* FontCache::Get(int size, bool bold, bool italic, int outline) {
  if (!ttf_started_) return nullptr;
  // Clamped before the key is built, so sizes 600 and 512 share one entry.
  size = std::clamp(size, 1, 512);
  const Key key{size, bold, italic, outline};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  std::filesystem::path path = Find(bold);
  // Without a bold face, the regular one is made bold by the renderer.
  const bool synthetic_bold = bold && path.empty();
  if (synthetic_bold) path = Find(false);
  const MappedFile* file = path.empty() ? nullptr : File(path);
  TTF_Font* font =
      file == nullptr ? nullptr
                      : TTF_OpenFontRW(SDL_RWFromConstMem(file->data, static_cast<int>(file->size)),
                                       /*freesrc=*/1, size);
  if (!font) {
    // A failure is not cached: the next call searches again, but silently.
    if (!warned_) Log::Warning("No font file found for the UI texts (DejaVuSans.ttf)");
    warned_ = true;
    return nullptr;
  }
  int style = TTF_STYLE_NORMAL;
  if (synthetic_bold) style |= TTF_STYLE_BOLD;
  if (italic) style |= TTF_STYLE_ITALIC;
  // Style and outline are set on the font object itself, so both belong in the key.
  TTF_SetFontStyle(font, style);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  fonts_.emplace(key, std::unique_ptr<TTF_Font, Closer>(font));
  return font;
}

}  // namespace engine
