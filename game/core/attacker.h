#pragma once

#include <string>

namespace game {

class IVictim;

/// Something that grabs victims: the claw ("Hook") and the bomb ("Bomb").
class IAttacker {
 public:
  virtual ~IAttacker() = default;

  virtual std::string Name() const = 0;
  /// The victim currently held, or nullptr.
  virtual IVictim* Target() const = 0;
  virtual void SetTarget(IVictim* victim) = 0;
  virtual void CancelAttach() = 0;
  /// Offered by a victim on contact; returns whether the attacker takes it.
  virtual bool OnAttach(IVictim& victim) = 0;
};

}  // namespace game
