// The rules of the work area's boxes, driven without a window: sequences of presses, releases
// and palette choices, with the model table, the shared values and what every layer shows; the
// undo and redo of the steps among them, and the history's bounds.
#include "core/programstate.h"
#include "palette/rules/catalogue.h"
#include "workarea/rules/history.h"
#include "workarea/rules/modeltable.h"

#include <QRegularExpression>
#include <QTest>

#include <map>

#include <malloc.h>

using namespace gridcraft;

namespace {

struct Rig {
    ProgramState state;
    ModelTable table{state};
    std::map<std::pair<int, std::size_t>, int> told;  // what the window was told, by box and layer
    int down = 0;                                     // the buttons the mouse holds down

    Rig() {
        table.setShowLayer([this](int box, std::size_t layer, int part) { told[{box, layer}] = part; });
    }
};

// The model that "open" reads, and the same as the boxes a row expects.
const std::map<int, std::pair<std::int16_t, std::int16_t>> OpenedModel = {
    {3, {4, 5}}, {7, {1000, 0}}, {200, {0, 9}}};
const char* const Opened = "3=4,5 7=1000,0 200=0,9";

int buttonOf(QChar c) {
    switch (c.toLatin1()) {
        case 'L':
            return LeftButton;
        case 'R':
            return RightButton;
        case 'M':
            return MiddleButton;
    }
    return 0;
}

// Runs the events, separated by spaces:
//   pickN        the palette's choice of part N (CurrentPart N, SkipNextRelease 0)
//   +Lb  -Lb     press, release of the left (L), right (R) or middle (M) button with the
//                pointer on box b, or outside the boxes when b is "-"
//   Lb           a click: +Lb -Lb
//   ~L           the left (L), right (R) or middle (M) button let go while another window has
//                the mouse (a question box that came up meanwhile): the boxes are not told
//   gridB=X,Y    ModelGrid row B set to back X, front Y, then the model shown (as after Open)
//   Left Right Up Down Home End Place Erase
//                a key on the boxes; Right*5 is the key five times
//   undo  redo   the undo or redo key, undoN and redoN the key N times
//   clear        Clear All answered No: the changes given up, then the boxes emptied
//   save         a complete Save: the changes saved
//   skip         the next release to be swallowed, as after Open and Save
//   open         Open File reading OpenedModel, the changes given up first
//   exit         Exit to Menu answered No, and the work area opened again
QString run(Rig& rig, const QString& events) {
    static const std::map<QString, BoxKey> keys{
        {QStringLiteral("Left"), BoxKey::Left},   {QStringLiteral("Right"), BoxKey::Right},
        {QStringLiteral("Up"), BoxKey::Up},       {QStringLiteral("Down"), BoxKey::Down},
        {QStringLiteral("Home"), BoxKey::Home},   {QStringLiteral("End"), BoxKey::End},
        {QStringLiteral("Place"), BoxKey::Place}, {QStringLiteral("Erase"), BoxKey::Erase},
    };
    static const QRegularExpression keyEvent(QStringLiteral("^([A-Za-z]+)(?:\\*(\\d+))?$"));
    static const QRegularExpression pointer(QStringLiteral("^([+-]?)([LRM])(\\d+|-)$"));
    static const QRegularExpression history(QStringLiteral("^(undo|redo)(\\d*)$"));
    static const QRegularExpression lost(QStringLiteral("^~([LRM])$"));
    static const QRegularExpression pick(QStringLiteral("^pick(\\d+)$"));
    static const QRegularExpression row(QStringLiteral("^grid(\\d+)=(\\d+),(\\d+)$"));
    for (const QString& event : events.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (const auto k = keyEvent.match(event); k.hasMatch() && keys.count(k.captured(1))) {
            const int times = k.captured(2).isEmpty() ? 1 : k.captured(2).toInt();
            for (int i = 0; i < times; ++i) rig.table.key(keys.at(k.captured(1)));
        } else if (const auto m = pointer.match(event); m.hasMatch()) {
            const int button = buttonOf(m.captured(2).at(0));
            const std::optional<int> box = m.captured(3) == QLatin1String("-")
                                               ? std::nullopt
                                               : std::optional<int>(m.captured(3).toInt());
            if (m.captured(1) != QLatin1String("-")) rig.table.press(box, button, rig.down |= button);
            if (m.captured(1) != QLatin1String("+")) rig.table.release(box, button, rig.down &= ~button);
        } else if (const auto l = lost.match(event); l.hasMatch()) {
            rig.down &= ~buttonOf(l.captured(1).at(0));
        } else if (const auto p = pick.match(event); p.hasMatch()) {
            rig.state.CurrentPart = p.captured(1).toInt();
            rig.state.SkipNextRelease = 0;
        } else if (const auto r = row.match(event); r.hasMatch()) {
            ModelRow& target = rig.state.ModelGrid[static_cast<std::size_t>(r.captured(1).toInt())];
            target[BackLayer] = static_cast<std::int16_t>(r.captured(2).toInt());
            target[FrontLayer] = static_cast<std::int16_t>(r.captured(3).toInt());
            rig.table.showModel();
        } else if (const auto h = history.match(event); h.hasMatch()) {
            const int times = h.captured(2).isEmpty() ? 1 : h.captured(2).toInt();
            const bool undo = h.captured(1) == QLatin1String("undo");
            for (int i = 0; i < times; ++i) undo ? rig.table.undo() : rig.table.redo();
        } else if (event == QLatin1String("clear")) {
            rig.state.ModelChanged = 0;
            rig.table.empty();
        } else if (event == QLatin1String("save")) {
            rig.state.ModelChanged = 0;
        } else if (event == QLatin1String("skip")) {
            rig.state.SkipNextRelease = 1;
        } else if (event == QLatin1String("open")) {
            rig.state.ModelGrid.assign(BoxCount, ModelRow{0, 0, 0});
            for (const auto& [box, layers] : OpenedModel)
                rig.state.ModelGrid[static_cast<std::size_t>(box)] = {layers.first, layers.second, 0};
            rig.table.showModel();
            rig.state.ModelChanged = 0;
        } else if (event == QLatin1String("exit")) {
            rig.state.ModelChanged = 0;
            rig.table.open();
        } else {
            return QStringLiteral("bad event '%1'").arg(event);
        }
    }
    return {};
}

// "5=1,3 100=7,0": the boxes that are not empty; every other box must be empty.
std::map<int, std::pair<int, int>> boxesOf(const QString& text) {
    std::map<int, std::pair<int, int>> boxes;
    static const QRegularExpression item(QStringLiteral("^(\\d+)=(\\d+),(\\d+)$"));
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto m = item.match(part);
        if (m.hasMatch()) boxes[m.captured(1).toInt()] = {m.captured(2).toInt(), m.captured(3).toInt()};
    }
    return boxes;
}

