#pragma once
// Constants of the board.
namespace game {

struct QX03GameConfig {
  // Height of one row in board units.
  static const float moveStep;
  // Row above which the board scrolls.
  static const float lockLine;
  // Patience points per mood state of a customer.
  static const float changeStateStep;
};

}  // namespace game
