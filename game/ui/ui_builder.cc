/*
 * Composes UI elements from two primitives: Element places a rectangle of fixed size at an anchor,
 * and FullScreen stretches one over its parent. The picture, label and frame helpers add a
 * component to such an object and return it for further tuning, while Button and Card nest several
 * of them. Sprites are looked up by name in the library found through the scene's world. The
 * builder keeps references to both scene and library, so they must outlive it.
 */
#include "game/ui/ui_builder.h"

#include <utility>

#include "engine/render/sprite_library.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {
// Slice margin that Card passes for all four sides of its frame. It belongs to the panel_large
// picture, so change the two together.
constexpr int kCardBorder = 84;
}  // namespace

UiBuilder::UiBuilder(engine::Scene& scene)
    : scene_(scene), library_(engine::SpriteLibrary::Of(scene.world())) {}

GameObject* UiBuilder::Element(const std::string& name, GameObject* parent, Vec2 anchor,
                               Vec2 position, Vec2 size) {
  GameObject* object = scene_.CreateObject(name, parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  // With both anchors on one point the rectangle doesn't stretch with its parent, and the size
  // delta is its full size.
  rect->SetAnchors(anchor, anchor);
  // Sharing the point between pivot and anchor makes the position an offset between matching
  // edges: kTop with {0, -14} puts the child's top edge 14 below the parent's.
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

GameObject* UiBuilder::FullScreen(const std::string& name, GameObject* parent) {
  GameObject* object = scene_.CreateObject(name, parent);
  object->AddComponent<engine::RectTransform>()->Stretch();
  return object;
}

engine::Image* UiBuilder::Picture(GameObject* object, const std::string& picture) {
  // The image goes on the object passed in, not on a new child; Card relies on this to turn its
  // ribbon element into the picture itself.
  auto* image = object->AddComponent<engine::Image>(Sprite(picture));
  image->SetRaycastTarget(false);
  return image;
}

engine::Image* UiBuilder::Backdrop(const std::string& name, GameObject* parent,
                                   const std::string& picture) {
  engine::Image* image = Picture(FullScreen(name, parent), picture);
  image->SetCover(true);
  return image;
}

engine::Image* UiBuilder::Icon(const std::string& name, GameObject* parent,
                               const std::string& picture, Vec2 anchor, Vec2 position, float size) {
  engine::Image* image = Picture(Element(name, parent, anchor, position, {size, size}), picture);
  image->SetPreserveAspect(true);
  return image;
}

engine::Image* UiBuilder::Frame(GameObject* parent, std::shared_ptr<engine::Sprite> picture,
                                int border) {
  // Takes a sprite instead of a name, so the result of Reduced can be used too. The frame is a
  // stretched child and follows the parent's size.
  auto* image = FullScreen("Frame", parent)->AddComponent<engine::Image>(std::move(picture));
  image->SetRaycastTarget(false);
  image->SetBorder({border, border, border, border});
  return image;
}

engine::Text* UiBuilder::Label(const std::string& name, GameObject* parent, const std::string& text,
                               Vec2 anchor, Vec2 position, Vec2 size, int font_size, Color color,
                               TextAnchor alignment) {
  auto* label = Element(name, parent, anchor, position, size)->AddComponent<engine::Text>(text);
  label->SetFontSize(font_size);
  label->SetBold(true);
  label->SetColor(color);
  label->SetAlignment(alignment);
  label->SetWrap(false);
  return label;
}

engine::Text* UiBuilder::Number(const std::string& name, GameObject* parent, Vec2 anchor,
                                Vec2 position, Vec2 size, int font_size, TextAnchor alignment) {
  engine::Text* label =
      Label(name, parent, "0", anchor, position, size, font_size, UiColors::Gold(), alignment);
  // Outline and shadow step up together at font size 48: a label of 48 gets an outline of 4 and a
  // shadow offset of 4, one of 30 gets 3 and 2.
  label->SetOutline(UiColors::Ink(), font_size >= 48 ? 4 : 3);
  label->SetShadow(Color::Black().WithAlpha(0.35f), {0, font_size >= 48 ? 4.0f : 2.0f});
  return label;
}

engine::Button* UiBuilder::Button(const std::string& name, GameObject* parent, Vec2 position,
                                  const std::string& icon, const std::string& caption,
                                  bool primary) {
  GameObject* object = Element(name, parent, UiAnchor::kBottom, position, kButtonSize);
  // Unlike Picture, this leaves the image open to touches, because the face is what receives the
  // press.
  auto* face =
      object->AddComponent<engine::Image>(Sprite(primary ? "button_normal" : "button_select"));
  face->SetBorder({44, 30, 44, 30});
  auto* button = object->AddComponent<engine::Button>();
  if (primary) {
    button->SetTransition(engine::Button::Transition::kSpriteSwap);
    button->SetSprites(Sprite("button_pressed"), Sprite("button_disabled"));
  }
  // The icon spans 24 to 72 from the left edge and the caption 76 to 196, leaving 16 of the
  // button's 212 free. Resizing one means moving the other.
  Icon("Icon", object, icon, UiAnchor::kLeft, {24, 4}, 48);
  engine::Text* label = Label("Label", object, caption, UiAnchor::kLeft, {76, 4}, {120, 60}, 30,
                              Color::White(), TextAnchor::kMiddleCenter);
  label->SetOutline(primary ? Color::FromBytes(30, 90, 20) : Color::FromBytes(20, 60, 120), 3);
  return button;
}

GameObject* UiBuilder::Shade(GameObject* holder, float alpha) {
  GameObject* shade = FullScreen("Shade", holder);
  // An image without a sprite, tinted by the shade colour at the caller's opacity. Its raycast
  // target stays on, which is what keeps touches from the elements beneath.
  shade->AddComponent<engine::Image>()->SetColor(UiColors::Shade().WithAlpha(alpha));
  return shade;
}

GameObject* UiBuilder::Card(GameObject* holder, Vec2 size, const std::string& title,
                            engine::Text** title_label) {
  GameObject* card = Element("Card", holder, UiAnchor::kCentre, {0, -10}, size);
  Frame(card, Sprite("panel_large"), kCardBorder);
  // The ribbon's top edge sits 62 above the card's, so of its 122 height the lower 60 overlap the
  // card. A card 500 tall reaches 240 above the holder's centre, and its ribbon 302.
  GameObject* ribbon = Element("Ribbon", card, UiAnchor::kTop, {0, 62}, {540, 122});
  Picture(ribbon, "panel_header");
  engine::Text* label = Label("Title", ribbon, title, UiAnchor::kTop, {0, -14}, {380, 64}, 40,
                              Color::White(), TextAnchor::kMiddleCenter);
  label->SetOutline(UiColors::RibbonInk(), 3);
  // The return value is the card, to which callers attach their content, so this pointer is how
  // they get the title for later changes.
  if (title_label != nullptr) *title_label = label;
  return card;
}

std::shared_ptr<engine::Sprite> UiBuilder::Sprite(const std::string& name) {
  return library_.Get(name);
}

std::shared_ptr<engine::Sprite> UiBuilder::Reduced(const std::string& name, float scale) {
  // A border used with a reduced picture has to shrink by the same factor: at scale 0.5 a margin
  // of 84 becomes 42.
  return library_.Scaled(name, scale);
}

}  // namespace game
