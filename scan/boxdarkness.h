#pragma once

#include <opencv2/core.hpp>

// Where to look at one box in a straightened sheet, in its pixels.
struct BoxPlace
{
    cv::Rect2d box;  // the printed square, outer edge
    double inset;    // from the outer edge to the part that is measured: border and slack
    double ringFrom; // the paper around the box, from this far out …
    double ringTo;   // … to this far, clear of the neighbouring boxes
};

// How dark the inside of a box is, from 0 (the paper around it) to 1 (the darkest print on the
// page, inkLevel). Against the page's own levels rather than a fixed grey, so that a grey scan, a
// dim photo and a crisp print read alike. NaN when the paper is hardly lighter than the ink.
double boxDarkness(const cv::Mat &sheet, const BoxPlace &place, double inkLevel);
