#pragma once

// One step of the player's sprite; past the finish line the race
// stops and the child is told they won.
void PlayerTick();

// One step of the monster's sprite; past the finish line the race
// stops and the child is told they lost.
void MonsterTick();
