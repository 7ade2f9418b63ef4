// One part-time worker: its levels and gift counts, the price of each upgrade, its gift-making time,
// capacity and gift price. Each stored value is written the moment it changes.
#pragma once

class AlbaData {
public:
    static constexpr int MAKE_GIFT_LEVEL_MAX = 41;
    static constexpr int KEEP_GIFT_LEVEL_MAX = 91;
    // The most gifts a worker holds, at the highest keep-gift level.
    static constexpr int COLLECTABLE_GIFT_CNT_MAX = KEEP_GIFT_LEVEL_MAX + 9;

    AlbaData(int index, int albaLv, int makeGiftLv, int keepGiftLv, float defaultTimeToMakeGift,
             int madeGiftCount, int collectableGiftCount);

    int Index() const { return _index; }
    int Level() const { return _level; }
    int MakeGiftLevel() const { return _makeGiftLevel; }
    int KeepGiftLevel() const { return _keepGiftLevel; }
    int MadeGiftCnt() const { return _madeGiftCnt; }
    int CollectableGiftCnt() const { return _collectableGiftCnt; }
    // The price of one gift with every buff; 0 until the game-start recomputation.
    double AlbaTick() const { return _albaTick; }

    double LevelUpCost() const;
    double MakeGiftLevelUpCost() const;
    double KeepGiftLevelUpCost() const;
    // Seconds per gift; addLv 1 previews the next make-gift level.
    float TimeToMakeGift(int addLv) const;
    int KeepableGiftCnt(int addLv) const;
    bool IsCollectableGiftMax() const;
    bool IsMakeGiftMaxLevel() const { return _makeGiftLevel >= MAKE_GIFT_LEVEL_MAX; }
    bool IsKeepGiftMaxLevel() const { return _keepGiftLevel >= KEEP_GIFT_LEVEL_MAX; }

    // The base gift price; addLv 1 previews the next level.
    double GetAlbaTickAddLv(int addLv) const;
    double GetAlbaTickWithBuff(bool withTotalGiftBuff, int addLv) const;
    void SetAlbaTick(float coef, float totalGiftBuff);

    // Upgrades neither test nor take gold: the callers pay first.
    void LevelUp();
    void MakeGiftLevelUp();
    void KeepGiftLevelUp();
    void MakeGift();
    // 0 collects every waiting gift; more than are waiting collects nothing.
    void CollectGift(int cnt);
    // Developer tools only: counts gifts as made without holding them, to open the later shops.
    void AddMadeGiftCnt(int cnt);

private:
    int _level;
    int _index;
    int _makeGiftLevel;
    int _keepGiftLevel;
    float _defaultTimeToMakeGift;
    int _madeGiftCnt;
    int _collectableGiftCnt;
    double _albaTick = 0.0;
};
