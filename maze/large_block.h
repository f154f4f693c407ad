#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

// Memory for big blocks: a maze's grids, the whole text of a maze file. A block of a few
// megabytes or more comes straight from the kernel, aligned to huge pages and asked for them, so
// that filling it costs a few dozen page faults instead of thousands (on a virtual machine each
// small fault can cost microseconds). A smaller block comes from the ordinary heap.

// bytes of zeros (0 bytes give a valid block too), or null when memory runs out. Release it with ReleaseLargeBlock and the same size.
void* AllocateLargeBlock(std::size_t bytes);
void ReleaseLargeBlock(void* block, std::size_t bytes);

// A buffer of bytes held in such a block, for reading a whole file into at once.
class LargeBuffer {
public:
    LargeBuffer() = default;
    // An empty buffer (Valid() false) when memory runs out.
    explicit LargeBuffer(std::size_t size)
        : data_(static_cast<char*>(AllocateLargeBlock(size)))
        , capacity_(data_ != nullptr ? size : 0)
        , size_(capacity_)
    {
    }
    ~LargeBuffer() { ReleaseLargeBlock(data_, capacity_); }
    LargeBuffer(LargeBuffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr))
        , capacity_(std::exchange(other.capacity_, 0))
        , size_(std::exchange(other.size_, 0))
    {
    }
    LargeBuffer& operator=(LargeBuffer&& other) noexcept
    {
        LargeBuffer gone(std::move(*this));
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    // False for a buffer made empty, or when the memory asked for could not be had.
    bool Valid() const { return data_ != nullptr; }
    char* Data() { return data_; }
    const char* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    // Keeps only the first size bytes in view (a file that shrank while it was read); the memory
    // stays until the buffer goes.
    void Truncate(std::size_t size) { size_ = size < size_ ? size : size_; }
    std::string_view View() const { return {data_, size_}; }

private:
    char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};
