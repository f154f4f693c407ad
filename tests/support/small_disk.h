#pragma once

// A small file system of its own (tmpfs), mounted for one test and gone with it: the real way
// to see what a full disk does. Mounting needs root; where it is not allowed, Mounted() is false
// and the test says so and skips.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cstdint>

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes)
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
        mounted_ = mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
                         options.constData())
            == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    // Fills what is left with one file, so that the next byte written finds the disk full.
    bool Fill() const
    {
        QFile filler(Path(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return FreeBytes() == 0;
    }

    std::uint64_t FreeBytes() const
    {
        struct statvfs status {};
        if (statvfs(QFile::encodeName(folder_.path()).constData(), &status) != 0)
            return 0;
        return std::uint64_t{status.f_bavail} * status.f_frsize;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};
