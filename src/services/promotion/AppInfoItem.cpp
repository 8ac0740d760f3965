/*
 * Shows the picture or video of one promoted app, from the cache when its version matches and
 * otherwise from the web. LoadInfo stores the app and calls LoadData, which reads the cached file
 * or starts a download; success ends in Reveal, which switches gAds on. A video takes a detour
 * through the player, whose prepared event leads to Reveal. nowState keeps LoadData from starting
 * twice, and Unload resets it.
 */
#include "services/promotion/AppInfoItem.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "services/ports/Device.h"

using namespace Engine;

namespace {

constexpr float DownloadSeconds = 30;
constexpr std::size_t MostImageBytes = 2 << 20;
constexpr std::size_t MostVideoBytes = 16 << 20;
// A small file can unpack into a huge picture, so the byte limit alone does not bound the memory
// used. This one allows 1,310,720 pixels.
constexpr int MostImagePixels = 1280 * 1024;

// Indexed by the value of TypeMoreGamePanel, so the order must match that enum; CreativeNames
// likewise follows CreativeType.
constexpr const char* PanelNames[] = {"SceneMainHome", "SceneChoose", "Pause_SceneLevel", "EndGame_SceneLevel",
                                      "Reborn_SceneLevel"};
constexpr const char* CreativeNames[] = {"Image", "Gif", "Video"};

}  // namespace

void AppInfoItem::Awake() {
    videoPlayer = Owner().GetOrAdd<VideoPlayer>();
    videoPlayer->prepared.Add(this, &AppInfoItem::OnVideoReady);
    // With the file gone, HasData is false at the next load, and the video is fetched again
    // instead of failing from the cache.
    videoPlayer->failed.Add(this, [this] { Files::DeleteData(CreativePath()); });
}

void AppInfoItem::LoadInfo(const PromotionConfig& info, TypeMoreGamePanel panelType) {
    typeMoreGamePanel = panelType;
    // A slow download would never finish if each new pick of the same app began it again.
    if (config == info && download.IsRunning()) return;
    // Must come before LoadData, which does nothing unless the state is None.
    Unload();
    config = info;
    for (const auto& [label, text] : {std::pair(Name, info.Name), std::pair(Des, info.Description)}) {
        if (!label) continue;
        label->richText = false;
        label->text = text;
    }
    LoadData();
}

void AppInfoItem::Unload() {
    nowState = State::None;
    download.Cancel();
    gAds->SetActive(false);
    if (videoPlayer) videoPlayer->Stop();
}

void AppInfoItem::LoadData() {
    // An inactive tile keeps its config and loads once OnEnable calls this again. A Gif is never
    // loaded, so its tile stays hidden.
    if (!config || nowState != State::None || !IsActive() || config->Type == CreativeType::Gif) return;
    nowState = State::Loading;
    // A file alone is not enough: the version saved for the package must equal the listed one, so
    // raising Version from 1 to 2 forces a new download.
    if (Files::HasData(CreativePath()) && Prefs::GetInt(config->PackageName) == config->Version) return LoadCached();
    if (config->Creative.empty()) return;
    const std::size_t limit = config->Type == CreativeType::Video ? MostVideoBytes : MostImageBytes;
    download = Http::Send({.url = config->Creative, .timeoutSeconds = DownloadSeconds, .maxBytes = limit},
                          {this, &AppInfoItem::OnDownloaded});
}

// NOLINTBEGIN(bugprone-unchecked-optional-access): these run only once Download() has found a config, which is never
// cleared
std::string AppInfoItem::CreativePath() const {
    // Package com.a.b with Id 7 gives AppPromotion/Image/com.a.b7, while a video's path leaves the
    // Id out.
    return config->Type == CreativeType::Video
               ? fmt::format("AppPromotion/Video/{}.mp4", config->PackageName)
               : fmt::format("AppPromotion/Image/{}{}", config->PackageName, config->Id);
}

void AppInfoItem::LoadCached() {
    if (config->Type == CreativeType::Video) return videoPlayer->Prepare(Files::DataPath(CreativePath()));
    if (ShowImage(Files::ReadData(CreativePath()).value_or(""))) return Log::Info("use file from cache");
    Log::Error("cache load error.\nThe file holds no picture.");
    Files::DeleteData(CreativePath());
}

void AppInfoItem::OnDownloaded(const HttpResponse& response) {
    const bool isVideo = config->Type == CreativeType::Video;
    // ShowImage runs inside this test, so a picture is on screen before it is written, and bytes
    // that do not decode are never cached. Going back to None lets a later LoadInfo or OnEnable
    // try again.
    if (!response.IsSuccess() || (!isVideo && !ShowImage(response.body))) {
        nowState = State::None;
        return;
    }
    if (!Files::WriteData(CreativePath(), response.body)) return;
    // A video's version is saved only in OnVideoReady, once the player has accepted the file.
    if (isVideo)
        LoadCached();
    else
        Prefs::SetInt(config->PackageName, config->Version);
}

bool AppInfoItem::ShowImage(std::string_view bytes) {
    auto picture = Bitmap::Decode(bytes, MostImagePixels);
    if (!picture) return false;
    Reveal(Texture::From(std::move(*picture)));
    return true;
}

void AppInfoItem::OnVideoReady() {
    Prefs::SetInt(config->PackageName, config->Version);
    videoPlayer->Play();
    Reveal(videoPlayer->Picture());
}
// NOLINTEND(bugprone-unchecked-optional-access)

void AppInfoItem::Reveal(TextureRef texture) {
    Icon->sprite = {std::move(texture)};
    Icon->color = White;
    gAds->SetActive(true);
    nowState = State::Playing;
}

void AppInfoItem::OnOpenButtonClick() {
    if (!config || config->Url.empty()) return;
    // The additions start with an ampersand, so Url has to carry a query already. An image on the
    // end panel adds af_adset=EndGame_SceneLevel and af_ad=Image.
    Service<ILinkOpener>().Open(fmt::format("{}&c={}&af_adset={}&af_ad={}", config->Url,
                                            Settings::GetString("app.packageId"), PanelNames[int(typeMoreGamePanel)],
                                            CreativeNames[int(config->Type)]));
}
