#pragma once

#include <cstdint>

#include "window/window_layout.h"

// The race's numbers. The player's sprite steps one pixel every 800 ms; the
// monster's every 700 ms less the difficulty slider's position (1 to 600),
// so the slider's right end is the hardest race. A right answer pushes the
// player's sprite 6 pixels ahead, a wrong one the monster's. Both start from
// the strip's left, and a contest allows three question changes.
inline constexpr std::int32_t playerStepPeriod = 800;
inline constexpr std::int32_t monsterPeriodAtSliderZero = 700;
inline constexpr double pushPerAnswer = 6;
inline constexpr std::int32_t startingLeft = 8;
inline constexpr std::int32_t changesPerContest = 3;

// The monster's period for a slider position, in milliseconds.
std::int32_t MonsterStepPeriod(double sliderPosition);

// Pushes a sprite ahead after an answer.
void PushSprite(ControlName sprite);

// Writes the question changes left onto the change button, as "N次".
void ShowChangesLeft();

// One step of the player's sprite; past the finish line the race stops and
// the child is told they won.
void PlayerTick();

// One step of the monster's sprite; past the finish line the race stops and
// the child is told they lost.
void MonsterTick();
