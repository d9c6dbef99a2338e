#pragma once
// The level result of the earlier level-game template.
namespace cafe {

class GameStateResult {
public:
    float TotalBonusMoney = 0;
    int TotalWaveCount = 0;
    int ClearedWaveCount = 0;

    void Cleanup() {
        TotalBonusMoney = 0;
        TotalWaveCount = 0;
        ClearedWaveCount = 0;
    }
    float GetTotalBonusMoney() const { return TotalBonusMoney; }
    float GetTotalBonusGem() const { return 0.f; }
};

}  // namespace cafe
