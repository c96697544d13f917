// What every benchmark shares: medians, and the table that shows each figure next to its floor
// measured in the same run, with the ratio of the two.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace gridcraft::bench {

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double millisecondsSince(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// A time in microseconds, as people read it: µs, ms or s.
inline QString duration(double us) {
    if (us < 1000) return QStringLiteral("%1 µs").arg(us, 0, 'f', us < 10 ? 1 : 0);
    if (us < 1e6) return QStringLiteral("%1 ms").arg(us / 1000, 0, 'f', us < 1e4 ? 2 : 1);
    return QStringLiteral("%1 s").arg(us / 1e6, 0, 'f', 2);
}

inline QString megabytes(double kb, int decimals = 1) {
    return QStringLiteral("%1 MB").arg(kb / 1024, 0, 'f', decimals);
}

class Table {
public:
    struct Row {
        QString what, figure, floor, ratio;
    };

    // A time and the floor it is measured against (none when `floorName` is empty).
    void add(const QString& what, double us, const QString& floorName = {}, double floorUs = 0) {
        Row row{what, duration(us), {}, {}};
        if (!floorName.isEmpty()) {
            row.floor = floorName + QStringLiteral(": ") + duration(floorUs);
            row.ratio = QStringLiteral("%1x").arg(us / floorUs, 0, 'f', 2);
        }
        rows_.push_back(row);
    }
    // A figure already in words, with its floor and ratio in words.
    void addText(const Row& row) { rows_.push_back(row); }

    void print() const {
        std::printf("| What | Gridcraft | Floor | Ratio |\n|---|---|---|---|\n");
        for (const Row& r : rows_)
            std::printf("| %s | %s | %s | %s |\n", qPrintable(r.what), qPrintable(r.figure),
                        qPrintable(r.floor), qPrintable(r.ratio));
        std::fflush(stdout);
    }

private:
    std::vector<Row> rows_;
};

}  // namespace gridcraft::bench
