/*
 * Renders the program's two windows and two of Qt's dialogs in the light and the dark look, and
 * fails where a part stands out too little from its surroundings. A test first sets the scheme,
 * then builds and grabs the window, and names the parts to measure as rectangles in window
 * coordinates. failures() picks the measure and limit for each part and gathers the shortfalls
 * into one report, which must stay empty. The rectangles are used directly as pixel positions in
 * the picture, which holds at a device pixel ratio of 1.
 */
#include "authoring/authoringrun.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/uifixtures.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/checklistbox.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/intspinedit.h"
#include "ui/common/look.h"
#include "ui/common/prompts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QtMath>

#include <algorithm>
#include <map>

// Contrast ratios as the author sees them: measured on the pixels of the rendered windows, each
// part against the colour around it.
namespace {

// The least ratios that WCAG level AA asks for: this one for text of normal size, the next for the
// outlines of controls and other graphics.
constexpr double TextRatio = 4.5;
constexpr double EdgeRatio = 3.0;

// Relative luminance, from 0 for black to 1 for white. Each channel is first turned from its sRGB
// value into linear light, then weighted; the weights add up to 1, and green counts most. Alpha is
// ignored.
double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

// The lighter colour always goes on top, so the order of the arguments does not matter. The result
// runs from 1 for equal colours to 21 for black on white: 1.05 / 0.05.
double contrast(QRgb a, QRgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

using Pixels = std::vector<QRgb>;

Pixels pixelsIn(const QImage &image, const QRect &area, const QRect &except = {})
{
    Pixels pixels;
    // Clipping to the picture keeps pixel() within bounds for a control at the window's border. An
    // area wholly outside gives an empty list. The default for except is an empty rectangle, which
    // contains no point and so leaves nothing out.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!except.contains(x, y))
                pixels.push_back(image.pixel(x, y));
        }
    }
    return pixels;
}

// Needs at least one pixel, since the result is read through the iterator found. Between colours
// that occur equally often the one with the lowest value wins, because the map is sorted and
// max_element keeps the first.
QRgb mostCommon(const Pixels &pixels)
{
    std::map<QRgb, int> counts;
    for (const QRgb pixel : pixels)
        ++counts[pixel];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

double strongest(const Pixels &pixels, QRgb against)
{
    // 1 is the ratio of a colour to itself, so an empty list or a part drawn in the background's
    // own colour ends below both limits and is reported.
    double best = 1;
    for (const QRgb pixel : pixels)
        best = std::max(best, contrast(pixel, against));
    return best;
}

// The strongest pixel of a text, glyph or indicator against the colour filling most of its area.
double markRatio(const QImage &image, const QRect &area)
{
    // Smoothed glyphs have many pale pixels at their rims, so the strongest pixel is what counts,
    // not an average. The area must be mainly background, or the ink itself would be taken for it.
    const Pixels pixels = pixelsIn(image, area);
    return strongest(pixels, mostCommon(pixels));
}

// The strongest pixel of the control's two outermost rings against what lies just outside it.
double edgeRatio(const QImage &image, const QRect &area)
{
    // Both frames are two pixels wide. For a control of 100 by 20, outside holds 104 * 24 - 2000 =
    // 496 pixels and ring holds 2000 - 96 * 16 = 464. Text further in cannot help a faint border
    // to pass.
    const Pixels outside = pixelsIn(image, area.adjusted(-2, -2, 2, 2), area);
    const Pixels ring = pixelsIn(image, area, area.adjusted(2, 2, -2, -2));
    return strongest(ring, mostCommon(outside));
}

// One thing to measure. isEdge chooses both how it is measured and which limit applies: true for
// an outline against its surroundings, false for a mark inside its own area.
struct Part
{
    QString name;
    QRect area; // in the window's coordinates
    bool isEdge;
};

// A widget's own coordinates start at its corner, while the picture starts at the window's. A
// rectangle at (0, 0) in a widget placed at (12, 40) in the window therefore becomes one at (12,
// 40).
QRect inWindow(const QWidget &widget, const QRect &local)
{
    return local.translated(widget.mapTo(widget.window(), QPoint(0, 0)));
}

QRect whole(const QWidget &widget)
{
    return inWindow(widget, widget.rect());
}

// Only the style knows where the indicator sits, so it is asked with the same kind of option a
// check box is painted with. initFrom() copies the general state and the rectangle, but not the
// text, which is set separately.
QRect checkIndicator(const QCheckBox &box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    return inWindow(box, box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box));
}

QRect radioIndicator(const QRadioButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return inWindow(
        button, button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button));
}

QRect spinArrows(const QAbstractSpinBox &box)
{
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    // The frame shifts the arrows, and initFrom() does not fill it in. Up and down are then joined
    // into one area, so a single strong arrow is enough for the pair to pass.
    option.frame = box.hasFrame();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const QRect up =
        box.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &box);
    const QRect down =
        box.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, &box);
    return inWindow(box, up.united(down));
}

