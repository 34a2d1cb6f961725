// Touches go to the topmost UI element under the pointer; buttons click on a down and up
// over them while interactable, and swallow touches while not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_scene.h"

namespace engine {
namespace {

// Records the pointer hooks it gets, as a touch area's script would.
class TouchRecorder : public Behaviour {
 public:
  void OnPointerDown(const PointerEvent& event) override { downs.push_back(event.position); }
  void OnPointerUp(const PointerEvent& event) override { ups.push_back(event.position); }
  std::vector<Vec2> downs;
  std::vector<Vec2> ups;
};

class PointerRoutingTest : public ::testing::Test {
 protected:
  PointerRoutingTest() : ui_(world_) {
    world_.LoadRootScene("Root");
    world_.AddSystem<UiSystem>(world_);
    hud_ = ui_.AddCanvas("Hud", 0);
    // A full-screen touch area under everything else of its canvas.
    touch_area_ = ui_.AddImage(hud_, "TouchArea", {0, 0, 1280, 720}, Color::Clear())
                      ->gameObject()
                      .AddComponent<TouchRecorder>();
  }

  // The image gives the button something for the pointer to hit. The listener keeps the `clicks`
  // pointer, so the counter has to outlive any later click.
  Button* AddButton(GameObject* parent, const std::string& name, SDL_FRect rect, int* clicks) {
    Image* image = ui_.AddImage(parent, name, rect);
    Button* button = image->gameObject().AddComponent<Button>();
    button->onClick().AddListener([clicks] { ++*clicks; });
    return button;
  }

  // Down and up go in before separate frames, as a real tap would span them. Passing two places
  // makes a drag that ends elsewhere.
  void Tap(Vec2 down, Vec2 up) {
    world_.input().pointer_events.push_back({PointerEvent::Kind::kDown, down, 0});
    world_.Frame(1.0f / 60);
    world_.input().pointer_events.push_back({PointerEvent::Kind::kUp, up, 0});
    world_.Frame(1.0f / 60);
  }
  void Tap(Vec2 at) { Tap(at, at); }
  UiSystem& ui_system() { return *world_.GetSystem<UiSystem>(); }

