#pragma once

#include "check/testchecker.h"
#include "model/test.h"

// Answers what lies where question n's picture file belongs beside the test's file, as print and
// the editor would find it: judged by the picture reader from its headers and size, so a large
// picture is not decoded and a pipe is not waited on. Reads the test's path at each call.
PictureFileOf picturesBeside(const TTest &test);