int visible(int value) { return value >= 1 && value <= 240 ? value : 0; }

// Every box as expected, and every layer showing what its ModelGrid value shows, as the window
// was told. Returns the first fault, or an empty string.
QString checkBoxes(const Rig& rig, const std::map<int, std::pair<int, int>>& expected) {
    for (int b = 0; b < BoxCount; ++b) {
        const ModelRow& row = rig.state.ModelGrid[static_cast<std::size_t>(b)];
        const auto it = expected.find(b);
        const std::pair<int, int> want = it == expected.end() ? std::pair(0, 0) : it->second;
        if (row[BackLayer] != want.first || row[FrontLayer] != want.second)
            return QStringLiteral("box %1 holds %2,%3, expected %4,%5")
                .arg(b)
                .arg(row[BackLayer])
                .arg(row[FrontLayer])
                .arg(want.first)
                .arg(want.second);
        if (row[Reserved] != 0) return QStringLiteral("box %1: reserved value changed").arg(b);
        for (std::size_t layer : {BackLayer, FrontLayer}) {
            const int shows = rig.table.shown(b, layer);
            if (shows != visible(row[layer]))
                return QStringLiteral("box %1 layer %2 shows %3 for %4")
                    .arg(b)
                    .arg(layer)
                    .arg(shows)
                    .arg(row[layer]);
            const auto toldIt = rig.told.find({b, layer});
            const int told = toldIt == rig.told.end() ? 0 : toldIt->second;
            if (told != shows)
                return QStringLiteral("box %1 layer %2: window told %3").arg(b).arg(layer).arg(told);
        }
    }
    return {};
}

}  // namespace

class TestModelTable : public QObject {
    Q_OBJECT

private slots:
    void opening() {
        Rig rig;
        rig.state.CurrentPart = 17;
        rig.state.SavedPart = 3;
        rig.state.ModelChanged = 1;
        rig.table.open();
        QCOMPARE(rig.state.ModelGrid.size(), std::size_t(BoxCount));
        QCOMPARE(checkBoxes(rig, {}), QString());
        QCOMPARE(rig.state.LastBox, 246);
        QCOMPARE(rig.state.SkipNextRelease, 1);
        QCOMPARE(rig.state.GridMode, GridShown);
        // The chosen part outlives the work area; the rest is not the opening's business.
        QCOMPARE(rig.state.CurrentPart, 17);
        QCOMPARE(rig.state.SavedPart, 3);
        QCOMPARE(rig.state.ModelChanged, 1);
    }

