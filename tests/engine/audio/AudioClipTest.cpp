/*
 * Checks WAV bytes in both directions and the clips built from them. Encode16 makes a valid file,
 * and the damage tests then change single bytes of it at fixed header offsets, so they depend on
 * the encoder's 44-byte header.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

namespace eng {
namespace {

TEST(WavFile, SixteenBitRoundTripKeepsChannelsRateAndSamples) {
    WavData in;
    in.channels = 2;
    in.frequency = 22050;
    for (int i = 0; i < 200; ++i)
        in.samples.push_back(std::sin(float(i) * 0.1f) * 0.9f);
    const auto bytes = WavFile::Encode16(in);
    auto out = WavFile::Decode(bytes);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->channels, 2);
    EXPECT_EQ(out->frequency, 22050);
    ASSERT_EQ(out->samples.size(), in.samples.size());
    // One 16-bit step is about 0.00003, so the tolerance covers the rounding.
    for (size_t i = 0; i < in.samples.size(); ++i)
        EXPECT_NEAR(out->samples[i], in.samples[i], 1e-4f);
}

TEST(WavFile, DamagedOrForeignFilesAreRefused) {
    WavData in;
    in.samples = {0.f, 0.5f, -0.5f, 1.f};
    auto bytes = WavFile::Encode16(in);
    std::vector<uint8_t> notWav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
    // A RIFF container, but of the AVI type.
    EXPECT_FALSE(WavFile::Decode(notWav).has_value());
    // 12 bytes of RIFF header and 8 of chunk header leave nothing of the fmt body.
    EXPECT_FALSE(WavFile::Decode(std::span(bytes).first(20)).has_value());  // cut inside the fmt chunk
    auto badFmt = bytes;
    badFmt[20] = 2;  // ADPCM
    EXPECT_FALSE(WavFile::Decode(badFmt).has_value());
    auto hugeChunk = bytes;
    // Bytes 16 to 19 hold the fmt size, low byte first: 0x7FFFFFFF, far past the end of the file.
    hugeChunk[16] = 0xFF;
    hugeChunk[17] = 0xFF;
    hugeChunk[18] = 0xFF;
    hugeChunk[19] = 0x7F;
    EXPECT_FALSE(WavFile::Decode(hugeChunk).has_value());
    // A data chunk that claims more than the file holds keeps what is there.
    auto longData = bytes;
    // The low byte of the data size: 255 claimed, while four 16-bit samples take 8.
    longData[40] = 0xFF;
    auto out = WavFile::Decode(longData);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->samples.size(), 4u);
}

TEST(AudioClip, LengthComesFromFramesAndRateAndBadShapesAreRefused) {
    AudioClip* c =
        AudioClip::FromFileBytes("tone", WavFile::Encode16({1, 8000, std::vector<float>(4000, 0.f)}));
    ASSERT_NE(c, nullptr);
    // 4000 frames at 8000 a second.
    EXPECT_FLOAT_EQ(c->length(), 0.5f);
    // Three channels are refused, and so are zero frames below.
    EXPECT_EQ(AudioClip::Create("x", 10, 3, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("x", 0, 1, 44100), nullptr);
    // Ten samples from 3995 would end at 4005 in a clip of 4000.
    EXPECT_FALSE(c->SetData(std::vector<float>(10, 0.f), 3995));
    Object::Destroy(c);
}

TEST(AudioClip, LoadsTheShippedClipsFromAssets) {
    AudioClip* c = AudioClip::Load("audio/button_click");
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->length(), 0.f);
    // Loading the same path again gives the same object.
    EXPECT_EQ(AudioClip::Load("audio/button_click.wav"), AudioClip::Load("audio/button_click.wav"));
    EXPECT_EQ(AudioClip::Load("audio/no_such_clip"), nullptr);
    EXPECT_EQ(AudioClip::Load("../CMakeLists.txt"), nullptr);
}

}  // namespace
}  // namespace eng
