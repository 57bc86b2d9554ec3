#pragma once

#include "formats/common/importresult.h"

#include <QDialog>
#include <QStringList>

#include <optional>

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
// Read the getters after exec().
class ImportPreview : public QDialog
{
    Q_OBJECT

public:
    ImportPreview(const ImportResult &result, const QStringList &replacedPictures,
                  QWidget *parent = nullptr, ImportReread reread = {});

    qint32 defaultSeconds() const;
    // The file as last shown: read again when the author chose another encoding.
    const ImportResult &result() const { return m_result; }

    QTableWidget *questionTable() const { return tblQuestions; }
    QListWidget *problemList() const { return lbProblems; }
    QListWidget *replacedList() const { return lbReplaced; }
    QSpinBox *secondsBox() const { return seSeconds; }
    QPushButton *acceptButton() const { return sbImport; }
    QLabel *takenLabel() const { return lblTaken; }
    QLabel *sourceLabel() const { return lblSource; }
    QComboBox *encodingBox() const { return cbEncoding; }

private:
    void showResult();
    void fillQuestions();
    void cbEncodingActivated(int index);

    ImportResult m_result;
    ImportReread m_reread;
    bool m_offerEncodings = false; // the guess was doubtful: the author may choose, again and again
    QLabel *lblTaken = nullptr;
    QLabel *lblSource = nullptr;
    QComboBox *cbEncoding = nullptr;
    QLabel *lblProblems = nullptr;

    QTableWidget *tblQuestions = nullptr;
    QListWidget *lbProblems = nullptr;
    QListWidget *lbReplaced = nullptr;
    QSpinBox *seSeconds = nullptr;
    QPushButton *sbImport = nullptr;
};

// Shows the preview modally over parent; answers the default seconds when the author accepts,
// with result replaced by the file as read in the encoding the author chose, if another.
// The windows reach it through Prompts, so that tests answer it without a modal window.
std::optional<qint32> showImportPreview(ImportResult &result, const QStringList &replacedPictures,
                                        const ImportReread &reread, QWidget *parent);