    void sequences_data() {
        QTest::addColumn<int>("partBefore");  // CurrentPart when the work area opens
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<int>("currentPart");
        QTest::addColumn<int>("savedPart");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("changed");

        // Right after opening, the first release is swallowed.
        QTest::newRow("click right after opening does nothing") << 0 << "L5"
                                                                << "" << 0 << 0 << 0 << 0;
        QTest::newRow("second click places part 0: nothing shows, model changed") << 0 << "L5 L5"
                                                                                  << "" << 0 << 0 << 0 << 1;
        QTest::newRow("part from an earlier visit placed by the second click") << 9 << "L5 L5"
                                                                               << "5=9,0" << 9 << 0 << 0 << 1;
        QTest::newRow("choosing a part cancels the swallowing") << 9 << "pick7 L5"
                                                                << "5=7,0" << 7 << 0 << 0 << 1;
        QTest::newRow("the same part twice: back and front") << 9 << "pick7 L5 L5"
                                                             << "5=7,7" << 7 << 0 << 0 << 1;

        // Back first, then the front, which later parts replace.
        QTest::newRow("three clicks A B C: A in back, C in front") << 0 << "pick1 L5 pick2 L5 pick3 L5"
                                                                   << "5=1,3" << 3 << 0 << 0 << 1;
        QTest::newRow("same part in box after box") << 0 << "pick2 L5 L6 L25"
                                                    << "5=2,0 6=2,0 25=2,0" << 2 << 0 << 0 << 1;

        // Erasing: front first, then back; the erase marker is parked while the button is down.
        QTest::newRow("right press erases the front") << 0 << "pick1 L5 pick2 L5 +R5"
                                                      << "5=1,0" << 1000 << 2 << 0 << 1;
        QTest::newRow("its release brings the part back, places nothing") << 0 << "pick1 L5 pick2 L5 R5"
                                                                          << "5=1,0" << 2 << 2 << 0 << 1;
        QTest::newRow("second right click erases the back") << 0 << "pick1 L5 pick2 L5 R5 R5"
                                                            << "" << 2 << 2 << 0 << 1;
        QTest::newRow("after erasing, a click places the chosen part") << 0 << "pick1 L5 pick2 L5 R5 R5 L5"
                                                                       << "5=2,0" << 2 << 2 << 0 << 1;
        QTest::newRow("right click on an empty box: model changed, nothing placed") << 0 << "pick2 R5"
                                                                                    << "" << 2 << 2 << 0 << 1;

        // A right click right after opening: its release is swallowed with the marker parked.
        QTest::newRow("right press after opening") << 4 << "+R5"
                                                   << "" << 1000 << 4 << 1 << 1;
        QTest::newRow("right click after opening: release swallowed, marker stays")
            << 4 << "R5"
            << "" << 1000 << 4 << 0 << 1;
        QTest::newRow("the next release places nothing and restores the part") << 4 << "R5 L5"
                                                                               << "" << 4 << 4 << 0 << 1;
        QTest::newRow("the release after that places it") << 4 << "R5 L5 L5"
                                                          << "5=4,0" << 4 << 4 << 0 << 1;
        QTest::newRow("the chosen part survives any number of right clicks") << 4 << "R5 R5 R5 R6 L5"
                                                                             << "5=4,0" << 4 << 4 << 0 << 1;

        // Every button releases alike; only the right one erases.
        QTest::newRow("middle click places like the left") << 0 << "pick8 M5"
                                                           << "5=8,0" << 8 << 0 << 0 << 1;
        QTest::newRow("middle press erases nothing") << 0 << "grid5=3,4 pick8 +M5"
                                                     << "5=3,4" << 8 << 0 << 0 << 0;
        QTest::newRow("middle release places in front") << 0 << "grid5=3,4 pick8 M5"
                                                        << "5=3,8" << 8 << 0 << 0 << 1;
        QTest::newRow("left press erases nothing") << 0 << "grid5=3,4 pick8 +L5"
                                                   << "5=3,4" << 8 << 0 << 0 << 0;

        // The box where the press began keeps the mouse.
        QTest::newRow("released elsewhere: placed where pressed") << 0 << "pick8 +L5 -L100"
                                                                  << "5=8,0" << 8 << 0 << 0 << 1;
        QTest::newRow("released outside the boxes: placed where pressed") << 0 << "pick8 +L5 -L-"
                                                                          << "5=8,0" << 8 << 0 << 0 << 1;
        QTest::newRow("right click released elsewhere: erased where pressed, nothing placed there")
            << 0 << "pick8 L5 L5 +R5 -R100"
            << "5=8,0" << 8 << 8 << 0 << 1;
        QTest::newRow("second button while the first is held acts on the first box")
            << 0 << "pick2 L5 L5 pick3 +L5 +R6 -R6 -L6"
            << "5=2,3" << 3 << 3 << 0 << 1;
        QTest::newRow("press outside the boxes does nothing, nor its release on a box")
            << 0 << "pick8 +L- -L5 +R- -R5"
            << "" << 8 << 0 << 0 << 0;
        QTest::newRow("a release whose press was not seen acts on the box under it")
            << 0 << "pick8 -L7"
            << "7=8,0" << 8 << 0 << 0 << 1;
        QTest::newRow("such a release right after opening is swallowed") << 6 << "-L7"
                                                                         << "" << 6 << 0 << 0 << 0;

        // A release the boxes never saw: the next press with no other button down begins anew
        // on the box under the pointer.
        QTest::newRow("right release lost: the next left click places where it is clicked")
            << 0 << "pick8 L5 L5 +R5 ~R L100"
            << "5=8,0 100=8,0" << 8 << 8 << 0 << 1;
        QTest::newRow("right release lost: later clicks act on their own boxes")
            << 0 << "pick8 L5 L5 +R5 ~R L100 L100 R101 L102 R5"
            << "100=8,8 102=8,0" << 8 << 8 << 0 << 1;
        QTest::newRow("right release lost twice on the same box: each erases once")
            << 0 << "pick8 L5 L5 +R5 ~R +R5 ~R L9"
            << "9=8,0" << 8 << 8 << 0 << 1;
        QTest::newRow("left release lost: the old box gets nothing") << 0 << "pick8 +L5 ~L L100"
                                                                     << "100=8,0" << 8 << 0 << 0 << 1;
        QTest::newRow("left release lost outside the boxes: the next click still places")
            << 0 << "pick8 +L- ~L L7"
            << "7=8,0" << 8 << 0 << 0 << 1;
        QTest::newRow("right release lost right after opening: swallowed as it would have been")
            << 4 << "+R5 ~R L100 L100"
            << "100=4,0" << 4 << 4 << 0 << 1;

        // Boxes as a model file may leave them.
        QTest::newRow("back empty, front full: the next part goes to the back")
            << 0 << "grid5=0,7 pick3 L5"
            << "5=3,7" << 3 << 0 << 0 << 1;
        QTest::newRow("back empty, front full: right press erases the front") << 0 << "grid5=0,7 pick3 R5"
                                                                              << "" << 3 << 3 << 0 << 1;
        QTest::newRow("1000 in front is erased like a part") << 0 << "grid5=3,1000 pick2 +R5"
                                                             << "5=3,0" << 1000 << 2 << 0 << 1;
        QTest::newRow("1000 in back takes the next part in front") << 0 << "grid5=1000,0 pick2 L5"
                                                                   << "5=1000,2" << 2 << 0 << 0 << 1;
        QTest::newRow("1000 in back is erased once the front is empty") << 0 << "grid5=1000,2 pick2 R5 R5"
                                                                        << "" << 2 << 2 << 0 << 1;
    }
    void sequences() {
        QFETCH(int, partBefore);
        QFETCH(QString, events);
        QFETCH(QString, boxes);
        Rig rig;
        rig.state.CurrentPart = partBefore;
        rig.table.open();
        QCOMPARE(run(rig, events), QString());
        QCOMPARE(checkBoxes(rig, boxesOf(boxes)), QString());
        QTEST(rig.state.CurrentPart, "currentPart");
        QTEST(rig.state.SavedPart, "savedPart");
        QTEST(rig.state.SkipNextRelease, "skip");
        QTEST(rig.state.ModelChanged, "changed");
    }

