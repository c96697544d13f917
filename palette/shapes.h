#pragma once

#include "framework/programwindow.h"
#include "palette/iconframepage.h"
#include "palette/rules/catalogue.h"
#include "widgets/controls.h"

#include <QRect>

#include <array>

class QPushButton;

namespace gridcraft {

// The palette: a floating window with six pages of 40 part pictures each. A left click on a
// picture makes its part the current part; << and >> turn the pages; Help lays a short text
// over the page. It is made by the work area when that opens and closed when it is left.
class Shapes : public ProgramWindow, public PaletteChoices {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Shapes;
    static constexpr int PageCount = Catalogue::PageCount;

    explicit Shapes(Program& program);

    // The picture of PicSource(n): the picture of part n, empty for part 0.
    const QImage& picture(int n) const override;

    // The page frames, index 0..5; only the frame of CurrentPage is visible.
    QWidget* IconFrame(int page) const;
    QPushButton* PrevFrame;  // turns to the page before; beeps on the first
    QPushButton* Help1;      // lays the help text over the page, or takes it away again
    QPushButton* NextFrame;  // turns to the page after; beeps on the last
    ReadOnlyText* HelpText;  // the help, hidden until Help1 is clicked

    // The caption of a page frame (0..5).
    static QString pageCaption(int page);
    // Where PicSource(n) lies in its page frame, in pixels; part 0 has none (it is hidden).
    static QRect picSourceRect(int n);
    // The part whose picture lies under a point of page frame `page`, if any.
    static int partAtPixel(int page, QPoint pixel);
    // The help text: six paragraphs joined by an empty line (CR LF twice); the last one tells the
    // keys that do without the mouse.
    static QString helpParagraphs();

    // The key that takes the keyboard from the work area to the palette and back.
    static constexpr QKeyCombination PaletteKey{Qt::Key_F6};
    // The palette made the active window, with the keyboard's highlight on the page on view.
    void takeKeyboard();

    // A click on PicSource(n), n = 1..240: the chosen part, and the next release on a box is
    // no longer swallowed.
    void PicSource_Click(int n);
    // The part the user chose last: CurrentPart, or the part kept aside while an erase is under
    // way in the work area.
    int chosenPart() const override;
    void choosePart(int n) override { PicSource_Click(n); }
    // How a screen reader names the chosen part: its number and description, and that it is
    // the one picked.
    static QString pickedName(int part);
    QString chosenName(int part) const override { return pickedName(part); }

    // The keyboard's highlight on the page on view: the part of the highlighted cell, and
    // whether the highlight shows (only while the page has the focus from the keyboard).
    int highlightedPart() const;
    bool highlightShown() const;

protected:
    // The user cannot close the palette (where the desktop still offers a way to); only the
    // program closes it.
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void NextFrame_Click();
    void PrevFrame_Click();
    void Help1_Click();
    void showPage(int from, int to);
    void keepOuterSize();
    void fitHelpText();

    std::array<IconFramePage*, PageCount> frames_{};
    QSize frame_{0, 0};       // what the window manager's frame adds to the client area; none said yet
    bool helpShown_ = false;  // the help text is up; Help1's caption offers the other way
};

}  // namespace gridcraft
