#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <set>

class QKeyEvent;

namespace zol {

// A key held down repeats, and its repeats are no fresh presses of it:
// holding Enter in the prefix box must run one batch, not one for every
// repeat. A repeat of Enter or of an access key starts nothing, and while a
// modal box is open a repeat answers nothing unless its key was pressed anew
// in that box. Installed on the application, it sees every key first.
class HeldKeyFilter : public QObject {
protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    bool isRepeat(const QKeyEvent *key) const;
    bool startsNothing(const QKeyEvent *key);

    // When each key was last let go: X sends a held key's repeat as a
    // release and a press at the same moment, which Qt does not always mark
    // as a repeat.
    std::map<int, quint64> m_releasedAt;
    QPointer<QWidget> m_box;       // the modal box last seen open
    std::set<int> m_pressedInBox;  // keys pressed anew since it opened
};

} // namespace zol
