#pragma once

namespace game {

/// The progress record, saved as JSON under "OperationSettings". The initialisers are the
/// authored defaults of a fresh installation: level 1, nothing scored, no bombs (bombs are
/// earned in the shop or from gift bags), and IsFirstTime true so Continue stays hidden until
/// a game exists.
struct OperationData {
  int Level = 1;
  int TotalScore = 0;
  /// Stored and restored only; the level's target lives in memory.
  int TargetScore = 0;
  int BombCount = 0;
  bool IsFirstTime = true;

  template <typename V>
  void Fields(V& v) {
    v("Level", Level);
    v("TotalScore", TotalScore);
    v("TargetScore", TargetScore);
    v("BombCount", BombCount);
    v("IsFirstTime", IsFirstTime);
  }
};

}  // namespace game
