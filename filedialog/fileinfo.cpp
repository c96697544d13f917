#include "filedialog/fileinfo.h"

#include "core/colours.h"
#include "core/twips.h"
#include "filedialog/directorylist.h"
#include "framework/program.h"
#include "platform/accessiblewindows.h"
#include "platform/x11/windowbuttons.h"
#include "widgets/controls.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>

#include <type_traits>

namespace gridcraft {

namespace {

// The labels of the drive list as the rules give them and as the drop-down shows them.
QStringList driveLabels(const QList<FileDialogRules::Drive>& drives) {
    QStringList labels;
    for (const FileDialogRules::Drive& d : drives) labels << d.label;
    return labels;
}

QStringList itemTexts(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

}  // namespace

FileInfo::FileInfo(Program& program)
    : ProgramWindow(program, Id, program.containerWindow(),
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      rules_(program.state()) {
    // No system menu, no minimize or maximize button; fixed size; light grey.
    offerNoTitleBarButtons(this);
    setFixedSize(pxSize(7260, 3795));
    fillWindow(this, bgrColour(LightGrey));
    setAccessibleRole(this, QAccessible::Dialog);

    Label1 = captionLabel(this, QStringLiteral("Label1"), tr("File Name:"), 270, 135, 1230, 240);
    TextBox = new QLineEdit(this);
    TextBox->setObjectName(QStringLiteral("TextBox"));
    TextBox->setGeometry(pxRect(270, 450, 2265, 285));
    fillBackground(TextBox, Qt::white);
    FileListBox = new QListView(this);
    FileListBox->setObjectName(QStringLiteral("FileListBox"));
    FileListBox->setGeometry(pxRect(270, 810, 2265, 1980));
    FileListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    FileListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FileListBox->setUniformItemSizes(true);
    files_ = new QStringListModel(FileListBox);
    FileListBox->setModel(files_);
    Label4 = captionLabel(this, QStringLiteral("Label4"), tr("List files of Type:"), 315, 2970, 1590, 240);
    FileTypes = captionLabel(this, QStringLiteral("FileTypes"), QString(), 315, 3285, 2220, 330);
    singleLineBorder(FileTypes);
    Label2 = captionLabel(this, QStringLiteral("Label2"), tr("Directory:"), 2745, 135, 1005, 240);
    PathSpec = captionLabel(this, QStringLiteral("PathSpec"), QString(), 2835, 495, 2670, 195);
    fillBackground(PathSpec, Qt::white);
    DirsBox = new DirectoryList(this);
    DirsBox->setObjectName(QStringLiteral("DirsBox"));
    DirsBox->setGeometry(pxRect(2790, 810, 2715, 1830));
    Label3 = captionLabel(this, QStringLiteral("Label3"), tr("Drives:"), 2835, 2970, 1995, 240);
    DriveDropDown = new QComboBox(this);
    DriveDropDown->setObjectName(QStringLiteral("DriveDropDown"));
    DriveDropDown->setGeometry(pxRect(2790, 3285, 2760, 315));

    // The name box and the lists are named by the labels over them, for a screen reader: the
    // name on the view itself, whatever model it shows.
    TextBox->setAccessibleName(Label1->text());
    FileListBox->setAccessibleName(Label1->text());
    DirsBox->setAccessibleName(Label2->text());
    // A drop-down is read by what it shows; its label names it through the buddy relation.
    Label3->setBuddy(DriveDropDown);

    // Enter is the window's: it presses the accept button, or Cancel while that has the focus.
    dlgButton_[0] = commandButton(this, QStringLiteral("DlgButton(0)"), tr("&Open"), 5805, 90, 1185, 420,
                                  EnterKey::Passes);
    dlgButton_[1] = commandButton(this, QStringLiteral("DlgButton(1)"), tr("&Cancel"), 5820, 585, 1185, 420,
                                  EnterKey::Passes);
    for (int i = 0; i < 2; ++i)
        connect(DlgButton(i), &QPushButton::clicked, this, [this, i] { DlgButtonClick(i); });
    dlgButton_[0]->setDefault(true);  // Enter presses it, unless the focus is on Cancel

    // Tab order: the name box first, then the drive list, the directory list, the file list and
    // the two buttons. The labels take no focus.
    setTabOrder(TextBox, DriveDropDown);
    setTabOrder(DriveDropDown, DirsBox);
    setTabOrder(DirsBox, FileListBox);
    setTabOrder(FileListBox, dlgButton_[0]);
    setTabOrder(dlgButton_[0], dlgButton_[1]);

    connect(TextBox, &QLineEdit::textEdited, this,
            [this](const QString& text) { act([&] { rules_.nameEdited(text); }); });
    auto fileClicked = [this](int row) {
        if (row >= 0 && !showingFiles_) act([&] { rules_.fileClicked(row); });
    };
    // A click, or the arrow keys, select an entry; the focus arriving by Tab selects nothing.
    connect(FileListBox->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, fileClicked] {
        const QModelIndexList selected = FileListBox->selectionModel()->selectedIndexes();
        if (!selected.isEmpty()) fileClicked(selected.first().row());
    });
    connect(FileListBox, &QListView::clicked, this,
            [fileClicked](const QModelIndex& index) { fileClicked(index.row()); });
    connect(FileListBox, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        const int row = index.row();
        act([&] { return rules_.fileDoubleClicked(row); });
    });
    connect(DirsBox, &DirectoryList::highlighted, this,
            [this](int row) { act([&] { rules_.dirClicked(row); }); });
    connect(DirsBox, &DirectoryList::entered, this,
            [this](int row) { act([&] { return rules_.dirDoubleClicked(row); }); });
    connect(DriveDropDown, &QComboBox::activated, this,
            [this](int index) { act([&] { return rules_.driveChosen(index); }); });

