#include "model/test.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/look.h"
#include "ui/common/prompts.h"
#include "ui/common/russian.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(QUORVEX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvex"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvex.png")));
    Russian::applyToApplication(app);
    Look::applyToApplication(app);

    TTest CurrentTest;
    QtPrompts prompts;
    TfrmQuestion frmQuestion(CurrentTest, prompts);
    TfrmProps frmProps(CurrentTest, prompts, frmQuestion);
    frmProps.show();
    // A file named on the command line, as the file manager passes a double-clicked test, opens
    // as a file chosen in the dialog would.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        frmProps.openChosenFile(arguments.at(1));
    return app.exec();
}
