#include "look.h"
#include "prompts.h"
#include "test.h"
#include "tfrmprops.h"
#include "tfrmquestion.h"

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
