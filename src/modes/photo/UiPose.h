#pragma once

#include "core/ui/UICanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

/// The studio's screen: the shutter, the preview, the strip of this run's photos, and the album that is kept.
class UiPose final : public UICanvas {
public:
    using Slots = std::vector<Engine::Ref<Engine::Image>>;

    Engine::Ref<Engine::Button> btnTakePhoto, btnDone, btnStoreImage, btnBook;
    Engine::ObjectRef objCamera;      ///< The controls, which stay out of the picture.
    Engine::ObjectRef btnShowSprite;  ///< The preview.
    Engine::Ref<Engine::Image> photoDisplayArea;
    Engine::ObjectRef objSaved, objNotSaved;  ///< On the preview, one of the two.
    Slots imgSprites;                         ///< The strip; once full, it starts over.
    Slots imgSpriteBooks;
    Engine::ObjectRef objBook;

    void OnCickTakePhoto();
    void OnClickDone();
    /// Copies the strip into the album, saves that, and opens it.
    void OnClickStore();
    void OnClickBook();

    void SaveSprite();
    /// A slot whose file is missing or broken is hidden.
    void LoadSpriteBook();
    /// Deletes nothing but a photo in the data folder, given by its name or its full path.
    static void DeleteSprite(const std::string& path);

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    Engine::Routine CapturePhoto();
    void ShowPhoto(bool isSaved);

    int countSprite = 0;
    bool isShowPhoto = false;
    Engine::RoutineHandle IETakePhoto;
};
