#pragma once

#include "authoring/importplan.h"
#include "authoring/savetest.h"
#include "authoring/shownquestion.h"
#include "authoring/unsavedrun.h"
#include "formats/common/importresult.h"
#include "model/test.h"
#include "testfile/filelines.h"
#include "testfile/layout.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One run of editing a test: the record, where its question table comes from (the default
// questions, the file opened last, or an accepted import), and the question the editor shows.
// main owns the one run and hands it to both windows; the tool, the benchmarks and the fuzz
// targets open and build a test through it too.
class AuthoringRun
{
public:
    // Told after each header field is read, with the header read so far, so a field that cannot
    // be read stops an open with the fields before it already shown.
    using HeaderFieldRead = std::function<void(const TTest &header, Layout::HeaderLine field)>;
    using AddEntry = std::function<void(const QString &text)>;
    // Shows what an import would take; answers the author's choice when the author accepts, with
    // result replaced by the file as read again in the encoding the author chose, if another.
    using PreviewImport = std::function<std::optional<ImportChoice>(
        ImportResult &result, const QStringList &replacedPictures, const ImportReread &reread)>;

    // What an accepted import changed of the header the window shows.
    struct TakenImport
    {
        QString testPath;
        qint32 questionCount = 0;
        std::optional<QString> testName;             // nothing when the author's own name stays
        std::optional<std::array<qint32, 3>> bounds; // the grade bounds taken, if any
    };

    TTest CurrentTest;
    // The question the editor shows; question 1 when it opens.
    qint32 CurrentQ = 0;

    // Makes the file at path the table's source in place of an accepted import, reading its
    // header into CurrentTest. Throws AppError as the reader does; the run then has no file.
    void OpenTest(const QString &path, const HeaderFieldRead &fieldRead = {});
    // The same, of a file's bytes already in memory.
    void openTestBytes(QByteArray bytes, const HeaderFieldRead &fieldRead = {});
    // The author named path for the test: true when a file is there to open; otherwise the table
    // will be the default questions.
    bool testFileNamed(const QString &path);
    bool testLoaded() const { return m_testLoaded; }
    // The file opened was scrambled, so a plain save changes how it is stored.
    bool openedScrambled() const { return m_openedScrambled; }

    // The questions result took become the table's source, with defaultSeconds where the file
    // gave none, and their pictures are written beside testPath. Throws AppError
    // "Cannot create file…" for a picture.
    void acceptImport(const ImportResult &result, qint32 defaultSeconds, const QString &testPath);
    const std::vector<TQuestion> &importedQuestions() const { return m_imported; }
    // Reads the question file at path and, when the author accepts preview, accepts the import
    // into typedPath, or into a free path beside the file when none is typed. A typedName still
    // the default one gives way to the file's. Nothing when the author declines or nothing can
    // be taken. Throws AppError as importQuestionFile and acceptImport do.
    std::optional<TakenImport> importQuestions(const QString &path, const QString &typedPath,
                                               const QString &typedName,
                                               const PreviewImport &preview);

    // Builds the question table once, of 1 to 200 questions: the accepted import's (QCount
    // becomes their number), or the opened file's, or QCount default questions. addEntry receives
    // each question's list text in order. False when the table was built already.
    // Throws AppError as ReadQuestions does; the questions read before the error stay filled.
    bool buildQuestionTable(const AddEntry &addEntry = {});
    bool questionsReady() const { return m_questionsReady; }

    // Makes question n current and brings its answer count into what a question can show, 2 to
    // 6. Throws std::out_of_range past the table, with CurrentQ already n.
    const TQuestion &showQuestion(qint32 n);
    // The editor's answer count changed: the current question takes it at once, before it is
    // stored, so hidden answers drop out of the key.
    void answerCountChanged(qint32 count);
    // Stores what the editor shows into question n, then its picture beside the test. Throws
    // AppError "Cannot create file…" for the picture; the fields stored before it stay.
    void storeQuestion(qint32 n, const ShownQuestion &shown);
    // Question n's picture beside the test, nothing when there is none. Throws AppError as
    // loadQuestionPicture does.
    std::optional<QImage> questionPicture(qint32 n) const;

    // Where the table comes from now, or that it is built.
    TableSource tableSource() const;
    // What ending the program now would lose: header as typed, the table's source, and the
    // questions no file holds (the built table or an accepted import).
    UnsavedRun unsavedRun(TypedHeader header) const;
    // Takes up a run kept for recovery: its source, with questions for an import or a built
    // table, and whether the test was opened scrambled; an opened file is read again from path,
    // as nothing was saved since. Throws AppError as OpenTest does.
    void restoreSource(TableSource source, std::vector<TQuestion> questions, const QString &path,
                       bool openedScrambled);

    // header with the question table: the table itself once it is built, otherwise what building
    // it would give now, made on a copy so nothing of the run changes. The check, the export and
    // the paper test all read a test this way.
    TTest testAsBuilt(TTest header) const;
    TTest testAsBuilt() const { return testAsBuilt(CurrentTest); }

    // Throws AppError "В тесте нет вопроса N" when the test has no question n.
    void requireQuestion(qint32 n) const;

    // Writes CurrentTest to its TestPath, as saveTest does.
    void save(SaveForm form, const FileCommitSteps &steps = FileCommitSteps::system()) const;

private:
    void openLines(FileLines lines, const HeaderFieldRead &fieldRead);
    void fillQuestionTable(TTest &test, const AddEntry &addEntry) const;

    FileLines m_lines; // the opened file's lines, still as its bytes
    bool m_testLoaded = false;
    bool m_openedScrambled = false; // kept past an import and a restored table
    std::vector<TQuestion> m_imported;
    bool m_questionsReady = false;
};