    // Undo and redo among the other events: the boxes, the chosen part and the marker, the
    // swallowing and the changed flag they leave.
    void history_data() {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<int>("currentPart");
        QTest::addColumn<int>("savedPart");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("changed");

        QTest::newRow("nothing to undo or redo in a new work area") << "undo redo"
                                                                    << "" << 0 << 0 << 1 << 0;
        QTest::newRow("undo a placement") << "pick7 L5 undo"
                                          << "" << 7 << 0 << 0 << 1;
        QTest::newRow("redo it") << "pick7 L5 undo redo"
                                 << "5=7,0" << 7 << 0 << 0 << 1;
        QTest::newRow("undo the front, the back stays") << "pick7 L5 pick8 L5 undo"
                                                        << "5=7,0" << 8 << 0 << 0 << 1;
        QTest::newRow("undo a replaced front brings the old front back") << "pick1 L5 pick2 L5 pick3 L5 undo"
                                                                         << "5=1,2" << 3 << 0 << 0 << 1;
        QTest::newRow("one step per box, undone last first") << "pick1 L5 pick2 L6 pick3 L5 undo2"
                                                             << "5=1,0" << 3 << 0 << 0 << 1;
        QTest::newRow("undo past the first step stops there") << "pick1 L5 undo3 redo"
                                                              << "5=1,0" << 1 << 0 << 0 << 1;
        QTest::newRow("redo past the last step stops there") << "pick1 L5 L6 undo2 redo5 undo"
                                                             << "5=1,0" << 1 << 0 << 0 << 1;
        QTest::newRow("a new step forgets the undone ones") << "pick1 L5 L6 undo2 pick2 L7 redo"
                                                            << "7=2,0" << 2 << 0 << 0 << 1;
        // Every undone step is forgotten, not only the last: after two undos and a new step, undoing
        // all and redoing all brings back the step before them and the new one, nothing between.
        QTest::newRow("a redo after two undos and a new step") << "pick1 L5 L6 L7 undo2 pick2 L8 undo3 redo3"
                                                               << "5=1,0 8=2,0" << 2 << 0 << 0 << 1;

        // What is not a step: a release that was swallowed or ended an erase, a change that
        // changed nothing.
        QTest::newRow("a swallowed release is no step") << "pick1 L5 skip L6 undo"
                                                        << "" << 1 << 0 << 0 << 1;
        QTest::newRow("the same part again in front is no step") << "pick1 L5 L5 L5 undo"
                                                                 << "5=1,0" << 1 << 0 << 0 << 1;
        QTest::newRow("a right click on an empty box is no step") << "pick1 L5 R6 undo"
                                                                  << "" << 1 << 1 << 0 << 1;
        QTest::newRow("undo does not swallow or stop swallowing") << "pick1 L5 L6 skip undo"
                                                                  << "5=1,0" << 1 << 0 << 1 << 1;

        // Erases.
        QTest::newRow("undo an erase brings the front back") << "pick1 L5 pick2 L5 R5 undo"
                                                             << "5=1,2" << 2 << 2 << 0 << 1;
        QTest::newRow("undo two erases") << "pick1 L5 pick2 L5 R5 R5 undo2"
                                         << "5=1,2" << 2 << 2 << 0 << 1;
        QTest::newRow("redo an erase") << "pick1 L5 pick2 L5 R5 undo redo"
                                       << "5=1,0" << 2 << 2 << 0 << 1;
        QTest::newRow("the end of an erase is no step: undo brings back the back part")
            << "pick1 L5 R5 undo"
            << "5=1,0" << 1 << 1 << 0 << 1;

        // An undo in the middle of an erase: the marker and the chosen part stay parked, and the
        // release ends the erase as it would have.
        QTest::newRow("undo with the right button down") << "pick2 L5 pick3 L5 +R5 undo"
                                                         << "5=2,3" << 1000 << 3 << 0 << 1;
        QTest::newRow("its release places nothing and brings the part back")
            << "pick2 L5 pick3 L5 +R5 undo -R5"
            << "5=2,3" << 3 << 3 << 0 << 1;
        QTest::newRow("the next click places the chosen part") << "pick2 L5 pick3 L5 +R5 undo -R5 L6"
                                                               << "5=2,3 6=3,0" << 3 << 3 << 0 << 1;
        QTest::newRow("undo and redo with the button down") << "pick2 L5 pick3 L5 +R5 undo redo -R5"
                                                            << "5=2,0" << 3 << 3 << 0 << 1;
        QTest::newRow("undo, then a second erase with the button still down")
            << "pick2 L5 pick3 L5 +R5 undo +R5 -R5"
            << "5=2,0" << 3 << 3 << 0 << 1;
        QTest::newRow("undo with the left button down, then its release places")
            << "pick2 L5 +L6 undo -L6 redo"
            << "6=2,0" << 2 << 0 << 0 << 1;

        // The keyboard's placing and erasing are steps like the mouse's.
        QTest::newRow("keys: undo an erase") << "pick1 Place Right Place Left Erase undo"
                                             << "0=1,0 1=1,0" << 1 << 1 << 0 << 1;
        QTest::newRow("keys: undo all three steps") << "pick1 Place Right Place Left Erase undo3"
                                                    << "" << 1 << 1 << 0 << 1;
        QTest::newRow("keys: and redo them") << "pick1 Place Right Place Left Erase undo3 redo3"
                                             << "1=1,0" << 1 << 1 << 0 << 1;

        // Clear All.
        QTest::newRow("clear all answered No: changes given up") << "pick1 L5 L6 clear"
                                                                 << "" << 1 << 0 << 0 << 0;
        QTest::newRow("clear all is one step") << "pick1 L5 L6 L6 clear undo"
                                               << "5=1,0 6=1,1" << 1 << 0 << 0 << 1;
        QTest::newRow("and its redo empties again") << "pick1 L5 L6 clear undo redo"
                                                    << "" << 1 << 0 << 0 << 1;
        QTest::newRow("clear all of empty boxes is no step") << "pick1 L5 undo clear undo"
                                                             << "" << 1 << 0 << 0 << 0;
        QTest::newRow("nor does it forget what was undone") << "pick1 L5 undo clear redo"
                                                            << "5=1,0" << 1 << 0 << 0 << 1;

        // Five parts, two erased, Clear All: eight steps back to the empty work area and again.
        const QString eight = QStringLiteral("pick1 L0 L1 pick2 L2 L3 L4 R3 R4 clear");
        QTest::newRow("eight steps: one undo") << eight + " undo"
                                               << "0=1,0 1=1,0 2=2,0" << 2 << 2 << 0 << 1;
        QTest::newRow("eight steps: three undos") << eight + " undo3"
                                                  << "0=1,0 1=1,0 2=2,0 3=2,0 4=2,0" << 2 << 2 << 0 << 1;
        QTest::newRow("eight steps: eight undos") << eight + " undo8"
                                                  << "" << 2 << 2 << 0 << 1;
        QTest::newRow("eight steps: a ninth undo does nothing") << eight + " undo9 redo"
                                                                << "0=1,0" << 2 << 2 << 0 << 1;
        QTest::newRow("eight steps: seven redos") << eight + " undo8 redo7"
                                                  << "0=1,0 1=1,0 2=2,0" << 2 << 2 << 0 << 1;
        QTest::newRow("eight steps: eight redos") << eight + " undo8 redo8"
                                                  << "" << 2 << 2 << 0 << 1;

        // Save keeps the history; Open and a new work area end it.
        QTest::newRow("save") << "pick1 L5 save"
                              << "5=1,0" << 1 << 0 << 0 << 0;
        QTest::newRow("undo after save: changed again") << "pick1 L5 save undo"
                                                        << "" << 1 << 0 << 0 << 1;
        QTest::newRow("redo after save") << "pick1 L5 undo save redo"
                                         << "5=1,0" << 1 << 0 << 0 << 1;
        QTest::newRow("open") << "pick1 L5 open" << Opened << 1 << 0 << 0 << 0;
        QTest::newRow("no undo after open") << "pick1 L5 open undo" << Opened << 1 << 0 << 0 << 0;
        QTest::newRow("no redo after open") << "pick1 L5 undo open redo" << Opened << 1 << 0 << 0 << 0;
        QTest::newRow("steps after open undo to the model read")
            << "open pick2 L7 L200 R3 undo3" << Opened << 2 << 2 << 0 << 1;
        QTest::newRow("steps after open, undone and redone") << "open pick2 L7 L200 R3 undo3 redo3"
                                                             << "3=4,0 7=1000,2 200=2,9" << 2 << 2 << 0 << 1;
        QTest::newRow("no undo after exit and reopening") << "pick1 L5 exit undo"
                                                          << "" << 1 << 0 << 1 << 0;
        QTest::newRow("no redo after exit and reopening") << "pick1 L5 undo exit redo"
                                                          << "" << 1 << 0 << 1 << 0;
    }
    void history() {
        QFETCH(QString, events);
        QFETCH(QString, boxes);
        Rig rig;
        rig.table.open();
        QCOMPARE(run(rig, events), QString());
        QCOMPARE(checkBoxes(rig, boxesOf(boxes)), QString());
        QTEST(rig.state.CurrentPart, "currentPart");
        QTEST(rig.state.SavedPart, "savedPart");
        QTEST(rig.state.SkipNextRelease, "skip");
        QTEST(rig.state.ModelChanged, "changed");
    }

