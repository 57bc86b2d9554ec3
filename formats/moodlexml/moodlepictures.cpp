/*
 * Picks the one picture a question keeps and notes what stood in the way. Candidates are tried in
 * order, and the first in an accepted format that passes both size limits and decodes is returned.
 * Sizes are checked from the header before decoding. The total of decoded bytes carries over
 * between calls, so one MoodlePictures object must serve all questions of a file for the file
 * limit to hold.
 */
#include "formats/moodlexml/moodlepictures.h"

#include "formats/common/htmltext.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

constexpr qint64 BytesPerPoint = 4;

// Pictures in the files first, then pictures written into the text itself as data addresses; no
// more than a text may name, as each costs a decoder run.
std::vector<QByteArray> pictureCandidates(const MoodleQuestion &raw, const QStringList &sources)
{
    std::vector<QByteArray> candidates(
        raw.pictureFiles.begin(),
        raw.pictureFiles.begin() +
            qsizetype(std::min(raw.pictureFiles.size(), std::size_t(MaxImageSources))));
    static const QRegularExpression dataAddress(u"^data:image/[a-z+.-]+;base64,"_qs,
                                                QRegularExpression::CaseInsensitiveOption);
    for (const QString &source : sources) {
        // The cap covers both kinds together, so attached files can leave no room for data
        // addresses.
        if (candidates.size() >= std::size_t(MaxImageSources))
            break;
        const QRegularExpressionMatch match = dataAddress.match(source);
        if (match.hasMatch())
            candidates.push_back(
                QByteArray::fromBase64(source.sliced(match.capturedEnd()).toLatin1()));
    }
    return candidates;
}

} // namespace

QImage MoodlePictures::take(const MoodleQuestion &raw, const QStringList &sources,
                            QStringList &notes)
{
    const QString where = QStringLiteral("Вопрос на строке %1: ").arg(raw.line);
    const std::vector<QByteArray> candidates = pictureCandidates(raw, sources);
    if (candidates.empty()) {
        // A question that neither has nor mentions a picture gets no note.
        if (!sources.isEmpty())
            notes.append(where + u"картинки, на которую ссылается текст, нет в файле; вопрос "
                                 "взят без неё"_qs);
        return {};
    }
    if (candidates.size() > 1)
        notes.append(where + u"картинок несколько, взята первая из читаемых"_qs);
    // Holds the latest size refusal. It is reported only if no later candidate works, and then in
    // preference to the "unreadable" message.
    QString tooLarge;
    for (const QByteArray &candidate : candidates) {
        QBuffer buffer;
        buffer.setData(candidate);
        QImageReader reader(&buffer);
        static const QByteArrayList formats{"png", "jpeg", "gif", "bmp"};
        if (!formats.contains(reader.format()))
            continue;
        const QSize declared = reader.size();
        // Widened to 64 bits before multiplying: 100,000 × 100,000 points would overflow an int.
        // An unknown size is -1 × -1, reckoned as 4 bytes, and passes both checks.
        const qint64 bytes = qint64(declared.width()) * declared.height() * BytesPerPoint;
        if (bytes > m_limits.pictureBytes) {
            tooLarge = QStringLiteral("картинка в %1 × %2 точек слишком велика (можно до %3 млн "
                                      "точек); вопрос взят без неё")
                           .arg(declared.width())
                           .arg(declared.height())
                           .arg(m_limits.pictureBytes / BytesPerPoint / 1'000'000);
            continue;
        }
        // Skips instead of stopping, as a smaller picture further on may still fit.
        if (m_decodedBytes + bytes > m_limits.fileBytes) {
            tooLarge = QStringLiteral("картинки файла вместе заняли бы больше %1 МБ памяти, эта "
                                      "не взята; вопрос взят без неё")
                           .arg(m_limits.fileBytes >> 20);
            continue;
        }
        // A header that hides its size is held to the same bound by the decoder.
        reader.setAllocationLimit(int(std::max<qint64>(m_limits.pictureBytes >> 20, 1)));
        QImage image = reader.read();
        if (image.isNull())
            continue;
        // Adds the real decoded size, not the estimate, and only for the picture returned.
        m_decodedBytes += image.sizeInBytes();
        return image;
    }
    notes.append(where + (tooLarge.isEmpty() ? u"картинку не удалось прочитать (нужен PNG, JPEG, "
                                               "GIF или BMP); вопрос взят без неё"_qs
                                             : tooLarge));
    return {};
}
