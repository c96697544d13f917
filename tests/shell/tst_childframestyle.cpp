// The style the program runs with: the container's child frames, whose menu of window commands
// nobody sees, cost no picture-format plugin, and everything else looks as the style it wraps.
#include "shell/childframestyle.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyleFactory>
#include <QTest>

#include <link.h>

using namespace gridcraft;

namespace {

// How many of Qt's picture-format plugins this process has loaded.
int pictureFormatPlugins() {
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && QByteArray(info->dlpi_name).contains("/imageformats/"))
                ++*static_cast<int*>(data);
            return 0;
        },
        &count);
    return count;
}

// A child frame held by a container, as the container builds one; the window in it carries a
// picture of its own, as the program's windows carry the program's.
void showAChildFrame(QMdiArea& area) {
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(picture));
    auto* sub = new QMdiSubWindow(nullptr, Qt::FramelessWindowHint);
    auto* child = new QWidget;
    child->setWindowIcon(QIcon(picture));
    sub->setWidget(child);
    area.addSubWindow(sub, Qt::FramelessWindowHint);
    area.show();
    sub->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
}

}  // namespace

class TestChildFrameStyle : public QObject {
    Q_OBJECT

private slots:
    // First, while this process has loaded no picture-format plugin.
    void aChildFrameAsksNoPictureFormat() {
        QCOMPARE(pictureFormatPlugins(), 0);
        const QString name = QApplication::style()->name();
        useChildFrameStyle();
        auto* style = qobject_cast<ChildFrameStyle*>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(), name);  // the same looks as before
        QMdiArea area;
        showAChildFrame(area);
        QCOMPARE(pictureFormatPlugins(), 0);
        // The frame's commands are all still there, only without pictures.
        QMdiSubWindow* sub = area.subWindowList().first();
        QVERIFY(sub->systemMenu());
        QVERIFY(sub->systemMenu()->actions().size() >= 6);
        for (const QAction* a : sub->systemMenu()->actions()) QVERIFY(a->icon().isNull());
    }

    // The plain style, by contrast, has a child frame load them (so the first check can see it).
    void thePlainStyleLoadsThem() {
        auto* style = qobject_cast<ChildFrameStyle*>(QApplication::style());
        QVERIFY(style);
        QStyle* plain = QStyleFactory::create(style->baseStyle()->name());
        QVERIFY(plain);
        QApplication::setStyle(plain);
        QCOMPARE(pictureFormatPlugins(), 0);
        QMdiArea area;
        showAChildFrame(area);
        QVERIFY(pictureFormatPlugins() > 0);
    }

    // What other windows take from the style is what the style it wraps gives.
    void otherWindowsKeepTheirPictures() {
        const ChildFrameStyle style(QApplication::style()->name());
        QWidget window;
        for (QStyle::StandardPixmap p : {QStyle::SP_MessageBoxWarning, QStyle::SP_TitleBarCloseButton}) {
            const QIcon ours = style.standardIcon(p, nullptr, &window);
            const QIcon theirs = style.baseStyle()->standardIcon(p, nullptr, &window);
            QVERIFY(!ours.isNull());
            QCOMPARE(ours.pixmap(16).toImage(), theirs.pixmap(16).toImage());
        }
    }
};

QTEST_MAIN(TestChildFrameStyle)
#include "tst_childframestyle.moc"
