// Peak resident memory of the program with the largest test open in the question editor, beside
// that of a bare Qt Widgets window started the same way, empty or showing one line of text (the
// first text shown loads the font machinery). Separate runs, so that making the test file does
// not count against opening it:
//   memory_probe write FILE; memory_probe open FILE; memory_probe bare; memory_probe text
// Start-up: "memory_probe start" starts the program's window as the program does, Russian texts
// and look included, and prints the time from main to the window shown beside the peak; "bare"
// prints the same time for the bare window.
#include "bench/benchsupport.h"
#include "testfile/writer.h"
#include "tests/support/testbuilders.h"
#include "ui/Props/tfrmprops.h"
#include "ui/common/look.h"
#include "ui/common/russian.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>

#include <cstdio>

namespace {

QByteArray peakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed();
    }
    return "?";
}

void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    const QByteArray mode = argc > 1 ? argv[1] : "";
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == "write" && !path.isEmpty()) {
        SaveTestFile(largestTest(path));
        return 0;
    }
    QApplication app(argc, argv);
    if (mode == "bare" || mode == "text") {
        QWidget window;
        window.resize(506, 433);
        if (mode == "text")
            new QLabel(QStringLiteral("Введите информацию о тесте"), &window);
        window.show();
        settle();
        std::printf("bare Qt Widgets window%s: shown after %lld ms, peak resident %s\n",
                    mode == "text" ? " with a line of text" : "", sinceStart.elapsed(),
                    peakResident().constData());
        return 0;
    }
    if (mode == "start") {
        Russian::applyToApplication(app);
        Look::applyToApplication(app);
        Session session;
        session.props.show();
        settle();
        std::printf("program window, Russian texts loaded: shown after %lld ms, peak resident %s\n",
                    sinceStart.elapsed(), peakResident().constData());
        return 0;
    }
    if (mode != "open" || path.isEmpty()) {
        std::fprintf(stderr, "usage: memory_probe write FILE | open FILE | bare | text | start\n");
        return 2;
    }
    Look::applyToApplication(app);
    Session session;
    session.props.show();
    session.props.OpenTest(path);
    session.props.PrepareQuestions();
    settle();
    std::printf("largest test open in the editor: peak resident %s\n", peakResident().constData());
    return session.prompts.noMessages() ? 0 : 1;
}
