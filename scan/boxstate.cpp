/*
 * Sorts a darkness into the bands, with NaN and the gaps left doubtful.
 */
#include "scan/boxstate.h"

#include <cmath>

BoxState boxState(double darkness, const DarknessBands &bands)
{
    if (std::isnan(darkness))
        return BoxState::Doubtful;
    if (darkness < bands.emptyBelow)
        return BoxState::Empty;
    if (darkness >= bands.markedFrom && darkness < bands.markedBelow)
        return BoxState::Marked;
    if (darkness >= bands.cancelledFrom)
        return BoxState::Cancelled;
    // By default, 0.06 and 0.75 both end here.
    return BoxState::Doubtful;
}