  // Declared before `ui_`, which is constructed from it.
  World world_{{}};
  testing::UiScene ui_;
  GameObject* hud_ = nullptr;
  TouchRecorder* touch_area_ = nullptr;
};

TEST_F(PointerRoutingTest, ATapOnAButtonClicksItOnceAndNothingBelowHearsIt) {
  int clicks = 0;
  // The button covers x 1180 to 1260 and y 20 to 100, so a tap at (1200, 50) hits it as well as
  // the full-screen area below.
  Button* pause = AddButton(hud_, "Pause", {1180, 20, 80, 80}, &clicks);
  Tap({1200, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(touch_area_->downs.empty());
  // The up has to clear the pressed state as well as fire the click.
  EXPECT_FALSE(pause->pressed());

  Tap({600, 400});  // beside the button: the touch area's
  EXPECT_EQ(clicks, 1);
  // Stops the test here if no down arrived, since the next line reads the first entry.
  ASSERT_EQ(touch_area_->downs.size(), 1u);
  EXPECT_EQ(touch_area_->downs[0], (Vec2{600, 400}));
  EXPECT_EQ(touch_area_->ups.size(), 1u);
}

TEST_F(PointerRoutingTest, ANonInteractableButtonSwallowsTheTouchWithoutClicking) {
  int clicks = 0;
  Button* buy = AddButton(hud_, "Buy", {100, 100, 200, 80}, &clicks);
  buy->SetInteractable(false);
  Tap({150, 130});
  EXPECT_EQ(clicks, 0);
  // The disabled button still counts as the topmost target, so neither half of the tap falls
  // through to the area behind it.
  EXPECT_TRUE(touch_area_->downs.empty());
  EXPECT_TRUE(touch_area_->ups.empty());
  buy->Press();  // a scripted press obeys the same rule
  EXPECT_EQ(clicks, 0);

  buy->SetInteractable(true);
  Tap({150, 130});
  buy->Press();
  // One click from the tap and one from Press(), with nothing left over from the attempts made
  // while disabled.
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRoutingTest, ReleasingElsewhereCancelsTheClick) {
  int clicks = 0;
  Button* button = AddButton(hud_, "Button", {100, 100, 200, 80}, &clicks);
  // The events are sent by hand instead of through Tap(), so the pressed state can be checked
  // between the down and the up.
  world_.input().pointer_events.push_back({PointerEvent::Kind::kDown, {150, 130}, 0});
  world_.Frame(1.0f / 60);
  EXPECT_TRUE(button->pressed());
  world_.input().pointer_events.push_back({PointerEvent::Kind::kUp, {600, 600}, 0});
  world_.Frame(1.0f / 60);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->pressed());
  EXPECT_TRUE(touch_area_->ups.empty());  // the up belongs to the button that got the down
}

TEST_F(PointerRoutingTest, HigherCanvasesAndLaterSiblingsAreOnTop) {
  int low_clicks = 0, high_clicks = 0, sibling_clicks = 0;
  // Order 3 puts this canvas above the hud, which was made with order 0.
  GameObject* popup = ui_.AddCanvas("Popup", 3);
  AddButton(hud_, "Low", {100, 100, 200, 200}, &low_clicks);
  AddButton(popup, "High", {150, 150, 50, 50}, &high_clicks);
  AddButton(hud_, "LaterSibling", {250, 100, 200, 200}, &sibling_clicks);

  // (160, 160) lies in both Low, 100 to 300, and High, 150 to 200. Canvas order decides here,
  // although Low was added first.
  Tap({160, 160});
  EXPECT_EQ(high_clicks, 1);
  // (120, 120) is outside High and left of LaterSibling, which starts at x 250, so Low is the one
  // button there.
  Tap({120, 120});
  EXPECT_EQ(low_clicks, 1);
  Tap({270, 120});  // both hud buttons cover it: the later one is drawn over the other
  EXPECT_EQ(sibling_clicks, 1);
  EXPECT_EQ(low_clicks, 1);

  // The same point now goes to Low, whose count rises to 2 while High stays at 1. The new order
  // has to take effect without rebuilding the canvases.
  popup->GetComponent<Canvas>()->SetSortingOrder(-1);  // now under the hud canvas
  Tap({160, 160});
  EXPECT_EQ(high_clicks, 1);
  EXPECT_EQ(low_clicks, 2);
}

TEST_F(PointerRoutingTest, ALabelOrIconInsideAButtonPressesTheButton) {
  int clicks = 0;
  Button* button = AddButton(hud_, "Play", {400, 300, 300, 100}, &clicks);
  GameObject* label = ui_.AddElement(&button->gameObject(), "Label", {0, 0, 300, 100});
  // Made a raycast target so that the label itself is hit first; otherwise the tap would reach the
  // button's image directly and prove nothing about the parent lookup.
  label->AddComponent<Text>("Play")->SetRaycastTarget(true);
  // The raw hit list starts with the label, while PointerTarget() resolves the same point to the
  // button that owns it.
  ASSERT_EQ(ui_system().RaycastAll({450, 350}).front(), label);
  EXPECT_EQ(ui_system().PointerTarget({450, 350}), &button->gameObject());
  Tap({450, 350});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, InactiveOrNonTargetElementsLetTouchesThrough) {
  int clicks = 0;
  Button* button = AddButton(hud_, "Hidden", {100, 100, 200, 80}, &clicks);
  // Deactivating the object takes the image out of the hit test, so the area behind gets the down.
  button->gameObject().SetActive(false);
  Tap({150, 130});
  EXPECT_EQ(touch_area_->downs.size(), 1u);

  button->gameObject().SetActive(true);
  // Active again, but its image is no longer a target. The button has no other graphic to be hit
  // through, so the touch passes it and the area's count goes to 2.
  button->gameObject().GetComponent<Image>()->SetRaycastTarget(false);
  Tap({150, 130});
  EXPECT_EQ(touch_area_->downs.size(), 2u);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRoutingTest, AClickThatDestroysItsButtonIsSafe) {
  int clicks = 0;
  Button* button = AddButton(hud_, "Close", {100, 100, 200, 80}, &clicks);
  // Fetched up front, so the listener does not go through the button it is about to destroy.
  GameObject* object = &button->gameObject();
  // Added after the counting listener and therefore run after it, while the button's click is
  // still being delivered.
  button->onClick().AddListener([this, object] { world_.Destroy(object); });
  Tap({150, 130});
  EXPECT_EQ(clicks, 1);
  // The lookup goes by path from the canvas, and the button is gone by the end of the up's frame.
  EXPECT_EQ(world_.FindObject("Hud/Close"), nullptr);
}

TEST(ClickEventTest, ListenersRunInOrderAndCanBeRemoved) {
  ClickEvent event;
  std::vector<int> calls;
  event.AddListener([&] { calls.push_back(1); });
  // The id is kept because lambdas cannot be compared; it is the handle for removing this one
  // listener.
  const ClickEvent::ListenerId second = event.AddListener([&] { calls.push_back(2); });
  event.AddListener([&] { calls.push_back(3); });
  event.Invoke();
  event.RemoveListener(second);
  event.Invoke();
  // The first call gives 1, 2, 3 and the second 1, 3: removal closes the gap without changing the
  // order of the others.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
  event.RemoveAllListeners();
  event.Invoke();
  EXPECT_EQ(event.listener_count(), 0);
  // The third Invoke() ran with no listeners and added nothing to the five recorded calls.
  EXPECT_EQ(calls.size(), 5u);
}

}  // namespace
}  // namespace engine
