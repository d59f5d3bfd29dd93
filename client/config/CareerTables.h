#pragma once

#include "client/config/TableLoader.h"

namespace client {

struct AchievementRewardCfg {
    int ID = 0;
    std::string Icon, Name, AwardIcon;
    int Num = 0, AchieveID = 0;
    std::string ItemList;
    HIDESEEK_FIELDS(ID, Icon, Name, AwardIcon, Num, AchieveID, ItemList)
};

class AchievementRewardCfgLoader final : public ValueLoader<AchievementRewardCfg, "achievement_reward_cfg"> {
public:
    ConfigRows<AchievementRewardCfg> GetAllAchievementRewards() const { return m_data.All(); }
};

// A daily task.
struct ActiveRewardCfg {
    int ID = 0;
    std::string Name, Award;
    int AddPoint = 0;
    HIDESEEK_FIELDS(ID, Name, Award, AddPoint)
};

class ActiveRewardCfgLoader final : public ValueLoader<ActiveRewardCfg, "active_reward_cfg"> {
public:
    ConfigRows<ActiveRewardCfg> GetAllAwardInfo() const { return m_data.All(); }
};

// An activity chest. Prize is "item,count,item,count...".
struct ActivePointCfg {
    int PrizeType = 0, ID = 0, Point = 0;
    std::string Prize;
    HIDESEEK_FIELDS(PrizeType, ID, Point, Prize)
};

class ActivePointCfgLoader final
    : public ValueLoader<ActivePointCfg, "active_point_cfg", &ActivePointCfg::PrizeType> {};

// A day of the sign-in week, from 1. Item and Num are parallel comma-separated lists.
struct SignInfoCfg {
    int ID = 0;
    std::string Item, Num;
    int DayOfWeek = 0;
    std::string Reward;
    HIDESEEK_FIELDS(ID, Item, Num, DayOfWeek, Reward)
};

class SignInfoCfgLoader final : public TableLoader<SignInfoCfg, "sign_info_cfg"> {
public:
    const SignInfoCfg* GetCfg(int id) const { return m_data.Find(id); }
};

// A reward for being there at a time of day.
struct MealCfg {
    int ID = 0;
    std::string Name, Type, BeginTime, EndTime, Reward;
    HIDESEEK_FIELDS(ID, Name, Type, BeginTime, EndTime, Reward)
};

class MealCfgLoader final : public ValueLoader<MealCfg, "meal_cfg"> {};

// The reward for place Number, from 1. Display is "sprite,count".
struct DailyRankCfg {
    std::string ID, Name, Reward;
    int Number = 0;
    std::string Display;
    HIDESEEK_FIELDS(ID, Name, Reward, Number, Display)
};

class DailyRankCfgLoader final : public ValueLoader<DailyRankCfg, "daily_rank_cfg", &DailyRankCfg::Number> {};

using WeekRankCfg = DailyRankCfg;

class WeekRankCfgLoader final : public ValueLoader<WeekRankCfg, "week_rank_cfg", &WeekRankCfg::Number> {};

} // namespace client
