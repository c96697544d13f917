/*
 * Shows the directory lines held by the dialog's rules as an indented list and reports the user's
 * clicks and key moves back as row numbers. A flat model answers the view's requests for label,
 * icon and depth, and a delegate turns the depth into an indent. Data comes in through setLines,
 * which the dialog calls after every action. Choices go out as highlighted and entered, and the
 * list itself never decides which directory is current.
 */
#include "filedialog/directorylist.h"

#include "widgets/controls.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

namespace gridcraft {

namespace {

// The depth travels from the model to the delegate under a role of its own, which the standard
// painting does not ask for.
constexpr int DepthRole = Qt::UserRole + 1;
constexpr int IndentPerLevel = 8;  // pixels

// Moves each line in by its depth, as the folders of a path stand one under the other.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        // Only the left edge moves, so icon and text shift together inside the row: depth 3 starts
        // 24 pixels in.
        indented.rect.setLeft(option.rect.left() + IndentPerLevel * index.data(DepthRole).toInt());
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += IndentPerLevel * index.data(DepthRole).toInt();
        return size;
    }
};

}  // namespace

// The lines as the view reads them, one at a time: nothing is made per entry.
class DirectoryList::Lines : public QAbstractListModel {
public:
    Lines(QObject* parent, const QIcon& open, const QIcon& closed)
        : QAbstractListModel(parent), openIcon_(open), closedIcon_(closed) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // A valid parent is a row, and rows have no children: depth is only painted, the model has
        // no tree.
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= lines_.size()) return {};
        const Line& line = lines_[index.row()];
        switch (role) {
            case Qt::DisplayRole:
                return line.label;
            case Qt::DecorationRole:
                return line.open ? openIcon_ : closedIcon_;
            case DepthRole:
                return line.depth;
            default:
                return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    const QList<Line>& lines() const { return lines_; }
    void setLines(const QList<Line>& lines) {
        // The reset makes the view drop its current row and selection, so the caller has to set
        // the highlight again afterwards.
        beginResetModel();
        lines_ = lines;
        endResetModel();
    }

private:
    QList<Line> lines_;
    QIcon openIcon_, closedIcon_;
};

DirectoryList::DirectoryList(QWidget* parent) : QListView(parent) {
    lines_ = new Lines(this, style()->standardIcon(QStyle::SP_DirOpenIcon),
                       style()->standardIcon(QStyle::SP_DirClosedIcon));
    // Must come before the connection to selectionModel() below, because setting a model gives the
    // view a new selection model.
    setModel(lines_);
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // Clicking the row already selected changes no selection, so the click is reported by itself;
    // the selection handler below covers the arrow keys.
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex& index) { emit highlighted(index.row()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        if (!selected.isEmpty()) emit highlighted(selected.first().row());
    });
    connect(this, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { emit entered(index.row()); });
}

int DirectoryList::count() const { return lines_->rowCount(); }

void DirectoryList::setLines(const QList<Line>& lines, int highlightedRow) {
    // Silences this widget's own signals only: the selection model still tells the view to
    // repaint, but the highlighted signal it leads to is not delivered, so showing the rules'
    // state is not taken for a click.
    const QSignalBlocker blocker(this);
    const bool refilled = refillIfChanged(lines_->lines(), lines,
                                          [this](const QList<Line>& wanted) { lines_->setLines(wanted); });
    const QModelIndex index = lines_->index(highlightedRow);
    // With the same lines and the same row nothing is touched, which leaves the user's scroll
    // position alone.
    if (refilled || currentIndex() != index) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        if (index.isValid()) scrollTo(index);
    }
}

}  // namespace gridcraft
