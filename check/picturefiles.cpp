/*
 * Turns the picture reader's answer, or the AppError it throws, into a PictureFile.
 */
#include "check/picturefiles.h"

#include "model/apperror.h"
#include "picture/questionpicture.h"

PictureFileOf picturesBeside(const TTest &test)
{
    // Holds a reference, so the test must outlive the returned function.
    return [&test](qint32 n) {
        try {
            return PictureFile{checkQuestionPicture(test.TestPath, n), {}};
        } catch (const AppError &error) {
            return PictureFile{true, error.message()};
        }
    };
}
