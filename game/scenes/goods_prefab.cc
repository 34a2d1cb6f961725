/*
 * Makes the template for goods objects, whose animator either plays sprite frames (runs,
 * explosion) or tweens a small sparkle child (blink, idle). The controller and sparkle picture are
 * fetched once from the world's sprite library and captured by the template's setup function, so
 * the objects it sets up share them. Both kinds of state act on the same child: tweens size and
 * turn it, while each frame shrinks it to nothing.
 */
#include "game/scenes/goods_prefab.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world.h"
#include "game/data/enums.h"
#include "game/gameplay/goods_state.h"

namespace game {
namespace {

// Names the child on creation and finds it again in the tween; if the two differed, the sparkle
// would silently never move.
constexpr const char* kSparkle = "Sparkle";

// An animation missing from the library gives an empty list, not an error.
std::vector<std::shared_ptr<engine::Sprite>> Frames(engine::SpriteLibrary& library,
                                                    const std::string& animation) {
  const auto* found = library.GetAnimation(animation);
  return found != nullptr ? found->frames : std::vector<std::shared_ptr<engine::Sprite>>{};
}

float Fps(engine::SpriteLibrary& library, const std::string& animation, float fallback) {
  const auto* found = library.GetAnimation(animation);
  return found != nullptr ? found->frames_per_second : fallback;
}

// The sparkle is driven as (size, turn in degrees): it sits on the upper right of the
// picture, so it follows each kind's size.
engine::Tween SparkleTween(engine::Vec3 to, float duration, engine::Tween::Wrap wrap,
                           bool from_current) {
  // One controller serves many goods, so the two functions capture nothing and look up the sparkle
  // in the object they are handed.
  engine::Tween tween;
  tween.property = engine::Tween::Property::kCustom;
  tween.to = to;
  tween.duration = duration;
  tween.wrap = wrap;
  tween.ease = engine::Tween::Ease::kSmooth;
  tween.from_current = from_current;
  tween.get = [](const engine::GameObject& object) {
    const engine::GameObject* sparkle = object.FindChild(kSparkle);
    if (sparkle == nullptr) return engine::Vec3{};
    // Packs uniform scale into x and degrees into y, the layout the setter unpacks; z stays
    // unused.
    return engine::Vec3{sparkle->transform().LocalScale().x, sparkle->transform().LocalRotation()};
  };
  tween.set = [](engine::GameObject& object, engine::Vec3 value) {
    engine::GameObject* sparkle = object.FindChild(kSparkle);
    if (sparkle == nullptr) return;
    engine::Vec2 corner;
    if (const auto* picture = object.GetComponent<engine::SpriteRenderer>()) {
      // Read on every write, so the sparkle follows a changed picture: extents of (50, 40) put it
      // at (20, 16).
      if (picture->sprite()) corner = picture->sprite()->local_bounds().extents * 0.4f;
    }
    sparkle->transform().SetLocalPosition({corner.x, corner.y});
    sparkle->transform().SetLocalScale({value.x, value.x, 1});
    sparkle->transform().SetLocalRotation(value.y);
  };
  return tween;
}

// Both run states must stay ahead of "blink", which tests State alone and would otherwise take the
// mice too. "idle" has no condition, so it must come last; it shrinks the sparkle from its current
// size within 0.1 seconds.
std::shared_ptr<const engine::AnimatorController> BuildController(engine::World& world) {
  engine::SpriteLibrary& library = engine::SpriteLibrary::Of(world);
  // States are tried in this order: the explosion wins over everything, each mouse has its
  // own run cycle, other goods sparkle while "blinking", and idle is the fallback.
  return engine::AnimatorController::Builder()
      .FrameState("explode", Frames(library, "explosion"), Fps(library, "explosion", 16),
                  engine::FrameEnd::kHold)
      .When("State", GoodState::EXPLODE)
      .FrameState("run_diamond", Frames(library, "mouse_diamond_run"),
                  Fps(library, "mouse_diamond_run", 12))
      .When("State", GoodState::RUN_OR_BLINK)
      .When("Type", static_cast<int>(GoodsType::MOUSE_PLUS))
      .FrameState("run", Frames(library, "mouse_run"), Fps(library, "mouse_run", 12))
      .When("State", GoodState::RUN_OR_BLINK)
      .When("Type", static_cast<int>(GoodsType::MOUSE))
      .TweenState("blink",
                  SparkleTween({0.8f, 90, 0}, 0.35f, engine::Tween::Wrap::kPingPong, false))
      .When("State", GoodState::RUN_OR_BLINK)
      .TweenState("idle", SparkleTween({0, 0, 0}, 0.1f, engine::Tween::Wrap::kOnce, true))
      .Build();
}

}  // namespace

engine::Prefab GoodsPrefab(engine::World& world) {
  auto controller = BuildController(world);
  auto sparkle_picture = engine::SpriteLibrary::Of(world).Get("sparkle");
  // Captured by value: the setup function runs after this call has returned and keeps both
  // resources alive.
  return engine::Prefab("Goods", [controller, sparkle_picture](engine::GameObject& object) {
    object.set_layer(engine::LayerMask::NameToLayer("Goods"));
    auto* picture = object.AddComponent<engine::SpriteRenderer>();
    picture->SetSortingOrder(kGoodsSortingOrder);
    object.AddComponent<engine::PolygonCollider2D>()->set_isTrigger(true);

    engine::GameObject* sparkle = object.world().CreateObject(kSparkle, &object);
    sparkle->set_layer(object.layer());
    // Zero scale hides the sparkle while leaving the child active, so a tween can show it by scale
    // alone.
    sparkle->transform().SetLocalScale({0, 0, 1});
    sparkle->AddComponent<engine::SpriteRenderer>(sparkle_picture)
        ->SetSortingOrder(kSparkleSortingOrder);

    // The callback below holds handles and tests each before use, rather than keeping raw pointers
    // to the renderer and the child.
    engine::Handle<engine::SpriteRenderer> target = picture;
    engine::Handle<engine::GameObject> sparkle_handle = sparkle;
    auto* animator = object.AddComponent<engine::Animator>(controller);
    // Frames come only from the run cycles and the explosion; the sparkle belongs to a
    // still picture, so it goes away as soon as frames play.
    animator->SetSpriteTarget([target, sparkle_handle](std::shared_ptr<engine::Sprite> frame) {
      if (engine::SpriteRenderer* renderer = target.Get()) renderer->SetSprite(std::move(frame));
      if (engine::GameObject* child = sparkle_handle.Get()) {
        child->transform().SetLocalScale({0, 0, 1});
      }
    });
  });
}

}  // namespace game