    // Undo and redo give each layer back exactly, parts that show nothing included, and leave
    // the reserved column as the model file brought it.
    void historyKeepsWhatShowsNothingAndTheReservedColumn() {
        Rig rig;
        rig.table.open();
        rig.state.ModelGrid[5] = {1000, 0, 7};
        rig.state.ModelGrid[6] = {3, 1000, -2};
        rig.table.showModel();
        QCOMPARE(run(rig, QStringLiteral("pick4 L5 R6 R6 clear L6")), QString());
        const std::vector<ModelRow> done = rig.state.ModelGrid;
        QCOMPARE(run(rig, QStringLiteral("undo5")), QString());
        QCOMPARE(rig.state.ModelGrid[5], (ModelRow{1000, 0, 7}));
        QCOMPARE(rig.state.ModelGrid[6], (ModelRow{3, 1000, -2}));
        QCOMPARE(rig.table.shown(6, BackLayer), 3);
        QCOMPARE(rig.table.shown(6, FrontLayer), 0);
        QVERIFY(!rig.table.undo());
        QCOMPARE(run(rig, QStringLiteral("redo5")), QString());
        QVERIFY(rig.state.ModelGrid == done);
        QCOMPARE(rig.state.ModelGrid[5][Reserved], std::int16_t(7));
        QCOMPARE(rig.state.ModelGrid[6][Reserved], std::int16_t(-2));
        QVERIFY(!rig.table.redo());
    }

