/*
 * Shows how far the loading of the tables or of a scene has come. OnStart takes the source and the
 * message from the opening data, and OnLateUpdate then polls the manager for that source and
 * passes the value to the slider and the text. The logo is drawn once, by OnUpdate, when the
 * tables are ready. PromptLoad stands apart from this and picks the picture.
 */
#include "client/ui/lobby/LoadingPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/InterfaceTables.h"
#include "client/core/GameParamManager.h"
#include "client/ui/lobby/Logo.h"
#include "client/world/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

#include <cmath>

namespace client {

void LoadingPanel::Describe(TypeBuilder<LoadingPanel>& type)
{
    type.Field("slider_progress", &LoadingPanel::slider_progress)
        .Field("text_progress", &LoadingPanel::text_progress)
        .Field("msg", &LoadingPanel::msg)
        .Field("icon", &LoadingPanel::icon)
        .Field("m_LogImage", &LoadingPanel::m_LogImage);
}

std::string LoadingPanel::ProgressText(float value)
{
    // Cuts the fraction off instead of rounding, so 100% appears only at 1.0 or above. Values out
    // of range are clamped first: 1.7 reads 100% and -0.2 reads 0%.
    return fmt::format("{}%", static_cast<int>(std::trunc(std::clamp(value, 0.0F, 1.0F) * 100)));
}

void LoadingPanel::OnStart()
{
    SetActive(m_LogImage, false);
    loadLoader = ConfigManager::Get<LoadingImageCfgLoader>();
    // The panel may be opened without data or with the source alone; the message then stays as it
    // was, and without a source m_loadingEnum keeps its value.
    if (const CustomParam* args = Data()) {
        if (args->Count() > 0)
            m_loadingEnum = static_cast<LoadingEnum>(args->GetInt(0));
        if (args->Count() > 1)
            SetText(msg, args->GetString(1));
    }
    isSetSprite = true;
}

// The logo waits for the icon table, which comes with the other tables.
void LoadingPanel::OnUpdate()
{
    if (!ConfigManager::isDone() || !isSetSprite)
        return;
    // Cleared before drawing, so later frames skip the work.
    isSetSprite = false;
    SetActive(m_LogImage, true);
    SetSimage(m_LogImage, LogoName(GameParamManager::IsLoadingLanguage()));
}

void LoadingPanel::OnLateUpdate()
{
    switch (m_loadingEnum) {
    case LoadingEnum::Config: progress = ConfigManager::progress(); break;
    case LoadingEnum::Scene: progress = SceneManager::progress(); break;
    // Without a source there is nothing to poll, and the slider and text are left alone.
    case LoadingEnum::None: return;
    }
    OnProgress(progress);
}

void LoadingPanel::OnProgress(float value)
{
    SetSlider(slider_progress, value);
    SetText(text_progress, ProgressText(value));
}

void LoadingPanel::PromptLoad(int type)
{
    const Handle<LoadingImageCfgLoader> loader = ConfigManager::Get<LoadingImageCfgLoader>();
    const LoadingImageCfg* row = loader ? loader->GetValue(type) : nullptr;
    // With no table or no row for the type, the current picture stays.
    if (!row)
        return;
    const std::vector<std::string> images = Split(row->Images, ',');
    if (!images.empty())
        SetSimage(icon, images[Random::Range(0, static_cast<int>(images.size()))]);
}

} // namespace client
