#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

namespace zol {

// While code changes the controls many times a second (a batch shows the
// file it renames each time pending events run, a hundred times a second),
// drawing every change would cost more than the work it shows. Then the controls keep each
// value at once but draw it at most every kDisplayIntervalMs, and all of
// them as soon as the delay ends: the one place where a batch's redraws are
// slowed.
class DisplayDelay : public QObject {
    Q_OBJECT
public:
    explicit DisplayDelay(QObject *parent = nullptr);

    bool isDelaying() const { return m_delaying; }
    // Ending the delay draws at once what waits.
    void setDelaying(bool delaying);
    // Runs draw at the next catch-up while delaying, else at once. A control
    // has one drawing waiting at most: the latest replaces the one before.
    void draw(QObject *control, std::function<void()> draw);

private:
    struct Waiting {
        QPointer<QObject> control;
        std::function<void()> draw;
    };

    void catchUp();

    bool m_delaying = false;
    QTimer m_timer;
    std::vector<Waiting> m_waiting;
};

} // namespace zol
