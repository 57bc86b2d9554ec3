#include "model/test.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/look.h"
#include "ui/common/prompts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Look::applyToApplication(app);

    TTest CurrentTest;
    QtPrompts prompts;
    TfrmQuestion frmQuestion(CurrentTest, prompts);
    TfrmProps frmProps(CurrentTest, prompts, frmQuestion);
    frmProps.show();
    return app.exec();
}
