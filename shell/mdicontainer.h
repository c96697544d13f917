#pragma once

#include "framework/containerwindow.h"
#include "shell/rules/containerrules.h"

#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace gridcraft {

// The frame of the whole program: the main menu and the work area live inside it, in turns.
class MDIContainer : public ContainerWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::MDIContainer;
    explicit MDIContainer(Program& program);

    QMdiArea* mdiArea() const { return area_; }
    // The sub-window that holds the child window, made on first use.
    QMdiSubWindow* holdChild(ProgramWindow* child);
    void showChild(ProgramWindow* child) override;

    // Recomputes LayoutHeight, hides or shows the palette and moves the active child window.
    void resizeStep();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void failed();

    QMdiArea* area_;
    QPointer<QMdiSubWindow> activeChild_;  // the active child window as last told
};

}  // namespace gridcraft
