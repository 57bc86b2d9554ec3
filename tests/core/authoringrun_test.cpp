/*
 * Drives AuthoringRun through the choices that decide where a test's question table comes from:
 * defaults, an opened file or an accepted import. The fixture writes a good file of three
 * questions and a broken one. The parameterised test replays a row's steps, sets the typed count,
 * builds the table and compares it with the preview taken before. The other tests cover single
 * rules, such as building once, failing in the middle of an open, storing and showing a question,
 * and declining an import. Those that change a question build the table first.
 */
#include "authoring/authoringrun.h"
#include "formats/common/importresult.h"
#include "model/apperror.h"
#include "testfile/writer.h"
#include "tests/support/corefixtures.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// OpenBroken and Forget both leave the run without a source, so the table then falls back to
// default questions.
enum class Step { Open, OpenBroken, Forget, Import };

struct SourceCase
{
    const char *name;
    std::vector<Step> steps;
    qint32 typedCount; // what the count box holds when the table is built
    // The table's first texts, and how many questions it has.
    QString firstText;
    // For defaults this is the typed count brought within the limits. For an import it is the
    // number of questions taken: 5 typed and two imported give 2.
    qint32 count;
    // The questions a recovery keeps before the table is built: those no file holds.
    qint32 keptBeforeBuilding;
};

// Each source has its own wording for the first question, so firstText tells which one filled the
// table. In fileAfterTheImport nothing is kept, because opening the file drops the import.
const SourceCase sourceCases[] = {
    {"defaults", {}, 5, QStringLiteral("Вопрос 1"), 5, 0},
    {"openedFile", {Step::Open}, 3, QStringLiteral("из файла 1"), 3, 0},
    {"acceptedImport", {Step::Import}, 5, QStringLiteral("импорт 1"), 2, 2},
    {"importAfterTheFile", {Step::Open, Step::Import}, 5, QStringLiteral("импорт 1"), 2, 2},
    {"fileAfterTheImport", {Step::Import, Step::Open}, 3, QStringLiteral("из файла 1"), 3, 0},
    {"brokenFileAfterAGoodOne",
     {Step::Open, Step::OpenBroken},
     4,
     QStringLiteral("Вопрос 1"),
     4,
     0},
    {"fileNamedThatIsNotThere", {Step::Open, Step::Forget}, 4, QStringLiteral("Вопрос 1"), 4, 0},
    {"countAboveTheLimit", {}, 250, QStringLiteral("Вопрос 1"), MaxQuestionCount, 0},
    {"countBelowOne", {}, 0, QStringLiteral("Вопрос 1"), MinQuestionCount, 0},
};

// The TEST_F cases share this fixture and have no parameter, so SetUp and take must not call
// GetParam.
class AuthoringRunTest : public testing::TestWithParam<SourceCase>
{
protected:
    // Must stay declared before the two paths, which are initialised from it in order of
    // declaration.
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("t.tsf"));
    QString m_broken = m_dir.filePath(QStringLiteral("broken.tsf"));
    AuthoringRun m_run;

    void SetUp() override
    {
        TTest file = freshTest(3, m_path);
        for (qint32 n = 1; n <= 3; ++n)
            file.question(n).QText = QStringLiteral("из файла %1").arg(n);
        SaveTestFile(file);
        // The file ends after its name line. Counting from 0, the next line wanted has index 2,
        // the number in the error that OpenBroken expects.
        ASSERT_TRUE(writeBytes(m_broken, "[test]\r\nname=N\r\n"));
    }

    static ImportResult twoImported()
    {
        ImportResult result;
        for (int n = 1; n <= 2; ++n) {
            ImportedQuestion imported;
            imported.question = defaultQuestion(n);
            imported.question.QText = QStringLiteral("импорт %1").arg(n);
            result.questions.push_back(imported);
        }
        return result;
    }

    void take(Step step)
    {
        switch (step) {
        case Step::Open:
            EXPECT_TRUE(m_run.testFileNamed(m_path));
            m_run.OpenTest(m_path);
            break;
        case Step::OpenBroken:
            EXPECT_APP_ERROR(m_run.OpenTest(m_broken),
                             QStringLiteral("List index out of bounds (2)"));
            break;
        // Naming a path where there is no file is no error: the answer is false, and a test opened
        // before is let go.
        case Step::Forget:
            EXPECT_FALSE(m_run.testFileNamed(m_dir.filePath(QStringLiteral("нет.tsf"))));
            break;
        case Step::Import:
            m_run.acceptImport(twoImported(), 30, m_path);
            break;
        }
    }
};

} // namespace

