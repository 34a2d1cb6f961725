#pragma once

#include <SDL.h>

#include <string>

#include "engine/render/sdl_ptr.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine {

/// A label: anti-aliased text in its UI rectangle, wrapped at the rectangle's width (unless
/// wrapping is off), placed by its alignment. Rich text tags (see ParseRichText) are on by
/// default. Optional outline and drop shadow. The rendered text is kept as a texture until
/// something that changes its pixels changes (text, colour, size, style, wrap width).
/// Not a touch target unless raycastTarget is set.
class Text : public Graphic {
 public:
  Text() : Graphic(/*raycast_target=*/false) {}
  explicit Text(std::string text) : Graphic(false), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// Pixel height of the font.
  int fontSize() const { return font_size_; }
  void SetFontSize(int size) { font_size_ = size; }
  bool bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool supportRichText() const { return rich_; }
  void SetSupportRichText(bool rich) { rich_ = rich; }
  /// Whether lines break at the rectangle's width (otherwise they run over it).
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  /// Line distance as a multiple of the font's own.
  float lineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float spacing) { line_spacing_ = spacing; }
  /// An outline of `width` pixels around the glyphs; width 0 removes it.
  void SetOutline(Color color, int width) {
    outline_color_ = color;
    outline_width_ = width;
  }
  int outlineWidth() const { return outline_width_; }
  /// A copy of the text behind it, moved by `offset` pixels (x right, y down); a zero
  /// offset removes it.
  void SetShadow(Color color, Vec2 offset) {
    shadow_color_ = color;
    shadow_offset_ = offset;
  }

  /// The text without rich-text tags.
  std::string PlainText() const;
  /// How many times the text was rendered into a new texture (for tests and profiling).
  int render_count() const { return render_count_; }
  /// Size in pixels of the rendered text (0, 0 before the first draw or when empty).
  SDL_Point renderedSize() const { return rendered_size_; }

  void Draw(const UiDrawContext& context, const SDL_FRect& screen_rect) override;
  /// Writes the text and the colour.
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  // Everything the pixels depend on; a change of any re-renders the texture.
  struct Key {
    std::string text;
    Color color, outline_color, shadow_color;
    int font_size = 0, outline_width = 0, wrap_width = 0;
    Vec2 shadow_offset;
    bool bold = false, rich = false;
    float line_spacing = 1, align = 0;
    SDL_Renderer* renderer = nullptr;
    friend bool operator==(const Key&, const Key&) = default;
  };

  SurfacePtr Render(FontCache& fonts, const Key& key, int* padding) const;

  std::string text_;
  int font_size_ = 28;
  bool bold_ = false;
  TextAnchor alignment_ = TextAnchor::kUpperLeft;
  bool rich_ = true;
  bool wrap_ = true;
  float line_spacing_ = 1;
  Color outline_color_ = Color::Black();
  int outline_width_ = 0;
  Color shadow_color_ = Color::Black().WithAlpha(0.5f);
  Vec2 shadow_offset_;

  Key cached_key_;
  TexturePtr texture_;
  bool has_cache_ = false;
  int padding_ = 0;
  SDL_Point rendered_size_{0, 0};
  int render_count_ = 0;
};

}  // namespace engine
