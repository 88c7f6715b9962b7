#include "controls/warning_label.h"

#include <QAccessibleWidget>

namespace zol {

namespace {

class WarningAccessible : public QAccessibleWidget {
public:
    explicit WarningAccessible(WarningLabel *label)
        : QAccessibleWidget(label, QAccessible::Notification)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (static_cast<const WarningLabel *>(widget())->told().isEmpty())
            state.invisible = true;
        return state;
    }
};

QAccessibleInterface *accessibleWarning(const QString &className, QObject *object)
{
    if (className != QLatin1String(WarningLabel::staticMetaObject.className()))
        return nullptr;
    return new WarningAccessible(static_cast<WarningLabel *>(object));
}

} // namespace

WarningLabel::WarningLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(accessibleWarning);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
}

void WarningLabel::tell(const QString &heard)
{
    if (heard == told())
        return;
    setAccessibleDescription(heard);
    QAccessibleEvent event(this, heard.isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void WarningLabel::showWarning(bool warn)
{
    const QColor background = warn ? QColor(255, 255, 0) : QColor(192, 192, 192);
    const QString shown = warn ? tr("WARN!") : QString();
    // Every change of the name box clears the warning; one that is already
    // clear is left alone rather than given a new palette.
    if (palette().color(QPalette::Window) == background && text() == shown)
        return;
    QPalette look = palette();
    look.setColor(QPalette::Window, background);
    setPalette(look);
    setText(shown);
}

} // namespace zol
