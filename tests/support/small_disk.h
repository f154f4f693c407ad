#pragma once

// A small file system of its own (tmpfs), mounted on a folder for one test and gone with it: the
// real way to see what a full disk does. Mounting needs root; where it is not allowed, Mounted()
// is false and the test says so and skips.

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

class SmallDisk {
public:
    // Mounts a tmpfs of the given size on the folder, made when missing.
    SmallDisk(std::filesystem::path folder, int kilobytes)
        : folder_(std::move(folder))
    {
        std::filesystem::create_directories(folder_);
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0700";
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::filesystem::path& Folder() const { return folder_; }

    // Fills what is left with one file, "filler", so that the next byte written finds the disk
    // full; true when it is full.
    bool Fill() const
    {
        const int filler = open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (filler < 0)
            return false;
        const std::string block(4096, 'x');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        close(filler);
        return FreeBytes() == 0;
    }

    std::uint64_t FreeBytes() const
    {
        struct statvfs status {};
        if (statvfs(folder_.c_str(), &status) != 0)
            return 0;
        return std::uint64_t{status.f_bavail} * status.f_frsize;
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};
