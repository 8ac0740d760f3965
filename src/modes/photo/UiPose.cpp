/*
 * Runs the photo screen from the shot to the album. A click captures the screen at the end of the
 * frame and shows the result, Done puts it into the next slot, and Store copies the slots into the
 * book and writes them to files. The book is filled from those files whenever it is opened.
 */
#include "modes/photo/UiPose.h"

#include "characters/Surroundings.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "modes/photo/PhotoCapture.h"

using namespace Engine;

namespace {

std::string AlbumFile(int slot) { return PhotoCapture::FileName(PhotoCapture::AlbumPrefix, slot); }

bool IsPhotoName(std::string_view name) {
    const bool hasPrefix = name.starts_with(PhotoCapture::PhotoPrefix) || name.starts_with(PhotoCapture::AlbumPrefix);
    return hasPrefix && name.ends_with(".png");
}

void Fill(Image& slot, const Sprite& picture) {
    slot.sprite = picture;
    slot.SetActive(bool(picture));
}

}  // namespace

void UiPose::Start() {
    btnTakePhoto->onClick.Add(this, &UiPose::OnCickTakePhoto);
    btnDone->onClick.Add(this, &UiPose::OnClickDone);
    btnStoreImage->onClick.Add(this, &UiPose::OnClickStore);
    btnBook->onClick.Add(this, &UiPose::OnClickBook);
}

// Slots fill from the front, so the first one tells whether there is anything to store.
void UiPose::Update() { btnStoreImage->interactable = bool(imgSprites.front()->sprite); }

void UiPose::OnDisable() {
    isShowPhoto = false;
    SwitchAll(false, {objCamera, btnShowSprite, objBook});
}

void UiPose::OnCickTakePhoto() {
    if (isShowPhoto) return;
    // Hidden before the frame is drawn, so that the camera object isn't in the photo.
    objCamera->SetActive(false);
    // A second click before the frame ends restarts the capture instead of adding another.
    RestartRoutine(IETakePhoto, CapturePhoto());
}

Routine UiPose::CapturePhoto() {
    co_await EndOfFrame();
    ShowPhoto(PhotoCapture::Instance()->TakePhoto());
    isShowPhoto = true;
}

void UiPose::ShowPhoto(bool isSaved) {
    PlaySound(GameSound::PopUp);
    photoDisplayArea->sprite = PhotoCapture::Instance()->photoSprite;
    objSaved->SetActive(isSaved);
    objNotSaved->SetActive(!isSaved);
    btnShowSprite->SetActive(true);
}

void UiPose::OnClickDone() {
    PlayButtonSound();
    objCamera->SetActive(true);
    Fill(*imgSprites[countSprite], photoDisplayArea->sprite);
    // The slots form a ring: with three of them the fourth photo goes into slot 0 and replaces the
    // oldest.
    countSprite = (countSprite + 1) % int(imgSprites.size());
    btnShowSprite->SetActive(false);
    isShowPhoto = false;
}

void UiPose::OnClickStore() {
    for (std::size_t i = 0; i < std::min(imgSprites.size(), imgSpriteBooks.size()); ++i)
        imgSpriteBooks[i]->sprite = imgSprites[i]->sprite;
    SaveSprite();
    // Read back from the files, the album shows only what really was saved.
    OnClickBook();
}

void UiPose::OnClickBook() {
    PlayButtonSound();
    LoadSpriteBook();
    objBook->SetActive(true);
}

void UiPose::SaveSprite() {
    // Empty slots are skipped, so a file saved there earlier stays and is shown again when the
    // book is loaded.
    for (int i = 0; i < std::ssize(imgSpriteBooks); ++i)
        if (imgSpriteBooks[i]->sprite) PhotoCapture::SaveSprite(imgSpriteBooks[i]->sprite, AlbumFile(i));
}

void UiPose::LoadSpriteBook() {
    for (int i = 0; i < std::ssize(imgSpriteBooks); ++i) {
        const auto picture = Bitmap::Decode(Files::ReadData(AlbumFile(i)).value_or(""));
        // A file that gives no picture leaves an empty sprite, and Fill then hides the slot.
        Fill(*imgSpriteBooks[i], picture ? Sprite{Texture::From(*picture), picture->Size()} : Sprite{});
    }
}

void UiPose::DeleteSprite(const std::string& path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    const bool isInDataFolder = path == name || path == Files::DataPath(name);
    // Deletes only names with a photo prefix and ".png", given bare or with the exact data path.
    // "VietNamVoDoi2.png" passes, while the same name under a different folder is refused and
    // logged, as is a failed delete.
    if (!IsPhotoName(name) || !isInDataFolder || !Files::DeleteData(name)) Log::Error(path + " null");
}
