#include "platform/qt_host.h"

#include "fs/places.h"
#include "platform/held_keys.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace zol {

namespace {

// The title of the boxes, the program's name; a language may write it in its own script.
QString boxTitle()
{
    return QCoreApplication::translate("QtHost", "ZOL");
}

// A click is answered within a hundredth of a second, sooner than the eye
// can tell, while a long piece of work pays for the asking only now and then.
constexpr qint64 kEventCheckIntervalNs = 10'000'000;

// A box shows its text as it is: a name that looks like markup is no markup.
// Qt gives screen readers the box's label, and they speak it with the box.
void showAsGiven(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
}

} // namespace

QtHost::QtHost()
    : m_heldKeys(std::make_unique<HeldKeyFilter>())
{
    QCoreApplication::instance()->installEventFilter(m_heldKeys.get());
    QCoreApplication::instance()->installNativeEventFilter(m_heldKeys.get());
}

QtHost::~QtHost() = default;

void QtHost::message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, boxTitle(), text, QMessageBox::Ok, owner());
    showAsGiven(box);
    box.exec();
}

Host::Answer QtHost::ask(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, boxTitle(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner());
    showAsGiven(box);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void QtHost::beep()
{
    QApplication::beep();
}

void QtHost::runPendingEvents()
{
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

bool QtHost::pendingEventsDue() const
{
    return !m_sinceEvents.isValid() || m_sinceEvents.nsecsElapsed() >= kEventCheckIntervalNs;
}

QSize QtHost::screenSize() const
{
    const QScreen *screen = owner() ? owner()->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

namespace {

// Whether what stands where the lock is made is no lock file of a copy of
// the program, which only ever makes regular files there: a folder, a FIFO,
// a device or a link, dangling or not.
bool isForeignEntry(const QString &path)
{
    const QFileInfo entry(path);
    return entry.isSymbolicLink() || (entry.exists() && !entry.isFile());
}

} // namespace

bool claimInstanceLock(QLockFile &lock)
{
    // Such an entry is a lock that cannot be made, and it is never opened:
    // reading a FIFO would wait for a writer forever.
    if (isForeignEntry(lock.fileName()))
        return true;
    // A lock left by a copy that died is taken over; a live one is never waited for.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return true;
    // A lock that cannot be made at all (a read-only or full folder) says
    // nothing of another copy: the program runs without the check.
    if (lock.error() != QLockFile::LockFailedError)
        return true;
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (lock.getLockInfo(&pid, &hostName, &appName))
        return false;
    // An empty or garbled lock was written by no live copy: it is stale.
    lock.removeStaleLockFile();
    return lock.tryLock(0) || lock.error() != QLockFile::LockFailedError;
}

bool QtHost::claimSingleInstance()
{
    if (m_claimed)
        return *m_claimed;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_instanceLock = std::make_unique<QLockFile>(folder + QStringLiteral("/zol.lock"));
    m_claimed = claimInstanceLock(*m_instanceLock);
    return *m_claimed;
}

QString QtHost::programFolder() const
{
    return fs::programFolder();
}

QString QtHost::guardedWindowsFolder() const
{
    return QStringLiteral(ZOL_GUARDED_WINDOWS_FOLDER);
}

QString QtHost::guardedSystemFolder() const
{
    return QStringLiteral(ZOL_GUARDED_SYSTEM_FOLDER);
}

void QtHost::showAbout(const QString &appText, const QString &notice, const QIcon &icon)
{
    QDialog box(owner());
    box.setWindowTitle(QCoreApplication::translate("QtHost", "About ZOL"));
    auto *iconLabel = new QLabel;
    iconLabel->setPixmap(icon.pixmap(32, 32));
    iconLabel->setAlignment(Qt::AlignTop);
    auto *texts = new QLabel(appText + QLatin1Char('\n') + notice);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto *row = new QHBoxLayout;
    row->addWidget(iconLabel);
    row->addWidget(texts, 1);
    auto *layout = new QVBoxLayout(&box);
    layout->addLayout(row);
    layout->addWidget(buttons);
    box.exec();
}

void QtHost::endProgram()
{
    // Nothing of the program may run after this, not even a handler waiting
    // in the event queue, so the process ends here instead of leaving the
    // event loop; the instance lock is given back first.
    m_instanceLock.reset();
    std::fflush(nullptr);
    ::_exit(0);
}

} // namespace zol
