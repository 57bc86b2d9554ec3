#include "formats/common/exportfile.h"

#include "formats/aiken/aikenwriter.h"
#include "formats/gift/giftwriter.h"
#include "model/apperror.h"
#include "testfile/atomicfile.h"
#ifdef QUORVEX_HAS_MOODLEXML
#include "formats/moodlexml/moodlexmlwriter.h"
#endif

namespace {

QByteArray moodleBytes(const TTest &test, const std::vector<QImage> &pictures)
{
#ifdef QUORVEX_HAS_MOODLEXML
    return moodleXmlBytes(test, pictures);
#else
    Q_UNUSED(test);
    Q_UNUSED(pictures);
    throw AppError(QStringLiteral("Запись в формате Moodle XML ещё не готова"));
#endif
}

} // namespace

QStringList exportQuestions(const TTest &test, const std::vector<QImage> &pictures,
                            const QString &path, ExportFormat format)
{
    QByteArray bytes;
    QStringList skipped;
    switch (format) {
    case ExportFormat::Gift:
        bytes = giftBytes(test);
        break;
    case ExportFormat::Aiken: {
        AikenOutput aiken = aikenBytes(test);
        bytes = std::move(aiken.bytes);
        skipped = std::move(aiken.skipped);
        break;
    }
    case ExportFormat::MoodleXml:
        bytes = moodleBytes(test, pictures);
        break;
    }
    const WriteResult written = writeFileAtomically(path, bytes);
    if (!written.ok)
        throw AppError(Messages::cannotCreateFile(path, written.reason));
    return skipped;
}
