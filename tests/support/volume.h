#pragma once

// Volumes of the kinds a desktop mounts (FAT, exFAT, NTFS, FUSE pass-through,
// network shares), mounted for a test under a folder of its own in a private
// mount namespace, and always unmounted again. Where the machine cannot mount
// one, reason() says why, for the test to skip with.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstring>
#include <ostream>
#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zol::test {

enum class VolumeKind { Tmpfs, Ext4, Xfs, Ntfs, Fat, Exfat, Bindfs, Sshfs };

struct VolumeType {
    VolumeKind kind;
    const char *name;
    bool ignoresCase;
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
        const bool fuse = kind == VolumeKind::Ntfs || kind == VolumeKind::Fat || kind == VolumeKind::Exfat
            || kind == VolumeKind::Bindfs || kind == VolumeKind::Sshfs;
        if (fuse && access("/dev/fuse", R_OK | W_OK) != 0) {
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
        if (m_sshd > 0) {
            kill(m_sshd, SIGTERM);
            waitpid(m_sshd, nullptr, 0);
        }
    }

    Volume(const Volume &) = delete;
    Volume &operator=(const Volume &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &reason() const { return m_reason; }
    // The mounted folder, without a final "/".
    const QString &path() const { return m_mountPoint; }

private:
    static QByteArray native(const QString &path) { return QFile::encodeName(path); }

    static QString findTool(const QString &name)
    {
        return QStandardPaths::findExecutable(
            name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    }

    // Runs a tool to its end; false, with the reason kept, when it is missing or fails.
    bool run(const QString &tool, const QStringList &arguments, QString *output = nullptr)
    {
        const QString program = findTool(tool);
        if (program.isEmpty()) {
            m_reason = tool + QStringLiteral(" is not installed");
            return false;
        }
        QProcess process;
        process.start(program, arguments);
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

    void mountVolume(VolumeKind kind)
    {
        const QString &at = m_mountPoint;
        switch (kind) {
        case VolumeKind::Tmpfs:
            m_mounted = mount("tmpfs", native(at).constData(), "tmpfs", 0, "size=64m") == 0;
            if (!m_mounted)
                m_reason = QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        case VolumeKind::Ext4:
            m_mounted = makeImage(64, QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F")}) && mountLoop();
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
        case VolumeKind::Exfat:
            if (!makeImage(64, QStringLiteral("mkfs.exfat"), {})
                || !run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), m_image}, &m_loopDevice))
                return;
            m_mounted = run(QStringLiteral("mount.exfat-fuse"), {m_loopDevice, at});
            return;
        case VolumeKind::Bindfs: {
            const QString source = m_work + QStringLiteral("/source");
            QDir().mkpath(source);
            m_mounted = run(QStringLiteral("bindfs"), {source, at});
            return;
        }
        case VolumeKind::Sshfs:
            m_mounted = mountSshfs();
            return;
        }
    }

    // sshfs to an sshd of the test's own on the loopback address, with keys
    // made here and a configuration that reads nothing of the machine's.
    bool mountSshfs()
    {
        const QString share = m_work + QStringLiteral("/share");
        const QString hostKey = m_work + QStringLiteral("/host_key");
        const QString clientKey = m_work + QStringLiteral("/client_key");
        QDir().mkpath(share);
        for (const QString &key : {hostKey, clientKey}) {
            if (!run(QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                                                    QStringLiteral("-N"), QString(), QStringLiteral("-f"), key}))
                return false;
        }
        const QString sshd = findTool(QStringLiteral("sshd"));
        if (sshd.isEmpty()) {
            m_reason = QStringLiteral("sshd is not installed");
            return false;
        }
        const int port = freePort();
        if (port <= 0) {
            m_reason = QStringLiteral("no free port on 127.0.0.1");
            return false;
        }
        const QString config = m_work + QStringLiteral("/sshd_config");
        const QString knownHosts = m_work + QStringLiteral("/known_hosts");
        writeText(m_work + QStringLiteral("/authorized_keys"), readText(clientKey + QStringLiteral(".pub")));
        writeText(knownHosts, QStringLiteral("[127.0.0.1]:%1 %2").arg(port).arg(readText(hostKey + QStringLiteral(".pub"))));
        writeText(config, QStringLiteral("ListenAddress 127.0.0.1\nPort %1\nHostKey %2\nAuthorizedKeysFile %3\n"
                                         "PasswordAuthentication no\nKbdInteractiveAuthentication no\nUsePAM no\n"
                                         "StrictModes no\nPermitRootLogin prohibit-password\nPidFile none\n"
                                         "Subsystem sftp internal-sftp\n")
                              .arg(port)
                              .arg(hostKey, m_work + QStringLiteral("/authorized_keys")));
        if (!startSshd(sshd, config, port))
            return false;
        return run(QStringLiteral("sshfs"),
                   {QStringLiteral("-F"), QStringLiteral("/dev/null"), QStringLiteral("-o"),
                    QStringLiteral("port=%1,IdentityFile=%2,UserKnownHostsFile=%3,StrictHostKeyChecking=yes,BatchMode=yes")
                        .arg(port)
                        .arg(clientKey, knownHosts),
                    QStringLiteral("root@127.0.0.1:") + share, m_mountPoint});
    }

    // sshd wants its privilege separation folder, /run/sshd, which only its
    // service makes: it gets an empty /run of its own, in a mount namespace
    // of its own, so nothing of the machine's changes.
    bool startSshd(const QString &sshd, const QString &config, int port)
    {
        const QByteArray program = native(sshd);
        const QByteArray configArg = native(config);
        const QByteArray log = native(m_work + QStringLiteral("/sshd.log"));
        const int logFd = ::open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        char *args[] = {const_cast<char *>(program.constData()), const_cast<char *>("-D"), const_cast<char *>("-e"),
                        const_cast<char *>("-f"), const_cast<char *>(configArg.constData()), nullptr};
        m_sshd = fork();
        if (m_sshd == 0) {
            // Only system calls from here on: this is a copy of a threaded process.
            if (logFd >= 0)
                dup2(logFd, STDERR_FILENO);
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || mount("tmpfs", "/run", "tmpfs", 0, "mode=0755") != 0 || mkdir("/run/sshd", 0755) != 0)
                _exit(126);
            execv(args[0], args);
            _exit(127);
        }
        if (logFd >= 0)
            ::close(logFd);
        if (m_sshd < 0) {
            m_reason = QStringLiteral("cannot start sshd: ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        for (int tries = 0; tries < 200; ++tries) {
            if (accepts(port))
                return true;
            if (waitpid(m_sshd, nullptr, WNOHANG) == m_sshd) {
                m_sshd = -1;
                m_reason = QStringLiteral("sshd did not start: ") + readText(QFile::decodeName(log)).section(QLatin1Char('\n'), -1);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        m_reason = QStringLiteral("sshd does not listen on 127.0.0.1:%1").arg(port);
        return false;
    }

    static sockaddr_in loopback(int port)
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    static bool accepts(int port)
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address = loopback(port);
        const bool connected = connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }

    // A port that is free now; the system picks it.
    static int freePort()
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        const bool bound = bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
            && getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0;
        ::close(fd);
        return bound ? ntohs(address.sin_port) : -1;
    }

    static QString readText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    static void writeText(const QString &path, const QString &text)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8() + '\n');
    }

    QString m_work;
    QString m_mountPoint;
    QString m_image;
    QString m_loopDevice;
    QString m_reason;
    pid_t m_sshd = -1;
    bool m_mounted = false;
};

} // namespace zol::test
