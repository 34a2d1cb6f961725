#include "engine/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(ZQuaternionTest, DegreesFoldIntoAHalfTurnEitherWay) {
  struct Case {
    float degrees;
    float folded;
  };
  for (const Case c : {Case{0, 0}, Case{70, 70}, Case{-70, -70}, Case{290, -70}, Case{-290, 70},
                       Case{720 + 30, 30}}) {
    const ZQuaternion q = ZQuaternion::FromDegrees(c.degrees);
    EXPECT_NEAR(q.z * q.z + q.w * q.w, 1, 1e-6) << c.degrees;
    EXPECT_NEAR(q.Degrees(), c.folded, 1e-3) << c.degrees;
    EXPECT_EQ(q.z < 0, c.folded < 0) << c.degrees;
  }
}

TEST(ZQuaternionTest, SlerpTurnsAtAConstantRateTheShorterWay) {
  struct Case {
    float from;
    float to;
    float t;
    float expected;  // degrees, folded into (-180, 180]
  };
  for (const Case c : {
           Case{20, 80, 0, 20}, Case{20, 80, 1, 80}, Case{20, 80, 0.5f, 50},
           Case{20, 80, 0.25f, 35}, Case{-40, 40, 0.75f, 20},
           Case{170, -170, 0.25f, 175},      // across the half turn, not back through 0
           Case{-170, 170, 0.75f, 175},      // the same arc walked the other way
           Case{10, 10.01f, 0.5f, 10.005f},  // nearly equal: mixed and renormalised
       }) {
    const ZQuaternion q =
        ZQuaternion::Slerp(ZQuaternion::FromDegrees(c.from), ZQuaternion::FromDegrees(c.to), c.t);
    EXPECT_NEAR(q.z * q.z + q.w * q.w, 1, 1e-5) << c.from << " -> " << c.to << " at " << c.t;
    // The same rotation whichever of its two quaternions the blend lands on.
    EXPECT_NEAR(std::remainder(q.Degrees() - c.expected, 360.0f), 0, 1e-3)
        << c.from << " -> " << c.to << " at " << c.t;
  }
}

}  // namespace
}  // namespace engine
