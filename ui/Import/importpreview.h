#pragma once

#include "formats/common/importresult.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

// What an import would take, before anything changes: every question taken, every question left
// out with its line, the picture files it would replace, and the seconds for questions whose
// file names none. Read the getters after exec().
class ImportPreview : public QDialog
{
    Q_OBJECT

public:
    ImportPreview(const ImportResult &result, const QStringList &replacedPictures,
                  QWidget *parent = nullptr);

    qint32 defaultSeconds() const;

    QTableWidget *questionTable() const { return tblQuestions; }
    QListWidget *problemList() const { return lbProblems; }
    QListWidget *replacedList() const { return lbReplaced; }
    QSpinBox *secondsBox() const { return seSeconds; }
    QPushButton *acceptButton() const { return sbImport; }

private:
    void fillQuestions(const ImportResult &result);

    QTableWidget *tblQuestions = nullptr;
    QListWidget *lbProblems = nullptr;
    QListWidget *lbReplaced = nullptr;
    QSpinBox *seSeconds = nullptr;
    QPushButton *sbImport = nullptr;
};

// Shows the preview modally over parent; answers the default seconds when the author accepts.
// The main window calls it through this type so that tests answer it without a modal window.
using ShowImportPreview = std::function<std::optional<qint32>(
    const ImportResult &, const QStringList &replacedPictures, QWidget *parent)>;
std::optional<qint32> showImportPreview(const ImportResult &result,
                                        const QStringList &replacedPictures, QWidget *parent);
