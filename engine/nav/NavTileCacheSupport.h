#pragma once
// The pieces DetourTileCache asks its user for: a compressor (ours stores layers as they are,
// they are small), a scratch allocator and the polygon flags step.
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cstring>
#include <vector>

namespace eng {

struct NavNoCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, size_t(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, size_t(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Bump allocator reset before each tile build; grows when a build ran out.
struct NavLinearAlloc : dtTileCacheAlloc {
    std::vector<unsigned char> buffer = std::vector<unsigned char>(1 << 20);
    size_t top = 0;
    bool overflowed = false;
    void reset() override {
        if (overflowed) buffer.resize(buffer.size() * 2);
        overflowed = false;
        top = 0;
    }
    void* alloc(const size_t size) override {
        size_t aligned = (size + 15) & ~size_t(15);
        if (top + aligned > buffer.size()) {
            overflowed = true;
            return nullptr;
        }
        void* p = buffer.data() + top;
        top += aligned;
        return p;
    }
    void free(void*) override {}
};

// Recast areas are ours plus one (0 is "no area"); polygon flags carry one bit per area.
struct NavMeshProcess : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            unsigned char a = polyAreas[i];
            if (a == DT_TILECACHE_WALKABLE_AREA) a = 1;
            polyAreas[i] = a;
            polyFlags[i] = a > 0 && a <= 16 ? (unsigned short)(1u << (a - 1)) : 0;
        }
    }
};

}  // namespace eng
