#pragma once

enum class BoxState { Empty, Marked, Cancelled, Doubtful };

// The darkness bands of the marking rule: a cross or a hatching marks a box, a box blacked out
// whole is cancelled. A darkness between two bands is doubtful and goes to a person: a reading
// that might be wrong is never decided silently. Measured on generated sheets: blank insides stay
// below 0.03, a light pencil cross reaches about 0.1, a pen cross 0.25-0.35, hatching 0.4-0.65,
// a box blacked out 0.9.
struct DarknessBands
{
    double emptyBelow = 0.05;
    double markedFrom = 0.08;
    double markedBelow = 0.70;
    double cancelledFrom = 0.80;
};

BoxState boxState(double darkness, const DarknessBands &bands = {});
