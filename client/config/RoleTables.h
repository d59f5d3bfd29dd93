#pragma once

#include "client/config/TableLoader.h"

#include <map>

namespace client {

// A playable model. Sex is 0 for a man.
struct RoleKeyCfg {
    int ID = 0, Sex = 0;
    std::string BornName;
    int Prof = 0;
    std::string ShowBone, Controller, Size;
    bool Show = false;
    std::string Photo;
    float CollideRadius = 0, DamageUpdate = 0, TriggerUpdate = 0, TrapUpdate = 0;
    HIDESEEK_FIELDS(ID, Sex, BornName, Prof, ShowBone, Controller, Size, Show, Photo, CollideRadius,
                    DamageUpdate, TriggerUpdate, TrapUpdate)
};

class RoleKeyCfgLoader final : public TableLoader<RoleKeyCfg, "role_key_cfg"> {
public:
    const RoleKeyCfg* GetConfig(int id) const { return m_data.Find(id); }
    const RoleKeyCfg* GetConfigByShowBone(std::string_view showBone) const;
    // These three give -1 without a row.
    int GetSexByRoleKey(int roleKey) const;
    int GetProfByRoleKey(int roleKey) const;
    int GetSexByProf(int prof) const;
    // The woman's for an unknown key.
    std::string GetSexSpriteName(int rolekey) const
    {
        return std::string(SexSpriteName(GetSexByRoleKey(rolekey)));
    }
    static std::string_view SexSpriteName(int sex) { return sex == 0 ? "COM_sex_man" : "COM_sex_woman"; }
    // As GetSexSpriteName, and the woman's too while the table is not there.
    static std::string SexSpriteOf(int rolekey);
    // (1, 1, 1) unless the row gives three numbers.
    Vec3 GetSize(int rolekey) const;

    void OnReadRow(RoleKeyCfg row) override;

private:
    void OnUnload() override;

    ConfigTable<int, RoleKeyCfg> m_dataProf;
    // Kept for the table's shape; no row fills it.
    std::map<std::string, int, std::less<>> m_dataStrings;
};

// A part of a name. The first three digits of ID say which: 151 to 155, in the order of NamePart.
struct RoleRandomNameCfg {
    int ID = 0, MaxNumber = 0;
    std::string Content;
    HIDESEEK_FIELDS(ID, MaxNumber, Content)
};

class RoleRandomNameCfgLoader final : public BinaryLoader<RoleRandomNameCfg, "role_random_name_cfg"> {
public:
    std::string RandomRoleName() const;
    std::string RandomEnglishName() const;

    // Each is empty when there is no such part.
    std::string GetName() const { return Draw(Name); }
    std::string GetLastName() const { return Draw(LastName); }
    std::string GetWordName() const { return Draw(WordName); }
    std::string GetEnglishWordName() const { return Draw(EnglishWord); }
    std::string GetEnglishName() const { return Draw(EnglishName); }

    void OnReadRow(RoleRandomNameCfg row) override;

private:
    enum NamePart { Name, LastName, WordName, EnglishWord, EnglishName, NamePartCount };

    void OnUnload() override;
    std::string Draw(NamePart part) const;

    std::vector<std::string> m_parts[NamePartCount];
};

} // namespace client
