#pragma once

namespace game {

/// The numbers that balance a run of levels: how long a level lasts, the target score it
/// sets on the running total, the value budget the spawner fills the field with, and what
/// the scoring power-ups are worth. Every field has the game's own value as its default,
/// so `LevelRules{}` is the game as shipped; change a field to rebalance.
///
/// A target is drawn as `per_level * L + offset + step * r`, L the level about to be
/// played and r a whole number from 0 to L - 1. A budget is the rise from the previous
/// target to the new one (nothing when the target fell) plus a margin drawn between the two
/// margin bounds; all integer ranges include both ends.
struct LevelRules {
  /// Seconds of the first level of a new game (one more than a minute on purpose).
  int new_game_time = 61;
  /// Target score of the first level of a new game.
  int new_game_target = 800;
  /// Lowest and highest margin a new game adds to its target to make the first budget.
  int new_game_margin_min = 800;
  int new_game_margin_max = 1499;

  /// Seconds of a level resumed from the main menu.
  int continue_time = 61;
  /// Target of a resumed level: per level, offset and random step.
  int continue_target_per_level = 1200;
  int continue_target_offset = -400;
  int continue_target_step = 500;
  /// Lowest and highest margin a resumed level adds to the rise of the target.
  int continue_margin_min = 800;
  int continue_margin_max = 1999;

  /// Seconds of a level reached by winning the one before, without and with a clock held.
  int next_level_time = 60;
  int next_level_time_with_clock = 70;
  /// Target of a level reached by a win: per level, offset and random step.
  int next_target_per_level = 1000;
  int next_target_offset = -200;
  int next_target_step = 300;
  /// Lowest and highest margin a level reached by a win adds to the rise of the target.
  int next_margin_min = 200;
  int next_margin_max = 799;

  /// A rock caught while the rock book is held is worth its value times this.
  int rock_book_multiplier = 3;
  /// A diamond caught while the diamond power-up is held is worth this much more.
  int diamond_bonus = 100;
  /// A gift bag's score gift is drawn from this lowest to one of the two highest values,
  /// the larger one while a clover is held.
  int score_gift_min = 50;
  int score_gift_max = 149;
  int score_gift_max_with_clover = 399;
};

}  // namespace game
