// Saves a test as the authoring windows do, for a test to kill from outside: the largest test of
// the given number of questions and variant letter, plain or scrambled, to the given path.
// usage: windowsave PATH plain|scrambled QUESTIONS LETTER
#include "authoring/savetest.h"
#include "model/apperror.h"
#include "tests/support/testbuilders.h"

#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 5)
        return 64;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const SaveForm form =
        std::strcmp(argv[2], "scrambled") == 0 ? SaveForm::Scrambled : SaveForm::Plain;
    const QChar variant = QString::fromUtf8(argv[4]).front();
    try {
        saveTest(largestTest(path, std::atoi(argv[3]), variant), form);
    } catch (const AppError &error) {
        std::fprintf(stderr, "%s\n", error.message().toLocal8Bit().constData());
        return 2;
    }
    return 0;
}