TEST_P(AuthoringRunTest, tableComesFromTheLastSourceChosen)
{
    const SourceCase &c = GetParam();
    for (Step step : c.steps)
        take(step);
    // Set after the steps, so that a count read from an opened file does not replace it.
    m_run.CurrentTest.QCount = c.typedCount;
    // A copy taken before the build, so that building cannot change what it is compared with.
    const TTest preview = m_run.testAsBuilt();
    EXPECT_EQ(qint32(m_run.unsavedRun({}).questions.size()), c.keptBeforeBuilding);
    QStringList entries;
    // True means that this call built the table. The callback gets one list entry for each
    // question.
    ASSERT_TRUE(m_run.buildQuestionTable([&](const QString &text) { entries.append(text); }));
    const TTest &built = m_run.CurrentTest;
    EXPECT_EQ(built.QCount, c.count);
    // Must stop the test on failure, because front() on an empty table is undefined.
    ASSERT_EQ(qint32(built.Questions.size()), c.count);
    EXPECT_EQ(built.Questions.front().QText, c.firstText);
    EXPECT_EQ(entries.size(), c.count);
    // What the check and the paper read before the table is built is the table building gives.
    EXPECT_EQ(preview.Questions, built.Questions);
    // Once built, the table is kept as a whole whatever its source, including questions from a
    // file, for which nothing was kept before.
    const UnsavedRun kept = m_run.unsavedRun({});
    EXPECT_EQ(kept.table, TableSource::Built);
    EXPECT_EQ(kept.questions, built.Questions);
}

INSTANTIATE_TEST_SUITE_P(Sources, AuthoringRunTest, testing::ValuesIn(sourceCases),
                         [](const testing::TestParamInfo<SourceCase> &param) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique.
                             return std::string(param.param.name);
                         });

// testAsBuilt answers from the opened file without storing anything, so the table stays empty
// until it is built.
TEST_F(AuthoringRunTest, tableIsBuiltOnceAndLookingAtItChangesNothing)
{
    m_run.OpenTest(m_path);
    (void)m_run.testAsBuilt();
    EXPECT_FALSE(m_run.questionsReady());
    EXPECT_TRUE(m_run.CurrentTest.Questions.empty());
    ASSERT_TRUE(m_run.buildQuestionTable());
    m_run.CurrentTest.question(2).QText = QStringLiteral("правка");
    // A second build is refused with false. Filling the table again from the file would lose the
    // edit made above.
    EXPECT_FALSE(m_run.buildQuestionTable());
    EXPECT_EQ(m_run.testAsBuilt().question(2).QText, QStringLiteral("правка"));
}

TEST_F(AuthoringRunTest, badHeaderFieldStopsTheOpenAfterTheFieldsBeforeIt)
{
    ASSERT_TRUE(writeBytes(m_broken, "[test]\r\nname=N\r\ndisc=D\r\npass=\r\ndesc=\r\nbyor=1\r\n"
                                     "qcnt=ten\r\n"));
    // A good file is opened first, so the last check shows that a failed open also drops the test
    // held before.
    m_run.OpenTest(m_path);
    std::vector<Layout::HeaderLine> read;
    QString nameRead;
    // The callback runs after each field that was read. "ten" fails as the question count, so
    // ByOrder is the last field reported.
    EXPECT_APP_ERROR(m_run.OpenTest(m_broken,
                                    [&](const TTest &header, Layout::HeaderLine field) {
                                        read.push_back(field);
                                        nameRead = header.TestName;
                                    }),
                     QStringLiteral("'ten' is not a valid integer value"));
    EXPECT_EQ(read, (std::vector{Layout::Name, Layout::Disc, Layout::Pass, Layout::Desc,
                                 Layout::ByOrder}));
    EXPECT_EQ(nameRead, QStringLiteral("N"));
    EXPECT_FALSE(m_run.testLoaded());
}

// The three questions of the file can be asked for although the table has not been built. 1 and 3
// are the ends of the range, 0 and 4 the first numbers outside it.
TEST_F(AuthoringRunTest, onlyAQuestionOfTheTestCanBeAskedFor)
{
    m_run.OpenTest(m_path);
    for (const qint32 n : {1, 3})
        EXPECT_NO_THROW(m_run.requireQuestion(n)) << n;
    for (const qint32 n : {0, 4, -1})
        EXPECT_APP_ERROR(m_run.requireQuestion(n), QStringLiteral("В тесте нет вопроса %1").arg(n));
}

