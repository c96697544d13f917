#pragma once

#include "framework/programwindow.h"
#include "workarea/rules/composition.h"
#include "workarea/rules/modeltable.h"
#include "workarea/rules/workareaflows.h"

#include <QColor>
#include <QImage>
#include <QPointer>

#include <array>
#include <vector>

class QAction;
class QLabel;
class QMimeData;
class QPushButton;

namespace gridcraft {

class WorkSurface;

// The work area: a child window of the container holding the 247 boxes of the model, each with
// a back and a front layer, over the grid lines, and the row of command buttons below them. Its
// commands that ask the user run as WorkAreaFlows, which see the window as a WorkAreaView.
class Display : public ProgramWindow, public WorkAreaView {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Display;

    // Load step: the program's folder as current directory, an empty model, the grid drawn and
    // with it the palette made and shown.
    explicit Display(Program& program);
    ~Display() override;

    QPushButton* Exit1;          // back to the main menu, asking first about unsaved changes
    QPushButton* ClearAll;       // empties every box, asking first about unsaved changes
    QPushButton* PrintAll;       // prints the model on one page
    QPushButton* HideShowGrids;  // shows or hides the grid lines, and the palette with them
    QPushButton* FileSave;       // saves the model through the file dialog
    QPushButton* FileOpen;       // opens a model through the file dialog, asking first about unsaved changes
    QLabel* Label1;              // the grey band under the boxes that the buttons stand on

    // Draws the grid lines in the colour of GridMode into the window's drawing, gives the grid
    // button the caption for the mode, and shows the palette on top (GridShown) or hides it
    // (GridHidden).
    void DrawGrid();
    // Every layer of every box from ModelGrid; 0 and 1000 show nothing.
    void showModel() override;
    // Both layers of every box cleared; ModelGrid's parts set to 0, its reserved values kept.
    void emptyWorkArea() override;
    void setCaption(const QString& caption) override;
    // Sized to the grid without the button row, the client area taken as the picture and
    // printed, and then the window as before: placed, sized, black, the grid drawn again.
    QString printPicture(const QColor& background) override;
    void returnToMenu() override;
    void closePalette() override;
    // As a notification of the window (platform/announcement).
    void say(const QString& words) override;

    // The commands of the buttons and keys.
    void clearModel();
    void leaveForMenu();
    void openModel();
    void saveModel();
    void printModel();
    void toggleGrid();
    void undo();
    void redo();
    // The model's picture, as the thumbnailer exports it, put on the clipboard.
    void copyPicture();
    // Open File with the file already chosen: a model named on the command line or dropped on
    // the work area. The question about unsaved changes comes first when there are any.
    void openNamedModel(const QString& path);

    // The window's background colour (black). Changing it clears the drawing, grid lines and all.
    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const { return background_; }

    // The container's caption from the state (workAreaCaption).
    void updateContainerCaption();

    // Sizes the window (the frame that holds it inside the container), in twips.
    void setWindowSize(int widthTwips, int heightTwips);

    // The client area: the window less its border. It holds the boxes and the button row.
    QWidget* clientArea() const;
    // What has been drawn on the client area and stays there: the grid lines as last drawn,
    // transparent elsewhere; the size of the largest client area so far.
    const QImage& drawing() const { return drawing_; }
    // The rules of the boxes, and the picture a layer shows (null when it shows nothing).
    ModelTable& table() { return table_; }
    const QImage& layerPicture(int box, std::size_t layer) const;
    // What a repaint of the client area copies: background, lines and boxes composed.
    const ComposedPicture& composedPicture() const { return composed_; }

    // The keys of undo, redo and copying the picture, in the work area and in the palette.
    QAction* undoKey() const { return undoKey_; }
    QAction* redoKey() const { return redoKey_; }
    QAction* copyKey() const { return copyKey_; }

    QWidget* firstControl() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLayer(int box, std::size_t layer, int part);
    bool takesDrop(const QMimeData* data) const;
    void paintClient(QPainter& painter, const QRect& area) const;
    QAction* addKey(QList<QKeySequence> keys, void (Display::*command)());
    // Runs one of the flows with the boxes of one command.
    void runFlow(void (WorkAreaFlows::*flow)());
    // The palette answers the work area's keys too while it has the focus.
    void keysAlsoIn(QWidget* palette);
    // Undo or redo, and what a screen reader hears of it.
    void historyStep(bool (ModelTable::*step)(), const QString& done, const QString& none);

    ModelTable table_;
    WorkSurface* client_;
    QColor background_;
    QImage drawing_;
    std::array<std::array<QImage, 2>, BoxCount> pictures_;
    ComposedPicture composed_;
    QAction* undoKey_ = nullptr;
    QAction* redoKey_ = nullptr;
    QAction* copyKey_ = nullptr;
    QPointer<QWidget> keysIn_;  // the palette the keys were given to
};

}  // namespace gridcraft
