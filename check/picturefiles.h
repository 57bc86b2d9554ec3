#pragma once

#include "check/testchecker.h"
#include "model/test.h"

// Answers whether question n's picture file lies beside the test's file, as the editor would
// find it; reads the test's path at each call.
PictureExists picturesBeside(const TTest &test);
