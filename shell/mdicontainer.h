#pragma once

#include "shell/programwindow.h"

#include <QPoint>
#include <optional>

class QMdiArea;
class QMdiSubWindow;

namespace gridcraft {

// The rules of the container's resize step, apart from the window.
namespace containerrules {

// LayoutHeight for a container of the given outer height in twips. Exactly 8500 is small.
int layoutHeightFor(int containerHeightTwips);

// Where the active child goes (twips, in the client area), from the placement table; nothing
// when the tag is the container's.
std::optional<QPoint> childPlaceFor(const QString& activeTag, int layoutHeight);

enum class PaletteAction { Keep, Hide, Show };
PaletteAction paletteActionFor(bool minimized, int gridMode);

}  // namespace containerrules

// The frame of the whole program: the main menu and the work area live inside it, in turns.
class MDIContainer : public ProgramWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::MDIContainer;
    explicit MDIContainer(Program& program);

    QMdiArea* mdiArea() const { return area_; }
    // The sub-window that holds the child window, made on first use.
    QMdiSubWindow* holdChild(ProgramWindow* child);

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
};

}  // namespace gridcraft
