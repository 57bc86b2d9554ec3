#pragma once

#include "formats/common/importresult.h"
#include "ui/common/prompts.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

// What an import would take, before anything changes: every question taken and how many are not,
// each question left out with its line, the format and encoding the file was read in, the picture
// files it would replace, and the seconds for questions whose file names none. When the encoding
// was only a guess and reread is given, the author may choose another and see the file again.
// When the import changes the question count, it offers grade bounds for the new count too.
// Read the getters after exec().
class ImportPreview : public QDialog
{
    Q_OBJECT

public:
    ImportPreview(const ImportResult &result, const QStringList &replacedPictures,
                  QWidget *parent = nullptr, ImportReread reread = {});

    // The count the test has now; bounds are offered when the import would change it.
    void offerBoundsFrom(qint32 questionCountNow);
    qint32 defaultSeconds() const;
    ImportChoice choice() const;
    // The file as last shown: read again when the author chose another encoding.
    const ImportResult &result() const { return m_result; }

    QTableWidget *questionTable() const { return tblQuestions; }
    QListWidget *problemList() const { return lbProblems; }
    QListWidget *replacedList() const { return lbReplaced; }
    QSpinBox *secondsBox() const { return seSeconds; }
    QCheckBox *boundsBox() const { return cbBounds; }
    QPushButton *acceptButton() const { return sbImport; }
    QLabel *takenLabel() const { return lblTaken; }
    QLabel *sourceLabel() const { return lblSource; }
    QComboBox *encodingBox() const { return cbEncoding; }

private:
    void showResult();
    void fillQuestions();
    void showBounds();
    void cbEncodingActivated(int index);

    ImportResult m_result;
    ImportReread m_reread;
    bool m_offerEncodings = false; // the guess was doubtful: the author may choose, again and again
    std::optional<qint32> m_countNow;
    QLabel *lblTaken = nullptr;
    QLabel *lblSource = nullptr;
    QComboBox *cbEncoding = nullptr;
    QLabel *lblProblems = nullptr;

    QTableWidget *tblQuestions = nullptr;
    QListWidget *lbProblems = nullptr;
    QListWidget *lbReplaced = nullptr;
    QSpinBox *seSeconds = nullptr;
    QCheckBox *cbBounds = nullptr;
    QPushButton *sbImport = nullptr;
};

// Shows the preview modally over parent, for a test of questionCountNow questions; answers the
// author's choice when the author accepts, with result replaced by the file as read in the
// encoding the author chose, if another. The windows reach it through Prompts, so that tests
// answer it without a modal window.
std::optional<ImportChoice> showImportPreview(ImportResult &result,
                                              const QStringList &replacedPictures,
                                              const ImportReread &reread, qint32 questionCountNow,
                                              QWidget *parent);