// An edit's inside, where its text is drawn.
QRect textArea(const QWidget &edit)
{
    // Three pixels are cut from each side, one more than the ring edgeRatio() looks at, so a dark
    // border is not mistaken for legible text.
    return inWindow(edit, edit.rect().adjusted(3, 3, -3, -3));
}

// Measures every part before returning, so one run shows all shortfalls. A part that just reaches
// its limit passes; an edge at 2.41 would add "edit edge 2.41:1; " to the report. The ratios that
// pass are printed as well.
QString failures(const QImage &image, const std::vector<Part> &parts)
{
    QString report;
    for (const Part &part : parts) {
        const double ratio =
            part.isEdge ? edgeRatio(image, part.area) : markRatio(image, part.area);
        const double needed = part.isEdge ? EdgeRatio : TextRatio;
        qInfo("%-28s %5.2f:1 (at least %.1f)", qPrintable(part.name), ratio, needed);
        if (ratio < needed)
            report += QStringLiteral("%1 %2:1; ").arg(part.name).arg(ratio, 0, 'f', 2);
    }
    return report;
}

QImage rendered(QWidget &window, const QString &name)
{
    window.show();
    // A window not yet exposed may lack its final layout, and the rectangles are worked out from
    // that layout. qFatal ends the whole run here, as QVERIFY's plain return does not fit a
    // function with a result.
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("window %s not shown", qPrintable(name));
    // RGB32 has no transparency, so equal colours have equal values and are counted together in
    // mostCommon().
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Pictures for a person to look at, when asked for.
    const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    return image;
}

} // namespace

// The run and the prompts are shared by all rows, while the windows are built anew for each, after
// the scheme is set, and destroyed at its end.
class ContrastTest : public QObject
{
    Q_OBJECT

    AuthoringRun m_run;
    RecordingPrompts m_prompts;

private slots:
    void initTestCase() { Look::applyToApplication(*qApp); }

    // Every check runs in both looks.
    static void schemes()
    {
        QTest::addColumn<Look::Scheme>("scheme");
        QTest::newRow("light") << Look::Scheme::Light;
        QTest::newRow("dark") << Look::Scheme::Dark;
    }

    // Sets the scheme of the current data row for the whole application and returns the name for
    // its pictures: "props" in the dark row gives "props-dark". It is called before any window is
    // built, so that the widgets start out in that look.
    static QString inScheme(const char *window)
    {
        // The variable must be named like the column added in schemes(), because QFETCH looks the
        // value up by that name.
        QFETCH(Look::Scheme, scheme);
        Look::applyScheme(*qApp, scheme);
        return QString::fromLatin1(window) +
               (scheme == Look::Scheme::Dark ? QStringLiteral("-dark") : QStringLiteral("-light"));
    }

    void propertiesWindowIsLegible_data() { schemes(); }
    void propertiesWindowIsLegible()
    {
        const QString shot = inScheme("props");
        TfrmQuestion editor(m_run, m_prompts);
        TfrmProps window(m_run, m_prompts, editor);
        const auto *name = control<QLineEdit>(window, "edName");
        const auto *lowerBound = control<QLineEdit>(window, "ed3");
        const auto *count = control<IntSpinEdit>(window, "seQCount");
        const auto *order = control<QCheckBox>(window, "cbOrder");
        const auto *browse = control<QAbstractButton>(window, "cePathButton");
        const auto *group = control<QGroupBox>(window, "sGroupBox1");
        // The "disabled" parts in the list below mean something only if this field really is
        // disabled; otherwise they would measure an ordinary edit.
        QVERIFY(!lowerBound->isEnabled());
        const QImage image = rendered(window, shot);
        // Some areas are trimmed so that a neighbour cannot lend its contrast: the spin box's text
        // stops 16 pixels short of the right end, where the arrows are, and the group's caption
        // takes only the top 14 pixels of the box.
        const QString report = failures(
            image,
            {
                {"label", whole(*control<QWidget>(window, "sLabel1")), false},
                {"heading", whole(*control<QWidget>(window, "lblQInfo")), false},
                {"edit text", textArea(*name), false},
                {"edit edge", whole(*name), true},
                {"description edge", whole(*control<QWidget>(window, "meDescription")), true},
                {"path edge", whole(*control<QWidget>(window, "cePath")), true},
                {"browse glyph", whole(*browse), false},
                {"spin box text", textArea(*count).adjusted(0, 0, -16, 0), false},
                {"spin box edge", whole(*count), true},
                {"spin box arrows", spinArrows(*count), false},
                {"check box text", whole(*order).adjusted(0, 0, -20, 0), false},
                {"check box indicator", checkIndicator(*order), true},
                {"group caption", inWindow(*group, {0, 0, group->width(), 14}), false},
                {"disabled bound text", textArea(*lowerBound), false},
                {"disabled bound edge", whole(*lowerBound), true},
                {"upper bound edge", whole(*control<QWidget>(window, "seMax2")), true},
                {"button caption", textArea(*control<QWidget>(window, "sbNext")), false},
                {"button edge", whole(*control<QWidget>(window, "sbNext")), true},
            });
        QVERIFY2(report.isEmpty(), qPrintable(report));
    }

