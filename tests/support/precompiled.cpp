// Compiled only so that the test programs' precompiled header is built once; see
// cmake/QuorvexTests.cmake.