    // The history holds the last StepLimit steps, each with only the boxes it changed, however
    // many steps are taken; the older ones are gone. It takes at most twice the raw bytes of the
    // boxes it holds (ten a box: its number, two layers before and two after), by its own
    // accounting and by the heap's.
    void historyStaysBounded_data() {
        QTest::addColumn<bool>("clearing");  // every 248th step a Clear All of every box
        QTest::addColumn<bool>("undoing");   // every 10th step undoes three and takes a new one
        QTest::newRow("placements") << false << false;
        QTest::newRow("placements and clear all") << true << false;
        QTest::newRow("placements with undo") << false << true;
        QTest::newRow("all of them") << true << true;
    }
    void historyStaysBounded() {
        QFETCH(bool, clearing);
        QFETCH(bool, undoing);
        constexpr int Steps = 10000;
        constexpr std::size_t Limit = History::StepLimit;
        QVERIFY(Limit >= 1000);
        // Each placement changes its box: the front part it replaces is another.
        auto step = [clearing, undoing](Rig& rig, int i) {
            if (clearing && i % 248 == 247) {
                rig.table.empty();
                return;
            }
            if (undoing && i % 10 == 9)
                for (int u = 0; u < 3; ++u) rig.table.undo();
            rig.state.CurrentPart = 1 + i % Catalogue::PartCount;
            rig.table.releaseOnBox(i % BoxCount);
        };
        Rig rig;
        rig.table.open();
        rig.state.SkipNextRelease = 0;
        rig.table.setShowLayer([](int, std::size_t, int) {});  // the heap below is the history's alone
        // An undo takes steps back and the next step forgets them: the history is full less those.
        const std::size_t full = undoing ? Limit - 3 : Limit;
        for (int i = 0; i < Steps; ++i) {
            step(rig, i);
            const History& h = rig.table.history();
            if (h.stepCount() >= full)
                QVERIFY2(h.bytes() <= 2 * h.boxCount() * 10,
                         qPrintable(QStringLiteral("step %1: %2 bytes for %3 boxes")
                                        .arg(i)
                                        .arg(h.bytes())
                                        .arg(h.boxCount())));
        }
        const History& history = rig.table.history();
        QVERIFY(history.stepCount() >= full && history.stepCount() <= Limit);
        // A step of one box keeps one box; a Clear All only the boxes it emptied.
        const std::size_t clears = clearing ? Limit / 248 + 1 : 0;
        QVERIFY2(history.boxCount() <= Limit + clears * BoxCount,
                 qPrintable(QString::number(history.boxCount())));
        if (!clearing) QCOMPARE(history.boxCount(), history.stepCount());
        // The heap's own count of what the history gives back when it is forgotten (the
        // sanitizers' allocator keeps no such count: there it reads nothing).
        const std::size_t boxes = history.boxCount();
        const std::size_t heapFull = mallinfo2().uordblks;
        rig.table.showModel();
        const std::size_t heapEmpty = mallinfo2().uordblks;
        const std::size_t heap = heapFull > heapEmpty ? heapFull - heapEmpty : 0;
        QVERIFY2(heap <= 2 * boxes * 10,
                 qPrintable(QStringLiteral("%1 bytes of heap for %2 boxes").arg(heap).arg(boxes)));
    }

