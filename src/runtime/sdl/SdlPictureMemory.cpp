// Memory for the first frame's large pictures; see SdlPictureMemory.h.
#include "runtime/sdl/SdlPictureMemory.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Velmora::Runtime::Sdl::PictureMemory {

namespace {

// No request of a picture is larger: 4096 x 4096 pixels of four bytes.
constexpr std::size_t MAX_BYTES = std::size_t{64} * 1024 * 1024;
constexpr std::size_t PAGE = 4096;

struct Block {
    std::size_t size = 0;
    void* memory = nullptr;
    bool coming = false;  // being made
};

// Everything below is reached from SDL's allocation calls, on any of its threads.
struct State {
    std::mutex lock;
    std::condition_variable made;
    std::array<Block, MAX_BLOCKS> ready{};  // made or being made, not yet taken
    std::array<std::size_t, MAX_BLOCKS> asked{};
    std::size_t askedCount = 0;
    bool listening = false;
    int given = 0;
    std::thread maker;
    std::filesystem::path file;
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;

    ~State() {
        if (maker.joinable()) maker.join();
    }
};

State& TheState() {
    static State state;
    return state;
}

void* Malloc(std::size_t size) {
    State& state = TheState();
    if (size >= LARGE_BYTES) {
        std::unique_lock guard(state.lock);
        if (state.listening) {
            if (state.askedCount < MAX_BLOCKS) state.asked[state.askedCount++] = size;
            for (Block& block : state.ready) {
                if (block.size != size || (block.memory == nullptr && !block.coming)) continue;
                // A block on its way is waited for: it is nearer done than one begun now.
                state.made.wait(guard, [&block] { return !block.coming; });
                if (block.memory == nullptr) break;
                ++state.given;
                return std::exchange(block.memory, nullptr);
            }
        }
    }
    return state.malloc(size);
}

void* Calloc(std::size_t count, std::size_t size) {
    return TheState().calloc(count, size);
}

void* Realloc(void* memory, std::size_t size) {
    return TheState().realloc(memory, size);
}

void Free(void* memory) {
    TheState().free(memory);
}

// The sizes in `file`: decimal numbers, one a line.
std::size_t ReadSizes(const std::filesystem::path& file,
                      std::array<std::size_t, MAX_BLOCKS>& sizes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::array<char, 512> text{};
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = ::read(fd, text.data() + length, text.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        length += static_cast<std::size_t>(got);
    }
    ::close(fd);
    std::size_t count = 0;
    std::size_t value = 0;
    for (std::size_t i = 0; i < length && count < MAX_BLOCKS; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // Anything past the largest size stays past it.
            value = std::min(value * 10 + static_cast<std::size_t>(c - '0'), MAX_BYTES + 1);
            continue;
        }
        if (value >= LARGE_BYTES && value <= MAX_BYTES) sizes[count++] = value;
        value = 0;
    }
    return count;
}

// Every page of the block in place, as SDL's clearing of it would have brought them: one
// write a page. Not madvise(MADV_POPULATE_WRITE), which holds the process's memory map for
// the whole block, so that the main thread's heap could not grow meanwhile.
void BringPagesIn(void* memory, std::size_t size) {
    auto* bytes = static_cast<volatile char*>(memory);
    for (std::size_t at = 0; at < size; at += PAGE) bytes[at] = 0;
}

void MakeBlocks() {
    State& state = TheState();
    for (Block& block : state.ready) {
        if (!block.coming) continue;
        void* memory = state.malloc(block.size);
        if (memory != nullptr) BringPagesIn(memory, block.size);
        {
            const std::lock_guard guard(state.lock);
            block.memory = memory;
            block.coming = false;
        }
        state.made.notify_all();
    }
}

void WriteSizes(const std::filesystem::path& file, const std::array<std::size_t, MAX_BLOCKS>& sizes,
                std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += std::to_string(sizes[i]) + "\n";
    // Beside it, then renamed over it: a start never reads half a list.
    const std::filesystem::path temporary =
        file.string() + ".tmp" + std::to_string(static_cast<long>(::getpid()));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    std::error_code error;
    if (written) std::filesystem::rename(temporary, file, error);
    if (!written || error) std::filesystem::remove(temporary, error);
}

}  // namespace

void Begin(const std::filesystem::path& file) {
    State& state = TheState();
    if (state.maker.joinable() || state.listening) return;
    if (state.malloc == nullptr) {
        SDL_GetMemoryFunctions(&state.malloc, &state.calloc, &state.realloc, &state.free);
        if (SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free) != 0) {
            state.malloc = nullptr;
            return;
        }
    }
    state.file = file;
    std::array<std::size_t, MAX_BLOCKS> sizes{};
    const std::size_t count = ReadSizes(file, sizes);
    const std::lock_guard guard(state.lock);
    state.ready = {};
    state.asked = {};
    state.askedCount = 0;
    std::size_t readyBytes = 0;
    std::size_t made = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (sizes[i] > MAX_READY_BYTES - readyBytes) continue;
        readyBytes += sizes[i];
        state.ready[made++] = Block{sizes[i], nullptr, true};
    }
    state.listening = true;
    if (made > 0) state.maker = std::thread(MakeBlocks);
}

void End(bool listSizes) {
    State& state = TheState();
    if (state.maker.joinable()) state.maker.join();
    std::array<std::size_t, MAX_BLOCKS> asked{};
    std::size_t count = 0;
    {
        const std::lock_guard guard(state.lock);
        if (!state.listening) return;
        state.listening = false;
        for (Block& block : state.ready) {
            if (block.memory != nullptr) state.free(std::exchange(block.memory, nullptr));
        }
        asked = state.asked;
        count = state.askedCount;
    }
    if (!listSizes) return;
    std::array<std::size_t, MAX_BLOCKS> before{};
    const std::size_t beforeCount = ReadSizes(state.file, before);
    if (count != beforeCount || !std::equal(asked.begin(), asked.begin() + count, before.begin())) {
        WriteSizes(state.file, asked, count);
    }
}

void AwaitBlocks() {
    State& state = TheState();
    if (state.maker.joinable()) state.maker.join();
}

int BlocksGiven() {
    State& state = TheState();
    const std::lock_guard guard(state.lock);
    return state.given;
}

}  // namespace Velmora::Runtime::Sdl::PictureMemory
