// How quickly quorvex-take moves on and starts, with the largest test the program allows and a
// picture for every question. Separate runs, so that making the files does not count:
//   take_probe write FOLDER   the largest test and 200 pictures of 1024 × 768 in FOLDER
//   take_probe next FOLDER    gives the whole test, timing each "Далее" until the next question
//                             is painted (the attempt file is written on the way), and prints
//                             the median, the 95th percentile and the slowest
//   take_probe start FOLDER   the time from main to the start screen shown, Russian texts and
//                             look included; compare with "memory_probe start"
//   take_probe compare FOLDER [RUNS]
//                             starts "take_probe start" and "memory_probe start" (the
//                             authoring program's window) by turns, RUNS times each (9 unless
//                             given), and prints the median time from starting the process to
//                             its window shown, loading of libraries included, and the ratio
#include "picture/questionpicture.h"
#include "take/takesetup.h"
#include "take/takewindow.h"
#include "testfile/writer.h"
#include "tests/support/testbuilders.h"
#include "ui/common/look.h"
#include "ui/common/russian.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Answers nothing and shows nothing: the measured steps must not wait for a person.
class SilentTakePrompts : public TakePrompts
{
public:
    void showError(const QString &text, const QString &) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    bool confirmLeave() override { return true; }
    std::optional<QString> askPassword() override { return std::nullopt; }
    bool offerResume(qint32, qint32) override { return false; }
    bool offerKeepPreview() override { return false; }
};

QString testPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("Большой.tsf"));
}

void writeFiles(const QString &folder)
{
    TTest test = largestTest(testPath(folder));
    test.TestPass.clear();
    QImage picture(1024, 768, QImage::Format_RGB888);
    for (qint32 n = 1; n <= test.QCount; ++n) {
        test.question(n).HasImage = true;
        picture.fill(QColor::fromHsv(n % 360, 200, 200));
        QPainter(&picture).drawText(picture.rect(), Qt::AlignCenter, QString::number(n));
        storeQuestionPicture(test.TestPath, n, picture);
    }
    SaveTestFile(test);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct Window
{
    SystemClock clock;
    SilentTakePrompts prompts;
    TakeWindow window;

    explicit Window(const QString &folder)
        : window(readTakenTest(testPath(folder)),
                 {QDir(folder).filePath(QStringLiteral("результаты")), false, false, false}, clock,
                 *QRandomGenerator::system(), prompts)
    {
        prepareResultsFolder(QDir(folder).filePath(QStringLiteral("результаты")));
        window.showAsAsked();
        settle();
    }
};

int next(const QString &folder)
{
    Window w(folder);
    w.window.findChild<QLineEdit *>(QStringLiteral("edSurname"))->setText(QStringLiteral("Иванов"));
    w.window.findChild<QLineEdit *>(QStringLiteral("edClass"))->setText(QStringLiteral("9Б"));
    w.window.findChild<QPushButton *>(QStringLiteral("sbStart"))->click();
    settle();
    auto *next = w.window.findChild<QPushButton *>(QStringLiteral("sbNext"));
    std::vector<qint64> ms;
    QElapsedTimer timer;
    while (!w.window.run()->isOver()) {
        timer.start();
        next->click();
        w.window.repaint();
        ms.push_back(timer.nsecsElapsed() / 1000);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("\"Далее\" to the next question painted, %zu steps: median %.1f ms, 95th "
                "percentile %.1f ms, slowest %.1f ms\n",
                ms.size(), double(ms[ms.size() / 2]) / 1000,
                double(ms[ms.size() * 95 / 100]) / 1000, double(ms.back()) / 1000);
    return 0;
}

// Milliseconds from starting program until it has printed that its window is shown.
double startUpMs(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    while (!process.canReadLine() && process.waitForReadyRead(30000)) {
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    process.waitForFinished(30000);
    return process.exitCode() == 0 ? ms : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int compare(const QString &folder, int runs)
{
    const QString here = QCoreApplication::applicationDirPath();
    std::vector<double> take, authoring;
    for (int i = 0; i < runs; ++i) {
        take.push_back(startUpMs(here + QStringLiteral("/take_probe"), {"start", folder}));
        authoring.push_back(startUpMs(here + QStringLiteral("/memory_probe"), {"start"}));
        if (take.back() < 0 || authoring.back() < 0) {
            std::fprintf(stderr, "a probe failed\n");
            return 1;
        }
    }
    const double ratio = median(take) / median(authoring);
    std::printf("start-up, median of %d: quorvex-take %.0f ms, authoring program %.0f ms, ratio "
                "%.2f (%s 1.2)\n",
                runs, median(take), median(authoring), ratio, ratio <= 1.2 ? "within" : "above");
    return ratio <= 1.2 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    const QByteArray mode = argc > 1 ? argv[1] : "";
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (folder.isEmpty() ||
        (mode != "write" && mode != "next" && mode != "start" && mode != "compare")) {
        std::fprintf(stderr, "usage: take_probe write FOLDER | next FOLDER | start FOLDER | "
                             "compare FOLDER [RUNS]\n");
        return 2;
    }
    if (mode == "compare") {
        QCoreApplication app(argc, argv);
        return compare(folder, argc > 3 ? std::max(1, std::atoi(argv[3])) : 9);
    }
    QApplication app(argc, argv);
    if (mode == "write") {
        writeFiles(folder);
        return 0;
    }
    if (mode == "next")
        return next(folder);
    Russian::applyToApplication(app);
    Look::applyToApplication(app);
    Window w(folder);
    std::printf("quorvex-take start screen, Russian texts loaded: shown after %lld ms\n",
                sinceStart.elapsed());
    return 0;
}
