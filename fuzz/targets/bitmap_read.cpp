// Reading a picture from arbitrary bytes: a picture, or one of the program's messages.
#include "model/apperror.h"
#include "picture/bitmapfile.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

// Qt's image readers warn about every damaged picture; a fuzzer feeds them little else.
const QtMessageHandler silenced =
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const QImage image =
            bitmapFromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        if (size == 0 && !image.isNull())
            __builtin_trap();
    } catch (const AppError &) {
    }
    return 0;
}
