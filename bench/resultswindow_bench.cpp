// The results window filled for a school: 10,000 finished attempts of a 200-question test,
// analysed and shown as tables and charts. results_bench measures the analysis alone; the
// difference is what the window adds.
#include "bench/benchsupport.h"
#include "model/grading.h"
#include "results/classanalysis.h"
#include "tests/support/testbuilders.h"
#include "ui/Results/resultswindow.h"

#include <QRandomGenerator>
#include <QTest>

// Times the analysis alone and then the window showing the same data, both on one synthetic class
// held in memory. Qt Test runs initTestCase once before the benchmarks, which read the group it
// leaves in m_read and do not change it.
class ResultsWindowBench : public QObject
{
    Q_OBJECT

    ResultsFolders m_read;
    GoingOnPrompts m_prompts;

private slots:
    void initTestCase()
    {
        ResultsGroup group;
        group.testName = QStringLiteral("Большой тест");
        group.test = largestTest(QStringLiteral("Большой.tsf"));
        // The fixed seed gives every run the same attempts, so timings can be compared.
        QRandomGenerator random(21);
        for (int s = 0; s < 10000; ++s) {
            ClassAttempt a;
            a.surname = QStringLiteral("Ученик%1").arg(s);
            a.className = QStringLiteral("%1А").arg(s % 11 + 1);
            a.started = QDateTime(QDate(2026, 12, 21), QTime(9, 0), Qt::OffsetFromUTC, 10800);
            a.finished = a.started.addSecs(3600);
            a.state = ClassAttempt::State::Finished;
            const double ability = random.generateDouble();
            for (qint32 n = 1; n <= MaxQuestionCount; ++n) {
                const bool right = random.generateDouble() < ability;
                // The key is 2 and 5.
                const quint8 chosen = right ? quint8(0b10010) : quint8(1u << random.bounded(6));
                // chosen is a bit mask with answer k at bit k - 1: 0b10010 is answers 2 and 5. A
                // wrong choice sets one bit of six, so it cannot equal the key.
                a.questions.push_back({n, chosen, right, qint32(random.bounded(120))});
            }
            group.attempts.push_back(std::move(a));
        }
        m_read.groups.push_back(std::move(group));
    }

    void analysisOnly()
    {
        const ResultsGroup &group = m_read.groups.front();
        QBENCHMARK {
            analyseClass(group.test, group.attempts, AttemptChoice::Best);
        }
    }

    void analysisTablesAndCharts()
    {
        // Built and shown before the measured block, so the window's construction is not counted.
        ResultsWindow window(m_prompts);
        window.show();
        // Events are processed inside the block so that work the window posts for later is counted
        // too.
        QBENCHMARK {
            window.showResults(m_read);
            QCoreApplication::processEvents();
        }
    }
};

QTEST_MAIN(ResultsWindowBench)
#include "resultswindow_bench.moc"
