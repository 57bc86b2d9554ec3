/*
 * Takes a question file from disk to an ImportResult: the bytes are read whole under a size limit,
 * decoded to text, matched to a format and handed to that format's reader. Moodle XML is the
 * exception, as its reader gets the raw bytes. Both entry points meet in importQuestionBytes,
 * which adds the format's name and, where the reader left it empty, the encoding.
 */
#include "formats/common/importfile.h"

#include "formats/aiken/aikenreader.h"
#include "formats/common/foreigntext.h"
#include "formats/common/questionformat.h"
#include "formats/gift/giftreader.h"
#include "formats/moodlexml/moodlexmlreader.h"
#include "formats/numbered/numberedreader.h"
#include "model/apperror.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

ImportResult readText(QuestionFormat format, const QString &text)
{
    switch (format) {
    case QuestionFormat::Gift:
        return readGift(text);
    case QuestionFormat::Aiken:
        return readAiken(text);
    case QuestionFormat::Numbered:
    case QuestionFormat::MoodleXml:
        break;
    }
    return readNumbered(text);
}

} // namespace

ImportResult importQuestionBytes(QByteArrayView bytes, const QString &fileName,
                                 const QString &encoding)
{
    // Moodle XML declares its own encoding, and its reader decodes the bytes by that.
    std::optional<QuestionFormat> format = formatOfFileName(fileName);
    // Stays empty only when the name alone says Moodle XML. XML found by its text is decoded for
    // the detection, yet its reader still gets the raw bytes.
    std::optional<ForeignText> decoded;
    if (format != QuestionFormat::MoodleXml) {
        decoded =
            encoding.isEmpty() ? decodeForeignText(bytes) : decodeForeignText(bytes, encoding);
        format = detectQuestionFormat(fileName, decoded->text);
    }
    ImportResult result = *format == QuestionFormat::MoodleXml ? readMoodleXml(bytes, fileName)
                                                               : readText(*format, decoded->text);
    // An encoding set by the reader stands. For a file named .xml nothing was decoded, so
    // readMoodleXml must have set one.
    if (result.encoding.isEmpty()) {
        result.encoding = decoded->encoding;
        result.encodingConfident = decoded->confident;
    }
    result.format = formatName(*format);
    return result;
}

ImportResult importQuestionFile(const QString &path, const QString &encoding)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(AppError::Kind::CannotOpen,
                       Messages::cannotOpenFile(path, file.errorString()));
    // The size is asked of the open file, so a file that grows meanwhile is still cut off.
    if (file.size() > MaxImportFileSize) {
        throw AppError(AppError::Kind::BadFormat,
                       QStringLiteral("Файл «%1» слишком велик для импорта вопросов: %2 МБ, а "
                                      "можно не больше %3 МБ")
                           .arg(path)
                           .arg(file.size() / (1024 * 1024))
                           .arg(MaxImportFileSize / (1024 * 1024)));
    }
    // One byte past the limit is asked for: a file that grew after the size check then shows as
    // 67108865 bytes and is refused, not taken in part.
    const QByteArray bytes = file.read(MaxImportFileSize + 1);
    if (bytes.size() > MaxImportFileSize || file.error() != QFileDevice::NoError)
        throw AppError(AppError::Kind::CannotOpen,
                       Messages::cannotOpenFile(path, file.errorString()));
    return importQuestionBytes(bytes, QFileInfo(path).fileName(), encoding);
}
