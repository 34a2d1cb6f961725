#include "engine/cast_memo.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace engine {
namespace {

// A hierarchy where the interface sits at a shift inside the objects that have it, as game
// components mix in interfaces next to their engine base.
struct Part {
  virtual ~Part() = default;
  int part_data = 1;
};
struct Attacker {
  virtual ~Attacker() = default;
  virtual int Power() const = 0;
};
struct Plain : Part {};
struct Claw : Part, Attacker {
  int Power() const override { return 7; }
};
struct BigClaw : Claw {
  int Power() const override { return 9; }
  double more = 0;
};

std::vector<std::unique_ptr<Part>> Parts() {
  std::vector<std::unique_ptr<Part>> parts;
  for (int i = 0; i < 3; ++i) {
    parts.push_back(std::make_unique<Plain>());
    parts.push_back(std::make_unique<Claw>());
    parts.push_back(std::make_unique<BigClaw>());
  }
  return parts;
}

template <typename T>
void ExpectSameAsDynamicCast(const std::vector<std::unique_ptr<Part>>& parts) {
  for (const auto& part : parts) {
    T* expected = dynamic_cast<T*>(part.get());
    EXPECT_EQ(MemoCast<T>(*part, DynamicTypeIndex(typeid(*part))), expected)
        << typeid(*part).name() << " as " << typeid(T).name();
  }
}

// Every object of each type, asked again and again: the remembered answers (hits, misses and
// shifted pointers) stay dynamic_cast's, in this thread and in another that starts empty.
TEST(CastMemoTest, AnswersAsDynamicCastForEveryObjectOfEveryType) {
  const auto parts = Parts();
  for (int round = 0; round < 2; ++round) {
    ExpectSameAsDynamicCast<Attacker>(parts);
    ExpectSameAsDynamicCast<Claw>(parts);
    ExpectSameAsDynamicCast<BigClaw>(parts);
    ExpectSameAsDynamicCast<Plain>(parts);
  }
  Attacker* attacker = MemoCast<Attacker>(*parts[2], DynamicTypeIndex(typeid(*parts[2])));
  ASSERT_NE(attacker, nullptr);
  EXPECT_NE(static_cast<void*>(attacker), static_cast<void*>(parts[2].get())) << "a shifted base";
  EXPECT_EQ(attacker->Power(), 9);
  std::thread other([&] { ExpectSameAsDynamicCast<Attacker>(parts); });
  other.join();
}

TEST(CastMemoTest, EachTypeKeepsOneIndex) {
  const int claw = DynamicTypeIndex(typeid(Claw));
  EXPECT_EQ(DynamicTypeIndex(typeid(Claw)), claw);
  EXPECT_NE(DynamicTypeIndex(typeid(BigClaw)), claw);
  EXPECT_GE(claw, 0);
}

}  // namespace
}  // namespace engine
