// Importing arbitrary bytes as a question file whose name tells nothing, as a ".txt" is: the
// format is found from the whole text and the encoding guessed from the bytes, then the bytes are
// read again in an encoding the first byte picks, as when the author chooses one in the preview.
// Either way the taken questions fit a test and the report names format and encoding, or the
// file is refused with a message.
#include "formats/common/foreigntext.h"
#include "formats/common/importfile.h"
#include "model/apperror.h"
#include "tests/formats/importinvariants.h"

#include <cstddef>
#include <cstdint>

namespace {

void importAndCheck(QByteArrayView bytes, const QString &encoding)
{
    try {
        const ImportResult result =
            importQuestionBytes(bytes, QStringLiteral("questions.txt"), encoding);
        checkImportInvariants(result);
        if (result.format.isEmpty() || result.encoding.isEmpty())
            __builtin_trap();
    } catch (const AppError &error) {
        if (error.message().isEmpty())
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    importAndCheck(bytes, {});
    if (size > 0) {
        static const QStringList encodings = foreignEncodings();
        importAndCheck(bytes, encodings[data[0] % encodings.size()]);
    }
    return 0;
}
