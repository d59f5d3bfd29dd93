#pragma once

#include "client/config/TableLoader.h"

namespace client {

// A panel that opens with a match scene. MaxDepth is its layer: -1 low, 1 high, otherwise normal.
struct PreloadPanelCfg {
    std::string Name;
    int MaxDepth = 0;
    std::string OpenScene;
    HIDESEEK_FIELDS(Name, MaxDepth, OpenScene)
};

class PreloadPanelCfgLoader final
    : public TableLoader<PreloadPanelCfg, "preload_panel_cfg", &PreloadPanelCfg::Name> {
public:
    bool isPreloadPanel(const std::string& uiName) const { return m_data.Find(uiName) != nullptr; }
};

// The same for the lobby.
struct PreloadCenterCfg {
    std::string Name;
    int MaxDepth = 0;
    HIDESEEK_FIELDS(Name, MaxDepth)
};

class PreloadCenterLoader final : public TableLoader<PreloadCenterCfg, "preload_center_cfg",
                                                     &PreloadCenterCfg::Name, RepeatedKey::Fails> {
public:
    const ConfigTable<std::string, PreloadCenterCfg>& GetDic() const { return m_data; }
    ConfigRows<PreloadCenterCfg> GetAllCfg() const { return m_data.All(); }
};

// Images is a comma-separated list of sprites.
struct LoadingImageCfg {
    int ID = 0;
    std::string Images, ImageType;
    HIDESEEK_FIELDS(ID, Images, ImageType)
};

class LoadingImageCfgLoader final : public ValueLoader<LoadingImageCfg, "loading_image_cfg"> {};

// A tip; langage is the key of its text.
struct SysMsgCfg {
    int ID = 0, Type = 0;
    std::string langage;
    int position = 0;
    std::string showtype;
    HIDESEEK_FIELDS(ID, Type, langage, position, showtype)
};

class SysMsgCfgLoader final
    : public TableLoader<SysMsgCfg, "system_show_cfg", &SysMsgCfg::langage, RepeatedKey::Fails> {
public:
    // Draws every tip of Type 0 once before any comes again. Without tips it gives the empty text.
    std::string RandomGet(int& position);
    const SysMsgCfg* GetCfg(const std::string& language) const;

    void OnReadRow(SysMsgCfg row) override;

private:
    void OnUnload() override;

    std::vector<SysMsgCfg> m_clientShowedMsg;
    std::vector<SysMsgCfg> m_hasShowedMsg;
};

} // namespace client
