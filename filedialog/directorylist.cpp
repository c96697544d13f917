#include "filedialog/directorylist.h"

#include "widgets/controls.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

namespace gridcraft {

namespace {

constexpr int DepthRole = Qt::UserRole + 1;
constexpr int IndentPerLevel = 8;  // pixels

// Moves each line in by its depth, as the folders of a path stand one under the other.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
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

DirectoryList::DirectoryList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit highlighted(row(item)); });
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = selectedItems();
        if (!selected.isEmpty()) emit highlighted(row(selected.first()));
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { emit entered(row(item)); });
}

void DirectoryList::setLines(const QList<Line>& lines, int highlightedRow) {
    const QSignalBlocker blocker(this);
    const bool refilled = refillIfChanged(lines_, lines, [this](const QList<Line>& wanted) {
        lines_ = wanted;
        clear();
        const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
        const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
        for (const Line& line : wanted) {
            auto* item = new QListWidgetItem(line.open ? openIcon : closedIcon, line.label, this);
            item->setData(DepthRole, line.depth);
        }
    });
    if (refilled || currentRow() != highlightedRow) {
        setCurrentRow(highlightedRow);
        if (QListWidgetItem* item = this->item(highlightedRow)) scrollToItem(item);
    }
}

}  // namespace gridcraft
