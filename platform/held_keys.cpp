#include "platform/held_keys.h"

#include <QApplication>
#include <QKeyEvent>

#include <xcb/xproto.h>

namespace zol {

namespace {

constexpr quint8 kSentEventBit = 0x80; // set on events another client sent

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

bool HeldKeyFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~kSentEventBit) != XCB_KEY_RELEASE)
        return false;
    const auto *release = static_cast<const xcb_key_release_event_t *>(message);
    m_releasedAt[release->detail] = release->time;
    return false;
}

bool HeldKeyFilter::isRepeat(const QKeyEvent *key)
{
    const quint32 scanCode = key->nativeScanCode();
    // No moment: the press passed on again after it was seen with one.
    if (key->timestamp() == 0)
        return key->isAutoRepeat() || m_pressRepeated[scanCode];
    const auto released = m_releasedAt.find(scanCode);
    const bool repeat = key->isAutoRepeat() || (released != m_releasedAt.end() && released->second == key->timestamp());
    m_pressRepeated[scanCode] = repeat;
    return repeat;
}

bool HeldKeyFilter::startsNothing(const QKeyEvent *key)
{
    QWidget *box = QApplication::activeModalWidget();
    if (box != m_box) {
        m_box = box;
        m_pressedInBox.clear();
    }
    if (!isRepeat(key)) {
        if (box)
            m_pressedInBox.insert(key->key());
        return false;
    }
    if (box)
        return !m_pressedInBox.contains(key->key());
    // A repeat that reaches a shortcut would start its command again.
    return isEnter(key->key()) || key->type() == QEvent::ShortcutOverride;
}

bool HeldKeyFilter::eventFilter(QObject *, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    if (!startsNothing(static_cast<const QKeyEvent *>(event)))
        return false;
    // Taken, so that it reaches no shortcut either.
    event->accept();
    return true;
}

} // namespace zol
