#pragma once

#include "client/config/TableLoader.h"

namespace client {

// Priority is the mixer group; fades are in milliseconds.
struct AudioCfg {
    int ID = 0;
    std::string AssetName;
    bool Loop = false;
    float Volume = 0;
    int Priority = 0, Fadein = 0, Fadeout = 0, SceneBGM = 0, AudioDistance = 0, IsThreeAudio = 0;
    HIDESEEK_FIELDS(ID, AssetName, Loop, Volume, Priority, Fadein, Fadeout, SceneBGM, AudioDistance,
                    IsThreeAudio)
};

class AudioCfgLoader final : public TableLoader<AudioCfg, "audio_cfg"> {
public:
    const AudioCfg* GetConfig(int id) const { return m_data.Find(id); }
    // The ID of one of the rows whose SceneBGM is 1, or 0.
    int GetRandomSceneAudio() const;
};

// Times are in milliseconds; a Lifetime of 0 or less loops.
struct EffectCfg {
    int ID = 0;
    std::string AssetName, BindPoint;
    int Delay = 0, Lifetime = 0;
    bool FollowPosition = false, FollowRotation = false, FollowScale = false;
    int FadeOutTime = 0, Audio = 0, Priority = 0;
    bool InitFollowRotation = false;
    Vec3 LocalPositionVec3{0}, LocalRotationVec3{0}, LocalScaleVec3{0};
    HIDESEEK_FIELDS(ID, AssetName, BindPoint, Delay, Lifetime, FollowPosition, FollowRotation, FollowScale,
                    FadeOutTime, Audio, Priority, InitFollowRotation, LocalPositionVec3, LocalRotationVec3,
                    LocalScaleVec3)

    // Not in the rows.
    std::string LocalPosition, LocalRotation, LocalScale;
};

class EffectCfgLoader final : public TableLoader<EffectCfg, "effect_cfg"> {
public:
    const EffectCfg* GetConfig(int id) const { return m_data.Find(id); }
};

struct IconCfg {
    std::string assetName, bundleName;
    HIDESEEK_FIELDS(assetName, bundleName)
};

class IconCfgLoader final : public TableLoader<IconCfg, "icon_cfg", &IconCfg::assetName> {
public:
    // Empty for an icon that is not listed.
    std::string GetBundleName(const std::string& assetName) const
    {
        return ValueOr(m_data.Find(assetName), &Record::bundleName);
    }
};

// An emoticon: its sprite, and the code that stands for it in a chat line.
struct FaceCfg {
    int ID = 0;
    std::string Photo, flag;
    HIDESEEK_FIELDS(ID, Photo, flag)
};

class FaceCfgLoader final : public ValueLoader<FaceCfg, "face_cfg"> {
public:
    ConfigRows<FaceCfg> GetFaceList() const { return m_data.All(); }
};

// Rows 4 and 5 hold the seekers' and the hiders' colour in Item.
struct MiscellaneousCfg {
    int ID = 0;
    std::string Name, Item;
    HIDESEEK_FIELDS(ID, Name, Item)
};

class MiscellaneousCfgLoader final : public ValueLoader<MiscellaneousCfg, "miscellaneous_cfg"> {
public:
    const MiscellaneousCfg* ItemGetValue(std::string_view itemStr) const
    {
        return m_data.Last(&Record::Item, itemStr);
    }
};

} // namespace client
