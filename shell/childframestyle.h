#pragma once

#include <QProxyStyle>

namespace gridcraft {

// The container's child windows have neither title bar nor control box, so the menu of window
// commands each frame builds for itself is never seen. Its pictures would cost the start-up every
// picture-format plugin Qt has (it asks each whether it reads them), and the frames get none;
// everything else is drawn by the style the program would have had.
class ChildFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override;
};

// Makes the application's style a ChildFrameStyle over the one it has (the platform's choice or
// the one -style named).
void useChildFrameStyle();

}  // namespace gridcraft