    // Alt with a letter is an access key or nothing: it never types into the name box nor
    // searches a list (the access keys themselves are taken before any control sees the key).
    for (QWidget* w : {static_cast<QWidget*>(TextBox), static_cast<QWidget*>(FileListBox),
                       static_cast<QWidget*>(DirsBox), static_cast<QWidget*>(DriveDropDown)})
        w->installEventFilter(this);

    // The loading steps.
    rules_.load();
    showState();
}

FileInfo::~FileInfo() = default;

template <class Action>
void FileInfo::act(Action action) {
    using Window = FileDialogRules::Outcome::Window;
    FileDialogRules::Outcome outcome;
    if constexpr (std::is_void_v<decltype(action())>)
        action();
    else
        outcome = action();
    if (!outcome.notice.isEmpty()) program().platform().messageBox(this, outcome.title, outcome.notice);
    showState();
    // Hiding ends the caller's wait once this handler is over; a closed window is gone.
    if (outcome.window != Window::Stays) handedBack_ = true;
    if (outcome.window == Window::Closed)
        program().close(Id);
    else if (outcome.window == Window::Hidden)
        program().hide(Id);
}

void FileInfo::showState() {
    if (TextBox->text() != rules_.nameBox()) TextBox->setText(rules_.nameBox());
    FileTypes->setText(rules_.fileTypes());

    // The path label shows the end of a path too long for it, where the current directory is.
    PathSpec->setText(rules_.pathSpec());
    PathSpec->setToolTip(rules_.pathSpec());
    const bool tooLong = PathSpec->fontMetrics().horizontalAdvance(rules_.pathSpec()) > PathSpec->width();
    PathSpec->setAlignment((tooLong ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);

    showFiles();

    DirsBox->setLines(rules_.dirs(), rules_.highlightedDir());

    {
        const QSignalBlocker blocker(DriveDropDown);
        refillIfChanged(itemTexts(DriveDropDown), driveLabels(rules_.drives()),
                        [this](const QStringList& labels) {
                            DriveDropDown->clear();
                            DriveDropDown->addItems(labels);
                        });
        DriveDropDown->setCurrentIndex(rules_.drive());
    }

    if (rules_.takeSelectAll()) TextBox->selectAll();
    if (rules_.takeFocusName()) TextBox->setFocus();
}

void FileInfo::showFiles() {
    // The rules hand over their list as it is (shared, not copied): an unchanged list is seen
    // as such at once, and a new one is taken whole and sorted already.
    showingFiles_ = true;
    refillIfChanged(files_->stringList(), rules_.files(),
                    [this](const QStringList& files) { files_->setStringList(files); });
    const int selected = rules_.selectedFile();
    QItemSelectionModel* selection = FileListBox->selectionModel();
    const QModelIndex index = files_->index(selected);
    if (FileListBox->currentIndex() != index || selection->hasSelection() != index.isValid()) {
        if (index.isValid())
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        else
            selection->clear();
    }
    showingFiles_ = false;
}

void FileInfo::DlgButtonClick(int index) {
    if (index == 0)
        act([&] { return rules_.acceptPressed(); });
    else
        act([&] { return rules_.cancelPressed(); });
}

void FileInfo::setCaption(const QString& caption) { setWindowTitle(tr(caption.toUtf8().constData())); }

void FileInfo::setAcceptCaption(const QString& caption) { DlgButton(0)->setText(caption); }

void FileInfo::changeEvent(QEvent* event) {
    // The caption tells the dialog whether it opens or saves.
    if (event->type() == QEvent::WindowTitleChange) rules_.setCaption(windowTitle());
    ProgramWindow::changeEvent(event);
}

void FileInfo::keyPressEvent(QKeyEvent* event) {
    // Enter presses the accept button, or Cancel when that has the focus. Escape does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QPushButton* target = focusWidget() == dlgButton_[1] ? dlgButton_[1] : dlgButton_[0];
        if (target->isEnabled()) target->click();
        event->accept();
        return;
    }
    ProgramWindow::keyPressEvent(event);
}

bool FileInfo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers().testFlag(Qt::AltModifier) && !key->text().isEmpty()) {
            event->accept();
            return true;
        }
    }
    return ProgramWindow::eventFilter(watched, event);
}

void FileInfo::closeEvent(QCloseEvent* event) {
    // The window has no close button, but a window manager may still close it while it is up:
    // that is Cancel. Closing it once it has handed back its results (the caller's last step)
    // changes nothing.
    if (!handedBack_) rules_.closedByWindowManager();
    event->accept();
}

}  // namespace gridcraft
