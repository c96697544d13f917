#include "platform/accessiblecells.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace gridcraft {

namespace {

AccessibleCells* cellsOf(QWidget* widget) { return dynamic_cast<AccessibleCells*>(widget); }

// One cell: no object of its own, it answers for its widget.
class CellInterface : public QAccessibleInterface {
public:
    CellInterface(QWidget* widget, int cell) : widget_(widget), cell_(cell) {}

    bool isValid() const override { return widget_ && cellsOf(widget_) && cell_ < cellsOf(widget_)->accessibleCellCount(); }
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
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = cellsOf(widget_)->accessibleCellRect(cell_);
        return QRect(widget_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return isValid() ? cellsOf(widget_)->accessibleCellRole() : QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.invisible = !widget_->isVisible();
        s.focusable = widget_->focusPolicy() != Qt::NoFocus;
        s.focused = widget_->hasFocus() && cellsOf(widget_)->accessibleFocusCell() == cell_;
        return s;
    }

    int cell() const { return cell_; }

private:
    QPointer<QWidget> widget_;
    int cell_;
};

// The widget with its cells as children; the cells' interfaces are made when first asked for
// and go with the widget's.
class CellsWidgetInterface : public QAccessibleWidget {
public:
    explicit CellsWidgetInterface(QWidget* widget) : QAccessibleWidget(widget) {}
    ~CellsWidgetInterface() override {
        for (QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return cells()->accessibleCellCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (ids_.size() <= static_cast<std::size_t>(index)) ids_.resize(static_cast<std::size_t>(index) + 1, 0);
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (!id) id = QAccessible::registerAccessibleInterface(new CellInterface(widget(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const CellInterface*>(child);
        return cell && cell->parent() == this ? cell->cell() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (cells()->accessibleCellRect(i).contains(at)) return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? child(cells()->accessibleFocusCell()) : nullptr;
    }

private:
    AccessibleCells* cells() const { return cellsOf(widget()); }
    mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* cellsFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && cellsOf(widget) ? new CellsWidgetInterface(widget) : nullptr;
}

}  // namespace

void installAccessibleCells() { QAccessible::installFactory(cellsFactory); }

void notifyCellFocus(QWidget* widget, int cell) {
    if (!QAccessible::isActive() || cell < 0) return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
}

}  // namespace gridcraft
