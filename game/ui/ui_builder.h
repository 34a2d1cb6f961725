#pragma once

#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Button;
class Image;
class RenderSystem;
class Scene;
class SpriteLibrary;
class Text;
}  // namespace engine

namespace game {

/// The game's palette for panels and labels: dark ink on parchment, gold numbers.
struct UiColors {
  static engine::Color Ink() { return engine::Color::FromBytes(59, 36, 18); }
  static engine::Color Caption() { return engine::Color::FromBytes(120, 72, 34); }
  static engine::Color Gold() { return engine::Color::FromBytes(255, 212, 58); }
  static engine::Color RibbonInk() { return engine::Color::FromBytes(110, 20, 14); }
  static engine::Color Shade() { return engine::Color::Black().WithAlpha(0.5f); }
};

/// Anchor and pivot points of a rectangle, y up: the point of the parent that holds the same
/// point of the child.
struct UiAnchor {
  static constexpr engine::Vec2 kTopLeft{0, 1};
  static constexpr engine::Vec2 kTopRight{1, 1};
  static constexpr engine::Vec2 kTop{0.5f, 1};
  static constexpr engine::Vec2 kCentre{0.5f, 0.5f};
  static constexpr engine::Vec2 kBottom{0.5f, 0};
  static constexpr engine::Vec2 kBottomLeft{0, 0};
  static constexpr engine::Vec2 kBottomRight{1, 0};
  static constexpr engine::Vec2 kLeft{0, 0.5f};
  static constexpr engine::Vec2 kRight{1, 0.5f};
};

/// Builds the game's UI elements in its cartoon style under one scene: placed rectangles,
/// pictures, frames, labels, numbers, pill buttons, cards on a shade. Every panel, card, menu
/// and shop is assembled from these, so they all look alike. Holds no state of its own
/// beyond the scene and its picture library.
class UiBuilder {
 public:
  /// Size of a pill button: big enough for a thumb.
  static constexpr engine::Vec2 kButtonSize{212, 86};

  explicit UiBuilder(engine::Scene& scene);

  /// An element whose `anchor` point of the parent holds its own `anchor` point, moved by
  /// `position`, `size` pixels of the layout (made for 1280×720; screens of other shapes move
  /// the parent's edges, and narrower ones scale the whole canvas down).
  engine::GameObject* Element(const std::string& name, engine::GameObject* parent,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
  /// An element that fills its parent.
  engine::GameObject* FullScreen(const std::string& name, engine::GameObject* parent);

  /// A picture; decoration does not take touches, so taps reach what lies under it.
  engine::Image* Picture(engine::GameObject* object, const std::string& picture);
  /// A full-screen picture under `parent` that covers it in the picture's own shape, cut at
  /// the sides (or top and bottom) that overflow: backdrops drawn wide fill every screen.
  engine::Image* Backdrop(const std::string& name, engine::GameObject* parent,
                          const std::string& picture);
  /// A square picture kept in its proportions.
  engine::Image* Icon(const std::string& name, engine::GameObject* parent,
                      const std::string& picture, engine::Vec2 anchor, engine::Vec2 position,
                      float size);
  /// A nine-sliced frame filling its parent.
  engine::Image* Frame(engine::GameObject* parent, std::shared_ptr<engine::Sprite> picture,
                       int border);

  /// A plain label, bold, on one line.
  engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                      engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, int font_size,
                      engine::Color color, engine::TextAnchor alignment);
  /// A big number: gold with a dark outline and a drop shadow, readable on any backdrop.
  engine::Text* Number(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size, int font_size,
                       engine::TextAnchor alignment);

  /// A pill button of kButtonSize anchored at the parent's bottom centre, with an icon and a
  /// caption; green (`primary`) for going on, blue for going back or aside.
  engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                         const std::string& icon, const std::string& caption, bool primary);

  /// A full-screen shade of the given opacity. It takes the touches: nothing under it can be
  /// pressed.
  engine::GameObject* Shade(engine::GameObject* holder, float alpha);
  /// A centred card of parchment with a ribbon title over its top edge; `title_label`, when
  /// given, receives the ribbon's label.
  engine::GameObject* Card(engine::GameObject* holder, engine::Vec2 size, const std::string& title,
                           engine::Text** title_label = nullptr);

  /// The named picture of the library (nullptr with a warning when unknown).
  std::shared_ptr<engine::Sprite> Sprite(const std::string& name);
  /// The named picture at `scale` of its size (see SpriteLibrary::Scaled): nine-slice margins
  /// are drawn at one pixel per picture pixel, so a thinner frame needs a smaller picture.
  std::shared_ptr<engine::Sprite> Reduced(const std::string& name, float scale);

 private:
  engine::Scene& scene_;
  engine::SpriteLibrary& library_;
};

}  // namespace game