    // Every kept step undoes, back to the model as it was before them, and redoes again; no
    // further either way. Open forgets them all, and gives back their memory.
    void historyUndoesEveryKeptStep() {
        constexpr std::size_t Limit = History::StepLimit;
        Rig rig;
        rig.table.open();
        rig.state.SkipNextRelease = 0;
        std::vector<ModelRow> before;
        const int steps = int(Limit) + 300;
        for (int i = 0; i < steps; ++i) {
            if (i == steps - int(Limit)) before = rig.state.ModelGrid;
            if (i % 248 == 247) {
                rig.table.empty();
                continue;
            }
            rig.state.CurrentPart = 1 + i % Catalogue::PartCount;
            rig.table.releaseOnBox((i * 7) % BoxCount);
        }
        const std::vector<ModelRow> done = rig.state.ModelGrid;
        for (std::size_t i = 0; i < Limit; ++i) QVERIFY(rig.table.undo());
        QVERIFY(!rig.table.undo());
        QVERIFY(rig.state.ModelGrid == before);
        for (std::size_t i = 0; i < Limit; ++i) QVERIFY(rig.table.redo());
        QVERIFY(!rig.table.redo());
        QVERIFY(rig.state.ModelGrid == done);
        rig.table.showModel();
        QCOMPARE(rig.table.history().stepCount(), std::size_t(0));
        QCOMPARE(rig.table.history().boxCount(), std::size_t(0));
        QCOMPARE(rig.table.history().bytes(), sizeof(History));
    }

    // The keyboard builds as the mouse does: each row is a sequence of keys and the clicks that
    // do the same, which must leave the same model, shown alike, and the same shared values.
    void keysAsTheMouse_data() {
        QTest::addColumn<int>("partBefore");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<int>("keyboardBox");  // where the keys act at the end

        QTest::newRow("arrows, then Place") << 0 << "pick7 Right Right Down Place"
                                            << "pick7 L21"
                                            << "21=7,0" << 21;
        QTest::newRow("three parts in one box: the first in back, the last in front")
            << 0 << "pick1 Place pick2 Place pick3 Place"
            << "pick1 L0 pick2 L0 pick3 L0"
            << "0=1,3" << 0;
        QTest::newRow("Erase takes the front, then the back; the part stays chosen")
            << 0 << "pick1 Place pick2 Place Erase Erase Place"
            << "pick1 L0 pick2 L0 R0 R0 L0"
            << "0=2,0" << 0;
        QTest::newRow("Home and End go to the row's ends") << 0 << "pick3 Down Right*4 End Place Home Place"
                                                           << "pick3 L37 L19"
                                                           << "37=3,0 19=3,0" << 19;
        QTest::newRow("the arrows stop at the top and left edges")
            << 0 << "pick3 Left Up Place Right*30 Up Place"
            << "pick3 L0 L18"
            << "0=3,0 18=3,0" << 18;
        QTest::newRow("and at the bottom and right edges")
            << 0 << "pick3 Down*20 Right*30 Place Left Down Place"
            << "pick3 L246 L245"
            << "246=3,0 245=3,0" << 245;
        QTest::newRow("a click moves the keyboard's box there") << 0 << "pick5 L100 Right Place"
                                                                << "pick5 L100 L101"
                                                                << "100=5,0 101=5,0" << 101;
        QTest::newRow("a right click too, and Erase goes on from there")
            << 0 << "pick5 L100 L101 R100 Right Erase"
            << "pick5 L100 L101 R100 R101"
            << "" << 101;
        QTest::newRow("a key while a mouse button is held does nothing") << 0 << "pick5 +L7 Place Erase -L7"
                                                                         << "pick5 L7"
                                                                         << "7=5,0" << 7;
        QTest::newRow("a box opened with its front only takes the part in back")
            << 0 << "grid3=0,7 pick2 Right*3 Place"
            << "grid3=0,7 pick2 L3"
            << "3=2,7" << 3;
        QTest::newRow("three boxes filled, one erased")
            << 0 << "pick52 Place Right Place Right Place Left Erase"
            << "pick52 L0 L1 L2 R1"
            << "0=52,0 2=52,0" << 1;
    }
    void keysAsTheMouse() {
        QFETCH(int, partBefore);
        QFETCH(QString, keys);
        QFETCH(QString, clicks);
        QFETCH(QString, boxes);
        Rig byKeys, byMouse;
        for (Rig* rig : {&byKeys, &byMouse}) {
            rig->state.CurrentPart = partBefore;
            rig->table.open();
        }
        QCOMPARE(run(byKeys, keys), QString());
        QCOMPARE(run(byMouse, clicks), QString());
        QCOMPARE(checkBoxes(byMouse, boxesOf(boxes)), QString());
        QCOMPARE(checkBoxes(byKeys, boxesOf(boxes)), QString());
        QCOMPARE(byKeys.state.CurrentPart, byMouse.state.CurrentPart);
        QCOMPARE(byKeys.state.SavedPart, byMouse.state.SavedPart);
        QCOMPARE(byKeys.state.SkipNextRelease, byMouse.state.SkipNextRelease);
        QCOMPARE(byKeys.state.ModelChanged, byMouse.state.ModelChanged);
        QTEST(byKeys.table.keyboardBox(), "keyboardBox");
        QVERIFY(!byKeys.table.gestureActive());
    }

