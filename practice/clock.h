#pragma once

// One tick of the run's clock: one more second, shown as mm：ss in the
// clock's minutes and seconds (minutes beyond 99 show their last two digits).
void ClockTick();
