/*
 * Holds the fixed Russian explanations for failed reads of a test file or a BMP picture. They take
 * no arguments, so a path or line number has to come from the message itself.
 */
#include "model/causes.h"

namespace Causes {

QString testFileTooShort()
{
    return QStringLiteral(
        "Файл повреждён или не является тестом .tsf: в нём меньше строк, чем нужно");
}

QString testFileNumberInvalid()
{
    return QStringLiteral(
        "Файл повреждён или не является тестом .tsf: там, где должно быть число, стоит текст");
}

QString bitmapTooShort()
{
    return QStringLiteral("Файл рисунка обрезан: он короче заголовка рисунка BMP");
}

QString bitmapInvalid()
{
    return QStringLiteral("Файл не является рисунком BMP или повреждён");
}

} // namespace Causes
