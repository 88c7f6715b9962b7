#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>

namespace zol::test {

// The window's controls that show a caption of the program's.
inline const char *const kCaptioned[] = {
    "chkSys",  "cmdDelete", "cmdWindow", "cmdStop",     "cmdRefresh", "cmdQuit", "cmdAbout",
    "Frame2",  "chkConfirm", "chkExt",   "chkTxt",      "cmdRename",  "Label2",  "Label1",
    "Frame1",  "optSub",    "optAdd",    "optChange",   "cmdGoChange", "Label6", "Label5"};

// The controls whose text is typed or read, never a caption.
inline const char *const kTextControls[] = {"txtText", "txtLongFName", "lblFName", "File1", "Drive1", "Dir1"};

inline QString withoutAccessKey(QString caption)
{
    static const QString placeholder(QChar(0xE000));
    caption.replace(QStringLiteral("&&"), placeholder);
    caption.remove(QLatin1Char('&'));
    return caption.replace(placeholder, QStringLiteral("&"));
}

// The rectangle the style draws control's caption into, and the caption.
inline std::pair<QRect, QString> captionRoom(const QWidget *control)
{
    const QStyle *style = control->style();
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        if (qobject_cast<const QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        return {style->subElementRect(contents, &option, button), button->text()};
    }
    if (auto *label = qobject_cast<const QLabel *>(control))
        return {label->contentsRect(), label->text()};
    auto *frame = qobject_cast<const QGroupBox *>(control);
    return {frame->rect(), frame->title()};
}

// Every caption drawn whole in its place, at each installed font that a
// desktop is likely to have, at the desktop's usual size and a larger one.
struct FontCase {
    const char *family; // "" for the desktop's own default
    double desktopPoints;
};

inline void PrintTo(const FontCase &t, std::ostream *out)
{
    *out << (*t.family ? t.family : "the desktop's default") << " at " << t.desktopPoints << " pt";
}

// The desktop's usual sizes, and the large one a user who reads poorly sets.
inline const FontCase kDesktopFonts[] = {
    {"DejaVu Sans", 9}, {"DejaVu Sans", 10}, {"Noto Sans", 9}, {"Noto Sans", 10},
    {"Liberation Sans", 9}, {"Liberation Sans", 10}, {"", 9}, {"", 10}, {"", 16}};

inline std::string fontCaseName(const FontCase &t)
{
    QString name = QString::fromUtf8(t.family).remove(QLatin1Char(' '));
    return (name.isEmpty() ? QStringLiteral("DesktopDefault") : name).toStdString() + "_"
           + std::to_string(static_cast<int>(t.desktopPoints)) + "pt";
}

inline std::string fontTestName(const ::testing::TestParamInfo<FontCase> &info)
{
    return fontCaseName(info.param);
}

// Makes t the desktop's font; false where its face is not installed.
inline bool useDesktopFont(const FontCase &t)
{
    const QString family = QString::fromUtf8(t.family);
    if (!family.isEmpty() && !QFontDatabase::families().contains(family))
        return false;
    QFont desktop = family.isEmpty() ? QApplication::font() : QFont(family);
    desktop.setPointSizeF(t.desktopPoints);
    QApplication::setFont(desktop);
    return true;
}

// The window, made on the desktop font of t, draws every caption whole in its
// place, shrinking a caption's font only as far as 7 pt.
inline void expectCaptionsWhole(const QWidget &window, const FontCase &t)
{
    const QFont windowFont = window.font();
    EXPECT_EQ(QFontInfo(windowFont).family(), QFontInfo(QApplication::font()).family()) << "the desktop's face";
    EXPECT_EQ(windowFont.pointSizeF(), 8.25);

    for (const char *name : kCaptioned) {
        SCOPED_TRACE(name);
        auto *control = window.findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(control, nullptr);
        const auto [room, caption] = captionRoom(control);
        const QFontMetrics metrics(control->font());
        const int wrap = qobject_cast<QLabel *>(control) && control->property("wordWrap").toBool()
                             ? Qt::TextWordWrap
                             : 0;
        const QSize drawn =
            metrics.boundingRect(QRect(0, 0, room.width(), 0), wrap, withoutAccessKey(caption)).size();
        EXPECT_LE(drawn.width(), room.width()) << caption.toStdString();
        EXPECT_LE(drawn.height(), room.height()) << caption.toStdString();
        EXPECT_GE(control->font().pointSizeF(), 7.0);
        EXPECT_LE(control->font().pointSizeF(), windowFont.pointSizeF());
        if (control->font() != windowFont) {
            std::cout << "[ shrunk   ] " << QFontInfo(windowFont).family().toStdString() << " "
                      << t.desktopPoints << " pt desktop: " << name << " at "
                      << control->font().pointSizeF() << " pt, stretch " << control->font().stretch() << ", "
                      << QFontInfo(control->font()).styleName().toStdString() << "\n";
        }
    }
    for (const char *name : kTextControls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(window.findChild<QWidget *>(QLatin1String(name))->font(), windowFont);
    }
}

} // namespace zol::test
