#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(TextureTest, PaintedPixelsGoOnceUploadedAndComeBackTheSameWhileGivenOnesStay) {
    int paintings = 0;
    const TextureRef painted = Texture::Make([&] {
        ++paintings;
        Bitmap bitmap(3, 2, Rgb(0x336699));
        bitmap.At(2, 1) = Rgb(0xff0000);
        return bitmap;
    });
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
    EXPECT_EQ(video->Get().width, 5);
}
