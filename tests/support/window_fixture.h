#pragma once

#include "names/names.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_host.h"
#include "ui/frmzol.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace zol::test {

// Writes a file of the given content into folder.
inline void writeFile(const QString &path, const QByteArray &content = QByteArray("data"))
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The names in a folder, hidden ones included, sorted.
inline QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Another program takes the name at path between the batch's listing and its
// renames: once the batch has read the folder again and asks to start, intrude
// makes an entry there (given the path's bytes).
inline void takeNameAfterTheListing(ScriptedHost &host, const QString &path,
                                    std::function<void(const QByteArray &)> intrude)
{
    host.whileBoxIsOpen = [bytes = QFile::encodeName(path), intrude = std::move(intrude), taken = false]() mutable {
        if (!std::exchange(taken, true))
            intrude(bytes);
    };
}

// The real window, started in a temporary program folder, with a scripted host.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        folder = temp.path() + QLatin1Char('/');
        host.folder = temp.path();
    }

    // Creates the files first, then the window, as a user would start it.
    void start(const QStringList &files = {})
    {
        for (const QString &name : files)
            writeFile(folder + name, name.toUtf8());
        window = std::make_unique<frmZOL>(host);
        window->Form_Load();
        QApplication::setActiveWindow(window.get());
    }

    const Controls &c() const { return window->controls(); }

    // The object names of the window's controls, its frames' included, sorted.
    QStringList controlNames() const
    {
        QStringList names;
        for (const QWidget *child : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            names << child->objectName();
            if (!qobject_cast<const QGroupBox *>(child))
                continue;
            for (const QWidget *inner : child->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                names << inner->objectName();
        }
        names.sort();
        return names;
    }

    // Runs a batch as the user would: mode, prefix, Go!.
    void go(QRadioButton *mode, const QString &prefix)
    {
        mode->setChecked(true);
        c().txtChange->setText(prefix);
        c().cmdGoChange->click();
    }

    // A batch named as the case tables name it: "add", "change" (3 digits) or "sub".
    void go(const char *mode, const char *prefix)
    {
        const QLatin1String name(mode);
        c().txtDigits->setText(QStringLiteral("3"));
        go(name == QLatin1String("add") ? c().optAdd : name == QLatin1String("change") ? c().optChange : c().optSub,
           QString::fromUtf8(prefix));
    }

    void select(const QString &name)
    {
        const int row = static_cast<int>(listed().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        c().File1->setListIndex(row);
    }

    // The warning label's two looks: "WARN!" on yellow, or no text on grey,
    // where its red would not read.
    void expectWarning(bool warn) const
    {
        EXPECT_EQ(c().lblWarn->text(), warn ? QStringLiteral("WARN!") : QString());
        EXPECT_EQ(c().lblWarn->palette().color(QPalette::Window), warn ? QColor(255, 255, 0) : QColor(192, 192, 192));
    }

    const State &s() const { return window->state(); }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < c().File1->ListCount(); ++i)
            names << c().File1->model()->index(i, 0).data().toString();
        return names;
    }

    QTemporaryDir temp;
    QString folder; // the program's folder, ending in "/"
    ScriptedHost host;
    std::unique_ptr<frmZOL> window;
};

} // namespace zol::test
