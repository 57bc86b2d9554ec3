#pragma once

#include <cstddef>
#include <functional>

// Runs work(i) for every i below count on the machine's cores, and returns when all are done.
// Reading and checking thousands of attempt files is the slow part of the results; each file
// is independent of the others.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)> &work);
