// The style the program runs with: the container's child frames, whose menu of window commands
// nobody sees, cost no picture-format plugin, everything else looks as the style it wraps, and a
// window built again and again draws from the pictures already made.
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "shell/childframestyle.h"
#include "shell/windows.h"
#include "tests/support/modal.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <link.h>
#include <malloc.h>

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

    // Open and Save, many times over: the file dialog's colours of its own and its folders'
    // pictures make nothing new for the pixmap cache after the first few times, so the heap stays
    // where it was.
    void aWindowBuiltAgainTakesNoMoreMemory() {
        useChildFrameStyle();
        testing::OpenWorkArea w;
        w.state().ModelChanged = 1;
        auto typeAndEnter = [](QWidget* box) {
            auto* d = qobject_cast<FileInfo*>(box);
            QVERIFY(d);
            d->TextBox->selectAll();
            QTest::keyClicks(d->TextBox, QStringLiteral("cycle.pic"));
            QTest::keyClick(d->TextBox, Qt::Key_Return);
        };
        auto saveAndOpen = [&] {
            for (QPushButton* command : {w.display().FileSave, w.display().FileOpen}) {
                testing::ModalAnswers answers(typeAndEnter);
                command->click();
                QVERIFY2(answers.done(), qPrintable(answers.error()));
            }
            QCOMPARE(w.state().ModelFileName, QStringLiteral("cycle.pic"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        constexpr int Warm = 5, Times = 300;
        for (int i = 0; i < Warm; ++i) saveAndOpen();
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < Times; ++i) saveAndOpen();
        const std::size_t after = mallinfo2().uordblks;
        const std::size_t growth = after > before ? after - before : 0;
        const QString said = QStringLiteral("%1 bytes more after %2 times").arg(growth).arg(Times);
        // Drawn with the dialog's own palettes, the style left 75 kB behind each time; what is
        // made once (a timer's first run, say) may fall among these times, so the bound leaves
        // room for it. (The sanitizers' allocator keeps no such count: there both read nothing.)
        QVERIFY2(growth < 512 * 1024, qPrintable(said));
        auto* style = qobject_cast<ChildFrameStyle*>(QApplication::style());
        QVERIFY(style && style->paletteCount() > 0 && style->paletteCount() < 16);
    }
};

QTEST_MAIN(TestChildFrameStyle)
#include "tst_childframestyle.moc"
