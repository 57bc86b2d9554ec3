/*
 * Keeps one editable test and decides where its question table comes from. Opening a file reads
 * only the header into CurrentTest and keeps the lines, while an import keeps its questions aside;
 * neither fills the table. The first buildQuestionTable call turns the current source into
 * CurrentTest.Questions, and from then on showing, storing and saving work on that table. The
 * load, import and ready flags together pick the source, so each path that changes one has to
 * leave the others consistent.
 */
#include "authoring/authoringrun.h"

#include "authoring/importplan.h"
#include "formats/common/importedquestions.h"
#include "formats/common/importfile.h"
#include "model/answerkey.h"
#include "model/apperror.h"
#include "model/linebreaks.h"
#include "picture/questionpicture.h"
#include "testfile/paths.h"
#include "testfile/reader.h"

#include <algorithm>

namespace {

// The file's header, field by field in the file's order.
void readHeader(const FileLines &lines, TTest &header,
                const AuthoringRun::HeaderFieldRead &fieldRead)
{
    using namespace Layout;
    // Relies on the header constants running without gaps from Name to Res5. A throw while
    // converting a number leaves the earlier fields assigned and already reported through
    // fieldRead.
    for (int k = Name; k <= Res5; ++k) {
        const auto field = HeaderLine(k);
        const QString value = HeaderValue(lines, field);
        switch (field) {
        case Name:
            header.TestName = value;
            break;
        case Disc:
            header.TestDisc = value;
            break;
        case Pass:
            header.TestPass = value;
            break;
        case Desc:
            header.TestDesc = value;
            break;
        case ByOrder:
            header.ByOrder = value == u"1";
            break;
        case QCount:
            header.QCount = storedInteger(value);
            break;
        case Max2:
            header.Max2 = storedInteger(value);
            break;
        case Max3:
            header.Max3 = storedInteger(value);
            break;
        case Max4:
            header.Max4 = storedInteger(value);
            break;
        case Res2:
            header.Res2 = value;
            break;
        case Res3:
            header.Res3 = value;
            break;
        case Res4:
            header.Res4 = value;
            break;
        case Res5:
            header.Res5 = value;
            break;
        }
        if (fieldRead)
            fieldRead(header, field);
    }
}

} // namespace

void AuthoringRun::OpenTest(const QString &path, const HeaderFieldRead &fieldRead)
{
    // Cleared before loading, because LoadTestLines can throw before openLines gets to clear them;
    // the run then counts as having no file. TestPath changes only after the whole header was
    // read.
    m_testLoaded = false;
    m_openedScrambled = false;
    openLines(LoadTestLines(path), fieldRead);
    CurrentTest.TestPath = path;
}

void AuthoringRun::openTestBytes(QByteArray bytes, const HeaderFieldRead &fieldRead)
{
    openLines(unscrambledLines(std::move(bytes)), fieldRead);
}

void AuthoringRun::openLines(FileLines lines, const HeaderFieldRead &fieldRead)
{
    m_testLoaded = false;
    m_openedScrambled = false;
    m_lines = std::move(lines);
    // Runs while m_testLoaded is still false and before the import is dropped, so a header that
    // throws leaves an accepted import as the table's source.
    readHeader(m_lines, CurrentTest, fieldRead);
    // The author's last choice wins: an opened test replaces questions imported before it.
    m_imported.clear();
    m_testLoaded = true;
    m_openedScrambled = m_lines.scrambled;
}

bool AuthoringRun::testFileNamed(const QString &path)
{
    if (isExistingFile(path))
        return true;
    // Only the file flags drop here. An accepted import stays, and fillQuestionTable still prefers
    // it.
    m_testLoaded = false;
    m_openedScrambled = false;
    return false;
}

void AuthoringRun::acceptImport(const ImportResult &result, qint32 defaultSeconds,
                                const QString &testPath)
{
    // Pictures go first because writing them can throw; m_imported then still holds what it held
    // before.
    storePictures(importedPictures(result), testPath);
    m_imported = ::importedQuestions(result, defaultSeconds);
}

std::optional<AuthoringRun::TakenImport> AuthoringRun::importQuestions(const QString &path,
                                                                       const QString &typedPath,
                                                                       const QString &typedName,
                                                                       const PreviewImport &preview)
{
    ImportResult result = importQuestionFile(path);
    const QString testPath = typedPath.isEmpty() ? freeTestPath(path) : typedPath;
    const auto reread = [&path](const QString &encoding) {
        return importQuestionFile(path, encoding);
    };
    const std::optional<ImportChoice> choice =
        preview(result, replacedPictures(importedPictures(result), testPath), reread);
    // Checked after preview, since a reread in another encoding may have replaced result. Up to
    // here no picture is written and the run is unchanged.
    if (!choice || result.questions.empty())
        return std::nullopt;
    acceptImport(result, choice->defaultSeconds, testPath);
    TakenImport taken{testPath, qint32(m_imported.size()), std::nullopt, choice->bounds};
    if (typedName == defaultHeader().TestName)
        taken.testName = importedTestName(result, path);
    return taken;
}

