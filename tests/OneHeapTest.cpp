// Every thread allocates from the main thread's heap, so memory a worker frees is the main
// thread's to reuse.

#include "platform/OneHeap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
// The C library's report of its heaps (one "<heap nr=...>" element each).
std::string heapReport() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    if (stream == nullptr) {
        return {};
    }
    malloc_info(0, stream);
    std::fclose(stream);
    std::string report(text, size);
    std::free(text);
    return report;
}
#endif

} // namespace

TEST(OneHeapTest, AnotherThreadAllocatesFromTheMainHeap) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the C library's own allocator is not the one in use";
#else
    platform::useOneHeap();
    void* block = nullptr;
    std::thread worker([&block] {
        block = std::malloc(4096);
        if (block != nullptr) {
            std::memset(block, 1, 4096);
        }
    });
    worker.join();
    ASSERT_NE(block, nullptr);
    const std::string report = heapReport();
    std::free(block);
    EXPECT_NE(report.find("<heap nr=\"0\">"), std::string::npos) << report;
    EXPECT_EQ(report.find("<heap nr=\"1\">"), std::string::npos) << report;
#endif
}
