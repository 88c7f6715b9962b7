#include "platform/held_keys.h"

#include <QApplication>
#include <QKeyEvent>

namespace zol {

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

bool HeldKeyFilter::isRepeat(const QKeyEvent *key) const
{
    if (key->isAutoRepeat())
        return true;
    const auto released = m_releasedAt.find(key->key());
    return released != m_releasedAt.end() && released->second == key->timestamp();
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
    if (type == QEvent::KeyRelease) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        m_releasedAt[key->key()] = key->timestamp();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    if (!startsNothing(static_cast<const QKeyEvent *>(event)))
        return false;
    // Taken, so that it reaches no shortcut either.
    event->accept();
    return true;
}

} // namespace zol