TEST_F(AuthoringRunTest, storedQuestionTakesWhatTheEditorShows)
{
    ASSERT_TRUE(m_run.buildQuestionTable());
    m_run.CurrentTest.question(1).QText = QStringLiteral("целый длинный текст");
    // text is left unset at first, which tells storeQuestion to keep the stored text.
    ShownQuestion shown;
    shown.answerCount = 3;
    shown.seconds = 40;
    // Index 0 stands for answer 1, so answers 2, 3 and 4 are ticked while only three answers are
    // shown.
    shown.marks = {false, true, true, true, false, false};
    shown.answers = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                     QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")};
    shown.hasImage = true;
    // Only a cut preview was shown: the whole text must stay as it was.
    m_run.storeQuestion(1, shown);
    const TQuestion &q = m_run.CurrentTest.question(1);
    EXPECT_EQ(q.QText, QStringLiteral("целый длинный текст"));
    EXPECT_EQ(q.ARight, QStringLiteral("2;3;")); // the tick on the hidden fourth answer is no key
    EXPECT_EQ(q.Time, 40);
    // The sixth answer is stored although the count is 3, so texts in hidden rows are not lost.
    EXPECT_EQ(q.Answers[5], QStringLiteral("f"));
    EXPECT_TRUE(q.HasImage);
    shown.text = QStringLiteral("первая\nвторая");
    m_run.storeQuestion(1, shown);
    // The editor's single line feed is stored as a carriage return and a line feed.
    EXPECT_EQ(m_run.CurrentTest.question(1).QText, QStringLiteral("первая\r\nвторая"));
}

TEST_F(AuthoringRunTest, shownQuestionBecomesCurrentWithACountItCanShow)
{
    m_run.CurrentTest.QCount = 3;
    ASSERT_TRUE(m_run.buildQuestionTable());
    // A stored count of 0 is raised to 2, 9 is cut to 6, and 4 is left alone.
    for (const auto &[stored, shown] : {std::pair{0, 2}, {9, 6}, {4, 4}}) {
        m_run.CurrentTest.question(2).ACount = stored;
        EXPECT_EQ(m_run.showQuestion(2).ACount, shown);
        // The corrected count is written into the test, not just into the question handed back.
        EXPECT_EQ(m_run.CurrentTest.question(2).ACount, shown);
    }
    EXPECT_EQ(m_run.CurrentQ, 2);
    // No question number is passed: the change goes to the current question, which showQuestion
    // made number 2.
    m_run.answerCountChanged(5);
    EXPECT_EQ(m_run.CurrentTest.question(2).ACount, 5);
}

TEST_F(AuthoringRunTest, importTakesTheFileOnlyWhenThePreviewIsAccepted)
{
    const QString file = m_dir.filePath(QStringLiteral("Оптика.gift"));
    ASSERT_TRUE(writeBytes(file, "::Q1:: Свет {=быстрый ~медленный}\n"));
    QStringList previewed;
    // An empty choice means the preview was declined. The run must then keep its defaults,
    // although the file was read.
    const auto decline = [&](ImportResult &result, const QStringList &, const ImportReread &) {
        previewed.append(result.format);
        return std::optional<ImportChoice>();
    };
    EXPECT_FALSE(m_run.importQuestions(file, {}, defaultHeader().TestName, decline));
    EXPECT_EQ(previewed, QStringList{QStringLiteral("GIFT")});
    EXPECT_EQ(m_run.tableSource(), TableSource::Defaults);

    const auto accept = [](ImportResult &, const QStringList &, const ImportReread &) {
        return std::optional<ImportChoice>(ImportChoice{25, std::nullopt});
    };
    // An empty path and the default name count as nothing typed, so both are taken from the file:
    // "Оптика.gift" gives "Оптика.tsf" beside it and the name "Оптика".
    const auto named = m_run.importQuestions(file, {}, defaultHeader().TestName, accept);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->testPath, m_dir.filePath(QStringLiteral("Оптика.tsf")));
    EXPECT_EQ(named->questionCount, 1);
    EXPECT_EQ(named->testName, QStringLiteral("Оптика"));
    // The 25 in the accepted choice becomes the time of the imported question.
    EXPECT_EQ(m_run.importedQuestions().front().Time, 25);
    // A path and a name the author typed are the author's.
    const auto typed = m_run.importQuestions(file, m_path, QStringLiteral("Мой тест"), accept);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->testPath, m_path);
    EXPECT_FALSE(typed->testName);
}
