/*
 * Declares the loading panel, which polls the manager chosen by its LoadingEnum and shows the
 * progress as a slider and a percentage.
 */
#pragma once

#include "client/ui/framework/Panel.h"
#include "engine/ui/controls/Slider.h"

namespace client {

class LoadingImageCfgLoader;

// The value arrives as an int in the opening data and is cast, so the order matters: None is 0,
// Scene 1, Config 2.
enum class LoadingEnum { None, Scene, Config };

// The full-screen progress of the tables' or a scene's loading. Opened with [LoadingEnum, message].
class LoadingPanel final : public UIBase {
public:
    static void Describe(TypeBuilder<LoadingPanel>& type);

    // "99%" for 0.999.
    static std::string ProgressText(float progress);

    void PromptLoad(int type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnProgress(float value);

    Handle<Slider> slider_progress;
    Handle<Text> text_progress;
    Handle<Text> msg;
    Handle<SImage> icon;
    Handle<SImage> m_LogImage;
    float progress = 0;
    LoadingEnum m_loadingEnum = LoadingEnum::None;
    Handle<LoadingImageCfgLoader> loadLoader;
    // True while the logo still has to be drawn.
    bool isSetSprite = true;
};

} // namespace client
