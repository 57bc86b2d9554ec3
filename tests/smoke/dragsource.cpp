// A file manager's drag at its smallest: pressing the mouse in this window and moving it drags
// the file named on the command line, offered as its address and as text, as file managers do.
// usage: dragsource FILE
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
    explicit DragSource(const QString &path) : m_url(QUrl::fromLocalFile(path)) {}

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        auto *offered = new QMimeData;
        offered->setUrls({m_url});
        offered->setText(m_url.toString());
        // The drop's target asks for the data after exec() returns, so the drag must outlive it.
        auto *drag = new QDrag(this);
        drag->setMimeData(offered);
        drag->exec(Qt::CopyAction);
    }

private:
    QUrl m_url;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QApplication::arguments().size() != 2)
        return 2;
    DragSource source(QApplication::arguments().at(1));
    source.setWindowTitle(QStringLiteral("Drag source"));
    source.setGeometry(0, 0, 120, 120);
    source.show();
    return app.exec();
}
