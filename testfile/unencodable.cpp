#include "testfile/unencodable.h"

#include "model/apperror.h"
#include "testfile/ansitext.h"

#include <algorithm>

bool fitsTestFile(const QString &text)
{
    // Latin and Russian letters always fit; most texts are only these, and a long one is
    // then checked without encoding it.
    const auto common = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 || (u >= 0x410 && u <= 0x44F) || u == 0x401 || u == 0x451;
    };
    if (std::all_of(text.cbegin(), text.cend(), common))
        return true;
    QByteArray scratch;
    return appendAnsi(scratch, text);
}

QString unencodableMessage(const QString &text, const QString &where)
{
    try {
        reportUnencodable(text, where);
    } catch (const AppError &error) {
        return error.message();
    }
}
