/*
 * Counts the run's elapsed time, one second per tick, and writes it to the clock labels.
 */
#include "practice/clock.h"

#include "state/globals.h"
#include "practice/main_controls.h"

using namespace MainControls;

namespace {

Text TwoDigits(std::int32_t value)
{
    // Pads the value with a zero and keeps the last two characters: 7 gives "07", 123 gives "23".
    return RightText(ConcatText({"0", ToText(value)}), 2);
}

}  // namespace

void ClockTick()
{
    elapsedSeconds = elapsedSeconds + 1;
    if (elapsedSeconds == 60) {
        elapsedSeconds = 0;
        elapsedMinutes = elapsedMinutes + 1;
    }
    SetCaption(clockMinutes, TwoDigits(elapsedMinutes));
    SetCaption(clockSeconds, TwoDigits(elapsedSeconds));
}
