#pragma once

enum class BoxState { Empty, Marked, Cancelled, Doubtful };

// The darkness bands of the marking rule: a cross or a hatching marks a box, a box blacked out
// whole is cancelled. A darkness between two bands is doubtful and goes to a person: a reading
// that might be wrong is never decided silently.
struct DarknessBands
{
    double emptyBelow = 0.08;
    double markedFrom = 0.16;
    double markedBelow = 0.62;
    double cancelledFrom = 0.78;
};

BoxState boxState(double darkness, const DarknessBands &bands = {});
