#pragma once
// Which of a level's three wave rewards were taken (template).
namespace cafe {

struct VQLevelWaveRewardStatus {
    bool IsReward1 = false;
    bool IsReward2 = false;
    bool IsReward3 = false;
    bool Reserved1 = false;
    bool Reserved2 = false;
    bool Reserved3 = false;
};

}  // namespace cafe
