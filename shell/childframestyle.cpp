#include "shell/childframestyle.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QStyleOption>

namespace gridcraft {

namespace {

// Sets of colours beyond which palettes are drawn with as they come: the program has a few, and
// a window that made a new one each time would not make the list grow without end.
constexpr std::size_t MostPalettes = 64;

}  // namespace

QIcon ChildFrameStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                    const QWidget* widget) const {
    if (qobject_cast<const QMdiSubWindow*>(widget)) {
        switch (picture) {
            case SP_TitleBarNormalButton:
            case SP_TitleBarMinButton:
            case SP_TitleBarMaxButton:
            case SP_TitleBarCloseButton:
                return {};
            default:
                break;
        }
    }
    // A picture asked for without an option is the same each time, but for the direction of
    // the text (the arrows point the other way from right to left).
    if (option) return QProxyStyle::standardIcon(picture, option, widget);
    const auto key =
        std::pair(picture, widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
    if (const auto known = icons_.find(key); known != icons_.end()) return known->second;
    return icons_[key] = QProxyStyle::standardIcon(picture, option, widget);
}

template <class Option, class Draw>
void ChildFrameStyle::withKnownPalette(const Option* option, Draw draw) const {
    if (!option) return draw(option);
    const QPalette* known = nullptr;
    for (const QPalette& palette : palettes_)
        if (palette.isCopyOf(option->palette) || palette == option->palette) {
            known = &palette;
            break;
        }
    if (!known && palettes_.size() < MostPalettes) {
        palettes_.push_back(option->palette);
        known = &palettes_.back();
    }
    if (!known || known->cacheKey() == option->palette.cacheKey()) return draw(option);
    // The option is the caller's own (options are made for each drawing and handed over as
    // const); its palette is given back as it was as soon as the drawing is over.
    auto* changed = const_cast<Option*>(option);
    const QPalette own = std::exchange(changed->palette, *known);
    draw(changed);
    changed->palette = own;
}

void ChildFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    withKnownPalette(option,
                     [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(element, o, painter, widget); });
}

void ChildFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    withKnownPalette(option,
                     [&](const QStyleOption* o) { QProxyStyle::drawControl(element, o, painter, widget); });
}

void ChildFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    withKnownPalette(option, [&](const QStyleOptionComplex* o) {
        QProxyStyle::drawComplexControl(control, o, painter, widget);
    });
}

void useChildFrameStyle() { QApplication::setStyle(new ChildFrameStyle(QApplication::style()->name())); }

}  // namespace gridcraft
