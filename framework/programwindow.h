#pragma once

#include "core/windowid.h"

#include <QWidget>

namespace gridcraft {

class Program;

// Base of every window of the program. The constructor is the window's load step; the
// activate step runs each time the window becomes the active window (for a child window of the
// container: each time it becomes the container's active child).
class ProgramWindow : public QWidget {
    Q_OBJECT
public:
    ProgramWindow(Program& program, WindowId id, QWidget* parent = nullptr,
                  Qt::WindowFlags flags = {});

    WindowId windowId() const { return id_; }
    Program& program() const { return program_; }

    // The tag text the container reads to recognise the active window ("" unless set).
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Runs the activate step. By default the window moves to its place in the placement table.
    virtual void activateStep();

    // The control that has the keyboard when the window opens: by default the first in its tab
    // order.
    virtual QWidget* firstControl() const;

    // Every showing, by whatever call, asks the program first (see Program::readyToShow).
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;

private:
    Program& program_;
    WindowId id_;
    QString tag_;
};

}  // namespace gridcraft
