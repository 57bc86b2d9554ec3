#include "formats/common/exportfile.h"

#include "formats/aiken/aikenwriter.h"
#include "formats/gift/giftwriter.h"
#include "formats/moodlexml/moodlexmlwriter.h"
#include "testfile/atomicfile.h"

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
        bytes = moodleXmlBytes(test, pictures);
        break;
    }
    writeFileOrThrow(path, bytes);
    return skipped;
}
