#include "paper/paperpictures.h"

#include "model/apperror.h"
#include "picture/questionpicture.h"

#include <QTextDocument>

QUrl pictureName(qint32 n)
{
    return QUrl(QStringLiteral("picture:%1").arg(n));
}

QStringList addQuestionPictures(QTextDocument &document, const TTest &test)
{
    QStringList problems;
    for (qint32 n = 1; n <= qint32(test.Questions.size()); ++n) {
        if (!test.Questions[n - 1].HasImage)
            continue;
        const QString path = PicturePath(test.TestPath, n);
        try {
            const std::optional<QImage> picture = loadQuestionPicture(test.TestPath, n);
            if (!picture)
                problems << QStringLiteral("Вопрос %1 напечатан без рисунка: нет файла %2")
                                .arg(n)
                                .arg(path);
            else if (!picture->isNull())
                document.addResource(QTextDocument::ImageResource, pictureName(n), *picture);
        } catch (const AppError &error) {
            problems << QStringLiteral("Вопрос %1 напечатан без рисунка: %2")
                            .arg(n)
                            .arg(error.message());
        }
    }
    return problems;
}
