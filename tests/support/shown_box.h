#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zol::test {

// What a modal box showed: its title and the captions of its buttons.
struct ShownBox {
    bool shown = false;
    QString title;
    QStringList buttons;
};

// Reads the modal box that opens while show runs, and closes it.
inline ShownBox readShownBox(const std::function<void()> &show)
{
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        shown.shown = true;
        shown.title = box->windowTitle();
        for (const QAbstractButton *button : box->findChildren<QAbstractButton *>())
            shown.buttons << button->text();
        box->close();
    });
    show();
    return shown;
}

} // namespace zol::test