    // The release that opening the work area, Open, Save and Print leave to be swallowed is the
    // mouse's: a key acts at once, and the mouse's next release is swallowed still.
    void keysAreNeverSwallowed_data() {
        QTest::addColumn<int>("partBefore");  // chosen before the work area opened
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<int>("currentPart");
        QTest::addColumn<int>("skip");

        QTest::newRow("Place right after opening places") << 9 << "Place"
                                                          << "0=9,0" << 9 << 1;
        QTest::newRow("the mouse's release after it is still swallowed") << 9 << "Place L1"
                                                                         << "0=9,0" << 9 << 0;
        QTest::newRow("and the mouse's next one places") << 9 << "Place L1 L1"
                                                         << "0=9,0 1=9,0" << 9 << 0;
        QTest::newRow("Erase right after opening ends the erase: the part comes back")
            << 4 << "Down Erase Place"
            << "19=4,0" << 4 << 1;
        QTest::newRow("Place after a Save places") << 0 << "pick3 Place save skip Right Place"
                                                   << "0=3,0 1=3,0" << 3 << 1;
        QTest::newRow("Erase after a Save, then the mouse's release swallowed")
            << 0 << "pick2 Place skip Erase L0"
            << "" << 2 << 0;
        QTest::newRow("a right click after a Save: its release swallowed, a key's click ends the erase")
            << 0 << "pick2 L5 skip R5 Right Place Left Place"
            << "5=2,0" << 2 << 0;
    }
    void keysAreNeverSwallowed() {
        QFETCH(int, partBefore);
        QFETCH(QString, events);
        Rig rig;
        rig.state.CurrentPart = partBefore;
        rig.table.open();
        QCOMPARE(run(rig, events), QString());
        QFETCH(QString, boxes);
        QCOMPARE(checkBoxes(rig, boxesOf(boxes)), QString());
        QTEST(rig.state.CurrentPart, "currentPart");
        QTEST(rig.state.SkipNextRelease, "skip");
        QVERIFY(!rig.table.gestureActive());
    }

    void emptyingKeepsTheReservedColumn() {
        Rig rig;
        rig.table.open();
        rig.state.ModelGrid[0] = {5, 6, 7};
        rig.state.ModelGrid[130] = {1000, 240, -3};
        rig.state.ModelGrid[246] = {0, 1, 2};
        rig.table.showModel();
        rig.state.ModelChanged = 1;
        rig.state.CurrentPart = 12;
        rig.table.empty();
        for (int b = 0; b < BoxCount; ++b) {
            const ModelRow& row = rig.state.ModelGrid[static_cast<std::size_t>(b)];
            QCOMPARE(row[BackLayer], std::int16_t(0));
            QCOMPARE(row[FrontLayer], std::int16_t(0));
            QCOMPARE(rig.table.shown(b, BackLayer), 0);
            QCOMPARE(rig.table.shown(b, FrontLayer), 0);
        }
        QCOMPARE(rig.state.ModelGrid[0][Reserved], std::int16_t(7));
        QCOMPARE(rig.state.ModelGrid[130][Reserved], std::int16_t(-3));
        QCOMPARE(rig.state.ModelGrid[246][Reserved], std::int16_t(2));
        QCOMPARE(rig.state.ModelChanged, 1);
        QCOMPARE(rig.state.CurrentPart, 12);
    }

    void showingAModel_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shows");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("first part") << 1 << 1;
        QTest::newRow("last part") << 240 << 240;
        QTest::newRow("erase marker shows nothing") << 1000 << 0;
        QTest::newRow("no such part shows nothing") << 241 << 0;
        QTest::newRow("negative shows nothing") << -5 << 0;
    }
    void showingAModel() {
        QFETCH(int, value);
        QFETCH(int, shows);
        Rig rig;
        rig.table.open();
        rig.state.ModelGrid[17] = {static_cast<std::int16_t>(value), 0, 0};
        rig.state.ModelGrid[246] = {3, static_cast<std::int16_t>(value), 0};
        rig.table.showModel();
        QCOMPARE(rig.table.shown(17, BackLayer), shows);
        QCOMPARE(rig.table.shown(246, BackLayer), 3);
        QCOMPARE(rig.table.shown(246, FrontLayer), shows);
        // Showing does not touch the model.
        QCOMPARE(int(rig.state.ModelGrid[17][BackLayer]), value);
        QCOMPARE(rig.state.ModelChanged, 0);
    }

    // Reopening gives empty boxes even when the last visit left parts in them.
    void reopeningEmptiesWhatWasShown() {
        Rig rig;
        rig.table.open();
        QCOMPARE(run(rig, QStringLiteral("pick4 L0 L0 L246")), QString());
        rig.table.open();
        QCOMPARE(checkBoxes(rig, {}), QString());
        QCOMPARE(rig.state.SkipNextRelease, 1);
    }
};

QTEST_GUILESS_MAIN(TestModelTable)
#include "tst_modeltable.moc"
