// Saves a test scrambled, as the authoring windows do, for a test to kill from outside: the
// largest test of the given number of questions and variant letter, to the given path. (Their
// plain save is the one quorvex-tsf convert makes.)
// usage: windowsave PATH QUESTIONS LETTER
#include "authoring/savetest.h"
#include "model/apperror.h"
#include "tests/support/testbuilders.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 64;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QChar variant = QString::fromUtf8(argv[3]).front();
    try {
        saveTest(largestTest(path, std::atoi(argv[2]), variant), SaveForm::Scrambled);
    } catch (const AppError &error) {
        std::fprintf(stderr, "%s\n", error.message().toLocal8Bit().constData());
        return 2;
    }
    return 0;
}