    // Qt's own dialogs take the program's look too: the file dialog and the page set-up.
    void qtDialogsAreLegible_data() { schemes(); }
    void qtDialogsAreLegible()
    {
        const QString shot = inScheme("dialogs");
        const auto files = makeTestFileDialog(nullptr, QDir::tempPath());
        // These are object names that Qt itself gives to the children of its file dialog. They
        // exist only in the dialog Qt draws with widgets, not in one supplied by the platform.
        const auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const auto *view = files->findChild<QWidget *>(QStringLiteral("treeView"));
        // "Сохранить" stays disabled until a name is typed; a disabled caption needs no contrast.
        const QList<QAbstractButton *> buttons = files->findChild<QDialogButtonBox *>()->buttons();
        // Exactly two buttons are required because the second is picked by its index below;
        // another number could mean that a different button is measured.
        QVERIFY(name && view && buttons.size() == 2);
        QImage image = rendered(*files, shot + QStringLiteral("-file"));
        QString report = failures(image, {
                                             {"file name edge", whole(*name), true},
                                             {"file list edge", whole(*view), true},
                                             {"button caption", textArea(*buttons[1]), false},
                                             {"button edge", whole(*buttons[1]), true},
                                         });
        files->close();

        QPrinter printer(QPrinter::HighResolution);
        // PDF output lets the dialog work on a machine without any printer installed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        QPageSetupDialog pageSetup(&printer);
        const QList<QRadioButton *> radios = pageSetup.findChildren<QRadioButton *>();
        QVERIFY(radios.size() >= 2);
        image = rendered(pageSetup, shot + QStringLiteral("-page"));
        for (const QRadioButton *radio : radios) {
            // Asked while the dialog is still shown, as isVisible() is false for every child once
            // it is closed. A button on a hidden page has no pixels of its own in the picture, so
            // its rectangle would measure something else.
            if (radio->isVisible() && !radio->isChecked())
                report +=
                    failures(image, {{"unchecked radio button", radioIndicator(*radio), true}});
        }
        pageSetup.close();
        // The report has been carried on from the file dialog, so a failure names the weak parts
        // of both.
        QVERIFY2(report.isEmpty(), qPrintable(report));
    }

    void questionWindowIsLegible_data() { schemes(); }
    void questionWindowIsLegible()
    {
        const QString shot = inScheme("question");
        TfrmQuestion window(m_run, m_prompts);
        window.build();
        auto *list = control<CheckListBox>(window, "lbQList");
        for (int n = 1; n <= 3; ++n)
            window.appendQuestionEntry(QStringLiteral("Вопрос %1").arg(n));
        // The selected first entry and the plain second one give two backgrounds to measure, as
        // the highlight has its own pair of colours in each look.
        list->setCurrentRow(0);
        list->tick(2);
        const auto *mark = control<QCheckBox>(window, "cb1");
        auto *answer = control<QLineEdit>(window, "ed1");
        answer->setText(QStringLiteral("Ответ"));
        const auto *time = control<IntSpinEdit>(window, "seTime");
        const QImage image = rendered(window, shot);
        // visualItemRect() answers in the viewport's coordinates, so the mapping starts from
        // there; starting from the list would be off by the width of its frame. It is asked after
        // rendering, when the entries have their final places.
        const QRect selected = inWindow(*list->viewport(), list->visualItemRect(list->item(0)));
        const QRect plain = inWindow(*list->viewport(), list->visualItemRect(list->item(1)));
        // Splits an entry into tick box and text. With a height of 20 the box area is 24 by 20 and
        // the text starts 24 pixels in, so neither can pass on the strength of the other.
        const int box = plain.height() + 4; // the tick box at the entry's left end
        const QString report = failures(
            image,
            {
                {"selected entry text", selected.adjusted(box, 0, 0, 0), false},
                {"entry text", plain.adjusted(box, 0, 0, 0), false},
                {"unticked tick box", QRect(plain.topLeft(), QSize(box, plain.height())), false},
                {"list edge", whole(*list), true},
                {"question text edge", whole(*control<QWidget>(window, "meQText")), true},
                {"answer check box", checkIndicator(*mark), true},
                {"answer edge", whole(*answer), true},
                {"answer text", textArea(*answer), false},
                {"seconds edge", whole(*time), true},
                {"seconds arrows", spinArrows(*time), false},
                {"button caption", textArea(*control<QWidget>(window, "sbNext")), false},
            });
        QVERIFY2(report.isEmpty(), qPrintable(report));
    }
};

// Supplies the QApplication that initTestCase reaches through qApp and that must exist before the
// first widget is made.
QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
