#pragma once

#include <QAbstractNativeEventFilter>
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
// in that box. Installed on the application, it sees every key before the
// window does; installed as its native filter too, it sees when the X server
// let each key go.
class HeldKeyFilter : public QObject, public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    bool isRepeat(const QKeyEvent *key);
    bool startsNothing(const QKeyEvent *key);

    // When each key, by its scan code, was last let go: X sends a held key's
    // repeat as a release and a press at the same moment, which Qt does not
    // always mark as a repeat. Taken from the X server's own events, as a
    // screen reader's bridge holds each key back and passes it on later
    // without its moment, and may lose a release on the way.
    std::map<quint32, quint64> m_releasedAt;
    // Whether each key's last press with its moment was a repeat, for the
    // same press passed on again without it.
    std::map<quint32, bool> m_pressRepeated;
    QPointer<QWidget> m_box;       // the modal box last seen open
    std::set<int> m_pressedInBox;  // keys pressed anew since it opened
};

} // namespace zol
