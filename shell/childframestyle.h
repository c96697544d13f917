#pragma once

#include <QIcon>
#include <QPalette>
#include <QProxyStyle>

#include <map>
#include <utility>
#include <vector>

namespace gridcraft {

// The style the program runs with: the one it would have had (the platform's choice or the one
// -style named), with two differences that nobody sees.
//
// The container's child windows have neither title bar nor control box, so the menu of window
// commands each frame builds for itself is never seen. Its pictures would cost the start-up every
// picture-format plugin Qt has (it asks each whether it reads them), and the frames get none.
//
// The style keeps the pictures it draws in Qt's pixmap cache under names made from the colours'
// palette, and a window with colours of its own gets a palette with a new name each time it is
// built; the names of pictures that went stay behind even when the cache is emptied. So every
// opening of a dialog would leave a little more memory taken. Here a palette is drawn with under
// the name of the first one with the same colours, and a standard picture is made once and handed
// out again, so a window built again draws from the pictures already made.
class ChildFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

    // The palettes drawn with so far, one for each set of colours (for the tests).
    std::size_t paletteCount() const { return palettes_.size(); }

private:
    // Draws with the option's palette replaced for the time of the drawing by the first one seen
    // with the same colours.
    template <class Option, class Draw>
    void withKnownPalette(const Option* option, Draw draw) const;

    mutable std::vector<QPalette> palettes_;
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> icons_;
};

// Makes the application's style a ChildFrameStyle over the one it has (the platform's choice or
// the one -style named).
void useChildFrameStyle();

}  // namespace gridcraft