bool AuthoringRun::buildQuestionTable(const AddEntry &addEntry)
{
    if (m_questionsReady)
        return false;
    // Set before filling, so a read error midway leaves a partly filled table that counts as
    // built, and a second call returns false instead of starting over.
    m_questionsReady = true;
    fillQuestionTable(CurrentTest, addEntry);
    return true;
}

const TQuestion &AuthoringRun::showQuestion(qint32 n)
{
    CurrentQ = n;
    TQuestion &q = CurrentTest.question(n);
    // Changes the stored question, not just the view: a count of 9 becomes 6 and 0 becomes 2, and
    // a later save writes that.
    q.ACount = std::clamp(q.ACount, MinAnswerCount, MaxAnswers);
    return q;
}

void AuthoringRun::answerCountChanged(qint32 count)
{
    // CurrentQ is 0 until a question is shown, and may lie past the table after a failed
    // showQuestion; both cases are ignored.
    if (CurrentQ >= 1 && std::size_t(CurrentQ) <= CurrentTest.Questions.size())
        CurrentTest.question(CurrentQ).ACount = count;
}

void AuthoringRun::storeQuestion(qint32 n, const ShownQuestion &shown)
{
    TQuestion &q = CurrentTest.question(n);
    if (shown.text)
        q.QText = storedText(*shown.text);
    q.ACount = shown.answerCount;
    q.Time = shown.seconds;
    // Needs the new ACount, so it follows that assignment.
    q.ARight = buildAnswerKey(shown.marks, q.ACount);
    q.Answers = shown.answers;
    q.HasImage = shown.hasImage;
    if (q.HasImage && !shown.picture.isNull())
        storeQuestionPicture(CurrentTest.TestPath, n, shown.picture);
}

std::optional<QImage> AuthoringRun::questionPicture(qint32 n) const
{
    return loadQuestionPicture(CurrentTest.TestPath, n);
}

TableSource AuthoringRun::tableSource() const
{
    if (m_questionsReady)
        return TableSource::Built;
    // Same precedence as fillQuestionTable: an import outranks an opened file, even when
    // m_testLoaded is true.
    if (!m_imported.empty())
        return TableSource::Import;
    return m_testLoaded ? TableSource::OpenedFile : TableSource::Defaults;
}

UnsavedRun AuthoringRun::unsavedRun(TypedHeader header) const
{
    UnsavedRun run{std::move(header), tableSource(), {}, {}, m_openedScrambled};
    if (run.table == TableSource::Built)
        run.questions = CurrentTest.Questions;
    else if (run.table == TableSource::Import)
        run.questions = m_imported;
    return run;
}

void AuthoringRun::restoreSource(TableSource source, std::vector<TQuestion> questions,
                                 const QString &path, bool openedScrambled)
{
    m_openedScrambled = openedScrambled;
    switch (source) {
    case TableSource::Defaults:
        break;
    case TableSource::OpenedFile:
        // Restores the lines only; CurrentTest's header is not read from them, so its QCount must
        // already be right when the table is built.
        m_lines = LoadTestLines(path);
        m_testLoaded = true;
        m_openedScrambled = m_lines.scrambled;
        break;
    case TableSource::Import:
        m_imported = std::move(questions);
        break;
    case TableSource::Built:
        // Taken before the move, which would leave questions without its size.
        CurrentTest.QCount = qint32(questions.size());
        CurrentTest.Questions = std::move(questions);
        m_questionsReady = true;
        break;
    }
}

TTest AuthoringRun::testAsBuilt(TTest header) const
{
    if (!m_questionsReady)
        fillQuestionTable(header, {});
    return header;
}

void AuthoringRun::fillQuestionTable(TTest &test, const AddEntry &addEntry) const
{
    // Lets callers such as testAsBuilt pass an empty function, which would throw if called.
    const auto entry = [&addEntry](const QString &text) {
        if (addEntry)
            addEntry(text);
    };
    if (!m_imported.empty()) {
        test.QCount = qint32(m_imported.size());
        test.Questions = m_imported;
        for (qint32 n = 1; n <= test.QCount; ++n)
            entry(questionCaption(n));
        return;
    }
    // Sizes the table, so it must precede allocateQuestions: a header count of 0 gives 1 question,
    // 500 gives 200. Imports returned above keep their own number.
    test.QCount = std::clamp(test.QCount, MinQuestionCount, MaxQuestionCount);
    test.allocateQuestions();
    if (m_testLoaded) {
        ReadQuestions(m_lines, test, entry);
        return;
    }
    for (qint32 n = 1; n <= test.QCount; ++n) {
        test.question(n) = defaultQuestion(n);
        entry(test.question(n).QText);
    }
}

void AuthoringRun::requireQuestion(qint32 n) const
{
    // Questions count from 1: with a QCount of 20, both 0 and 21 throw.
    if (n < 1 || n > CurrentTest.QCount)
        throw AppError(AppError::Kind::BadFormat, noSuchQuestion(n));
}

void AuthoringRun::save(SaveForm form, const FileCommitSteps &steps) const
{
    saveTest(CurrentTest, form, steps);
}
