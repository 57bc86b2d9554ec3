// Reading arbitrary bytes as an Aiken question file: the taken questions always fit a test.
#include "formats/aiken/aikenreader.h"
#include "formats/common/foreigntext.h"
#include "tests/formats/importinvariants.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkImportInvariants(readAiken(decodeForeignText(bytes).text));
    return 0;
}
