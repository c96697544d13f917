#pragma once

#include "core/windowid.h"
#include "framework/windowhost.h"

#include <QWidget>

#include <concepts>

namespace gridcraft {

class Program;

// Base of every window of the program. The constructor is the window's load step; the
// activate step runs each time the window becomes the active window (for a child window of the
// container: each time it becomes the container's active child).
class ProgramWindow : public QWidget {
    Q_OBJECT
public:
    // `program` is the Program, which holds the window as its WindowHost.
    template <class P>
    requires std::derived_from<P, WindowHost> ProgramWindow(P& program, WindowId id,
                                                            QWidget* parent = nullptr,
                                                            Qt::WindowFlags flags = {})
        : ProgramWindow(program, static_cast<WindowHost&>(program), id, parent, flags) {}

    WindowId windowId() const { return id_; }
    Program& program() const { return program_; }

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
    ProgramWindow(Program& program, WindowHost& host, WindowId id, QWidget* parent, Qt::WindowFlags flags);

    Program& program_;
    WindowHost& host_;
    WindowId id_;
};

}  // namespace gridcraft
