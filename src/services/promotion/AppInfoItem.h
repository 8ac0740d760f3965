#pragma once

#include "engine/net/Http.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Label.h"
#include "services/promotion/AppPromotion.h"

enum class TypeMoreGamePanel { SceneMainHome, SceneChoose, Pause_SceneLevel, EndGame_SceneLevel, Reborn_SceneLevel };

/// A tile that promotes one app. It shows once its picture or video is there, which is downloaded once a version.
class AppInfoItem final : public Engine::Component {
public:
    Engine::ObjectRef gAds;  ///< Holds all that is seen.
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Label> Name;
    Engine::Ref<Engine::Label> Des;  ///< Optional.

    /// Cancels the load of another app.
    void LoadInfo(const PromotionConfig& info, TypeMoreGamePanel panelType);
    void LoadData();
    void OnOpenButtonClick();

private:
    enum class State { None, Loading, Playing };

    void Awake() override;
    void OnEnable() override { LoadData(); }
    void OnDisable() override { Unload(); }
    void Unload();
    std::string CreativePath() const;
    void LoadCached();
    void OnDownloaded(const Engine::HttpResponse& response);
    bool ShowImage(std::string_view bytes);
    void OnVideoReady();
    void Reveal(Engine::TextureRef texture);

    std::optional<PromotionConfig> config;
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    TypeMoreGamePanel typeMoreGamePanel = TypeMoreGamePanel::SceneMainHome;
    State nowState = State::None;
    Engine::HttpHandle download;
};
