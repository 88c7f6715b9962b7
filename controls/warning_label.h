#pragma once

#include <QLabel>

namespace zol {

// The taken-name warning. Screen readers speak a notification as it shows,
// so to them the label is a notification that shows only while the warning
// is told; what the label shows is left to its caption and colours.
class WarningLabel : public QLabel {
    Q_OBJECT
public:
    explicit WarningLabel(const QString &caption, QWidget *parent = nullptr);

    // What screen readers hear of the warning while it is on; empty when off.
    QString told() const { return accessibleDescription(); }
    // Tells it anew only when it changes, so the warning is heard once each
    // time it turns on.
    void tell(const QString &heard);
    // The label's two looks: the warning on, or clear.
    void showWarning(bool warn);
};

} // namespace zol
