#pragma once

// Volumes of the kinds a desktop mounts (FAT, exFAT, NTFS, FUSE pass-throughs
// and unions, network shares, encrypted vaults, cloud mounts, archives),
// mounted for a test under a folder of its own in a private mount namespace,
// and always unmounted again. Where the machine cannot mount one, reason()
// says why, for the test to skip with.
#include "tests/support/command_words.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstring>
#include <ostream>
#include <csignal>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zol::test {

enum class VolumeKind {
    Tmpfs, Ext4, Xfs, Ntfs, Fat, Exfat, Bindfs, Sshfs, Mergerfs, Cryfs, Gocryptfs, Encfs, Rclone, Archivemount, FuseZip,
    Fat16, // FAT16, whose root folder holds a fixed number of entries: 32 here
    Ext4NoBirthTimes, // ext4 made with 128-byte inodes, which hold no birth times
};

struct VolumeType {
    VolumeKind kind;
    const char *name;
    bool ignoresCase;
    // Seconds go to each mount (a vault's key derivation, meant to be slow).
    bool slowToMount = false;
};

inline void PrintTo(const VolumeType &type, std::ostream *out)
{
    *out << type.name;
}

inline const VolumeType kVolumeTypes[] = {
    {VolumeKind::Tmpfs, "tmpfs", false},
    {VolumeKind::Ext4, "ext4", false},
    {VolumeKind::Xfs, "xfs", false},
    {VolumeKind::Ntfs, "ntfs3g", false},
    {VolumeKind::Fat, "fusefat", true},
    {VolumeKind::Exfat, "exfatfuse", true},
    {VolumeKind::Bindfs, "bindfs", false},
    {VolumeKind::Sshfs, "sshfs", false},
    {VolumeKind::Mergerfs, "mergerfs", false},
    {VolumeKind::Cryfs, "cryfs", false, true},
    {VolumeKind::Gocryptfs, "gocryptfs", false},
    {VolumeKind::Encfs, "encfs", false},
    {VolumeKind::Rclone, "rclone", false},
    {VolumeKind::Archivemount, "archivemount", false},
    {VolumeKind::FuseZip, "fusezip", false},
    {VolumeKind::Fat16, "fat16", true},
};

