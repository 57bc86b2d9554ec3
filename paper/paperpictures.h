#pragma once

#include "model/test.h"

#include <QStringList>
#include <QUrl>

class QTextDocument;

// Loads the picture of every question that announces one into document, once for all variants.
// Returns a sentence for each picture that is missing or unreadable; its question prints without
// it.
QStringList addQuestionPictures(QTextDocument &document, const TTest &test);

// The name question n's picture has in the document.
QUrl pictureName(qint32 n);
