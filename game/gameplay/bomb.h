#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "game/core/attacker.h"
#include "game/core/interface_handle.h"
#include "game/gameplay/waypoint.h"

namespace game {

/// A thrown bomb: flies along the waypoints, half a second a leg, then at its victim, and
/// kills the victim when their colliders touch. Every other victim it touches is accepted
/// and left alone.
class Bomb : public engine::Behaviour, public IAttacker {
 public:
  static constexpr const char* MyName = "Bomb";

  std::string Name() const override { return MyName; }
  IVictim* Target() const override { return target_.Get(); }
  /// Aims at the victim, moves to the first waypoint and starts the flight.
  void SetTarget(IVictim* victim) override;
  void CancelAttach() override {}
  /// Kills the victim if it is the target; always accepts.
  bool OnAttach(IVictim& victim) override;

  void Start() override;

  int current_pos() const { return current_pos_; }

  /// The flight path in order; set before Target.
  std::vector<engine::Handle<Waypoint>> Waypoints;

 private:
  engine::Routine Flight();
  /// World position of waypoint `index`; the bomb's own position for a missing marker.
  engine::Vec3 WaypointPosition(int index) const;
  int last_waypoint() const { return static_cast<int>(Waypoints.size()) - 1; }

  int current_pos_ = 0;
  InterfaceHandle<IVictim> target_;
  engine::RoutineId flight_ = 0;
};

}  // namespace game
