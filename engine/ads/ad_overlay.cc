/*
 * Draws ads as one tree of UI objects that is built once and then switched on and off. ShowCard
 * and PlayVideo follow the same path: refuse if something is up, fill in the pictures, record what
 * is showing, hold game time, activate the shade and their part, and start a routine that counts
 * real time. Each ending goes through TakeDown, which undoes all of that, and the player's endings
 * move the callback out beforehand and call it afterwards. The banner shares the tree but none of
 * this state, so it can change while a card or video is up.
 */
#include "engine/ads/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/color.h"
#include "engine/render/sprite_library.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace engine {
namespace {

// Sums of 1/60 s frames do not land exactly on whole seconds; this much short of a mark
// counts as reached, so a 3 s wait ends on frame 180 and not 181.
constexpr double kEpsilon = 1e-4;

// The house-ad pictures are 16:9; card and clip show them at 3/4 of the screen's width.
constexpr Vec2 kCardSize{960, 540};
constexpr float kFrameBorder = 8;
// Distance in pixels between a picture's edge and the tag, timer or buttons laid over it. The same
// value is used negated where an element moves left or down from its corner.
constexpr float kInset = 14;
constexpr Vec2 kCloseSize{76, 76};
constexpr float kCloseIcon = 56;
constexpr Vec2 kTagSize{62, 34};
constexpr Vec2 kCountdownSize{76, 56};
constexpr Vec2 kSkipSize{196, 60};
constexpr float kSkipIcon = 40;
constexpr float kProgressHeight = 8;

constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kCentre{0.5f, 0.5f};

// Dark glass for the parts laid over a picture: readable on any of them.
Color Plate() { return Color::FromBytes(16, 12, 10, 190); }
Color PlainCard() { return Color::FromBytes(70, 62, 56); }
Color Bar() { return Color::FromBytes(255, 204, 48); }
// Opacity of the shade: behind a card about 22% of the game still shows through, behind a video
// about 6%.
constexpr float kCardShade = 0.78f;
constexpr float kVideoShade = 0.94f;

// An element whose `anchor` point of the parent holds its own `anchor` point, moved by
// `position` (y up).
GameObject* Element(Scene& scene, const char* name, GameObject* parent, Vec2 anchor, Vec2 position,
                    Vec2 size) {
  GameObject* object = scene.CreateObject(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  // Both anchors and the pivot sit on one point, so `size` is the element's full size whatever the
  // parent measures, and a zero position puts it flush in that corner or centre.
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

GameObject* Filling(Scene& scene, const char* name, GameObject* parent) {
  GameObject* object = scene.CreateObject(name, parent);
  object->AddComponent<RectTransform>()->Stretch();
  return object;
}

Image* Fill(GameObject* object, Color color) {
  auto* image = object->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

// White bold text with a dark outline, centred in its object's rectangle.
Text* Caption(GameObject* object, const std::string& text, int size) {
  auto* label = object->AddComponent<Text>(text);
  label->SetFontSize(size);
  label->SetBold(true);
  label->SetWrap(false);
  label->SetAlignment(TextAnchor::kMiddleCenter);
  label->SetColor(Color::White());
  label->SetOutline(Color::Black().WithAlpha(0.8f), 2);
  return label;
}

// The "AD" mark every ad carries in its corner.
void AdTag(Scene& scene, GameObject* parent) {
  GameObject* tag = Element(scene, "AdTag", parent, kTopLeft, {kInset, -kInset}, kTagSize);
  Fill(tag, Plate());
  Caption(tag, "AD", 22);
}

// A centred icon over its parent; decoration, so touches go to the parent.
Image* Icon(Scene& scene, GameObject* parent, Vec2 anchor, Vec2 position, float size) {
  Image* icon =
      Element(scene, "Icon", parent, anchor, position, {size, size})->AddComponent<Image>();
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  return icon;
}

// An empty name means "no picture" and never reaches the library, so callers have a single null
// case to handle.
std::shared_ptr<Sprite> Picture(World& world, const std::string& name) {
  return name.empty() ? nullptr : SpriteLibrary::Of(world).Get(name);
}

// Sets an icon's picture; without one the icon hides and the caption beside it remains.
void SetIcon(GameObject& button, World& world, const std::string& name) {
  // Children are looked up by name, so "Icon" and "Fallback" must match what Build calls them. The
  // close button has both and shows exactly one of them. The skip button has no "Fallback"; its
  // "SKIP" text is a child named "Caption" and stays visible either way.
  GameObject* icon = button.FindChild("Icon");
  if (icon == nullptr) return;
  std::shared_ptr<Sprite> picture = Picture(world, name);
  icon->GetComponent<Image>()->SetSprite(picture);
  icon->SetActive(picture != nullptr);
  if (GameObject* fallback = button.FindChild("Fallback")) fallback->SetActive(picture == nullptr);
}

}  // namespace

// Looks the overlay up by its object path on every call and keeps no pointer, so a destroyed
// overlay is simply not found and Of builds a new one.
AdOverlay* AdOverlay::Find(const World& world) {
  GameObject* root = world.FindObject(kPath);
  return root != nullptr ? root->GetComponent<AdOverlay>() : nullptr;
}

AdOverlay& AdOverlay::Of(World& world) {
  if (AdOverlay* overlay = Find(world)) return *overlay;
  return Build(world);
}

AdOverlay& AdOverlay::Build(World& world) {
  Scene& scene = world.persistent_scene();
  World::BuildScope build(world);
  GameObject* root = scene.CreateObject(kPath);
  root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
  // This raw pointer is captured by both button listeners below. The buttons are descendants of
  // the object that carries this component.
  auto* overlay = root->AddComponent<AdOverlay>();

  // The banner comes first: a card or a video covers it.
  GameObject* banner = Element(scene, "Banner", root, kBottomLeft, {}, {});
  overlay->banner_ = banner;
  overlay->banner_image_ = banner->AddComponent<Image>();
  overlay->banner_rect_ = banner->GetComponent<RectTransform>();
  banner->SetActive(false);

  // The shade takes every touch that would reach the game.
  GameObject* shade = Filling(scene, "Shade", root);
  overlay->shade_ = shade;
  overlay->shade_image_ = Fill(shade, Color::Black().WithAlpha(kCardShade));
  shade->SetActive(false);

  // Created after the shade, as the video is, so that the shade covers the banner and the game but
  // not the ad itself.
  GameObject* interstitial = Filling(scene, "Interstitial", root);
  overlay->card_ = interstitial;
  GameObject* card = Element(scene, "Card", interstitial, kCentre, {}, kCardSize);
  overlay->card_image_ = card->AddComponent<Image>();
  AdTag(scene, card);
  // The timer and the close button share the top right corner and are never meant to show
  // together: ShowCard activates the timer, and CountToClose swaps it for the button.
  GameObject* timer =
      Element(scene, "CloseTimer", card, kTopRight, {-kInset, -kInset}, kCountdownSize);
  Fill(timer, Plate());
  overlay->close_timer_ = timer;
  overlay->close_timer_text_ = Caption(timer, "", 30);
  GameObject* close =
      Element(scene, "CloseButton", card, kTopRight, {-kInset, -kInset}, kCloseSize);
  Fill(close, Plate());
  auto* close_button = close->AddComponent<Button>();
  close_button->onClick().AddListener([overlay] { overlay->OnClosePressed(); });
  // Over the whole game: keys and a pad's buttons go to the ad alone, back closes it.
  auto* card_focus = interstitial->AddComponent<FocusGroup>();
  card_focus->SetBackButton(close_button);
  card_focus->SetCapturesAll(true);
  Icon(scene, close, kCentre, {}, kCloseIcon);
  // Shown by SetIcon when the close picture is missing, so that the button can still be
  // recognised.
  Caption(Element(scene, "Fallback", close, kCentre, {}, kCloseSize), "X", 34);
  overlay->close_button_ = close;
  interstitial->SetActive(false);

  GameObject* video = Filling(scene, "Video", root);
  overlay->video_ = video;
  // The frame is the clip plus a border on each side: 960 + 2 * 8 = 976 by 540 + 2 * 8 = 556. The
  // clip is centred in it, which leaves 8 pixels of black all round.
  GameObject* frame = Element(scene, "Frame", video, kCentre, {},
                              {kCardSize.x + 2 * kFrameBorder, kCardSize.y + 2 * kFrameBorder});
  Fill(frame, Color::Black());
  GameObject* clip = Element(scene, "Clip", frame, kCentre, {}, kCardSize);
  overlay->clip_image_ = clip->AddComponent<Image>();
  AdTag(scene, clip);
  GameObject* countdown =
      Element(scene, "Countdown", clip, kTopRight, {-kInset, -kInset}, kCountdownSize);
  Fill(countdown, Plate());
  overlay->countdown_text_ = Caption(countdown, "", 34);
  // Starts with no width. Its pivot is the bottom left corner, so as Play widens it, it grows to
  // the right.
  overlay->progress_ =
      Fill(Element(scene, "Progress", clip, kBottomLeft, {}, {0, kProgressHeight}), Bar());
  // Raised by the bar's height on top of the inset, 14 + 8 = 22, so the button stays clear of the
  // progress bar.
  GameObject* skip = Element(scene, "SkipButton", clip, kBottomRight,
                             {-kInset, kInset + kProgressHeight}, kSkipSize);
  Fill(skip, Plate());
  auto* skip_button = skip->AddComponent<Button>();
  skip_button->onClick().AddListener([overlay] { overlay->OnSkipPressed(); });
  auto* video_focus = video->AddComponent<FocusGroup>();
  video_focus->SetBackButton(skip_button);
  video_focus->SetCapturesAll(true);
  // Caption and icon share the 196 pixel button without overlapping: the text box covers 16 to
  // 126, and the icon covers 142 to 182, ending 14 short of the right edge. The icon's y of (60 -
  // 40) / 2 = 10 centres it vertically.
  Caption(Element(scene, "Caption", skip, kBottomLeft, {16, 0}, {110, kSkipSize.y}), "SKIP", 28);
  Icon(scene, skip, kBottomRight, {-14, (kSkipSize.y - kSkipIcon) / 2}, kSkipIcon);
  overlay->skip_button_ = skip;
  video->SetActive(false);
  return *overlay;
}

bool AdOverlay::showing_banner() const {
  const GameObject* banner = banner_.Get();
  return banner != nullptr && banner->activeSelf();
}

// A refused call leaves the picture turn, the screen and the earlier ad's callback untouched; the
// new `on_close` is dropped without being called.
bool AdOverlay::ShowCard(const AdCreatives& creatives, std::function<void()> on_close) {
  if (busy()) return false;
  const std::vector<std::string>& pictures = creatives.interstitial_pictures;
  std::shared_ptr<Sprite> picture;
  if (!pictures.empty()) {
    // The turn is wrapped on reading as well as on writing, because another caller may pass a list
    // of a different length. With next_card_ at 2, a list of three shows index 2 and stores 0,
    // while a list of two shows index 0 and stores 1.
    const size_t turn = static_cast<size_t>(next_card_) % pictures.size();
    next_card_ = static_cast<int>((turn + 1) % pictures.size());
    picture = Picture(world(), pictures[turn]);
  }
  card_image_->SetSprite(picture);
  // White leaves the picture in its own colours. The brown tint is for the card without a picture
  // and has to be replaced again when a later card has one.
  card_image_->SetColor(picture ? Color::White() : PlainCard());
  SetIcon(*close_button_, world(), creatives.close_picture);
  // Card and video share one shade, so each sets its own opacity before showing.
  shade_image_->SetColor(Color::Black().WithAlpha(kCardShade));

  showing_ = Showing::kCard;
  on_close_ = std::move(on_close);
  Time::HoldTime();
  // Remembers that this overlay owes one release. TakeDown and OnDestroy both check the flag and
  // clear it, so a hold is released once, whichever comes first.
  holds_time_ = true;
  shade_->SetActive(true);
  card_->SetActive(true);
  // The previous card may have ended with the button on and the timer off, so both are reset here.
  close_button_->SetActive(false);
  close_timer_->SetActive(true);
  routine_ = StartRoutine(CountToClose(creatives.close_after_seconds));
  return true;
}

// Shows the whole seconds left, rounded up, then swaps the timer for the close button. For a 3 s
// wait the label reads 3 at the start and turns to 2 once one second has passed: ceil(2 - 0.0001)
// = 2. A wait of zero or less shows the button straight away. It measures unscaled time because
// game time is held while the card is up.
Routine AdOverlay::CountToClose(float seconds) {
  const double shown_at = Time::UnscaledNow();
  for (;;) {
    const double left = seconds - (Time::UnscaledNow() - shown_at);
    if (left <= kEpsilon) break;
    close_timer_text_->SetText(std::to_string(static_cast<int>(std::ceil(left - kEpsilon))));
    co_await NextFrame();
  }
  close_timer_->SetActive(false);
  close_button_->SetActive(true);
}

bool AdOverlay::PlayVideo(const AdCreatives& creatives, std::function<void(VideoEnd)> on_end) {
  if (busy()) return false;
  const SpriteLibrary::Animation* clip =
      creatives.video_animation.empty()
          ? nullptr
          : SpriteLibrary::Of(world()).GetAnimation(creatives.video_animation);
  // Tested before any state changes, so a false return leaves the screen as it was. It also
  // guarantees Play at least one frame, which its modulo by the frame count relies on.
  if (clip == nullptr || clip->frames.empty()) return false;
  // A copy of the list, whose shared pointers keep the sprites alive for as long as the video
  // plays.
  clip_frames_ = clip->frames;
  // A clip without a usable frame rate plays at 10 frames per second.
  clip_fps_ = clip->frames_per_second > 0 ? clip->frames_per_second : 10;
  SetIcon(*skip_button_, world(), creatives.skip_picture);
  shade_image_->SetColor(Color::Black().WithAlpha(kVideoShade));

  showing_ = Showing::kVideo;
  on_video_end_ = std::move(on_end);
  Time::HoldTime();
  holds_time_ = true;
  shade_->SetActive(true);
  video_->SetActive(true);
  routine_ = StartRoutine(Play(creatives.video_seconds));
  return true;
}

// Each pass derives frame, countdown and bar from the time since the start rather than adding up
// steps, so a slow frame skips pictures but does not lengthen the video.
Routine AdOverlay::Play(float seconds) {
  const double started_at = Time::UnscaledNow();
  RectTransform* bar = progress_->rectTransform();
  for (;;) {
    const double played = Time::UnscaledNow() - started_at;
    const double left = seconds - played;
    // The first frame always shows, so a video never ends inside the call that starts it.
    if (left <= kEpsilon && played > 0) break;
    // Loops the clip: at 10 frames per second with 4 frames, 0.5 s gives 5 % 4 = frame 1. The
    // epsilon keeps a product such as 4.99999 from falling back to the frame before.
    const auto frame = static_cast<size_t>(played * clip_fps_ + kEpsilon) % clip_frames_.size();
    clip_image_->SetSprite(clip_frames_[frame]);
    // At least 1 while the video is up, even for the single frame that a zero-length video shows.
    video_seconds_left_ = std::max(1, static_cast<int>(std::ceil(left - kEpsilon)));
    countdown_text_->SetText(std::to_string(video_seconds_left_));
    // 1.5 s into a 6 s video gives a share of 0.25 and a bar 240 pixels wide. A length of zero
    // shows a full bar instead of dividing by zero.
    const float share =
        seconds > 0 ? static_cast<float>(std::clamp(played / seconds, 0.0, 1.0)) : 1;
    bar->SetSizeDelta({kCardSize.x * share, kProgressHeight});
    co_await NextFrame();
  }
  // Must stay the last statement: through TakeDown it stops this very routine and clears the
  // frames the loop reads.
  EndVideo(VideoEnd::kFinished);
}

// Resets everything ShowCard or PlayVideo set up, so that busy() is false again afterwards. It
// drops the callbacks without calling them; whoever wants one called must move it out first.
void AdOverlay::TakeDown() {
  // The id is zeroed before the stop, so a nested call cannot stop the same routine twice. For a
  // card, the count may already have run out by now.
  if (routine_ != 0) StopRoutine(std::exchange(routine_, 0));
  showing_ = Showing::kNone;
  on_close_ = nullptr;
  on_video_end_ = nullptr;
  video_seconds_left_ = 0;
  clip_frames_.clear();
  for (GameObject* part : {shade_.Get(), card_.Get(), video_.Get()}) {
    // The parts are held by handles and may be gone already, for instance when the overlay's
    // objects were destroyed.
    if (part != nullptr) part->SetActive(false);
  }
  if (holds_time_) {
    holds_time_ = false;
    Time::ReleaseTime();
  }
}

void AdOverlay::OnClosePressed() {
  if (!showing_card()) return;
  // Down first, then the callback: it may put up the next ad at once.
  std::function<void()> on_close = std::move(on_close_);
  TakeDown();
  if (on_close) on_close();
}

void AdOverlay::OnSkipPressed() { EndVideo(VideoEnd::kSkipped); }

// Common end for a video that was skipped or played out. The first end wins: once TakeDown has
// run, showing_video() is false and a second call does nothing. As with the card, the callback
// runs last and may start another ad.
void AdOverlay::EndVideo(VideoEnd end) {
  if (!showing_video()) return;
  std::function<void(VideoEnd)> on_end = std::move(on_video_end_);
  TakeDown();
  if (on_end) on_end(end);
}

void AdOverlay::Close() {
  if (busy()) TakeDown();
}

// A missing picture also removes a banner that was already up, rather than leaving the old one in
// place.
void AdOverlay::ShowBanner(const AdCreatives& creatives, BannerPosition position) {
  std::shared_ptr<Sprite> picture = Picture(world(), creatives.banner_picture);
  if (!picture) {
    HideBanner();
    return;
  }
  banner_image_->SetSprite(picture);
  // The strip spans the screen's width (scaled down when the picture is wider); a corner
  // banner is a half-size strip in its corner.
  const SDL_Rect pixels = picture->rect();
  const bool corner = position != BannerPosition::kTop && position != BannerPosition::kBottom &&
                      position != BannerPosition::kCenter;
  // Pictures are shrunk to fit but never enlarged. On a screen 1280 wide, a picture of 1600 gets
  // 0.8 and covers the full width; in a corner it gets 0.4 and is 640 wide. A picture of zero
  // width skips the division.
  float scale = pixels.w > 0
                    ? std::min(1.0f, static_cast<float>(world().logical_screen().width) / pixels.w)
                    : 1;
  if (corner) scale *= 0.5f;
  Vec2 anchor = kCentre;
  switch (position) {
    case BannerPosition::kTop:
      anchor = {0.5f, 1};
      break;
    case BannerPosition::kBottom:
      anchor = {0.5f, 0};
      break;
    case BannerPosition::kTopLeft:
      anchor = kTopLeft;
      break;
    case BannerPosition::kTopRight:
      anchor = kTopRight;
      break;
    case BannerPosition::kBottomLeft:
      anchor = kBottomLeft;
      break;
    case BannerPosition::kBottomRight:
      anchor = kBottomRight;
      break;
    case BannerPosition::kCenter:
      break;
  }
  RectTransform* rect = banner_rect_.Get();
  rect->SetAnchors(anchor, anchor);
  // With the pivot on the anchor, the zero position below sets the strip flush against its edge or
  // corner at any size.
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition({});
  rect->SetSizeDelta({pixels.w * scale, pixels.h * scale});
  banner_->SetActive(true);
}

void AdOverlay::HideBanner() {
  if (GameObject* banner = banner_.Get()) banner->SetActive(false);
}

// Time is held globally and not by this object, so without the release the game would stay frozen
// after the overlay is gone. The callbacks are not called here.
void AdOverlay::OnDestroy() {
  if (holds_time_) {
    holds_time_ = false;
    Time::ReleaseTime();
  }
}

void AdOverlay::DumpState(nlohmann::ordered_json& out) const {
  out["showing"] = showing_card() ? "interstitial" : showing_video() ? "video" : "none";
  out["banner"] = showing_banner();
  // The key is present only during a video, so readers of the dump must not expect it otherwise.
  if (showing_video()) out["seconds_left"] = video_seconds_left_;
}

}  // namespace engine
