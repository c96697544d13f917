#include "shell/mainmenu.h"

#include "core/colours.h"
#include "core/placement.h"
#include "core/twips.h"
#include "framework/program.h"
#include "palette/rules/catalogue.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace gridcraft {

MainMenu::MainMenu(Program& program)
    : ProgramWindow(program, Id),
      DisplayOpen(commandButton(this, QStringLiteral("DisplayOpen"), tr("&Create"), 3815, 1750, 2000, 400)),
      MainHelp(commandButton(this, QStringLiteral("MainHelp"), tr("&Help"), 3815, 2400, 2000, 400)),
      About(commandButton(this, QStringLiteral("About"), tr("&About.."), 3815, 3050, 2000, 400)),
      ExitProgram(
          commandButton(this, QStringLiteral("ExitProgram"), tr("E&xit Program"), 3815, 4350, 2000, 400)) {
    setFixedSize(pxSize(WorkAreaSize.width(), WorkAreaSize.height()));
    // A screen reader names the window by what it is: it has no caption of its own.
    setAccessibleName(tr("main menu"));
    fillBackground(this, bgrColour(Black));

    if (const auto icon = Catalogue::readIcon(QStringLiteral(":/palette/programicon.ico"))) {
        const QIcon programIcon(QPixmap::fromImage(*icon));
        setWindowIcon(programIcon);
        QApplication::setWindowIcon(programIcon);
    }

    setTabOrder(DisplayOpen, MainHelp);
    setTabOrder(MainHelp, About);
    setTabOrder(About, ExitProgram);
    DisplayOpen->setFocus();

    connect(DisplayOpen, &QPushButton::clicked, this, [this] { create(); });
    connect(MainHelp, &QPushButton::clicked, this, [this] { this->program().showModal(WindowId::HelpAll); });
    connect(About, &QPushButton::clicked, this, [this] { this->program().showModal(WindowId::Licence); });
    connect(ExitProgram, &QPushButton::clicked, this, [this] { exitProgram(); });

    // Load step. Files named without a directory are looked for in the program's folder; when
    // it cannot be entered they are looked for wherever the current directory is.
    program.platform().enterProgramFolder();
    ProgramState& s = program.state();
    s.ProgramTitle = QStringLiteral("Gridcraft Win3 ");
    program.setContainerCaption(s.ProgramTitle);
}

void MainMenu::create() {
    // The work area opens before the menu closes, and the close comes last, so nothing here uses
    // this window after it.
    program().show(WindowId::Display);
    program().close(WindowId::MainMenu);
}

void MainMenu::exitProgram() {
    program().close(WindowId::Shapes);
    program().endProgram();
}

// Tab from the last button goes round to the first, and Shift+Tab from the first to the last,
// straight: going round through the window's frame would give the frame the focus on the way,
// which a screen reader speaks instead of the button.
bool MainMenu::focusNextPrevChild(bool next) {
    QWidget* focus = QApplication::focusWidget();
    if (next && focus == ExitProgram) {
        DisplayOpen->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (!next && focus == DisplayOpen) {
        ExitProgram->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return ProgramWindow::focusNextPrevChild(next);
}

void MainMenu::paintEvent(QPaintEvent* event) {
    ProgramWindow::paintEvent(event);
    // The single-line border of the panel.
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are cut
    // by one. A panel 634 pixels wide gives a rectangle of 633, whose right edge falls on column
    // 633, the last one visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace gridcraft
