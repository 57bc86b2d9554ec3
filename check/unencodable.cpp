/*
 * Tries text against the test file's ANSI encoding by appending it to a throwaway buffer, and
 * hands back as plain text the message of the error that reporting a misfit raises.
 */
#include "check/unencodable.h"

#include "model/apperror.h"
#include "testfile/ansitext.h"

bool fitsTestFile(const QString &text)
{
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
