// A file manager's drag at its smallest: pressing the mouse in this window and moving it drags
// the file named on the command line, offered as its address and as text, as file managers do;
// with --text, a text editor's drag of the words given, offered as text alone.
// usage: dragsource FILE | dragsource --text WORDS
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget
{
public:
    DragSource(const QString &path, bool asText) : m_path(path), m_asText(asText) {}

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        auto *offered = new QMimeData;
        if (m_asText) {
            offered->setText(m_path);
        } else {
            const QUrl url = QUrl::fromLocalFile(m_path);
            offered->setUrls({url});
            offered->setText(url.toString());
        }
        // The drop's target asks for the data after exec() returns, so the drag must outlive it.
        auto *drag = new QDrag(this);
        drag->setMimeData(offered);
        drag->exec(Qt::CopyAction);
    }

private:
    QString m_path;
    bool m_asText;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool asText = arguments.size() == 3 && arguments.at(1) == u"--text";
    if (arguments.size() != (asText ? 3 : 2))
        return 2;
    DragSource source(arguments.last(), asText);
    source.setWindowTitle(QStringLiteral("Drag source"));
    source.setGeometry(0, 0, 120, 120);
    source.show();
    return app.exec();
}
