/*
 * Checks when a Texture paints its pixels, drops them and paints them again, and in which order
 * the workers serve prefetches. Painters given to Texture::Make count their calls or wait on a
 * flag, which makes the hidden work visible.
 */
#include "engine/base/Run.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Engine;

TEST(TextureTest, PaintedPixelsGoOnceUploadedAndComeBackTheSameWhileGivenOnesStay) {
    int paintings = 0;
    const TextureRef painted = Texture::Make([&] {
        ++paintings;
        Bitmap bitmap(3, 2, Rgb(0x336699));
        bitmap.At(2, 1) = Rgb(0xff0000);
        return bitmap;
    });
    // A copy, since the texture's own pixels are about to be released.
    const Bitmap first = painted->Get();
    painted->ReleasePixels();
    EXPECT_FALSE(painted->IsBuilt());
    EXPECT_EQ(painted->Size(), Vec2(3, 2));
    EXPECT_EQ(paintings, 1) << "the size is known without painting again";
    EXPECT_EQ(painted->Get().pixels, first.pixels);
    EXPECT_EQ(paintings, 2);

    // Pixels that came from outside cannot be painted again, so they are kept.
    const TextureRef given = Texture::From(Bitmap(4, 4, Rgb(0x00ff00)));
    given->ReleasePixels();
    EXPECT_TRUE(given->IsBuilt());
    const TextureRef video = Texture::Make([] { return Bitmap(1, 1); });
    video->SetPixels(Bitmap(5, 5));
    video->ReleasePixels();
    // Set pixels replace the painter for good: painting again would give a width of 1.
    EXPECT_EQ(video->Get().width, 5);
}

TEST(TextureTest, WhatAFrameWaitsForIsPaintedBeforeAllThatWasAskedForAheadOfNeed) {
    // As behind the loading screen: the workers have more queued for the next scene than they can start at once.
    Workers::Start();
    Workers::Hold();
    std::atomic<bool> drawn = false;
    std::atomic<int> waitedInVain = 0;
    std::vector<TextureRef> ahead;
    for (int picture = 0; picture < 8; ++picture) {
        ahead.push_back(Texture::Make([&] {
            // A picture asked for ahead waits up to 500 × 10 ms = 5 s for the one on screen, and
            // counts itself if that has not been painted by then. The flag and the counter are
            // atomic because painters run on worker threads.
            for (int tries = 0; !drawn && tries < 500; ++tries)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            waitedInVain += !drawn;
            return Bitmap(1, 1);
        }));
        ahead.back()->Prefetch();
    }
    const TextureRef onScreen = Texture::Make([&] {
        drawn = true;
        return Bitmap(1, 1);
    });
    onScreen->Prefetch(true);
    Workers::CatchUp();
    EXPECT_EQ(waitedInVain, 0) << "the picture on screen waited behind those asked for ahead";
    // A plain TEST has no fixture, so the run is ended by hand.
    Detail::EndRun();
}
