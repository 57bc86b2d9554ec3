#pragma once

#include <QString>

// What a reading message means, in the author's words. The messages themselves stay exact, as
// users and the test-taking program's authors know them; these go under them.
namespace Causes {
// A test file that ends before a line it must have ("List index out of bounds (n)").
QString testFileTooShort();
// A number in a test file that is not one ("'x' is not a valid integer value").
QString testFileNumberInvalid();
// A picture file shorter than a bitmap's header ("Stream read error").
QString bitmapTooShort();
// A picture file that is no bitmap, or a damaged one ("Bitmap image is not valid").
QString bitmapInvalid();
} // namespace Causes
