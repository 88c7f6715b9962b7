// The desktop's message boxes as QtHost shows them: the text exactly as
// given, and the same text for screen readers as a plain label of the box,
// which Orca speaks as the box opens.
#include "platform/qt_host.h"
#include "tests/support/qt_printers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace zol {
namespace {

struct ShownBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::Information;
    QString defaultButton;
    QAccessible::Role role = QAccessible::NoRole;
    QString description;
    QStringList labelsHeard; // the labels of the box a screen reader finds, with no relation
};

// Shows a box through show, reads it as it is open and answers it with button.
ShownBox readBox(const std::function<void()> &show, QMessageBox::StandardButton button)
{
    ShownBox seen;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        seen.role = accessible->role();
        seen.description = accessible->text(QAccessible::Description);
        for (QLabel *label : box->findChildren<QLabel *>()) {
            QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(label);
            if (label->isVisible() && heard->role() == QAccessible::StaticText && heard->relations().isEmpty())
                seen.labelsHeard << heard->text(QAccessible::Name);
        }
        box->button(button)->click();
    });
    show();
    return seen;
}

TEST(QtHostBoxes, ShowTheirTextAsGivenAndLetScreenReadersSpeakIt)
{
    QtHost host;
    const QString markup = QStringLiteral("<b>x</b>.txt: Permission denied");
    const QString question = QStringLiteral("DELETE FILE?\r\n/tmp/<i>y</i>.txt");
    Host::Answer answer = Host::Answer::Cancel;
    const ShownBox failure = readBox([&] { host.message(markup); }, QMessageBox::Ok);
    const ShownBox asked = readBox([&] { answer = host.ask(question); }, QMessageBox::No);
    for (const auto &[box, text] : {std::pair{failure, markup}, std::pair{asked, question}}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(box.title, QStringLiteral("ZOL"));
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.format, Qt::PlainText);
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.role, QAccessible::AlertMessage);
        EXPECT_EQ(box.labelsHeard, QStringList{text});
        EXPECT_EQ(box.description, QString()) << "a description is spoken after the label: twice";
    }
    EXPECT_EQ(asked.defaultButton, QStringLiteral("&Yes"));
    EXPECT_EQ(answer, Host::Answer::No);
}

} // namespace
} // namespace zol
