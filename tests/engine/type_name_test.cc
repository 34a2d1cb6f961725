/*
 * Checks that ClassName strips every namespace from a type's name, given either the type or its
 * typeid, and that a component reports its most derived type.
 */
#include "engine/type_name.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/world.h"

namespace engine {
namespace {

struct Plain {};
namespace deeper {
class Marker : public Behaviour {};
}  // namespace deeper

}  // namespace
}  // namespace engine

struct GlobalThing {};

namespace engine {
namespace {

TEST(ClassNameTest, DropsEveryNamespace) {
  EXPECT_EQ(ClassName<Plain>(), "Plain");
  EXPECT_EQ(ClassName<deeper::Marker>(), "Marker");
  EXPECT_EQ(ClassName<GlobalThing>(), "GlobalThing");
  EXPECT_EQ(ClassName(typeid(int)), "int");
}

TEST(ClassNameTest, AComponentNamesItsDynamicType) {
  World world({});
  world.LoadRootScene("Root");
  // Held by a reference to the base class on purpose: typeid looks up the dynamic type of a
  // polymorphic object, so Marker must still come out.
  const Component& component = *world.CreateObject("Marked")->AddComponent<deeper::Marker>();
  EXPECT_EQ(component.TypeName(), "Marker");
  EXPECT_EQ(ClassName(typeid(component)), "Marker");
}

}  // namespace
}  // namespace engine
