// Reading arbitrary bytes as numbered text: the taken questions always fit a test.
#include "formats/common/foreigntext.h"
#include "formats/numbered/numberedreader.h"
#include "tests/formats/importinvariants.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkImportInvariants(readNumbered(decodeForeignText(bytes).text));
    return 0;
}