class Volume {
public:
    // Mounts a volume of kind at work/volume, keeping its image and helpers
    // in work, which must exist and outlive the volume.
    Volume(VolumeKind kind, const QString &work)
        : m_work(work)
        , m_mountPoint(work + QStringLiteral("/volume"))
    {
        if (geteuid() != 0) {
            m_reason = QStringLiteral("mounting needs root");
            return;
        }
        const bool kernel = kind == VolumeKind::Tmpfs || kind == VolumeKind::Ext4 || kind == VolumeKind::Xfs
            || kind == VolumeKind::Ext4NoBirthTimes;
        if (!kernel && access("/dev/fuse", R_OK | W_OK) != 0) {
            m_reason = QStringLiteral("no /dev/fuse: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        // Mounts made here are seen by this process and its children only,
        // and go with them.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_reason = QStringLiteral("no private mount namespace: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        QDir(work).mkpath(QStringLiteral("volume"));
        mountVolume(kind);
    }

    ~Volume()
    {
        if (m_mounted && umount2(native(m_mountPoint).constData(), 0) != 0)
            umount2(native(m_mountPoint).constData(), MNT_DETACH);
        if (!m_loopDevice.isEmpty())
            run(QStringLiteral("losetup"), {QStringLiteral("-d"), m_loopDevice});
        for (const pid_t helper : m_helpers) {
            kill(helper, SIGTERM);
            waitpid(helper, nullptr, 0);
        }
    }

    Volume(const Volume &) = delete;
    Volume &operator=(const Volume &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &reason() const { return m_reason; }
    // The mounted folder, without a final "/".
    const QString &path() const { return m_mountPoint; }
    // The folder the volume shows, as its server or another client sees it,
    // where the volume has one (a pass-through, a share, a union, a cloud
    // mount); empty otherwise.
    const QString &backing() const { return m_backing; }
    // The image file the volume is made in, where it has one.
    const QString &image() const { return m_image; }

private:
    static QByteArray native(const QString &path) { return QFile::encodeName(path); }

    static QString findTool(const QString &name)
    {
        return QStandardPaths::findExecutable(
            name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                   QStringLiteral("/usr/lib/openssh")});
    }

    // Runs a tool to its end, with input on its standard input and settings
    // added to the environment; false, with the reason kept, when it is
    // missing or fails.
    bool run(const QString &tool, const QStringList &arguments, QString *output = nullptr, const QByteArray &input = {},
             const QStringList &settings = {})
    {
        const QString program = findTool(tool);
        if (program.isEmpty()) {
            m_reason = tool + QStringLiteral(" is not installed");
            return false;
        }
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &setting : settings)
            environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        process.write(input);
        process.closeWriteChannel();
        const bool ended = process.waitForFinished(60000);
        if (output)
            *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        if (!ended)
            process.kill();
        m_reason = tool + QStringLiteral(" failed: ")
            + QString::fromLocal8Bit(process.readAllStandardError()).trimmed().section(QLatin1Char('\n'), -1);
        return false;
    }

    // A sparse image file of megabytes, made by mkfs with arguments.
    bool makeImage(int megabytes, const QString &mkfs, QStringList arguments)
    {
        m_image = m_work + QStringLiteral("/volume.img");
        QFile image(m_image);
        if (!image.open(QIODevice::WriteOnly) || !image.resize(qint64(megabytes) << 20)) {
            m_reason = QStringLiteral("cannot make the image: ") + image.errorString();
            return false;
        }
        image.close();
        arguments << m_image;
        return run(mkfs, arguments);
    }

    // The image through a loop device that goes with the mount.
    bool mountLoop() { return run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), m_image, m_mountPoint}); }

    // A folder in work, made where it is missing.
    QString workFolder(const char *name) const
    {
        const QString folder = m_work + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(folder);
        return folder;
    }

    QString writeWorkFile(const char *name, const QByteArray &content) const
    {
        const QString path = m_work + QLatin1Char('/') + QLatin1String(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

    void mountVolume(VolumeKind kind)
    {
        const QString &at = m_mountPoint;
        const QString password = QStringLiteral("not a secret");
        switch (kind) {
        case VolumeKind::Tmpfs:
            m_mounted = mount("tmpfs", native(at).constData(), "tmpfs", 0, "size=64m") == 0;
            if (!m_mounted)
                m_reason = QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        case VolumeKind::Ext4:
            m_mounted = makeImage(64, QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F")}) && mountLoop();
            return;
        case VolumeKind::Ext4NoBirthTimes:
            m_mounted = makeImage(64, QStringLiteral("mkfs.ext4"),
                                  {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-I"), QStringLiteral("128")})
                && mountLoop();
            return;
        case VolumeKind::Xfs:
            // mkfs.xfs makes nothing smaller than 300 MB; the image is sparse.
            m_mounted = makeImage(320, QStringLiteral("mkfs.xfs"), {QStringLiteral("-q"), QStringLiteral("-f")}) && mountLoop();
            return;
        case VolumeKind::Ntfs:
            m_mounted = makeImage(64, QStringLiteral("mkntfs"), {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-f")})
                && run(QStringLiteral("ntfs-3g"), {m_image, at});
            return;
        case VolumeKind::Fat:
            // FAT32, whose root folder takes any number of files.
            m_mounted = makeImage(64, QStringLiteral("mkfs.vfat"), {QStringLiteral("-F"), QStringLiteral("32")})
                && run(QStringLiteral("fusefat"), {QStringLiteral("-o"), QStringLiteral("rw+"), m_image, at});
            return;
        case VolumeKind::Fat16:
            m_mounted = makeImage(16, QStringLiteral("mkfs.vfat"), {QStringLiteral("-F"), QStringLiteral("16"), QStringLiteral("-r"), QStringLiteral("32")})
                && run(QStringLiteral("fusefat"), {QStringLiteral("-o"), QStringLiteral("rw+"), m_image, at});
            return;
        case VolumeKind::Exfat:
            if (!makeImage(64, QStringLiteral("mkfs.exfat"), {})
                || !run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), m_image}, &m_loopDevice))
                return;
            m_mounted = run(QStringLiteral("mount.exfat-fuse"), {m_loopDevice, at});
            return;
        case VolumeKind::Bindfs:
            m_backing = workFolder("source");
            m_mounted = run(QStringLiteral("bindfs"), {m_backing, at});
            return;
        case VolumeKind::Sshfs:
            m_backing = workFolder("share");
            m_mounted = mountSshfs();
            return;
        case VolumeKind::Mergerfs:
            // Two branches, as a union of disks has them; new files go to the first.
            m_backing = workFolder("branch1");
            m_mounted = run(QStringLiteral("mergerfs"),
                            {QStringLiteral("-o"), QStringLiteral("category.create=ff"),
                             m_backing + QLatin1Char(':') + workFolder("branch2"), at});
            return;
        case VolumeKind::Cryfs:
            // The vault's own state goes to work, not to the home folder.
            m_mounted = run(QStringLiteral("cryfs"), {workFolder("cipher"), at},
                            nullptr, password.toUtf8() + '\n',
                            {QStringLiteral("CRYFS_FRONTEND=noninteractive"), QStringLiteral("CRYFS_NO_UPDATE_CHECK=true"),
                             QStringLiteral("HOME=") + m_work});
            return;
        case VolumeKind::Gocryptfs: {
            // The quickest key derivation there is: a test needs no strength.
            const QString passfile = writeWorkFile("password", password.toUtf8());
            const QString cipher = workFolder("cipher");
            m_mounted = run(QStringLiteral("gocryptfs"), {QStringLiteral("-q"), QStringLiteral("-init"), QStringLiteral("-scryptn"),
                                                          QStringLiteral("10"), QStringLiteral("-passfile"), passfile, cipher})
                && run(QStringLiteral("gocryptfs"), {QStringLiteral("-q"), QStringLiteral("-passfile"), passfile, cipher, at});
            return;
        }
        case VolumeKind::Encfs:
            m_mounted = run(QStringLiteral("encfs"), {QStringLiteral("--standard"), QStringLiteral("--stdinpass"), workFolder("cipher"), at},
                            nullptr, password.toUtf8() + '\n');
            return;
        case VolumeKind::Rclone:
            // A local folder as the remote, in rclone's default cache mode,
            // with no configuration of the machine's.
            m_backing = workFolder("remote");
            m_mounted = mountInForeground(QStringLiteral("rclone"),
                                          {QStringLiteral("mount"), m_backing, at, QStringLiteral("--config"), QStringLiteral("/dev/null"),
                                           QStringLiteral("--cache-dir"), workFolder("rclone-cache")});
            return;
        case VolumeKind::Archivemount:
            m_mounted = run(QStringLiteral("archivemount"), {writeWorkFile("archive.zip", kEmptyZip), at});
            return;
        case VolumeKind::FuseZip:
            // fuse-zip makes the archive when it is first written.
            m_mounted = run(QStringLiteral("fuse-zip"), {m_work + QStringLiteral("/archive.zip"), at});
            return;
        }
    }

    // A zip archive of no files: its end record alone.
    static inline const QByteArray kEmptyZip = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');

    // sshfs to an SFTP server of the test's own, over a pipe: sshfs's passive
    // mode speaks SFTP on its standard input and output, so no sshd, port or
    // key is needed, and it caches attributes and numbers each path as it
    // does over the network.
    bool mountSshfs()
    {
        const QString server = findTool(QStringLiteral("sftp-server"));
        if (server.isEmpty()) {
            m_reason = QStringLiteral("sftp-server is not installed");
            return false;
        }
        int pipe[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipe) != 0) {
            m_reason = QStringLiteral("no socket pair: ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        const bool started = startHelper(server, {}, pipe[0]);
        const bool mounted = started
            && mountInForeground(QStringLiteral("sshfs"),
                                 {QLatin1Char(':') + m_backing, m_mountPoint, QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("passive")},
                                 pipe[1]);
        ::close(pipe[0]);
        ::close(pipe[1]);
        return mounted;
    }

    // Starts a FUSE volume that stays in the foreground, as a helper, and
    // waits until it is mounted.
    bool mountInForeground(const QString &tool, const QStringList &arguments, int stdio = -1)
    {
        const QString program = findTool(tool);
        if (program.isEmpty()) {
            m_reason = tool + QStringLiteral(" is not installed");
            return false;
        }
        if (!startHelper(program, arguments, stdio))
            return false;
        const pid_t volume = m_helpers.back();
        for (int tries = 0; tries < 200; ++tries) {
            if (isMountPoint(m_mountPoint))
                return true;
            if (waitpid(volume, nullptr, WNOHANG) == volume) {
                m_helpers.pop_back();
                m_reason = tool + QStringLiteral(" did not mount: ") + readText(m_helperLog).section(QLatin1Char('\n'), -1);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        m_reason = tool + QStringLiteral(" did not mount within ten seconds");
        return false;
    }

    static bool isMountPoint(const QString &path)
    {
        struct stat folder {};
        struct stat parent {};
        return stat(native(path).constData(), &folder) == 0
            && stat(native(path + QStringLiteral("/..")).constData(), &parent) == 0 && folder.st_dev != parent.st_dev;
    }

    // Starts program with arguments as a child that the destructor ends, its
    // standard input and output on stdio where given, its errors in a log.
    bool startHelper(const QString &program, const QStringList &arguments, int stdio = -1)
    {
        const CommandWords command(program, arguments);
        m_helperLog = m_work + QStringLiteral("/helper-%1.log").arg(m_helpers.size());
        const int logFd = ::open(native(m_helperLog).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const pid_t child = fork();
        if (child == 0) {
            // Only system calls from here on: this is a copy of a threaded process.
            if (stdio >= 0 && (dup2(stdio, STDIN_FILENO) < 0 || dup2(stdio, STDOUT_FILENO) < 0))
                _exit(126);
            if (logFd >= 0)
                dup2(logFd, STDERR_FILENO);
            execv(command.program(), command.argv());
            _exit(127);
        }
        if (logFd >= 0)
            ::close(logFd);
        if (child < 0) {
            m_reason = QStringLiteral("cannot start ") + program + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        m_helpers.push_back(child);
        return true;
    }

    static QString readText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    QString m_work;
    QString m_mountPoint;
    QString m_backing;
    QString m_image;
    QString m_loopDevice;
    QString m_reason;
    QString m_helperLog;
    std::vector<pid_t> m_helpers; // ended last, once the volume is gone
    bool m_mounted = false;
};

} // namespace zol::test
