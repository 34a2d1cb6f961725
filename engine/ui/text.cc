/*
 * Turns a label's text into a cached texture and draws that texture into its rectangle. Draw
 * gathers the settings that shape the pixels into a Key and calls Render when the key differs from
 * the cached one, which is how changes made by the plain setters get noticed. Render parses the
 * text into styled runs, has LayOut break them into positioned pieces, and blends shadow, outline
 * and glyphs onto one padded surface. Draw then places the texture by alignment and scale,
 * cancelling the padding so effects don't shift the text.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font_cache.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace engine {
namespace {

// One piece of a laid-out line: text of one style at a pen position.
struct Piece {
  std::string text;
  TextRun style;
  // Pen position from the start of the line, before alignment; Render adds the alignment shift
  // once the widest line is known.
  int x = 0;
  int line = 0;
};

struct Layout {
  std::vector<Piece> pieces;
  // Visible width per line, without trailing spaces, indexed by Piece::line. LayOut adds the last
  // line after its loop, so this holds at least one entry, which Render's max_element relies on.
  std::vector<int> line_widths;
};

TTF_Font* FontFor(FontCache& fonts, int size, const TextRun& style, int outline = 0) {
  return fonts.Get(size, style.bold, style.italic, outline);
}

int Measure(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}

// Breaks the runs into lines: at '\n', and before a word that would cross `wrap_width`
// (0: never). Spaces at a break are dropped.
Layout LayOut(FontCache& fonts, int size, const std::vector<TextRun>& runs, int wrap_width) {
  Layout layout;
  int line = 0, pen = 0, visible_end = 0;
  auto end_line = [&] {
    layout.line_widths.push_back(visible_end);
    ++line;
    pen = visible_end = 0;
  };
  for (const TextRun& run : runs) {
    TTF_Font* font = FontFor(fonts, size, run);
    // Without a font the run is skipped whole, including any line breaks in it.
    if (!font) continue;
    size_t i = 0;
    while (i < run.text.size()) {
      if (run.text[i] == '\n') {
        end_line();
        ++i;
        continue;
      }
      // A token is a word with the spaces that follow it.
      size_t word_end = i;
      while (word_end < run.text.size() && run.text[word_end] != ' ' && run.text[word_end] != '\n')
        ++word_end;
      size_t token_end = word_end;
      while (token_end < run.text.size() && run.text[token_end] == ' ') ++token_end;
      const std::string word = run.text.substr(i, word_end - i);
      const std::string token = run.text.substr(i, token_end - i);
      const int word_width = Measure(font, word);
      // The word is measured without its trailing spaces, so those may hang past the limit: with
      // wrap_width 100 and pen 60, a word of 40 stays and one of 41 moves down. Requiring pen > 0
      // lets a word wider than the limit sit at the start of a line instead of leaving an empty
      // line above it.
      if (wrap_width > 0 && pen > 0 && !word.empty() && pen + word_width > wrap_width) end_line();
      if (pen == 0 && word.empty() && line > 0) {  // spaces that start a wrapped line
        i = token_end;
        continue;
      }
      Piece* last = layout.pieces.empty() ? nullptr : &layout.pieces.back();
      // Tokens of the same run on the same line are joined, so they are rendered with one call.
      if (last && last->line == line && last->style == run) {
        last->text += token;
      } else {
        layout.pieces.push_back({token, run, pen, line});
      }
      // A word of 20 with a space of 6 moves pen to 26 but leaves visible_end at 20, so trailing
      // spaces don't push centred or right-aligned lines off.
      if (!word.empty()) visible_end = pen + word_width;
      pen += Measure(font, token);
      i = token_end;
    }
  }
  layout.line_widths.push_back(visible_end);
  return layout;
}

// Straight-alpha "over" of `src` onto `dst` at (dx, dy); both ARGB8888.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
  SDL_LockSurface(src);
  for (int y = 0; y < src->h; ++y) {
    const int ty = y + dy;
    if (ty < 0 || ty >= dst->h) continue;
    const auto* s =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
    for (int x = 0; x < src->w; ++x) {
      const int tx = x + dx;
      if (tx < 0 || tx >= dst->w) continue;
      const Uint32 sp = s[x];
      if ((sp >> 24) == 0) continue;
      const Uint32 dp = d[tx];
      // An opaque pixel, or one over nothing, comes out as it is: the sum below gives exactly
      // that for every value (checked for all of them), and most pixels of a text are one.
      if ((sp >> 24) == 255 || (dp >> 24) == 0) {
        d[tx] = sp;
        continue;
      }
      // Alpha is non-zero here, so oa can't be 0 in the division. Example: source alpha 128 with
      // channel 255 over destination alpha 128 with channel 0 gives alpha 192 and channel 170.
      const float sa = static_cast<float>(sp >> 24) / 255.0f;
      const float da = static_cast<float>(dp >> 24) / 255.0f;
      const float oa = sa + da * (1 - sa);
      auto channel = [&](int shift) {
        const float sc = static_cast<float>((sp >> shift) & 0xff);
        const float dc = static_cast<float>((dp >> shift) & 0xff);
        return static_cast<Uint32>((sc * sa + dc * da * (1 - sa)) / oa + 0.5f);
      };
      d[tx] = (static_cast<Uint32>(oa * 255 + 0.5f) << 24) | (channel(16) << 16) |
              (channel(8) << 8) | channel(0);
    }
  }
  SDL_UnlockSurface(src);
}

}  // namespace

std::string Text::PlainText() const { return rich_ ? StripRichText(text_) : text_; }

// Returns null when there is nothing to render or the base font or canvas can't be had. `padding`
// receives the margin added on all four sides, which Draw needs to find the text inside the
// surface.
SurfacePtr Text::Render(FontCache& fonts, const Key& key, int* padding) const {
  const std::vector<TextRun> runs = ParseRichText(key.text, key.color, key.bold, key.rich);
  if (runs.empty()) return nullptr;
  TTF_Font* base = fonts.Get(key.font_size, key.bold);
  if (!base) return nullptr;
  const Layout layout = LayOut(fonts, key.font_size, runs, key.wrap_width);
  const int line_height =
      std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(base) * key.line_spacing)));
  // The surface is as wide as the widest line, not the rectangle. Centring a line of 60 in a block
  // of 100 adds 20 here, and Draw adds 50 to centre the block in 200: together 70, the same as
  // centring the line directly.
  const int width =
      std::max(1, *std::max_element(layout.line_widths.begin(), layout.line_widths.end()));
  const int lines = static_cast<int>(layout.line_widths.size());
  // The larger offset, rounded up, pads all sides whatever its direction: offset (3, -4.5) with
  // outline 2 gives 5 + 2 = 7.
  const int shadow = key.shadow_offset == Vec2{}
                         ? 0
                         : static_cast<int>(std::ceil(std::max(std::fabs(key.shadow_offset.x),
                                                               std::fabs(key.shadow_offset.y))));
  const int pad = key.outline_width + shadow;
  *padding = pad;
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(
      0, width + 2 * pad, lines * line_height + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return nullptr;
  SDL_FillRect(canvas.get(), nullptr, 0);

  // Layers back to front: shadow, outline, glyphs.
  enum class Layer { kShadow, kOutline, kFill };
  // Goes through all pieces for one layer before the next starts, so a piece's outline can't cover
  // its neighbour's glyphs.
  auto draw_layer = [&](Layer layer) {
    for (const Piece& piece : layout.pieces) {
      const int outline = layer == Layer::kOutline ? key.outline_width : 0;
      TTF_Font* font = FontFor(fonts, key.font_size, piece.style, outline);
      if (!font) continue;
      Color color = piece.style.color;
      // Multiplying by the run's alpha fades the effects with the text: outline 0.8 on text 0.5
      // gives 0.4.
      if (layer == Layer::kOutline)
        color = key.outline_color.WithAlpha(key.outline_color.a * color.a);
      if (layer == Layer::kShadow) color = key.shadow_color.WithAlpha(key.shadow_color.a * color.a);
      SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, piece.text.c_str(), color.ToSdl()));
      if (!glyphs) continue;
      const int line_width = layout.line_widths[static_cast<size_t>(piece.line)];
      // An outlined glyph image is larger by the outline on each side; subtracting it keeps the
      // outline centred on the fill.
      int x =
          pad + piece.x + static_cast<int>(std::lround((width - line_width) * key.align)) - outline;
      int y = pad + piece.line * line_height - outline;
      if (layer == Layer::kShadow) {
        x += static_cast<int>(std::lround(key.shadow_offset.x));
        y += static_cast<int>(std::lround(key.shadow_offset.y));
      }
      BlendOver(canvas.get(), glyphs.get(), x, y);
    }
  };
  if (shadow > 0) draw_layer(Layer::kShadow);
  if (key.outline_width > 0) draw_layer(Layer::kOutline);
  draw_layer(Layer::kFill);
  return canvas;
}

void Text::Draw(const UiDrawContext& context, const SDL_FRect& rect) {
  if (text_.empty()) return;
  const RectTransform* rt = rectTransform();
  const Affine2 to_screen = rt ? rt->LocalToScreen() : Affine2{};
  const float scale_x = std::fabs(to_screen.a), scale_y = std::fabs(to_screen.d);
  // Must come before the key is built, which divides by scale_x.
  if (scale_x <= 0 || scale_y <= 0) return;
  // Values follow the order of Key's fields. The wrap width is in unscaled pixels: a rectangle 300
  // wide on screen at scale 1.5 wraps at 200. It is kept at 1 or more because 0 means no wrapping.
  Key key{text_,
          color(),
          outline_color_,
          shadow_color_,
          font_size_,
          outline_width_,
          wrap_ ? std::max(1, static_cast<int>(rect.w / scale_x)) : 0,
          shadow_offset_,
          bold_,
          rich_,
          line_spacing_,
          HorizontalAlignment(alignment_),
          context.renderer};
  if (!has_cache_ || !(key == cached_key_)) {
    int padding = 0;
    SurfacePtr pixels = Render(context.fonts, key, &padding);
    texture_ = pixels ? MakeTexture(context.renderer, pixels.get()) : nullptr;
    rendered_size_ =
        pixels ? SDL_Point{pixels->w - 2 * padding, pixels->h - 2 * padding} : SDL_Point{0, 0};
    padding_ = padding;
    // Stored even when rendering failed, so a failure isn't retried until the key changes.
    cached_key_ = std::move(key);
    has_cache_ = true;
    ++render_count_;
  }
  if (!texture_) return;
  // The colour lives in the pixels; the state tint and the greyed look go on top.
  Color mod = stateTint();
  if (context.greyed) mod = mod * Color{0.6f, 0.6f, 0.6f, 0.8f};
  const SDL_Color m = mod.ToSdl();
  SDL_SetTextureColorMod(texture_.get(), m.r, m.g, m.b);
  SDL_SetTextureAlphaMod(texture_.get(), m.a);
  const float w = static_cast<float>(rendered_size_.x) * scale_x;
  const float h = static_cast<float>(rendered_size_.y) * scale_y;
  // With a rectangle of 200, text of 100, padding 7, scale 1 and centring, x is 50 - 7 = 43 from
  // the rectangle's left.
  float x = rect.x + (rect.w - w) * HorizontalAlignment(alignment_) - padding_ * scale_x;
  float y = rect.y + (rect.h - h) * VerticalAlignment(alignment_) - padding_ * scale_y;
  if (scale_x == 1 && scale_y == 1) {  // whole pixels keep unscaled glyphs sharp
    x = std::round(x);
    y = std::round(y);
  }
  const SDL_FRect dst{x, y, (rendered_size_.x + 2.0f * padding_) * scale_x,
                      (rendered_size_.y + 2.0f * padding_) * scale_y};
  SDL_RenderCopyF(context.renderer, texture_.get(), nullptr, &dst);
}

void Text::DumpState(nlohmann::ordered_json& out) const {
  // The raw text, with any style tags, unlike PlainText.
  out["text"] = text_;
  out["color"] = color().ToHex();
}

}  // namespace engine
