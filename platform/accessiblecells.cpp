/*
 * Exposes a self-drawn grid to assistive technology as a tree: a factory wraps the widget, and the
 * wrapper makes one small object per cell when asked and keeps its registered id. Answers about a
 * cell are read from the widget at the time of the question, so no state is copied here. The
 * notify functions send events carrying a cell number, which Qt resolves through the wrapper's
 * child(); cells must therefore come first among the children, numbered from 0.
 */
#include "platform/accessiblecells.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace gridcraft {

namespace {

// A cast across two unrelated bases, which needs the run-time type; null for a null widget or one
// without cells.
AccessibleCells* cellsOf(QWidget* widget) { return dynamic_cast<AccessibleCells*>(widget); }

// One cell: no object of its own, it answers for its widget.
class CellInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CellInterface(QWidget* widget, int cell) : widget_(widget), cell_(cell) {}

    // A client may hold a cell after the widget has gone or its cells have become fewer, so this
    // is asked anew each time: of 40 cells, 39 is valid and 40 is not.
    bool isValid() const override {
        return widget_ && cellsOf(widget_) && cell_ < cellsOf(widget_)->accessibleCellCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? cellsOf(widget_)->accessibleCellName(cell_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // In screen coordinates: a cell at (10, 20) in a widget whose corner is at (100, 200) is
    // reported at (110, 220), its size unchanged.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = cellsOf(widget_)->accessibleCellRect(cell_);
        return QRect(widget_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return isValid() ? cellsOf(widget_)->accessibleCellRole() : QAccessible::Cell;
    }
    // A cell is focused only while its widget has the focus and names it as the focus cell; an
    // invalid cell reports no flags.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.invisible = !widget_->isVisible();
        s.focusable = widget_->focusPolicy() != Qt::NoFocus;
        s.focused = widget_->hasFocus() && cellsOf(widget_)->accessibleFocusCell() == cell_;
        s.selectable = cellsOf(widget_)->accessibleCellsSelectable();
        s.selected = s.selectable && cellsOf(widget_)->accessibleCellSelected(cell_);
        return s;
    }

    // The cast matters: the action base lies at another address than the object itself, and the
    // caller gets a bare void pointer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface && isValid() &&
                       cellsOf(widget_)->accessibleCellsPressable()
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }
    QStringList actionNames() const override {
        return isValid() && cellsOf(widget_)->accessibleCellsPressable() ? QStringList{pressAction()}
                                                                         : QStringList{};
    }
    // Asked again here, since the action interface may have been fetched while the cell could
    // still be pressed.
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid() && cellsOf(widget_)->accessibleCellsPressable())
            cellsOf(widget_)->accessibleCellPress(cell_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int cell() const { return cell_; }

private:
    QPointer<QWidget> widget_;
    int cell_;
};

// The widget with its cells as children, then its own child widgets; the cells' interfaces are
// made when first asked for and go with the widget's.
class CellsWidgetInterface : public QAccessibleWidget {
public:
    explicit CellsWidgetInterface(QWidget* widget) : QAccessibleWidget(widget) {}
    // Qt's registry owns the cell objects, so they must be deleted by id; 0 marks a cell never
    // asked for.
    ~CellsWidgetInterface() override {
        for (QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    // With 40 cells and 3 child widgets there are 43 children: 0 to 39 are cells, and child 41 is
    // child widget 1.
    int childCount() const override { return cellCount() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index >= cellCount()) return QAccessibleWidget::child(index - cellCount());
        return cell(index);
    }
    // The inverse of child(): a cell gives its own number if it belongs to this widget, and child
    // widget 1 gives 41 after 40 cells. Not found stays -1, unshifted.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (const auto* c = dynamic_cast<const CellInterface*>(child))
            return c->parent() == this ? c->cell() : -1;
        const int i = QAccessibleWidget::indexOfChild(child);
        return i < 0 ? -1 : cellCount() + i;
    }
    // Child widgets are tried first because they lie over the cells. A point in neither gives
    // null.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < cellCount(); ++i)
            if (cells()->accessibleCellRect(i).contains(at)) return cell(i);
        return nullptr;
    }
    // With no focus cell (-1), cell() returns null.
    QAccessibleInterface* focusChild() const override {
        if (widget()->hasFocus()) return cell(cells()->accessibleFocusCell());
        return QAccessibleWidget::focusChild();
    }

    // Asking first for cell 7 grows the list to 8 ids, seven of them still 0. The reference is
    // taken after the resize, which could otherwise leave it dangling.
    QAccessibleInterface* cell(int index) const {
        if (index < 0 || index >= cellCount()) return nullptr;
        if (ids_.size() <= static_cast<std::size_t>(index))
            ids_.resize(static_cast<std::size_t>(index) + 1, 0);
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (!id) id = QAccessible::registerAccessibleInterface(new CellInterface(widget(), index));
        return QAccessible::accessibleInterface(id);
    }

    // The cell made anew, under a new identity: assistive technology takes it for another object.
    void renew(int index) {
        // A cell never asked for has no identity to drop.
        if (index < 0 || static_cast<std::size_t>(index) >= ids_.size()) return;
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (id) QAccessible::deleteAccessibleInterface(id);
        // Zero makes the next cell() register a fresh object.
        id = 0;
    }

private:
    AccessibleCells* cells() const { return cellsOf(widget()); }
    int cellCount() const { return cells() ? cells()->accessibleCellCount() : 0; }
    // Indexed by cell number; mutable because the const child() fills it on demand.
    mutable std::vector<QAccessible::Id> ids_;
};

// Null leaves other objects to the other factories.
QAccessibleInterface* cellsFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && cellsOf(widget) ? new CellsWidgetInterface(widget) : nullptr;
}

}  // namespace

void installAccessibleCells() { QAccessible::installFactory(cellsFactory); }

// A negative cell must stop here: an event with child -1 would speak of the whole widget.
void notifyCellFocus(QWidget* widget, int cell) {
    if (!QAccessible::isActive() || cell < 0) return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
}

// The old object goes before the event is sent, so that resolving the event makes the new one.
void notifyFocusCellChanged(QWidget* widget) {
    AccessibleCells* cells = cellsOf(widget);
    if (!QAccessible::isActive() || !cells || !widget->hasFocus()) return;
    const int cell = cells->accessibleFocusCell();
    if (auto* iface = dynamic_cast<CellsWidgetInterface*>(QAccessible::queryAccessibleInterface(widget)))
        iface->renew(cell);
    notifyCellFocus(widget, cell);
}

void notifyCellNameChanged(QWidget* widget, int cell) {
    if (!QAccessible::isActive() || cell < 0) return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
}

// The event names the flag that changed, not its value; the listener reads that from state(). So
// call this after the choice has changed, for the cell that lost it as well as the one that gained
// it.
void notifyCellSelectionChanged(QWidget* widget, int cell) {
    if (!QAccessible::isActive() || cell < 0) return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(widget, changed);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
}

}  // namespace gridcraft
