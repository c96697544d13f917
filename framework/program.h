#pragma once

#include "core/programstate.h"
#include "core/windowid.h"
#include "framework/paletteaside.h"
#include "framework/programwindow.h"
#include "framework/windowhost.h"
#include "framework/windowregistry.h"
#include "palette/rules/catalogue.h"
#include "platform/platform.h"

#include <QObject>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

namespace gridcraft {

class ContainerWindow;

// The program: its shared state, the desktop services, the part pictures and its windows.
// There is one per run (and one per test); nothing else is global. It knows its windows by
// their ids and roles alone: whoever makes the program hands it a factory and a role for each
// (main.cpp hands it the program's own windows, a test may hand it stand-ins). Its jobs are
// each a part of their own: the registry of the windows (windowregistry.h), the wait in a
// modal box (modalwait.h), the palette stepping aside for the boxes (paletteaside.h) and the
// windows' geometry in twips (twipsgeometry.h).
class Program : public QObject, public WindowHost {
    Q_OBJECT
public:
    using Factory = WindowRegistry::Factory;
    struct WindowFactory {
        WindowId id;
        Factory make;
        WindowRole role = WindowRole::Window;
    };

    // A program whose windows these factories make; one that is not given stays unknown, and
    // asking for it ends the program with a message naming it.
    explicit Program(const std::vector<WindowFactory>& windows = {});
    ~Program() override;

    ProgramState& state() { return state_; }
    const ProgramState& state() const { return state_; }
    Platform& platform() { return platform_; }
    // The part pictures, which the palette, the work area, the printout and the clipboard all
    // show: the program's, so that looking one up never builds or shows a window.
    const Catalogue& catalogue() const { return catalogue_; }

    // Starts the program: creates the container, whose load step shows the main menu, and
    // shows it on the desktop.
    void start();

    // The window, created (its load step run) if it does not exist yet.
    ProgramWindow* window(WindowId id);
    // The window if it exists, else nullptr; never creates.
    ProgramWindow* find(WindowId id) const { return registry_.find(id); }
    template <class W>
    W& get() {
        return *static_cast<W*>(window(W::Id));
    }
    template <class W>
    W* existing() const {
        return static_cast<W*>(find(W::Id));
    }
    // The window, created if need be, as the interface it offers its callers: a caller need not
    // know the window's class. A window that does not offer it ends the program.
    template <class Interface>
    Interface& windowAs(WindowId id) {
        auto* offered = dynamic_cast<Interface*>(window(id));
        if (!offered)
            qFatal("Gridcraft: the window %s does not offer what is asked of it", qPrintable(windowName(id)));
        return *offered;
    }
    bool isOpen(WindowId id) const { return find(id) != nullptr; }

    // Show: create if needed, make visible, go on at once. Child windows go into the container.
    void show(WindowId id);
    // Show and wait: as show, modal; returns once the window has been closed, or hidden by the
    // program. Minimised meanwhile (alone or with the container) it is still waited for: only an
    // answer or a close ends the wait. Then the window below it takes the keyboard back.
    void showModal(WindowId id);

    // Every modal box, the program's own and the desktop's message box, opens and closes through
    // these two: while any box is up the palette stays hidden, and it comes back after the last.
    void boxOpened() { paletteAside_.boxOpened(); }
    void boxClosed() { paletteAside_.boxClosed(); }
    bool boxUp() const { return paletteAside_.boxUp(); }

    // The palette shown when the grid is (GridShown), unless a box is up or the container is
    // minimised: un-minimised, on top, without taking the activation.
    void showPalette() { paletteAside_.showPalette(); }
    // The boxes that were minimised come back on top (once the container is restored).
    void restoreBoxes() { paletteAside_.restoreBoxes(); }
    // Asked by every window before it is shown, whoever shows it. False keeps it hidden: the
    // palette waits for the box to go.
    bool readyToShow(ProgramWindow& window) override { return paletteAside_.readyToShow(window); }
    // Hide: keeps the window and its contents.
    void hide(WindowId id);
    // Close: the window's closing check may refuse (false); otherwise the window is destroyed
    // and the next show builds it afresh. Closing a window that is not open does nothing (true).
    bool close(WindowId id);
    // Closes every top-level window but the container (the palette and the boxes), whose closing
    // checks do not refuse.
    void closeTopLevelWindows();
    // Ends the program at once: every window goes, no closing check runs.
    void endProgram();

    // Moves the window to its place from the placement table for the current LayoutHeight.
    void place(WindowId id) override;
    // Moves the window to left, top (twips; child windows within the container's client area,
    // others on the screen), and gives it the width and height when they are given.
    void move(WindowId id, int left, int top, std::optional<QSize> size = std::nullopt);
    void resize(WindowId id, QSize size);
    // Left, top, width and height of the window in twips (as move takes them).
    QRect geometry(WindowId id) const;

    // What the windows may do with the container; only the shell knows the container itself.
    // The container as the owner of the top-level windows (their parent), nullptr before it is made.
    QWidget* containerWindow() const;
    // Sets the container's caption; does nothing before it is made.
    void setContainerCaption(const QString& caption);
    // Left and top of the container's frame in twips, screen coordinates.
    QPoint containerTopLeft() const;

    // The container itself, for the shell and the tests; nullptr before it is made.
    ContainerWindow* container() const;

    // Called by every window's constructor, before its load step does anything else, so that
    // the load step can already find the window by its name.
    void adopt(WindowId id, ProgramWindow* window) override { registry_.adopt(id, window); }

    // A window that was closed some other way than close() (by the window manager, say) tells
    // the registry here, so that it too is destroyed and rebuilt at the next show.
    void closedByItself(ProgramWindow& window) override;

    // The model in the work area may have changed, or been saved, given up or replaced: the
    // boxes say so after every step that changed them, the file commands once they are over.
    // Whoever keeps a copy of an unsaved model listens (modelTouched).
    void touchModel() { emit modelTouched(); }

    // The factory for a window, in place of the one given; its role stays.
    void setFactory(WindowId id, Factory factory) { registry_.setFactory(id, std::move(factory)); }
    // What endProgram does after the windows are gone; quits the application by default.
    void setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

signals:
    void windowClosed(WindowId id);
    void modelTouched();

private:
    void forget(WindowId id);

    ProgramState state_;
    Platform platform_;
    Catalogue catalogue_;
    WindowRegistry registry_;
    PaletteAside paletteAside_{registry_, state_};
    std::function<void()> endHandler_;
};

}  // namespace gridcraft
